/*
 * Looks up authored colours by label in one current database. initializeInstance puts a database
 * in that place and indexes its list, so the list has to be filled by then. A ColorType is first
 * turned into its label through a fixed table and then takes the same lookup as a plain label. The
 * other functions turn labels into enum names and print source text for both.
 */
#include "player_data/color_db.h"

#include <fmt/format.h>

#include "engine/core/fields.h"
#include "engine/core/global.h"
#include "engine/core/types.h"
#include "framework/util/fw_search.h"

namespace tide {

TIDE_TYPE(ColorDB);

namespace {

// Indexed by ColorType, so the order must match the enum: PlayerBg1p02 is 17, and entry 17 is
// Player_Bg_1p_02. One label too few still compiles and leaves the last entry empty.
constexpr std::array<std::string_view, toIndex(ColorDB::ColorType::Count)> ColorTypeDict{
    "Player_1p_00",    "Player_1p_01",      "Player_1p_02",    "Player_2p_00",
    "Player_2p_01",    "Player_2p_02",      "Player_3p_00",    "Player_3p_01",
    "Player_3p_02",    "Player_4p_00",      "Player_4p_01",    "Player_4p_02",
    "Player_Cpu_00",   "Player_Cpu_01",     "Player_Cpu_02",   "Player_Bg_00",
    "Player_Bg_01",    "Player_Bg_1p_02",   "Player_Bg_2p_02", "Player_Bg_3p_02",
    "Player_Bg_4p_02", "Avatar_Eyes_00",    "Avatar_Eyes_01",  "Avatar_Eyes_02",
    "Avatar_Eyes_03",  "Avatar_Eyes_04",    "Avatar_Eyes_05",  "Avatar_Eyes_06",
    "Avatar_Eyes_07",  "Avatar_Eyes_08",    "Avatar_Eyes_09",  "Avatar_Hair_00",
    "Avatar_Hair_01",  "Avatar_Hair_02",    "Avatar_Hair_03",  "Avatar_Hair_04",
    "Avatar_Hair_05",  "Avatar_Hair_06",    "Avatar_Hair_07",  "Avatar_Hair_08",
    "Avatar_Hair_09",  "Text_Highlight_00", "__NotUsed__",     "AAAA"};

/// What a label may hold and a member's name may not.
constexpr std::array NGWords{"-", "/", " "};

struct CurrentColorDB {
    Ref<ColorDB> _inst;
};

}  // namespace

void ColorDB::initializeInstance(Ref<ColorDB> colorDB) {
    global<CurrentColorDB>()._inst = colorDB;
    if (colorDB)
        colorDB->createColorLabelDict();
}

void ColorDB::createColorLabelDict() {
    // An index once filled is kept, so a change to the list after that does not reach the lookups.
    if (!_colorLabelDict.empty())
        return;
    for (const ColorInfo& info : _colorList)
        _colorLabelDict.emplace(info._label, info._color);
}

Color ColorDB::getColor(std::string_view label) {
    if (const Ref<ColorDB> current = global<CurrentColorDB>()._inst) {
        if (const auto found = current->_colorLabelDict.find(label); found != current->_colorLabelDict.end())
            return found->second;
    }
    return ColorInfo()._color;
}

std::string_view ColorDB::getColorLabel(ColorType type) {
    return valueAt(ColorTypeDict, type);
}

std::string ColorDB::snakeToPascal(std::string_view label) {
    // A double underscore is part of the name, so it is hidden from the split.
    std::string name = replaceAll(label, "__", "@@");
    for (const char* word : NGWords)
        name = replaceAll(name, word, "");

    // Player_Bg_1p_02 gives four parts and joins as PlayerBg1p02.
    const auto parts = split(name, '_');
    // Without two filled parts at the front the name keeps its case and underscores: "_Foo" comes
    // back as it is.
    if (parts.size() < 2 || parts[0].empty() || parts[1].empty())
        return replaceAll(name, "@@", "__");

    std::string joined;
    for (const std::string_view part : parts) {
        if (!part.empty())
            joined +=
                static_cast<char>(std::toupper(static_cast<unsigned char>(part[0]))) + std::string(part.substr(1));
    }
    return replaceAll(joined, "@@", "__");
}

std::string ColorDB::generateDefineClassStr() const {
    std::string members;
    std::string labels;
    for (const ColorInfo& info : _colorList) {
        members += snakeToPascal(info._label) + ", ";
        labels += fmt::format("\"{}\", ", info._label);
    }
    // Every member brings its own comma, so Count follows directly, and an empty list leaves Count
    // alone. Doubled braces print as single ones.
    return fmt::format("TIDE_MEMBER_ENUM(ColorType, int, {}Count);\nColorTypeDict{{{}}};\n", members, labels);
}

void ColorDB::ColorInfo::describe(Fields& fields) {
    fields("_label", _label)("_color", _color);
}

void ColorDB::describe(Fields& fields) {
    Asset::describe(fields);
    // The index is not described, since it is derived from this list.
    fields("_colorList", _colorList);
}

}  // namespace tide
