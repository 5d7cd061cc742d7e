#include <fmt/format.h>
#include <gtest/gtest.h>

#include <optional>

#include "arcade/hud/stage/hud_buttons.h"
#include "arcade/presentation/fish_get_class_name_ui.h"
#include "drive/driver.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "framework/ui/fw_ui_manager.h"
#include "support/driver_lines.h"
#include "ui/overlays/half_fade.h"

namespace tide {
namespace {

/// Whether an object stands on one of the screen's canvases.
bool isOnCanvas(const SceneObject& object, CanvasType canvas) {
    const Ref<RectTransform> root = FwUIManager::Instance()->getCanvasRect(canvas);
    return root && object.isDescendantOf(*root->getSceneObject());
}

// While the Sage tells the player to reel and her hand points at the reel, the reel button stands over the lesson's
// fade at full strength, not faint as it is while the reel stands still; once the reeling is taught it goes back.
TEST(LessonLight, TheReelButtonIsLitWhileTheSageSpeaksOfIt) {
    const struct {
        const char* step;
        bool isLifted;
        std::optional<float> alpha;
    } cases[] = {{"Phase1_5_1_msg", true, 1.0f}, {"Phase1_5_2_reel", true, 1.0f}, {"Phase1_6_2_msg", false, {}}};
    drive::Driver driver;
    ASSERT_TRUE(runLines(driver, IntoTheFirstLesson));
    Ref<ReelButtonUI> reel;  // kept, for it hides once the fish is landed
    for (const auto& c : cases) {
        ASSERT_TRUE(runLines(driver, {fmt::format("autoplay until step {} 8000", c.step), "wait 10"})) << c.step;
        if (!reel) {
            const auto buttons = World::get().findComponents<ReelButtonUI>();
            ASSERT_EQ(buttons.size(), 1u) << c.step;
            reel = buttons[0];
        }
        ASSERT_TRUE(reel) << c.step;
        const SceneObject& button = *reel->getSceneObject();
        EXPECT_EQ(isOnCanvas(button, CanvasType::Tutorial), c.isLifted) << c.step;
        if (c.alpha) {
            const Ref<CanvasGroup> group = button.getComponent<CanvasGroup>();
            ASSERT_TRUE(group) << c.step;
            EXPECT_FLOAT_EQ(group->alpha, *c.alpha) << c.step;
        }
    }
}

// When the Captain hails the first catch over the lesson's fade, the catch's banner stands under that fade with the
// card and the fish, so that no part of the catch shines over the rest.
TEST(LessonLight, TheFirstCatchsBannerStandsUnderTheLessonsFade) {
    drive::Driver driver;
    ASSERT_TRUE(runLines(driver, IntoTheFirstLesson) &&
                runLines(driver, {"autoplay until step Phase1_6_2_msg 8000", "until button TapScreen 300"}));
    Ref<HalfFadeUI> fade;
    for (const auto& overlay : World::get().findComponents<HalfFadeUI>())
        if (overlay->getCanvasType() == CanvasType::FrontMost)
            fade = overlay;
    ASSERT_TRUE(fade);
    ASSERT_TRUE(fade->getSceneObject()->isActiveInHierarchy()) << "the lesson dims the play";
    int shown = 0;
    for (const auto& banner : World::get().findComponents<FishGetClassNameUIBase>()) {
        const SceneObject& object = *banner->getSceneObject();
        if (!object.isActiveInHierarchy())
            continue;
        ++shown;
        EXPECT_TRUE(isOnCanvas(object, CanvasType::FrontMost));
        EXPECT_EQ(object.getParent(), fade->getSceneObject()->getParent());
        EXPECT_LT(object.getHierarchyIndex(), fade->getSceneObject()->getHierarchyIndex());
    }
    EXPECT_EQ(shown, 1);
}

}  // namespace
}  // namespace tide
