#include <gtest/gtest.h>

#include "arcade/presentation/fish_get_class_name_ui.h"
#include "arcade/presentation/fish_get_widgets.h"
#include "drive/driver.h"
#include "drive/stage_start.h"
#include "engine/render/graphics.h"
#include "engine/scene/world.h"
#include "support/screen_place.h"

namespace tide {
namespace {

/// Whether the whole of a place lies on the screen.
bool isOnScreen(const Rect& place, int width, int height) {
    return place.x >= 0 && place.y >= 0 && place.max().x <= static_cast<float>(width) &&
           place.max().y <= static_cast<float>(height);
}

// The banner that names the class of a catch is read in full, above the foot of the screen and off the card with the
// fish's name and medals, on every screen shape.
TEST(CatchBanner, ItsWordsStayOnTheScreenAndOffTheCard) {
    for (const auto& [width, height] : {std::pair(960, 720), std::pair(1280, 720), std::pair(1680, 720)}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        drive::Driver driver(HeadlessOptions{.seed = 3, .width = width, .height = height});
        ASSERT_EQ(drive::startInStage(driver.session(), "Sango"), "");
        ASSERT_TRUE(driver.run("until screen FishingArcade")["ok"].asBool());
        const auto banners = World::get().findComponents<FishGetGenericClassNameUI>(true);
        const auto widgets = World::get().findComponents<FishGetGenericUI>(true);
        ASSERT_EQ(banners.size(), 1u);
        ASSERT_EQ(widgets.size(), 1u);
        const Ref<SceneObject> banner = banners[0]->getSceneObject();
        // The plain player lands its first fish within a minute.
        for (int tries = 0; tries < 180 && !banner->isActiveInHierarchy(); ++tries)
            driver.run("autoplay until result 10");
        ASSERT_TRUE(banner->isActiveInHierarchy());
        driver.run("wait 15");  // Once it has popped in.
        const Rect words = screenPlaceOf(*banner->find("Words"));
        const Rect card = screenPlaceOf(*widgets[0]->getSceneObject()->find("Pf_FishGetNameAndMedal"));
        EXPECT_TRUE(isOnScreen(words, width, height)) << words.x << ", " << words.y;
        EXPECT_FALSE(overlap(words, card)) << words.y << " against " << card.max().y;
    }
}

// The badge beside "Caught!" bears its class's mark, so that it does not read as a picture that failed to load: the
// first fish of a plain play is of the ordinary class, whose badge is blue around a white fish.
TEST(CatchBanner, ItsBadgeBearsAMarkAtItsHeart) {
    drive::Driver driver(HeadlessOptions{.seed = 3});
    ASSERT_EQ(drive::startInStage(driver.session(), "Sango"), "");
    ASSERT_TRUE(driver.run("until screen FishingArcade")["ok"].asBool());
    const auto banners = World::get().findComponents<FishGetGenericClassNameUI>(true);
    ASSERT_EQ(banners.size(), 1u);
    const Ref<SceneObject> banner = banners[0]->getSceneObject();
    for (int tries = 0; tries < 180 && !banner->isActiveInHierarchy(); ++tries)
        driver.run("autoplay until result 10");
    ASSERT_TRUE(banner->isActiveInHierarchy());
    ASSERT_TRUE(driver.run("wait 15")["ok"].asBool());
    ASSERT_TRUE(driver.run("shot " + (testing::TempDir() + "catch-banner.png"))["ok"].asBool());
    const Bitmap picture = Graphics::capture();
    const Rect badge = screenPlaceOf(*banner->find("Emblem/Badge"));
    const auto pixel = [&](float x, float y) {
        return picture.at(static_cast<int>(badge.x + badge.width * x),
                          picture.height - 1 - static_cast<int>(badge.y + badge.height * y));
    };
    const Rgba8 heart = pixel(0.5f, 0.5f);
    EXPECT_GT(std::min({heart.r, heart.g, heart.b}), 200) << "the fish at the heart";
    const Rgba8 rim = pixel(0.5f, 0.22f);
    EXPECT_GT(rim.b, rim.r + 60) << "the blue around it";
}

}  // namespace
}  // namespace tide
