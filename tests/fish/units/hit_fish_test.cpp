/*
 * Checks a hooked fish from bite to landing or loss, first through static calculations on plain
 * numbers, then by stepping fish through their states frame by frame. The fixtures build on each
 * other: HitFishTest loads the fight times and hooks one fish, HitShoalTest hooks a parent with
 * three children, and HitFishCaptureTest holds a fish in mid-fight. A typical test hooks the fish,
 * runs fightUntil() to State::Battle, where the fight's clock starts to count, and measures from
 * there at 60 frames to the second. The 1, 3 and 6 s limits come from the tables in the
 * HitFishTest constructor, so expected times change with them.
 */
#include <gtest/gtest.h>

#include "data/tables/fish/fish_battle_tables.h"
#include "engine/core/problems.h"
#include "fish/model/fish_math.h"
#include "fish/units/hit_fish.h"
#include "fish_units_fixture.h"
#include "player_data/tutorial_manager.h"
#include "support/near.h"

namespace tide {
namespace {

using State = HitFishBase::StateType;
// The angler's end of the line, 8 units from the origin, where hook() puts the fish.
const Vec3 Home{0, 0, -8};
const Vec3 Toward{0, 0, -1};  // from the fish toward the angler
const Vec3 Aside{1, 0, 0};    // the line's side, to the right of the way toward the angler

// The winning side moves by its share of surplus power. With fish 2 against reel 1 the share is (2
// - 1) / 2 = 0.5, so the fish swims 0.5 * 0.5 = 0.25 away; with the powers swapped the reel draws
// it 0.5 * 0.25 = 0.125 in.
TEST(HitFishRules, TheStrongerSideOfTheTugGainsLine) {
    const float fishVelocity = 0.5f, reelVelocity = 0.25f;
    const struct {
        const char* what;
        float fish, reel;
        Vec3 heading, pull;
        // Divides the reel's move: at 0.8 the stunned fish comes in by 0.25 / 0.8 = 0.3125 instead
        // of 0.25.
        float weight;
        Vec3 fishMove, reelMove;
    } cases[] = {
        {"a stronger fish swimming away gains what the reel cannot hold", 2, 1, -Toward, -Toward, 1,
         Toward * (-fishVelocity * 0.5f), Vec3(0)},
        {"a stronger reel draws a fish swimming away", 1, 2, -Toward, -Toward, 1, Vec3(0),
         Toward * (0.5f * reelVelocity)},
        {"a fish pulling across the line only moves aside", 1, 0, Aside, Aside, 1, Aside * fishVelocity, Vec3(0)},
        {"a stunned fish is drawn straight in, lighter than its weight", 0, 1, -Toward, -Toward, 0.8f, Vec3(0),
         Toward * (reelVelocity / 0.8f)},
        {"a fish heading against its pull swims only across it", 1, 0, Toward, -Toward, 1, Vec3(0), Vec3(0)},
    };
    for (const auto& c : cases) {
        const auto moves = HitFishBase::calcBattleMoves(c.fish, c.reel, c.heading, c.pull, Toward, fishVelocity,
                                                        reelVelocity, c.weight);
        EXPECT_TRUE(isNear(moves.fish, c.fishMove)) << c.what;
        EXPECT_TRUE(isNear(moves.reel, c.reelMove)) << c.what;
        // Advantage follows from the powers alone, so the fish counts as advantaged even in the
        // last case, where neither side moves.
        EXPECT_EQ(moves.advantaged, c.reel < c.fish) << c.what;
    }
}

TEST(HitFishRules, TheReelTurnsAFishFastAndBrakesToStopOnTheLine) {
    // 4.5 degrees in a sixtieth of a second is a turn of 270 degrees per second, and the sign
    // follows the side the fish has to turn to.
    EXPECT_FLOAT_EQ(HitFishBase::calcPullRotateDeltaAngle(90, 1.f / 60), 4.5f);
    EXPECT_FLOAT_EQ(HitFishBase::calcPullRotateDeltaAngle(-90, 1.f / 60), -4.5f);
    EXPECT_FLOAT_EQ(HitFishBase::calcPullRotateDeltaAngle(10, 1), 10) << "it never overshoots";
    float left = 10, time = 0;
    // Small steps of 1/600 s bring out the braking: at the full 270 degrees per second the last 10
    // degrees would take 0.037 s, but they take about 0.157 s. The bound on time ends the loop
    // even if the angle never closes.
    while (left > 1e-4f && time < 1) {
        left -= HitFishBase::calcPullRotateDeltaAngle(left, 1.f / 600);
        time += 1.f / 600;
    }
    EXPECT_NEAR(time, 0.157f, 0.01f);
    EXPECT_NEAR(left, 0, 1e-4f);
}

TEST(HitFishRules, ALandedShoalLiesInTheNetInRows) {
    const auto offsets = HitFishBase::calcShoalCatchOffsets(5, 1);
    // Two fish lie in the first row and three in the second. Neighbours are 0.126 apart, the rows
    // 0.075, and both rows are centred on x = 0.0154, for example (0.0784 - 0.0476) / 2.
    const Vec3 expected[] = {{0.0784f, 0, -0.0375f},
                             {-0.0476f, 0, -0.0375f},
                             {0.1414f, 0, 0.0375f},
                             {0.0154f, 0, 0.0375f},
                             {-0.1106f, 0, 0.0375f}};
    ASSERT_EQ(offsets.size(), 5u);
    for (size_t i = 0; i < offsets.size(); ++i)
        EXPECT_TRUE(isNear(offsets[i], expected[i])) << i;
    // Two fish fill a single row, which lies at z = 0, and the second argument scales the offsets:
    // 2 * 0.0784 = 0.1568.
    const auto pair = HitFishBase::calcShoalCatchOffsets(2, 2);
    EXPECT_TRUE(isNear(pair[0], Vec3{2 * 0.0784f, 0, 0}));
}

TEST(HitFishRules, DamageFlickersDarkAtTheEndsOfEachCycleAndGlowsInTheMiddle) {
    // One cycle lasts 0.33 s. The two values do not rise together: at 0.04125 s, an eighth of the
    // cycle, the grey is already halfway from 0.3 to 1 while the rim is still 0.
    const struct {
        float time, grey, rim;
    } cases[] = {{0, 0.3f, 0}, {0.165f, 1, 0.15f}, {0.04125f, 0.65f, 0}, {0.33f, 0.3f, 0}};
    for (const auto& c : cases) {
        const auto [grey, rim] = HitFishBase::calcDamageMaterial(c.time);
        EXPECT_NEAR(grey, c.grey, 1e-4f) << c.time;
        EXPECT_NEAR(rim, c.rim, 1e-4f) << c.time;
    }
}

// A fish slips before it gets away, and is called out over that last stretch: two seconds without reeling lose it, and
// the last of a fight that runs out (a share of it, within bounds) warns of its time. Both due, the sooner is named.
TEST(HitFishRules, AnEscapeIsCalledOutOverItsLastStretchNamingTheSooner) {
    using enum FishEscapeReason;
    // The warning stretch is 0.3 of the escape time, kept between 1 and 3 s: 9 s gives 2.7 s, 60 s
    // would give 18 and is cut to 3, 2 s would give 0.6 and is raised to 1. When both losses are
    // due, the time left decides: at 7 of 9 s with 1.5 s unreeled, 0.5 s of slack is left against
    // 2 s of fight, so Slack is named.
    const struct {
        const char* what;
        float elapsed, escapeTime, sinceReel;
        FishEscapeReason expected;
    } cases[] = {
        {"a fight in full swing", 1, 9, 0, None},
        {"a short rest of the reel", 1, 9, 0.7f, None},
        {"a reel left still a while", 1, 9, 0.8f, Slack},
        {"a monster's fight with under 2.7 s left", 6.4f, 9, 0, Unhooked},
        {"a monster's fight with just over 2.7 s left", 6.2f, 9, 0, None},
        {"a long fight is called out 3 s before its end at most", 56.5f, 60, 0, None},
        {"a long fight's last 3 s", 57.1f, 60, 0, Unhooked},
        {"a short fight is called out 1 s before its end at least", 1.1f, 2, 0, Unhooked},
        {"both due, the slack line comes first", 7, 9, 1.5f, Slack},
        {"both due, the fight ends first", 8.6f, 9, 1, Unhooked},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HitFish::calcEscapeWarning(c.elapsed, c.escapeTime, c.sinceReel, Unhooked), c.expected) << c.what;
    // The last argument is handed back when the fight's time is what runs out, so the caller
    // chooses between reasons such as Unhooked and Outlasted.
    EXPECT_EQ(HitFish::calcEscapeWarning(58, 60, 0, Outlasted), Outlasted) << "the fight's own reason is named";
}

// Hooks a single fish and runs its fight with fixed times. The derived fixtures reuse its tables
// and helpers.
class HitFishTest : public FishUnitsTest {
protected:
    HitFishTest() {
        // Ordinary fish fight between 1 and 6 s, and one that may not be landed gets away after 3 s.
        DataTableArcadeFishClass::slot().initFromJson(
            R"({"records": [{"id": 0, "fish_class_id": 1, "fish_battle_type_id": 0}]})");
        // Time type 0 is the escape time of a fish that may not be landed, type 1 the shortest
        // fight and type 2 the longest. Each type has a single row, so the tests can expect exact
        // seconds.
        DataTableArcadeFishBattleTime::slot().initFromJson(R"({"records": [
            {"id": 0, "fish_battle_type_id": 0, "fish_battle_time_type_id": 0, "time": 3, "percent": 1},
            {"id": 1, "fish_battle_type_id": 0, "fish_battle_time_type_id": 1, "time": 1, "percent": 1},
            {"id": 2, "fish_battle_type_id": 0, "fish_battle_time_type_id": 2, "time": 6, "percent": 1}]})");
    }

    void hook(HitFish& fish, bool catchAllowed) {
        // Parameter, model and area are given on the first call only. Hooking the same fish again
        // just resets it, as a pool does, which is what the test of a reused fish depends on.
        if (!fish.getFishModel()) {
            fish.setParameter(keep<FishParameter>(fishRow(FishClassId::NORMAL)), nullptr);
            lend(fish);
            fish.setBattleArea({-10, -10, 20, 20});
        }
        // The reset comes before the position and the bite, so that it clears the last fight and
        // not the new one.
        fish.reset();
        fish.setPosition({0, 0, 0});
        fish.setUkiHit(Home, catchAllowed, false);
    }

    /// Runs frames while the angler reels, until the fish reaches a state.
    int fightUntil(HitFish& fish, State state, float reel = 2, int limit = 1200) {
        int frames = 0;
        // The state is looked at before each frame, so a fish already there returns 0, and a state
        // that is not reached returns the limit. Callers pass State::Count, which the fish does
        // not enter, to run exactly `limit` frames.
        for (; frames < limit && fish.getCurrentState() != state; ++frames) {
            fish.setReelPullPower(reel);
            step(fish);
        }
        return frames;
    }
};

// The loss passes through PreEscape, Escape and End in that order. Reeling goes on throughout, so
// the escape time ends the fight and not a slack line.
TEST_F(HitFishTest, AFishThatMayNotBeLandedGetsAwayWhenItsTimeIsUp) {
    HitFish fish;
    hook(fish, false);
    EXPECT_EQ(fish.getCurrentState(), State::Hit);
    fightUntil(fish, State::Battle);
    bool everLandable = false;
    int frames = 0;
    for (; frames < 600 && fish.getCurrentState() != State::PreEscape; ++frames) {
        // Gathered over each frame of the fight, since a single frame in which the fish could be
        // landed would already break the rule.
        everLandable |= fish.isCatchEnabled();
        fish.setReelPullPower(2);
        step(fish);
    }
    EXPECT_FALSE(everLandable);
    EXPECT_NEAR(frames / 60.f, 3, 0.1f) << "its escape time";
    fightUntil(fish, State::Escape);
    EXPECT_TRUE(fish.isEscape()) << "the loss is known before the escape has played";
    fightUntil(fish, State::End);
    EXPECT_TRUE(fish.isEnd());
}

TEST_F(HitFishTest, AGrantedFishMayBeLandedOnlyAfterItsShortestFight) {
    HitFish fish;
    hook(fish, true);
    fightUntil(fish, State::Battle);
    EXPECT_FALSE(fish.isCatchEnabled());
    // The shortest fight is 1 s, or 60 frames: 59 frames stay just below it, and the two after
    // them go just past it.
    fightUntil(fish, State::Count, 2, 59);
    EXPECT_FALSE(fish.isCatchEnabled()) << "a second has not passed";
    fightUntil(fish, State::Count, 2, 2);
    EXPECT_TRUE(fish.isCatchEnabled());

    fish.setForceEscapeFlag(true);
    EXPECT_FALSE(fish.isCatchEnabled()) << "a forced escape is never landed";
}

TEST_F(HitFishTest, TheReelDrawsTheFishInAndTwoSecondsWithoutReelingLoseIt) {
    HitFish fish;
    hook(fish, true);
    fightUntil(fish, State::Battle);
    // Measured from the float point, the end of the line at the fish, and not from the fish's
    // origin.
    const float before = FishMath::distanceXZ(fish.getUkiPosition(), Home);
    fightUntil(fish, State::Count, 2, 60);
    EXPECT_LT(FishMath::distanceXZ(fish.getUkiPosition(), Home), before - 0.1f);

    // One second has been fought and two more pass unreeled. That is 3 s of a landable fish's
    // longest fight of 6, so the slack line is the cause of the loss.
    const int idle = fightUntil(fish, State::PreEscape, 0, 600);
    EXPECT_NEAR(idle / 60.f, 2, 0.1f);
    EXPECT_TRUE(fish.getEscapeFlag());
}

// Every way a fight is lost is called out while it can still be stopped, and named once it has happened: a fish not to
// be landed runs out its time, one that may be landed runs past its longest fight, a reel left still loses either, and
// a fish told to leave goes at the shortest escape time.
TEST_F(HitFishTest, AFishThatSlipsIsCalledOutBeforeItGoesAndSaysWhyItWent) {
    using enum FishEscapeReason;
    // The warning times follow from the stretch of 0.3, at least 1 s: a 3 s fight is called out at
    // 3 - 1 = 2 s, a 6 s fight at 6 - 1.8 = 4.2 s. The slack line is called out after about 0.75 s
    // of its 2.
    const struct {
        const char* what;
        bool catchAllowed, toldToLeave;
        float reel;
        FishEscapeReason reason;
        float warnedAt, goneAt;  // seconds into the fight
    } cases[] = {
        {"not to be landed", false, false, 2, Unhooked, 2, 3},
        {"landable but fought too long", true, false, 2, Outlasted, 4.2f, 6},
        {"left unreeled", true, false, 0, Slack, 0.75f, 2},
        {"told to leave", true, true, 2, CalledAway, 2, 3},
    };
    for (const auto& c : cases) {
        HitFish fish;
        hook(fish, c.catchAllowed);
        fish.setForceEscapeFlag(c.toldToLeave);
        fightUntil(fish, State::Battle);
        EXPECT_EQ(fish.getEscapeWarning(), None) << c.what << ": nothing to call out as the fight starts";
        // Stays -1 if no warning comes, which then fails the comparison of times below.
        int warned = -1, frames = 0;
        // Ends at the escape flag, which marks the decision to go. The 900 frames are 15 s, well
        // beyond the longest fight of 6 s.
        for (; frames < 900 && !fish.getEscapeFlag(); ++frames) {
            // The warning is read before the frame is stepped, so `warned` is the number of frames
            // already fought.
            if (warned < 0 && fish.getEscapeWarning() != None) {
                warned = frames;
                EXPECT_EQ(fish.getEscapeWarning(), c.reason) << c.what;
            }
            EXPECT_EQ(fish.getEscapeReason(), None) << c.what << ": still on at " << frames;
            fish.setReelPullPower(c.reel);
            step(fish);
        }
        EXPECT_NEAR(warned / 60.f, c.warnedAt, 0.05f) << c.what;
        EXPECT_NEAR(frames / 60.f, c.goneAt, 0.05f) << c.what;
        EXPECT_EQ(fish.getEscapeReason(), c.reason) << c.what;
        EXPECT_EQ(fish.getEscapeWarning(), None) << c.what << ": once going there is nothing left to do";
        fish.reset();
        EXPECT_EQ(fish.getEscapeReason(), None) << c.what << ": a pooled fish forgets its last loss";
    }
}

// A skill leads from Battle through Damage to Stun or WakeUp and back to Battle. Landing and
// further skills are each shut out for part of that way.
TEST_F(HitFishTest, ASkillStunsTheFishOnceAndItWakesToFightOn) {
    HitFish fish;
    hook(fish, true);
    fightUntil(fish, State::Battle);
    EXPECT_TRUE(fish.isSpecialEnabled());
    fish.setSpecialDamage(AppDef::SkillType::Normal, false);
    EXPECT_EQ(fish.getCurrentState(), State::Damage);
    EXPECT_FALSE(fish.isCatchTiming());
    fish.setSpecialDamage(AppDef::SkillType::Hard, false);
    EXPECT_EQ(fish.getCurrentState(), State::Damage) << "a second skill during the damage is ignored";

    // The 40 frames, two thirds of a second, outlast the damage but not necessarily the stun, so
    // both following states are accepted.
    const int damage = fightUntil(fish, State::Count, 2, 40);
    EXPECT_EQ(damage, 40);
    // The cast is needed because HitFish has states of its own beyond those of the base's enum,
    // such as the capture states.
    const State after = static_cast<State>(fish.getCurrentState());
    EXPECT_TRUE(after == State::Stun || after == State::WakeUp);
    if (after == State::Stun) {
        EXPECT_TRUE(fish.isCatchTiming()) << "a stunned fish can be landed";
        EXPECT_FALSE(fish.isSpecialEnabled()) << "for half a second after a damage";
    }
    EXPECT_LE(fightUntil(fish, State::Battle, 2, 300), 300);
    EXPECT_EQ(fish.getCurrentState(), State::Battle);
}

TEST_F(HitFishTest, APooledFishStartsItsNextFightWithNothingRunning) {
    HitFish fish;
    hook(fish, true);
    fightUntil(fish, State::Battle);
    fightUntil(fish, State::Count, 2, 30);
    // Ends the first fight by a landing without a net, after half a second on its clock. That half
    // second must be gone at the next bite.
    fish.setCatch(nullptr, 0);
    fish.setCatchEnd();
    ASSERT_TRUE(fish.isEnd());

    // The next bite: while the fish is still in its bite, no fight time passes.
    hook(fish, false);
    fightUntil(fish, State::Count, 2, 20);
    ASSERT_EQ(fish.getCurrentState(), State::Hit);
    EXPECT_EQ(fish.getBattleElapsedTime(), 0);
}

TEST_F(HitFishTest, ALandedFishMovesIntoTheNetAndLeavesItsOwnHeightWhenReset) {
    HitFish fish;
    hook(fish, true);
    // Given after the hook, so that the reset at the end has a height to return to that differs
    // from the net's.
    fish.setSwimHeight(-150);
    fightUntil(fish, State::Battle);
    const Ref<SceneObject> net = SceneObject::create("Net");
    net->setPosition({3, -20, -6});
    fish.setCatch(net, 2);
    EXPECT_EQ(fish.getCurrentState(), State::Catch);
    step(fish, 20);
    // The fish takes the net's x and z, and its height comes to -20 + 40 = 20.
    EXPECT_TRUE(isNear(fish.getPosition(), Vec3{3, -20 + 2 * 20, -6}));
    // With the 20 frames before, 140 frames or 2.3 s pass without reeling, more than the 2 s that
    // would lose a fish still fighting.
    step(fish, 120);
    EXPECT_EQ(fish.getCurrentState(), State::Catch) << "it lies in the net until the net is emptied";
    EXPECT_FALSE(fish.getEscapeFlag()) << "a landed fish fights no more, and is never marked as gone, unreeled or not";
    EXPECT_EQ(fish.getEscapeReason(), FishEscapeReason::None);
    fish.reset();
    EXPECT_FLOAT_EQ(fish.getPosition().y, -150);
}

// Sets the fish up by hand, because hook() would lend it a model. One problem is reported at the
// bite, and the states must still move on with no animation to wait for.
TEST_F(HitFishTest, AFishWithoutAModelStillFightsToTheEnd) {
    Problems::setEcho(false);
    HitFish fish;
    fish.setParameter(keep<FishParameter>(fishRow(FishClassId::NORMAL)), nullptr);
    fish.reset();
    fish.setUkiHit(Home, false, false);
    EXPECT_EQ(Problems::take().size(), 1u);
    EXPECT_LT(fightUntil(fish, State::Battle), 5) << "no bite to watch";
    // The catch is not granted, so the 3 s escape time, 180 frames, applies and leaves ample room
    // below 600.
    EXPECT_LT(fightUntil(fish, State::End, 2, 600), 600) << "and its loss still comes";
}

TEST_F(HitFishTest, TheTutorialGrantsTheCatchAndDecidesTheEscapes) {
    // Forbidding an escape has precedence over asking for one, both for the forced flag and for
    // the fight itself.
    const struct {
        TutorialFlg flags;
        bool escapes;
        const char* what;
    } cases[] = {{{._isNotEscape = true}, false, "no escape, even without reeling"},
                 {{._isEscape = true}, true, "an escape as soon as the fight starts"},
                 {{._isNotEscape = true, ._isEscape = true}, false, "forbidding wins"}};
    for (const auto& c : cases) {
        HitFish fish;
        hook(fish, false);
        fish.setTutorialFlg(c.flags);
        fish.setForceEscapeFlag(true);
        // Under a forbidden escape the request is not taken up, so the flag reads false right
        // after it was set.
        EXPECT_EQ(fish.getForceEscapeFlag(), !c.flags.isNotEscape()) << c.what;
        // Cleared again, so that the fight below is decided by the tutorial flags and not by the
        // forced escape.
        fish.setForceEscapeFlag(false);
        fightUntil(fish, State::Battle);
        // 200 frames without reeling are 3.3 s, past both the 2 s of slack line and the 3 s escape
        // time. A fish still on after that is held by the tutorial alone.
        fightUntil(fish, State::Count, 0, 200);
        EXPECT_EQ(fish.getEscapeFlag(), c.escapes) << c.what;
    }

    const Ref<TutorialManager> tutorial = spawn<TutorialManager>();
    runFrames(1);
    tutorial->setTutorialMode(true);
    HitFish fish;
    hook(fish, false);
    EXPECT_TRUE(fish.isCatchAllowed()) << "a tutorial fish can always be landed";
}

// Hooks a shoal whose parent takes the bite, the reel and the catch, while the children follow it
// or leave it.
class HitShoalTest : public HitFishTest {
protected:
    /// A parent and three children, hooked with the parent's mouth `distance` from the angler's end of the line.
    void hookShoal(bool catchAllowed, int catchCount, float distance) {
        // Each fish is set up and reset before the parent's bite, which links the children to it.
        // This also makes the fixture's fish reusable for several cases in one test.
        for (HitFish* fish : all()) {
            fish->setParameter(keep<FishParameter>(fishRow(FishClassId::SMALL, FishStageShadowId::SHOAL)), nullptr);
            lend(*fish);
            fish->setBattleArea({-20, -20, 40, 40});
            fish->reset();
            fish->setPosition(Home + Vec3(0, 0, distance));
        }
        parent.setUkiHitShoal(Home, catchAllowed, {&children[0], &children[1], &children[2]}, catchCount);
    }

    // The parent comes first, so in each frame the children are stepped after the parent has
    // moved.
    std::array<HitFish*, 4> all() { return {&parent, &children[0], &children[1], &children[2]}; }

    void reelShoal(int frames) {
        for (int i = 0; i < frames; ++i) {
            // Reeling acts on the parent only, as the children have no line of their own.
            parent.setReelPullPower(2);
            for (HitFish* fish : all())
                step(*fish);
        }
    }

    // Counts the children and leaves out the parent, so 3 means that the parent is the last one
    // left.
    int escaped() {
        int count = 0;
        for (HitFish& child : children)
            count += child.isEscape();
        return count;
    }

    HitFish parent;
    std::array<HitFish, 3> children;
};

TEST_F(HitShoalTest, NearTheAnglerAShoalThatMayNotBeLandedLosesEveryFishAtOnce) {
    hookShoal(false, 4, 2);
    // 31 frames are about half a second, too short for the slack line or the escape time, so the
    // loss comes from the reeling near the angler.
    reelShoal(31);
    ASSERT_EQ(parent.getCurrentState(), State::Escape) << "children first, then the parent itself";
    EXPECT_EQ(escaped(), 3);
}

// A shoal that the reel strips of every fish is no silent loss: its parent names why, as a single fish does, and a
// shoal that decided to go by itself keeps the reason it went for.
TEST_F(HitShoalTest, AShoalLostToTheReelSaysWhyItWent) {
    using enum FishEscapeReason;
    // The distance selects the way of loss: from 2 units the reel soon has the shoal at the
    // angler, while from 10 the time or the slack line runs out first.
    const struct {
        const char* what;
        bool toldToLeave;
        float reel, distance;
        FishEscapeReason reason;
    } cases[] = {
        {"reeled in, not to be landed", false, 2, 2, Unhooked},
        {"reeled in, told to leave", true, 2, 2, CalledAway},
        {"fought past its time", false, 2, 10, Unhooked},
        {"left unreeled", false, 0, 10, Slack},
    };
    for (const auto& c : cases) {
        hookShoal(false, 4, c.distance);
        parent.setForceEscapeFlag(c.toldToLeave);
        int frames = 0;
        for (; frames < 600 && !parent.isEscape(); ++frames) {
            // The reason may be named from the escape flag on, before isEscape() holds, so it has
            // to be None only until then.
            if (!parent.getEscapeFlag())
                EXPECT_EQ(parent.getEscapeReason(), None) << c.what << ": still on at " << frames;
            parent.setReelPullPower(c.reel);
            for (HitFish* fish : all())
                step(*fish);
        }
        ASSERT_TRUE(parent.isEscape()) << c.what;
        EXPECT_EQ(escaped(), 3) << c.what << ": every child went first";
        EXPECT_EQ(parent.getEscapeReason(), c.reason) << c.what;
    }
}

TEST_F(HitShoalTest, AGrantedShoalLosesItsSurplusAsTheReelGainsLineAndLandsTheRestInRows) {
    // The count of 2 includes the parent: one child is landed with it, and the other two are
    // surplus.
    hookShoal(true, 2, 10);
    for (HitFish& child : children)
        EXPECT_EQ(child.getShoalType(), HitFishBase::ShoalType::Child);
    reelShoal(31);
    ASSERT_EQ(parent.getCurrentState(), State::Battle);
    // Only children are counted here. The surplus leaves from the end of the list, so children[2]
    // goes first and children[1] at the catch.
    EXPECT_EQ(parent.getShoalChildRemainCount(), 2) << "the first surplus fish goes with the first line gained";
    EXPECT_EQ(children[2].getCurrentState(), State::Escape);
    for (int k = 0; k < 2; ++k) {
        EXPECT_FLOAT_EQ(children[k].getPosition().x, parent.getPosition().x) << "the rest follow the parent";
        EXPECT_FLOAT_EQ(children[k].getPosition().z, parent.getPosition().z);
    }

    const Ref<SceneObject> net = SceneObject::create("Net");
    parent.setCatch(net, 0);
    EXPECT_EQ(parent.getShoalChildRemainCount(), 1) << "only as many as are landed stay";
    EXPECT_EQ(children[1].getCurrentState(), State::Escape);
    // Two frames are 0.033 s, still short of the child's delay of 0.05 s. Four frames are 0.067 s
    // and past it.
    reelShoal(2);
    EXPECT_EQ(children[0].getCurrentState(), State::Battle);
    reelShoal(2);
    EXPECT_EQ(children[0].getCurrentState(), State::Catch) << "a twentieth of a second after its parent";
    // Emptying the net is told to the parent alone, which has to end its landed child as well.
    parent.setCatchEnd();
    EXPECT_TRUE(children[0].isEnd());
}

}  // namespace
}  // namespace tide

namespace tide {
namespace {

/// A hooked fish drawn into a capture: held at a place, then knocked out or let go.
class HitFishCaptureTest : public HitFishTest {
protected:
    /// Hooks the fish, lets it fight a moment, and draws it to the capture place.
    void capture(HitFish& fish, bool catchAllowed) {
        hook(fish, catchAllowed);
        fightUntil(fish, State::Battle);
        fightUntil(fish, State::Count, 2, 30);
        // A failed ASSERT leaves this helper only, and the calling test runs on.
        ASSERT_TRUE(fish.isCaptureBattleStartEnabled());
        fish.startCaptureBattle(Place);
        ASSERT_EQ(fish.getCurrentState(), HitFish::CaptureHit);
        // CaptureHit draws the fish to the place, and CaptureBattle holds it there. Both are
        // HitFish's own states, hence the cast to the type fightUntil() takes.
        ASSERT_LT(fightUntil(fish, State(HitFish::CaptureBattle), 0, 300), 300);
    }

    static constexpr Vec3 Place{0, 0, -3};
};

TEST_F(HitFishCaptureTest, AKnockedOutFishLiesStunnedOnThePlaceAndMayBeLandedAtOnce) {
    HitFish fish;
    capture(fish, true);
    EXPECT_TRUE(fish.isCaptureBattlePosition());
    EXPECT_LT(glm::distance(fish.getUkiPosition(), Place), 0.05f) << "its float point, not its origin, is on the place";
    // About half a second, below the shortest fight of 1 s, so the landing allowed further down
    // cannot come from the time fought.
    const float fought = fish.getBattleElapsedTime();
    // The second argument decides the outcome: true knocks the fish out, false sends it back to
    // the fight.
    fish.endCaptureBattle(Home, true);
    EXPECT_EQ(fish.getCurrentState(), HitFish::CaptureDamage);
    ASSERT_LT(fightUntil(fish, State(HitFish::CaptureStun), 0, 300), 300);
    EXPECT_TRUE(fish.isStun()) << "stunned: it pulls with nothing";
    EXPECT_TRUE(fish.isCaptureDamaged());
    EXPECT_LT(fish.getBattleElapsedTime(), 1) << "well short of its shortest fight, " << fought;
    EXPECT_TRUE(fish.isCatchEnabled()) << "landed at once, without its shortest fight";
    EXPECT_FALSE(fish.isCaptureBattleStartEnabled()) << "no second capture";
    // Ten seconds, longer than the longest fight of 6 s, show that neither waking nor an escape
    // ends this stun.
    fightUntil(fish, State::Count, 2, 600);
    EXPECT_EQ(fish.getCurrentState(), HitFish::CaptureStun) << "it stays knocked out until it is landed";
    fish.reset();
    EXPECT_FALSE(fish.isCaptureDamaged());
}

TEST_F(HitFishCaptureTest, ACaptureNotGrantedGoesBackToTheFightWhoseTimerRunsOn) {
    HitFish fish;
    capture(fish, false);
    const float fought = fish.getBattleElapsedTime();
    // Half a second in the hold must add nothing to the clock, otherwise a capture would eat into
    // the fish's escape time.
    fightUntil(fish, State::Count, 2, 30);
    EXPECT_FLOAT_EQ(fish.getBattleElapsedTime(), fought) << "the fight's clock waits while the fish is held";
    fish.endCaptureBattle(Home, false);
    EXPECT_EQ(fish.getCurrentState(), State::Battle);
    fightUntil(fish, State::Count, 2, 30);
    EXPECT_GT(fish.getBattleElapsedTime(), fought);
    EXPECT_FALSE(fish.isCaptureDamaged());
    EXPECT_LT(fightUntil(fish, State::PreEscape, 2, 600), 600) << "and it can get away again";
}

TEST_F(HitFishCaptureTest, ACaptureThatNobodyEndsIsEndedByTheCatchOfTheBite) {
    for (const bool catchAllowed : {true, false}) {
        HitFish fish;
        capture(fish, catchAllowed);
        // With no call to endCaptureBattle(), the hold ends by itself, and the catch granted at
        // the bite takes the place of its second argument.
        const State after = catchAllowed ? State(HitFish::CaptureStun) : State::Battle;
        EXPECT_LT(fightUntil(fish, after, 0, 600), 600) << catchAllowed;
    }
}

// Reaches the fight as capture() does, so the forced escape is what forbids the capture here.
TEST_F(HitFishCaptureTest, AFishUnderAForcedEscapeIsNotCaptured) {
    HitFish fish;
    hook(fish, true);
    fightUntil(fish, State::Battle);
    fish.setForceEscapeFlag(true);
    EXPECT_FALSE(fish.isCaptureBattleStartEnabled());
}

}  // namespace
}  // namespace tide
