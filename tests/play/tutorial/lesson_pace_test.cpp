#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "arcade/hud/stage/hud_buttons.h"
#include "arcade/hud/stage/seat_notices.h"
#include "drive/driver.h"
#include "drive/sight.h"
#include "engine/scene/world.h"
#include "support/driver_lines.h"
#include "support/play_panels.h"

namespace tide {
namespace {

// Once the first float is on the water the Sage says to wait for a bite and how fish come to a float. However long the
// player reads, no fish bites under her words: the "Hit!" comes after them, in a running game, and then her words of
// reeling follow it.
TEST(LessonPace, TheFirstBiteComesAfterTheWordsThatSayToWaitForIt) {
    drive::Driver driver;
    ASSERT_TRUE(runLines(driver, IntoTheFirstLesson) && runLines(driver, {"autoplay until step Phase1_3_3_msg 6000"}));
    for (const std::string line :
         {"Your float is on the water. Now wait for a bite.", "Fish come closer to a float that lands near them.",
          "When a fish bites, you will see it flash. Get ready!"}) {
        ASSERT_TRUE(runLines(driver, {"until text \"" + line + "\" 300", "wait 240"})) << line;
        EXPECT_TRUE(runLines(driver, {"expect hooked == false", "expect texts lacks \"Hit!\""})) << line;
        ASSERT_TRUE(runLines(driver, {"tap TapScreen"})) << line;
    }
    EXPECT_TRUE(runLines(driver, {"until text \"Hit!\" 1200", "expect hooked == true",
                                  "until text \"A bite! You reel a fish in by holding the REEL button.\" 900"}));
}

// When the great fish bites, the player first sees the bite: the Scout's "It's on!" comes once the "Hit!" has been
// shown and gone, and never stands over it frozen.
TEST(LessonPace, TheScoutSpeaksOfTheGreatFishOnceItsBiteHasBeenShown) {
    drive::Driver driver;
    ASSERT_TRUE(runLines(driver, IntoTheFirstLesson) &&
                runLines(driver, {"autoplay until step Phase2_2_1_msg 20000", "expect texts has \"Hit!\""}));
    EXPECT_TRUE(runLines(
        driver, {"until text \"It's on! Now use your skill to weaken it.\" 600", "expect texts lacks \"Hit!\""}));
}

// The great fish crosses the water slowly and takes a float only along its body. Cast at its shadow, wherever it swims
// and wherever the float lands by it, the lesson's great fish comes round to the float and bites within a few seconds
// of the Scout's last words, not on one of its later crossings.
TEST(LessonPace, TheGreatFishComesToTheFloatSoon) {
    for (const uint64_t seed : {1, 2, 4, 6, 7}) {
        drive::Driver driver(HeadlessOptions{.seed = seed});
        ASSERT_TRUE(runLines(driver, IntoTheFirstLesson) &&
                    runLines(driver, {"autoplay until step Phase2_1_2_play 20000"}))
            << seed;
        EXPECT_TRUE(runLines(driver, {"autoplay until step Phase2_2_1_msg 300"})) << "seed " << seed;
    }
    // A player who takes the Super rod and casts where the shadow was a moment before lands the float behind it, as
    // it swims on; it turns about and bites all the same.
    drive::Driver driver;
    ASSERT_TRUE(runLines(driver, IntoTheFirstLesson) &&
                runLines(driver, {"autoplay until step Phase2_1_2_play 20000", "wait 30", "tap 727 600", "wait 24",
                                  "tap 400 470", "wait 90", "expect hooked == false"}));
    EXPECT_TRUE(runLines(driver, {"until text \"Hit!\" 150"}));
}

// The skill's blow shows its damage badge over the fish; the Captain speaks of it a moment later, over a paused play.
// The badge has played to its end by then: it is not left frozen half drawn under his words.
TEST(LessonPace, TheCaptainSpeaksOfTheBlowOnceItsBadgeHasPlayed) {
    drive::Driver driver;
    ASSERT_TRUE(runLines(driver, IntoTheFirstLesson) &&
                runLines(driver, {"autoplay until step Phase2_2_2_tap 20000", "until button Pf_SkillBtn 120",
                                  "tap Pf_SkillBtn", "wait 10"}));
    const auto isBadgeShown = [] {
        for (const auto& badge : World::get().findComponents<FishDamageUI>())
            if (badge->getSceneObject()->isActiveInHierarchy())
                return true;
        return false;
    };
    EXPECT_TRUE(isBadgeShown()) << "the blow is seen";
    ASSERT_TRUE(runLines(driver, {"until text \"A direct hit! The fish is tiring.\" 300"}));
    EXPECT_FALSE(isBadgeShown());
}

// The words that name what to tap stand with it and the hand on screen, and take no tap themselves: the first press on
// the rod, on the reel and on the skill button is the one they ask for.
TEST(LessonPace, TheFirstPressOnWhatTheWordsNameIsTaken) {
    drive::Driver driver;
    ASSERT_TRUE(runLines(driver, IntoTheFirstLesson) &&
                runLines(driver, {"autoplay until step Phase1_1_1_msg 6000",
                                  "until text \"Up top are your practice medals.\" 600", "wait 30", "tap TapScreen"}));
    EXPECT_TRUE(runLines(
        driver, {"until text \"Tap the rod that the hand points at to pick it up.\" 120", "until button rod_icon 120",
                 "expect buttons lacks \"TapScreen\"", "tap rod_icon", "until text \"Well done!\" 120"}));
    EXPECT_TRUE(runLines(driver, {"expect texts lacks \"Tap the rod that the hand points at to pick it up.\""}))
        << "the words went with the hand";
    ASSERT_TRUE(runLines(driver, {"autoplay until step Phase1_5_2_reel 6000"}));
    EXPECT_TRUE(runLines(driver, {"until text \"Hold REEL here, and turn your finger round on it!\" 120",
                                  "until button Pf_ReelButton 120", "expect buttons lacks \"TapScreen\"",
                                  "tap Pf_ReelButton", "wait 2", "expect tutorialStep != \"Phase1_5_2_reel\""}));
    ASSERT_TRUE(runLines(driver, {"autoplay until step Phase2_2_2_tap 20000"}));
    EXPECT_TRUE(runLines(driver, {"until text \"Tap the shining skill button!\" 120", "until button Pf_SkillBtn 120",
                                  "expect buttons lacks \"TapScreen\"", "tap Pf_SkillBtn", "wait 2",
                                  "expect tutorialStep == \"Phase2_2_3_msg\""}));
}

// When the great fish is on, the Scout says to use the skill, and the skill button stands in front of her words: the
// first press on it is the skill. It closes her words, the blow is the lesson's direct hit and costs its medal, and no
// hand comes to ask for a press already made.
TEST(LessonPace, TheFirstPressOnTheSkillUnderTheScoutsWordsIsTheSkill) {
    drive::Driver driver;
    ASSERT_TRUE(runLines(driver, IntoTheFirstLesson) &&
                runLines(driver, {"autoplay until step Phase2_2_1_msg 20000",
                                  "until text \"It's on! Now use your skill to weaken it.\" 600", "wait 30",
                                  "expect medals == 100"}));
    EXPECT_TRUE(runLines(driver, {"expect buttons has \"TapScreen\"", "tap Pf_SkillBtn", "wait 2",
                                  "expect tutorialStep == \"Phase2_2_3_msg\"",
                                  "expect texts lacks \"Tap the shining skill button!\"", "expect medals == 99"}));
    EXPECT_TRUE(runLines(driver, {"wait 30", "expect texts lacks \"It's on! Now use your skill to weaken it.\"",
                                  "until text \"A direct hit! The fish is tiring.\" 300"}));
}

// After the blow the Scout says to hold REEL, and the reel button stands in front of her words: a finger put on it and
// kept there closes them at once and reels the great fish in, with no lift and no second press.
TEST(LessonPace, AFingerKeptOnReelUnderTheScoutsWordsReelsTheGreatFishIn) {
    drive::Driver driver;
    ASSERT_TRUE(runLines(driver, IntoTheFirstLesson) &&
                runLines(driver, {"autoplay until step Phase2_2_3_msg 20000",
                                  "until text \"A direct hit! The fish is tiring.\" 300", "wait 30", "tap TapScreen",
                                  "until text \"Now reel it in with all you've got!\" 120", "wait 30", "tap TapScreen",
                                  "until text \"Hold REEL and turn your finger round on it to reel faster!\" 120",
                                  "wait 30", "expect buttons has \"TapScreen\""}));
    const std::optional<drive::SeenButton> reel = drive::findButton("Pf_ReelButton");
    ASSERT_TRUE(reel.has_value()) << "REEL can be pressed under the words";
    const std::string at =
        std::to_string(static_cast<int>(reel->position.x)) + " " + std::to_string(static_cast<int>(reel->position.y));
    EXPECT_TRUE(
        runLines(driver, {"down " + at, "wait 2", "expect tutorialStep == \"Phase2_2_4_play\"", "wait 10",
                          "expect texts lacks \"Hold REEL and turn your finger round on it to reel faster!\""}));
    EXPECT_TRUE(runLines(driver, {"until text \"What a catch! Look at all those medals!\" 1500"}))
        << "the held finger reels the fish in";
    EXPECT_TRUE(runLines(driver, {"up"}));
}

// At the first bite the Sage speaks of holding REEL, and REEL stands lit in front of her words: a finger put on it
// under either line closes them and, kept there, reels the fish in with no hand to ask for it. A tap on it closes them
// too, and the hand then shows where to hold.
TEST(LessonPace, APressOnReelUnderTheSagesWordsOfTheBiteIsTheReelingTheySpeakOf) {
    const std::string bite = "A bite! You reel a fish in by holding the REEL button.";
    const std::string faster = "Turn your finger round on it as you hold, and it reels faster!";
    const std::string hold = "Hold REEL here, and turn your finger round on it!";
    const struct {
        const char* line;
        int linesTapped;  ///< Lines tapped through before the press on REEL.
        bool isKept;      ///< The finger stays on REEL.
    } cases[] = {{"first line, held", 0, true}, {"second line, held", 1, true}, {"first line, tapped", 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        drive::Driver driver;
        ASSERT_TRUE(runLines(driver, IntoTheFirstLesson) &&
                    runLines(driver, {"autoplay until step Phase1_5_1_msg 6000", "until text \"" + bite + "\" 300"}));
        if (c.linesTapped > 0)
            ASSERT_TRUE(runLines(driver, {"wait 30", "tap TapScreen", "until text \"" + faster + "\" 120"}));
        ASSERT_TRUE(runLines(driver, {"wait 30", "expect buttons has \"TapScreen\""}));
        const std::optional<drive::SeenButton> reel = drive::findButton("Pf_ReelButton");
        ASSERT_TRUE(reel.has_value()) << "REEL can be pressed under the words";
        const std::string at = std::to_string(static_cast<int>(reel->position.x)) + " " +
                               std::to_string(static_cast<int>(reel->position.y));
        if (!c.isKept) {
            EXPECT_TRUE(runLines(driver, {"tap " + at, "wait 30", "expect tutorialStep == \"Phase1_5_2_reel\"",
                                          "expect texts lacks \"" + bite + "\"", "expect texts has \"" + hold + "\"",
                                          "expect buttons has \"Ring\""}));
            continue;
        }
        EXPECT_TRUE(runLines(driver, {"down " + at, "wait 2", "expect tutorialStep == \"Phase1_6_1_get\"", "wait 10",
                                      "expect texts lacks \"" + bite + "\"", "expect texts lacks \"" + faster + "\"",
                                      "expect texts lacks \"" + hold + "\"", "expect buttons lacks \"Ring\""}));
        EXPECT_TRUE(runLines(driver, {"until text \"Your very first catch!\" 600"}))
            << "the held finger lands the fish";
        EXPECT_TRUE(runLines(driver, {"up"}));
    }
}

// In the first lesson's play with the stronger rod the player fishes alone. A bite there that REEL has not touched is
// called out as in any play, the hand at the reel and "Hold REEL!" at the fish, for the lesson keeps the fish and
// waits for its catch; holding REEL ends the call and lands it.
TEST(LessonPace, ABiteInTheFreePlayOfTheFirstLessonCallsForTheReel) {
    drive::Driver driver;
    ASSERT_TRUE(
        runLines(driver, IntoTheFirstLesson) &&
        runLines(driver, {"autoplay until step Phase1_8_3_tap 20000", "wait 30", "tap 727 600",
                          "until text \"Now tap the water right at one of the big shadows to cast!\" 300", "wait 30",
                          "tap 640 300", "expect tutorialStep == \"Phase1_9_1_freePlay\"", "wait 30", "tap 640 300"}));
    ASSERT_TRUE(runLines(driver, {"until text \"Hold REEL!\" 1500", "expect hooked == true"}));
    EXPECT_TRUE(isReelHandShown()) << "the hand points at the reel with the words";
    ASSERT_TRUE(pressAndHold(driver, "Pf_ReelButton"));
    EXPECT_TRUE(runLines(driver, {"wait 10", "expect texts lacks \"Hold REEL!\""}));
    EXPECT_FALSE(isReelHandShown());
    EXPECT_TRUE(runLines(driver, {"autoplay until step Phase1_10_1_msg 900"})) << "the held reel lands the fish";
}

// A finger put on REEL under the Sage's words and kept there past them reels with no hand. Lifted a frame or a few
// later, with the fish still on, it is shown the hand and the words of holding after all, and holding lands the fish.
TEST(LessonPace, AFingerLiftedFromReelJustAfterTheSagesWordsIsShownTheHand) {
    const std::string bite = "A bite! You reel a fish in by holding the REEL button.";
    const std::string hold = "Hold REEL here, and turn your finger round on it!";
    for (const int framesHeld : {1, 2, 6}) {
        SCOPED_TRACE(framesHeld);
        drive::Driver driver;
        ASSERT_TRUE(runLines(driver, IntoTheFirstLesson) &&
                    runLines(driver, {"autoplay until step Phase1_5_1_msg 6000", "until text \"" + bite + "\" 300",
                                      "wait 30"}));
        const std::optional<drive::SeenButton> reel = drive::findButton("Pf_ReelButton");
        ASSERT_TRUE(reel.has_value());
        const std::string at = std::to_string(static_cast<int>(reel->position.x)) + " " +
                               std::to_string(static_cast<int>(reel->position.y));
        EXPECT_TRUE(runLines(
            driver, {"down " + at, "wait " + std::to_string(framesHeld), "up", "wait 10", "expect hooked == true",
                     "expect texts has \"" + hold + "\"", "expect buttons has \"Ring\""}));
        EXPECT_TRUE(runLines(driver, {"down " + at, "wait 5", "expect buttons lacks \"Ring\"",
                                      "until text \"Your very first catch!\" 600", "up"}))
            << "the hand leaves as REEL is held, and holding lands the fish";
    }
}

// Once the stronger rod is taken, the Scout says to tap the water at a big shadow. Her words are read first: the tap
// that closes them, wherever it falls on the water, casts nothing and brings the hint of where to cast; the next tap
// on the water is the cast, where the player chose.
TEST(LessonPace, TheScoutsWordsOfCastingAtTheBigShadowsCloseBeforeTheCast) {
    drive::Driver driver;
    ASSERT_TRUE(runLines(driver, IntoTheFirstLesson) &&
                runLines(driver, {"autoplay until step Phase1_8_3_tap 20000", "wait 30", "tap 727 600"}));
    const std::string words = "Now tap the water right at one of the big shadows to cast!";
    ASSERT_TRUE(runLines(driver, {"until text \"" + words + "\" 300", "expect tutorialStep == \"Phase1_8_4_msg\"",
                                  "wait 30", "expect buttons has \"TapScreen\"", "tap 640 300", "wait 60"}))
        << "the rod was taken and the Scout speaks";
    EXPECT_TRUE(runLines(driver, {"expect texts lacks \"" + words + "\"", "expect seatState == \"RodConfirmThrow\"",
                                  "expect buttons has \"rod_icon\"", "expect tutorialStep == \"Phase1_9_1_freePlay\"",
                                  "expect texts has \"Tap where you want to cast\""}))
        << "the tap closed the words and cast nothing";
    ASSERT_TRUE(runLines(driver, {"tap 640 300"}));
    bool isSwung = false;
    for (int frame = 0; frame < 180 && !isSwung; ++frame)
        isSwung = runLines(driver, {"wait 1", "expect buttons lacks \"rod_icon\""});
    EXPECT_TRUE(isSwung) << "the tap after the words cast";
}

// In the lesson of the great fish, as in the first, the rod taken up brings the hint of where to cast, and the cast
// takes it off the water.
TEST(LessonPace, TheGreatFishsRodBringsTheHintOfWhereToCast) {
    drive::Driver driver;
    ASSERT_TRUE(runLines(driver, IntoTheFirstLesson) &&
                runLines(driver, {"autoplay until step Phase2_1_2_play 20000", "until button rod_icon 300"}));
    EXPECT_TRUE(runLines(driver, {"until text \"Tap where you want to cast\" 120", "wait 20", "tap 640 300"}));
    bool isGone = false;
    for (int frame = 0; frame < 180 && !isGone; ++frame)
        isGone = runLines(driver, {"wait 1", "expect texts lacks \"Tap where you want to cast\""});
    EXPECT_TRUE(isGone);
}

// The words that say where to cast stand while they are to be followed: those of the ring come with it and take no
// tap, and the hint of where to cast, which comes with the Scout's words, leaves the water once the float is on it.
TEST(LessonPace, TheWordsOfCastingStandUntilTheCast) {
    drive::Driver driver;
    ASSERT_TRUE(runLines(driver, IntoTheFirstLesson) && runLines(driver, {"autoplay until step Phase1_3_2_tap 6000"}));
    EXPECT_TRUE(runLines(
        driver, {"until text \"Tap the ring on the water to cast!\" 30", "expect buttons lacks \"TapScreen\""}));
    ASSERT_TRUE(runLines(
        driver, {"autoplay until step Phase1_9_1_freePlay 20000", "until text \"Tap where you want to cast\" 300",
                 "until button rod_icon 120", "tap 640 300"}));
    // The strip of rods goes as the rod swings; the float then flies to the water.
    bool isSwung = false;
    for (int frame = 0; frame < 180 && !isSwung; ++frame)
        isSwung = runLines(driver, {"wait 1", "expect buttons lacks \"rod_icon\""});
    ASSERT_TRUE(isSwung);
    EXPECT_TRUE(runLines(driver, {"expect seatState != \"Reel\"", "expect texts lacks \"Tap where you want to cast\""}))
        << "the line flies through no hint";
}

}  // namespace
}  // namespace tide
