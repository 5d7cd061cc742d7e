#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <thread>

#include "bake/core/files.h"
#include "engine/assets/labels.h"
#include "engine/core/problems.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"
#include "support/sample_fish.h"

namespace tide {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A fish model, and a layout made from it, as a play's fish and a page of the fish book.
class HeldAssetsTest : public EngineTest {
protected:
    HeldAssetsTest() {
        bake::writeFile(_folder.path() / "fish.glb", asText(makeSampleFish().toGlb()));
        // The page's own frame has a material written in place, which is made as the page is loaded.
        bake::writeFile(_folder.path() / "fish_page.json", R"({"name": "Page", "template": "fish.glb", "components": [
            {"type": "MeshRenderer", "mesh": "quad", "materials": [{"name": "Frame"}]}]})");
    }

    /// A game of its own, over the fish.
    void startAgain() {
        restart();
        Assets::setRoot(_folder.path());
    }
    /// Loads as a screen's request does: held until let go of.
    static Ref<Asset> loadHeld(const std::string& path, const std::function<Ref<Asset>()>& load) {
        Assets::hold(path);
        const Assets::HeldLoading holding;
        return load();
    }
    static Ref<Asset> skin() { return Assets::load<Material>("fish.glb#skin"); }
    static Ref<Asset> page() { return Assets::load<Template>("fish_page"); }

private:
    TemporaryFolder _folder;
};

TEST_F(HeldAssetsTest, AModelGoesOnceNothingHoldsOrKeepsItAndComesBackWhenAskedAgain) {
    const struct {
        const char* name;
        std::function<void()> alsoAsks;  ///< Besides the holder of the fish's skin, which lets go of it.
        int goes;                        ///< How many assets go with the fish.
    } cases[] = {
        {"nothing else", [] {}, 1},
        {"another holder", [] { loadHeld("fish.glb", [] { return Assets::load<Model>("fish.glb"); }); }, 0},
        {"code that loaded it itself", [] { Assets::load<Model>("fish.glb"); }, 0},
        {"code that keeps a page made from it", [] { page(); }, 0},
        {"a holder of a page made from it, which lets go as well",
         [] {
             loadHeld("fish_page", page);
             Assets::letGo("fish_page");
         },
         3},
    };
    for (const auto& c : cases) {
        startAgain();
        const Ref<Asset> held = loadHeld("fish.glb#skin", skin);
        ASSERT_TRUE(held) << c.name;
        c.alsoAsks();
        Assets::letGo("fish.glb#skin");

        EXPECT_EQ(Assets::letGoOfUnheld(), c.goes) << c.name;
        EXPECT_EQ(!held, c.goes > 0) << c.name;
        const Ref<Asset> again = loadHeld("fish.glb#skin", skin);
        ASSERT_TRUE(again) << c.name;
        EXPECT_EQ(again == held, c.goes == 0) << c.name;
    }
}

TEST_F(HeldAssetsTest, WhatAPageWroteInPlaceGoesWithItAndIsMadeAgainWithIt) {
    startAgain();
    const auto frameOf = [](const Ref<Asset>& page) {
        return page.as<Template>()->root()->getComponent<MeshRenderer>()->sharedMaterial(0);
    };
    const Ref<Material> frame = frameOf(loadHeld("fish_page", page));
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->getName(), "Frame");
    Assets::letGo("fish_page");

    EXPECT_EQ(Assets::letGoOfUnheld(), 3) << "the page, the fish's template and its model";
    EXPECT_FALSE(frame);
    const Ref<Material> again = frameOf(loadHeld("fish_page", page));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->getName(), "Frame");
}

/// The files of a label, read ahead of its load as a screen's request does, and changed on the disk before the load.
class ReadAheadTest : public EngineTest {
protected:
    ReadAheadTest() {
        write("fish.glb", asText(makeSampleFish().toGlb()));
        write("fish_page.json", R"({"name": "Page", "template": "fish.glb"})");
        write("aa/Config/bundles.json", R"({"fish_pack": [
            {"name": "Skin", "type": "Material", "path": "fish.glb#skin"},
            {"name": "Page", "type": "Template", "path": "fish_page"}],
            "page_pack": [{"name": "Page", "type": "Template", "path": "fish_page"}]})");
        restart();
        Assets::setRoot(_folder.path());
    }

    void write(const std::string& file, std::string_view text) {
        std::filesystem::create_directories((_folder.path() / file).parent_path());
        bake::writeFile(_folder.path() / file, text);
    }

private:
    TemporaryFolder _folder;
};

TEST_F(ReadAheadTest, ALoadTakesWhatTheLoaderThreadParsedOnceAndThenReadsTheFileAgain) {
    Labels::readAhead("fish_pack");
    // What the load finds is the file as it was read ahead, however late the thread is.
    write("fish.glb", "not a model");
    write("fish_page.json", R"({"name": "Changed"})");
    const std::vector<NamedObject> loaded = Labels::load("fish_pack");
    const auto page = std::ranges::find(loaded, "Page", &NamedObject::name);
    ASSERT_EQ(loaded.size(), 2u);
    ASSERT_NE(page, loaded.end());
    EXPECT_EQ(page->object.as<SceneObject>()->getObjectName(), "Page");
    EXPECT_TRUE(Assets::isLoaded("fish.glb"));
    EXPECT_TRUE(Assets::isLoaded("fish_page"));
    // Taken once: a second read is of the file as it is now.
    EXPECT_EQ((*Assets::readJson("fish_page.json"))["name"].asString(), "Changed");
    EXPECT_THAT(Problems::take(), IsEmpty());

    // A label whose assets are loaded has nothing read again.
    Labels::readAhead("fish_pack");
    EXPECT_FALSE(Assets::takeReadAhead("fish.glb").has_value());
    EXPECT_FALSE(Assets::takeReadAhead("fish_page.json").has_value());
    // Only a file that is there, of a kind that can be parsed ahead, and within the room of a few megabytes.
    write("fish.png", "a picture");
    write("atlas.json", std::string(8 << 20, ' ') + "{}");
    const struct {
        const char* file;
        bool isReadAhead;
    } cases[] = {{"fish_page.json", true},
                 {"fish.glb", true},
                 {"missing.json", false},
                 {"fish.png", false},
                 {"atlas.json", false}};
    for (const auto& c : cases) {
        Assets::readAhead(c.file);
        EXPECT_EQ(Assets::takeReadAhead(c.file).has_value(), c.isReadAhead) << c.file;
        EXPECT_FALSE(Assets::takeReadAhead(c.file).has_value()) << c.file << ", taken once";
    }
}

TEST_F(ReadAheadTest, AFileThatDoesNotParseIsTheLoadsProblemAsBefore) {
    write("fish_page.json", "{\"name\": ");
    Assets::readAhead("fish_page.json");
    Assets::readAhead("fish.glb");
    write("fish.glb", "not a model");
    EXPECT_FALSE(Assets::readJson("fish_page.json"));
    EXPECT_TRUE(Assets::load<Model>("fish.glb")) << "parsed from what was read ahead";
    EXPECT_THAT(Problems::take(), ElementsAre(HasSubstr("fish_page.json")));
}

TEST_F(ReadAheadTest, ALoadWaitsForItsFilesAndForAFrameThatHasTimeForIt) {
    // Its files read ahead and parsed on the loader's threads, a load waits only for a frame with time left for it.
    Labels::readAhead("fish_pack");
    const auto isParsed = [] {
        return !Assets::isReadingAhead("fish.glb") && !Assets::isReadingAhead("fish_page.json");
    };
    for (int wait = 0; wait < 2000 && !isParsed(); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(isParsed());
    EXPECT_FALSE(Labels::isLoadBetterLater("fish_pack")) << "parsed, and nothing loaded in this frame yet";
    {
        const Labels::TimedLoad timed;
        std::this_thread::sleep_for(std::chrono::duration<double>(Labels::LoadSecondsPerFrame));
    }
    EXPECT_TRUE(Labels::isLoadBetterLater("fish_pack")) << "the frame's share is spent";
    Time::setLockstep(true);
    EXPECT_FALSE(Labels::isLoadBetterLater("fish_pack")) << "frames that wait for the threads load when due";
    Time::setLockstep(false);
    runFrames(1);
    EXPECT_FALSE(Labels::isLoadBetterLater("fish_pack")) << "a new frame, a new share";
    EXPECT_EQ(Labels::load("fish_pack").size(), 2u);
    EXPECT_THAT(Problems::take(), IsEmpty());
}

TEST_F(ReadAheadTest, APageWaitsForTheModelItStartsFromToBeParsedAheadToo) {
    // The label names only the page; its model is read as the page loads, and is parsed on the loader's threads first.
    Labels::readAhead("page_pack");
    for (int wait = 0; wait < 2000 && Assets::isReadingAhead("fish_page.json"); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Asked whether it had better wait, the page has its model read ahead, and waits while it is parsed.
    Labels::isLoadBetterLater("page_pack");
    for (int wait = 0; wait < 2000 && Assets::isReadingAhead("fish.glb"); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_FALSE(Labels::isLoadBetterLater("page_pack"));
    // What the load finds is the model as it was read ahead.
    write("fish.glb", "not a model");
    const std::vector<NamedObject> loaded = Labels::load("page_pack");
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_TRUE(Assets::isLoaded("fish.glb"));
    EXPECT_THAT(Problems::take(), IsEmpty());
}

}  // namespace
}  // namespace tide
