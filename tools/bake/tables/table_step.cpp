/*
 * Adds two steps to the bake. The first builds the tables from their sources, writes them as JSON
 * and labels them; the second builds them again and runs the rules over them. Both go through
 * buildContent, which gathers the errors of rows and texts before handing them to the job.
 */
#include "bake/bake.h"
#include "bake/tables/table_check.h"
#include "engine/core/strings.h"
#include "framework/data/fw_data_table_loader.h"

namespace tide::bake {
namespace {

constexpr const char* kGapReport = "reports/missing_rows.txt";

template <class Sources>
Sources readSources(Job& job, const std::string& folder, const std::string& suffix, SourceErrors& errors) {
    Sources sources;
    for (const std::string& file : job.find(folder, suffix))
        sources.parse(file, job.read(file), errors);
    return sources;
}

void refuse(Job& job, const SourceErrors& errors) {
    // A place without a line has the number 0 and is reported with an empty one.
    for (const auto& [place, message] : errors)
        job.error(place.file, place.line > 0 ? std::to_string(place.line) : "", message);
}

void writeGapReport(Job& job, const SourceErrors& gaps) {
    std::string report;
    // The report is written even if nothing is missing, and is then empty.
    for (const auto& [place, message] : gaps)
        report += place.line > 0 ? fmt::format("{} ({}:{})\n", message, place.file, place.line) : message + "\n";
    job.write(kGapReport, report);
}

struct Content {
    BuiltTables tables;
    bool unfinished = false;
};

Content buildContent(Job& job) {
    SourceErrors errors;
    const auto rows = readSources<TableSources>(job, "tables", ".table", errors);
    Content content{buildTables(rows, errors), rows.unfinished};
    // merge would leave behind a table whose name is already there; buildTables has left the text
    // tables out.
    content.tables.merge(buildTextTables(readSources<TextSources>(job, "text", ".text", errors), errors));
    refuse(job, errors);
    return content;
}

void bakeTables(Job& job) {
    for (const auto& [name, table] : buildContent(job).tables) {
        const std::string path = FwDataTableLoader::bakedPathOf(name);
        job.writeJson(path, table.file);
        job.label({FwDataTableLoader::kPackLabel, name, "TextAsset", path});
    }
}

/// Builds the tables again, because the baked files do not say which line a row came from.
void checkContent(Job& job) {
    const Content content = buildContent(job);
    // After an error some cells may hold blanks, and the rules would report faults that follow
    // from those.
    if (job.failed())
        return;

    AssetLabels labels;
    // needAsset looks labels up in lower case, so they must be stored that way.
    for (const LabelledAsset& asset : job.labelledAssets())
        labels.insert(toLowerAscii(asset.label));
    const CheckResult result = checkTables(content.tables, std::move(labels));
    // Faults are refused even when the sources are marked unfinished; that mark concerns gaps
    // alone.
    refuse(job, result.faults);
    if (content.unfinished)
        writeGapReport(job, result.gaps);
    else
        refuse(job, result.gaps);
}

// The columns are read from the game's own table slots, which belong to the main thread.
const Step tables("tables", Stage::Sources, [](Plan& plan) { plan.add("tables", bakeTables); },
                  {.sources = {"src/data", "src/framework/data"}, .mainThread = true});
const Step rules("table rules", Stage::Check, [](Plan& plan) { plan.add("tables", checkContent); },
                 {.usesGameCode = true});

}  // namespace
}  // namespace tide::bake
