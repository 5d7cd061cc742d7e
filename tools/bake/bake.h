#pragma once

// What a baking step is written against. A step is one function in one file of tools/bake/:
//
//     void planPages(Plan& plan) {
//         for (const std::string& source : plan.find("pages", ".html"))
//             plan.add(source, [source](Job& job) { job.write(source, job.read(source)); });
//     }
//     const Step pages("pages", Stage::Sources, planPages);
//
// A job runs again only when something it read, or the step's own source code, has changed. Results are kept by
// content in a cache that all checkouts share, so a job must depend on nothing but its name and what it reads.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <source_location>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/value.h"

namespace tide::bake {

class Workspace;
struct JobRecord;

/// The stages run in this order, and each can read what the earlier ones baked.
enum class Stage {
    Sources,  ///< Made from content/ alone.
    Derived,  ///< Made from baked files too, such as sprites rendered from models.
    Catalog,  ///< The list of labels.
    Pack,     ///< The archives.
    Install,  ///< The list of archives that the first start copies.
    Check,    ///< Run one at a time on the main thread, where `Assets` and scene objects work, if anything changed.
};

/// One asset that the game can ask for by label. Assets that share a label make a pack, in order of name.
struct LabelledAsset {
    std::string label;  ///< "download/_res_/model/fish/cod_abpack"; the catalog lower-cases it.
    std::string name;   ///< What `getAsset(name)` finds it by: "Pf_Cod".
    std::string type;   ///< "Template", "Scene" or the registered name of an `Asset` class: "TextAsset", "Sprite".
    std::string path;   ///< What `Assets::load` is given.
};

/// A running piece of work. Everything it reads through here is a dependency; jobs run side by side on many threads.
class Job {
public:
    Job(Workspace& workspace, std::string name, JobRecord& record);

    const std::string& name() const { return _name; }

    // Reading content/. A missing or malformed file is recorded as an error and reads as empty.
    std::string read(const std::string& path);
    /// Comments, bare keys and trailing commas are allowed.
    Value readJson(const std::string& path);
    bool exists(const std::string& path);
    /// The sorted paths, from content/, of the files at any depth under `folder` whose names end with `suffix`.
    std::vector<std::string> find(const std::string& folder, const std::string& suffix);

    // Reading what earlier stages baked.
    std::string readBaked(const std::string& path);
    bool existsBaked(const std::string& path);
    std::vector<std::string> findBaked(const std::string& folder, const std::string& suffix);
    std::vector<LabelledAsset> labelledAssets();
    /// build/assets/, for a check that opens files by itself.
    const std::filesystem::path& bakedFolder() const;

    // Writing. "Sound/Sound.pak/bgm/title.ogg" goes into the archive "Sound/Sound.pak" as "bgm/title.ogg".
    void write(const std::string& path, std::string_view data);
    void write(const std::string& path, std::span<const uint8_t> data);
    void writeJson(const std::string& path, const Value& value);
    void label(LabelledAsset asset);

    /// Fails the bake with "content/<file>: <place>: <message>". The place is a line, a key or a path of objects.
    void error(std::string_view file, std::string_view place, std::string_view message);
    /// The same, for a job that is named after its source file.
    void error(std::string_view message) { error(_name, {}, message); }
    bool failed() const { return !_errors.empty(); }
    const std::vector<std::string>& errors() const { return _errors; }

private:
    Workspace& _workspace;
    std::string _name;
    JobRecord& _record;
    std::vector<std::string> _errors;
};

/// A job that a step has asked for.
struct PlannedJob {
    std::string name;
    std::function<void(Job&)> work;
    std::string key;
};

/// Collects the jobs of one step. Planning happens on every bake, so it must be quick.
class Plan {
public:
    explicit Plan(Job& reader) : _reader(reader) {}

    /// `name` is unique within the step, usually the source's path. What `work` captures from a source read while
    /// planning must be in `key` too: one file of many entries then re-bakes only the entry that changed.
    void add(std::string name, std::function<void(Job&)> work, std::string key = {});

    std::vector<std::string> find(const std::string& folder, const std::string& suffix) {
        return _reader.find(folder, suffix);
    }
    /// For reading sources and reporting errors while planning. What it reads is no job's dependency.
    Job& reader() { return _reader; }

    std::vector<PlannedJob>& jobs() { return _jobs; }

private:
    Job& _reader;
    std::vector<PlannedJob> _jobs;
};

struct StepOptions {
    /// Further files or folders, from the project's root, whose code shapes the result. The step's own file always
    /// counts, and so does the rest of its folder when it has one of its own (tools/bake/sound/).
    std::vector<std::string> sources = {};
    /// The result depends on the game's code at large (names of ids, say), so each new build of the baker redoes it.
    bool usesGameCode = false;
    /// The jobs run one at a time on the main thread, where they may use scene objects and OpenGL.
    bool mainThread = false;
};

/// A kind of baking. Defining one at namespace scope registers it.
class Step {
public:
    Step(std::string name, Stage stage, std::function<void(Plan&)> plan, StepOptions options = {},
         std::source_location where = std::source_location::current());
    ~Step();
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;

    static const std::vector<const Step*>& all();

    const std::string name;
    const Stage stage;
    const std::function<void(Plan&)> plan;
    const StepOptions options;
    const std::filesystem::path sourceFile;
};

/// "art/ui/buttons.svg" gives "buttons".
std::string stemOf(std::string_view path);
/// ("art/logo.svg", ".png") gives "art/logo.png".
std::string withSuffix(std::string_view path, std::string_view suffix);

}  // namespace tide::bake
