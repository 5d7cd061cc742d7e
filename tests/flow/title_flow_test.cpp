/*
 * Launches the game through scripted driver lines and checks what the player meets between
 * start-up and the first loading: the choice of language, the caution, the title and its popups. A
 * driver stands for one launch, and two drivers given the same data folder stand for a launch and
 * a later one, so the first has to be gone before the second opens that folder. Lines that later
 * steps rest on are asserted, while the outcome under test is mostly expected. The backdrop tests
 * also read the running world to measure objects on the screen, and a few tables call the decision
 * functions directly without any driver.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "drive/driver.h"
#include "engine/platform/headless/temporary_folder.h"
#include "engine/platform/screen.h"
#include "engine/platform/services/adverts.h"
#include "engine/scene/world.h"
#include "flow/startup/starting_panels.h"
#include "flow/startup/starting_scene_controller.h"
#include "flow/title/mobile_title_ui.h"
#include "flow/title/title_scene_controller.h"
#include "support/driver_lines.h"
#include "support/screen_place.h"

namespace tide {
namespace {

// Stops with the terms open and unanswered, so each test goes on with its own answer. It needs a
// data folder in which the terms were never agreed: once they are, Start leads straight to loading
// and the Agree button never comes.
const std::vector<std::string> ToTheTerms = {"until screen Title 900", "until button Start", "tap Start",
                                             "until button Agree"};

class TitleFlow : public testing::Test {
protected:
    // Drivers made with these options within one test share a folder, which is how a second launch
    // finds what the first one kept.
    HeadlessOptions options() const { return {.dataDir = _folder.path()}; }

    // The test framework builds a new fixture for each test, so no save passes from one test to
    // the next. As a member it also outlives the drivers, which are locals of the test body.
    TemporaryFolder _folder;
};

TEST_F(TitleFlow, AsksNothingAgainOnASecondLaunch) {
    {
        // The block ends this driver's life before the second launch opens the same folder.
        drive::Driver first(options());
        ASSERT_TRUE(runLines(first, ToTheTerms));
        ASSERT_TRUE(runLines(
            first, {"tap Agree", "until button Button2", "tap Button2", "until text \"Now loading…\" 120", "quit"}));
    }
    drive::Driver second(options());
    // The script reaches loading with no tap on Agree or on an advert button, so a question asked
    // again would hold it up before the two checks for missing words are reached.
    EXPECT_TRUE(runLines(
        second, {"until screen Title 900", "until button Start", "tap Start", "until text \"Now loading…\" 120",
                 "expect texts lacks \"Before you set sail\"", "expect texts lacks \"Adverts for you?\"", "quit"}));
}

TEST_F(TitleFlow, KeepsARefusalOfAdvertsChosenForThePlayer) {
    {
        drive::Driver first(options());
        ASSERT_TRUE(runLines(first, ToTheTerms));
        // Button1 is the refusal on the advert question; the test above takes the other answer,
        // Button2.
        ASSERT_TRUE(
            runLines(first, {"tap Agree", "until button Button1", "tap Button1", "until text \"Now loading…\" 120"}));
        // Read while the first launch still runs, so the refusal is shown to work at once and not
        // only after it is loaded again.
        EXPECT_FALSE(first.session().platform().adverts().hasConsent());
        ASSERT_TRUE(runLines(first, {"quit"}));
    }
    // The terms, already agreed, imply consent; the player's own answer must win over them at every launch.
    drive::Driver second(options());
    // Only Start is tapped here, so the answer read below can come from nothing but what the first
    // launch kept.
    ASSERT_TRUE(runLines(
        second, {"until screen Title 900", "until button Start", "tap Start", "until text \"Now loading…\" 120"}));
    EXPECT_FALSE(second.session().platform().adverts().hasConsent());
}

// The back key on the advert question chooses for the player, so the question says which answer it gives.
TEST_F(TitleFlow, TheBackKeyOnTheAdvertQuestionAnswersNoAsTheWordsSay) {
    drive::Driver driver(options());
    ASSERT_TRUE(runLines(driver, ToTheTerms));
    ASSERT_TRUE(
        runLines(driver, {"tap Agree", "until button Button1", "wait 30", "expect texts has \"Pressing back answers\"",
                          "back", "until text \"Now loading…\" 120"}));
    // The same outcome as a tap on Button1, reached without touching either button.
    EXPECT_FALSE(driver.session().platform().adverts().hasConsent());
}

TEST_F(TitleFlow, RefusingTheTermsWarnsAndWaitsForAnotherStart) {
    drive::Driver driver(options());
    ASSERT_TRUE(runLines(driver, ToTheTerms));
    // Button1 is tapped on two different popups: first on the terms, to refuse them, then on the
    // warning, to close it. Waiting for "Not yet!" in between keeps the second tap from landing on
    // the terms. The refusal is not remembered as an answer, so the next Start opens the terms
    // again.
    EXPECT_TRUE(runLines(driver, {"tap Button1", "until text \"Not yet!\"", "until button Button1", "tap Button1",
                                  "until button Start", "expect texts lacks \"Before you set sail\"", "tap Start",
                                  "until button Agree", "expect texts has \"Before you set sail\""}));
}

// The warning opens as the title takes its back key again, and the key must close the warning, not ask to leave.
TEST_F(TitleFlow, TheBackKeyClosesTheWarningAfterRefusedTermsAndThenAsksToLeave) {
    drive::Driver driver(options());
    ASSERT_TRUE(runLines(driver, ToTheTerms));
    // One press of back must do one thing. After it the warning is gone and the question to leave
    // is absent too, which shows that the title did not take the same press; only the second
    // press, once Start is back, asks to leave.
    EXPECT_TRUE(
        runLines(driver, {"tap Button1", "until text \"Not yet!\"", "until button Button1", "wait 20", "back",
                          "wait 40", "expect texts lacks \"Not yet!\"", "expect texts lacks \"Leave the game?\"",
                          "until button Start", "back", "until text \"Leave the game?\""}));
}

TEST_F(TitleFlow, ClosingTheTermsReturnsToTheTitleWithoutAWarning) {
    for (const char* close : {"tap Close", "back"}) {
        // Made anew on each pass and without the fixture's folder, because both ways of closing
        // have to begin from terms that nobody has answered.
        drive::Driver driver;
        ASSERT_TRUE(runLines(driver, ToTheTerms));
        // Closing is neither agreeing nor refusing: unlike a refusal it brings no warning, and
        // unlike agreement it does not go on to the adverts.
        EXPECT_TRUE(runLines(driver, {close, "until button Start", "wait 20", "expect texts lacks \"Not yet!\"",
                                      "expect texts lacks \"Before you set sail\""}))
            << close;
    }
}

TEST_F(TitleFlow, APageThatCannotBeReachedEndsOnTheTitle) {
    drive::Driver driver(options());
    ASSERT_TRUE(runLines(driver, ToTheTerms));
    // The failure is switched on only after the terms are open, so it strikes the Privacy page
    // alone. Button1 then closes the error, and the player must land on the title with the terms
    // gone, not back in front of them.
    EXPECT_TRUE(runLines(
        driver, {"fail web on", "tap Privacy", "until text \"Connection error\"", "wait 20", "tap Button1", "wait 20",
                 "until screen Title 900", "until button Start", "expect texts lacks \"Before you set sail\""}));
}

TEST_F(TitleFlow, TheBackKeyAsksToLeaveAndCanBeAskedAgain) {
    drive::Driver driver(options());
    // Back is pressed three times: the first opens the question, the second closes it, and the
    // third opens it again. The last one would fail if closing the question left the title deaf to
    // the key.
    EXPECT_TRUE(runLines(driver, {"until screen Title 900", "until button Start", "back",
                                  "until text \"Leave the game?\"", "until button Button1", "back", "wait 20",
                                  "expect texts lacks \"Leave the game?\"", "back", "until text \"Leave the game?\""}));
}

// Quitting saves the game once there is a game to save: the question to leave says so, and on a first launch, before
// the first Start, it says that there is nothing to keep rather than promise a catch that was never made.
TEST_F(TitleFlow, TheQuestionToLeaveSaysWhatQuittingKeeps) {
    // Opens the question to leave and waits for its button, and can be run on a folder with or
    // without a save, since it never taps Start.
    const std::vector<std::string> ask = {"until screen Title 900", "until button Start", "back",
                                          "until text \"Leave the game?\"", "until button Button1"};
    {
        // This launch quits from the title without a Start, the case in which there is nothing to
        // keep.
        drive::Driver first(options());
        ASSERT_TRUE(runLines(first, ask));
        EXPECT_TRUE(runLines(first, {"expect texts has \"there is nothing to save\"",
                                     "expect texts lacks \"saved for next time\"", "quit"}));
    }
    EXPECT_FALSE(std::filesystem::exists(_folder.path() / "savedata")) << "nothing was kept, as the words said";
    {
        // Goes past Start and both questions to loading, so that quitting now leaves a save for
        // the third launch.
        drive::Driver second(options());
        ASSERT_TRUE(runLines(second, ToTheTerms));
        ASSERT_TRUE(runLines(
            second, {"tap Agree", "until button Button2", "tap Button2", "until text \"Now loading…\" 120", "quit"}));
    }
    // Asserted, because the words of the third launch mean nothing unless there is a save on the
    // disk.
    ASSERT_TRUE(std::filesystem::exists(_folder.path() / "savedata"));
    drive::Driver third(options());
    ASSERT_TRUE(runLines(third, ask));
    EXPECT_TRUE(runLines(third, {"expect texts has \"Everything so far is saved for next time.\"",
                                 "expect texts lacks \"nothing to save\""}));
}

// A save that cannot be read, an empty one, or anything that is no file in its place, is set aside at the first
// Start; the player is told so at once, and where it was kept, and never again.
TEST(UnreadableSave, IsToldOnceWithWhereItWasKept) {
    // Each entry puts something different where the save belongs: a file of 32800 letters, a
    // folder with another inside it, a named pipe and an empty file. The pipe matters because a
    // plain open for reading would block until somebody writes to it, and the launch would hang
    // instead of telling the player. A failed assertion in an entry returns from that entry only,
    // not from the test.
    const std::function<void(const std::filesystem::path&)> damages[] = {
        [](const auto& save) { std::ofstream(save) << std::string(32800, 'x'); },
        [](const auto& save) { std::filesystem::create_directories(save / "inside"); },
        [](const auto& save) { ASSERT_EQ(::mkfifo(save.c_str(), 0600), 0); },
        [](const auto& save) { std::ofstream(save).close(); },
    };
    const std::string told = "Your old save could not be read";
    for (size_t damage = 0; damage < std::size(damages); ++damage) {
        SCOPED_TRACE(damage);
        TemporaryFolder folder;
        // The damage has to be in place before the driver is made, so that the launch finds it.
        damages[damage](folder.path() / "savedata");
        {
            drive::Driver first({.dataDir = folder.path()});
            ASSERT_TRUE(runLines(first, {"until screen Title 900", "until button Start", "tap Start",
                                         "until text \"" + told + "\" 120"}));
            // The notice must name the full path up to "savedata.unreadable-"; whatever follows
            // that prefix is left open, so the test does not depend on how the rest of the name is
            // chosen.
            const Value texts = first.run("state")["texts"];
            EXPECT_TRUE(std::ranges::any_of(texts.items(), [&](const Value& text) {
                return text.asString().find((folder.path() / "savedata.unreadable-").string()) != std::string::npos;
            })) << "where it was kept";
            // Plays on to Home before quitting, so the next launch follows a game that was really
            // under way.
            ASSERT_TRUE(runLines(first, {"autoplay until screen Home 6000", "quit"}));
        }
        drive::Driver second({.dataDir = folder.path()});
        EXPECT_TRUE(runLines(second, {"until screen Title 900", "until button Start", "tap Start",
                                      "until screen Home 3000", "expect texts lacks \"" + told + "\""}));
    }
}

TEST(StartingLanguage, TakesFiveLanguagesFromTheDeviceAndAsksForAnyOther) {
    using enum FwLang::Lang;
    // Each case pairs the language of the texts with that of the voices, or holds nothing when the
    // player has to be asked. Korean and both kinds of Chinese have their own texts but English
    // voices. A region may follow a hyphen or an underscore: "zh_TW" gives Traditional Chinese
    // just as "zh-Hant" does.
    const struct {
        const char* device;
        std::optional<std::pair<FwLang::Lang, FwLang::Lang>> expected;
    } cases[] = {{"en", {{AmericanEnglish, AmericanEnglish}}},
                 {"en-GB", {{AmericanEnglish, AmericanEnglish}}},
                 {"ja", {{Japanese, Japanese}}},
                 {"ko", {{Korean, AmericanEnglish}}},
                 {"zh-Hans", {{SimplifiedChinese, AmericanEnglish}}},
                 {"zh-Hant", {{TraditionalChinese, AmericanEnglish}}},
                 {"zh_TW", {{TraditionalChinese, AmericanEnglish}}},
                 {"fr", std::nullopt},
                 {"", std::nullopt}};
    for (const auto& c : cases) {
        const auto languages = languagesOfDevice(c.device);
        // Stops at a mismatch, so that when a language is found below, the expected pair is known
        // to be there to read.
        ASSERT_EQ(languages.has_value(), c.expected.has_value()) << c.device;
        if (languages) {
            EXPECT_EQ(languages->text, c.expected->first) << c.device;
            EXPECT_EQ(languages->voice, c.expected->second) << c.device;
        }
    }
}

TEST(StartingLanguage, TheBackKeyWhileThePopupComesInChoosesNothing) {
    drive::Driver driver({.language = "fr"});
    // Back is pressed once as the popup's text appears and again a little later. If either press
    // had picked a language, the tap on Button1 would confirm it and leave; instead the screen is
    // still Starting with English on offer.
    EXPECT_TRUE(runLines(
        driver, {"until text \"Language · 言語 · 언어 · 语言\" 900", "back", "wait 30", "back", "until button English",
                 "tap Button1", "wait 30", "expect screen == Starting", "expect buttons has English"}));
}

TEST(StartingLanguage, TheLastLanguagePickedBeforeOkIsTheOneThatLoads) {
    drive::Driver driver({.language = "fr"});
    // Korean is tapped last, after English and Japanese, and the title must show a Korean text. A
    // choice that stuck at the first tap would bring up the English title.
    EXPECT_TRUE(
        runLines(driver, {"until button English 900", "tap English", "wait 2", "tap 日本語", "wait 2", "tap 한국어",
                          "wait 2", "tap Button1", "until screen Title 900", "expect texts has \"클라우드\""}));
}

// The sea behind the choice of language and the caution fills the window at every shape: in one nearly square it
// stopped short of the top and the bottom, which showed flat bands.
TEST(StartingBackdrop, TheSeaAndItsLightCoverTheWholeWindowAtEveryShape) {
    // From nearly square, 900 by 860, to more than twice as wide as high, 1680 by 720.
    for (const auto& [width, height] :
         {std::pair(900, 860), std::pair(960, 720), std::pair(1280, 720), std::pair(1680, 720)}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        drive::Driver driver({.language = "fr", .width = width, .height = height});
        ASSERT_TRUE(runLines(driver, {"until button English 900", "wait 20"}));
        // Built from the screen's own size, the space in which the parts are measured.
        const Rect window{0, 0, float(Screen::width()), float(Screen::height())};
        const std::vector<Ref<StartingBGUI>> backdrops = World::get().findComponents<StartingBGUI>();
        ASSERT_EQ(backdrops.size(), 1u);
        for (const char* part : {"Sea", "Beams"}) {
            const Ref<SceneObject> object = backdrops[0]->getSceneObject()->findChildRecursion(part);
            ASSERT_TRUE(object) << part;
            // The window has to lie inside the part, not the part inside the window: the sea may
            // reach past the edges but may not stop short of them.
            EXPECT_TRUE(inside(window, screenPlaceOf(*object))) << part;
        }
    }
}

// The bubbles of the start-up's sea and of the title's rise from the foot of the window to past its top at every
// shape: in one nearly square they came out of the water a quarter of the way up and were gone short of the top.
template <typename Backdrop>
void expectBubblesRiseThroughTheWindow(const char* language, const std::vector<std::string>& toScreen) {
    // Backdrop is the component whose object holds the bubbles, and toScreen must bring the game
    // to where exactly one of them exists.
    for (const auto& [width, height] :
         {std::pair(900, 860), std::pair(960, 720), std::pair(1280, 720), std::pair(1680, 720)}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        drive::Driver driver({.language = language, .width = width, .height = height});
        ASSERT_TRUE(runLines(driver, toScreen));
        const std::vector<Ref<Backdrop>> backdrops = World::get().findComponents<Backdrop>();
        ASSERT_EQ(backdrops.size(), 1u);
        std::vector<Ref<SceneObject>> bubbles;
        // Bubbles are found by number from Bubble0 up to the first number missing, so their count
        // is not fixed here, but a gap in the numbering would leave the later ones unmeasured.
        for (int i = 0;; ++i) {
            const Ref<SceneObject> bubble =
                backdrops[0]->getSceneObject()->findChildRecursion(fmt::format("Bubble{}", i));
            if (!bubble)
                break;
            bubbles.push_back(bubble);
        }
        // With no bubbles the loops below would check nothing and pass.
        ASSERT_FALSE(bubbles.empty());
        // Lowest and highest place of each bubble over more than its longest rise.
        std::vector<std::pair<float, float>> reach(bubbles.size(), {1e9f, -1e9f});
        // Looks 120 times, 5 apart, for a span of 600.
        for (int look = 0; look < 120; ++look) {
            ASSERT_TRUE(runLines(driver, {"wait 5"}));
            for (size_t i = 0; i < bubbles.size(); ++i) {
                const Rect place = screenPlaceOf(*bubbles[i]);
                // Heights count up from the foot of the window, and y is the lower edge of the
                // bubble. The extreme starting values give way to the first place measured.
                reach[i] = {std::min(reach[i].first, place.y), std::max(reach[i].second, place.y)};
            }
        }
        for (size_t i = 0; i < bubbles.size(); ++i) {
            // In a window 860 high a bubble must at some time be lower than 172, and at 720 lower
            // than 144.
            EXPECT_LT(reach[i].first, 0.2f * float(height)) << "Bubble" << i << " starts too high";
            // The lower edge has to pass the top, so the whole bubble is out of sight before it
            // starts again.
            EXPECT_GT(reach[i].second, float(height)) << "Bubble" << i << " goes before the top";
        }
    }
}

TEST(StartingBackdrop, ItsBubblesRiseFromTheFootToPastTheTopAtEveryShape) {
    // A language with no texts of its own holds the start-up at its choice of language.
    expectBubblesRiseThroughTheWindow<StartingBGUI>("fr", {"until button English 900"});
}

TEST(TitleBackdrop, ItsBubblesRiseFromTheFootToPastTheTopAtEveryShape) {
    expectBubblesRiseThroughTheWindow<MobileTitleUI>("en", {"until screen Title 900", "until button Start"});
}

// It says that it goes on by itself as well as at a tap, and does both.
TEST(StartingCaution, LeavesAtTheFirstTouchOnceInOrByItselfAfterFourSeconds) {
    // Gives the frame at which the title is reached, from a fresh driver each time so that the two
    // counts are comparable. It returns a value, so its checks are expectations: a fatal assertion
    // is only allowed in a function that returns nothing.
    const auto frameOfTitle = [](bool isTouched) {
        drive::Driver driver;
        EXPECT_TRUE(runLines(driver, {"until text \"Moves on in a moment, or tap\" 900", "wait 20",
                                      "expect texts lacks \"Tap to continue\""}));
        if (isTouched)
            EXPECT_TRUE(runLines(driver, {"tap 640 360"}));
        EXPECT_TRUE(runLines(driver, {"until screen Title 900"}));
        return driver.run("state")["frame"].asInteger();
    };
    // Both runs are alike but for the touch. If the touch did nothing, the two frames would be
    // about the same and the difference near 0, far from the 80 asked for.
    const int64_t touched = frameOfTitle(true);
    const int64_t waited = frameOfTitle(false);
    // Four seconds, less the frames that the touch came after.
    EXPECT_GT(waited - touched, 80) << touched << " " << waited;
}

TEST(TitleHandOver, PlaysTheTutorialStageOfAnUnfinishedFishingPhase) {
    // A stage is given only when it is the first tutorial and the phase is one that is fished:
    // Phase4 gives tutorial4, while Phase5 and Invalid give none. Outside the first tutorial even
    // Phase1 gives none.
    const struct {
        bool isFirstTutorial;
        TutorialPhase phase;
        std::optional<ArcadeStageId> stage;
    } cases[] = {{true, TutorialPhase::Phase1, ArcadeStageId::tutorial1},
                 {true, TutorialPhase::Phase4, ArcadeStageId::tutorial4},
                 {true, TutorialPhase::Phase5, std::nullopt},
                 {true, TutorialPhase::Invalid, std::nullopt},
                 {false, TutorialPhase::Phase1, std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(tutorialStageOfPhase(c.isFirstTutorial, c.phase), c.stage)
            << c.isFirstTutorial << " " << int(c.phase);
}

TEST(TitlePopupWait, QuitsOnYesAndGoesBackToTheTitleOnNo) {
    using namespace Popups;
    // The answer follows the button as soon as it is decided and stays the same once the popup has
    // ended. With no status yet, or a decision that names no button, the title goes on waiting.
    const struct {
        PopupStatus status;
        ButtonType decided;
        TitlePopupWaitAnswer expected;
    } cases[] = {{PopupStatus::None, ButtonType::Invalid, TitlePopupWaitAnswer::Wait},
                 {PopupStatus::ButtonDecided, ButtonType::No, TitlePopupWaitAnswer::TitleWait},
                 {PopupStatus::ButtonDecided, ButtonType::Yes, TitlePopupWaitAnswer::Quit},
                 {PopupStatus::Ended, ButtonType::No, TitlePopupWaitAnswer::TitleWait},
                 {PopupStatus::Ended, ButtonType::Yes, TitlePopupWaitAnswer::Quit},
                 {PopupStatus::ButtonDecided, ButtonType::Invalid, TitlePopupWaitAnswer::Wait}};
    for (const auto& c : cases) {
        // A new result for each case, so nothing set for one carries over to the next.
        PopupResult result;
        result.setPopupStatus(c.status);
        result.setDecidedButton(c.decided);
        EXPECT_EQ(titlePopupWaitAnswer(result), c.expected) << int(c.status) << " " << int(c.decided);
    }
}

}  // namespace
}  // namespace tide
