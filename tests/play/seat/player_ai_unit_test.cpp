#include <gtest/gtest.h>

#include <array>

#include "drive/driver.h"
#include "drive/sight.h"
#include "drive/stage_start.h"
#include "engine/scene/world.h"
#include "messages/play/float_messages.h"
#include "play/seat/player_ai_unit.h"
#include "play/stage/stage_manager.h"
#include "player_data/packs/mobile_com_save_data.h"
#include "player_data/save/app_save_data_manager.h"

namespace tide {
namespace {

using AppDef::RodType;
using SeatState = PlayerUnit::State;

/// A play of the coral reef.
class PlayerAIUnitTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(drive::startInStage(driver.session(), "Sango"), "");
        ASSERT_TRUE(driver.run("until screen FishingArcade")["ok"].asBool());
    }

    static Ref<StageManager> stage() { return World::get().findComponent<StageManager>(); }
    static int saved() { return AppSaveDataManager::GetMobileComSaveData()->getMedalNum(); }

    /// Closes the advert that follows a play, the help pages and the result, as a player does.
    bool runUntil(const std::function<bool()>& condition, int frames) {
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

    drive::Driver driver;
};

TEST_F(PlayerAIUnitTest, TheRodLotteryPricesEachOwnedRodByItsOwnType) {
    // The reef's rods cost 3, 5, 10, 15 and 20 medals; the lottery goes no dearer than a third of the medals.
    const std::array<RodType, 5> five{RodType::Normal, RodType::Super, RodType::Ultra, RodType::Legend, RodType::Devil};
    const std::array<RodType, 1> one{RodType::Normal};
    const struct {
        std::span<const RodType> owned;
        int medals, limit;
    } cases[] = {
        {five, 30, 1},   // 10 a third: the 5-medal rod is the dearest below it
        {five, 36, 2},   // 12: the 10-medal rod, the third place of the strip
        {five, 100, 4},  // every rod
        {five, 9, 0},    // not even the cheapest costs less than 3
        {one, 1000, 0},  // nothing to choose
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlayerAIUnit::lotteryRodLimit(c.owned, c.medals), c.limit) << c.medals << " medals";
}

// A strike costs a medal: an angler down to two plans none, so its medals never go below what it can pay.
TEST_F(PlayerAIUnitTest, AnAnglerWithTwoMedalsOrFewerPlansNoStrike) {
    ASSERT_TRUE(runUntil([] { return stage() && stage()->getPlayerUnit(0); }, 3000));
    stage()->changeAIPlayerUnit(0, true);
    stage()->changeAIPlayerUnit(1, false);
    auto* angler = dynamic_cast<PlayerAIUnit*>(stage()->getPlayerUnit(0));
    ASSERT_TRUE(angler);
    ASSERT_TRUE(runUntil([&] { return angler->getState() == SeatState::Normal; }, 3000)) << "a rod is bought";
    const struct {
        int medals;
        bool plans;
    } cases[] = {{0, false}, {2, false}, {3, true}, {50, true}};
    for (const auto& c : cases) {
        angler->clearActionBot();
        angler->setCoinCount(c.medals);
        angler->addActionBotAttack(30);
        EXPECT_EQ(angler->getActionBots().size(), c.plans ? 1u : 0u) << c.medals << " medals";
    }
}

TEST(PlayerAIUnitRules, StepsTheShortWayRoundTheStripAndWraps) {
    const struct {
        int position, target, count, step;
    } cases[] = {{4, 0, 5, 1}, {0, 4, 5, -1}, {1, 3, 5, 1}, {3, 1, 5, -1}, {2, 2, 5, 1}, {0, 3, 6, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(PlayerAIUnit::stepTowards(c.position, c.target, c.count), c.step) << c.position << " to " << c.target;
    EXPECT_EQ(PlayerAIUnit::addLoopNum(4, 1, 5), 0);
    EXPECT_EQ(PlayerAIUnit::addLoopNum(0, -1, 5), 4);
}

// The seat is played by the computer angler alone, from the start of the play to its result: it pays its rods and
// strikes from its own medals, and the player's saved medals are what they were.
TEST_F(PlayerAIUnitTest, PlaysAWholeReefPlayAloneAndLeavesThePlayersMedalsAlone) {
    ASSERT_TRUE(runUntil([] { return stage() && stage()->getPlayerUnit(0); }, 3000));
    const int savedBefore = saved();
    stage()->changeAIPlayerUnit(0, true);
    stage()->changeAIPlayerUnit(1, false);
    const auto angler = [] { return dynamic_cast<PlayerAIUnit*>(stage()->getPlayerUnit(0)); };
    ASSERT_TRUE(angler());
    EXPECT_TRUE(angler()->isAIPlayer());

    struct {
        int rods = 0, casts = 0, hooks = 0, landed = 0, unaffordable = 0;
    } seen;
    SeatState last = angler()->getState();
    int medalsBeforeRod = angler()->getCoinCount();
    bool wasThrown = false, wasHooked = false;
    const bool isEnded = runUntil(
        [&] {
            const Ref<StageManager> play = stage();
            if (!play || (play->getState() == StageManager::State::gameEnd &&
                          play->getPhase() >= StageManager::GameEndReportedPhase))
                return true;
            PlayerAIUnit* seat = angler();
            if (!seat)
                return false;
            const SeatState now = seat->getState();
            if (now == SeatState::RodNotSelect && last != SeatState::RodNotSelect)
                medalsBeforeRod = seat->getPaymentMedal() - seat->getRewardCoin();
            if (now == SeatState::Normal && last == SeatState::RodNotSelect) {
                const int cost = seat->getPaymentMedal() - seat->getCoinCount() - seat->getRewardCoin();
                ++seen.rods;
                seen.unaffordable += cost > medalsBeforeRod ? 1 : 0;
            }
            seen.casts += seat->isThrowFlag() && !wasThrown ? 1 : 0;
            seen.hooks += seat->isHooking() && !wasHooked ? 1 : 0;
            seen.landed = seat->getFishIndex();
            wasThrown = seat->isThrowFlag();
            wasHooked = seat->isHooking();
            last = now;
            return false;
        },
        60000);
    ASSERT_TRUE(isEnded) << "the play reaches its result";
    EXPECT_EQ(stage()->getEndType(), ResultType::GamePlayEnd) << "played through to the result";
    EXPECT_GT(seen.rods, 2);
    EXPECT_EQ(seen.unaffordable, 0) << "every rod was paid for from what the angler had";
    EXPECT_GT(seen.casts, 2);
    EXPECT_GT(seen.hooks, 0);
    EXPECT_GT(seen.landed, 0);
    EXPECT_EQ(saved(), savedBefore) << "the angler's medals never reach the save";
}

}  // namespace
}  // namespace tide
