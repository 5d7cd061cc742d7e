#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_mobile.h"
#include "drive/driver.h"
#include "drive/stage_start.h"
#include "engine/platform/failure_switches.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_queries.h"
#include "engine/web/web_view.h"
#include "framework/input/fw_input_manager.h"
#include "messages/home/home_layout_messages.h"
#include "messages/popup/popup_messages.h"
#include "messages/system/advert_messages.h"
#include "services/adverts/ad_manager.h"
#include "services/adverts/ad_window_ui.h"
#include "services/adverts/app_open_ad.h"
#include "services/adverts/loading_ad_ui.h"
#include "support/game_test.h"
#include "support/screen_place.h"

namespace tide {
namespace {

TEST(AdManager, CountsItsLoadingDotsEveryHalfSecond) {
    const struct {
        float seconds;
        const char* text;
    } cases[] = {{0, "Now Loading."},
                 {0.49f, "Now Loading."},
                 {0.5f, "Now Loading.."},
                 {1.0f, "Now Loading..."},
                 {1.5f, "Now Loading."}};
    for (const auto& c : cases)
        EXPECT_EQ(AdManager::loadingText(c.seconds), c.text) << c.seconds;
}

TEST(AdLoadingAnimationText, RevealsOneMoreCharacterEachStepAndStartsAgain) {
    std::vector<int> shown;
    for (int step = 0; step < 6; ++step)
        shown.push_back(AdLoadingAnimationText::visibleAfter(step, 2, 5));
    EXPECT_EQ(shown, (std::vector<int>{2, 3, 4, 5, 2, 3}));
}

TEST(AppOpenAdUI, PutsTheAdvertsFrameInScreenPixelsFromTheTop) {
    // A frame 800 x 400 about the centre of a 1600 x 900 canvas, on a 1280 x 720 screen.
    const std::array<Vec3, 4> corners{Vec3(-400, -200, 0), Vec3(-400, 200, 0), Vec3(400, 200, 0), Vec3(400, -200, 0)};
    const Rect frame = AppOpenAdUI::frameInScreen(corners, {1280, 720}, {1600, 900});
    EXPECT_FLOAT_EQ(frame.x, 320);
    EXPECT_FLOAT_EQ(frame.y, 200);
    EXPECT_FLOAT_EQ(frame.width, 640);
    EXPECT_FLOAT_EQ(frame.height, 320);
}

// The window that greets a player coming back is made while the loading curtain is down, on the canvas above it: it
// stays hidden from the moment it is made, and no frame of the curtain shows it.
TEST(AppOpenAdUI, StaysHiddenUnderTheLoadingCurtainWhileItIsMade) {
    drive::Driver driver(HeadlessOptions{});
    ASSERT_EQ(drive::startInStage(driver.session(), "Sango"), "");
    // Started again, on to the harbour.
    for (const char* line : {"relaunch", "until button Start", "tap Start", "until button Agree 600", "tap Agree",
                             "until button Button2 600", "tap Button2"})
        ASSERT_TRUE(driver.run(line)["ok"].asBool()) << line;
    int framesSeen = 0;
    for (int frame = 0; frame < 1200; ++frame) {
        const Value state = driver.run("state");
        if (state["screen"].asString() == "Home" && !state["covered"].asBool())
            break;
        for (const auto& window : World::get().findComponents<AppOpenAdUI>(true)) {
            ++framesSeen;
            EXPECT_FALSE(window->getSceneObject()->find("Window")->isActiveInHierarchy()) << "frame " << frame;
        }
        driver.run("wait 1");
    }
    EXPECT_GT(framesSeen, 0) << "the window was made under the curtain";
}

// The offer of more time was watched, and its medals are being paid, when a catch's prize lands on the medal counter
// and the counter reports the end of that count-up of its own: the window still pays, gives the play its time and
// closes once the counter has counted the advert's medals, so that the play goes on instead of standing at "Time 0".
TEST(AdWindowUI, GivesTheTimeWatchedForThoughACatchsPrizeEndsACountFirst) {
    using Kind = AppAdWindowUIMessage::MsgType;
    drive::Driver driver(HeadlessOptions{});
    ASSERT_EQ(drive::startInStage(driver.session(), "Sango"), "");
    ASSERT_TRUE(driver.run("until screen FishingArcade")["ok"].asBool());
    const auto windows = World::get().findComponents<AdWindowUI>(true);
    ASSERT_EQ(windows.size(), 1u);
    const Ref<AdWindowUI> window = windows[0];
    const Ref<SceneObject> ear = SceneObject::create("Ear");
    std::vector<Kind> heard;
    FwMessagingSystemManager::attachListener<AppAdWindowUIMessage>(
        {ear.get(), [&heard](AppAdWindowUIMessage& m) {
             if (m.msgType == Kind::Extend || m.msgType == Kind::AdEnd || m.msgType == Kind::EndMedalEffectExtend)
                 heard.push_back(m.msgType);
         }});
    // As after a watched advert: the loading card hands the window its medals while the window is still going.
    window->extendStartIn(false);
    window->startAddMedal();
    driver.run("wait 2");
    ASSERT_TRUE(window->isPlayingAnimation());
    AppHomeLayoutCtrlMessage::sendMsg_EndAddMedal();
    EXPECT_TRUE(driver.session().waitUntil([&] { return heard.size() == 3; }, 600));
    EXPECT_EQ(heard, (std::vector<Kind>{Kind::Extend, Kind::AdEnd, Kind::EndMedalEffectExtend}));
    driver.run("wait 2");
    EXPECT_FALSE(window->object().isActive());
}

/// The real game, with its advert layer, and a hand that answers popups.
class AdvertsTest : public GameTest {
protected:
    AdvertsTest() {
        EXPECT_TRUE(bootInto());
        EXPECT_TRUE(runUntil([] { return AdManager::Instance() && AdManager::Instance()->isScriptReady(); }));
        FwMessagingSystemManager::attachListener<AppMobileCommonPopupUICtrlMessage>(
            {AdManager::Instance().get(),
             [this](AppMobileCommonPopupUICtrlMessage& message) { popups.push_back(message.popupParam); }});
        FwMessagingSystemManager::attachListener<AppAdWindowUIMessage>(
            {AdManager::Instance().get(), [this](AppAdWindowUIMessage& message) {
                 if (message.msgType == AppAdWindowUIMessage::MsgType::FinishPlayAd)
                     events.push_back("finish");
             }});
    }

    Callback<void(AdResult)> recorder() {
        return {AdManager::Instance().get(),
                [this](AdResult result) { events.push_back(result == AdResult::Success ? "success" : "failed"); }};
    }
    static AdManager& adverts() { return *AdManager::Instance(); }

    /// Taps the advert's own close button once it shows.
    bool closeAdvert() {
        const auto closeButton = [] {
            for (const Ref<WebView>& card : WebViews::shown())
                for (const WebPage::Link& link : card->visibleLinks())
                    if (link.id == "AdvertClose")
                        return std::optional(link.position);
            return std::optional<Vec2>();
        };
        if (!runUntil([&] { return closeButton().has_value(); }, 600))
            return false;
        tap(*closeButton());
        return true;
    }

    std::vector<PopupParam> popups;
    std::vector<std::string> events;
};

TEST_F(AdvertsTest, AWatchedAdvertPaysOnceAndTheCallerHearsFirst) {
    adverts().startAd(AdId::MedalCharge, recorder(), true, true, true);
    EXPECT_EQ(adverts().getState(), AdManager::State::AdLoading);
    // A second start while one runs is refused at once and leaves the first alone.
    adverts().startAd(AdId::Roulette, recorder(), true, true, true);
    EXPECT_EQ(events, (std::vector<std::string>{"failed"}));
    events.clear();

    ASSERT_TRUE(closeAdvert());
    ASSERT_TRUE(runUntil([&] { return adverts().getState() == AdManager::State::AdWait; }));
    EXPECT_EQ(events, (std::vector<std::string>{"success", "finish"}));
    EXPECT_TRUE(popups.empty());
}

TEST_F(AdvertsTest, TheLoadingLineStandsInTheLoadingCardAndCoversNothingElse) {
    adverts().startAd(AdId::Roulette, recorder(), false, true, true);
    runFrames(30);
    const std::vector<Ref<LoadingAdUI>> screens = World::get().findComponents<LoadingAdUI>();
    ASSERT_EQ(screens.size(), 1u);
    const Ref<SceneObject> card = screens[0]->getSceneObject()->find("Card");
    const Ref<SceneObject> line = adverts().getSceneObject()->find("Loading");
    ASSERT_TRUE(card && line && line->isActiveInHierarchy());
    const Rect cardPlace = screenPlaceOf(*card);
    EXPECT_TRUE(inside(screenPlaceOf(*line), cardPlace));
    // The card's caption keeps clear of the card's edge.
    const Rect caption = screenPlaceOf(*card->find("Caption"));
    EXPECT_LT(caption.max().x, cardPlace.max().x - 16);
}

TEST_F(AdvertsTest, AnAdvertThatCannotLoadShowsOneErrorAndFailsOnce) {
    headless().failures().set(Service::Adverts, true);
    adverts().startAd(AdId::Reward00, recorder(), false, true, true);
    ASSERT_TRUE(runUntil([&] { return !popups.empty(); }, 120));
    EXPECT_EQ(adverts().getState(), AdManager::State::DispError);
    EXPECT_TRUE(events.empty()) << "the caller waits for the player's answer";

    popups[0].action();
    runFrames(3);
    EXPECT_EQ(events, (std::vector<std::string>{"failed", "finish"}));
    runSeconds(31);
    EXPECT_EQ(popups.size(), 1u);
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(adverts().getState(), AdManager::State::AdWait);
}

TEST_F(AdvertsTest, NoAdvertFailsAtOnce) {
    adverts().startAd(AdId::Invalid, recorder(), false, true, true);
    EXPECT_EQ(events, (std::vector<std::string>{"failed"}));
    EXPECT_EQ(adverts().getState(), AdManager::State::AdWait);
}

TEST_F(AdvertsTest, ARefusedStartLeavesTheCallersBackKeyAndPauseAlone) {
    int backPresses = 0;
    FwInputManager::Instance()->setOnAndroidBackKeyPressedListener(
        {AdManager::Instance().get(), [&backPresses] { ++backPresses; }});
    ASSERT_FALSE(adverts().isPauseNG());
    adverts().startAd(AdId::Invalid, recorder(), false, true, true);
    EXPECT_EQ(events, (std::vector<std::string>{"failed"}));
    EXPECT_FALSE(adverts().isPauseNG());
    pressBack();
    runFrames(2);
    EXPECT_EQ(backPresses, 1) << "the back key still belongs to the screen that asked";
}

TEST_F(AdvertsTest, CloseAllAbortsWithoutAnAnswer) {
    adverts().startAd(AdId::Reward00, recorder(), false, true, true);
    runFrames(2);
    AppAdManagerMessage::sendMsg_setupCloseAll();
    runSeconds(2);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(adverts().getState(), AdManager::State::AdWait);
}

TEST_F(AdvertsTest, TheLoadingCardCoversTheScreenAgainAfterOneHasFadedAway) {
    const auto cardShows = [] {
        const std::vector<std::string> texts = visibleTexts();
        return std::ranges::find(texts, localText(TextGameMobile::Mobile_LoadingAd_Text)) != texts.end();
    };
    // An advert that cannot load: its card stays up under the error until the player answers, then fades away whole.
    headless().failures().set(Service::Adverts, true);
    adverts().startAd(AdId::Reward00, recorder(), false, true, true);
    ASSERT_TRUE(runUntil([&] { return !popups.empty(); }, 120));
    EXPECT_TRUE(cardShows());
    popups[0].action();
    ASSERT_TRUE(
        runUntil([&] { return adverts().getState() == AdManager::State::AdWait && adverts().isLoadingAdUIEnd(); }));
    headless().failures().set(Service::Adverts, false);
    // The next advert's card covers the screen again, not its loading line alone over whatever is open.
    adverts().startAd(AdId::Roulette, recorder(), false, true, true);
    runFrames(30);
    EXPECT_TRUE(cardShows());
}

}  // namespace
}  // namespace tide
