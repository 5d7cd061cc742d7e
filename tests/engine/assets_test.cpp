#include <gmock/gmock.h>

#include <functional>

#include "bake/core/files.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"
#include "support/sample_fish.h"

namespace tide {
namespace {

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

}  // namespace
}  // namespace tide
