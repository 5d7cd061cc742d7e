/*
 * Plays whole games from fixed seeds and checks that the medal balance adds up at the end. The
 * driver brings the stage to its fishing screen, a Ledger then listens to the play's messages
 * while autoplay runs to the result, and the final balance is compared with the starting one
 * adjusted by what was noted. Rod charges come from the result record, as the Ledger does not
 * count them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drive/driver.h"
#include "drive/stage_start.h"
#include "engine/core/problems.h"
#include "engine/core/ref.h"
#include "framework/message/fw_message.h"
#include "messages/play/fish_state_message.h"
#include "messages/play/stage_manager_messages.h"
#include "messages/system/advert_messages.h"
#include "play/mission_rewards.h"
#include "player_data/ingame_result_data.h"
#include "player_data/packs/mobile_com_save_data.h"
#include "player_data/save/app_save_data_manager.h"

namespace tide {
namespace {

/// Every medal that moved in a play, as the play's own messages told it.
struct Ledger : Object {
    int payouts = 0;
    int catches = 0;
    int skillCharges = 0;
    int advertRewards = 0;

    void listen() {
        FwMessagingSystemManager::attachListener(this, &Ledger::onFish);
        FwMessagingSystemManager::attachListener(this, &Ledger::onStage);
        FwMessagingSystemManager::attachListener(this, &Ledger::onAdvert);
    }

    void onFish(AppFishStateMessage& message) {
        // Other seats and other fish states are passed over, so a catch adds its medals only on
        // its Get message.
        if (message.playerIndex == 0 && message.state == AppFishStateMessage::State::Get) {
            payouts += message.getMedal();
            ++catches;
        }
    }
    void onStage(AppStageMngInfoMessage& message) {
        if (message.infoType == AppStageMngInfoMessage::InfoType::UseMedal)
            skillCharges += message.ansNum;
    }
    void onAdvert(AppAdWindowUIMessage& message) {
        if (message.msgType == AppAdWindowUIMessage::MsgType::AdEnd)
            advertRewards += message.getMedalNum;
    }
};

struct SeededPlay {
    uint64_t seed;
    int framesPerSecond;
};

// GoogleTest finds this through the type's namespace and prints it for a failing case instead of
// raw bytes.
void PrintTo(const SeededPlay& play, std::ostream* out) {
    *out << "seed " << play.seed << " at " << play.framesPerSecond << " fps";
}

// Names must be unique within the suite and free of spaces and punctuation, so {7, 30} becomes
// Seed7At30.
std::string nameOf(const testing::TestParamInfo<SeededPlay>& info) {
    return "Seed" + std::to_string(info.param.seed) + "At" + std::to_string(info.param.framesPerSecond);
}

std::vector<SeededPlay> twentySeedsAtBothRates() {
    std::vector<SeededPlay> plays;
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        for (const int rate : {30, 60})
            plays.push_back({seed, rate});
    }
    return plays;
}

/// A plain player fishes a whole play of the coral reef to its result.
class SeededPlays : public testing::TestWithParam<SeededPlay> {};

TEST_P(SeededPlays, EndWithTheMedalsTheyStartedWithLessChargesPlusPayoutsAndRewards) {
    drive::Driver driver(HeadlessOptions{.seed = GetParam().seed});
    // Set before the stage starts, so that the whole play runs at one rate.
    ASSERT_EQ(drive::setFrameRate(driver.session(), GetParam().framesPerSecond), "");
    ASSERT_EQ(drive::startInStage(driver.session(), "Sango"), "");
    ASSERT_TRUE(driver.run("until screen FishingArcade")["ok"].asBool());
    Ledger ledger;
    ledger.listen();
    // Read with the ledger already listening and no frame run in between, so no medal moves
    // unnoted.
    const int start = AppSaveDataManager::GetMobileComSaveData()->getMedalNum();

    ASSERT_TRUE(driver.run("autoplay until result")["ok"].asBool());
    EXPECT_THAT(Problems::all(), testing::IsEmpty());
    EXPECT_GT(ledger.catches, 0) << "a few fish were landed";
    // Each bite or lost fish uses up the cost of the rod it took.
    const IngameResultData& record = *AppSaveDataManager::getIngameResultData();
    const int rodCharges = record.GetUseRodMedal();
    EXPECT_GT(rodCharges, 0);
    const int missions = missionRewards(ArcadeStageId::Sango);
    const int rewards = ledger.advertRewards + missions;
    // With a start of 1000, 120 for rods, 30 for skills, 200 paid for fish, 50 for adverts and 40
    // for missions, the balance must be 1040. The record's fish medals must then be 250, as they
    // take in adverts but not missions.
    EXPECT_EQ(AppSaveDataManager::GetMobileComSaveData()->getMedalNum(),
              start - rodCharges - ledger.skillCharges + ledger.payouts + rewards)
        << "charged " << rodCharges << " for rods and " << ledger.skillCharges << " for skills, paid " << ledger.payouts
        << " for " << ledger.catches << " fish, " << ledger.advertRewards << " for adverts and " << missions
        << " for missions";
    // The result screen counts the same medals.
    EXPECT_EQ(record.GetFishGetMedal(), ledger.payouts + ledger.advertRewards);
    EXPECT_EQ(record.GetUseSkillAttackMedal(), ledger.skillCharges);
}

INSTANTIATE_TEST_SUITE_P(Sango, SeededPlays, testing::ValuesIn(twentySeedsAtBothRates()), nameOf);

}  // namespace
}  // namespace tide
