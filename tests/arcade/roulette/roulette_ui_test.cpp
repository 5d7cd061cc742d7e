/*
 * Checks the roulette from its plain rules up to the screens built on them. The rule tests call
 * functions on given values, while the screen tests load real layouts, run frames and move a
 * headless clock. The screens answer in three ways that the tests compare: their own state, the
 * save data, and the messages that the fixture's listener collects. A wheel goes from its entrance
 * to PushWaiting, then through Spinning to Stay, and only gets past the entrance when a spin is
 * allowed.
 */
#include "arcade/extras/roulette/roulette_ui.h"
#include "arcade/extras/roulette/roulette_rules.h"
#include "arcade/extras/roulette/roulette_widgets.h"
#include "data/catalogue.h"
#include "data/tables/home/roulette_tables.h"
#include "engine/core/problems.h"
#include "engine/platform/headless/headless_platform.h"
#include "framework/util/fw_date_timer.h"
#include "player_data/save_data.h"
#include "player_data/tutorial_manager.h"
#include "services/local_push_notification.h"
#include "support/ui_test.h"

namespace tide {
namespace {

using MsgType = AppHomeRouletteCtrlMessage::MsgType;
using State = RouletteUI::State;

TEST(RouletteRules, DrawsPayTheRichestRankOfTheirPrizeAndDoubleUpsCutTowardZero) {
    // The scores stand in rank order from Jackpot to Small. Large and Medium both pay 100 here, so
    // a prize of 100 has to be shown as the richer of the two, Large.
    const RouletteRules::RankScores shared{500, 100, 100, 50};
    EXPECT_EQ(RouletteRules::rankOfScore(shared, 100), RouletteAreaRank::Large);
    EXPECT_EQ(RouletteRules::rankOfScore(shared, 50), RouletteAreaRank::Small);
    const RouletteRules::RankBonusRates rates{3.0f, 2.5f, 2.0f, 1.5f};
    EXPECT_EQ(RouletteRules::rankOfRate(rates, 2.0f), RouletteAreaRankBonus::Medium);

    const struct {
        float rate;
        int prize;
        // The product is cut, not rounded: 1.5 x 25 is 37.5 and pays 37.
        int total;
    } cases[] = {{2.5f, 50, 125}, {1.5f, 25, 37}, {3.0f, 500, 1500}, {2.5f, 100, 250}};
    for (const auto& c : cases)
        EXPECT_EQ(RouletteRules::doubleUpMedals(c.rate, c.prize), c.total) << c.rate << " x " << c.prize;
}

TEST(RouletteRules, OnlyAFreeNormalSpinMovesTheWaitOn) {
    const DateTime now(2027, 1, 1, 12);
    const RouletteRules::SpinRecord before{DateTime(2027, 1, 1, 9), 2};
    const struct {
        bool viewedAd;
        bool isDoubleUp;
        DateTime enableTime;
        // Only the first row changes the record: a spin at 12:00 sets the next free one to 18:00
        // and the count of advert spins to 0. An advert, a double-up or both together leave 9:00
        // and 2 as they were.
        int execCount;
    } cases[] = {{false, false, DateTime(2027, 1, 1, 18), 0},
                 {true, false, before.enableTime, 2},
                 {false, true, before.enableTime, 2},
                 {true, true, before.enableTime, 2}};
    for (const auto& c : cases) {
        const auto after = RouletteRules::afterSpin(before, now, c.viewedAd, c.isDoubleUp);
        EXPECT_EQ(after.enableTime, c.enableTime) << c.viewedAd << c.isDoubleUp;
        EXPECT_EQ(after.execCount, c.execCount) << c.viewedAd << c.isDoubleUp;
    }
    // The very moment the wait ends already counts as playable; one second earlier only a watched
    // advert lets the player spin.
    EXPECT_TRUE(RouletteRules::isPlayable(now, now, false));
    EXPECT_FALSE(RouletteRules::isPlayable(now + TimeSpan::fromSeconds(1), now, false));
    EXPECT_TRUE(RouletteRules::isPlayable(now + TimeSpan::fromSeconds(1), now, true));
}

class RouletteScreen : public UiTest {
protected:
    void SetUp() override {
        // The tables and the managers come first, because the next lines and the layouts made
        // later read save data and records through them.
        DataTableCatalogue::loadNow();
        const Ref<SceneObject> managers = SceneObject::create("Managers");
        managers->addComponent<AppSaveDataManager>();
        managers->addComponent<TutorialManager>();
        AppSaveDataManager::getAppGameOpenData()->SetIsTutorialEnd(true);
        LocalPushNotification::initialize();
        _listener = SceneObject::create("Listener");
        // Messages are copied into _sent in the order they arrive, so a test can ask afterwards
        // what a screen has announced.
        FwMessagingSystemManager::attachListener<AppHomeRouletteCtrlMessage>(
            {_listener, [this](AppHomeRouletteCtrlMessage& message) { _sent.push_back(message); }});
    }

    template <class T>
    Ref<T> make(std::string_view path) {
        const Ref<SceneObject> made = ui().instantiate(Assets::load<Template>(path)->root(), CanvasType::Main);
        const Ref<T> panel = made ? made->getComponent<T>() : nullptr;
        // A non-fatal check is used because a fatal one cannot stand in a function that returns a
        // value. After a failure the result may be null, so a caller should assert it before use.
        EXPECT_TRUE(panel && runUntil([&] { return panel->isScriptReady(); })) << path;
        return panel;
    }

    bool sent(MsgType type) const {
        // This looks at whatever has arrived since _sent was last cleared, so a test that repeats
        // an action must clear it first.
        return std::ranges::any_of(_sent, [&](const auto& message) { return message.msgType == type; });
    }
    static MobileComSaveData& save() { return *AppSaveDataManager::GetMobileComSaveData(); }

    /// A tap, then the spin to its rest and the result.
    void spinToTheEnd(const Ref<RouletteUI>& wheel) {
        wheel->setTapScreen(true);
        // A fatal failure here leaves only this helper, and the calling test goes on with its own
        // checks.
        ASSERT_TRUE(runUntil([&] { return wheel->getState() == State::Spinning; }, 900));
        wheel->setTapScreen(true);
        ASSERT_TRUE(runUntil([&] { return wheel->getState() == State::Stay; }, 900));
    }

    std::vector<AppHomeRouletteCtrlMessage> _sent;

private:
    Ref<SceneObject> _listener;
};

TEST_F(RouletteScreen, SpinsDoublesUpRefusesAndIsFreeAgainSixHoursLater) {
    const auto wheel = make<RouletteUI>("layouts/roulette/roulette/Pf_Roulette");
    ASSERT_TRUE(wheel);
    wheel->startIn();
    ASSERT_TRUE(runUntil([&] { return wheel->getState() == State::PushWaiting; }));
    EXPECT_TRUE(sent(MsgType::TapScreenIn));

    // The very first roulette pays the Jackpot, and the wheel rests just short of its sector.
    spinToTheEnd(wheel);
    EXPECT_EQ(wheel->getTargetAreaRank(), RouletteAreaRank::Jackpot);
    EXPECT_EQ(wheel->getResultMedalNum(), 300);
    EXPECT_NEAR(wheel->getSpin().getCurrentDegree(), -0.2f, 0.05f);
    EXPECT_TRUE(sent(MsgType::StartGetMedal));
    const DateTime nextFree = save().getMedalRouletteEnableTime();
    // Some time passes between the moment the spin is recorded and this check, so the six hours,
    // 21600 seconds, are compared with 30 seconds of slack.
    EXPECT_NEAR((nextFree - FwDateTimer::Now()).totalSeconds(), 6 * 3600, 30);
    EXPECT_EQ(save().getMedalRouletteExecCount(), 0);
    // The reminder is set for the new time, not for the one that the spin replaced.
    const auto& reminders = headless().notifications().all();
    ASSERT_FALSE(reminders.empty());
    EXPECT_EQ(reminders.back().channel, "roulette");
    EXPECT_NEAR((reminders.back().fireTime - nextFree).totalSeconds(), 0, 2);

    // The advert was watched: the double-up spins without a tap and leaves the wait alone.
    wheel->setDoubleUp(true);
    wheel->setTapScreen(true);
    wheel->setStatePushWaiting();
    ASSERT_TRUE(runUntil([&] { return wheel->getState() == State::Spinning; }, 900));
    wheel->setTapScreen(true);
    ASSERT_TRUE(runUntil([&] { return wheel->getState() == State::Stay; }, 900));
    EXPECT_TRUE(sent(MsgType::StartGetMedalDoubleUp));
    const int total = wheel->getAddMedal();
    // The double-up's rank is drawn, so each possible total is accepted: 300 times 3, 2.5, 2 or
    // 1.5.
    EXPECT_TRUE(total == 900 || total == 750 || total == 600 || total == 450) << total;
    EXPECT_EQ(save().getMedalRouletteEnableTime(), nextFree);

    // Before the wait is over the wheel only comes in.
    wheel->setDoubleUp(false);
    // Without this, a RouletteInEnd left from an earlier entrance could satisfy the check below.
    _sent.clear();
    wheel->restartIn();
    runFrames(2);
    EXPECT_EQ(wheel->getState(), State::Stay);
    EXPECT_TRUE(wheel->isStay());
    EXPECT_TRUE(sent(MsgType::RouletteInEnd));

    // The next free time is six hours after the spin, and the clock has moved on since then, so
    // six more hours reach or pass it.
    headless().clock().moveDate(TimeSpan::fromHours(6));
    wheel->restartIn();
    ASSERT_TRUE(runUntil([&] { return wheel->getState() == State::PushWaiting; }));
}

TEST_F(RouletteScreen, AnAdvertSpinKeepsTheWaitAndTheCount) {
    // The wait still has three hours to run, so only the watched advert can bring the wheel to
    // PushWaiting.
    save().setMedalRouletteParameter(FwDateTimer::Now() + TimeSpan::fromHours(3), 1);
    const auto wheel = make<RouletteUI>("layouts/roulette/roulette/Pf_Roulette");
    wheel->setViewdAd(true);
    wheel->startIn();
    ASSERT_TRUE(runUntil([&] { return wheel->getState() == State::PushWaiting; }));
    spinToTheEnd(wheel);
    EXPECT_EQ(save().getMedalRouletteExecCount(), 1);
    // The time is still more than two hours away, so it was kept; a free spin would also have set
    // the count to 0. The advert's mark is gone afterwards, so one advert pays for one spin.
    EXPECT_GT(save().getMedalRouletteEnableTime(), FwDateTimer::Now() + TimeSpan::fromHours(2));
    EXPECT_FALSE(save().IsViewedAdRoulette());
}

TEST_F(RouletteScreen, MissingRowsShowBlankAndAreReported) {
    DataTableArcadeRouletteRank::slot().remove();
    DataTableArcadeRouletteRank::slot().initFromJson(R"({"records": [{"id": "Jackpot", "medal_count": 700}]})");
    // Taking the problems empties the list, so the count below holds only what loadRankScores
    // reports: one for each of Large, Medium and Small, which have no row.
    Problems::take();
    const auto scores = RouletteRules::loadRankScores();
    EXPECT_EQ(scores[0], 700);
    EXPECT_FALSE(scores[1].has_value());
    EXPECT_EQ(Problems::take().size(), 3u);

    DataTableArcadeRouletteSetting::slot().remove();
    DataTableArcadeRouletteSetting::slot().initFromJson(R"({"records": []})");
    const auto button = make<RouletteButtonUI>("layouts/roulette/roulette/Pf_RouletteButton");
    button->startIn();
    // With no settings row the button falls back to three advert spins, and the gap is still
    // reported.
    EXPECT_EQ(button->getCountMax(), 3);
    EXPECT_FALSE(Problems::take().empty());
}

TEST_F(RouletteScreen, TheButtonCountsTheAdvertSpinsLeft) {
    const struct {
        int used;
        int remain;
    } cases[] = {{0, 3}, {2, 1}, {3, 0}};
    const auto button = make<RouletteButtonUI>("layouts/roulette/roulette/Pf_RouletteButton");
    for (const auto& c : cases) {
        save().setMedalRouletteParameterExecCount(c.used);
        button->startIn();
        EXPECT_EQ(button->getCountRemain(), c.remain);
        // The click is made only once the button has come to rest; the same button is started anew
        // for each row.
        runUntil([&] { return button->isStay(); });
        _sent.clear();
        button->onClick();
        // With all three spins used, a click must not ask for an advert.
        EXPECT_EQ(sent(MsgType::StartAd), c.remain > 0) << c.used;
    }
}

TEST_F(RouletteScreen, TheCountdownTellsTheTabOnceTheWaitIsOver) {
    save().setMedalRouletteParameterEnableTime(FwDateTimer::Now() + TimeSpan::fromSeconds(3));
    const auto countdown = make<RouletteTextUI>("layouts/roulette/roulette/Pf_RouletteText");
    countdown->startIn();
    runFrames(2);
    EXPECT_FALSE(sent(MsgType::EnableRoulette));
    // Four seconds pass the three-second wait, and the countdown has to notice it within the next
    // two frames.
    headless().clock().moveDate(TimeSpan::fromSeconds(4));
    runFrames(2);
    EXPECT_TRUE(sent(MsgType::EnableRoulette));
}

TEST_F(RouletteScreen, TheGaugeHoldsAtNineTenthsUntilTheDrawHasAnswered) {
    const auto wheel = make<RouletteUI>("layouts/roulette/roulette/Pf_Roulette");
    const Ref<SceneObject> found = wheel->object().find("Gauge");
    const Ref<RouletteGaugeUI> gauge = found ? found->getComponent<RouletteGaugeUI>() : nullptr;
    ASSERT_TRUE(gauge);
    gauge->startIn();
    // Timing starts once the gauge has begun to fill, so the seconds below do not include its
    // start-up.
    ASSERT_TRUE(runUntil([&] { return gauge->getFillAmount() > 0; }));
    runSeconds(1.5f);
    // The gauge fills 0.9 in three seconds, so half that time gives 0.45.
    EXPECT_NEAR(gauge->getFillAmount(), 0.45f, 0.05f);
    FwGameTime::setTimeScale(0);
    const float held = gauge->getFillAmount();
    runSeconds(1);
    EXPECT_EQ(gauge->getFillAmount(), held);
    FwGameTime::setTimeScale(1);
    // The second spent at time scale 0 does not count. Together with the first 1.5 seconds this
    // makes 3.5, past the three needed, so the gauge must be holding at 0.9.
    runSeconds(2);
    EXPECT_FLOAT_EQ(gauge->getFillAmount(), 0.9f);
    EXPECT_FALSE(gauge->isEnd());

    AppRouletteGaugeCtrlMessage::sendMsg_setupEndConnecting();
    runSeconds(0.25f);
    // The last tenth takes half a second once the answer is in, so a quarter of a second adds
    // 0.05.
    EXPECT_NEAR(gauge->getFillAmount(), 0.95f, 0.02f);
    EXPECT_TRUE(runUntil([&] { return gauge->isEnd(); }));
    EXPECT_FLOAT_EQ(gauge->getFillAmount(), 1.0f);
}

}  // namespace
}  // namespace tide
