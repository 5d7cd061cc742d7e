#include <gtest/gtest.h>

#include "arcade/presentation/fish_get_class_name_ui.h"
#include "drive/driver.h"
#include "engine/scene/world.h"
#include "flow/tutorial/mobile_tutorial_ui.h"
#include "support/driver_lines.h"
#include "support/screen_place.h"

namespace tide {
namespace {

// The Captain speaks of the first fish landed while its catch is shown: his words rise over the catch, and the banner
// that says "Caught!" stands clear of them, in sight.
TEST(LessonWordsPlace, TheFirstCatchIsCaughtInSightOfTheCaptainsWords) {
    drive::Driver driver;
    ASSERT_TRUE(runLines(driver, {"autoplay until step Phase1_6_2_msg 20000", "wait 30",
                                  "expect texts has \"Ha ha! Your very first catch!\""}));
    const auto banners = World::get().findComponents<FishGetGenericClassNameUI>(false);
    const auto boxes = World::get().findComponents<MobileTutorialSetMessageUI>(false);
    ASSERT_EQ(banners.size(), 1u);
    ASSERT_EQ(boxes.size(), 1u);
    const Ref<SceneObject> caught = banners[0]->getSceneObject()->find("Words/Caught");
    ASSERT_TRUE(caught && caught->isActiveInHierarchy());
    const Rect words = screenPlaceOf(*boxes[0]->getSceneObject()), banner = screenPlaceOf(*caught);
    EXPECT_FALSE(overlap(words, banner)) << "\"Caught!\" at " << banner.x << "," << banner.y << ", the words from "
                                         << words.x << "," << words.y;
}

}  // namespace
}  // namespace tide
