/*
 * Gives jobs their access to files and keeps the list of steps. What a job reads or looks up
 * through here is noted in its `JobRecord` with a digest, and what it writes is noted with digest
 * and time. Errors gather in the job instead of being thrown, so work goes on with empty values
 * until the caller asks `failed()`.
 */
#include "bake/bake.h"

#include <fmt/format.h>

#include <algorithm>

#include "bake/core/files.h"
#include "bake/core/relaxed_json.h"
#include "bake/core/workspace.h"
#include "engine/serial/json.h"

namespace tide::bake {

namespace {

// A static inside the function exists as soon as the first step registers, whatever order the
// files' globals are built in, and it outlives those steps.
std::vector<const Step*>& registeredSteps() {
    static std::vector<const Step*> steps;
    return steps;
}

/// Notes that the job depends on the input, and gives the input's digest.
const std::string& dependOn(const Input& input, JobRecord& record, Workspace& workspace) {
    return record.inputs[input] = workspace.digestOfInput(input);
}

// Compares whole path components: `a/../b` is refused, while `a..b` is an ordinary name.
bool staysInsideFolder(const std::filesystem::path& path) {
    return path.is_relative() && std::ranges::count(path, "..") == 0;
}

}  // namespace

Job::Job(Workspace& workspace, std::string name, JobRecord& record)
    : _workspace(workspace), _name(std::move(name)), _record(record) {}

std::string Job::read(const std::string& path) {
    std::optional<std::string> data = readFile(_workspace.folders().content / path);
    if (!data) {
        error(_name, {}, fmt::format("content/{} cannot be read", path));
        return {};
    }
    // The digest of what was really read, in case the file is being edited.
    _record.inputs[{Input::Kind::Source, path}] = digestOf(*data);
    return std::move(*data);
}

Value Job::readJson(const std::string& path) {
    const std::string text = read(path);
    std::string fault;
    std::optional<Value> value = parseJson(toStrictJson(text), &fault);
    // `read` has already reported a file that is missing, so the parser's fault is added only for
    // one that exists.
    if (!value && exists(path))
        error(path, {}, fault);
    return value ? std::move(*value) : Value();
}

bool Job::exists(const std::string& path) {
    const Input input{Input::Kind::Source, path};
    // `try_emplace` keeps the digest of content that was already read. An empty digest stands for
    // a missing file and is recorded too, so the job depends on its absence.
    return !_record.inputs.try_emplace(input, _workspace.digestOfInput(input)).first->second.empty();
}

std::vector<std::string> Job::find(const std::string& folder, const std::string& suffix) {
    const Input input{Input::Kind::SourceList, folder, suffix};
    dependOn(input, _record, _workspace);
    return _workspace.list(input);
}

std::string Job::readBaked(const std::string& path) {
    // The dependency is noted even when the file is absent.
    std::optional<std::string> data = existsBaked(path) ? readFile(_workspace.locate(path)) : std::nullopt;
    if (!data)
        error(fmt::format("no earlier stage bakes {}", path));
    return data ? std::move(*data) : std::string();
}

bool Job::existsBaked(const std::string& path) {
    return !dependOn({Input::Kind::Baked, path}, _record, _workspace).empty();
}

std::vector<std::string> Job::findBaked(const std::string& folder, const std::string& suffix) {
    const Input input{Input::Kind::BakedList, folder, suffix};
    dependOn(input, _record, _workspace);
    return _workspace.list(input);
}

std::vector<LabelledAsset> Job::labelledAssets() {
    dependOn({Input::Kind::Labels}, _record, _workspace);
    return _workspace.labels();
}

const std::filesystem::path& Job::bakedFolder() const {
    return _workspace.folders().baked;
}

void Job::write(const std::string& path, std::string_view data) {
    const std::filesystem::path file = _workspace.locate(path);
    // The path is checked first, so nothing outside the folder is written. The time stamp is taken
    // after the write, since writing changes it.
    if (staysInsideFolder(path) && writeFile(file, data))
        _record.outputs[path] = {digestOf(data), timeStampOf(file)};
    else
        error(fmt::format("{} cannot be written", file.string()));
}

void Job::write(const std::string& path, std::span<const uint8_t> data) {
    write(path, std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
}

void Job::writeJson(const std::string& path, const Value& value) {
    write(path, tide::writeJson(value));
}

void Job::label(LabelledAsset asset) {
    _record.labels.push_back(std::move(asset));
}

void Job::error(std::string_view file, std::string_view place, std::string_view message) {
    std::error_code ignored;
    // The overload with an error code does not throw for an odd path. Only names found under
    // content/ get that prefix.
    const bool isSource = std::filesystem::exists(_workspace.folders().content / file, ignored);
    std::string line =
        fmt::format("{}{}: {}{}{}", isSource ? "content/" : "", file, place, place.empty() ? "" : ": ", message);
    // A repeated message is kept once, for instance when several drawings ask for the same broken
    // still.
    if (std::ranges::find(_errors, line) == _errors.end())
        _errors.push_back(std::move(line));
}

void Plan::add(std::string name, std::function<void(Job&)> work, std::string key) {
    _jobs.push_back({std::move(name), std::move(work), std::move(key)});
}

// The default for `where` is evaluated at the call, so `sourceFile` is the file that defines the
// step, not this one.
Step::Step(std::string name, Stage stage, std::function<void(Plan&)> plan, StepOptions options,
           std::source_location where)
    : name(std::move(name)),
      stage(stage),
      plan(std::move(plan)),
      options(std::move(options)),
      sourceFile(where.file_name()) {
    registeredSteps().push_back(this);
}

Step::~Step() {
    std::erase(registeredSteps(), this);
}

const std::vector<const Step*>& Step::all() {
    return registeredSteps();
}

std::string stemOf(std::string_view path) {
    return std::filesystem::path(path).stem();
}

// Drops only the last extension and appends the suffix as it is: "art/a.b.svg" with ".png" gives
// "art/a.b.png", and an empty suffix leaves "art/a.b".
std::string withSuffix(std::string_view path, std::string_view suffix) {
    return std::filesystem::path(path).replace_extension().string().append(suffix);
}

}  // namespace tide::bake
