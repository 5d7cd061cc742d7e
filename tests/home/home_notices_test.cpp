#include <gtest/gtest.h>

#include "app/game.h"
#include "drive/driver.h"
#include "framework/scene/fw_scene_director_message.h"
#include "framework/util/fw_date_timer.h"
#include "home/home_ui_scene_controller.h"
#include "messages/screens/director_params.h"
#include "player_data/packs/arcade_com_save_data.h"
#include "player_data/packs/game_com_save_data.h"
#include "player_data/packs/mobile_com_save_data.h"
#include "player_data/save/app_save_data_manager.h"
#include "player_data/tutorial_manager.h"
#include "support/driver_lines.h"

namespace tide {
namespace {

/// Words that only the news page has, and words that only the login notice has.
constexpr const char* NewsWords[] = {"Seven waters to fish", "7つの釣り場"};
constexpr const char* NoticeWords = "今日のおすすめ";

TEST(HomeNotices, TheNewsShowsOnceAndTheLoginNoticeOnceADayForPlayersInJapanese) {
    const struct {
        const char* language;
        int newsWeight;
        bool isNewLoginDay;
        bool seesNews;
        bool seesNotice;
    } cases[] = {
        {"ja", 0, true, true, true},      // the news first, and once it is closed the notice of the day
        {"ja", 0, false, true, false},    // the news even on a day already handled
        {"ja", 9999, true, false, true},  // the news once only
        {"ja", 9999, false, false, false},
        {"en", 0, true, true, false},  // the notice is written in Japanese only, and the day stays unhandled
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.language << " weight " << c.newsWeight << " new day " << c.isNewLoginDay);
        drive::Driver driver(HeadlessOptions{.language = c.language});
        ASSERT_TRUE(driver.session().waitUntil([] { return !currentScreen().empty() && !isScreenCovered(); }, 3600));
        // A player past the whole tutorial, at the harbour.
        TutorialManager::Instance()->setTutorialStep(TutorialStep::Phase9_end);
        TutorialManager::Instance()->setTutorialMode(false);
        AppSaveDataManager::Instance()->SetIsLoadSuccess(true);
        AppSaveDataManager::GetGameComSaveData()->supplyTutorialFlag(TutorialPhase::Phase9, true);
        AppSaveDataManager::GetMobileComSaveData()->setNewsWeight(c.newsWeight);
        ArcadeComSaveData* arcade = AppSaveDataManager::GetArcadeComSaveData();
        arcade->UpdatePreHomeLoginDayCounter();
        if (c.isNewLoginDay)
            arcade->RenewLoginDayCounter(FwDateTimer::Now());
        FwSceneDirectorMessage::sendMsg_setupEndSceneDirector(AppHomeSceneDirectorInitParam());
        ASSERT_TRUE(runLines(driver, {"until screen Home 3000", "wait 60"}));

        const std::string news = NewsWords[std::string(c.language) == "ja" ? 1 : 0];
        if (c.seesNews) {
            EXPECT_TRUE(runLines(driver, {"expect texts has \"" + news + "\""}));
            EXPECT_EQ(AppSaveDataManager::GetMobileComSaveData()->getNewsWeight(),
                      HomeUiSceneController::NewsWeightSeen)
                << "seen as soon as it opens";
            ASSERT_TRUE(runLines(driver, {"tap Button1", "wait 60"}));
        }
        EXPECT_TRUE(runLines(driver, {"expect texts lacks \"" + news + "\""}));
        EXPECT_TRUE(runLines(
            driver, {std::string("expect texts ") + (c.seesNotice ? "has" : "lacks") + " \"" + NoticeWords + "\""}));
        if (c.seesNotice)
            ASSERT_TRUE(runLines(
                driver, {"tap Button1", "wait 60", std::string("expect texts lacks \"") + NoticeWords + "\""}));
        const bool isDayHandled = arcade->GetPreHomeLoginDayCounter() == arcade->GetLoginDayCounter();
        EXPECT_EQ(isDayHandled, !c.isNewLoginDay || c.seesNotice);
        // Nothing more opens, and the harbour takes touches again.
        EXPECT_TRUE(runLines(driver, {"wait 120", "tap Menu", "until button Help 120", "expect problems == 0"}));
    }
}

}  // namespace
}  // namespace tide
