/*
 * Turns the textual rows of the table sources into typed records, and the written texts into text
 * tables. For each game table a TableBuilder first reserves the ids that rows state, then
 * completes and converts the rows in source order, and sorts them last. One CellReader serves the
 * whole run, so an `@name` stands for the same number in whichever table it occurs. Texts take a
 * separate path, by label through TextLabels. A cell that cannot be read is reported and replaced
 * by a blank, so one run can report several faults.
 */
#include "bake/tables/table_builder.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>

#include "bake/tables/text_labels.h"
#include "data/catalogue.h"
#include "data/text/text_tables.h"
#include "engine/core/strings.h"

namespace tide::bake {
namespace {

// In 64 bits this is 4294967295, not -1.
constexpr int64_t kInvalidId = 0xFFFFFFFF;
/// Clear of the ids that rows are given by position.
constexpr int64_t kFirstSymbol = 100000;

/// The game relies on the order of these tables, so they are sorted however their rows are spread over files.
const std::map<std::string_view, std::vector<std::string_view>> kSortKeys = {
    {"arcade_mission_work_content", {"id"}},
    {"arcade_stage_fish_time", {"stage_pattern_id", "appear_time"}},
    {"arcade_stage_pattern", {"id"}},
    {"fish_class", {"id"}},
    {"fish_motion", {"id"}},
    {"fish_shadow", {"id"}},
};

/// Turns the text of a cell into a value of its field's type.
class CellReader {
public:
    // Not static, because reading an integer can add an `@name` to the symbols.
    std::optional<Value> read(const Field& field, std::string_view text) {
        switch (field.type->kind) {
            case FieldKind::Bool: return readBool(text);
            case FieldKind::Integer: return readInteger(field, text);
            case FieldKind::Float: return readFloat(text);
            default: return readString(field, text);
        }
    }

    // The integer 0 also stands for a float, and for other kinds that have no case here.
    static Value blank(const Field& field) {
        switch (field.type->kind) {
            case FieldKind::Bool: return false;
            case FieldKind::String: return "";
            default: return 0;
        }
    }

    static std::string expected(const Field& field) {
        // Asked before the kind, because a text_id field holds an integer and would otherwise be
        // described as a whole number.
        if (field.name.ends_with("text_id") || namesText(field))
            return "a text label";
        if (field.type->names)
            return fmt::format("a member of {}", field.type->names().name());
        switch (field.type->kind) {
            case FieldKind::Bool: return "true or false";
            case FieldKind::Integer: return "a whole number that fits the field";
            default: return "a number";
        }
    }

private:
    static bool namesText(const Field& field) {
        return field.name.ends_with("text_label") || field.name.ends_with("name_label") ||
               field.name.ends_with("explanation_label");
    }

    static std::optional<Value> readBool(std::string_view text) {
        return text == "true" || text == "false" ? std::optional<Value>(text == "true") : std::nullopt;
    }

    static std::optional<Value> readFloat(std::string_view text) {
        double number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // The end check refuses "1.5x", of which from_chars reads just the front; isfinite refuses
        // "inf" and "nan", which from_chars accepts.
        const bool isRead = error == std::errc() && end == text.data() + text.size() && std::isfinite(number);
        return isRead ? std::optional<Value>(number) : std::nullopt;
    }

    std::optional<Value> readString(const Field& field, std::string_view text) const {
        // An empty cell and a free label pass unchecked; another label must stand in one of the
        // text lists.
        if (namesText(field) && !text.empty() && !TextLabels::isFree(text) && !_labels.find(text))
            return std::nullopt;
        return Value(text);
    }

    std::optional<Value> readInteger(const Field& field, std::string_view text) {
        // A cell may add to a name: if `@boss` is 100000, `@boss+2` gives 100002. Without a plus,
        // substr takes the whole text and the offset is 0.
        const size_t plus = text.find('+');
        const auto base = numberOf(field, text.substr(0, plus));
        const auto offset = plus == std::string_view::npos ? 0 : parseInteger(text.substr(plus + 1));
        int64_t scratch = 0;
        // The scratch number is thrown away; setInteger is called for its answer, whether the sum
        // fits the field's type.
        if (!base || !offset || !field.type->setInteger(&scratch, *base + *offset))
            return std::nullopt;
        return Value(*base + *offset);
    }

    // The order of the tests decides what a name means. A field with a list of names looks nowhere
    // else, so `Invalid`, `@name` and text labels are meant for fields without one.
    std::optional<int64_t> numberOf(const Field& field, std::string_view name) {
        if (const auto number = parseInteger(name))
            return number;
        if (field.type->names)
            return field.type->names().valueOf(name);
        if (name == "Invalid")
            return kInvalidId;
        // A known name keeps its number, since emplace leaves an existing entry alone. New names
        // count up from the size of the map, so the first gets 100000 and the second 100001, in
        // the order in which they are first read.
        if (name.starts_with('@'))
            return _symbols.emplace(name, kFirstSymbol + std::ssize(_symbols)).first->second;
        // A label becomes a number just in a text_id field; in another integer field it is
        // refused.
        if (const auto text = _labels.find(name); text && field.name.ends_with("text_id"))
            return text->id;
        return std::nullopt;
    }

    TextLabels _labels;
    // Keys include the leading `@`. Entries must not be removed, since the size of the map gives
    // the next number.
    std::map<std::string, int64_t, std::less<>> _symbols;
};

/// Builds one table.
class TableBuilder {
public:
    // Presets, reader and errors are kept by reference and must outlive the builder.
    TableBuilder(const FwDataTableBase& table, const Cells& presets, CellReader& reader, SourceErrors& errors)
        : _key(table.key()), _columns(table.columns()), _presets(presets), _reader(reader), _errors(errors) {}

    BuiltTable build(const std::vector<SourceRow>& sources) {
        // Ids that rows state themselves are reserved before a free one is handed out. If the
        // first row has no id and the second states 0, the first gets 1. An unreadable id is not
        // reported here but in valueOf, when its row is converted.
        for (const SourceRow& source : sources) {
            const auto id = source.cells.find("id");
            if (id != source.cells.end())
                _takenIds.insert(_reader.read(idColumn(), id->second).value_or(kInvalidId).asInteger());
        }
        for (const SourceRow& source : sources)
            addRow(source);
        // Sorting has to wait until the rows are added, because `like` and the counting of ids
        // both go by source order.
        sortRows();

        BuiltTable table;
        // Record and origin are pushed in pairs, so that origins[i] tells where records[i] came
        // from; TableCheck::load relies on it.
        for (Row& row : _rows) {
            table.file.find("records")->push(std::move(row.record));
            table.origins.push_back(std::move(row.origin));
        }
        return table;
    }

private:
    struct Row {
        RowOrigin origin;
        // The completed text cells, with `{id}` still unreplaced, so that a row which is `like`
        // this one puts its own id there.
        Cells cells;
        Value record;
    };

    // The result of find is not tested, so a table must have an id column.
    const Field& idColumn() const { return *_columns.find("id"); }

    void error(const SourcePlace& place, std::string_view fault) {
        _errors.push_back({place, fmt::format("table {}: {}", _key, fault)});
    }

    void addRow(const SourceRow& source) {
        Row row{{source.place, {}}, completeCells(source), {}};
        // This is the id as written, a number or a member's name. `like` and `{id}` work with this
        // text and not with the converted number.
        row.origin.id = row.cells["id"];
        for (const auto& [key, text] : row.cells) {
            if (!_columns.find(key))
                error(source.place, fmt::format("there is no field {}", key));
        }
        // Going by the columns and not by the cells gives a record every field, whether or not the
        // source mentions it.
        for (const Field& field : _columns.all())
            row.record.set(field.name, valueOf(field, row));
        // The next row without an id counts on from here: after a row with id 10 it tries 11.
        _lastId = row.record["id"].asInteger();
        _takenIds.insert(_lastId);
        _rows.push_back(std::move(row));
    }

    /// `insert` never overwrites, so the sources are taken from the strongest to the weakest.
    Cells completeCells(const SourceRow& source) {
        Cells cells = source.cells;
        // The id is settled before `like` is applied, so the model's id cannot replace it, and a
        // default id goes before a free one.
        if (!cells.contains("id"))
            cells["id"] = source.defaults.contains("id") ? source.defaults.at("id") : nextFreeId(source.place);
        // The cell is taken out, because `like` is an instruction and would be reported as an
        // unknown field.
        if (const auto like = cells.extract("like")) {
            // Ids are compared as text and the first match wins, so a model written as `7` is not
            // found as `07`. Its cells are already complete, which lets one `like` build on
            // another.
            const auto model = std::ranges::find(_rows, like.mapped(), [](const Row& row) { return row.origin.id; });
            if (model == _rows.end())
                error(source.place, fmt::format("no earlier row is called {}", like.mapped()));
            else
                cells.insert(model->cells.begin(), model->cells.end());
        }
        cells.insert(source.defaults.begin(), source.defaults.end());
        cells.insert(_presets.begin(), _presets.end());
        // The weakest source of all: a label that nothing else gives becomes the id as written.
        // Without the test, tables that lack the column would report an unknown field.
        if (_columns.find("label"))
            cells.emplace("label", "{id}");
        return cells;
    }

    // Plain ids count up from the previous row's id and skip those taken. Ids from a list take the
    // first free member in list order, wherever the previous row stood.
    std::string nextFreeId(const SourcePlace& place) {
        if (!idColumn().type->names) {
            int64_t id = _lastId + 1;
            while (_takenIds.contains(id))
                ++id;
            return std::to_string(id);
        }
        for (const auto& member : idColumn().type->names().members()) {
            if (member.value != kInvalidId && !_takenIds.contains(member.value))
                return std::string(member.name);
        }
        error(place, "every id of its list is taken");
        return "Invalid";
    }

    Value valueOf(const Field& field, const Row& row) {
        const auto cell = row.cells.find(std::string(field.name));
        // A field that no source mentions is left blank without a complaint.
        if (cell == row.cells.end())
            return CellReader::blank(field);

        // With the id 7, `fish_{id}` becomes `fish_7`.
        const std::string text = replaceAll(cell->second, "{id}", row.origin.id);
        if (auto value = _reader.read(field, text))
            return *value;
        error(row.origin.place,
              fmt::format("{} must be {}, not \"{}\"", field.name, CellReader::expected(field), text));
        return CellReader::blank(field);
    }

    void sortRows() {
        const auto keys = kSortKeys.find(_key);
        if (keys == kSortKeys.end())
            return;
        // Keys are compared one after the other: pattern 1 at time 30 comes before pattern 2 at
        // time 10. Rows with equal keys keep their source order.
        std::ranges::stable_sort(_rows, {}, [&](const Row& row) {
            std::vector<int64_t> order;
            for (const std::string_view key : keys->second)
                order.push_back(row.record[key].asInteger());
            return order;
        });
    }

    std::string_view _key;
    Fields _columns;
    const Cells& _presets;
    CellReader& _reader;
    SourceErrors& _errors;
    std::vector<Row> _rows;
    std::set<int64_t> _takenIds;
    // Makes 0 the first id tried in a table whose first row has none.
    int64_t _lastId = -1;
};

std::string variantName(std::string_view language, std::string_view key) {
    return fmt::format("{}_{}", language, key);
}

/// The first language's texts go under the plain key, where every language without its own finds them.
std::string textAssetName(size_t language, std::string_view key) {
    return language == 0 ? std::string(key) : variantName(kTextLanguages[language], key);
}

}  // namespace

BuiltTables buildTables(const TableSources& sources, SourceErrors& errors) {
    BuiltTables built;
    CellReader reader;
    const auto textTables = DataTableTextGameLoader::slots();
    for (const FwDataTableBase* table : DataTableCatalogue::allTables()) {
        // The text tables are left to buildTextTables.
        if (std::ranges::count(textTables, table) != 0)
            continue;

        const std::string key(table->key());
        // This must live as long as the builders below, which refer to its presets. A table
        // without a source is still built, with no rows.
        const SourceTable plain = sources.tables.contains(key) ? sources.tables.at(key) : SourceTable{};
        built[key] = TableBuilder(*table, plain.presets, reader, errors).build(plain.rows);
        // A variant such as `ja_` plus the key exists just where a source names it. It shares the
        // plain table's presets but takes none of its rows.
        for (const std::string_view language : kTextLanguages) {
            if (const auto variant = sources.tables.find(variantName(language, key)); variant != sources.tables.end())
                built[variant->first] = TableBuilder(*table, plain.presets, reader, errors).build(variant->second.rows);
        }
    }
    // Runs once all tables are built, so a name still absent is unknown. Text tables were skipped
    // above, so a `table` line naming one is reported too.
    for (const auto& [name, source] : sources.tables) {
        if (!built.contains(name))
            errors.push_back({source.place, fmt::format("the game has no table {}", name)});
    }
    return built;
}

BuiltTables buildTextTables(const TextSources& sources, SourceErrors& errors) {
    BuiltTables built;
    // Creates the text tables up front, so that one without any text is still in the result.
    for (const FwDataTableBase* table : DataTableTextGameLoader::slots()) {
        for (size_t language = 0; language < kTextLanguages.size(); ++language)
            built[textAssetName(language, table->key())] = {};
    }

    TextLabels labels;
    for (const auto& [label, text] : sources.texts) {
        // The id of a free label depends on its turn in this loop, so adding one can shift the ids
        // of those that follow.
        const auto entry = TextLabels::isFree(label) ? labels.addFree() : labels.find(label);
        if (!entry) {
            errors.push_back({text.place, fmt::format("{} is in no label list, and does not begin with Ui_", label)});
            continue;
        }
        // A save without a user name counts as a first start, and is wiped.
        if (entry->id == rawId(TextGameMobile::Mobile_Title_UserName_DefaultName) &&
            std::ranges::count(text.wording, "") != 0)
            errors.push_back({text.place, fmt::format("{} may not be empty in any language", label)});
        // One text gives a row with the same id and label in each language's table; just the
        // wording differs.
        for (size_t language = 0; language < kTextLanguages.size(); ++language) {
            BuiltTable& table = built[textAssetName(language, entry->table)];
            const Value::Members row = {{"id", entry->id}, {"label", label}, {"text", text.wording[language]}};
            table.file.find("records")->push(row);
            table.origins.push_back({text.place, label});
        }
    }
    return built;
}

}  // namespace tide::bake
