#include <gmock/gmock.h>

#include <map>
#include <set>

#include "app/game.h"
#include "arcade/extras/cards/card_album_menu_ui.h"
#include "arcade/menu/machines/machine_scroll.h"
#include "arcade/menu/machines/machine_select_widgets.h"
#include "arcade/menu/main/arcade_main_menu_ui.h"
#include "arcade/menu/missions/arcade_mission_ui.h"
#include "arcade/presentation/jewels/jewel_board_ui.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "flow/tutorial/help_window_ui.h"
#include "player_data/packs/arcade_machine_stage_info.h"
#include "player_data/save_data.h"
#include "player_data/tutorial_manager.h"
#include "support/driver_lines.h"
#include "ui/ui_sd_def.h"

namespace tide {
namespace {

std::vector<std::string> buttonTexts(drive::Driver& driver) {
    std::vector<std::string> texts;
    const Value state = driver.run("state");
    for (const Value& button : state["buttons"].items())
        texts.push_back(button["text"].asString());
    return texts;
}

std::vector<std::string> texts(drive::Driver& driver) {
    std::vector<std::string> shown;
    const Value state = driver.run("state");
    for (const Value& text : state["texts"].items())
        shown.push_back(text.asString());
    return shown;
}

int medals(drive::Driver& driver) {
    return static_cast<int>(driver.run("state")["medals"].asInteger());
}

/// A player whose lessons are behind them, so that a play is an ordinary one.
void passTheLessons() {
    for (int phase = toUnderlying(TutorialPhase::Phase1); phase <= toUnderlying(TutorialPhase::Phase9); ++phase)
        AppSaveDataManager::GetGameComSaveData()->supplyTutorialFlag(TutorialPhase{phase}, true);
    TutorialManager::Instance()->setTutorialStep(TutorialStep::Phase9_end);
    TutorialManager::Instance()->setTutorialMode(false);
}

/// What a new player does first on the menu: read its greeting to the end with A, three pages of the menu's, two of
/// the card packs' and one of Breaker Rocks' (and in Japanese one more, of the jewels).
std::vector<std::string> readTheGreeting(bool isJapanese = false) {
    std::vector<std::string> lines{"until screen ArcadeMenu 900", "until button Next 300"};
    for (const int pages : isJapanese ? std::vector{3, 2, 1, 1} : std::vector{3, 2, 1}) {
        for (int page = 0; page < pages; ++page)
            lines.insert(lines.end(), {"wait 40", "pad A"});
        lines.push_back("wait 60");
    }
    lines.push_back("wait 60");
    return lines;
}

bool isHelpShown() {
    const auto windows = World::get().findComponents<HelpWindowUI>();
    return std::ranges::any_of(windows, [](const auto& window) { return !window->isEnd() && !window->isHelpEnd(); });
}

MissionItemInfo& mission(ArcadeMissionId id) {
    return *AppSaveDataManager::GetArcadeMissionSaveData()->getMissionItemInfo(id);
}

TEST(ArcadeMissionScreen, PaysAClearedMissionOnceSavesItsNextLevelAndListsItAmongThoseUnderWay) {
    drive::Driver driver({}, [] {
        startGame();
        startOnScreen("ArcadeMission");
    });
    ASSERT_TRUE(runLines(driver, {"until screen ArcadeMission 900", "wait 30"}));
    // Every stage's missions are open, and so is the reef's; the ship's stage is not open yet.
    EXPECT_EQ(buttonTexts(driver), (std::vector<std::string>{"Any Waters", "Coral Garden", "Treasure Cove"}));

    // A save that the title has accepted, so that it may be written.
    AppSaveDataManager::Instance()->SetIsLoadSuccess(true);
    mission(ArcadeMissionId::All001).setCount(10);
    // The families are read again each time the list of them comes back. All by pad: the first family is chosen.
    ASSERT_TRUE(runLines(driver, {"pad A", "wait 60", "pad B", "wait 60", "pad A", "wait 60"}));
    std::vector<std::string> rows = buttonTexts(driver);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front(), "Land 10 kinds of fish") << "the mission to be paid comes first";

    const int before = medals(driver);
    ASSERT_TRUE(runLines(driver, {"pad A", "wait 240"}));
    EXPECT_EQ(medals(driver), before + 50);
    EXPECT_EQ(mission(ArcadeMissionId::All001).getLevel(), 1);
    EXPECT_EQ(mission(ArcadeMissionId::All001).Count(), 0);
    rows = buttonTexts(driver);
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0], "Land 50 fish");
    EXPECT_EQ(rows[1], "Land 30 kinds of fish") << "its next level, under way, by its id";

    ASSERT_TRUE(
        runLines(driver, {"pad Down", "wait 20", "pad A", "wait 120", "tap \"Land 30 kinds of fish\"", "wait 120"}));
    EXPECT_EQ(medals(driver), before + 50) << "a mission under way pays nothing";

    // The reward reached the file: a new launch finds it.
    ASSERT_TRUE(runLines(driver, {"relaunch", "until screen ArcadeMission 900"}));
    EXPECT_EQ(mission(ArcadeMissionId::All001).getLevel(), 1);
    EXPECT_EQ(medals(driver), before + 50);
}

TEST(ArcadeMenuScreen, PlaysTheDecidedMachinesOwnStageAndComesBackToTheMachines) {
    drive::Driver driver({}, [] {
        startGame();
        startOnScreen("ArcadeMenu");
    });
    ASSERT_TRUE(runLines(driver, readTheGreeting()));
    ASSERT_TRUE(runLines(driver, {"pad A", "until text \"Pick a machine\" 300", "wait 60", "pad Right", "wait 60"}));
    ASSERT_GE(UISDDef::sd_getArcadeStageInfoCount(), 2);
    passTheLessons();
    // One step to the right puts the second machine of the save in the middle.
    const ArcadeStageId stage = UISDDef::sd_getArcadeStageInfoByIndex(1)->getStageID();
    ASSERT_TRUE(runLines(driver, {"pad A", "until screen FishingArcade 1200"}));
    EXPECT_EQ(driver.run("state")["stage"].asString(), enumName(stage));
    ASSERT_TRUE(runLines(driver, {"autoplay until result 60000", "until screen ArcadeMenu 3000", "wait 60",
                                  "expect texts has \"Pick a machine\""}));
    // The machines come back over the blurred sea, which clears as the menu comes in.
    const auto backgroundLook = [] {
        const Ref<ArcadeMainMenuUI> menu = World::get().findComponent<ArcadeMainMenuUI>();
        return menu && menu->getBackgroundUI() ? menu->getBackgroundUI()->getBGType() : ArcadeBGUI::BGType{-1};
    };
    EXPECT_EQ(backgroundLook(), ArcadeBGUI::BGType::Blur);

    // The missions show what the play counted: back to the menu, down to the missions, and into every stage's.
    const int landed = mission(ArcadeMissionId::All000).Count();
    EXPECT_GT(landed, 0) << "the play landed fish";
    ASSERT_TRUE(runLines(driver, {"pad B", "wait 90"}));
    EXPECT_EQ(backgroundLook(), ArcadeBGUI::BGType::Normal);
    ASSERT_TRUE(runLines(driver, {"pad Down", "wait 10", "pad Down", "wait 10", "pad Down", "wait 10", "pad A",
                                  "until text \"Any Waters\" 300", "wait 40", "tap \"Any Waters\"", "wait 90"}));
    const std::vector<std::string> rows = buttonTexts(driver);
    EXPECT_THAT(rows, testing::Contains("Land 50 fish"));
    EXPECT_THAT(texts(driver), testing::Contains(std::to_string(landed)));
}

TEST(ArcadeMenuScreen, EachMachinesMonitorShowsThatMachinesOwnJewels) {
    drive::Driver driver({}, [] {
        startGame();
        startOnScreen("ArcadeMenu");
    });
    ASSERT_TRUE(runLines(driver, readTheGreeting()));
    ASSERT_GE(UISDDef::sd_getArcadeStageInfoCount(), 2);
    // The first legend stage brings the red jewels. The monitors read that as they are made, so the menu is made
    // again, by a visit to the card packs' screen: the row of machines stays as it was drawn.
    AppSaveDataManager::GetArcadeComSaveData()->supplyStage(ArcadeStageId::Kodai);
    UISDDef::sd_getArcadeStageInfoByIndex(0)->setJewelCount(AppDef::JewelType::Red, 2);
    UISDDef::sd_getArcadeStageInfoByIndex(1)->setJewelCount(AppDef::JewelType::Red, 4);
    ASSERT_TRUE(runLines(driver, {"wait 40", "tap CardPackShop", "until screen CardPacks 900", "wait 60", "pad B",
                                  "until screen ArcadeMenu 900", "wait 40", "tap GamePlay",
                                  "until text \"Pick a machine\" 300", "wait 60"}));
    const auto centreJewels = [] {
        std::vector<int> shown;
        for (const Ref<MachineSelectMonitorUI>& monitor : World::get().findComponents<MachineSelectMonitorUI>()) {
            if (monitor->object().isActiveInHierarchy() && monitor->getJewelBoard() &&
                !monitor->getJewelBoard()->isEnd())
                shown.push_back(monitor->getJewelBoard()->countShownJewels(AppDef::JewelType::Red));
        }
        return shown;
    };
    EXPECT_EQ(centreJewels(), std::vector<int>{2});
    ASSERT_TRUE(runLines(driver, {"pad Right", "wait 60"}));
    EXPECT_EQ(centreJewels(), std::vector<int>{4});
}

TEST(ArcadeMenuScreen, EachMachineStandsInItsOwnStagesCabinetAsTheRowTurns) {
    drive::Driver driver({}, [] {
        startGame();
        startOnScreen("ArcadeMenu");
    });
    ASSERT_TRUE(runLines(driver, readTheGreeting()));
    ASSERT_TRUE(runLines(driver, {"pad A", "until text \"Pick a machine\" 300", "wait 60"}));
    const int count = UISDDef::sd_getArcadeStageInfoCount();
    ASSERT_GE(count, 2);
    const auto stageOf = [count](int machine) {
        return UISDDef::sd_getArcadeStageInfoByIndex((machine % count + count) % count)->getStageID();
    };
    // The cabinet of the machine at a place of the row: the middle, or the one to either side of it.
    const auto cabinetAt = [](float placeX) -> Ref<Sprite> {
        for (const Ref<MachineSelectMachineUI>& machine : World::get().findComponents<MachineSelectMachineUI>()) {
            if (machine->object().isActiveInHierarchy() &&
                std::abs(machine->object().getLocalPosition().x - placeX) < 1) {
                const Ref<SceneObject> cabinet = machine->object().find("Cabinet");
                return cabinet ? cabinet->getComponent<Image>()->sprite : nullptr;
            }
        }
        return nullptr;
    };
    const float side = MachineScroll::DISP_POS_INFOS[MachineScroll::CENTER_INDEX + 1].posX;

    // Once round the row: each machine in the middle in turn, the one before it on the left and the next on the right.
    std::map<ArcadeStageId, Ref<Sprite>> cabinets;
    for (int middle = 0; middle <= count; ++middle) {
        SCOPED_TRACE(middle);
        const Ref<Sprite> shown = cabinetAt(0);
        ASSERT_TRUE(shown);
        const auto [known, isNew] = cabinets.emplace(stageOf(middle), shown);
        EXPECT_EQ(known->second, shown) << "a stage keeps its cabinet";
        if (cabinets.contains(stageOf(middle - 1)))
            EXPECT_EQ(cabinetAt(-side), cabinets[stageOf(middle - 1)]);
        ASSERT_TRUE(runLines(driver, {"pad Right", "wait 60"}));
    }
    std::set<const Sprite*> looks;
    for (const auto& [stage, cabinet] : cabinets)
        looks.insert(cabinet.get());
    EXPECT_EQ(looks.size(), cabinets.size()) << "no two stages share a cabinet";
    EXPECT_EQ(cabinetAt(side), cabinets[stageOf(count + 2)]);
}

TEST(ArcadeMenuScreen, ShowsABadgeForEachOfTwoPlayersOnceTheControllersAreSet) {
    drive::Driver driver({}, [] {
        startGame();
        startOnScreen("ArcadeMenu");
    });
    ASSERT_TRUE(runLines(driver, {"until screen ArcadeMenu 900", "wait 40"}));
    const auto shownBadges = [] {
        return std::ranges::count_if(World::get().findComponents<HandPadSettingIconUI>(),
                                     [](const auto& icon) { return icon->object().isActiveInHierarchy(); });
    };
    const Ref<ArcadeMainMenuUI> menu = World::get().findComponent<ArcadeMainMenuUI>();
    ASSERT_TRUE(menu);
    EXPECT_EQ(shownBadges(), 0);
    menu->startHandPadSettingIconIn(std::nullopt);
    EXPECT_EQ(shownBadges(), 0) << "no setting, no badge";
    menu->startHandPadSettingIconIn(HandPadSettingResult{});
    EXPECT_EQ(shownBadges(), 2);
    menu->startHandPadSettingIconOut();
    EXPECT_EQ(shownBadges(), 0);
}

TEST(ArcadeMenuScreen, GreetsANewPlayerWithItsHelpPagesOnceInEachLanguageAndNotAfterARelaunch) {
    const struct {
        const char* language;
        bool isJapanese;
    } cases[] = {{"en", false}, {"ja", true}, {"ko", false}, {"zh-Hans", false}, {"zh-Hant", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        drive::Driver driver(HeadlessOptions{.language = c.language}, [] {
            startGame();
            startOnScreen("ArcadeMenu");
        });
        ASSERT_TRUE(runLines(driver, {"until screen ArcadeMenu 900", "until button Next 300"}));
        EXPECT_TRUE(isHelpShown());
        // A save read at start-up, as a player's is, so that what is read is kept.
        AppSaveDataManager::Instance()->SetIsLoadSuccess(true);
        ASSERT_TRUE(runLines(driver, readTheGreeting(c.isJapanese)));
        EXPECT_FALSE(isHelpShown());
        for (const HelpId id : ArcadeMainMenuUI::MainMenuHelpJaTbl)
            EXPECT_EQ(UISDDef::sd_isVisitedHelp(id), c.isJapanese || id != HelpId::ArcadeMenu_CrystalNotice)
                << enumName(id);
        EXPECT_TRUE(driver.run("state")["problems"].items().empty()) << "every page has its words and picture";
        // The menu comes in again after a sub-menu, and again after a relaunch: the pages stay read.
        ASSERT_TRUE(runLines(driver, {"pad Down", "wait 10", "pad A", "wait 120"}));
        EXPECT_FALSE(isHelpShown());
        ASSERT_TRUE(runLines(driver, {"relaunch", "until screen ArcadeMenu 900", "wait 120"}));
        EXPECT_FALSE(isHelpShown());
        EXPECT_TRUE(runLines(driver, {"expect buttons has \"GamePlay\""}));
    }
}

// The sea behind the menu is blurred under each sub-menu and clear once the menu is back, the machine's upgrades
// (which come back at once) included.
TEST(ArcadeMenuScreen, TheBackgroundBlursUnderEverySubMenuAndClearsOnReturn) {
    drive::Driver driver({}, [] {
        startGame();
        startOnScreen("ArcadeMenu");
    });
    ASSERT_TRUE(runLines(driver, readTheGreeting()));
    const Ref<ArcadeMainMenuUI> menu = World::get().findComponent<ArcadeMainMenuUI>();
    ASSERT_TRUE(menu && menu->getBackgroundUI());
    const Ref<ArcadeBGUI> background = menu->getBackgroundUI();
    const Ref<CanvasGroup> blur = background->getSceneObject()->find("Blur")->getComponent<CanvasGroup>();
    ASSERT_TRUE(blur);
    const auto look = [&] { return std::pair(background->getBGType(), blur->alpha); };
    using BG = ArcadeBGUI::BGType;
    EXPECT_EQ(look(), std::pair(BG::Normal, 0.0f));
    EXPECT_EQ(background->getSceneObject()->getHierarchyIndex(), 0) << "under everything on its canvas";

    const struct {
        const char* item;
        std::vector<std::string> in;   // from the menu into the item's sub-menu
        std::vector<std::string> out;  // and back
    } cases[] = {
        {"machines", {"pad A", "until text \"Pick a machine\" 300", "wait 60"}, {"pad B"}},
        {"wheel",
         {"pad Down", "wait 10", "pad Down", "wait 10", "pad A", "until button Close 300", "wait 30", "pad A",
          "until text \"Spin!\" 300", "wait 30"},
         {"back"}},
        {"missions", {"pad Down", "wait 10", "pad A", "until text \"Any Waters\" 300", "wait 40"}, {"pad B"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        ASSERT_TRUE(runLines(driver, c.in));
        EXPECT_EQ(look(), std::pair(BG::Blur, 1.0f));
        ASSERT_TRUE(runLines(driver, c.out));
        ASSERT_TRUE(runLines(driver, {"wait 90"}));
        EXPECT_EQ(look(), std::pair(BG::Normal, 0.0f));
    }
    // Up from the missions to the upgrades, which hand back at once, while the blur is still coming.
    ASSERT_TRUE(runLines(driver, {"pad Up", "wait 10", "pad Up", "wait 10", "expect buttons has \"MachineDevelop\"",
                                  "pad A", "wait 30"}));
    EXPECT_GT(blur->alpha, 0.0f) << "the change was under way";
    ASSERT_TRUE(runLines(driver, {"wait 90"}));
    EXPECT_EQ(look(), std::pair(BG::Normal, 0.0f));
}

}  // namespace
}  // namespace tide
