#include "app/game.h"
#include "arcade/menu/missions/arcade_mission_ui.h"
#include "player_data/save_data.h"
#include "support/driver_lines.h"

namespace tide {
namespace {

std::vector<std::string> buttonTexts(drive::Driver& driver) {
    std::vector<std::string> texts;
    const Value state = driver.run("state");
    for (const Value& button : state["buttons"].items())
        texts.push_back(button["text"].asString());
    return texts;
}

int medals(drive::Driver& driver) {
    return static_cast<int>(driver.run("state")["medals"].asInteger());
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
    // The families are read again each time the list of them comes back.
    ASSERT_TRUE(
        runLines(driver, {"tap \"Any Waters\"", "wait 60", "back", "wait 60", "tap \"Any Waters\"", "wait 60"}));
    std::vector<std::string> rows = buttonTexts(driver);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front(), "Land 10 kinds of fish") << "the mission to be paid comes first";

    const int before = medals(driver);
    ASSERT_TRUE(runLines(driver, {"tap \"Land 10 kinds of fish\"", "wait 240"}));
    EXPECT_EQ(medals(driver), before + 50);
    EXPECT_EQ(mission(ArcadeMissionId::All001).getLevel(), 1);
    EXPECT_EQ(mission(ArcadeMissionId::All001).Count(), 0);
    rows = buttonTexts(driver);
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0], "Land 50 fish");
    EXPECT_EQ(rows[1], "Land 30 kinds of fish") << "its next level, under way, by its id";

    ASSERT_TRUE(runLines(driver, {"tap \"Land 30 kinds of fish\"", "wait 120"}));
    EXPECT_EQ(medals(driver), before + 50) << "a mission under way pays nothing";

    // The reward reached the file: a new launch finds it.
    ASSERT_TRUE(runLines(driver, {"relaunch", "until screen ArcadeMission 900"}));
    EXPECT_EQ(mission(ArcadeMissionId::All001).getLevel(), 1);
    EXPECT_EQ(medals(driver), before + 50);
}

}  // namespace
}  // namespace tide
