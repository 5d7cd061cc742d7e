#include <gmock/gmock.h>

#include "arcade/result/result_ui.h"
#include "debug/developer_menu/dev_pages.h"
#include "drive/driver.h"
#include "engine/scene/world.h"
#include "player_data/ingame_result_data.h"
#include "player_data/packs/mobile_com_save_data.h"
#include "player_data/save/app_save_data_manager.h"
#include "player_data/save/cloud_save_data.h"
#include "support/driver_lines.h"
#include "support/script_test.h"

namespace tide {
namespace {

class CloudWait : public ScriptTest {};

// The wait is asked once a frame; an answer that never comes is given up after half a minute, and said so.
TEST_F(CloudWait, EndsWithTheCloudsAnswerOrGivesUpAfterAWhile) {
    using Outcome = CloudOperationWait::Outcome;
    const struct {
        std::optional<bool> failsAfterAFrame;  // Nothing: never answers.
        Outcome afterASecond, afterHalfAMinute;
    } cases[] = {{false, Outcome::Succeeded, Outcome::Waiting},
                 {true, Outcome::Failed, Outcome::Waiting},
                 {std::nullopt, Outcome::Waiting, Outcome::TimedOut}};
    for (const auto& c : cases) {
        CloudOperationWait wait;
        const auto handle = std::make_shared<CloudSaveDataHandle>();
        wait.start(handle);
        EXPECT_EQ(wait.poll(), Outcome::Waiting);
        if (c.failsAfterAFrame)
            handle->SetResult(std::nullopt, true, *c.failsAfterAFrame);
        const auto pollFor = [&](int frames) {
            Outcome outcome = Outcome::Waiting;
            for (int frame = 0; frame < frames; ++frame) {
                runFrames(1);
                outcome = wait.poll();
                if (outcome != Outcome::Waiting)
                    break;
            }
            return outcome;
        };
        EXPECT_EQ(pollFor(60), c.afterASecond);
        EXPECT_EQ(pollFor(30 * 60), c.afterHalfAMinute);
        EXPECT_FALSE(wait.isWaiting());
    }
}

// A play started from the menu is set up as home's stage choice sets it up, so that its result is reckoned against
// the stage that is played and not against the last one.
TEST(DeveloperMenuPlays, AreSetUpAsHomeSetsUpItsPlays) {
    drive::Driver driver({}, [] {
        startGame();
        startOnScreen("DeveloperMenu");
    });
    // "Home" makes the fresh save a player's past the tutorial; the menu comes back on the next launch.
    ASSERT_TRUE(runLines(driver, {"until screen DeveloperMenu 600", "pad Down", "pad Down", "pad Down", "pad A",
                                  "until screen Home 1200", "relaunch", "until screen DeveloperMenu 600"}));
    ASSERT_TRUE(runLines(driver, {"pad Down", "pad A", "pad Right", "pad Right", "expect texts has \"StageID: \"",
                                  "pad A", "until screen FishingArcade 3000"}));
    const IngameResultData* record = AppSaveDataManager::getIngameResultData();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->getStageId(), ArcadeStageId::Ruins);
    EXPECT_EQ(AppSaveDataManager::GetMobileComSaveData()->getPrevPlayStage(), ArcadeStageId::Ruins);
    // The result is gone once the play has ended: its rank is taken while it shows.
    std::optional<std::pair<ScoreRank, int>> shown;
    driver.session().afterFrame = [&] {
        const std::vector<Ref<ResultUI>> results = World::get().findComponents<ResultUI>(true);
        if (!results.empty() && results.front()->getRank() != ScoreRank::Count)
            shown = {results.front()->getRank(), results.front()->getScore()};
    };
    ASSERT_TRUE(runLines(driver, {"autoplay until result"}));
    driver.session().afterFrame = nullptr;
    // The result ranks the score by the ruins' own marks, as it would after the same play started at home.
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->first, IngameResultData::GetScoreRank(ArcadeStageId::Ruins, shown->second));
    EXPECT_EQ(shown->first, record->GetTotalRank(shown->second - record->GetTotalMedal()));
}

}  // namespace
}  // namespace tide
