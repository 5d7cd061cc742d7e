/*
 * Presses the back key at several tutorial steps and checks who hears it: the ordinary back
 * listener or the notice request that takes its place. One game is booted for all cases, and each
 * sets the step and the lifted button before the press.
 */
#include "engine/scene/rect_transform.h"
#include "engine/ui/image.h"
#include "framework/app/fw_app_manager.h"
#include "framework/input/fw_input_manager.h"
#include "framework/ui/fw_ui_manager.h"
#include "messages/popup/cmn_message_request.h"
#include "player_data/save_data.h"
#include "player_data/tutorial_manager.h"
#include "support/game_test.h"

namespace tide {
namespace {

// Being an Object lets the fixture itself be the owner named in both listeners.
class TutorialBackKeyTest : public GameTest, public Object {};

TEST_F(TutorialBackKeyTest, IsSwallowedWhileTheTutorialPointsAtSomething) {
    ASSERT_TRUE(bootInto());
    root().safeAddComponent<AppSaveDataManager>();
    const Ref<TutorialManager> tutorial = root().safeAddComponent<TutorialManager>();
    const Ref<SceneObject> lifted = SceneObject::create("ButtonCopy");
    lifted->addComponent<RectTransform>();
    lifted->addComponent<Image>();
    lifted->setParent(FwUIManager::Instance()->getCanvasRect(CanvasType::Tutorial)->getSceneObject());

    // Both listeners append to one string, so a press that reached both, or one of them twice,
    // would match neither expected word.
    std::string outcome;
    FwInputManager::Instance()->setOnAndroidBackKeyPressedListener({this, [&] { outcome += "back"; }});
    FwMessagingSystemManager::attachListener<AppCmnMessageRequest>({this, [&](auto&) { outcome += "notice"; }});

    // The first row shows that a lifted button alone does not hold the key back; the step matters
    // too.
    const struct {
        TutorialStep step;
        bool isLifted;
        const char* expected;
    } cases[] = {{TutorialStep::Phase1_start, true, "back"},
                 {TutorialStep::Phase5_14_startStage, true, "notice"},
                 {TutorialStep::Phase7_2_msg, true, "notice"},
                 // Between the lesson's words the harbour's own ways back would leave it too.
                 {TutorialStep::Phase7_2_msg, false, "notice"}};
    for (const auto& c : cases) {
        outcome.clear();
        tutorial->setTutorialStep(c.step);
        lifted->setActive(c.isLifted);
        pressBack();
        EXPECT_EQ(outcome, c.expected) << enumName(c.step);
    }
}

}  // namespace
}  // namespace tide
