#include <gmock/gmock.h>

#include "data/catalogue.h"
#include "engine/assets/assets.h"
#include "engine/core/problems.h"
#include "engine/platform/services/http.h"
#include "engine/render/sprite.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "framework/input/fw_input_manager.h"
#include "menus/popups/cmn_message_ui.h"
#include "menus/popups/mobile_common_popup_ui.h"
#include "menus/popups/mobile_webview_ui_set.h"
#include "support/ui_test.h"

namespace tide {
namespace {

class CommonPopup : public UiTest {
protected:
    CommonPopup() {
        popup = loadPopup<MobileCommonPopupUI>("layouts/menus/common_popups/Pf_Mobile_CmnPopup_AB_Common");
    }

    void open(PopupParam::ButtonType kind, std::string yes = "", std::string no = "") {
        popup->startPopupWindow({.buttontype = kind,
                                 .action = {popup, [this] { outcome += "decide "; }},
                                 .cancelAction = {popup, [this] { outcome += "cancel "; }},
                                 .buttonTextOK = std::move(yes),
                                 .buttonTextCancel = std::move(no)});
    }

    Ref<MobileCommonPopupUI> popup;
    std::string outcome;
};

TEST_F(CommonPopup, TheBackKeyDecidesOnOkAndCancelsYesOrNoEvenWhileComingIn) {
    const struct {
        PopupParam::ButtonType kind;
        const char* expected;
    } cases[] = {{PopupParam::ButtonType::OK, "decide "}, {PopupParam::ButtonType::YesNo, "cancel "}};
    for (const auto& c : cases) {
        outcome.clear();
        open(c.kind);
        pressBack();
        pressBack();
        runSeconds(1);
        EXPECT_EQ(outcome, c.expected) << int(c.kind);
        EXPECT_TRUE(popup->isEnd());
    }
}

TEST_F(CommonPopup, RunsItsActionOnlyOnceItHasGoneOut) {
    open(PopupParam::ButtonType::YesNo);
    runSeconds(1);
    tapButton("Yes");
    EXPECT_EQ(outcome, "");
    EXPECT_TRUE(popup->isSceneObjectActive());
    runSeconds(1);
    EXPECT_EQ(outcome, "decide ");
    EXPECT_FALSE(popup->isSceneObjectActive());
}

TEST_F(CommonPopup, AnActionMayOpenTheSamePopupAgain) {
    popup->startPopupWindow(
        {.action = {popup, [this] {
                        outcome += "first ";
                        popup->startPopupWindow({.action = {popup, [this] { outcome += "second "; }}});
                    }}});
    runSeconds(1);
    tapButton("OK");
    runSeconds(1);
    EXPECT_EQ(outcome, "first ");
    EXPECT_TRUE(popup->isStay());
    tapButton("OK");
    runSeconds(1);
    EXPECT_EQ(outcome, "first second ");
}

// The screen below opens a second question on the same popup the moment the first hands the back key back, as
// it leaves: the first answer still runs, once, and the back key still comes home once both are done.
TEST_F(CommonPopup, ASecondQuestionNeverLosesTheFirstsAnswerNorTheBackKey) {
    const struct {
        const char* answer;  // how the first question is left: a tap, the back key, or not at all
        const char* firstOutcome;
    } cases[] = {{"Yes", "decide "}, {"back", "cancel "}, {"", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        outcome.clear();
        FwInputManager::Instance()->setOnAndroidBackKeyPressedListener({popup, [this] { outcome += "screen "; }});
        open(PopupParam::ButtonType::YesNo);
        runSeconds(1);
        if (std::string_view(c.answer) == "back")
            pressBack();
        else if (*c.answer)
            tapButton(c.answer);
        runFrames(2);
        EXPECT_EQ(popup->isStay(), !*c.answer);

        popup->startPopupWindow({.action = {popup, [this] { outcome += "second "; }}});
        EXPECT_EQ(outcome, c.firstOutcome);
        runSeconds(1);
        tapButton("OK");
        runSeconds(1);
        pressBack();
        EXPECT_EQ(outcome, std::string(c.firstOutcome) + "second screen ");
        EXPECT_TRUE(popup->isEnd());
    }
}

TEST_F(CommonPopup, OffersNoButtonWhileComingInAndNamesItsButtonsWithTheSystemsWords) {
    open(PopupParam::ButtonType::YesNo);
    runFrames(1);
    EXPECT_TRUE(buttonTexts().empty());
    runSeconds(1);
    EXPECT_EQ(buttonTexts(), (std::vector<std::string>{"No", "Yes"}));
    tapButton("No");
    runSeconds(1);
    open(PopupParam::ButtonType::YesNo, "Go", "Stay");
    runSeconds(1);
    EXPECT_EQ(buttonTexts(), (std::vector<std::string>{"Stay", "Go"}));
    tapButton("Stay");
    runSeconds(1);
    open(PopupParam::ButtonType::OK, "Go", "Stay");
    runSeconds(1);
    EXPECT_EQ(buttonTexts(), (std::vector<std::string>{"OK"}));
    EXPECT_EQ(outcome, "cancel cancel ");
}

// A popup that hands the player something shows it beside the message, which gives it room; the popup is one and the
// same for every screen, so the next one without a picture has the window to itself again, and a picture without
// a frame shows no empty frame.
TEST_F(CommonPopup, APictureTakesRoomFromTheMessageOnlyInItsOwnPopup) {
    const Ref<SceneObject> picture = popup->object().find("Window/Picture");
    ASSERT_TRUE(picture);
    const auto messageLeft = [&] { return popup->object().find("Window/Message")->rect()->getOffsetMin().x; };
    const auto image = [&](const char* path) { return picture->find(path)->getComponent<Image>(); };
    const Ref<Sprite> fish = Assets::load<Sprite>("art/fish/shrk00");
    const Ref<Sprite> medallion = Assets::load<Sprite>("art/fish_book_monsters/medallion_normal");
    const struct {
        Ref<Sprite> picture, frame;
        bool isPictured, isFramed;
    } cases[] = {{nullptr, nullptr, false, false},
                 {fish, medallion, true, true},
                 {nullptr, nullptr, false, false},
                 {fish, nullptr, true, false}};
    float plainLeft = 0;
    for (const auto& c : cases) {
        popup->startPopupWindow({.msgText = "A gift", .picture = c.picture, .pictureFrame = c.frame});
        runSeconds(1);
        if (!c.isPictured && plainLeft == 0)
            plainLeft = messageLeft();
        EXPECT_EQ(picture->isActiveInHierarchy(), c.isPictured);
        if (c.isPictured) {
            EXPECT_GT(messageLeft(), plainLeft + 200) << "in canvas units";
            EXPECT_EQ(image("Frame/Art")->sprite.get(), fish.get());
            EXPECT_EQ(image("Frame")->isEnabled(), c.isFramed);
        } else {
            EXPECT_EQ(messageLeft(), plainLeft);
        }
        tapButton("OK");
        runSeconds(1);
    }
}

}  // namespace
}  // namespace tide

namespace tide {
namespace {

class WebviewSet : public UiTest {
protected:
    WebviewSet() {
        const Ref<SceneObject> area = show(R"({"name": "Page", "rect": {"size": [800, 500]}})", CanvasType::System);
        set = area->addComponent<MobileWebviewUISet>();
        runFrames(2);
    }

    Ref<MobileWebviewUISet> set;
};

TEST_F(WebviewSet, ShowsABundledPageAndDropsOneThatArrivesAfterClosing) {
    set->openWebView("Privacy/Privacy_iOS14_en.html", "", true, true, false);
    set->closeWebView();
    runFrames(3);
    EXPECT_TRUE(WebViews::shown().empty());

    set->openWebView("Privacy/Privacy_iOS14_en.html", "", true, true, false);
    runFrames(3);
    ASSERT_EQ(WebViews::shown().size(), 1u);
    EXPECT_THAT(WebViews::shown()[0]->visibleTexts(), testing::Contains("Advertising Notice"));
}

TEST_F(WebviewSet, RefusesAPageOutsideItsFolder) {
    Problems::setEcho(false);
    set->openWebView("../savedata", "", true, true, false);
    runFrames(3);
    EXPECT_THAT(Problems::take(), testing::ElementsAre(testing::HasSubstr("outside the game's pages")));
}

// A page's ways out to the browser: a mail link, and the two messages that hand the browser an address. Each opens its
// address; where no browser opens it the player is told so over the page's popup, and the page, drawn over all of the
// game, stands aside while the message is read, and is back, as it was, once it has gone.
TEST_F(WebviewSet, EachWayOutOfAPageToTheBrowserSaysSoWhenNoBrowserOpensIt) {
    Problems::setEcho(false);
    DataTableCatalogue::loadNow();
    SceneObject::create("Host")->addComponent<CmnMessageHost>();
    const std::string page =
        "<p><a id=Mail href='mailto:crew@x.org'>Write to us</a></p>"
        "<p><a id=Open href='tidecast://applicationopenurl?url=https://x.org/a'>Harbour</a></p>"
        "<p><a id=Count href='tidecast://countUpPage?url=https://x.org/b,2'>Tides</a></p>";
    headless().http().setServer([&](const HttpCall&) {
        return HttpReply{HttpReply::Result::Success, 200, "", Bytes(page.begin(), page.end())};
    });
    set->openWebView("https://x.org/help", "", false, false, false);
    // The popup that holds a page is raised above everything on its canvas, the highest.
    show(R"({name: "Frame", rect: {size: [900, 600]}, components: [{type: "Text", text: "News"}]})",
         CanvasType::System);
    runFrames(4);
    const auto shows = [](std::string_view words) { return std::ranges::count(visibleTexts(), words) > 0; };
    const std::string notOpened = "Could not open the page.";
    const auto isOverThePopup = [&] {
        const auto texts = visibleTexts();
        return std::ranges::find(texts, notOpened) > std::ranges::find(texts, "News");
    };

    const std::pair<const char*, const char*> ways[] = {
        {"Mail", "mailto:crew@x.org"}, {"Open", "https://x.org/a"}, {"Count", "https://x.org/b"}};
    for (const auto& [link, address] : ways) {
        ASSERT_EQ(WebViews::shown().size(), 1u) << link;
        const Ref<WebView> view = WebViews::shown()[0];
        const auto links = view->visibleLinks();
        const auto found = std::ranges::find(links, link, &WebPage::Link::id);
        ASSERT_NE(found, links.end()) << link;

        platform().failures().set(Service::Browser, false);
        tap(found->position);
        runFrames(2);
        EXPECT_EQ(headless().device().openedAddresses().back(), address);
        EXPECT_FALSE(shows(notOpened)) << link;

        platform().failures().set(Service::Browser, true);
        const size_t opened = headless().device().openedAddresses().size();
        tap(found->position);
        EXPECT_TRUE(runUntil([&] { return shows(notOpened); }, 30)) << link;
        EXPECT_TRUE(isOverThePopup()) << link;
        EXPECT_TRUE(WebViews::shown().empty()) << link;
        EXPECT_THAT(Problems::take(), testing::ElementsAre(testing::HasSubstr(std::string(address) + " did not open")));
        EXPECT_EQ(headless().device().openedAddresses().size(), opened);
        EXPECT_TRUE(runUntil([&] { return !shows(notOpened) && !WebViews::shown().empty(); }, 200)) << link;
        EXPECT_EQ(WebViews::shown().at(0), view) << link;
    }
}

}  // namespace
}  // namespace tide
