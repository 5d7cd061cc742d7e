#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "arcade/extras/roulette/roulette_ui.h"
#include "arcade/extras/roulette/roulette_widgets.h"
#include "arcade/result/result_ui.h"
#include "arcade/result/result_windows.h"
#include "drive/driver.h"
#include "drive/stage_start.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "home/frame/home_footer_buttons_ui.h"
#include "home/frame/home_layout_ui.h"
#include "home/links/home_hp_link_ui.h"
#include "home/roulette/roulette_ad_window_ui.h"
#include "home/shop/shop_category_ui.h"
#include "home/shop/shop_goods_ui.h"
#include "menus/popups/mobile_webview_popup_ui.h"
#include "support/driver_lines.h"
#include "support/screen_place.h"

namespace tide {
namespace {

const std::pair<int, int> ScreenShapes[] = {{960, 720}, {1280, 720}, {1680, 720}};

/// The object of the first live component of that kind.
template <typename T>
Ref<SceneObject> firstOf() {
    const Ref<T> found = World::get().findComponent<T>();
    return found ? found->getSceneObject() : nullptr;
}

/// Whether `inner` lies within `outer`, give or take a pixel of rounding.
bool insideRoughly(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - 1 && inner.y >= outer.y - 1 && inner.max().x <= outer.max().x + 1 &&
           inner.max().y <= outer.max().y + 1;
}

/// Whether a place on the screen reaches into the round thing drawn in `box`.
bool reachesDisc(const Rect& place, const Rect& box) {
    const float cx = box.x + box.width / 2, cy = box.y + box.height / 2;
    const float nearX = std::clamp(cx, place.x, place.max().x), nearY = std::clamp(cy, place.y, place.max().y);
    return std::hypot(nearX - cx, nearY - cy) < box.width / 2;
}

std::string text(const Rect& r) {
    return std::to_string(int(r.x)) + "," + std::to_string(int(r.y)) + " " + std::to_string(int(r.width)) + "x" +
           std::to_string(int(r.height));
}

/// Plays the coral reef until its result is up; null if the play could not start or never showed its result.
Ref<ResultUI> playTheReefToItsResult(drive::Driver& driver) {
    if (!drive::startInStage(driver.session(), "Sango").empty())
        return {};
    Ref<ResultUI> result;
    for (int step = 0; step < 1000 && !(result && result->getSceneObject()->isActiveInHierarchy()); ++step) {
        driver.run("autoplay until result 30");
        result = World::get().findComponent<ResultUI>();
    }
    return result;
}

// The tick of a cleared mission stands inside its row, clear of the row's rim. The result waits, laid out, through the
// play.
TEST(ResultPlace, TheTicksOfClearedMissionsStandInsideTheirRows) {
    for (const auto& [width, height] : ScreenShapes) {
        drive::Driver driver(HeadlessOptions{.width = width, .height = height});
        ASSERT_EQ(drive::startInStage(driver.session(), "Sango"), "") << width;
        ASSERT_TRUE(driver.run("until screen FishingArcade")["ok"].asBool()) << width;
        const auto rows = World::get().findComponents<ResultMissionContentUI>(true);
        ASSERT_FALSE(rows.empty()) << width;
        for (const auto& row : rows) {
            const Rect tick = screenPlaceOf(*row->getSceneObject()->find("Stamp"));
            const Rect back = screenPlaceOf(*row->getSceneObject()->find("Back"));
            EXPECT_GT(back.width, 0) << width;
            EXPECT_TRUE(insideRoughly(tick, back))
                << width << "x" << height << ": " << text(tick) << " in " << text(back);
        }
    }
}

// "Tap to go on" and its arrow stand on the screen, clear of the rank's medal, which lands on the score's board as
// they begin to call: on a phone's usual shapes that board reaches down to the foot of the screen, where they stand.
TEST(ResultPlace, ThePromptToGoOnKeepsOffTheRankMedal) {
    for (const auto& [width, height] : {std::pair{960, 720}, {1280, 720}, {1560, 720}, {1680, 720}}) {
        drive::Driver driver(HeadlessOptions{.width = width, .height = height});
        const Ref<ResultUI> shown = playTheReefToItsResult(driver);
        ASSERT_TRUE(shown) << width;
        const Ref<SceneObject> result = shown->getSceneObject();
        const Rect medal = screenPlaceOf(*result->find("Score/Rank/Medal"));
        const Rect screen{0, 0, float(width), float(height)};
        EXPECT_GT(medal.width, 0) << width;
        for (const char* part : {"Tap/Prompt/Words", "Tap/Prompt/Arrow"}) {
            const Rect place = screenPlaceOf(*result->find(part));
            EXPECT_TRUE(inside(place, screen)) << width << "x" << height << " " << part << ": " << text(place);
            EXPECT_FALSE(reachesDisc(place, medal))
                << width << "x" << height << " " << part << ": " << text(place) << " on " << text(medal);
        }
    }
}

// With two missions and a monster mission the result's list of missions still ends clear of its window's rim.
TEST(ResultPlace, ThreeMissionsStandInsideTheirWindow) {
    for (const auto& [width, height] : ScreenShapes) {
        drive::Driver driver(HeadlessOptions{.width = width, .height = height});
        const Ref<ResultUI> result = playTheReefToItsResult(driver);
        ASSERT_TRUE(result) << width;
        ASSERT_TRUE(driver.run("wait 600")["ok"].asBool());
        ASSERT_TRUE(result->isStay()) << width;
        const Ref<SceneObject> window = firstOf<ResultMissionWindowUI>();
        ASSERT_TRUE(window->find("List/Line2/Monster")->isActiveInHierarchy()) << "this play has no monster mission";
        // Inside the rim, and a little more: twelve of the window's 400 units of height.
        const Rect outer = screenPlaceOf(*window);
        const float rim = outer.height * 12 / 400;
        const Rect frame{outer.x + rim, outer.y + rim, outer.width - 2 * rim, outer.height - 2 * rim};
        for (const auto& row : window->getComponentsInChildren<ResultMissionContentUI>(false)) {
            const Rect back = screenPlaceOf(*row->getSceneObject()->find("Back"));
            EXPECT_TRUE(inside(back, frame)) << width << "x" << height << ": " << text(back) << " in " << text(frame);
        }
    }
}

/// A player past the lessons at the end of a play of the first stage, on every screen shape.
class HomeTabsPlace : public testing::TestWithParam<std::pair<int, int>> {
protected:
    void SetUp() override {
        ASSERT_EQ(drive::startInStage(_driver.session(), "Sango"), "");
        ASSERT_TRUE(runLines(_driver, {"autoplay until result 20000"}));
    }

    /// From the result to the harbour, once the stamp card has closed by itself.
    testing::AssertionResult goHome() {
        return runLines(_driver, {"until screen Home 3000", "wait 480", "until text \"Coral Garden\"", "wait 30"});
    }

    /// Whether the balloon over the book's tab, shown, stays clear of that object all through its bobbing.
    testing::AssertionResult keepsOffTheBooksBalloon(const SceneObject& object) {
        return keepsOffTheBalloon("BookBalloon", object);
    }

    /// Whether a footer's balloon, shown, stays clear of that object all through its bobbing.
    testing::AssertionResult keepsOffTheBalloon(const std::string& balloonName, const SceneObject& object) {
        const Ref<SceneObject> bubble = firstOf<HomeFooterButtonsUI>()->find("Balloons/" + balloonName + "/On/Bubble");
        if (!bubble->isActiveInHierarchy())
            return testing::AssertionFailure() << balloonName << " is not shown";
        for (int frame = 0; frame < 90; ++frame, _driver.run("wait 1")) {
            const Rect balloon = screenPlaceOf(*bubble), place = screenPlaceOf(object);
            if (overlap(balloon, place))
                return testing::AssertionFailure()
                       << object.getObjectName() << " at " << text(place) << " under the balloon at " << text(balloon);
        }
        return testing::AssertionSuccess();
    }

    drive::Driver _driver{HeadlessOptions{.width = GetParam().first, .height = GetParam().second}};
};

// The balloon over the wheel's tab keeps off the wheel and its gauge; and the close button of a page (the news, say)
// keeps off the frame's menu button.
TEST_P(HomeTabsPlace, TheWheelsBalloonAndThePagesCloseButtonKeepOffWhatIsBeneath) {
    ASSERT_TRUE(goHome());
    ASSERT_TRUE(runLines(_driver, {"tap Tab0", "until button TapScreen 300", "wait 60"}));
    const Ref<SceneObject> footer = firstOf<HomeFooterButtonsUI>(), wheel = firstOf<RouletteUI>(),
                           frame = firstOf<HomeLayoutUI>();
    ASSERT_TRUE(footer && wheel && frame);
    const Rect balloon = screenPlaceOf(*footer->find("Balloons/WheelBalloon/On/Bubble"));
    const Rect gauge = screenPlaceOf(*wheel->find("Gauge"));
    const Rect disc = screenPlaceOf(*wheel->find("Wheel/Disc"));
    EXPECT_FALSE(overlap(balloon, gauge)) << text(balloon) << " against " << text(gauge);
    EXPECT_FALSE(reachesDisc(balloon, disc)) << text(balloon) << " against " << text(disc);

    const Rect menu = screenPlaceOf(*frame->find("Menu"));
    ASSERT_TRUE(runLines(_driver, {"tap Menu", "until button News 300", "wait 30", "tap News"}));
    Ref<SceneObject> page;
    for (int step = 0; step < 300 && !page; ++step, _driver.run("wait 1"))
        page = firstOf<MobileWebviewPopupUI>();
    ASSERT_TRUE(page);
    _driver.run("wait 40");  // Once it has popped in.
    const Rect close = screenPlaceOf(*page->find("Window/Close"));
    EXPECT_FALSE(overlap(close, menu)) << text(close) << " against " << text(menu);
}

// The board of a prize grows in at full strength over the wheel, never half seen through it; the book tab's balloon,
// back after the prize, keeps off the wheel's count of advert spins and off the links' window; and the shop's cards
// stand whole in their strips until the strip is moved, with the arrow of a level off the stage's picture.
TEST_P(HomeTabsPlace, ThePrizeBoardIsNeverSeeThroughAndTheShopsCardsStandWhole) {
    ASSERT_TRUE(goHome());
    ASSERT_TRUE(runLines(
        _driver, {"tap Tab0", "until button TapScreen 300", "wait 20", "tap TapScreen", "wait 270", "tap TapScreen"}));
    const auto boards = World::get().findComponents<RouletteMedalGetUI>(true);
    ASSERT_EQ(boards.size(), 1u);
    const Ref<RouletteMedalGetUI> board = boards[0];
    for (int frame = 0; frame < 300 && !board->getSceneObject()->isActiveInHierarchy(); ++frame)
        _driver.run("wait 1");
    ASSERT_TRUE(board->getSceneObject()->isActiveInHierarchy());
    _driver.run("wait 3");
    EXPECT_NE(board->getSceneObject()->find("Board")->getLocalScale().x, 1.0f) << "no longer coming in";
    EXPECT_EQ(board->getSceneObject()->getComponent<CanvasGroup>()->alpha, 1.0f);

    // The offer's clock and its "No thanks" stand well inside its window, off its rim and the screen's edge.
    ASSERT_TRUE(runLines(_driver, {"until button Skip 600", "wait 80"}));
    const Ref<SceneObject> offer = firstOf<RouletteAdWindowUI>();
    ASSERT_TRUE(offer);
    const Rect window = screenPlaceOf(*offer->find("Window"));
    const Rect within{window.x + 8, window.y + 8, window.width - 16, window.height - 16};
    for (const char* part : {"Window/Gauge", "Window/Skip"}) {
        const Rect place = screenPlaceOf(*offer->find(part));
        EXPECT_TRUE(inside(place, within)) << part << " at " << text(place) << " in " << text(window);
    }
    ASSERT_TRUE(
        runLines(_driver, {"tap Skip", "until text \"Next free spin\" 900", "until text \"Reward waiting!\" 300"}));
    // The book tab's balloon, back once the prize has been counted, keeps off the count of advert spins.
    EXPECT_TRUE(keepsOffTheBooksBalloon(*firstOf<RouletteButtonUI>()->find("Count")));

    ASSERT_TRUE(runLines(_driver, {"tap Tab1", "until text \"Fishing Grounds\"", "wait 60"}));
    const auto rows = World::get().findComponents<ShopCategoryUI>();
    ASSERT_FALSE(rows.empty());
    for (const auto& row : rows) {
        const Rect view = screenPlaceOf(*row->getSceneObject()->find("Strip/View"));
        // A card that only touches the strip's edge is the first of those beyond it.
        const Rect seen{view.x + 2, view.y + 2, view.width - 4, view.height - 4};
        for (const auto& card : row->getSceneObject()->getComponentsInChildren<ShopGoodsUI>(false)) {
            const Rect place = screenPlaceOf(*card->getSceneObject());
            if (overlap(place, seen))
                EXPECT_TRUE(insideRoughly(place, view)) << text(place) << " half out of " << text(view);
            const Ref<SceneObject> arrow = card->getSceneObject()->find("Button/Face/BonusUp");
            if (arrow && arrow->isActiveInHierarchy())
                EXPECT_FALSE(overlap(screenPlaceOf(*arrow),
                                     screenPlaceOf(*card->getSceneObject()->find("Button/Face/Picture"))));
        }
    }

    ASSERT_TRUE(runLines(_driver, {"tap Tab4", "until text \"Harbour site\" 300", "wait 40"}));
    EXPECT_TRUE(keepsOffTheBooksBalloon(*firstOf<HomeHPLinkUI>()->find("Window")));
}

// Once a level has been bought the shop stands three rows high, and the last, of what is owned, keeps above the
// wheel tab's balloon.
TEST_P(HomeTabsPlace, TheShopsThreeRowsKeepOffTheWheelsBalloon) {
    ASSERT_TRUE(goHome());
    ASSERT_TRUE(runLines(_driver, {"tap Tab1", "until text \"Fishing Grounds\" 300", "wait 60", "tap \"Coral Garden\"",
                                   "until button Button2 300", "tap Button2", "until text \"Owned\" 300",
                                   "until text \"Spin now!\" 600", "wait 30"}));
    const auto rows = World::get().findComponents<ShopCategoryUI>();
    ASSERT_EQ(rows.size(), 3u);
    for (const auto& row : rows) {
        for (const auto& card : row->getSceneObject()->getComponentsInChildren<ShopGoodsUI>(false))
            EXPECT_TRUE(keepsOffTheBalloon("WheelBalloon", *card->getSceneObject()));
    }
}

INSTANTIATE_TEST_SUITE_P(ScreenShapes, HomeTabsPlace, testing::ValuesIn(ScreenShapes), [](const auto& info) {
    return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
});

}  // namespace
}  // namespace tide
