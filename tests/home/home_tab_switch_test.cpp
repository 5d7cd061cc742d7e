#include <gtest/gtest.h>

#include <algorithm>

#include "drive/driver.h"
#include "engine/core/problems.h"
#include "engine/scene/world.h"
#include "framework/media/assets/fw_ui_inst_manager.h"
#include "framework/scene/fw_scene_director_message.h"
#include "home/home_ui_scene_controller.h"
#include "home/roulette/home_screen_roulette_ui.h"
#include "messages/screens/director_params.h"
#include "player_data/packs/arcade_com_save_data.h"
#include "player_data/packs/mobile_com_save_data.h"
#include "player_data/save/app_save_data_manager.h"
#include "player_data/tutorial_manager.h"
#include "support/driver_lines.h"
#include "support/home_past_tutorial.h"
#include "ui/ui_sd_def.h"

namespace tide {
namespace {

/// Home on a save past the tutorial, on the stage board, with the wheel's tips not read yet: the first visit of the
/// wheel tab shows them, and they hold the game, and with it the switch of tab, until the player has read them.
class HomeTabSwitch : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(_driver.session().waitUntil([] { return !currentScreen().empty() && !isScreenCovered(); }, 3600));
        goHomePastTheTutorial();
        ASSERT_TRUE(runLines(_driver, {"until screen Home 3000", "until button StageButton 300", "wait 30"}));
        UISDDef::sd_resetHelp(HelpId::TipsMobile_011_ScreenO);
    }

    /// The wheel tab, made and not let go yet.
    static Ref<HomeScreenRouletteUI> wheelTab() {
        const auto tabs = World::get().findComponents<HomeScreenRouletteUI>(true);
        return tabs.empty() ? nullptr : tabs.front();
    }

    drive::Driver _driver;
};

// Home is left, as a lesson chosen from the tutorial menu leaves it, and in the frames before the curtain is down the
// footer still answers: the wheel tab starts to come in, and its tips hold the switch until home is torn down under
// them. Home goes whole, and the next screen comes.
TEST_F(HomeTabSwitch, AHeldSwitchGoesWithHome) {
    FwSceneDirectorMessage::sendMsg_setupEndSceneDirector(AppTitleSceneDirectorInitParam());
    ASSERT_TRUE(runLines(_driver, {"tap Tab0", "until text \"Angler's tips\" 60"}));
    ASSERT_TRUE(wheelTab()) << "the switch began";
    EXPECT_TRUE(runLines(_driver, {"until screen Title 3000", "wait 30", "expect problems == 0"}));
}

// The wheel tab is let go while its tips hold the switch. Once they are read the switch is given up: the board that
// showed comes back, and the footer answers again.
TEST_F(HomeTabSwitch, ASwitchWhoseTabIsLetGoBringsTheShownTabBack) {
    ASSERT_TRUE(runLines(_driver, {"tap Tab0", "until text \"Angler's tips\" 120"}));
    ASSERT_TRUE(wheelTab());
    FwUIInstManager::Instance()->destroyRequest(wheelTab()->getSceneObject());
    ASSERT_TRUE(runLines(_driver, {"until button Close 120", "tap Close", "until button StageButton 300"}));
    EXPECT_TRUE(runLines(_driver, {"expect texts has \"Best score\"", "expect texts lacks \"Spin!\""}));
    EXPECT_FALSE(wheelTab());
    const std::vector<std::string>& problems = Problems::all();
    EXPECT_TRUE(std::ranges::any_of(problems, [](const std::string& problem) {
        return problem.find("home: the tab Roulette went before it came in") != std::string::npos;
    }));
    EXPECT_TRUE(runLines(_driver, {"wait 30", "tap Tab1", "until text \"Fishing Grounds\" 300"}));
}

}  // namespace
}  // namespace tide
