/*
 * Tests web pages inside the headless engine, from the plain functions that resolve addresses and
 * split text up to whole views that are loaded, touched, drawn and used as adverts. Both fixtures
 * turn callbacks into words in a list, so that a test compares what was heard and in what order. A
 * test acts, runs frames and then reads the list, since a load reports nothing before the next
 * frames.
 */
#include "engine/web/web_view.h"

#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/render/graphics.h"
#include "engine/web/page_host.h"
#include "engine/web/web_address.h"
#include "support/engine_test.h"

namespace tide {
namespace {

using testing::Contains;
using testing::ElementsAre;

class WebViewTest : public EngineTest, public Object {
protected:
    WebViewTest() {
        // The frame begins at x 200, so a touch at x 50 or a pixel at x 195 lies outside the page.
        view.setFrame({200, 100, 800, 400});
        view.show();
        view.onPageStarted.add({this, [this](const std::string& url) { heard.push_back("start " + url); }});
        view.onPageFinished.add({this, [this](int, const std::string& url) { heard.push_back("finish " + url); }});
        view.onPageError.add({this, [this](int code, auto&) { heard.push_back("error " + std::to_string(code)); }});
        view.onMessage.add(
            {this, [this](const PageMessage& sent) { heard.push_back(sent.path + " of " + sent.rawText); }});
    }

    WebView view;
    std::vector<std::string> heard;
};

// The last part of the base path gives way to the link, so c.html beside /a/b becomes /a/c.html,
// while a bare query keeps b. Steps up stop at the root, and dots inside a query are left alone. A
// link with a scheme of its own comes back unchanged.
TEST(WebAddress, ResolvesLinks) {
    const std::pair<const char*, const char*> cases[] = {
        {"c.html", "https://x.org/a/c.html"}, {"../c?q=/..", "https://x.org/c?q=/.."}, {"/", "https://x.org/"},
        {"../../../c", "https://x.org/c"},    {"//y.org/", "https://y.org/"},          {"screen:12", "screen:12"},
        {"?n=2", "https://x.org/a/b?n=2"}};
    for (const auto& [link, address] : cases)
        EXPECT_EQ(resolveAddress("https://x.org/a/b?n=1", link), address);
    EXPECT_EQ(resolveAddress("https://x.org", "c"), "https://x.org/c");
    EXPECT_EQ(resolveAddress("https://x.org/b", "c"), "https://x.org/c");
}

TEST(WebAddress, HandsTheBrowserOnlyWebAddressesAndTheBundledPagesAsTheirFiles) {
    const std::string site = BundledSite;
    const std::string pages =
        "file://" + std::filesystem::absolute(Assets::root() / "pages").lexically_normal().string();
    const std::tuple<std::string, const char*, std::optional<std::string>> cases[] = {
        {"https://x.org/a?b=1", "en", "https://x.org/a?b=1"},
        {"mailto:crew@x.org", "en", "mailto:crew@x.org"},
        {site + "terms/?from=home", "ja", pages + "/terms.ja.html"},
        {site + "terms", "fr", pages + "/terms.html"},
        {site + "no_such_page", "en", std::nullopt},
        {site + "../savedata", "en", std::nullopt},
        {"file:///etc/passwd", "en", std::nullopt},
        {"javascript:alert(1)", "en", std::nullopt},
    };
    // The query and the closing slash fall away before the file is sought: terms/?from=home in
    // Japanese gives terms.ja.html. French has no page of its own here and gets the plain
    // terms.html.
    for (const auto& [url, language, address] : cases)
        EXPECT_EQ(browserAddressOf(url, language, Assets::root()), address) << url;
}

// A page's lines end between words: Japanese keeps a loanword, the kana after a word and a word of kana as one (a run
// of hiragana only up to a length that leaves no line short); Chinese may end beside any character.
TEST(PageHost, KeepsJapaneseWordsWholeAndLetsChineseBreakAnywhere) {
    PageHost host("");
    const struct {
        const char* text;
        std::vector<std::string> words;
    } cases[] = {{"セーブデータは暗号化", {"セーブデータは", "暗", "号", "化"}},
                 {"プライバシーポリシー", {"プライバシーポリシー"}},
                 {"できません。", {"できません。"}},
                 {"水面の魚影", {"水", "面の", "魚", "影"}},
                 {"ああああああああ", {"ああああああ", "ああ"}},
                 {"宝藏湾开放", {"宝", "藏", "湾", "开", "放"}}};
    for (const auto& c : cases) {
        std::vector<std::string> words;
        host.split_text(
            c.text, [&](const char* word) { words.emplace_back(word); }, [](const char*) {});
        EXPECT_EQ(words, c.words) << c.text;
    }
}

TEST_F(WebViewTest, ADragScrollsAndOnlyATapFollowsALink) {
    view.loadHtml("<p>Top</p><div style='height:900px'></div><p>Go <a id=end href='tidecast://open?url=a'>on</a></p>",
                  "");
    EXPECT_THAT(view.visibleTexts(), ElementsAre("Top"));
    EXPECT_TRUE(view.visibleLinks().empty());

    touchDown({600, 240});
    EXPECT_FALSE(Input::isTouching(0)) << "the game must not feel a touch on the page";
    touchMove({600, 700});
    touchUp();
    EXPECT_THAT(view.visibleTexts(), ElementsAre("Go on"));

    // Read only after the drag, since the link's place moves with the page; the list is cleared so
    // that the load's own reports do not count.
    const Vec2 link = view.visibleLinks().at(0).position;
    heard.clear();
    tap(link);
    runFrames();
    EXPECT_THAT(heard, ElementsAre("open of tidecast://open?url=a"));

    // Far more than the page has scrolled, so that this also shows the scroll stopping at 0 rather
    // than running past the top.
    send(WheelTurn{99, link});
    EXPECT_EQ(view.scroll(), 0);
    touchDown({50, 50});
    EXPECT_TRUE(Input::isTouching(0));
}

TEST_F(WebViewTest, ReportsHowEachLoadWent) {
    const std::string site = BundledSite;
    // Loads one address and returns its outcome, the last report. The list must still be empty
    // right after loadUrl, as reports wait for the frames, and the first must be the start.
    const auto load = [&](const std::string& url) {
        heard.clear();
        view.loadUrl(url);
        EXPECT_TRUE(heard.empty());
        runFrames(4);
        EXPECT_EQ(heard.at(0), "start " + url);
        return heard.back();
    };
    EXPECT_EQ(load(site + "advert/framed/?a=1"), "finish " + site + "advert/framed/?a=1");
    EXPECT_EQ(load(site + "nothing"), "error 404");
    // The page just loaded by its own name is not found by a path that climbs out of the folder
    // and back in.
    EXPECT_EQ(load(site + "../pages/advert/framed"), "error 404");
    // No server has been set at this point, and the load ends in -1 where a missing bundled page
    // gives 404.
    EXPECT_EQ(load("https://example.org/"), "error -1");

    std::vector<size_t> headerCounts;
    headless().http().setServer([&](const HttpCall& call) {
        headerCounts.push_back(call.headers.size());
        return HttpReply{HttpReply::Result::Success, 200, "", {'<', 'p', '>', 'H', 'i'}};
    });
    // Set for /a but sent with a load of /, so the host decides: one header for example.org, none
    // for example.net.
    view.setCookie("https://example.org/a", "id=1");
    load("https://example.org/");
    load("https://example.net/");
    EXPECT_THAT(view.visibleTexts(), ElementsAre("Hi"));
    EXPECT_THAT(headerCounts, ElementsAre(1, 0)) << "a cookie goes to its own site only";

    platform().failures().set(Service::Web, true);
    EXPECT_EQ(load(site + "advert/framed"), "error -1");
}

TEST_F(WebViewTest, IsDrawnInItsFrameWithoutACamera) {
    view.loadHtml("<body style='margin:0'><div style='height:100px;background:#f00'></div>", "");
    ASSERT_TRUE(platform().window().openGraphics());
    const Bitmap picture = Graphics::capture(Engine::draw);
    EXPECT_EQ(picture.at(205, 175), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(picture.at(205, 185), (Rgba8{255, 255, 255, 255}));
    EXPECT_NE(picture.at(195, 185), (Rgba8{255, 255, 255, 255}));
}

TEST_F(WebViewTest, APageMadeAgainShowsThePicturesThatAnotherPageDecoded) {
    const std::string html = "<body style='margin:0'><img src='sea.png' style='width:800px;height:400px'>";
    const std::string address = BundledSite + std::string("advert/card.html");
    ASSERT_TRUE(platform().window().openGraphics());
    view.loadHtml(html, address);
    const Bitmap shown = Graphics::capture(Engine::draw);
    ASSERT_NE(shown.at(600, 300), (Rgba8{255, 255, 255, 255}));
    {
        // A second view of the same picture, gone before the first is made again, as a countdown's each second.
        WebView other;
        other.loadHtml(html, address);
        view.loadHtml(html, address);
    }
    // The other view is gone by now, so the pictures drawn here must not depend on its life.
    EXPECT_EQ(Graphics::capture(Engine::draw).pixels, shown.pixels);
    view.loadHtml(html, address);
    EXPECT_EQ(Graphics::capture(Engine::draw).pixels, shown.pixels);
}

class AdvertTest : public EngineTest, public Object {
protected:
    // Creates an advert whose callbacks each add their word, loads it and runs five frames for the
    // answer to come. The caller owns it, and letting go of the pointer ends the advert.
    std::unique_ptr<Advert> loaded(AdvertKind kind) {
        // The word is captured by value, because the action runs long after this lambda has
        // returned.
        const auto note = [this](const char* word) { return Action(this, [=, this] { heard.push_back(word); }); };
        auto advert = platform().adverts().create(kind, "unit",
                                                  {note("prepared"),
                                                   {this, [this](int) { heard.push_back("none"); }},
                                                   note("started"),
                                                   note("finished"),
                                                   note("failed"),
                                                   note("closed")});
        advert->load();
        runFrames(5);
        return advert;
    }

    std::vector<std::string> heard;
};

TEST_F(AdvertTest, ARewardedOneCanBeClosedOnlyOnceItHasRun) {
    Application::setLanguage("ja");
    const auto advert = loaded(AdvertKind::Rewarded);
    advert->play();
    pressBack();
    EXPECT_FALSE(Input::wasPressed(Key::Escape));
    // No way out is offered after 2 seconds; by 3.5 the close link is there.
    runSeconds(2);
    const Ref<WebView> card = WebViews::shown().at(0);
    EXPECT_THAT(card->visibleTexts(), Contains("広告"));
    EXPECT_TRUE(card->visibleLinks().empty());

    runSeconds(1.5f);
    ASSERT_EQ(card->visibleLinks().at(0).id, "AdvertClose");
    tap(card->visibleLinks()[0].position);
    runFrames(2);
    EXPECT_THAT(heard, ElementsAre("prepared", "started", "finished", "closed"));
    EXPECT_TRUE(WebViews::shown().empty());
}

TEST_F(AdvertTest, FailsOnRequestAndGoesInSilence) {
    const auto early = loaded(AdvertKind::Interstitial);
    // The pointer is dropped at the end of this line, so the advert goes right after play and
    // neither started nor closed is heard.
    loaded(AdvertKind::Interstitial)->play();
    platform().failures().set(Service::Adverts, true);
    // Prepared before the failure was switched on, so it is the playing that fails here, not the
    // loading.
    early->play();
    loaded(AdvertKind::Native);
    runSeconds(2);
    EXPECT_THAT(heard, ElementsAre("prepared", "prepared", "failed", "none"));
    EXPECT_TRUE(WebViews::shown().empty());
}

}  // namespace
}  // namespace tide
