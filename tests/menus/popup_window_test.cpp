/*
 * Exercises the popup windows themselves: which button is selected first, which answer the caller
 * hears, and when a window counts as finished. Most fixtures load one popup from its layout, open
 * it with parameters, run the clock on for a second and then tap a button or press the back key.
 * Answers arrive through callbacks that the tests collect, and a window can be opened again once
 * it has ended. PopupWindowHostTest instead goes through the shared host, which has to keep its
 * window alive while screens come and go. Several tests also count back keys that reach the
 * screen, to show that a popup holds the key only while it is up.
 */
#include <gmock/gmock.h>

#include "data/catalogue.h"
#include "engine/core/problems.h"
#include "engine/platform/settings.h"
#include "engine/scene/template.h"
#include "flow/title/title_tracking_popups.h"
#include "framework/input/fw_input_manager.h"
#include "framework/media/assets/fw_asset_request_pack.h"
#include "framework/scene/fw_scene_director_message.h"
#include "menus/popups/cmn_message_ui.h"
#include "menus/popups/mobile_maintenance_popup_ui.h"
#include "menus/popups/popup_window_host.h"
#include "menus/popups/popup_window_ui.h"
#include "messages/popup/popup_window_request.h"
#include "player_data/save/app_save_data_manager.h"
#include "player_data/save_data.h"
#include "support/ui_test.h"

namespace tide {
namespace {

using Popups::ButtonType, Popups::PopupContentParam, Popups::PopupTextContentParam, Popups::PopupResult,
    Popups::PopupStatus;

// The index counts only the buttons shown, in the order Yes, No, Cancel. With all three, Cancel is
// 2; without No it moves up to 1. A type that is not shown, or Invalid, falls back to 0.
TEST(PopupContentParam, SelectsFirstTheButtonOfItsTypeAmongThoseShown) {
    const struct {
        bool yes, no, cancel;
        ButtonType first;
        int expected;
    } cases[] = {
        {true, true, true, ButtonType::Cancel, 2},  {true, false, true, ButtonType::Cancel, 1},
        {false, true, true, ButtonType::No, 0},     {true, true, false, ButtonType::Cancel, 0},
        {true, true, true, ButtonType::Invalid, 0},
    };
    for (const auto& c : cases) {
        PopupTextContentParam param("", "", false);
        if (c.yes)
            param.setupButton(ButtonType::Yes, "Go");
        if (c.no)
            param.setupButton(ButtonType::No, "Stay");
        if (c.cancel)
            param.setupButton(ButtonType::Cancel, "Back");
        param.setFirstSelectedButtonType(c.first);
        EXPECT_EQ(param.getFirstSelectedButtonIndex(), c.expected) << c.yes << c.no << c.cancel << int(c.first);
        EXPECT_EQ(param.isNoButtonEnable(), c.no);
    }
    // Words that were not found are passed as nullopt and come out as the text "null". A button
    // that was never set up has no text at all, which is a different case.
    PopupTextContentParam missing("", std::nullopt, false);
    missing.setupButton(ButtonType::No, std::nullopt);
    missing.setPopupTitle(std::nullopt);
    EXPECT_EQ(missing.getButtonText(ButtonType::No), "null") << "a forgotten word shows";
    EXPECT_EQ(missing.getPopupTitle(), "null");
    EXPECT_FALSE(missing.getButtonText(ButtonType::Yes));
    EXPECT_FALSE(missing.isValidWinOpenSE());
}

class PopupWindow : public UiTest {
protected:
    PopupWindow() { popup = loadPopup<PopupWindowUI>("layouts/menus/popup_window"); }

    // Takes the parameters by reference because it puts its own callback into them. The result it
    // returns is shared with the window, so a test can hold it and watch its status change after
    // the popup has opened.
    std::shared_ptr<PopupResult> open(PopupContentParam& param) {
        param.setButtonDecidedCallbackMethod({popup, [this](ButtonType type) { heard.push_back(type); }});
        auto result = popup->startPopupWindow(param);
        runSeconds(1);
        return result;
    }

    Ref<PopupWindowUI> popup;
    // Collects the answers of all popups opened in a test, in order, until the test clears it.
    std::vector<ButtonType> heard;
};

TEST_F(PopupWindow, TellsTheTypeOfThePushedButtonWhicheverAreShown) {
    const struct {
        std::vector<ButtonType> shown;
        const char* tapped;
        ButtonType expected;
    } cases[] = {
        {{ButtonType::Yes, ButtonType::No}, "No", ButtonType::No},
        {{ButtonType::Yes, ButtonType::Cancel}, "Back", ButtonType::Cancel},
        {{ButtonType::Yes, ButtonType::No, ButtonType::Cancel}, "Yes", ButtonType::Yes},
    };
    // All three cases use the same window, one after another, so each also checks that the last
    // one ended well enough for a new start.
    for (const auto& c : cases) {
        heard.clear();
        PopupTextContentParam param("Sell the rod?", "It goes for 20 medals.", false);
        const std::map<ButtonType, const char*> words{
            {ButtonType::Yes, "Yes"}, {ButtonType::No, "No"}, {ButtonType::Cancel, "Back"}};
        std::vector<std::string> expectedTexts;
        for (const ButtonType type : c.shown) {
            param.setupButton(type, words.at(type));
            // Built from the same list as the buttons, so the check below also covers their order
            // on screen.
            expectedTexts.emplace_back(words.at(type));
        }
        const auto result = open(param);
        EXPECT_EQ(buttonTexts(), expectedTexts);
        tapButton(c.tapped);
        runSeconds(1);
        // A decided window stays up until it is told to end. The status goes from ButtonDecided to
        // Out at the call to endPopupWindow, and to Ended once the closing has run.
        EXPECT_TRUE(popup->isDecided());
        EXPECT_EQ(heard, std::vector{c.expected}) << c.tapped;
        EXPECT_EQ(result->getDecidedButton(), c.expected);
        EXPECT_EQ(result->getPopupStatus(), PopupStatus::ButtonDecided);
        popup->endPopupWindow(false);
        EXPECT_EQ(result->getPopupStatus(), PopupStatus::Out);
        runSeconds(1);
        EXPECT_EQ(result->getPopupStatus(), PopupStatus::Ended);
        EXPECT_TRUE(popup->isEnd());
        EXPECT_FALSE(popup->isSceneObjectActive());
    }
}

TEST_F(PopupWindow, AFollowingPopupKeepsTheWindowUpAndTheBackKeyChoosesTheLastButton) {
    int screenBackKeys = 0;
    // Stands in for the screen's own back key handler. It must hear nothing while a popup is open.
    FwInputManager::Instance()->setOnAndroidBackKeyPressedListener({popup, [&] { ++screenBackKeys; }});
    PopupTextContentParam first("", "Save before you go?", false);
    first.setupButton_Yes();
    first.setupButton_No();
    open(first);
    // Yes and No are shown, so the last button is No, and the back key gives that answer.
    pressBack();
    runSeconds(1);
    EXPECT_EQ(heard, std::vector{ButtonType::No});
    // True says that another popup follows: the ending is done, but the window object stays
    // active. The call with false further down lets it go.
    popup->endPopupWindow(true);
    runSeconds(1);
    EXPECT_TRUE(popup->isContinueEnd());
    EXPECT_TRUE(popup->isSceneObjectActive()) << "the window stays for the next popup";

    PopupTextContentParam second("", "Saved.", false);
    second.setupButton(ButtonType::Yes, "OK");
    open(second);
    EXPECT_EQ(buttonTexts(), std::vector<std::string>{"OK"});
    tapButton("OK");
    runSeconds(1);
    // heard is not cleared between the two popups, so it holds both answers, one for each.
    EXPECT_EQ(heard, (std::vector{ButtonType::No, ButtonType::Yes})) << "a new row is a new choice";
    popup->endPopupWindow(false);
    runSeconds(1);
    pressBack();
    // Exactly one: the press during the first popup went to the popup, and the press after the end
    // went to the screen.
    EXPECT_EQ(screenBackKeys, 1) << "the screen has its back key again";
}

/// The game's one question window, made as the game starts, over screens that come and go.
class PopupWindowHostTest : public UiTest {
protected:
    // The order matters: the tables, the input manager and the host are there first, then the
    // resources are loaded, and only then is the window made from them. The last wait lets the
    // window's script get ready, so that a test can ask at once.
    PopupWindowHostTest() {
        DataTableCatalogue::loadNow();
        SceneObject::create("Input")->addComponent<FwInputManager>();
        SceneObject::create("Popups")->addComponent<PopupWindowHost>();
        _pack.setup(PopupWindowHost::resources());
        EXPECT_TRUE(runUntil([&] { return _pack.isDone(); }));
        const Ref<SceneObject> window = PopupWindowHost::create(_pack);
        EXPECT_TRUE(runUntil([&] { return window && window->getComponent<FwScriptBase>()->isScriptReady(); }));
    }

    // Gives an empty result when the question cannot be opened, as when another one is still up.
    static std::shared_ptr<PopupResult> ask() {
        PopupTextContentParam question("Leave?", "Your medals stay.", false);
        question.setupButton_Yes();
        question.setupButton_No();
        return AppPopupWindowRequest::sendMsg_open(question);
    }
    /// A screen goes as the game changes screens: the mask has come in, then the canvases are cleared.
    void leaveScreen() {
        FwSceneDirectorMessage(FwSceneDirectorMessage::MsgType::MaskInEnded, nullptr).send();
        // Gives an open question time to end before its canvas is cleared.
        runSeconds(1);
        ui().clearObject();
        runFrames(2);
    }

    FwAssetRequestPack _pack;
};

TEST_F(PopupWindowHostTest, EveryScreenAsksInTheWindowAfterTheOneBeforeHasGone) {
    // A screen that goes with its question open, then one that goes without asking.
    auto first = ask();
    ASSERT_TRUE(first);
    runSeconds(1);
    EXPECT_FALSE(ask()) << "one question at a time";
    leaveScreen();
    EXPECT_EQ(first->getPopupStatus(), PopupStatus::Ended) << "the question went with its screen";
    // No question is open this time. The window has to outlive this change of screen as well.
    leaveScreen();

    const auto next = ask();
    ASSERT_TRUE(next) << "the window is still there for the next screen";
    runSeconds(1);
    EXPECT_EQ(buttonTexts(), (std::vector<std::string>{"Yes", "No"}));
    tapButton("No");
    runSeconds(1);
    EXPECT_EQ(next->getDecidedButton(), ButtonType::No);
    // Nothing in the test ends the window, as the PopupWindow tests do by hand. Through the host,
    // the answer alone brings the status to Ended.
    EXPECT_EQ(next->getPopupStatus(), PopupStatus::Ended);
}

class MaintenancePopup : public UiTest {
protected:
    MaintenancePopup() { popup = loadPopup<MobileMaintenancePopupUI>("layouts/flow/title/Pf_Mobile_Mainte_ScreenD"); }

    // The callback carries no answer, so it asks the popup which button was pressed at the moment
    // it is called.
    void open(PopupParam::ButtonType kind) {
        popup->setupStartPopup({.buttontype = kind,
                                .titleText = "Harbour closed",
                                .msgText = "We are mending the nets.",
                                .action = {popup, [this] { heard.push_back(popup->getButtonResult()); }}});
        runSeconds(1);
    }

    Ref<MobileMaintenancePopupUI> popup;
    std::vector<MobileMaintenancePopupUI::ButtonResult> heard;
};

TEST_F(MaintenancePopup, TellsWhichButtonWasPressedAndGivesTheBackKeyBack) {
    using enum MobileMaintenancePopupUI::ButtonResult;
    int screenBackKeys = 0;
    FwInputManager::Instance()->setOnAndroidBackKeyPressedListener({popup, [&] { ++screenBackKeys; }});
    // With YesNo this popup shows Notice and OK, and the back key stands for OK.
    open(PopupParam::ButtonType::YesNo);
    EXPECT_EQ(buttonTexts(), (std::vector<std::string>{"Notice", "OK"}));
    for (const ReachableButton& button : reachableButtons()) {
        if (button.text == "Notice")
            tap(button.center);
    }
    runSeconds(1);
    EXPECT_TRUE(popup->isPopupEnd());
    // The same popup opens a second time after Notice ended it, now to be answered with the back
    // key.
    open(PopupParam::ButtonType::YesNo);
    pressBack();
    runSeconds(1);
    EXPECT_EQ(heard, (std::vector{Notice, OK}));
    pressBack();
    EXPECT_EQ(screenBackKeys, 1);
}

// The tracking popup's Learn more opens its explanation in the browser and leaves the popup up. Where no browser
// opens it, the player is told so, and the popup still stands and answers.
class TrackingPopup : public UiTest {
protected:
    // The save data has to exist before a test sets the language, and the message host before a
    // message can be shown. Both are made before the popup is loaded.
    TrackingPopup() {
        SceneObject::create("Managers")->addComponent<AppSaveDataManager>();
        SceneObject::create("Host")->addComponent<CmnMessageHost>();
        popup = loadPopup<TitleTrackingPopupUI>("layouts/flow/title/Pf_Mobile_Tracking_ScreenD");
    }

    Ref<TitleTrackingPopupUI> popup;
};

TEST_F(TrackingPopup, LearnMoreThatNoBrowserOpensSaysSoAndThePopupStays) {
    Problems::setEcho(false);
    // The language decides the page: English gives the address ending in "tracking-en" that is
    // expected below.
    AppSaveDataManager::GetOptionComSaveData()->setLang(FwLang::Lang::AmericanEnglish);
    AppSaveDataManager::GetMobileComSaveData()->setAppTrackingTransparencyFlowCheck(true);
    int answers = 0;
    popup->startPopupUIWindow({.buttontype = PopupParam::ButtonType::YesNo,
                               .titleText = "Adverts for you",
                               .msgText = "Why we ask.",
                               .action = {popup, [&] { ++answers; }}});
    runSeconds(1);
    // Compares whole texts, so a longer text that merely contains the words does not count.
    const auto shows = [](std::string_view words) { return std::ranges::count(visibleTexts(), words) > 0; };
    const std::string notOpened = "Could not open the page.";
    // A reference and not a copy, so later checks see addresses opened after this line.
    const auto& opened = headless().device().openedAddresses();

    tapButton("Learn more");
    runFrames(2);
    EXPECT_EQ(opened, std::vector<std::string>{platform().settings().text("legalSite") + "/privacy/tracking-en"});
    EXPECT_FALSE(shows(notOpened));

    // From here the browser refuses. The message appears, one problem is noted, and the list of
    // opened addresses stays at one.
    platform().failures().set(Service::Browser, true);
    tapButton("Learn more");
    EXPECT_TRUE(runUntil([&] { return shows(notOpened); }, 30));
    EXPECT_THAT(Problems::take(), testing::ElementsAre(testing::HasSubstr("/privacy/tracking-en did not open")));
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(answers, 0);
    // Next is tapped with the message still on screen. The popup answers all the same, once, and
    // then ends.
    tapButton("Next");
    EXPECT_TRUE(shows(notOpened)) << "Next was pressed while the message stood";
    runSeconds(1);
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(popup->isPopupEnd());
}

}  // namespace
}  // namespace tide
