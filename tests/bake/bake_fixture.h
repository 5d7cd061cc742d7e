/*
 * Gives bake tests a throwaway project with authored content, baked output for each checkout and
 * one cache that the checkouts share, and removes it all at the end.
 */
#pragma once

#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>

#include "bake/core/baker.h"
#include "bake/core/files.h"

namespace tide::bake {

/// A small project in a temporary folder.
class TestProject {
protected:
    ~TestProject() { std::filesystem::remove_all(_root); }

    void author(const std::string& path, std::string_view text) { writeFile(_root / "content" / path, text); }
    std::filesystem::path bakedFolder(const std::string& checkout = "build") const {
        return _root / checkout / "assets";
    }
    std::optional<std::string> baked(const std::string& path) const { return readFile(bakedFolder() / path); }

    /// Runs the registered steps of these names.
    BakeReport bake(const std::vector<std::string>& names, const std::string& checkout = "build") {
        std::vector<const Step*> steps = Step::all();
        // The steps keep their registered order whatever the order of the names, and a name that
        // matches no step is passed over.
        std::erase_if(steps, [&](const Step* step) { return std::ranges::count(names, step->name) == 0; });
        return Baker({_root, _root / "content", bakedFolder(checkout), _root / checkout, _root / "cache"}, steps, 2)
            .run();
    }

    // The process id keeps test programs that run at the same time out of each other's folders.
    const std::filesystem::path _root =
        std::filesystem::temp_directory_path() / ("tidecast-bake-test-" + std::to_string(getpid()));
};

class BakeTest : public testing::Test, protected TestProject {};

}  // namespace tide::bake
