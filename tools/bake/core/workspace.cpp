/*
 * Tracks the files a bake reads and those it has made. The source list is taken once, at
 * construction; outputs and labels grow as accept() merges finished jobs, and list() and the
 * digests answer from these. accept() takes no lock, so it must not overlap with calls that read
 * outputs or labels; only the cache of source digests has a mutex.
 */
#include "bake/core/workspace.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "bake/core/files.h"

namespace tide::bake {

namespace fs = std::filesystem;

// _folders is declared before _sources, so it is ready when listFiles() reads it; the members must
// keep that order.
Workspace::Workspace(Folders folders) : _folders(std::move(folders)), _sources(listFiles(_folders.content)) {}

fs::path Workspace::locate(const std::string& output) const {
    return (output.find(".pak/") == std::string::npos ? _folders.baked : archiveMembersFolder()) / output;
}

std::vector<std::string> Workspace::list(const Input& input) const {
    // Joining with an empty path adds a closing separator, so "effects" matches effects/a.json but
    // not effects2/a.json.
    const std::string prefix = (fs::path(input.path) / "").string();
    std::vector<std::string> found;
    const auto consider = [&](const std::string& path) {
        if (path.starts_with(prefix) && path.ends_with(input.suffix))
            found.push_back(path);
    };
    if (input.kind == Input::Kind::SourceList) {
        for (const std::string& path : _sources)
            consider(path);
    } else {
        for (const auto& [path, file] : _outputs)
            consider(path);
    }
    return found;
}

std::string Workspace::digestOfInput(const Input& input) {
    switch (input.kind) {
        case Input::Kind::Source: return digestOfSource(input.path);
        case Input::Kind::Baked: return _outputs.contains(input.path) ? _outputs.at(input.path).digest : "";
        case Input::Kind::SourceList:
        // Covers the paths alone: adding or removing a file changes it, editing one does not.
        case Input::Kind::BakedList: return digestOf(fmt::format("{}", fmt::join(list(input), "\n")));
        case Input::Kind::Labels: return digestOf(writeRecords({{"", JobRecord{{}, {}, {}, _labels}}}));
    }
    return {};
}

std::string Workspace::digestOfSource(const std::string& path) {
    const std::scoped_lock lock(_digestMutex);
    const auto [entry, isNew] = _sourceDigests.try_emplace(path);
    // A missing file keeps its empty entry, so a path is tried once and its answer stays the same
    // for this workspace.
    if (isNew) {
        if (const auto data = readFile(_folders.content / path))
            entry->second = digestOf(*data);
    }
    return entry->second;
}

std::vector<std::string> Workspace::accept(const std::string& jobName, const JobRecord& record) {
    std::vector<std::string> clashes;
    for (const auto& [path, output] : record.outputs) {
        const auto [entry, isNew] = _outputs.try_emplace(path, output.digest, jobName);
        if (!isNew)
            clashes.push_back(fmt::format("{} is made by both '{}' and '{}'", path, entry->second.jobName, jobName));
    }
    // Labels are added even if a path clashed; the map then keeps the first maker.
    _labels.insert(_labels.end(), record.labels.begin(), record.labels.end());
    return clashes;
}

std::string Workspace::digestOfOutputs() const {
    // The map is sorted by path, so the order in which jobs were accepted does not matter.
    std::string all;
    for (const auto& [path, file] : _outputs)
        all += path + file.digest;
    return digestOf(all);
}

// Call it once the outputs of all stages are accepted, since whatever the map lacks is deleted.
void Workspace::removeStaleOutputs() const {
    for (const fs::path& folder : {_folders.baked, archiveMembersFolder()}) {
        for (const std::string& path : listFiles(folder)) {
            std::error_code error;
            if (!_outputs.contains(path) && !path.starts_with("reports/"))
                fs::remove(folder / path, error);
        }
    }
}

}  // namespace tide::bake
