#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "arcade/hud/stage/hud_buttons.h"
#include "data/tables/play/arcade_tables.h"
#include "drive/driver.h"
#include "drive/sight.h"
#include "drive/stage_start.h"
#include "engine/platform/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "framework/media/render/fw_camera.h"
#include "framework/media/render/fw_camera_manager.h"
#include "framework/message/fw_message.h"
#include "framework/script/fw_game_time.h"
#include "messages/hud/notice_messages.h"
#include "messages/hud/rod_select_messages.h"
#include "messages/play/fish_state_message.h"
#include "messages/play/float_messages.h"
#include "play/seat/player_unit.h"
#include "play/stage/stage_manager.h"
#include "player_data/packs/arcade_com_save_data.h"
#include "player_data/packs/mobile_com_save_data.h"
#include "player_data/rules/app_game_open_data.h"
#include "player_data/save/app_save_data_manager.h"
#include "support/driver_lines.h"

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

    /// How strongly the reel button shows: faint while the reel stands still.
    static float reelLight() {
        const auto buttons = World::get().findComponents<ReelButtonUI>();
        return buttons.size() == 1 ? buttons[0]->getComponent<CanvasGroup>()->alpha : -1;
    }

    /// What the strip says when a rod's icon is touched.
    bool takeRod(RodType rod) {
        AppRodSelectUIStateMessage(0).setupIconClicked(rod).send();
        return runUntil([] { return seat()->getState() == SeatState::RodConfirmThrow; });
    }

    static constexpr Vec2 Water{640, 250};
    /// The cheapest rod, first on the strip of the reef's four.
    static constexpr Vec2 NormalRodIcon{379, 600};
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

// The rod given back by a cancel is no longer lit on the strip: the player who taps it again, as the lesson taught, and
// then the water, pays for it once and casts. A strip left showing it picked would only click at that tap, and the
// seat, holding no rod, would wait for a pick that never comes while the water took no cast.
TEST_F(PlayerUnitPlayTest, ARodTappedAgainAfterACancelCastsWithOneCharge) {
    const int seatStart = seat()->getCoinCount();
    const int savedStart = saved();
    const int normal = AppDef::getRodCost(RodType::Normal);
    ASSERT_TRUE(takeRod(RodType::Normal));
    AppRodSelectUIStateMessage(0).setupCancelButtonTouched().send();
    driver.session().tap(Water);
    ASSERT_TRUE(runUntil([] { return seat()->getState() == SeatState::RodSelect; }));
    ASSERT_EQ(seat()->getCoinCount(), seatStart);
    AppRodSelectUICtrlMessage lit(0, AppRodSelectUICtrlMessage::CtrlType::SelectedRodTypeGet);
    lit.currentSelectedRodType = RodType::Normal;
    EXPECT_EQ(FwMessage::ask(lit).currentSelectedRodType, RodType::Invalid) << "the strip shows no rod picked";

    driver.session().tap(NormalRodIcon);
    driver.session().wait(10);
    driver.session().tap(Water);
    ASSERT_TRUE(runUntil([] { return seat()->getState() == SeatState::Reel; }, 120)) << "the float went out";
    EXPECT_EQ(seat()->getCoinCount(), seatStart - normal);
    EXPECT_EQ(saved(), savedStart - normal);
}

}  // namespace
}  // namespace tide

namespace tide {
namespace {

// A rod picked and never cast comes back when the play is quit from its menu: the counter shows it coming back, its
// "+" rising as at time-up, before the play leaves, and the number it then shows is the harbour's.
TEST_F(PlayerUnitPlayTest, AQuitShowsTheUnusedRodComingBackBeforeThePlayLeaves) {
    const int seatStart = seat()->getCoinCount();
    const int normal = AppDef::getRodCost(RodType::Normal);
    ASSERT_TRUE(takeRod(RodType::Normal));
    ASSERT_EQ(saved(), seatStart - normal);
    ASSERT_TRUE(runLines(driver, {"wait 30", "back", "until button Quit 120", "wait 30", "tap Quit",
                                  "until text \"Keep fishing\" 120", "wait 30", "tap Button2"}));
    const std::string sign = "+" + std::to_string(normal);
    ASSERT_TRUE(driver.session().waitUntil([&] { return showsExactly(driver, sign); }, 30));
    EXPECT_EQ(driver.run("state")["screen"].asString(), "FishingArcade");
    EXPECT_TRUE(
        driver.session().waitUntil([&] { return showsExactly(driver, std::to_string(seatStart)) || !stage(); }, 120));
    EXPECT_TRUE(stage()) << "the play waited for the counter";
    ASSERT_TRUE(
        runLines(driver, {"until button AdvertClose 600", "wait 30", "tap AdvertClose", "until screen Home 3000"}));
    EXPECT_EQ(saved(), seatStart);
}

// A save on which the phantom stage is open, and a key fish landed early in the play.
// The float waits on the water for a bite: nothing turns the reel, so its button is faint, not lit as for a fish.
// Held, the reel brings the empty float in and lights up.
TEST_F(PlayerUnitPlayTest, TheReelButtonIsFaintWhileTheFloatWaitsForABite) {
    ASSERT_TRUE(takeRod(RodType::Normal));
    driver.session().tap({640, 250});
    std::optional<drive::SeenButton> reel;
    ASSERT_TRUE(runUntil([&] { return (reel = drive::findButton("Pf_ReelButton")).has_value(); }, 120));
    // The float flies for 0.8 s, then lies still. The reef's fish swim close by, so a bite may come soon after: the
    // button is looked at in the frames between the float coming to rest and the bite.
    Vec3 before = seat()->getUkiPos();
    int still = 0;
    ASSERT_TRUE(runUntil(
        [&] {
            const Vec3 now = seat()->getUkiPos();
            still = now == before ? still + 1 : 0;
            before = now;
            return still == 3 || seat()->isHooking();
        },
        120));
    ASSERT_FALSE(seat()->isHooking()) << "no bite before the float lay still";
    EXPECT_EQ(reelLight(), ReelButtonUI::ReelAlpha);
    driver.session().down(reel->position);
    driver.session().wait(15);
    EXPECT_EQ(reelLight(), 1) << "held";
    driver.session().up();
}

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

namespace tide {
namespace {

/// A seat with a fish on the line and the thumb off the reel, hearing what the reel tells the fish in each frame.
class PlayerUnitReelTest : public PlayerUnitPlayTest, public Object {
protected:
    void SetUp() override {
        PlayerUnitPlayTest::SetUp();
        ASSERT_TRUE(playUntilHooked(driver, [&] { return seat()->isHooking(); }));
        const auto reel = drive::findButton("Pf_ReelButton");
        ASSERT_TRUE(reel);
        handle = reel->position;
        FwMessagingSystemManager::attachListener<AppUkiFightMessage>({this, [this](AppUkiFightMessage& message) {
                                                                          if (message.playerIndex == 0 &&
                                                                              message.stateType == Fight::Reel)
                                                                              powers.push_back(message.reelPower);
                                                                      }});
    }

    using Fight = AppUkiFightMessage::StateType;
    static constexpr float Step = 8;  ///< pixels in a frame: an easy rub

    /// Moves the held thumb by these pixels, one frame each; zero keeps it still.
    void thumb(std::initializer_list<float> moves) {
        for (const float move : moves) {
            handle.x += move;
            driver.session().move(handle);  // a frame
        }
    }

    Vec2 handle;
    std::vector<float> powers;
};

TEST_F(PlayerUnitReelTest, ARubbingThumbReelsByItsMovementAndAStillOneSettlesOnTheHoldPower) {
    const DataRecordMobile& feel = DataTableMobile::requireFirst();
    const float rub = Step / float(Screen::width()) * feel.reel_power_rate_taprotation;
    const float holdTime = feel.reel_power_taphold_start_time;
    ASSERT_LT(rub, feel.reel_power_taprotation_max) << "a thumb's rub stays below the table's limit";
    ASSERT_NE(rub, feel.reel_power_taphold) << "a rub and a hold are told apart";
    ASSERT_LT(holdTime, 0.2f) << "twelve still frames are more than a rest";

    // To and fro, with a still frame at each turn: the thumb rubs, and its still moments add up until it holds. From
    // then on it reels at the hold power, moving or not.
    driver.session().down(handle);
    powers.clear();
    for (int turn = 0; turn < 6; ++turn)
        thumb({Step, Step, 0, -Step, -Step, 0});
    ASSERT_EQ(powers.size(), 36u);
    const auto settled = std::ranges::find(powers, feel.reel_power_taphold);
    ASSERT_TRUE(settled != powers.end()) << "twelve still moments are more than a rest";
    const auto at = static_cast<size_t>(settled - powers.begin());
    EXPECT_EQ(at % 3, 2u) << "the hold begins on a still frame";
    const float stillTime = float(at / 3 + 1) * FwGameTime::getDeltaTime();
    EXPECT_GE(stillTime, holdTime - 1e-4f);
    EXPECT_LT(stillTime - FwGameTime::getDeltaTime(), holdTime) << "the hold begins as soon as the rests add up";
    for (size_t frame = 0; frame < powers.size(); ++frame) {
        const float expected = frame >= at ? feel.reel_power_taphold : frame % 3 == 2 ? 0.0f : rub;
        EXPECT_NEAR(powers[frame], expected, 1e-4f) << "frame " << frame;
    }

    // Lifted and pressed again, the thumb starts afresh: its first frame tells nothing, and it rubs again.
    ASSERT_TRUE(seat()->isHooking()) << "the fish is still on";
    driver.session().up();
    driver.session().down(handle);
    powers.clear();
    thumb({Step});
    ASSERT_EQ(powers.size(), 1u) << "the touch's first frame tells nothing";
    EXPECT_NEAR(powers.back(), rub, 1e-4f) << "a new touch rubs again";

    // Kept still, the thumb holds; once it holds, rubbing changes nothing until it is lifted.
    powers.clear();
    for (int frame = 0; frame < 15; ++frame)
        thumb({0});
    EXPECT_NEAR(powers.front(), 0.0f, 1e-6f);
    EXPECT_EQ(powers.back(), feel.reel_power_taphold);
    thumb({Step, -Step});
    EXPECT_EQ(powers.back(), feel.reel_power_taphold);
}

// With a fish on, the reel button lights up in the frames that the reel turns and is faint in the others: a rubbing or
// a held thumb keeps it lit, a thumb that rests short of a hold leaves it faint, and a quick click flickers once.
TEST_F(PlayerUnitReelTest, TheReelButtonIsLitOnlyWhileTheReelTurns) {
    driver.session().wait(1);
    EXPECT_EQ(reelLight(), ReelButtonUI::ReelAlpha) << "the thumb is off the reel";
    driver.session().down(handle);
    std::vector<float> lights;
    for (int turn = 0; turn < 4; ++turn) {
        thumb({Step, -Step});
        lights.push_back(reelLight());
    }
    EXPECT_THAT(lights, testing::Each(1.f)) << "rubbed";
    driver.session().up();
    driver.session().wait(1);
    EXPECT_EQ(reelLight(), ReelButtonUI::ReelAlpha) << "let go";

    // A click of a few frames: faint while the finger rests, lit as it lifts, and faint again.
    driver.session().down(handle);
    driver.session().wait(3);
    EXPECT_EQ(reelLight(), ReelButtonUI::ReelAlpha) << "resting short of a hold";
    driver.session().up();
    EXPECT_EQ(reelLight(), 1) << "the lift turns the reel once";
    driver.session().wait(1);
    EXPECT_EQ(reelLight(), ReelButtonUI::ReelAlpha) << "after a click";
    ASSERT_TRUE(seat()->isHooking());
}

// A quick press on the reel is not lost: as the finger lifts, short of a hold, the reel turns once by how long it
// rested. Only a held or a rubbing finger reels a fish in; a press that began and ended within one frame tells nothing.
TEST_F(PlayerUnitReelTest, AQuickPressTurnsTheReelOnceAsTheFingerLifts) {
    const DataRecordMobile& feel = DataTableMobile::requireFirst();
    const float frame = FwGameTime::getDeltaTime();
    const float holdTime = feel.reel_power_taphold_start_time;
    ASSERT_GT(holdTime, 3 * frame) << "a click of a few frames is shorter than a hold";
    const struct {
        int stillFrames;
        float lifted;
    } cases[] = {{1, feel.reel_power_taphold * 2 * frame / holdTime},
                 {2, feel.reel_power_taphold * 3 * frame / holdTime},
                 {12, -1}};  // held: it reels at the hold power, and the lift adds nothing
    for (const auto& c : cases) {
        powers.clear();
        driver.session().down(handle);  // its first frame tells nothing
        driver.session().wait(c.stillFrames);
        driver.session().up();
        driver.session().wait(2);
        ASSERT_TRUE(seat()->isHooking()) << c.stillFrames;
        if (c.lifted < 0) {
            ASSERT_EQ(powers.size(), size_t(c.stillFrames));
            EXPECT_EQ(powers.back(), feel.reel_power_taphold);
            continue;
        }
        ASSERT_EQ(powers.size(), size_t(c.stillFrames + 1)) << c.stillFrames << " still frames and the lift";
        EXPECT_EQ(std::ranges::count(powers, 0.0f), c.stillFrames) << "resting short of a hold reels nothing";
        EXPECT_NEAR(powers.back(), c.lifted, 1e-4f) << c.stillFrames;
    }
    powers.clear();
    driver.session().click(handle);
    driver.session().wait(2);
    EXPECT_THAT(powers, testing::IsEmpty()) << "a press and a lift in one frame";
}

}  // namespace
}  // namespace tide

namespace tide {
namespace {

/// A mouse player's seat whose first cast came home empty, reeled by a press on the reel button: it knows where the
/// button sits, the button is hidden again, and the rod is still paid for, so the next touch on the water casts.
class PlayerUnitMouseTest : public PlayerUnitPlayTest {
protected:
    void SetUp() override {
        PlayerUnitPlayTest::SetUp();
        ASSERT_TRUE(takeRod(RodType::Normal));
        driver.session().tap(Water);
        std::optional<drive::SeenButton> reel;
        ASSERT_TRUE(
            driver.session().waitUntil([&] { return (reel = drive::findButton("Pf_ReelButton")).has_value(); }, 120));
        reelPlace = reel->position;
        driver.session().down(reelPlace);
        ASSERT_TRUE(seatReaches(SeatState::RodConfirmThrow, 600)) << "a held reel brings the float home";
        driver.session().up();
        ASSERT_FALSE(drive::findButton("Pf_ReelButton")) << "the button is hidden while the seat may cast again";
    }

    /// Plays on without touching anything else: a finger may be held meanwhile.
    bool seatReaches(SeatState state, int frames) {
        return driver.session().waitUntil([&] { return seat()->getState() == state; }, frames);
    }

    /// Where the float is, in pixels from the top left as a finger would touch it.
    static Vec2 floatOnScreen() {
        const auto camera = FwCameraManager::Instance()->getFwCamera(CameraType::Front);
        const Vec3 pixel = camera->worldToScreenPoint(seat()->getUkiPos());
        return {pixel.x, float(Screen::height()) - pixel.y};
    }

    Vec2 reelPlace;
};

TEST_F(PlayerUnitMouseTest, ATouchOnTheHiddenReelButtonsPlaceNeitherCastsNorAimsTheCast) {
    // The player goes for the reel where it was: that is no cast into the corner under it, and the seat's tip says
    // why, so that a player who took the corner for more water is not left waiting.
    const std::string why = "REEL comes up in the bottom right corner: tap open water to cast";
    ASSERT_FALSE(drive::seesText(why));
    driver.session().tap(reelPlace);
    driver.session().wait(30);
    EXPECT_EQ(seat()->getState(), SeatState::RodConfirmThrow);
    EXPECT_FALSE(seat()->isThrowFlag());
    EXPECT_TRUE(drive::seesText(why));

    // A tap on the water casts there, though the finger is on the reel's place again before the swing takes its aim.
    driver.session().tap(Water);
    driver.session().wait(2);
    driver.session().down(reelPlace);
    ASSERT_TRUE(seatReaches(SeatState::Reel, 120));
    EXPECT_LT(glm::distance(floatOnScreen(), Water), 40.0f) << "the float lies where the water was tapped";
    driver.session().up();
}

// Nothing bit, so the rod is kept and stays lit. Tapped again, as the lesson taught, it stays picked: the water then
// casts it, and it is not paid for a second time.
TEST_F(PlayerUnitMouseTest, TheKeptRodTappedAgainStaysPickedAndTheWaterCastsItFree) {
    const int medals = seat()->getCoinCount();
    driver.session().tap(NormalRodIcon);
    driver.session().wait(10);
    EXPECT_EQ(seat()->getState(), SeatState::RodConfirmThrow);
    driver.session().tap(Water);
    ASSERT_TRUE(seatReaches(SeatState::Reel, 120)) << "the float went out";
    EXPECT_EQ(seat()->getRodType(), RodType::Normal);
    EXPECT_EQ(seat()->getCoinCount(), medals);
}

TEST_F(PlayerUnitMouseTest, AFingerAlreadyOnTheReelButtonsPlaceWhenTheButtonComesUpPressesItUntilLifted) {
    driver.session().tap(Water);
    ASSERT_TRUE(seatReaches(SeatState::AngleThrow2, 10));
    driver.session().down(reelPlace);  // while the float flies and the button is hidden
    ASSERT_TRUE(seatReaches(SeatState::Reel, 120));
    ASSERT_TRUE(driver.session().waitUntil([] { return seat()->isReelButtonPress(); }, 3))
        << "the held finger is reeling as soon as the button is up";
    const Vec3 landed = seat()->getUkiPos();
    driver.session().wait(20);
    EXPECT_LT(glm::distance(seat()->getUkiPos(), seat()->getUkiHomePos()),
              glm::distance(landed, seat()->getUkiHomePos()))
        << "a resting finger reels the float in";

    driver.session().up();
    driver.session().wait();
    EXPECT_FALSE(seat()->isReelButtonPress()) << "lifting the finger lets the reel go, as a release on it does";
}

// A fish reeled a little and then let go gets away. Every fifth such loss earns advice, which the seat's hint shows as
// soon as the next rod is to be chosen, and the losses before it earn none. Cast with the normal rod and no skill, the
// fifth is due both a dearer rod and a skill; the rod comes first where the super rod is at hand.
class LostFishAdviceTest : public PlayerUnitPlayTest, public Object {};

TEST_F(LostFishAdviceTest, TheFifthFishLostEarnsAdviceWhenTheNextRodIsToBeChosen) {
    int losses = 0;
    FwMessagingSystemManager::attachListener<AppFishStateMessage>(
        {this, [&](AppFishStateMessage& message) {
             losses += message.playerIndex == 0 && message.state == AppFishStateMessage::State::Lost;
         }});
    std::vector<std::pair<int, ArcadeTipsId>> shown;  // after how many losses
    FwMessagingSystemManager::attachListener<AppTipsIconUICtrlMessage>(
        {this, [&](AppTipsIconUICtrlMessage& message) {
             if (message.ctrlType == AppTipsIconUICtrlMessage::CtrlType::In)
                 shown.emplace_back(losses, message.tipsType);
         }});
    while (losses < 5) {
        const int before = losses;
        ASSERT_TRUE(playUntilHooked(driver, [&] { return seat()->isHooking(); }));
        const auto reel = drive::findButton("Pf_ReelButton");
        ASSERT_TRUE(reel);
        // Held for a moment, short of drawing the fish in, and let go.
        driver.session().down(reel->position);
        driver.session().wait(20);
        driver.session().up();
        ASSERT_TRUE(runUntil([&] { return !seat()->isHooking(); }, 600));
        // Then nothing is touched while the seat comes back to its rods.
        ASSERT_TRUE(runUntil([&] { return seat()->getState() == SeatState::RodNotSelect; }, 900));
        driver.session().wait(60);
        if (losses == before)
            continue;  // landed after all
    }
    const AppGameOpenData* open = AppSaveDataManager::getAppGameOpenData();
    ASSERT_TRUE(open);
    const ArcadeTipsId expected = open->isRodOpen(AppDef::getRodID(AppDef::RodType::Super))
                                      ? ArcadeTipsId::Advice_SuperRod
                                      : ArcadeTipsId::Advice_Special;
    std::vector<std::pair<int, ArcadeTipsId>> advice;
    std::ranges::copy_if(shown, std::back_inserter(advice), [](const auto& hint) {
        return hint.second >= ArcadeTipsId::Advice_Reel && hint.second <= ArcadeTipsId::Advice_Ultra;
    });
    EXPECT_THAT(advice, testing::ElementsAre(std::pair(5, expected))) << "one piece of advice, after the fifth loss";
}

}  // namespace
}  // namespace tide
