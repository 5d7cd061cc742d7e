#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>

#include "arcade/hud/seat/player_ultra_stone_board_ui.h"
#include "arcade/hud/stage/hud_buttons.h"
#include "arcade/hud/stage/medal_counter_ui.h"
#include "data/app_def.h"
#include "data/ids/help_id.h"
#include "data/tables/play/monster_mission_tables.h"
#include "drive/driver.h"
#include "drive/sight.h"
#include "drive/stage_start.h"
#include "engine/core/format.h"
#include "engine/core/problems.h"
#include "engine/scene/world.h"
#include "fish/manager/fish_manager.h"
#include "framework/script/fw_game_time.h"
#include "messages/hud/flow_messages.h"
#include "messages/hud/ultra_stone_messages.h"
#include "messages/play/game_end_messages.h"
#include "messages/play/stage_manager_messages.h"
#include "messages/tutorial/help_messages.h"
#include "play/mission_rewards.h"
#include "play/seat/player_unit.h"
#include "play/stage/stage_manager.h"
#include "player_data/ingame_result_data.h"
#include "player_data/packs/arcade_com_save_data.h"
#include "player_data/packs/mobile_com_save_data.h"
#include "player_data/save/app_save_data_manager.h"
#include "support/play_panels.h"

namespace tide {
namespace {

/// A play of the coral reef, from the driver's --stage.
class StagePlayTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(drive::startInStage(driver.session(), "Sango"), "");
        ASSERT_TRUE(driver.run("until screen FishingArcade")["ok"].asBool());
    }

    static Ref<StageManager> stage() { return World::get().findComponent<StageManager>(); }

    /// Closes the advert that follows a play, and the help pages that the play shows, as a player does.
    bool runUntil(const std::function<bool()>& condition, int frames = 20000) {
        return driver.session().waitUntil(
            [&] {
                for (const char* button : {"AdvertClose", "Close", "Next", "TapScreen"}) {
                    if (drive::findButton(button))
                        driver.run(std::string("tap ") + button);
                }
                return condition();
            },
            frames);
    }

    /// The end that the play has reported to its screen, once it has.
    static std::optional<ResultType> reportedEnd() {
        const Ref<StageManager> play = stage();
        const bool isReported = play && play->getState() == StageManager::State::gameEnd &&
                                play->getPhase() >= StageManager::GameEndReportedPhase;
        return isReported ? std::optional(play->getEndType()) : std::nullopt;
    }

    drive::Driver driver;
};

/// A play of the coral reef whose monster's turn is sure to bring the gold monster.
class GoldenStagePlayTest : public StagePlayTest {
protected:
    void SetUp() override {
        // The stage's odds are loaded with the first screen, and made certain before the stage is chosen.
        ASSERT_TRUE(driver.session().waitUntil(
            [] { return !currentScreen().empty() && DataTableMonsterMissionStageInfo::find(ArcadeStageId::Sango); },
            3600));
        DataTableMonsterMissionStageInfo::slot().remove();
        DataTableMonsterMissionStageInfo::slot().initFromJson(
            R"({"records": [{"id": "Sango", "gold_monster_succession": 99, "gold_monster_succession_max_stage_level": 99}]})");
        StagePlayTest::SetUp();
    }
};

TEST_F(StagePlayTest, StartsOnItsStageAndRunsItsClock) {
    // The clock holds while the first help of the play is open, and runs once it has been read.
    ASSERT_TRUE(runUntil([] { return stage() && stage()->getState() == StageManager::State::normal; }));
    ASSERT_TRUE(FwGameTime::isPause());
    const float held = stage()->TimerSec();
    driver.session().wait(60);
    EXPECT_EQ(stage()->TimerSec(), held) << "the stage clock holds while the help is open";
    ASSERT_TRUE(runUntil([] { return !FwGameTime::isPause(); }));
    EXPECT_EQ(stage()->getStageID(), ArcadeStageId::Sango);
    EXPECT_EQ(AppSaveDataManager::GetArcadeComSaveData()->getStagePlayCount(ArcadeStageId::Sango), 1);
    // The first play's help pages hold the clock until they are read.
    const float before = stage()->TimerSec();
    EXPECT_TRUE(runUntil([&] { return stage()->TimerSec() > before; }, 600))
        << "the stage clock runs while the seat fishes";
    EXPECT_GT(stage()->getRemainingTime(), 0);
}

TEST_F(StagePlayTest, TheMenuAndAHelpPageHoldTheClockAndTheFishOnTheLine) {
    const auto seat = [] { return stage()->getPlayerUnit(0); };
    const struct {
        const char* cover;
        std::function<void()> open;
    } cases[] = {
        {"the menu", [&] { driver.run("tap Menu"); }},
        {"a help page",
         [] { AppTutorialCtrlMessage::sendMsg_setupTutorialHelpStart(HelpId::TipsMobile_010_ScreenO, true); }},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(driver.session().waitUntil(
            [&] {
                driver.run("autoplay until result 6");
                return seat()->isHooking();
            },
            6000))
            << c.cover;
        driver.session().up();
        c.open();
        ASSERT_TRUE(driver.session().waitUntil([] { return drive::findButton("Close").has_value(); }, 300)) << c.cover;
        const float clock = stage()->TimerSec();
        driver.session().wait(300);
        EXPECT_EQ(stage()->TimerSec(), clock) << c.cover;
        EXPECT_TRUE(seat()->isHooking()) << "the fish waits behind " << c.cover;
        driver.run("tap Close");
        driver.session().wait(30);
        EXPECT_GT(stage()->TimerSec(), clock) << "the clock runs again after " << c.cover;
    }
}

TEST_F(StagePlayTest, AGreatFishOrAMonsterArrivingLeavesTheFishOnTheLineToFightOn) {
    // The arrivals come by the stage clock: the great fish's time, then the monster's.
    const struct {
        const char* arrival;
        std::function<int()> time;
        std::function<bool()> hasCome;
    } cases[] = {
        {"a great fish", [] { return World::get().findComponent<FishManager>()->getStartTimeGreat(); },
         [] { return stage()->getStagePhase() == AppDef::StagePhase::Great; }},
        {"the monster", [] { return stage()->GetFinishTime(); }, [] { return stage()->IsMonsterStage(); }},
    };
    const auto reelOn = [&](int frames) {
        for (int frame = 0; frame < frames; frame += 6)
            driver.run("autoplay until result 6");
    };
    for (const auto& c : cases) {
        // A single fish not to be landed, with seconds of fight before its own time to get away: a small fish lets go
        // within a second or is landed in two, and a shoal goes by its own count, so such bites are fought out and
        // the next one taken.
        const std::vector<HitFish*>& hooked = World::get().findComponent<FishManager>()->getHitFishes();
        ASSERT_TRUE(driver.session().waitUntil(
            [&] {
                driver.run("autoplay until result 6");
                return stage()->getPlayerUnit(0)->isHooking() && hooked.size() == 1 &&
                       !hooked.front()->isShoalParent() && !hooked.front()->isCatchAllowed() &&
                       hooked.front()->getEscapeTime() - hooked.front()->getBattleElapsedTime() >= 1.5f;
            },
            6000))
            << c.arrival;
        ASSERT_EQ(hooked.size(), 1u) << c.arrival;
        HitFish* fish = hooked.front();
        const bool isCatchAllowed = fish->isCatchAllowed();
        stage()->changeTimer(static_cast<float>(c.time()));
        reelOn(12);
        ASSERT_TRUE(c.hasCome()) << c.arrival;
        reelOn(30);
        EXPECT_TRUE(stage()->getPlayerUnit(0)->isHooking()) << "the fight goes on as " << c.arrival << " comes";
        ASSERT_EQ(hooked.size(), 1u) << c.arrival;
        EXPECT_EQ(hooked.front(), fish) << c.arrival;
        EXPECT_FALSE(fish->getEscapeFlag()) << c.arrival;
        EXPECT_FALSE(fish->getForceEscapeFlag()) << c.arrival;
        EXPECT_EQ(fish->isCatchAllowed(), isCatchAllowed) << c.arrival;
        // The fight ends by itself, and the play goes on.
        EXPECT_TRUE(driver.session().waitUntil(
            [&] {
                driver.run("autoplay until result 6");
                return !stage()->getPlayerUnit(0)->isHooking();
            },
            3000))
            << c.arrival;
    }
}

// Whatever is on the line as a great fish or the monster comes ends as it would have without them: a shoal not to be
// landed loses its fish to the reel and says why, a fish to be landed is landed and counted, and one at the end of its
// time slips and says why. Each in a play of its own, whose bites bring each kind before long; the plain player fights
// out the bites of other kinds.
TEST(StageArrivalTest, WhatIsOnTheLineAsAGreatFishOrTheMonsterComesEndsAsItWould) {
    using Pick = std::function<bool(const HitFish&)>;
    const struct {
        const char* what;
        Pick pick;
        std::optional<bool> isLanded;  ///< A shoal is landed or not as its bite decided.
    } kinds[] = {
        {"a shoal", [](const HitFish& f) { return f.isShoalParent(); }, std::nullopt},
        {"a fish to be landed", [](const HitFish& f) { return !f.isShoalParent() && f.isCatchAllowed(); }, true},
        {"a fish near its time",
         [](const HitFish& f) {
             return !f.isShoalParent() && !f.isCatchAllowed() && f.getEscapeTime() - f.getBattleElapsedTime() < 1.5f;
         },
         false},
    };
    const struct {
        const char* arrival;
        std::function<float()> time;
        std::function<bool()> hasCome;
    } arrivals[] = {
        {"a great fish",
         [] { return static_cast<float>(World::get().findComponent<FishManager>()->getStartTimeGreat()); },
         [] { return World::get().findComponent<StageManager>()->getStagePhase() == AppDef::StagePhase::Great; }},
        {"the monster", [] { return static_cast<float>(World::get().findComponent<StageManager>()->GetFinishTime()); },
         [] { return World::get().findComponent<StageManager>()->IsMonsterStage(); }},
    };
    for (const auto& kind : kinds) {
        for (const auto& arrival : arrivals) {
            SCOPED_TRACE(std::string(kind.what) + " as " + arrival.arrival + " comes");
            drive::Driver driver({.seed = 4});
            ASSERT_EQ(drive::startInStage(driver.session(), "Sango"), "");
            ASSERT_TRUE(driver.run("until screen FishingArcade")["ok"].asBool());
            const auto play = [&] { driver.run("autoplay until result 6"); };
            const auto stage = [] { return World::get().findComponent<StageManager>(); };
            const auto seat = [&]() -> const PlayerUnit& { return *stage()->getPlayerUnit(0); };
            const std::vector<HitFish*>& hooked = World::get().findComponent<FishManager>()->getHitFishes();
            // The fish that leads the fight, not one of a shoal's children nor one whose fight is over.
            const auto onLine = [&]() -> HitFish* {
                const auto it = std::ranges::find_if(hooked, [](const HitFish* f) {
                    return f->getShoalType() != HitFishBase::ShoalType::Child &&
                           f->getCurrentState() <= HitFishBase::Battle && f->getCurrentState() != HitFishBase::Standby;
                });
                return it == hooked.end() ? nullptr : *it;
            };
            // Bite by bite: each fight of another kind is fought out before the next bite is looked at.
            const auto nextBite = [&] {
                return driver.session().waitUntil(
                           [&] {
                               play();
                               return !seat().isHooking();
                           },
                           6000) &&
                       driver.session().waitUntil(
                           [&] {
                               play();
                               return seat().isHooking() && onLine();
                           },
                           6000);
            };
            int bites = 0;
            do {
                ASSERT_TRUE(nextBite());
                ASSERT_FALSE(arrival.hasCome()) << "no such bite before the arrival";
            } while (!kind.pick(*onLine()) && ++bites < 20);
            ASSERT_TRUE(kind.pick(*onLine()));
            HitFish* fish = onLine();
            const int landed = seat().getFishIndex();
            stage()->changeTimer(arrival.time());
            ASSERT_TRUE(driver.session().waitUntil(
                [&] {
                    play();
                    return !seat().isHooking();
                },
                3000));
            ASSERT_TRUE(std::ranges::find(hooked, fish) != hooked.end()) << "it ends its own way, not taken off";
            if (kind.isLanded.value_or(fish->isCatchAllowed())) {
                EXPECT_EQ(fish->getCurrentState(), HitFishBase::Catch);
                EXPECT_EQ(seat().getFishIndex(),
                          landed + (fish->isShoalParent() ? fish->getShoalChildRemainCount() + 1 : 1));
            } else {
                EXPECT_TRUE(fish->isEscape());
                EXPECT_EQ(fish->getEscapeReason(), FishEscapeReason::Unhooked);
                EXPECT_EQ(seat().getFishIndex(), landed);
                for (const HitFishBase* child : fish->getShoalChildren())
                    EXPECT_TRUE(child->isEscape()) << "its fish went before it";
            }
            EXPECT_TRUE(arrival.hasCome());
            EXPECT_TRUE(driver.session().waitUntil(
                [&] {
                    play();
                    return seat().isHooking();
                },
                6000))
                << "and the seat fishes on";
        }
    }
}

// A fish that nobody reels gets away within a few seconds. One that bit while the reel was never reached for is
// called out as a reel to hold, with the hand pointing at the reel button, which stays faint as a reel at rest is,
// and "Got away!" says that the rod is spent; one that was reeled and then let go is told to keep reeling, and that
// its line went slack.
TEST_F(StagePlayTest, AFishLeftUnreeledGetsAwayAndTheLineSaysSo) {
    const struct {
        const char* how;
        int reelFrames;  ///< How long the reel is held after the bite before the thumb leaves it.
        const char* call;
        const char* why;
    } cases[] = {
        {"never reeled", 0, "Hold REEL!", "Hold REEL at the bite! The rod is spent."},
        {"reeled, then let go", 20, "Keep reeling!", "The line went slack. Keep reeling!"},
    };
    const auto reelButton = [] { return World::get().findComponent<ReelButtonUI>(); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        // The plain player casts; from the cast on nobody touches the screen until a fish bites, as the plain player
        // would hold the reel in the very frame of the bite.
        ASSERT_TRUE(driver.session().waitUntil(
            [&] {
                const PlayerUnit& seat = *stage()->getPlayerUnit(0);
                const bool isOut = seat.getState() == PlayerUnit::State::AngleThrow2 ||
                                   (seat.getState() == PlayerUnit::State::Reel && !seat.isHooking());
                const bool isWaiting = isOut && !seat.isReelButtonPress() && !drive::seesText("Got away!");
                if (isWaiting)
                    driver.session().wait(1);
                else
                    driver.run("autoplay until result 6");
                return isWaiting && seat.isHooking();
            },
            6000));
        if (c.reelFrames > 0) {
            const auto reel = drive::findButton("Pf_ReelButton");
            ASSERT_TRUE(reel);
            driver.session().down(reel->position);
            driver.session().wait(c.reelFrames);
            driver.session().up();
        }
        const int landed = AppSaveDataManager::getIngameResultData()->GetFishGetMedal();
        bool isWordSeen = false, isWarned = false, isOtherCallSeen = false, isHandSeen = false, isReelLit = false;
        const auto seesWhy = [&] { return drive::seesText("Got away!") && drive::seesText(c.why); };
        const auto seesTheCall = [&] { return std::ranges::count(drive::seeTexts(), c.call) > 0; };
        const char* otherCall = c.reelFrames > 0 ? "Hold REEL!" : "Keep reeling!";
        ASSERT_TRUE(driver.session().waitUntil(
            [&] {
                isWordSeen |= seesWhy();
                isWarned |= seesTheCall() && !drive::seesText("Got away!");
                isOtherCallSeen |= drive::seesText(otherCall);
                if (isReelHandShown()) {
                    isHandSeen = true;
                    isReelLit |= reelButton() && reelButton()->getAlpha() != ReelButtonUI::ReelAlpha;
                }
                return !stage()->getPlayerUnit(0)->isHooking();
            },
            600));
        EXPECT_TRUE(isWarned) << "the call is made while the fish is still on";
        EXPECT_FALSE(isOtherCallSeen) << otherCall;
        EXPECT_EQ(isHandSeen, c.reelFrames == 0) << "the hand points only at a reel never reached for";
        EXPECT_FALSE(isReelLit) << "the hand comes alone: the reel at rest stays faint";
        EXPECT_EQ(AppSaveDataManager::getIngameResultData()->GetFishGetMedal(), landed)
            << "the fish got away rather than being landed";
        EXPECT_TRUE(driver.session().waitUntil([&] { return isWordSeen |= seesWhy(); }, 30))
            << "the lost fish is named where the float was, and the line under it says why";
        EXPECT_FALSE(seesTheCall()) << "the call ends with the fight";
        EXPECT_FALSE(isReelHandShown()) << "and so does the hand";
        // The next cast's fish comes fresh.
        ASSERT_TRUE(driver.session().waitUntil(
            [&] {
                driver.run("autoplay until result 6");
                return !drive::seesText("Got away!");
            },
            600));
    }
}

// A fish that the catch draw does not let be landed shakes the hook once its time is up. The line under "Got away!"
// tells a player who held REEL to try skills; one who never touched REEL since the bite is told to hold it, whatever
// ended the fight, since the skills only help once the reel is held.
TEST_F(StagePlayTest, AFishThatShakesTheHookOfABiteNeverReeledNamesTheReel) {
    const struct {
        const char* how;
        bool isReeled;
        const char* why;
    } cases[] = {
        {"REEL held from the bite", true, "It shook the hook. Try skills early!"},
        {"REEL never touched", false, "Hold REEL at the bite! The rod is spent."},
    };
    const auto hooked = []() -> HitFish* {
        const std::vector<HitFish*>& fish = World::get().findComponent<FishManager>()->getHitFishes();
        return fish.size() == 1 ? fish.front() : nullptr;
    };
    const auto isHooking = [] { return stage()->getPlayerUnit(0)->isHooking(); };
    const auto autoplayUntil = [&](const std::function<bool()>& condition, int frames) {
        return driver.session().waitUntil(
            [&] {
                driver.run("autoplay until result 6");
                return condition();
            },
            frames);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        // Bites come until one is drawn to get away, and, left alone, to go by its own time before the reel's two
        // seconds of rest would cut the line. The play's clock is held back from its great fish meanwhile.
        bool isFound = false;
        for (int bite = 0; bite < 400 && !isFound; ++bite) {
            const float great = static_cast<float>(World::get().findComponent<FishManager>()->getStartTimeGreat());
            if (stage()->TimerSec() > great - 20)
                stage()->changeTimer(5);
            ASSERT_TRUE(autoplayUntil([&] { return isHooking() && !drive::seesText("Got away!"); }, 6000));
            driver.session().up();
            ASSERT_TRUE(driver.session().waitUntil(
                [&] { return !isHooking() || (hooked() && hooked()->getBattleElapsedTime() > 0); }, 120));
            // The simple player may already hold the reel as the fish bites: then the reel is not left untouched.
            const HitFish* fish = isHooking() ? hooked() : nullptr;
            isFound =
                fish && !fish->isCatchAllowed() &&
                (c.isReeled || (fish->getEscapeTime() <= HitFish::BATTLE_NOT_REEL_ESCAPE_TIME && isReelHandShown()));
            if (!isFound)
                ASSERT_TRUE(autoplayUntil([&] { return !isHooking() && !drive::seesText("Got away!"); }, 3000));
        }
        ASSERT_TRUE(isFound) << "no bite was drawn to get away";
        const int landed = AppSaveDataManager::getIngameResultData()->GetFishGetMedal();
        if (c.isReeled) {
            const auto reel = drive::findButton("Pf_ReelButton");
            ASSERT_TRUE(reel);
            driver.session().down(reel->position);
        }
        bool isWordSeen = false;
        const auto seesWhy = [&] { return isWordSeen |= drive::seesText("Got away!") && drive::seesText(c.why); };
        ASSERT_TRUE(driver.session().waitUntil([&] { return seesWhy(), !isHooking(); }, 1200));
        EXPECT_TRUE(driver.session().waitUntil(seesWhy, 30)) << "the line under \"Got away!\" says what to do";
        driver.session().up();
        EXPECT_EQ(AppSaveDataManager::getIngameResultData()->GetFishGetMedal(), landed) << "the fish got away";
        ASSERT_TRUE(autoplayUntil([] { return !drive::seesText("Got away!"); }, 600));
    }
}

TEST_F(StagePlayTest, AQuitFromTheMenuEndsThePlayAndKeepsTheSeatsMedals) {
    ASSERT_TRUE(runUntil([] { return stage() && stage()->getState() == StageManager::State::normal; }));
    const int medals = stage()->getPlayerUnit(0)->getPaymentMedal();
    AppOpenGameEndPopupMessage::sendMsg_setupRequestGameEnd();
    ASSERT_TRUE(runUntil([] { return reportedEnd().has_value(); }, 600));
    EXPECT_EQ(reportedEnd(), ResultType::GameEnd);
    EXPECT_EQ(AppSaveDataManager::GetMobileComSaveData()->getMedalNum(), medals);
}

// A rod picked and not yet cast is given back when the play ends. The counter shows it paid while the play runs, as
// it is, and given back under "Time up!", before the result: so the counter, the result and the harbour agree.
TEST_F(StagePlayTest, ARodNotCastIsGivenBackOnTheCounterBeforeTheResult) {
    const auto seat = [] { return stage()->getPlayerUnit(0); };
    const auto isFishing = [] { return stage() && stage()->getState() == StageManager::State::normal; };
    // The stage's own time runs out into the monster's, which is the last.
    ASSERT_TRUE(runUntil(isFishing));
    stage()->changeTimer(static_cast<float>(stage()->GetFinishTime()) - 1);
    ASSERT_TRUE(runUntil([] { return stage()->getState() == StageManager::State::eveMonster; }, 3000));
    ASSERT_TRUE(runUntil([&] { return isFishing() && drive::findButton("rod_icon").has_value(); }, 6000));
    MobileComSaveData* player = AppSaveDataManager::GetMobileComSaveData();
    const int before = player->getMedalNum();
    driver.run("tap rod_icon");
    ASSERT_TRUE(runUntil([&] { return seat()->getState() == PlayerUnit::State::RodConfirmThrow; }, 120));
    const int paid = before - player->getMedalNum();
    ASSERT_GT(paid, 0) << "the rod is paid for as it is picked";
    const Ref<MobileUserMedalUI> counter = World::get().findComponent<MobileUserMedalUI>();
    ASSERT_TRUE(counter);
    driver.session().wait(90);
    EXPECT_EQ(counter->getMedalText(), formatNumber(before - paid, "N0")) << "paid, while the play runs";

    stage()->changeTimer(static_cast<float>(stage()->GetFinishTime()) - 1);
    ASSERT_TRUE(runUntil([] { return stage()->getState() == StageManager::State::result; }, 3000));
    driver.session().wait(90);
    EXPECT_EQ(counter->getMedalText(), formatNumber(before, "N0")) << "given back under Time up!";
    ASSERT_TRUE(runUntil([] { return reportedEnd().has_value(); }, 6000));
    EXPECT_EQ(player->getMedalNum(), before) << "and kept so";
}

// A gold monster's sea turns gold before its alert, so the alert names the gold monster from its first word, and
// the plain monster's alert is never seen. Then the banner says that it comes, and the seat's board, which called a
// monster while the alert ran, names the golden one as the banner comes and never the plain one after: the two say
// the same, for the monster shows only once both are up.
TEST_F(GoldenStagePlayTest, AGoldenMonstersAlertSaysItIsGoldenAsTheSeaTurnsAndTheBannerThatItComes) {
    const auto isFishing = [] { return stage() && stage()->getState() == StageManager::State::normal; };
    ASSERT_TRUE(runUntil(isFishing));
    stage()->changeTimer(static_cast<float>(stage()->GetFinishTime()) - 1);
    ASSERT_TRUE(runUntil([] { return stage()->getState() == StageManager::State::eveMonster; }, 3000));
    ASSERT_EQ(stage()->getStagePhase(), AppDef::StagePhase::Gold) << "the draw was sure to bring the gold monster";

    const char* const calls[] = {"A monster is coming!", "A gold monster draws near!", "Here comes the gold monster!",
                                 "The gold monster is coming!", "A monster draws near!"};
    enum Call { SeatMonster, GoldAlert, Banner, SeatGolden, PlainAlert };
    std::array<int, 5> first{-1, -1, -1, -1, -1}, last{-1, -1, -1, -1, -1};
    int frame = 0;
    ASSERT_TRUE(runUntil([&] {
        ++frame;
        for (size_t call = 0; call < first.size(); ++call) {
            if (!drive::seesText(calls[call]))
                continue;
            if (first[call] < 0)
                first[call] = frame;
            last[call] = frame;
        }
        return isFishing();
    }));
    for (const Call call : {SeatMonster, GoldAlert, Banner, SeatGolden})
        EXPECT_GE(first[call], 0) << calls[call];
    EXPECT_EQ(first[PlainAlert], -1) << "the gold form never calls a plain monster";
    EXPECT_LT(first[GoldAlert], first[Banner]) << "the alert comes first";
    EXPECT_LT(last[GoldAlert], first[Banner]) << "and is gone when the banner says the monster comes";
    EXPECT_LT(last[SeatMonster], first[Banner]) << "the seat stops calling a plain monster once the banner is up";
    EXPECT_GT(first[SeatGolden], first[GoldAlert] + 60) << "the seat names the golden one only as the alert goes";
    EXPECT_EQ(first[SeatGolden], first[Banner]) << "the seat's board turns golden as the banner comes";
    EXPECT_THAT(Problems::all(), testing::IsEmpty()) << "every call fits its box";
}

// The monster's arrival, from the frame the seat is stopped and its board calls the monster to the frame the seat
// fishes again, is no longer than the waits the play itself keeps (the fish leaving, the gold monster's count after
// its alert, the frames after the show) and a show that ends soon after it opens the mission, at either frame rate.
TEST(MonsterArrival, HandsTheRodsBackSoon) {
    const struct {
        bool isGold;
        int framesPerSecond;
        float longestSeconds;
    } cases[] = {{false, 30, 11.4f}, {false, 60, 9.9f}, {true, 30, 23.2f}, {true, 60, 15.8f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.isGold ? "the gold monster" : "a plain monster") << " at "
                                        << c.framesPerSecond << " fps");
        drive::Driver driver;
        ASSERT_EQ(drive::setFrameRate(driver.session(), c.framesPerSecond), "");
        ASSERT_TRUE(driver.session().waitUntil(
            [] { return !currentScreen().empty() && DataTableMonsterMissionStageInfo::find(ArcadeStageId::Sango); },
            3600));
        // No draw reaches -1, and every draw reaches 99.
        const int odds = c.isGold ? 99 : -1;
        DataTableMonsterMissionStageInfo::slot().remove();
        const std::string percent = std::to_string(odds);
        DataTableMonsterMissionStageInfo::slot().initFromJson(
            R"({"records": [{"id": "Sango", "gold_monster_succession": )" + percent +
            R"(, "gold_monster_succession_max_stage_level": )" + percent + "}]}");
        ASSERT_EQ(drive::startInStage(driver.session(), "Sango"), "");
        ASSERT_TRUE(driver.run("until screen FishingArcade")["ok"].asBool());
        const auto stage = [] { return World::get().findComponent<StageManager>(); };
        const auto isIn = [&](StageManager::State state) { return stage() && stage()->getState() == state; };
        const auto closingHelps = [&](const std::function<bool()>& condition) {
            return [&, condition] {
                for (const char* button : {"Close", "Next"}) {
                    if (drive::findButton(button))
                        driver.run(std::string("tap ") + button);
                }
                return condition();
            };
        };
        ASSERT_TRUE(driver.session().waitUntil(closingHelps([&] { return isIn(StageManager::State::normal); }), 6000));
        ASSERT_TRUE(driver.session().waitUntil(closingHelps([] { return !FwGameTime::isPause(); }), 600));
        stage()->changeTimer(static_cast<float>(stage()->GetFinishTime()) - 1);
        ASSERT_TRUE(driver.session().waitUntil([&] { return isIn(StageManager::State::eveMonster); }, 300));
        ASSERT_EQ(stage()->getStagePhase() == AppDef::StagePhase::Gold, c.isGold);
        int frames = 0;
        ASSERT_TRUE(driver.session().waitUntil(
            [&] {
                ++frames;
                return isIn(StageManager::State::normal);
            },
            c.framesPerSecond * 60));
        const float seconds = static_cast<float>(frames) / static_cast<float>(c.framesPerSecond);
        EXPECT_LE(seconds, c.longestSeconds);
        EXPECT_THAT(Problems::all(), testing::IsEmpty());
    }
}

// A stage keeps its special gauge from one play to the next: a play that begins with some of it says by the gauge
// that it was kept, and one that begins empty says nothing.
TEST(StageSkillsKept, APlayThatBeginsWithTheGaugeOfTheStagesLastPlaySaysItWasKept) {
    const struct {
        int kept;
        const char* shown;
    } cases[] = {{0, "0%"}, {60, "60%"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kept);
        drive::Driver driver;
        ASSERT_EQ(drive::startInStage(driver.session(), "Sango"), "");
        AppSaveDataManager::GetArcadeComSaveData()->setStageSkillData(AppDef::getHomeSlot(ArcadeStageId::Sango),
                                                                      {.spValue = c.kept});
        ASSERT_TRUE(driver.run("until screen FishingArcade")["ok"].asBool());
        ASSERT_TRUE(driver.session().waitUntil(
            [] {
                const Ref<StageManager> play = World::get().findComponent<StageManager>();
                return play && play->getState() == StageManager::State::normal && drive::seesText("SPECIAL");
            },
            3000));
        EXPECT_TRUE(drive::seesText(c.shown));
        EXPECT_EQ(drive::seesText("kept"), c.kept > 0);
    }
}

// The stones are kept the same way: a play that begins with stones that the stage's last play won says so over the
// board until the next stone is won, and one that begins with none says nothing.
TEST(StageSkillsKept, APlayThatBeginsWithTheStonesOfTheStagesLastPlaySaysTheyWereKept) {
    for (const int kept : {0, 2}) {
        SCOPED_TRACE(kept);
        drive::Driver driver;
        ASSERT_EQ(drive::startInStage(driver.session(), "Sango"), "");
        AppSaveDataManager::GetArcadeComSaveData()->setStageSkillData(AppDef::getHomeSlot(ArcadeStageId::Sango),
                                                                      {.ultraStoneCount = kept});
        ASSERT_TRUE(driver.run("until screen FishingArcade")["ok"].asBool());
        ASSERT_TRUE(driver.session().waitUntil(
            [] {
                const Ref<StageManager> play = World::get().findComponent<StageManager>();
                return play && play->getState() == StageManager::State::normal && drive::seesText("SPECIAL");
            },
            3000));
        const Ref<PlayerUltraStoneBoardUI> board = World::get().findComponent<PlayerUltraStoneBoardUI>();
        ASSERT_TRUE(board);
        EXPECT_EQ(board->getCurrentStoneCount(), kept);
        EXPECT_EQ(drive::seesText("Stones kept"), kept > 0);
        AppUltraStoneGetUICtrlMessage(0, AppDef::UltraStoneType(kept), Vec3(0), false).send();
        // The stone flies while the play runs: the tips that stop it are read and closed.
        ASSERT_TRUE(driver.session().waitUntil(
            [&] {
                for (const char* button : {"Close", "Next"}) {
                    if (drive::findButton(button))
                        driver.run(std::string("tap ") + button);
                }
                return board->getCurrentStoneCount() == kept + 1;
            },
            600));
        EXPECT_FALSE(drive::seesText("Stones kept")) << "a stone won changes the board";
    }
}

TEST_F(StagePlayTest, RunsOutOfTimeIntoItsResultAndReportsTheEnd) {
    ASSERT_TRUE(runUntil([] { return reportedEnd().has_value(); }, 60 * 60 * 20));
    EXPECT_EQ(reportedEnd(), ResultType::GamePlayEnd);
    EXPECT_TRUE(stage()->IsMonsterStage()) << "the monster event came before the finish";
}

TEST_F(StagePlayTest, AKeyFishLandedEarlyOpensThePhantomStage) {
    AppSaveDataManager::GetArcadeComSaveData()->supplyStage(ArcadeStageId::Koori);
    // The first help of the play is read before the seat fishes.
    ASSERT_TRUE(runUntil(
        [] { return stage() && stage()->getState() == StageManager::State::normal && !drive::findButton("Close"); }));
    // What the seat says when it lands a key fish.
    AppStageMngInfoMessage(AppStageMngInfoMessage::InfoType::TryKeyFish, 0).send();
    ASSERT_TRUE(runUntil([] { return stage()->getState() == StageManager::State::eveMaboroshi; }, 600));
    // On the way the seat's board says where the play is going, and the frozen reef's banner greets it there.
    bool isBoardSeen = false;
    bool isBannerSeen = false;
    ASSERT_TRUE(runUntil([&] {
        isBoardSeen |= drive::seesText("Into a phantom sea…");
        isBannerSeen |= drive::seesText("Phantom Sea");
        EXPECT_FALSE(drive::seesText("A monster is coming!")) << "no monster is on its way yet";
        return stage()->getStageID() == ArcadeStageId::Koori && stage()->getState() == StageManager::State::normal;
    }));
    EXPECT_TRUE(isBoardSeen);
    EXPECT_TRUE(isBannerSeen);
    EXPECT_FALSE(stage()->IsMonsterStage()) << "the phantom stage has a monster event of its own";
    // The frozen reef plays on to its own monster and finish, with its water, fish and entrance all there.
    ASSERT_TRUE(runUntil([] { return reportedEnd().has_value(); }, 60 * 60 * 20));
    EXPECT_EQ(stage()->getStageID(), ArcadeStageId::Koori);
    EXPECT_TRUE(stage()->IsMonsterStage());
    EXPECT_THAT(Problems::all(), testing::IsEmpty());
}

TEST_F(StagePlayTest, AKeyFishWithoutAPhantomStageChangesNothing) {
    ASSERT_TRUE(runUntil([] { return stage() && stage()->getState() == StageManager::State::normal; }));
    AppStageMngInfoMessage(AppStageMngInfoMessage::InfoType::TryKeyFish, 0).send();
    driver.session().wait(30);
    EXPECT_EQ(stage()->getState(), StageManager::State::normal) << "the phantom stage is not open yet";
}

TEST_F(StagePlayTest, AutoplayEndsWithTheMedalsOfTheRecord) {
    const int start = AppSaveDataManager::GetMobileComSaveData()->getMedalNum();
    ASSERT_TRUE(driver.run("autoplay until result")["ok"].asBool());
    const IngameResultData& record = *AppSaveDataManager::getIngameResultData();
    EXPECT_GT(record.GetFishGetMedal(), 0) << "a few fish were landed";
    // Charges, payouts and advert rewards are all in the record; mission rewards are paid beside it.
    EXPECT_EQ(AppSaveDataManager::GetMobileComSaveData()->getMedalNum(),
              start + record.GetTotalMedal() + missionRewards(ArcadeStageId::Sango));
}

}  // namespace
}  // namespace tide
