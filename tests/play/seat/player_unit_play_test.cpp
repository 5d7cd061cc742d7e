#include <gtest/gtest.h>

#include "drive/driver.h"
#include "drive/sight.h"
#include "drive/stage_start.h"
#include "engine/platform/screen.h"
#include "engine/scene/world.h"
#include "messages/hud/rod_select_messages.h"
#include "messages/play/fish_state_message.h"
#include "play/seat/player_unit.h"
#include "play/stage/stage_manager.h"
#include "player_data/packs/arcade_com_save_data.h"
#include "player_data/packs/mobile_com_save_data.h"
#include "player_data/save/app_save_data_manager.h"

namespace tide {
namespace {

using SeatState = PlayerUnit::State;
using AppDef::RodType;

/// The seat of a play of the coral reef, offered its strip of rods.
class PlayerUnitPlayTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(drive::startInStage(driver.session(), "Sango"), "");
        ASSERT_TRUE(driver.run("until screen FishingArcade")["ok"].asBool());
        ASSERT_TRUE(runUntil([] { return seat() && seat()->getState() == SeatState::RodSelect; }));
    }

    static Ref<StageManager> stage() { return World::get().findComponent<StageManager>(); }
    static PlayerUnit* seat() { return stage() ? stage()->getPlayerUnit(0) : nullptr; }
    static int saved() { return AppSaveDataManager::GetMobileComSaveData()->getMedalNum(); }

    /// Reads the help pages that the play shows, as a player does.
    bool runUntil(const std::function<bool()>& condition, int frames = 3000) {
        return driver.session().waitUntil(
            [&] {
                for (const char* button : {"Close", "Next", "TapScreen"}) {
                    if (drive::findButton(button))
                        driver.run(std::string("tap ") + button);
                }
                return condition();
            },
            frames);
    }

    /// What the strip says when a rod's icon is touched.
    bool takeRod(RodType rod) {
        AppRodSelectUIStateMessage(0).setupIconClicked(rod).send();
        return runUntil([] { return seat()->getState() == SeatState::RodConfirmThrow; });
    }

    drive::Driver driver;
};

TEST_F(PlayerUnitPlayTest, ARodIsChargedToTheSeatAndTheSaveAndAnotherRodMovesTheCharge) {
    const int seatStart = seat()->getCoinCount();
    const int savedStart = saved();
    const int normal = AppDef::getRodCost(RodType::Normal);
    const int super = AppDef::getRodCost(RodType::Super);
    ASSERT_GT(normal, 0);
    ASSERT_GT(super, normal);
    ASSERT_GE(seatStart, super);

    ASSERT_TRUE(takeRod(RodType::Normal));
    EXPECT_EQ(seat()->getRodType(), RodType::Normal);
    EXPECT_EQ(seat()->getCoinCount(), seatStart - normal);
    EXPECT_EQ(saved(), savedStart - normal);
    EXPECT_EQ(seat()->getPaymentMedal(), seatStart) << "a rod not yet used up is still the seat's";

    // A second rod taken up before the cast replaces the first one's charge, it does not add to it.
    AppRodSelectUIStateMessage(0).setupIconClicked(RodType::Super).send();
    ASSERT_TRUE(runUntil([&] { return seat()->getCoinCount() == seatStart - super; }, 120));
    EXPECT_EQ(saved(), savedStart - super);
    EXPECT_EQ(seat()->getRodType(), RodType::Super);
    AppRodSelectUIStateMessage(0).setupIconClicked(RodType::Normal).send();
    ASSERT_TRUE(runUntil([&] { return seat()->getCoinCount() == seatStart - normal; }, 120));
    EXPECT_EQ(saved(), savedStart - normal);
}

TEST_F(PlayerUnitPlayTest, ACancelledCastRefundsTheSeatAndTheSave) {
    const int seatStart = seat()->getCoinCount();
    const int savedStart = saved();
    ASSERT_TRUE(takeRod(RodType::Normal));
    ASSERT_LT(saved(), savedStart) << "the rod was charged";

    // The cancel button is pressed, and the finger then goes down on the water.
    AppRodSelectUIStateMessage(0).setupCancelButtonTouched().send();
    driver.session().tap(Vec2(float(Screen::width()) / 2, float(Screen::height()) / 2));
    ASSERT_TRUE(runUntil([] {
        const SeatState state = seat()->getState();
        return state == SeatState::RodNotSelect || state == SeatState::RodSelect;
    }));
    EXPECT_FALSE(seat()->isThrowFlag()) << "the float never left the rod";
    EXPECT_EQ(seat()->getCoinCount(), seatStart);
    EXPECT_EQ(saved(), savedStart);
    EXPECT_EQ(seat()->getPaymentMedal(), seatStart) << "the play's end pays back no charge twice";
}

}  // namespace
}  // namespace tide

namespace tide {
namespace {

// A save on which the phantom stage is open, and a key fish landed early in the play.
TEST_F(PlayerUnitPlayTest, ALandedKeyFishIsBookedAndPaidAndLeadsIntoThePhantomStage) {
    ArcadeComSaveData& sheet = *AppSaveDataManager::GetArcadeComSaveData();
    sheet.supplyStage(ArcadeStageId::Koori);
    const int booked = sheet.getFishCount(FishId::keyf00);
    const int holding = seat()->getPaymentMedal();

    // What the fish manager says when the key fish has been reeled in.
    AppFishStateMessage landed(0, AppFishStateMessage::State::PreGet, FishId::keyf00);
    landed.setFishery(1);
    landed.setMedal(30);
    ASSERT_EQ(landed.getFishClass(), FishClassId::KEY);
    landed.send();
    EXPECT_EQ(sheet.getFishCount(FishId::keyf00), booked + 1);
    EXPECT_TRUE(seat()->getCatchRecord().isCatchKindFish(FishId::keyf00));
    EXPECT_EQ(seat()->getPaymentMedal(), holding + landed.getMedal()) << "the reward waits for a quiet moment";

    ASSERT_TRUE(runUntil([] { return stage()->getState() == StageManager::State::eveMaboroshi; }, 600));
    ASSERT_TRUE(runUntil([] {
        return stage()->getStageID() == ArcadeStageId::Koori && stage()->getState() == StageManager::State::normal;
    }));
    EXPECT_EQ(seat()->getPaymentMedal(), holding + landed.getMedal()) << "the phantom stage keeps the seat's medals";
}

}  // namespace
}  // namespace tide
