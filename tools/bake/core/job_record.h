#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "bake/bake.h"

namespace tide::bake {

/// Something a job looked at.
struct Input {
    enum class Kind : char { Source = 's', SourceList = 'S', Baked = 'b', BakedList = 'B', Labels = 'L' };

    Kind kind = Kind::Source;
    std::string path = {};    ///< A file, or the folder of a list.
    std::string suffix = {};  ///< Of the files in a list.

    auto operator<=>(const Input&) const = default;
};

struct Output {
    std::string digest;
    std::string timeStamp;  ///< Of this checkout's copy, to notice when it has been changed or removed.
};

/// What one run of a job saw and made.
struct JobRecord {
    std::string key;                      ///< Stands for the job's name and its step's code.
    std::map<Input, std::string> inputs;  ///< Each with the digest it had.
    std::map<std::string, Output> outputs;
    std::vector<LabelledAsset> labels;
};

/// Records by the name of their step and job.
using JobRecords = std::map<std::string, JobRecord>;

std::string writeRecords(const JobRecords& records);
JobRecords readRecords(std::string_view text);

}  // namespace tide::bake
