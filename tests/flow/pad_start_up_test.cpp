/*
 * Plays through the pad's start-up screens, which are the attention pages, the title logo and
 * menu, and the licence pages, by pushing buttons and touching the screen. PadStartUpTest makes a
 * screen from its layout and hands over one panel once its script is ready; a test then calls
 * startIn and follows the panel's state frame by frame. The LicencePages tests need no screen:
 * they call the EULAPP functions for choosing page sets and scrolling directly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/sound/voice_priority_player.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "flow/startup/attention/starting_attention_pages.h"
#include "flow/startup/attention/starting_attention_ui.h"
#include "flow/startup/attention_messages.h"
#include "flow/title/licence/eulapp_ui.h"
#include "flow/title/pad_title/pad_title_widgets.h"
#include "framework/input/fw_touch_manager.h"
#include "framework/media/text/fw_text_ui_base.h"
#include "framework/system/fw_lang.h"
#include "framework/system/fw_sys_def.h"
#include "framework/ui/fw_sprite_reference.h"
#include "support/menu_pad_test.h"

namespace tide {
namespace {

using Page = StartingAttentionWindowUI::ContentType;

/// A screen of the pad's start-up, made from its developers' layout, with the first pad held in both hands.
class PadStartUpTest : public MenuPadTest {
protected:
    // Answers null when the path or the component is missing, so callers assert on the result. The
    // checks are EXPECT because a fatal assertion cannot be used in a function that returns a
    // value.
    template <class Panel>
    Ref<Panel> screenPanel(std::string_view layout, std::string_view path) {
        const Ref<FwUIBase> screen = make<FwUIBase>(layout);
        const Ref<SceneObject> found = screen->object().find(path);
        EXPECT_TRUE(found) << path;
        const Ref<Panel> panel = found ? found->getComponent<Panel>() : nullptr;
        // The wait runs only for a panel that exists. One that does not get ready in time is
        // recorded as a failure but still returned.
        EXPECT_TRUE(panel && runUntil([&] { return panel->isScriptReady(); })) << path;
        return panel;
    }
};

/// Runs the attention pages until they are over, pushing decide every `pushEvery` frames (never for 0), and answers
/// the pages in the order they showed and the frames it took; -1 frames when they did not end within a minute.
std::pair<std::vector<Page>, int> walkThePages(PadStartUpTest& test, StartingAttentionUI& attention, int pushEvery,
                                               const std::function<void(int)>& frames,
                                               const std::function<void()>& push) {
    // A page is added when it differs from the last one, so a page that stays for hundreds of
    // frames is listed once, while one that came back later would be listed again.
    std::vector<Page> shown;
    attention.startIn();
    for (int frame = 0; frame < 3600; ++frame) {
        const Page now = attention.getWindowUI()->getContentType();
        if (shown.empty() || shown.back() != now)
            shown.push_back(now);
        // Tested after the page is noted, so the last page is in the list when the run ends.
        if (attention.isAllContentEnd())
            return {shown, frame};
        // A push takes the place of the plain frame, and the counter goes up by one either way.
        // With pushEvery at 12 the pushes fall on turns 0, 12, 24 and so on.
        if (pushEvery > 0 && frame % pushEvery == 0)
            push();
        else
            frames(1);
    }
    (void)test;
    return {shown, -1};
}

// No line has a voice, and each once waited for its voice to end: the sequence never left its first page.
TEST_F(PadStartUpTest, TheAttentionPagesWalkThroughAllSixByThemselvesAndFasterOnDecide) {
    const Ref<StartingAttentionUI> attention =
        screenPanel<StartingAttentionUI>("layouts/flow/attention/Pf_AttentionScreen", "Attention");
    ASSERT_TRUE(attention);
    // Lends the free function this test's own way of running frames and pushing decide.
    const auto run = [&](int pushEvery) {
        return walkThePages(
            *this, *attention, pushEvery, [&](int n) { runFrames(n); }, [&] { pushPad(PadControl::South); });
    };
    const auto [alone, aloneFrames] = run(0);
    EXPECT_THAT(alone,
                testing::ElementsAre(Page::Screen, Page::Hold, Page::Control, Page::Strap, Page::Around, Page::Rest));
    // Also catches the -1 of a run that did not end, which would make the comparisons below
    // meaningless.
    ASSERT_GT(aloneFrames, 0) << "the pages never ended";
    // The five controls of the control page take five seconds each; a line is read in a few seconds.
    EXPECT_GT(aloneFrames, 60 * 30);

    // Ended, the window waits there until its owner takes it out; a second run starts again at the first page.
    attention->startOut();
    runFrames(2);
    const auto [hurried, hurriedFrames] = run(12);
    // Pushing shortens the pages but leaves none out: six are still seen.
    EXPECT_EQ(hurried.size(), 6u);
    ASSERT_GT(hurriedFrames, 0);
    // If the run alone took 2400 frames, this one would have to end in under 600.
    EXPECT_LT(hurriedFrames, aloneFrames / 4);
}

TEST_F(PadStartUpTest, ADecideOnTheControlPageBringsTheNextControlAtOnce) {
    const Ref<StartingAttentionUI> attention =
        screenPanel<StartingAttentionUI>("layouts/flow/attention/Pf_AttentionScreen", "Attention");
    ASSERT_TRUE(attention);
    attention->startIn();
    // No button is pushed on the way, so the two pages before this one have to run out by
    // themselves within the limit.
    ASSERT_TRUE(runUntil([&] { return attention->getWindowUI()->getContentType() == Page::Control; }, 1200));
    runFrames(2);
    // Searches the whole world instead of a path; the size check below guards the index 0 used
    // from there on.
    const auto controls = World::get().findComponents<StartingAttentionContentControlUI>(true);
    ASSERT_EQ(controls.size(), 1u);
    using Control = StartingAttentionContentControlUI::ControlType;
    EXPECT_EQ(controls[0]->getShownControl(), Control::Left);
    // Left, a missed cast, right and handheld: four presses finish the page.
    for (Control next : {Control::CastMiss, Control::Right, Control::Handheld}) {
        // One frame after the push the next control must already show, well before it would have
        // come by itself.
        pushPad(PadControl::South);
        runFrames(1);
        EXPECT_EQ(controls[0]->getShownControl(), next);
    }
    // The fourth push finds no further control and moves the window on to the next page.
    pushPad(PadControl::South);
    runFrames(2);
    EXPECT_EQ(attention->getWindowUI()->getContentType(), Page::Strap);
}

TEST_F(PadStartUpTest, TheAttentionLineIgnoresAnEmptyText) {
    const Ref<StartingAttentionUI> attention =
        screenPanel<StartingAttentionUI>("layouts/flow/attention/Pf_AttentionScreen", "Attention");
    ASSERT_TRUE(attention);
    const auto texts = World::get().findComponents<StartingAttentionTextUI>(true);
    ASSERT_EQ(texts.size(), 1u);
    texts[0]->startIn();
    texts[0]->changeText("Rest a while.");
    EXPECT_TRUE(texts[0]->isChanging());
    // Ends the running change, so that isChanging is known to be false before the empty text is
    // tried.
    texts[0]->skip();
    EXPECT_FALSE(texts[0]->isChanging());
    texts[0]->changeText("");
    EXPECT_FALSE(texts[0]->isChanging());
    const Ref<FwTextUIBase> line = texts[0]->object().find("Board/Line")->getComponent<FwTextUIBase>();
    // The empty text neither started a change nor wiped the line: the earlier words still stand.
    EXPECT_EQ(line->getText(), "Rest a while.");
}

// The press waited for a pad whose style the phone never reports; a touch is the press of a screen without one.
TEST_F(PadStartUpTest, TheTitlePressComesFromDecideBothShouldersOrATouchButNotOneShoulder) {
    // The touch row in the table below depends on this manager, so it is made before the logo and
    // waited for together with it.
    const Ref<FwTouchManager> touches = SceneObject::create("Touches")->addComponent<FwTouchManager>();
    const Ref<TitleLogoUI> logo = screenPanel<TitleLogoUI>("layouts/flow/pad_title/Pf_PadTitleScreen", "Logo");
    ASSERT_TRUE(logo && runUntil([&] { return touches->isScriptReady(); }));
    // Brings the logo in and waits until it stays. It is used again between presses, because a
    // press makes the logo go.
    const auto begin = [&] {
        logo->startIn();
        EXPECT_TRUE(runUntil([&] { return logo->isStay(); }, 120));
    };
    begin();
    // The first shoulder is up again before the second goes down, so the two are not down
    // together.
    pushPad(PadControl::LeftShoulder);
    pushPad(PadControl::RightShoulder);
    runFrames(2);
    EXPECT_TRUE(logo->isStay()) << "one shoulder at a time is no press";

    // A row holds a name for the failure message and the press itself. The closures capture by
    // reference and are called within this test.
    const struct {
        const char* what;
        std::function<void()> press;
    } presses[] = {
        {"decide", [&] { pushPad(PadControl::South); }},
        {"L held, R pushed",
         [&] {
             // Left goes down first and stays down while right is pushed. The release matters too:
             // a shoulder still held would leak into the rows that follow.
             holdPad(PadControl::LeftShoulder);
             pushPad(PadControl::RightShoulder);
             releasePad(PadControl::LeftShoulder);
         }},
        {"R held, L pushed",
         [&] {
             holdPad(PadControl::RightShoulder);
             pushPad(PadControl::LeftShoulder);
             releasePad(PadControl::RightShoulder);
         }},
        {"a touch", [&] { tap(at(0, 0)); }},
    };
    for (const auto& p : presses) {
        // The first row finds the logo staying from the check above; the later ones find it gone
        // and bring it in again.
        if (!logo->isStay())
            begin();
        p.press();
        // A press may already have carried the logo past the waiting state by now, so having left
        // isStay counts as well.
        EXPECT_TRUE(logo->isPushWait() || logo->isEnd() || !logo->isStay()) << p.what;
        // It goes once the prompt has jumped and the press's voice has been said.
        EXPECT_TRUE(runUntil([&] { return logo->isEnd(); }, 600)) << p.what;
        // The voice must be over when the logo ends, so that it does not run into the next row.
        EXPECT_FALSE(VoicePriorityPlayer::isPlayingVoice()) << p.what;
    }
}

TEST_F(PadStartUpTest, TheTitleMenuNamesItsThreeModesAndShowsEachOnesBadgeAndExplanation) {
    // The tests below use these by index, so the order Arcade, Story, Option is part of what is
    // checked.
    const std::vector<TitleMenuModeParam> modes = TitleMenuModeParam::createParams();
    ASSERT_EQ(modes.size(), 3u);
    EXPECT_EQ(modes[0].getTitleMenuMode(), UIDef::TitleMenuMode::Arcade);
    EXPECT_EQ(modes[1].getTitleMenuMode(), UIDef::TitleMenuMode::Story);
    EXPECT_EQ(modes[2].getTitleMenuMode(), UIDef::TitleMenuMode::Option);
    EXPECT_EQ(modes[2].getTitleMenuModeName(), "オプション");
    EXPECT_EQ(modes[2].getTitleMenuModeExplanation(), "Sound, controls and language.");

    const Ref<TitleMenuButtonUI> option =
        screenPanel<TitleMenuButtonUI>("layouts/flow/pad_title/Pf_PadTitleScreen", "Menu/Modes/Option");
    ASSERT_TRUE(option);
    option->setupTitleMenuButton(modes[2]);
    const auto badge = [&](const char* path) { return option->object().find(path)->getComponent<Image>()->sprite; };
    // Pointers are compared, so the button must show the same loaded sprite that the asset path
    // gives.
    EXPECT_EQ(badge("Face/BadgeOff").get(), Assets::load<Sprite>("art/pad_title/badge_option_off").get());
    EXPECT_EQ(badge("Face/BadgeOn").get(), Assets::load<Sprite>("art/pad_title/badge_option_on").get());

    const auto explanations = World::get().findComponents<TitleMenuExplanationUI>(true);
    ASSERT_EQ(explanations.size(), 1u);
    const Ref<FwTextUIBase> words = explanations[0]->object().find("Board/Words")->getComponent<FwTextUIBase>();
    // No frame runs between these calls and the check, so the new words must be in place as soon
    // as startChange returns.
    explanations[0]->startIn(modes[0]);
    explanations[0]->startChange(modes[1]);
    EXPECT_EQ(words->getText(), modes[1].getTitleMenuModeExplanation()) << "shown before its clip ends";
}

TEST(LicencePages, ALanguageWithoutItsPagesReadsTheJapaneseOnesOrElseTheFirstSet) {
    const auto set = [](int pages) {
        auto reference = std::make_unique<FwSpriteReference>();
        // The sprites are empty references: page sets are judged by how many pages they have, not
        // by what is on them.
        reference->setup(std::vector<Ref<Sprite>>(pages));
        return reference;
    };
    // The page counts differ, 3, 2 and 1, so that largestPageCount tells which set it came from.
    const auto en = set(3), ja = set(2), zht = set(1);
    using Lang = FwLang::Lang;
    // The ending after the prefix picks the language: En serves both kinds of English, and Korean,
    // which has no set, gets the Japanese one. The third entry carries the other document's
    // prefix; were it taken in as the Japanese set, Korean would read zht instead of ja.
    const EULAPP::PageSets withJapanese = EULAPP::buildPageSets(
        {{"Sto_EULA_SpriteRef_En", en.get()}, {"Sto_EULA_SpriteRef_Ja", ja.get()}, {"Sto_PP_SpriteRef_Ja", zht.get()}},
        "Sto_EULA_SpriteRef_");
    EXPECT_EQ(withJapanese.sets.at(Lang::AmericanEnglish).get(), en.get());
    EXPECT_EQ(withJapanese.sets.at(Lang::BulitishEnglish).get(), en.get());
    EXPECT_EQ(withJapanese.sets.at(Lang::Korean).get(), ja.get());
    EXPECT_EQ(withJapanese.largestPageCount, 3);

    // A set of documents with no Japanese pages once read a set that is not there.
    const EULAPP::PageSets withoutJapanese = EULAPP::buildPageSets(
        {{"Sto_PP_SpriteRef_ZhT", zht.get()}, {"Sto_PP_SpriteRef_En", en.get()}}, "Sto_PP_SpriteRef_");
    // Without Japanese pages, a language that has no set reads the first in the list, here the
    // traditional Chinese one.
    EXPECT_EQ(withoutJapanese.sets.at(Lang::TraditionalChinese).get(), zht.get());
    EXPECT_EQ(withoutJapanese.sets.at(Lang::Japanese).get(), zht.get());
    // With no sets at all the count is 1 and not 0.
    EXPECT_EQ(EULAPP::buildPageSets({}, "Sto_PP_SpriteRef_").largestPageCount, 1);
}

TEST(LicencePages, AColumnOfPagesScrollsFifteenAFrameBetweenItsEnds) {
    // The height of one page. The scroll range is the pages beyond the first: one page gives 0,
    // four give 3 * 560 = 1680.
    const float h = 560;
    EXPECT_FLOAT_EQ(EULAPP::pageScrollMax(1, h), 0);
    EXPECT_FLOAT_EQ(EULAPP::pageScrollMax(4, h), 3 * h);
    // A row gives the position, the two buttons and the position expected next. From 1675, down
    // would reach 1690 and is held at 1680; from 0, up stays at 0. With both held, up wins: 20
    // becomes 5.
    const struct {
        float at;
        bool up, down;
        float then;
    } steps[] = {{0, true, false, 0},
                 {0, false, true, 15},
                 {3 * h - 5, false, true, 3 * h},
                 {20, true, true, 5},
                 {20, false, false, 20}};
    for (const auto& s : steps)
        EXPECT_FLOAT_EQ(EULAPP::scrollPages(s.at, 3 * h, s.up, s.down), s.then) << s.at << s.up << s.down;
}

TEST_F(PadStartUpTest, TheLicencePagesOpenBothDocumentsScrollThemAndEndWithTheAnswer) {
    const Ref<EULAPPUI> licence = screenPanel<EULAPPUI>("layouts/flow/licence/Pf_LicencePagesScreen", "Licence");
    ASSERT_TRUE(licence);
    using Doc = EULAPPUI::ButtonType;
    using State = EULAPPUI::State;
    licence->startIn();
    ASSERT_TRUE(runUntil([&] { return licence->getState() == State::Selecting; }, 120));
    EXPECT_EQ(licence->getCurrentButtonType(), Doc::Agree);
    // The buttons stand in a column, EULA above PP above the row of answers, and the cursor starts
    // on Agree in that row.
    pushPad(PadControl::Up);
    EXPECT_EQ(licence->getCurrentButtonType(), Doc::PP);
    pushPad(PadControl::Up);
    EXPECT_EQ(licence->getCurrentButtonType(), Doc::EULA);
    pushPad(PadControl::Up);
    EXPECT_EQ(licence->getCurrentButtonType(), Doc::EULA) << "nothing above the first";

    pushPad(PadControl::South);
    ASSERT_TRUE(runUntil([&] { return licence->getState() == State::ViewEULA; }, 120));
    // Two pages one below the other leave something to scroll, so the range must be above zero.
    EXPECT_EQ(licence->getPageCount(), 2);
    EXPECT_GT(licence->getPagePosYMax(), 0);
    holdPad(PadControl::Down);
    runFrames(4);
    EXPECT_FLOAT_EQ(licence->getPagePosY(), 5 * EULAPPUI::PAGE_SCROLL_VALUE);  // the hold is a frame too
    // Far more frames than the range needs: the position must stop at the maximum and not run past
    // it.
    runFrames(120);
    EXPECT_FLOAT_EQ(licence->getPagePosY(), licence->getPagePosYMax());
    // Released before the cursor is used again, since a held Down would act there too.
    releasePad(PadControl::Down);

    // Back from a document, the cursor stands on that document's button.
    pushPad(PadControl::East);
    runFrames(1);
    EXPECT_EQ(licence->getState(), State::Selecting);
    EXPECT_EQ(licence->getCurrentButtonType(), Doc::EULA);

    // From EULA two steps down pass PP and reach Agree; Disagree lies to its right.
    pushPad(PadControl::Down);
    pushPad(PadControl::Down);
    pushPad(PadControl::Right);
    EXPECT_EQ(licence->getCurrentButtonType(), Doc::Disagree);
    pushPad(PadControl::South);
    ASSERT_TRUE(runUntil([&] { return licence->isEnd(); }, 240));
    // isEnd comes with either answer, so the owner has to ask isAgree to learn which one was
    // given.
    EXPECT_FALSE(licence->isAgree());
}

// From the game's second version on, X in a document opens the list of its languages: the language it shows keeps the
// place read, another starts again at the top. The first version offers none.
TEST_F(PadStartUpTest, TheLicencePagesChangeTheirLanguageFromTheSecondVersionOn) {
    const Ref<EULAPPUI> licence = screenPanel<EULAPPUI>("layouts/flow/licence/Pf_LicencePagesScreen", "Licence");
    ASSERT_TRUE(licence);
    using State = EULAPPUI::State;
    using Lang = FwLang::Lang;
    // Opens the first document: two steps up from Agree stand on EULA. A failed ASSERT here leaves
    // the lambda and not the test.
    const auto openLicence = [&] {
        licence->startIn();
        ASSERT_TRUE(runUntil([&] { return licence->getState() == State::Selecting; }, 120));
        pushPad(PadControl::Up);
        pushPad(PadControl::Up);
        pushPad(PadControl::South);
        ASSERT_TRUE(runUntil([&] { return licence->getState() == State::ViewEULA; }, 120));
    };
    // Steps count upwards from the language now shown, so 0 picks the same one again. The frames
    // run after opening the list and after a step give it time to move before the next push.
    const auto chooseLanguage = [&](int stepsUp) {
        pushPad(PadControl::West);
        ASSERT_EQ(licence->getState(), State::LanguateSelecting);
        runFrames(30);
        for (int step = 0; step < stepsUp; ++step) {
            pushPad(PadControl::Up);
            runFrames(15);
        }
        pushPad(PadControl::South);
        ASSERT_TRUE(runUntil([&] { return licence->getState() == State::ViewEULA; }, 120));
    };

    // Set before the pages open, and changed below while the document is still open; the list then
    // appears, so the version is looked at when the button is pushed.
    FwSysDef::initAppVersion("1.0.0");
    openLicence();
    EXPECT_EQ(licence->getLanguage(), Lang::AmericanEnglish);
    pushPad(PadControl::West);
    EXPECT_EQ(licence->getState(), State::ViewEULA) << "the first version has no list";

    FwSysDef::initAppVersion("1.1.0");
    // Scrolls away from the top first. At position 0, keeping the place and starting again would
    // look the same.
    holdPad(PadControl::Down);
    runFrames(9);
    releasePad(PadControl::Down);
    const float read = licence->getPagePosY();
    ASSERT_GT(read, 0);
    chooseLanguage(0);
    EXPECT_EQ(licence->getLanguage(), Lang::AmericanEnglish);
    EXPECT_FLOAT_EQ(licence->getPagePosY(), read);

    // Two steps up the list lead from American English to Japanese, whose pages start at the top.
    chooseLanguage(2);
    EXPECT_EQ(licence->getLanguage(), Lang::Japanese);
    EXPECT_FLOAT_EQ(licence->getPagePosY(), 0);
    EXPECT_EQ(licence->getPageCount(), 2);
    // The version is set through a static call and is not tied to this test's screen, so it is put
    // back for the tests that follow.
    FwSysDef::initAppVersion("1.0.0");
}

}  // namespace
}  // namespace tide
