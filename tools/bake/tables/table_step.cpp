#include "bake/bake.h"
#include "bake/tables/table_check.h"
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
    for (const auto& [place, message] : errors)
        job.error(place.file, place.line > 0 ? std::to_string(place.line) : "", message);
}

void writeGapReport(Job& job, const SourceErrors& gaps) {
    std::string report;
    for (const auto& [place, message] : gaps)
        report += place.line > 0 ? fmt::format("{} ({}:{})\n", message, place.file, place.line) : message + "\n";
    job.write(kGapReport, report);
}

void bakeTables(Job& job) {
    SourceErrors errors;
    const auto rows = readSources<TableSources>(job, "tables", ".table", errors);
    BuiltTables tables = buildTables(rows, errors);
    tables.merge(buildTextTables(readSources<TextSources>(job, "text", ".text", errors), errors));
    if (!errors.empty())
        return refuse(job, errors);

    const CheckResult result = checkTables(tables);
    refuse(job, result.faults);
    if (rows.unfinished)
        writeGapReport(job, result.gaps);
    else
        refuse(job, result.gaps);

    for (const auto& [name, table] : tables) {
        const std::string path = FwDataTableLoader::bakedPathOf(name);
        job.writeJson(path, table.file);
        job.label({FwDataTableLoader::kPackLabel, name, "TextAsset", path});
    }
}

// One job, since the rules look across all tables and load them into the game's own slots.
const Step tables("tables", Stage::Sources, [](Plan& plan) { plan.add("tables", bakeTables); },
                  {.sources = {"src/data", "src/framework/data"}, .mainThread = true});

}  // namespace
}  // namespace tide::bake
