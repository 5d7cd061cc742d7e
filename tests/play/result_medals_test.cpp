#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "arcade/result/result_ui.h"
#include "drive/driver.h"
#include "drive/stage_start.h"
#include "engine/core/problems.h"
#include "engine/scene/world.h"
#include "framework/message/fw_message.h"
#include "messages/hud/flow_messages.h"
#include "messages/hud/seat_messages.h"
#include "messages/hud/special_messages.h"
#include "messages/play/stage_manager_messages.h"
#include "play/seat/player_unit.h"
#include "play/stage/stage_manager.h"
#include "player_data/ingame_result_data.h"
#include "player_data/packs/arcade_com_save_data.h"
#include "player_data/packs/mobile_com_save_data.h"
#include "player_data/save/app_save_data_manager.h"

namespace tide {
namespace {

int savedMedals() {
    return AppSaveDataManager::GetMobileComSaveData()->getMedalNum();
}

/// What the result screen says of a play, read as it opens, and what the play did besides landing fish.
struct PlayWatch : Object {
    int won = 0, spent = 0, balance = 0, missions = 0, score = 0;
    bool hasResult = false;
    int unusedRod = 0;  ///< The cost of a rod picked and never cast, which comes back at time-up.
    int skillCharges = 0;
    int fangs = 0;
    int specialTimes = 0;

    void listen() {
        FwMessagingSystemManager::attachListener(this, &PlayWatch::onResult);
        FwMessagingSystemManager::attachListener(this, &PlayWatch::onStage);
        FwMessagingSystemManager::attachListener(this, &PlayWatch::onFang);
        FwMessagingSystemManager::attachListener(this, &PlayWatch::onSpecialTime);
    }

    void onResult(AppArcadeResultUIMessage& message) {
        if (message.type != AppArcadeResultUIMessage::MsgType::Start)
            return;
        const IngameResultData& record = *AppSaveDataManager::getIngameResultData();
        const ResultScore result = calcResultScore(record.getStageId(), 0);
        won = record.GetFishGetMedal();
        spent = record.GetUseRodMedal() + record.GetUseSkillAttackMedal();
        balance = record.GetTotalMedal();
        missions = result.missionMedal;
        score = result.score;
        hasResult = true;
        const Ref<StageManager> stage = World::get().findComponent<StageManager>();
        if (const PlayerUnit* seat = stage ? stage->getPlayerUnit(0) : nullptr)
            unusedRod = seat->getPaymentMedal() - seat->getCoinCount() - seat->getRewardCoin();
    }
    void onStage(AppStageMngInfoMessage& message) {
        if (message.infoType == AppStageMngInfoMessage::InfoType::UseMedal)
            skillCharges += message.ansNum;
    }
    void onFang(AppFangGetUIStateMessage& message) { fangs += message.playerIndex == 0; }
    void onSpecialTime(AppSpetialTimeUICtrlMessage& message) {
        specialTimes += message.ctrlType == AppSpetialTimeUICtrlMessage::CtrlType::SPTimeStart;
    }
};

// Whatever a play held (skills paid for while a fish fights, special time, the monster's turn and the fangs its fish
// drop, gold floats, missions, a rod picked too late to be cast that comes back at time-up), the harbour's count after
// it is the count before it plus the result's score, to the medal; and the score is the balance plus the missions, the
// balance what was won less what was spent.
TEST(SeededPlaysOfEveryKind, ComeHomeWithTheMedalsTheirResultCounts) {
    int fangs = 0, specialTimes = 0, unusedRods = 0, skillCharges = 0;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        drive::Driver driver(HeadlessOptions{.seed = seed});
        ASSERT_EQ(drive::startInStage(driver.session(), "Sango", 3), "");
        AppSaveDataManager::GetArcadeComSaveData()->addGoldFloat(2);
        ASSERT_TRUE(driver.run("until screen FishingArcade")["ok"].asBool());
        const int before = savedMedals();
        PlayWatch play;
        play.listen();

        ASSERT_TRUE(driver.run("autoplay until result 108000 late 8 skills")["ok"].asBool());
        ASSERT_TRUE(driver.run("until screen Home 3000")["ok"].asBool());
        ASSERT_TRUE(play.hasResult);
        EXPECT_THAT(Problems::all(), testing::IsEmpty());
        EXPECT_EQ(play.balance, play.won - play.spent);
        EXPECT_EQ(play.score, play.balance + play.missions);
        EXPECT_EQ(savedMedals() - before, play.score)
            << "won " << play.won << ", spent " << play.spent << ", missions " << play.missions << "; "
            << play.skillCharges << " skills paid, " << play.fangs << " fangs, " << play.specialTimes
            << " special times, a rod of " << play.unusedRod << " unused";
        fangs += play.fangs;
        specialTimes += play.specialTimes;
        unusedRods += play.unusedRod > 0;
        skillCharges += play.skillCharges;
    }
    // The plays did hold what the harbour's count must survive.
    EXPECT_GT(skillCharges, 0);
    EXPECT_GT(fangs, 0);
    EXPECT_GT(specialTimes, 0);
    EXPECT_GT(unusedRods, 0);
}

}  // namespace
}  // namespace tide
