#include <gmock/gmock.h>

#include <ranges>

#include "data/tables/home/shop_tables.h"
#include "drive/driver.h"
#include "drive/stage_start.h"
#include "engine/core/problems.h"
#include "engine/render/graphics.h"
#include "engine/scene/world.h"
#include "engine/web/web_view.h"
#include "home/frame/home_footer_buttons_ui.h"
#include "home/links/home_hp_link_ui.h"
#include "menus/popups/cmn_message_ui.h"
#include "player_data/rules/app_game_open_data.h"
#include "player_data/save/app_save_data_manager.h"
#include "player_data/save_data.h"
#include "support/driver_lines.h"
#include "support/grouped_counts.h"
#include "support/screen_place.h"
#include "ui/tabs/home_ui_utility.h"

namespace tide {
namespace {

TEST(HomeUIUtility, GroupsDigitsByThousands) {
    for (const GroupedCount& c : GroupedCounts)
        EXPECT_EQ(HomeUIUtility::getCommaText(c.value), c.expected) << c.value;
}

TEST(HomeUIUtility, MapsSelectIndicesAndStagesBothWays) {
    using StageIdx = AppDef::StageIdx;
    const struct {
        int selectIndex;
        StageIdx stage;
    } inList[] = {{0, StageIdx::Sango}, {5, StageIdx::Rock}, {6, StageIdx::Otakara}};
    for (const auto& c : inList) {
        EXPECT_EQ(HomeUIUtility::getStageIdx(c.selectIndex), c.stage) << c.selectIndex;
        EXPECT_EQ(HomeUIUtility::getSelectIndex(c.stage), c.selectIndex) << c.selectIndex;
    }
    EXPECT_EQ(HomeUIUtility::getStageIdx(-1), StageIdx::Invalid);
    EXPECT_EQ(HomeUIUtility::getStageIdx(7), StageIdx::Invalid);
    EXPECT_EQ(HomeUIUtility::getSelectIndex(StageIdx::Kodai), -1);
    EXPECT_EQ(HomeUIUtility::getSelectIndex(ArcadeStageId::Otakara), 6);
    EXPECT_EQ(HomeUIUtility::getFooterScreenType(2), HomeScreenType::Home);
    EXPECT_EQ(HomeUIUtility::getFooterScreenType(5), HomeScreenType::Invalid);
}

bool hasProblem(std::string_view words) {
    const auto& all = Problems::all();
    return std::ranges::any_of(all,
                               [&](const std::string& problem) { return problem.find(words) != std::string::npos; });
}

/// Home, reached as a player reaches it after a play.
class HomeScreen : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(drive::startInStage(_driver.session(), "Sango"), "");
        ASSERT_TRUE(runLines(_driver, {"autoplay until result 20000", "until screen Home 3000",
                                       "until button StageButton 900", "wait 30"}));
    }

    drive::Driver _driver;
};

TEST_F(HomeScreen, ShowsTheSavedMedalsAndOnlyTheOpenStages) {
    const Value state = _driver.run("state");
    const std::string medals = HomeUIUtility::getCommaText(state["medals"].asInteger());
    // The stages still to be found are numbered; the treasure stage keeps its name.
    EXPECT_TRUE(runLines(_driver, {"expect texts has \"" + medals + "\"", "expect texts has \"Uncharted Sea 2\"",
                                   "expect texts has \"Treasure Cove\"", "expect texts lacks \"Blue Hole\""}));
    // A closed stage says so and refuses the press, and home stays.
    EXPECT_TRUE(runLines(_driver, {"tap Up", "wait 40", "expect texts has \"Not open yet\"", "tap StageButton",
                                   "wait 30", "expect screen == Home"}));
}

TEST_F(HomeScreen, KeepsThePictureOfItsGlobeOnlyWhileItShowsIt) {
    // Drawn as the window draws, the board's resting globe is kept within a few frames; it goes when the play comes.
    _driver.session().engine().setRendering(true);
    ASSERT_TRUE(runLines(_driver, {"wait 5"}));
    EXPECT_EQ(Graphics::statistics().keptPicturesShown, 1);
    EXPECT_GT(Graphics::keptPictureMemory(), 0u);
    ASSERT_TRUE(runLines(_driver, {"tap StageButton", "until screen FishingArcade 3000", "wait 3"}));
    EXPECT_EQ(Graphics::keptPictureMemory(), 0u);
}

TEST_F(HomeScreen, OpensTheWheelTabAndAMenuOverItAndStaysUsable) {
    ASSERT_TRUE(runLines(_driver, {"tap Tab0", "until button TapScreen 120", "wait 30", "tap Menu",
                                   "until button Option 60", "wait 30", "tap Option", "wait 40"}));
    EXPECT_FALSE(hasProblem("home: the tab Roulette is not in this build"));
    // The option menu opens over the wheel, and closes again.
    EXPECT_TRUE(runLines(_driver, {"until button SoundTab 60", "wait 30", "tap Close", "wait 40"}));
    // Neither left a lock behind: the links tab still comes, and the board after it.
    EXPECT_TRUE(runLines(_driver, {"expect texts lacks \"Hall of Fame\"", "tap Tab4", "until text \"Harbour site\" 120",
                                   "wait 30", "tap Tab2", "until text \"Best score\" 120"}));
}

TEST_F(HomeScreen, StartsAPlayOfTheChosenStageAndShowsItsMedalsAfter) {
    ASSERT_TRUE(runLines(
        _driver, {"tap StageButton", "until screen FishingArcade 3000", "expect stage == Sango",
                  "autoplay until result 20000", "until screen Home 3000", "until button StageButton 900", "wait 30"}));
    const Value state = _driver.run("state");
    EXPECT_TRUE(
        runLines(_driver, {"expect texts has \"" + HomeUIUtility::getCommaText(state["medals"].asInteger()) + "\""}));
}

TEST_F(HomeScreen, TheLinksOpenTheirAddressesInTheBrowser) {
    ASSERT_TRUE(runLines(_driver, {"tap Tab4", "until text \"Harbour site\" 120", "wait 30", "tap Site", "tap Chat"}));
    const std::vector<std::string>& opened = _driver.session().platform().device().openedAddresses();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_THAT(opened[0], testing::HasSubstr("utm_source=app&utm_medium=banner&utm_campaign="));
    EXPECT_EQ(opened[1], homeLinkAddress(4));
    EXPECT_TRUE(runLines(_driver, {"wait 30", "expect texts lacks \"Could not open the page.\""}));
}

// On a machine where no browser takes the address, the tap is answered with a notice, and the failure is recorded.
TEST_F(HomeScreen, ALinkThatNoBrowserOpensSaysSo) {
    ASSERT_TRUE(runLines(_driver, {"tap Tab4", "until text \"Harbour site\" 120", "wait 30", "fail browser on",
                                   "tap Site", "until text \"Could not open the page.\" 30", "wait 20"}));
    // The notice covers none of the links, which can be pressed again meanwhile.
    const std::vector<Ref<CmnMessageUI>> notices = World::get().findComponents<CmnMessageUI>();
    const Ref<HomeHPLinkUI> links = World::get().findComponent<HomeHPLinkUI>();
    ASSERT_TRUE(notices.size() == 1 && links);
    const Rect notice = screenPlaceOf(*notices[0]->getSceneObject()->find("Box"));
    for (const char* name : {"Site", "News", "Goods", "Videos", "Chat"}) {
        const Rect link = screenPlaceOf(*links->getSceneObject()->find(std::string("Window/Links/") + name));
        EXPECT_FALSE(overlap(notice, link))
            << name << " at " << link.y << ".." << link.max().y << ", the notice from " << notice.y;
    }
    EXPECT_TRUE(_driver.session().platform().device().openedAddresses().empty());
    EXPECT_TRUE(hasProblem("browser: " + homeLinkAddress(0) + " did not open"));
    Problems::take();
    // The notice goes by itself, and the tab still answers.
    EXPECT_TRUE(runLines(_driver, {"wait 300", "expect texts lacks \"Could not open the page.\"", "fail browser off",
                                   "tap Chat", "wait 30", "expect texts lacks \"Could not open the page.\""}));
    EXPECT_EQ(_driver.session().platform().device().openedAddresses().size(), 1u);
}

// The advert choices, from the harbour's menu, open on their notice page; the next opening starts at the other pages.
const std::vector<std::string> ToAdvertChoices = {"tap Menu", "until button Etc 120",   "wait 30",
                                                  "tap Etc",  "until button Terms 120", "wait 30"};
const std::vector<std::string> OpenAdvertChoices = {"tap PrivacyOption", "until text \"Your choice\" 300", "wait 30"};

// The opt-out button opens a page in the browser, as the links do, and where none takes it says so as they do. The
// notice page is drawn over all of the game, so it makes room while the message stands, for the message's whole time,
// and is back after it. A text under the page is not seen, as a button under it is not reached.
TEST_F(HomeScreen, TheOptOutThatNoBrowserOpensSaysSoWhereItCanBeRead) {
    ASSERT_TRUE(runLines(_driver, ToAdvertChoices));
    ASSERT_TRUE(runLines(_driver, OpenAdvertChoices));
    // Read a little way down.
    ASSERT_TRUE(runLines(_driver, {"wheel 640 330 -1", "wait 30"}));
    ASSERT_EQ(WebViews::shown().size(), 1u);
    const float readTo = WebViews::shown()[0]->scroll();
    ASSERT_GT(readTo, 0.f);
    ASSERT_TRUE(runLines(_driver, {"fail browser on", "tap OptOut", "until text \"Could not open the page.\" 30",
                                   "expect texts lacks \"Its Opt out button\""}));
    EXPECT_TRUE(_driver.session().platform().device().openedAddresses().empty());
    EXPECT_TRUE(hasProblem(" did not open"));
    Problems::take();
    EXPECT_TRUE(WebViews::shown().empty());

    // The choices still answer meanwhile, and the message stands as long as it does elsewhere.
    const bool wasAgreed = AppSaveDataManager::GetMobileComSaveData()->isAgreementGDPR();
    EXPECT_TRUE(
        runLines(_driver, {wasAgreed ? "tap Off" : "tap On", "wait 55", "expect texts has \"Could not open the page.\"",
                           "expect texts lacks \"Its Opt out button\""}));
    EXPECT_NE(AppSaveDataManager::GetMobileComSaveData()->isAgreementGDPR(), wasAgreed);

    // Then the page is back where it was, and the popup works on and closes as before.
    EXPECT_TRUE(runLines(_driver, {"wait 30", "expect texts lacks \"Could not open the page.\"",
                                   "expect texts has \"Its Opt out button\""}));
    ASSERT_EQ(WebViews::shown().size(), 1u);
    EXPECT_EQ(WebViews::shown()[0]->scroll(), readTo);
    EXPECT_TRUE(runLines(
        _driver, {"fail browser off", "tap OptOut", "wait 20", "expect texts lacks \"Could not open the page.\"",
                  "expect texts has \"Its Opt out button\"", "tap Close", "until button Terms 120"}));
    EXPECT_EQ(_driver.session().platform().device().openedAddresses().size(), 1u);
    EXPECT_TRUE(WebViews::shown().empty());
}

// Closed while the message stands, by its button or by the back key, the popup leaves no page behind when the message
// goes, and the next opening shows its page again.
TEST_F(HomeScreen, TheAdvertChoicesClosedUnderTheOptOutsMessageLeaveNoPageBehind) {
    ASSERT_TRUE(runLines(_driver, ToAdvertChoices));
    for (const char* closing : {"tap Close", "back"}) {
        ASSERT_TRUE(runLines(_driver, OpenAdvertChoices)) << closing;
        EXPECT_TRUE(runLines(_driver, {"fail browser on", "tap OptOut", "until text \"Could not open the page.\" 30",
                                       closing, "until button Terms 120", "fail browser off", "wait 90",
                                       "expect texts lacks \"Could not open the page.\""}))
            << closing;
        EXPECT_TRUE(WebViews::shown().empty()) << closing;
        Problems::take();
    }
    EXPECT_TRUE(runLines(_driver, OpenAdvertChoices));
    EXPECT_EQ(WebViews::shown().size(), 1u);
}

// The footer's balloons stand back while the shop asks and shows what was bought, even when a purchase calls them in
// afresh, and are back once the footer is.
TEST_F(HomeScreen, TheFootersBalloonsStandBackWhileAPurchaseIsAskedAndShown) {
    ASSERT_TRUE(runLines(
        _driver, {"tap Tab1", "until text \"Fishing Grounds\" 300", "wait 60", "expect texts has \"Spin now!\"",
                  "tap \"Coral Garden\"", "until button Button2 300", "expect texts lacks \"Spin now!\"",
                  "expect texts lacks \"Reward waiting!\"", "tap Button2", "until text \"LEVEL UP!\" 300", "wait 20",
                  "expect texts lacks \"Spin now!\"", "expect texts lacks \"Reward waiting!\""}));
    EXPECT_TRUE(runLines(_driver, {"wait 400", "expect texts lacks \"LEVEL UP!\"", "expect texts has \"Spin now!\""}));
}

// A switch of tab covers nothing of the footer, so its balloons do not blink: each is seen through the whole switch,
// but for the book's own, which goes once as its book opens and is back once the book is left.
TEST_F(HomeScreen, TheFootersBalloonsStayThroughASwitchOfTab) {
    const struct {
        const char* tab;
        bool isRewardSeenAfter;
    } switches[] = {{"Tab4", true}, {"Tab2", true}, {"Tab3", false}, {"Tab4", true}, {"Tab2", true}};
    // The frame is drawn after the page, and the balloons after the tabs, of which "Links" is the last: so the
    // shelf's own "Reward waiting!" over a book is not taken for the footer's.
    const auto footerSays = [this](const std::string& words) {
        const std::vector<Value> texts = _driver.run("state")["texts"].items();
        const auto lastTab = std::ranges::find(texts | std::views::reverse, Value("Links")).base();
        return std::any_of(lastTab, texts.end(), [&](const Value& text) { return text.asString() == words; });
    };
    ASSERT_TRUE(footerSays("Spin now!") && footerSays("Reward waiting!"));
    for (const auto& c : switches) {
        ASSERT_TRUE(runLines(_driver, {"tap " + std::string(c.tab)}));
        int rewardChanges = 0;
        bool isRewardSeen = true;
        for (int frame = 0; frame < 60; ++frame) {
            ASSERT_TRUE(runLines(_driver, {"wait 1"}));
            EXPECT_TRUE(footerSays("Spin now!")) << c.tab << ", frame " << frame;
            if (footerSays("Reward waiting!") != isRewardSeen) {
                isRewardSeen = !isRewardSeen;
                ++rewardChanges;
            }
        }
        EXPECT_EQ(isRewardSeen, c.isRewardSeenAfter) << c.tab;
        EXPECT_LE(rewardChanges, 1) << "the book's balloon blinked on the way to " << c.tab;
    }
}

TEST_F(HomeScreen, TheShopBadgeWantsAGoodThatIsOnSaleHasAPriceAndCanBePaid) {
    AppGameOpenData open = *AppSaveDataManager::getAppGameOpenData();
    const DataRecordShop* goods = AppGameOpenData::getShopGoods(ShopId{});
    ASSERT_NE(goods, nullptr);
    // Only one good may count: it is not owned, and every other is.
    open.close(goods->id);
    for (const DataRecordShop& other : AppGameOpenData::getAllRecordShopList()) {
        if (other.id != goods->id)
            open.open(other.id);
    }
    ASSERT_TRUE(open.isShopItemActive(goods->id));
    const struct {
        int64_t price, medals;
        bool expected;
    } cases[] = {{0, 0, false}, {0, 500, false}, {300, 300, true}, {300, 299, false}};
    for (const auto& c : cases) {
        open.ClearShopItemPrice();
        open.AddShopItemPrice(goods->label, c.price);
        EXPECT_EQ(isShopBuyList(open, c.medals), c.expected) << c.price << " for " << c.medals;
    }
    open.ClearShopItemPrice();
    EXPECT_FALSE(isShopBuyList(open, 1000)) << "a good without a price";
}

TEST_F(HomeScreen, TheBackKeyClosesTheMenuReturnsToTheBoardAndAsksBeforeQuitting) {
    EXPECT_TRUE(runLines(
        _driver, {"tap Menu", "until text \"Hall of Fame\" 60", "wait 30", "back", "wait 30",
                  "expect texts lacks \"Hall of Fame\"", "tap Tab4", "until text \"Harbour site\" 120", "wait 30",
                  "back", "until text \"Best score\" 120", "wait 30", "back", "until button Button1 60",
                  "expect texts has \"Leave the harbour?\"", "tap Button1", "wait 30", "expect screen == Home"}));
}

TEST_F(HomeScreen, TheMenuLeadsBackToTheTitle) {
    EXPECT_TRUE(runLines(_driver, {"tap Menu", "until button Title 60", "wait 30", "tap Title",
                                   "until button Button2 60", "wait 30", "tap Button2", "until screen Title 600"}));
}

/// Runs the frames in which the curtain lifts over home, from the first that it lets through: what home shows first
/// is there from that frame, and no frame sends a picture, as all were sent behind the curtain; but for those of a card
/// that comes in over home once the curtain has begun to lift, as its words show.
testing::AssertionResult liftsOverAWholeHarbour(drive::Driver& driver, const std::vector<std::string>& shownFirst,
                                                const std::string& cardComing = "") {
    std::vector<std::string> lines{"until uncovering Home 3000"};
    for (const std::string& words : shownFirst)
        lines.push_back("expect texts has \"" + words + "\"");
    if (testing::AssertionResult lifting = runLines(driver, lines); !lifting)
        return lifting;
    for (int frame = 0; frame < 120 && driver.run("state")["covered"].asBool(); ++frame) {
        driver.run("wait 1");
        if (!cardComing.empty() && showsExactly(driver, cardComing))
            break;
        if (const int sent = Graphics::statistics().texturesSent; sent > 0)
            return testing::AssertionFailure() << sent << " pictures sent in frame " << frame << " of the lift";
    }
    return testing::AssertionSuccess();
}

TEST(HomeArrival, IsWholeInTheFirstFrameThatTheCurtainLetsThroughAfterAPlayAndAtALaunch) {
    drive::Driver driver;
    ASSERT_EQ(drive::startInStage(driver.session(), "Sango"), "");
    ASSERT_TRUE(runLines(driver, {"autoplay until result 20000"}));
    // Drawn from the play's end: through the advert card and the harbour's loading card, home shows its harbour, over
    // which the stamp that the play earned comes in on its card, and the stage board once the card has closed.
    driver.session().engine().setRendering(true);
    EXPECT_TRUE(liftsOverAWholeHarbour(driver, {"Harbour", "Fish Book"}, "Treasure Chart"));
    ASSERT_TRUE(runLines(driver, {"until button StageButton 900"}));
    EXPECT_TRUE(runLines(driver, {"relaunch", "until button Start", "tap Start", "until button Agree 600", "tap Agree",
                                  "until button Button2 600", "tap Button2"}));
    EXPECT_TRUE(liftsOverAWholeHarbour(driver, {"Coral Garden", "Best score", "Uncharted Sea 2"}));
}

}  // namespace
}  // namespace tide
