#include <gmock/gmock.h>

#include "data/tables/system/help_tables.h"
#include "data/text/data_table_text_manager.h"
#include "engine/core/problems.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_queries.h"
#include "flow/tutorial/help_content_parameter.h"
#include "flow/tutorial/help_window_ui.h"
#include "flow/tutorial/tutorial_panels.h"
#include "flow/tutorial/tutorial_scene_controller.h"
#include "framework/app/fw_app_manager.h"
#include "framework/input/fw_input_manager.h"
#include "framework/media/assets/fw_asset_request_pack.h"
#include "framework/media/text/fw_ruby_analysis.h"
#include "framework/scene/fw_scene_director_base.h"
#include "framework/script/fw_game_time.h"
#include "messages/hud/flow_messages.h"
#include "messages/tutorial/help_messages.h"
#include "player_data/save_data.h"
#include "support/game_test.h"
#include "support/screen_place.h"
#include "ui/ui_sd_def.h"

namespace tide {
namespace {

using Ctrl = AppTutorialCtrlMessage;
using State = AppTutorialStateMessage::State;
using testing::ElementsAre;
using testing::IsEmpty;

TIDE_ENUM(TutorialTestScreen, int32_t, HelpOnly = 120);

/// A screen of the tutorial scene alone.
class HelpOnlyDirector final : public FwSceneDirectorBase {
    void processLoad() override { loadScenes({"BuildScn_Tutorial"}); }
    void callbackConnectedSceneController(Ref<FwSceneControllerBase> controller) override {
        if (const Ref<TutorialSceneController> tutorial = controller.as<TutorialSceneController>())
            global<Ref<TutorialSceneController>>() = tutorial;
    }
};

constexpr HelpId Basics = HelpId::TipsMobile_000_ScreenO;  // three pages
constexpr HelpId Missions = HelpId::TipsMobile_007_ScreenO;
constexpr HelpId Roulette = HelpId::TipsMobile_011_ScreenO;
constexpr HelpId NoPages = HelpId::Mobile_Home;  // a help that the tips dictionary does not know

class TutorialHelpTest : public GameTest, public Object {
protected:
    explicit TutorialHelpTest(const HeadlessOptions& options = {}) : GameTest(options) {}

    void SetUp() override {
        root().getSceneDirectorDef().add<HelpOnlyDirector>(TutorialTestScreen::HelpOnly);
        ASSERT_TRUE(bootInto(TutorialTestScreen::HelpOnly));
        root().safeAddComponent<AppSaveDataManager>();
        FwMessagingSystemManager::attachListener<AppTutorialStateMessage>(
            {this, [this](AppTutorialStateMessage& message) { answers.push_back(message.state); }});
        FwMessagingSystemManager::attachListener<Ctrl>({this, [this](Ctrl& message) {
                                                            if (message.ctrlType ==
                                                                Ctrl::CtrlType::TutorialHelpOutAnime)
                                                                ++pagesClosed;
                                                        }});
        ASSERT_TRUE(controller());
    }

    static Ref<TutorialSceneController> controller() { return global<Ref<TutorialSceneController>>(); }
    static Ref<HelpWindowUI> window() { return controller()->getTutorialHelpUI()->getHelpWindow(); }

    /// Runs until the window shows its pages, or fails.
    [[nodiscard]] bool waitForPages() {
        return runUntil([] { return window()->isStay(); }, 120);
    }
    void closePage() {
        AppHelpWindowCloseButtonMessage::sendMsg_setupClicked();
        runSeconds(0.6f);
    }

    std::vector<State> answers;
    int pagesClosed = 0;
};

TEST_F(TutorialHelpTest, ShowsASequenceUnderOnePauseAndAnswersOnceAtTheEnd) {
    Ctrl::sendMsg_setupTutorialHelpStart({Missions, Roulette, Basics});
    ASSERT_TRUE(waitForPages());
    EXPECT_TRUE(FwGameTime::isPause());
    EXPECT_TRUE(UISDDef::sd_isVisitedHelp(Missions));
    EXPECT_FALSE(UISDDef::sd_isVisitedHelp(Roulette));  // marked only as its turn comes

    closePage();
    ASSERT_TRUE(waitForPages());
    EXPECT_TRUE(UISDDef::sd_isVisitedHelp(Roulette));
    closePage();
    ASSERT_TRUE(waitForPages());
    EXPECT_EQ(window()->getPageCount(), 3);
    EXPECT_FALSE(window()->isCloseButtonShown());  // only the last page brings the close button
    EXPECT_THAT(answers, IsEmpty());

    closePage();
    EXPECT_FALSE(controller()->isShowingHelp());
    EXPECT_FALSE(FwGameTime::isPause());
    EXPECT_THAT(answers, ElementsAre(State::TutorialHelpEnded));
    EXPECT_EQ(pagesClosed, 3);
}

// The last page's close button stands inside the window's rim, clear of its edges, even at the top of its pulse.
TEST_F(TutorialHelpTest, TheCloseButtonStandsInsideTheWindow) {
    Ctrl::sendMsg_setupTutorialHelpStart(Roulette);
    ASSERT_TRUE(waitForPages());
    ASSERT_TRUE(window()->isCloseButtonShown());
    const Ref<SceneObject> close = window()->getSceneObject()->find("Closer/Close");
    const Ref<SceneObject> frame = window()->getSceneObject()->find("Window");
    ASSERT_TRUE(close && frame);
    Rect edge = screenPlaceOf(*frame);
    const float rim = 12;
    edge = {edge.x + rim, edge.y + rim, edge.width - 2 * rim, edge.height - 2 * rim};
    for (int frames = 0; frames < 90; frames += 5) {
        runFrames(5);
        EXPECT_TRUE(inside(screenPlaceOf(*close), edge)) << "after " << frames << " frames";
    }
    closePage();
}

TEST_F(TutorialHelpTest, RefusesWhatIsNotToBeShown) {
    UISDDef::sd_supplyHelp(Roulette);
    const struct {
        const char* what;
        std::vector<HelpId> ids;
        bool isForced;
        bool isShown;
        std::vector<State> answers;
    } cases[] = {
        // Whoever asks is answered, even when nothing can show.
        {"nothing asked", {}, false, false, {State::TutorialHelpCancel}},
        {"an arcade help", {HelpId::ArcadeGame_RodSelect}, false, false, {State::TutorialHelpCancel}},
        {"arcade helps, forced",
         {HelpId::ArcadeGame_Reel, HelpId::ArcadeGame_SP},
         true,
         false,
         {State::TutorialHelpCancel}},
        {"another arcade menu help", {HelpId::ArcadeMenu_Mission}, false, false, {State::TutorialHelpCancel}},
        {"the arcade menu's greeting", {HelpId::ArcadeMenu}, false, true, {}},
        {"a page already read", {Roulette}, false, false, {State::TutorialHelpCancel}},
        {"a page read, but forced", {Roulette}, true, true, {}},
    };
    for (const auto& c : cases) {
        answers.clear();
        Ctrl::sendMsg_setupTutorialHelpStart(c.ids, c.isForced);
        runFrames(5);
        EXPECT_EQ(controller()->isShowingHelp(), c.isShown) << c.what;
        EXPECT_EQ(FwGameTime::isPause(), c.isShown) << c.what;
        EXPECT_EQ(answers, c.answers) << c.what;
        if (c.isShown)
            closePage();
    }
}

// However the close is seen first, by the window or by the panel around it, the back key is the screen's again once a
// sequence of pages has closed.
TEST_F(TutorialHelpTest, TheBackKeyIsTheScreensAgainAfterTheLastPage) {
    int screenBacks = 0;
    const Ref<FwInputManager> input = FwInputManager::Instance();
    ASSERT_TRUE(input);
    input->setOnAndroidBackKeyPressedListener(Action::unowned([&screenBacks] { ++screenBacks; }));
    Ctrl::sendMsg_setupTutorialHelpStart({Missions, Roulette});
    // The first closed by its button, the second by a pad's decide, which the window sees before its panel does.
    ASSERT_TRUE(waitForPages());
    closePage();
    ASSERT_TRUE(waitForPages());
    send(PadChange{0, PadControl::South, 1});
    send(PadChange{0, PadControl::South, 0});
    runSeconds(0.6f);
    EXPECT_FALSE(controller()->isShowingHelp());
    pressBack();
    EXPECT_EQ(screenBacks, 1);
}

TEST_F(TutorialHelpTest, APageMarkedReadWithoutShowingIsLaterRefused) {
    Ctrl::sendMsg_setupTutorialHelpReed({Basics, HelpId::TipsMobile_002_ScreenO});
    EXPECT_TRUE(UISDDef::sd_isVisitedHelp(Basics));
    Ctrl::sendMsg_setupTutorialHelpStart(Basics);
    runFrames(5);
    EXPECT_FALSE(controller()->isShowingHelp());
    EXPECT_THAT(answers, ElementsAre(State::TutorialHelpCancel));
}

TEST_F(TutorialHelpTest, AHelpWithoutPagesEndsAtOnceAndLetsTheGameRun) {
    Problems::setEcho(false);
    Ctrl::sendMsg_setupTutorialHelpStart({NoPages, Missions});
    runFrames(5);
    EXPECT_EQ(pagesClosed, 1);
    ASSERT_TRUE(waitForPages());  // the next help is not held up
    closePage();
    EXPECT_FALSE(FwGameTime::isPause());
    EXPECT_THAT(answers, ElementsAre(State::TutorialHelpEnded));
    EXPECT_TRUE(AppOpenGameEndPopupMessage::isButtonEnable());

    Ctrl::sendMsg_setupTutorialHelpStart(NoPages, true);
    runFrames(5);
    EXPECT_FALSE(FwGameTime::isPause());
    EXPECT_THAT(answers, ElementsAre(State::TutorialHelpEnded, State::TutorialHelpEnded));
    EXPECT_THAT(Problems::take(), testing::Contains(testing::HasSubstr("Mobile_Home")));
}

TEST_F(TutorialHelpTest, ARequestWhileAPageShowsWaitsItsTurn) {
    Ctrl::sendMsg_setupTutorialHelpStart(Missions);
    ASSERT_TRUE(waitForPages());
    Ctrl::sendMsg_setupTutorialHelpStart(Roulette);
    runFrames(5);
    EXPECT_TRUE(window()->isStay());  // the first page stays up
    EXPECT_EQ(controller()->getQueuedHelpCount(), 1u);

    closePage();
    EXPECT_THAT(answers, ElementsAre(State::TutorialHelpEnded));  // the first request is over
    ASSERT_TRUE(waitForPages());
    EXPECT_TRUE(UISDDef::sd_isVisitedHelp(Roulette));
    EXPECT_TRUE(FwGameTime::isPause());
    closePage();
    EXPECT_FALSE(FwGameTime::isPause());
    EXPECT_THAT(answers, ElementsAre(State::TutorialHelpEnded, State::TutorialHelpEnded));
}

// Each request is answered once, in the order asked, whether its pages showed, were read meanwhile, or cannot show.
TEST_F(TutorialHelpTest, EveryRequestMadeWhileAPageShowsGetsExactlyOneAnswer) {
    Ctrl::sendMsg_setupTutorialHelpStart(Missions);
    ASSERT_TRUE(waitForPages());
    Ctrl::sendMsg_setupTutorialHelpStart(Roulette);                 // read by the time its turn comes
    Ctrl::sendMsg_setupTutorialHelpStart(HelpId::ArcadeGame_Reel);  // never shows
    Ctrl::sendMsg_setupTutorialHelpStart({Roulette, Basics});       // its first read meanwhile, its second shows
    Ctrl::sendMsg_setupTutorialHelpReed({Roulette});
    runFrames(5);
    EXPECT_THAT(answers, IsEmpty());

    closePage();
    EXPECT_THAT(answers, ElementsAre(State::TutorialHelpEnded, State::TutorialHelpCancel, State::TutorialHelpCancel));
    ASSERT_TRUE(waitForPages());
    EXPECT_EQ(window()->getPageCount(), 3);
    closePage();
    EXPECT_FALSE(FwGameTime::isPause());
    EXPECT_THAT(answers, ElementsAre(State::TutorialHelpEnded, State::TutorialHelpCancel, State::TutorialHelpCancel,
                                     State::TutorialHelpEnded));
}

// A help whose pages are listed but do not load ends at once too, instead of standing over the game with the words of
// the help before it and no way to close.
TEST_F(TutorialHelpTest, AHelpWhosePagesDoNotLoadEndsAtOnce) {
    Problems::setEcho(false);
    FwAssetRequestPack tips;
    const FwResourceLoadData dictionary{"builtin/_res_/ui/mobile/screenO/scriptableobject/Sto_TipsDic_Mobile",
                                        "Sto_TipsDic_Mobile"};
    tips.setup(std::span(&dictionary, 1));
    ASSERT_TRUE(runUntil([&] { return tips.isDone(); }));
    const Ref<HelpContentParameterDictionary> dic = tips.getMainAsset<HelpContentParameterDictionary>(0);
    ASSERT_TRUE(dic);
    auto& entries =
        *static_cast<std::map<std::string, std::string, std::less<>>*>(Fields::of(*dic).find("_dic")->address);
    entries["Mobile_Home"] = "builtin/_res_/ui/mobile/screenO/tips/Mobile_Home";

    Ctrl::sendMsg_setupTutorialHelpStart(Missions);
    ASSERT_TRUE(waitForPages());
    closePage();
    Ctrl::sendMsg_setupTutorialHelpStart(NoPages, true);
    runFrames(30);
    EXPECT_FALSE(controller()->isShowingHelp());
    EXPECT_FALSE(FwGameTime::isPause());
    EXPECT_FALSE(controller()->getTutorialHelpUI()->isSceneObjectActive());
    EXPECT_EQ(pagesClosed, 2);
    EXPECT_THAT(answers, ElementsAre(State::TutorialHelpEnded, State::TutorialHelpEnded));
    EXPECT_TRUE(AppOpenGameEndPopupMessage::isButtonEnable());
    EXPECT_THAT(Problems::take(), testing::Contains(testing::HasSubstr("Mobile_Home")));
}

// A tap on the picture turns the page as in a picture book: on its right half forward, on its left half back; past
// the first or the last page it does nothing.
TEST_F(TutorialHelpTest, ATapOnThePictureTurnsThePage) {
    Ctrl::sendMsg_setupTutorialHelpStart(Basics);
    ASSERT_TRUE(waitForPages());
    const Ref<SceneObject> picture = window()->getSceneObject()->find("Page/Frame/Picture");
    ASSERT_TRUE(picture);
    const Rect place = screenPlaceOf(*picture);
    const Vec2 right = place.min() + place.size() * Vec2(0.8f, 0.5f);
    const Vec2 left = place.min() + place.size() * Vec2(0.2f, 0.5f);
    const struct {
        Vec2 at;
        int page;
    } taps[] = {{left, 0}, {right, 1}, {right, 2}, {right, 2}, {left, 1}, {left, 0}};
    for (const auto& [at, page] : taps) {
        tap(at);
        runSeconds(0.6f);
        EXPECT_EQ(window()->getCurrentPage(), page) << "tap at " << at.x;
        EXPECT_TRUE(window()->isStay());
    }
    closePage();
}

// The next page's picture is on its way to the graphics memory while a page is read: the frames that turn to it send
// no picture whole, which for a picture in an atlas of its own would be decoded and sent in the frame of the turn.
TEST_F(TutorialHelpTest, TurningAPageSendsNoPictureInItsFrames) {
    constexpr HelpId TwoAtlases = HelpId::TipsMobile_001_ScreenO;
    engine().setRendering(true);
    Ctrl::sendMsg_setupTutorialHelpStart(TwoAtlases);
    ASSERT_TRUE(waitForPages());
    const Ref<Texture> first = window()->getCurrentHelpText()->_sprite->texture();
    runSeconds(0.5f);
    tap(screenPlaceOf(*window()->getSceneObject()->find("Next")).center());
    for (int frame = 0; frame < 36; ++frame) {
        runFrames(1);
        EXPECT_EQ(Graphics::statistics().texturesSent, 0) << "frame " << frame << " after the turn";
    }
    ASSERT_EQ(window()->getCurrentPage(), 1);
    const Ref<Texture> second = window()->getCurrentHelpText()->_sprite->texture();
    EXPECT_NE(first, second) << "both pages show pictures of one atlas";
    // The page is shown from a picture of its own, the part of the atlas around it.
    const Ref<Texture> shown =
        window()->getSceneObject()->find("Page/Frame/Picture")->getComponent<Image>()->sprite->texture();
    EXPECT_TRUE(Graphics::isSent(*shown));
    EXPECT_LT(int64_t(shown->width()) * shown->height(), int64_t(second->width()) * second->height() / 4);
    EXPECT_FALSE(Graphics::isSent(*second)) << "the whole atlas was sent";
    closePage();
}

// For the half second in which the window comes in, no page turns, by the arrow, a tap on the picture or a flick;
// once it is in, each turns one page. The arrows take a press once they have come in themselves, a little after the
// window starts to; a flick is judged a few frames after the finger leaves.
TEST_F(TutorialHelpTest, NoPageTurnsWhileTheWindowComesIn) {
    const auto centreOf = [](std::string_view path) {
        return screenPlaceOf(*window()->getSceneObject()->find(path)).center();
    };
    const struct {
        const char* how;
        float after;  ///< Seconds after the window starts to come in.
        std::function<void()> turn;
    } ways[] = {
        {"the arrow", 0.3f, [&] { tap(centreOf("Next")); }},
        {"a tap on the picture", 0.3f, [&] { tap(centreOf("Page/Frame/Picture") + Vec2(200, 0)); }},
        {"a flick", 0,
         [&] {
             const Vec2 from = centreOf("Page/Frame/Picture");
             touchDown(from);
             touchMove(from - Vec2(128, 0));
             touchUp();
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        Ctrl::sendMsg_setupTutorialHelpStart(Basics, true);
        // The first page is laid out in the frame in which the window starts to come in.
        ASSERT_TRUE(runUntil([] { return window()->getCurrentHelpText() != nullptr; }, 120));
        runSeconds(way.after);
        way.turn();
        runSeconds(0.6f);
        EXPECT_EQ(window()->getCurrentPage(), 0);
        ASSERT_TRUE(window()->isStay());
        way.turn();
        runSeconds(0.6f);
        EXPECT_EQ(window()->getCurrentPage(), 1);
        closePage();
    }
}

// After the book lesson two helps come one after the other: the second opens on a picture of its own, not on the one
// the first closed with.
TEST_F(TutorialHelpTest, TheHelpAfterTheBookLessonsOpensOnAPictureOfItsOwn) {
    Ctrl::sendMsg_setupTutorialHelpStart({HelpId::TipsMobile_006_ScreenO, HelpId::TipsMobile_020_ScreenO});
    ASSERT_TRUE(waitForPages());
    const int last = window()->getPageCount() - 1;
    for (int page = 1; page <= last; ++page) {
        window()->nextPage();
        ASSERT_TRUE(runUntil([&] { return window()->isStay() && window()->getCurrentPage() == page; }, 120));
    }
    const auto closing = window()->getCurrentHelpText()->_sprite;
    closePage();
    ASSERT_TRUE(waitForPages());
    EXPECT_NE(window()->getCurrentHelpText()->_sprite.get(), closing.get());
    closePage();
}

/// Every help set that the game has, in each of its languages.
class EveryHelpPage : public TutorialHelpTest, public testing::WithParamInterface<const char*> {
protected:
    EveryHelpPage() : TutorialHelpTest(HeadlessOptions{.language = GetParam()}) {}
};

// Each opens, shows the words of every page as it turns (with every glyph, inside its box) and closes on its last.
TEST_P(EveryHelpPage, OpensTurnsThroughEveryPageAndCloses) {
    int sets = 0;
    for (uint32_t raw = rawId(HelpId::TipsMobile_000_ScreenO); raw <= rawId(HelpId::TipsMobile_021_ScreenO); ++raw) {
        const auto help = static_cast<HelpId>(raw);
        const DataRecordHelp* row = DataTableHelp::find(help);
        if (!row)
            continue;
        SCOPED_TRACE(row->label);
        ++sets;
        Ctrl::sendMsg_setupTutorialHelpStart(help, true, false);
        ASSERT_TRUE(waitForPages());
        for (int page = 0; page < window()->getPageCount(); ++page) {
            if (page > 0) {
                EXPECT_FALSE(window()->isCloseButtonShown()) << page;
                window()->nextPage();
                ASSERT_TRUE(runUntil([&] { return window()->isStay() && window()->getCurrentPage() == page; }, 120));
            }
            runFrames(5);  // long enough for a text that does not fit to be recorded
            const std::string& label = window()->getCurrentHelpText()->_textLabel;
            EXPECT_TRUE(DataTableTextManager::hasText(label)) << label;
            const FwRubyAnalysis words(localText(label), FwRubyAnalysis::NewLineMode::None);  // its readings aside
            EXPECT_THAT(visibleTexts(), testing::Contains(words.getDispText())) << label;
        }
        EXPECT_TRUE(window()->isCloseButtonShown());
        closePage();
        EXPECT_FALSE(controller()->isShowingHelp());
    }
    EXPECT_EQ(sets, 19);
    EXPECT_THAT(Problems::take(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryHelpPage, testing::Values("en", "ja", "ko", "zh-Hans", "zh-Hant"));

}  // namespace
}  // namespace tide
