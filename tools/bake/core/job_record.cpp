/*
 * Turns job records into text and back. Each "job" line opens a record, and the "in", "out" and
 * "label" lines after it belong to that record until the next "job". Fields must be free of tabs
 * and line breaks, which mark where fields and lines end.
 */
#include "bake/core/job_record.h"

#include <fmt/format.h>

#include "bake/core/files.h"

namespace tide::bake {

// One line for each fact, with tabs between its fields: thousands of records are read on every bake.

std::string writeRecords(const JobRecords& records) {
    std::string text;
    for (const auto& [name, record] : records) {
        text += fmt::format("job\t{}\t{}\n", name, record.key);
        for (const auto& [input, digest] : record.inputs)
            text +=
                fmt::format("in\t{}\t{}\t{}\t{}\n", static_cast<char>(input.kind), input.path, input.suffix, digest);
        for (const auto& [path, output] : record.outputs)
            text += fmt::format("out\t{}\t{}\t{}\n", path, output.digest, output.timeStamp);
        for (const LabelledAsset& asset : record.labels)
            text += fmt::format("label\t{}\t{}\t{}\t{}\n", asset.label, asset.name, asset.type, asset.path);
    }
    return text;
}

JobRecords readRecords(std::string_view text) {
    JobRecords records;
    // Points into the map, whose elements stay where they are when others are added.
    JobRecord* record = nullptr;
    for (const std::string& line : splitAt(text, '\n')) {
        const std::vector<std::string> fields = splitAt(line, '\t');
        // The count is checked before fields are used, so unknown or cut-off lines are skipped.
        // Empty fields still count: an "out" line without a time stamp ends in a tab and splits
        // into 4.
        const auto is = [&](std::string_view word, size_t count) {
            return fields[0] == word && fields.size() == count;
        };
        if (is("job", 3)) {
            record = &records[fields[1]];
            record->key = fields[2];
        } else if (record && is("in", 5)) {
            record->inputs[{static_cast<Input::Kind>(fields[1][0]), fields[2], fields[3]}] = fields[4];
        } else if (record && is("out", 4)) {
            record->outputs[fields[1]] = {fields[2], fields[3]};
        } else if (record && is("label", 5)) {
            record->labels.push_back({fields[1], fields[2], fields[3], fields[4]});
        }
    }
    return records;
}

}  // namespace tide::bake
