#include <gtest/gtest.h>

#include "arcade/presentation/fish_get_class_name_ui.h"
#include "arcade/presentation/fish_get_widgets.h"
#include "drive/driver.h"
#include "drive/stage_start.h"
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

}  // namespace
}  // namespace tide
