#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "arcade/extras/roulette/roulette_area.h"
#include "arcade/extras/roulette/roulette_rules.h"
#include "arcade/extras/roulette/roulette_ui.h"
#include "arcade/extras/roulette/roulette_widgets.h"
#include "drive/driver.h"
#include "drive/stage_start.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "home/roulette/home_screen_roulette_ui.h"
#include "home/roulette/roulette_ad_window_ui.h"
#include "player_data/packs/mobile_com_save_data.h"
#include "player_data/save/app_save_data_manager.h"
#include "support/driver_lines.h"
#include "support/screen_place.h"

namespace tide {
namespace {

/// The roulette tab, opened after a play of the first stage; the first free spin there pays the Jackpot.
class RouletteTab : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(drive::startInStage(_driver.session(), "Sango"), "");
        ASSERT_TRUE(
            runLines(_driver, {"autoplay until result 20000", "until screen Home 3000", "until button StageButton 900",
                               "wait 30", "tap Tab0", "until button TapScreen 300", "wait 20"}));
    }

    /// Spins and stops the wheel, and waits for the double-up offer.
    testing::AssertionResult spin() {
        return runLines(_driver, {"tap TapScreen", "wait 270", "tap TapScreen", "until button PlayAd 600"});
    }
    /// Declines the offer once it may be, and waits for the countdown.
    testing::AssertionResult decline() {
        return runLines(_driver, {"wait 80", "tap Skip", "until text \"Next free spin\" 900", "wait 30"});
    }

    int64_t medals() { return _driver.run("state")["medals"].asInteger(); }
    static MobileComSaveData& player() { return *AppSaveDataManager::GetMobileComSaveData(); }
    static Ref<HomeScreenRouletteUI> tab() { return World::get().findComponent<HomeScreenRouletteUI>(); }

    drive::Driver _driver;
};

TEST_F(RouletteTab, TheReviewIsAskedOnlyAfterTheTopPrizeHasBeenCounted) {
    ASSERT_TRUE(spin());
    EXPECT_FALSE(player().getIsRequestedReview());
    ASSERT_TRUE(decline());
    EXPECT_EQ(tab()->getAreaRank(), 0);
    EXPECT_TRUE(player().getIsRequestedReview());

    // A lesser prize, on one of the free spins of the days after, asks nothing.
    player().setIsRequestedReview(false);
    for (int day = 0; day < 6 && tab()->getAreaRank() == 0; ++day) {
        ASSERT_TRUE(runLines(_driver, {"clock +21600", "until button TapScreen 300", "wait 20"}));
        ASSERT_TRUE(spin());
        ASSERT_TRUE(decline());
        if (tab()->getAreaRank() == 0)
            player().setIsRequestedReview(false);
    }
    ASSERT_GT(tab()->getAreaRank(), 0);
    EXPECT_FALSE(player().getIsRequestedReview());
}

TEST_F(RouletteTab, TheOfferClosesByItselfAfterFiveSecondsAndTheBackKeyWaitsForTheSkip) {
    ASSERT_TRUE(spin());
    const int64_t prized = medals();
    ASSERT_TRUE(
        runLines(_driver, {"back", "wait 5", "expect buttons has \"PlayAd\"", "expect buttons lacks \"Skip\""}));
    ASSERT_TRUE(
        runLines(_driver, {"wait 320", "expect buttons lacks \"PlayAd\"", "until text \"Next free spin\" 900"}));
    EXPECT_EQ(medals(), prized);
    EXPECT_EQ(tab()->getState(), HomeScreenRouletteUI::State::Stay);
    EXPECT_EQ(World::get().findComponent<RouletteAdWindowUI>(), nullptr);
}

// A player reading the offer is told that it closes by itself, in words that count the same seconds as its clock, and
// the advert can be taken for the whole five of them.
TEST_F(RouletteTab, TheOfferSaysItClosesByItselfWithTheSecondsLeftAndCanBeTakenForFive) {
    ASSERT_TRUE(spin());
    std::vector<std::string> said;
    float takeable = 0;
    for (int frame = 0; frame < 600; ++frame) {
        const Value state = _driver.run("state");
        const auto buttons = state["buttons"].items();
        const bool isOffered =
            std::ranges::any_of(buttons, [](const Value& button) { return button["name"].asString() == "PlayAd"; });
        std::string words, clock;
        for (const Value& text : state["texts"].items()) {
            const std::string shown = text.asString();
            if (shown.starts_with("Closes") || shown.starts_with("Closing"))
                words = shown;
            else if (shown.size() == 1 && shown[0] >= '0' && shown[0] <= '5')
                clock = shown;
        }
        if (!isOffered && !said.empty())
            break;
        if (isOffered) {
            takeable += Time::unscaledDeltaTime();
            ASSERT_FALSE(words.empty()) << "frame " << frame << " of the offer says nothing of its closing";
            EXPECT_EQ(words, fmt::format("Closes by itself in {} s", clock)) << "frame " << frame;
            if (said.empty() || said.back() != words)
                said.push_back(words);
        }
        ASSERT_TRUE(runLines(_driver, {"wait 1"}));
    }
    EXPECT_THAT(said,
                testing::ElementsAre("Closes by itself in 5 s", "Closes by itself in 4 s", "Closes by itself in 3 s",
                                     "Closes by itself in 2 s", "Closes by itself in 1 s"));
    EXPECT_GE(takeable, RouletteAdWindowUI::GAUGE_TIME - 0.05f);
    EXPECT_TRUE(runLines(_driver, {"until text \"Next free spin\" 900", "expect problems == 0"}));
}

TEST_F(RouletteTab, AFingerOnTheOfferHoldsItsCountdownOnlyWhileItStaysOnTheButton) {
    ASSERT_TRUE(spin());
    const int64_t prized = medals();
    // A press in the offer's last second, held past the end of its five.
    for (int frame = 0; frame < 600 && !showsExactly(_driver, "1"); ++frame)
        ASSERT_TRUE(runLines(_driver, {"wait 1"}));
    ASSERT_TRUE(pressAndHold(_driver, "PlayAd"));
    ASSERT_TRUE(runLines(_driver, {"wait 120", "expect buttons has \"PlayAd\""})) << "the offer waits for the finger";
    // Slid off the button, the finger lets the count-down go on: the offer closes, and the release plays nothing.
    ASSERT_TRUE(runLines(_driver, {"move 640 80", "wait 90", "expect buttons lacks \"PlayAd\"", "up",
                                   "until text \"Next free spin\" 900", "expect buttons lacks \"AdvertClose\""}));
    EXPECT_EQ(medals(), prized);
}

TEST_F(RouletteTab, AnAdvertThatFailsCountsNothingAndOneWatchedGrantsASpin) {
    ASSERT_TRUE(spin());
    ASSERT_TRUE(decline());
    ASSERT_TRUE(runLines(_driver, {"fail adverts on", "tap \"Watch an ad to spin\"", "until button Button1 300",
                                   "wait 20", "tap Button1", "wait 60"}));
    EXPECT_EQ(player().getMedalRouletteExecCount(), 0);
    EXPECT_FALSE(player().IsViewedAdRoulette());
    EXPECT_EQ(tab()->getState(), HomeScreenRouletteUI::State::Stay);
    ASSERT_TRUE(runLines(_driver, {"expect texts has \"Ad spins left: 3/3\"", "expect buttons lacks \"TapScreen\""}));

    ASSERT_TRUE(runLines(_driver, {"fail adverts off", "tap \"Watch an ad to spin\"", "until button AdvertClose 900",
                                   "tap AdvertClose", "until text \"+1 spin\" 300", "until button TapScreen 300"}));
    EXPECT_EQ(player().getMedalRouletteExecCount(), 1);
    EXPECT_TRUE(player().IsViewedAdRoulette());
    ASSERT_TRUE(spin());
    ASSERT_TRUE(decline());
    EXPECT_TRUE(runLines(_driver, {"expect texts has \"Ad spins left: 2/3\""}));
}

// The wheel and the hub that a tap presses stand still from the first Spin through the Stop to the prize: only the
// disc turns, and the hub's Spin, Wait and Stop take turns in one place.
TEST_F(RouletteTab, TheWheelAndItsHubStandStillThroughASpin) {
    const Ref<RouletteUI> wheel = World::get().findComponent<RouletteUI>();
    ASSERT_TRUE(wheel);
    const Ref<SceneObject> root = wheel->getSceneObject();
    const char* const parts[] = {"Wheel/Disc", "Wheel/Wait", "Signal/Hub"};
    const auto centres = [&] {
        std::vector<Vec2> found;
        for (const char* part : parts)
            found.push_back(screenPlaceOf(*root->find(part)).center());
        return found;
    };
    const std::vector<Vec2> resting = centres();
    const char* const moments[] = {"tap TapScreen", "wait 20", "wait 100", "wait 150", "tap TapScreen", "wait 30"};
    for (const char* moment : moments) {
        ASSERT_TRUE(runLines(_driver, {moment}));
        const std::vector<Vec2> now = centres();
        for (size_t i = 0; i < now.size(); ++i) {
            EXPECT_NEAR(now[i].x, resting[i].x, 1) << parts[i] << " after " << moment;
            EXPECT_NEAR(now[i].y, resting[i].y, 1) << parts[i] << " after " << moment;
        }
    }
}

// Alone on the tab before a spin, the wheel stands in the middle; the board of a prize and the offer to multiply it
// come, and it stands aside on the left, the board drawn in front of the offer's half fade; the countdown that follows
// keeps it there.
TEST_F(RouletteTab, TheWheelKeepsTheMiddleUntilSomethingStandsBesideIt) {
    const Ref<RouletteUI> wheel = World::get().findComponent<RouletteUI>();
    ASSERT_TRUE(wheel);
    const auto disc = [&] { return screenPlaceOf(*wheel->getSceneObject()->find("Wheel/Disc")); };
    EXPECT_NEAR(disc().center().x, 640, 8) << "alone, in the middle";
    ASSERT_TRUE(spin());
    ASSERT_TRUE(runLines(_driver, {"wait 30"}));
    const Ref<RouletteAdWindowUI> offer = World::get().findComponent<RouletteAdWindowUI>();
    const Ref<RouletteMedalGetUI> board = World::get().findComponent<RouletteMedalGetUI>();
    ASSERT_TRUE(offer && board);
    const Rect window = screenPlaceOf(*offer->getSceneObject()->find("Window"));
    const Rect prize = screenPlaceOf(*board->getSceneObject()->find("Board"));
    EXPECT_LE(disc().max().x, window.x) << "the wheel beside the offer";
    EXPECT_LE(prize.max().x, window.x) << "the prize beside the offer";
    const Ref<Canvas> own = board->getSceneObject()->getComponent<Canvas>();
    EXPECT_TRUE(own && own->overrideSorting) << "the prize drawn in front of the offer's fade";
    ASSERT_TRUE(decline());
    EXPECT_LE(disc().max().x, screenPlaceOf(*World::get().findComponent<RouletteTextUI>()->getSceneObject()).x)
        << "the wheel beside the countdown";
}

// What the hub says and what a press does agree from the first frame: as soon as it shows "Stop!", and "Spin!" when
// the wheel is free again, a quick click on the tab is taken, and the wheel slows or starts.
TEST_F(RouletteTab, APressIsTakenFromTheFrameTheHubAsksForIt) {
    const Ref<RouletteUI> wheel = World::get().findComponent<RouletteUI>();
    ASSERT_TRUE(wheel);
    const auto clickAsSoonAs = [&](const std::string& word) -> testing::AssertionResult {
        if (auto shown = runLines(_driver, {"until text \"" + word + "\" 900"}); !shown)
            return shown;
        const Value state = _driver.run("state");
        for (const Value& button : state["buttons"].items()) {
            if (button["name"].asString() == "TapScreen")
                return runLines(_driver,
                                {fmt::format("click {} {}", button["x"].asInteger(), button["y"].asInteger())});
        }
        return testing::AssertionFailure() << "\"" << word << "\" shows, but no press can reach the tab";
    };
    ASSERT_TRUE(runLines(_driver, {"tap TapScreen"}));
    ASSERT_TRUE(clickAsSoonAs("Stop!"));
    EXPECT_EQ(wheel->getState(), RouletteUI::State::SpinDecelerating) << "the click on Stop! was taken";
    ASSERT_TRUE(runLines(_driver, {"until button PlayAd 600"}));
    ASSERT_TRUE(decline());
    ASSERT_TRUE(runLines(_driver, {"clock +21600"}));
    ASSERT_TRUE(clickAsSoonAs("Spin!"));
    EXPECT_NE(wheel->getState(), RouletteUI::State::PushWaiting) << "the click on Spin! was taken";
}

// The frame stands in front of the tab, so its balloons keep out of sight from the spin until the prize has been
// counted: "Reward waiting!" never covers the offer's "No thanks". "Spin now!" is not said over the wheel's own tab
// at all: it would point at the wheel the player already sees.
TEST_F(RouletteTab, TheFootersBalloonsStandBackFromTheSpinUntilThePrizeHasBeenCounted) {
    ASSERT_TRUE(runLines(_driver, {"expect texts lacks \"Spin now!\"", "expect texts has \"Reward waiting!\""}));
    ASSERT_TRUE(runLines(
        _driver, {"tap TapScreen", "wait 30", "expect texts lacks \"Spin now!\"",
                  "expect texts lacks \"Reward waiting!\"", "wait 240", "tap TapScreen", "until button PlayAd 600",
                  "wait 80", "expect buttons has \"Skip\"", "expect texts lacks \"Reward waiting!\""}));
    ASSERT_TRUE(runLines(_driver, {"tap Skip", "until text \"Next free spin\" 900", "wait 30"}));
    EXPECT_TRUE(runLines(_driver, {"expect texts has \"Reward waiting!\""}));
}

// "Spin now!" calls the player to the wheel from the other tabs; over the wheel's own tab it would point at what the
// player already sees, even when an advert's spin has just freed the wheel there.
TEST_F(RouletteTab, SpinNowStandsOverTheWheelsTabOnlyWhileAnotherTabShows) {
    ASSERT_TRUE(runLines(_driver, {"expect texts lacks \"Spin now!\"", "tap Tab2", "until button StageButton 300",
                                   "wait 30", "expect texts has \"Spin now!\"", "tap Tab0",
                                   "until button TapScreen 300", "wait 30", "expect texts lacks \"Spin now!\""}));
    ASSERT_TRUE(spin());
    ASSERT_TRUE(decline());
    ASSERT_TRUE(runLines(
        _driver, {"tap Button", "until button AdvertClose 900", "tap AdvertClose", "until button TapScreen 600",
                  "wait 60", "expect texts lacks \"Spin now!\"", "tap Tab2", "until button StageButton 300", "wait 30",
                  "expect texts has \"Spin now!\"", "expect problems == 0"}));
}

// The wheel that an advert brings pays its sector's rate times the prize, so each sector says that rate: a face
// that read "×2" all round promised 500 for a prize of 250 that a sector of one and a half turned into 375.
TEST_F(RouletteTab, EachSectorOfTheDoubleUpWheelSaysTheRateItPays) {
    const Ref<RouletteUI> wheel = World::get().findComponent<RouletteUI>();
    ASSERT_TRUE(wheel);
    const RouletteRules::RankBonusRates rates = RouletteRules::loadRankBonusRates();
    const auto& areas = RouletteAreaBonus::areas();
    for (size_t i = 0; i < areas.size(); ++i) {
        const std::optional<float> rate = rates[static_cast<size_t>(areas[i].getAreaRank())];
        ASSERT_TRUE(rate) << i;
        const Ref<SceneObject> face = wheel->getSceneObject()->find("Wheel/Disc/Double" + std::to_string(i));
        ASSERT_TRUE(face && face->getComponent<Text>()) << i;
        EXPECT_EQ(face->getComponent<Text>()->getPlainText(), fmt::format("×{}", *rate)) << "sector " << i;
    }
}

// A watched offer turns the prize into the prize times the rate that the multiplier wheel comes to rest on: the
// player ends that many medals up on the spin, and the sector under the pointer says that rate. The offer promises
// the least and the most of the rates. Once that prize has been counted, the wheel shows its medal prizes again.
TEST_F(RouletteTab, AWatchedOfferPaysThePrizeTimesTheRateUnderThePointer) {
    ASSERT_TRUE(spin());
    const Ref<RouletteUI> wheel = World::get().findComponent<RouletteUI>();
    ASSERT_TRUE(wheel);
    std::vector<float> offered;
    for (const std::optional<float>& rate : RouletteRules::loadRankBonusRates())
        offered.push_back(rate.value_or(0));
    const auto [least, most] = std::ranges::minmax(offered);
    EXPECT_TRUE(runLines(_driver, {fmt::format("expect texts has \"×{}–{}\"", least, most)}));
    const int prize = wheel->getResultMedalNum();
    const int64_t before = medals() - prize;
    ASSERT_TRUE(runLines(_driver, {"tap PlayAd", "until button AdvertClose 900", "tap AdvertClose",
                                   "until text \"Multiplier spin!\" 200", "until button TapScreen 600", "wait 2",
                                   "tap TapScreen", "until text \"Next free spin\" 900", "wait 60"}));
    const std::optional<float> rate =
        RouletteRules::loadRankBonusRates()[static_cast<size_t>(wheel->getTargetAreaRankBonus())];
    ASSERT_TRUE(rate);
    EXPECT_EQ(medals(), before + static_cast<int64_t>(*rate * static_cast<float>(prize)))
        << prize << " times " << *rate;

    const int atPointer = static_cast<int>(std::lround(wheel->getSpin().getCurrentDegree() / 45.0f) + 8) % 8;
    const Ref<SceneObject> face = wheel->getSceneObject()->find("Wheel/Disc/Double" + std::to_string(atPointer));
    ASSERT_TRUE(face && face->getComponent<Text>());
    EXPECT_EQ(face->getComponent<Text>()->getPlainText(), fmt::format("×{}", *rate)) << "sector " << atPointer;

    // The multiplier has been used: once its prize is counted the wheel shows the medals that it holds again.
    ASSERT_TRUE(runLines(_driver, {"expect texts has \"Next free spin\""}));
    for (int sector = 0; sector < 8; ++sector) {
        const Ref<SceneObject> disc = wheel->getSceneObject()->find("Wheel/Disc");
        ASSERT_TRUE(disc);
        EXPECT_TRUE(disc->find("Medal" + std::to_string(sector))->isActiveInHierarchy()) << sector;
        EXPECT_FALSE(disc->find("Double" + std::to_string(sector))->isActiveInHierarchy()) << sector;
    }
}

TEST(RouletteAdWindow, CountsFiveFourThreeTwoOneAndNoughtOnceTimeIsUp) {
    const struct {
        float rest;
        int shown;
    } cases[] = {{5.0f, 5}, {4.99f, 5}, {4.0f, 5}, {3.5f, 4}, {0.01f, 1}, {0, 0}, {-0.2f, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(RouletteAdWindowUI::countShown(c.rest), c.shown) << c.rest;
}

}  // namespace
}  // namespace tide
