#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "arcade/hud/casting/casting_widgets.h"
#include "arcade/hud/stage/fishing_notice_ui.h"
#include "data/catalogue.h"
#include "drive/driver.h"
#include "drive/stage_start.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "framework/media/text/fw_text_ui_base.h"
#include "messages/hud/casting_messages.h"
#include "messages/hud/notice_messages.h"
#include "support/ui_test.h"
#include "tackle/uki_unit.h"

namespace tide {
namespace {

TEST(CastingGauge, ShowsItsPowerOnTheMiddleThirdOfItsRingAndWrapsAfterHalfASecond) {
    const struct { float power, fill; } fills[] = {{0, 0.33f}, {0.5f, 0.495f}, {1, 0.66f}, {2, 0.66f}, {-1, 0.33f}};
    for (const auto& c : fills)
        EXPECT_NEAR(castingGaugeFill(c.power), c.fill, 1e-5f) << c.power;

    // Full shows for one frame, and the frame after starts again from nothing.
    EXPECT_FLOAT_EQ(castingGaugeNextPower(0.9f, 0.1f), 1);
    EXPECT_NEAR(castingGaugeNextPower(1, 1.f / 60), 2.f / 60, 1e-6f);
    EXPECT_NEAR(castingGaugeNextPower(0.25f, 0.125f), 0.5f, 1e-6f);
}

// The meter once reported the place in its sweep, so a falling meter that showed a strong cast gave a weak one.
TEST(CastingPowerMeter, ReportsThePowerThatItShowsOnBothSweeps) {
    const struct {
        float rate;
        bool isRising;
        float fill, power;
    } cases[] = {{0.25f, false, 0.575f, 0.75f},
                 {0.25f, true, 0.425f, 0.25f},
                 {1, true, 0.65f, 1},
                 {0, false, 0.65f, 1},
                 {1, false, 0.35f, 0}};
    for (const auto& c : cases) {
        EXPECT_NEAR(castingPowerMeterFill(c.rate, c.isRising), c.fill, 1e-5f) << c.rate << " " << c.isRising;
        EXPECT_NEAR(castingPowerMeterPower(c.rate, c.isRising), c.power, 1e-5f) << c.rate << " " << c.isRising;
        // What it reports is what its fill shows.
        EXPECT_NEAR(castingPowerMeterFill(c.rate, c.isRising),
                    castingPowerMeterPower(c.rate, c.isRising) * CastingPowerUI::TOTAL_GAUGE_AMOMENT +
                        CastingPowerUI::MIN_GAUGE_AMOMENT,
                    1e-6f);
    }
}

class CastingWidgetTest : public UiTest {
protected:
    template <class T>
    Ref<T> load(std::string_view layout, CanvasType canvas = CanvasType::Front) {
        const Ref<T> widget = ui().instantiate<T>(Assets::load<Template>(layout)->root(), canvas);
        EXPECT_TRUE(runUntil([&] { return widget->isScriptReady(); }));
        return widget;
    }
};

TEST_F(CastingWidgetTest, TheGaugeChargesFromNothingAndAnswersWhatItReached) {
    const Ref<CastingGaugeUI> gauge = load<CastingGaugeUI>("layouts/hud_stage/notice/Pf_CastingGauge");
    const Ref<Image> fill = gauge->object().find("Fill")->getComponent<Image>();
    EXPECT_FALSE(gauge->isActiveInHierarchy());
    EXPECT_FLOAT_EQ(gauge->getPower(), 0);  // never started

    gauge->startIn();
    EXPECT_EQ(gauge->getState(), CastingGaugeUI::State::Power);
    runFrames(12);
    const float reached = gauge->getPower();
    EXPECT_NEAR(reached, 12 * 2.f / 60, 0.02f);
    EXPECT_NEAR(fill->fillAmount, castingGaugeFill(reached), 1e-5f);
    // Charging already: a second start changes nothing.
    gauge->startIn();
    EXPECT_FLOAT_EQ(gauge->getPower(), reached);

    gauge->startDecision();
    EXPECT_EQ(gauge->getState(), CastingGaugeUI::State::Out);
    runFrames(30);
    EXPECT_TRUE(gauge->isEnd());
    EXPECT_FALSE(gauge->isActiveInHierarchy());
    EXPECT_FLOAT_EQ(gauge->getPower(), reached);

    // Only its four states are taken.
    for (int state : {4, -1, 9}) {
        gauge->changeState(state);
        EXPECT_TRUE(gauge->isEnd()) << state;
    }
    gauge->changeState(0);
    EXPECT_EQ(gauge->getState(), CastingGaugeUI::State::Power);
}

// The meter once reported the mirror of what it showed on a falling sweep: a cast confirmed there got the power that
// its fill shows.
TEST_F(CastingWidgetTest, TheSwingingMeterReportsThePowerThatItShows) {
    const Ref<CastingPowerUI> meter = load<CastingPowerUI>("layouts/hud_stage/casting/Pf_CastingPower");
    const Ref<Image> fill = meter->object().find("Fill")->getComponent<Image>();
    float reported = -1;
    const Ref<SceneObject> ear = SceneObject::create("Ear");
    FwMessagingSystemManager::attachListener<AppCastingPowerUIStateMessage>(
        {ear.get(), [&](AppCastingPowerUIStateMessage& message) { reported = message.power; }});
    EXPECT_FALSE(meter->isActiveInHierarchy());
    EXPECT_FLOAT_EQ(fill->fillAmount, CastingPowerUI::MIN_GAUGE_AMOMENT);

    meter->initScript(1);
    meter->startIn();
    // In, a rising second, and a quarter of the falling one.
    runSeconds(0.2f + 1.f + 0.25f);
    const float shown = fill->fillAmount;
    EXPECT_GT(shown, 0.5f) << "falling from the top";
    meter->startConfirm();
    EXPECT_NEAR(reported, (shown - CastingPowerUI::MIN_GAUGE_AMOMENT) / CastingPowerUI::TOTAL_GAUGE_AMOMENT, 1e-4f);
    runFrames(10);
    EXPECT_FLOAT_EQ(fill->fillAmount, shown) << "it stops where it stood";
    meter->startOut();
    EXPECT_TRUE(runUntil([&] { return meter->isEnd(); }, 60));
    EXPECT_FALSE(meter->isActiveInHierarchy());
}

TEST_F(CastingWidgetTest, ThePointerAndTheAxisWearTheirSeatsAndTheMarksComeAndGoAtOnce) {
    const Ref<CastingPointerUI> pointer = load<CastingPointerUI>("layouts/hud_stage/casting/Pf_CastingPointer");
    const Ref<CastingLineAxisUI> axis = load<CastingLineAxisUI>("layouts/hud_stage/casting/Pf_CastingLineAxis");
    pointer->initScript(2);
    axis->initScript(3);
    EXPECT_EQ(pointer->object().find("Ring")->getComponent<Image>()->sprite.get(),
              Assets::load<Sprite>("art/casting/pointer_2").get());
    EXPECT_EQ(pointer->object().find("Tag")->getComponent<Image>()->sprite.get(),
              Assets::load<Sprite>("art/casting/tag_2").get());
    EXPECT_EQ(axis->object().find("Turn/Axis")->getComponent<Image>()->sprite.get(),
              Assets::load<Sprite>("art/casting/axis_3").get());

    // The pointer follows the aim point that its owner moves, once it has come in.
    const auto aim = std::make_shared<CastingPointerParam>();
    pointer->startIn(aim);
    runSeconds(0.3f);
    const Vec3 before = pointer->object().getLocalPosition();
    aim->setPointerWorldPos(Vec3(2, 0, 1));
    runFrames(2);
    EXPECT_GT(glm::distance(pointer->object().getLocalPosition(), before), 10.f);
    pointer->startOut();
    EXPECT_TRUE(runUntil([&] { return pointer->isEnd(); }, 60));

    axis->playInAnimation();
    axis->setAxisRotation(0, 0, 30);
    EXPECT_TRUE(axis->isActiveInHierarchy());
    EXPECT_NEAR(glm::degrees(glm::eulerAngles(axis->object().find("Turn")->getLocalRotation()).z), 30, 0.01f);

    for (const char* layout :
         {"layouts/hud_stage/casting/Pf_CastingDirection", "layouts/hud_stage/casting/Pf_CastingPowerArrow"}) {
        const Ref<CastingDirectionUI> mark = load<CastingDirectionUI>(layout);
        EXPECT_TRUE(mark && mark->isEnd() && !mark->isActiveInHierarchy()) << layout;
        mark->startIn();
        EXPECT_TRUE(mark->isActiveInHierarchy() && !mark->isEnd()) << layout;
        mark->startOut();
        EXPECT_TRUE(mark->isEnd() && !mark->isActiveInHierarchy()) << layout;
    }
}

class FishingNoticeTest : public CastingWidgetTest {
protected:
    FishingNoticeTest() {
        DataTableCatalogue::loadNow();
        FwMessagingSystemManager::attachListener<AppArcadeFishingNoticeUIStateMessage>(
            {_ear.get(), [this](AppArcadeFishingNoticeUIStateMessage&) { ++_ended; }});
    }

    Ref<SceneObject> _ear = SceneObject::create("Ear");
    int _ended = 0;
};

TEST_F(FishingNoticeTest, SaysItsNewsOnItsBoardForTwoSecondsAndTellsTheStageWhenItHasGone) {
    const Ref<ArcadeFishingNoticeUI> notice = load<ArcadeFishingNoticeUI>("layouts/hud_stage/notice/Pf_FishingNotice");
    const Ref<Image> board = notice->object().find("Board")->getComponent<Image>();
    const Ref<FwTextUIBase> words = notice->object().find("Board/Words")->getComponent<FwTextUIBase>();
    EXPECT_FALSE(notice->isActiveInHierarchy());

    using Type = ArcadeFishingNoticeType;
    using Board = ArcadeFishingNoticeUI::BoardType;
    const struct {
        Type type;
        Board board;
        const char *sprite, *text;
    } cases[] = {{Type::MissionClear, Board::Normal, "board_normal", "A mission is complete!"},
                 {Type::MedalRoulette, Board::Normal, "board_normal", "Medal Roulette ready to spin!"},
                 {Type::CardPack, Board::Important, "board_important", "A new card pack is in the shop!"},
                 {Type::MachineDevelop, Board::Important, "board_important", "Your machine can be upgraded!"}};
    for (const auto& c : cases) {
        notice->startIn(c.type);
        EXPECT_TRUE(notice->isActiveInHierarchy());
        EXPECT_EQ(notice->getBoardType(), c.board);
        EXPECT_EQ(board->sprite.get(), Assets::load<Sprite>(std::string("art/hud_notice/") + c.sprite).get())
            << c.sprite;
        EXPECT_EQ(words->getText(), c.text);
    }
    EXPECT_EQ(_ended, 0);  // each start began again, and none has ended yet

    // In, two seconds, and out.
    runSeconds(2.2f);
    EXPECT_FALSE(notice->isEnd());
    EXPECT_EQ(_ended, 0);
    EXPECT_TRUE(runUntil([&] { return notice->isEnd(); }, 60));
    EXPECT_FALSE(notice->isActiveInHierarchy());
    EXPECT_EQ(_ended, 1);

    // A second notice while one stays starts its two seconds again with its own words.
    notice->startIn(Type::MissionClear);
    runSeconds(1.5f);
    notice->startIn(Type::MedalRoulette);
    EXPECT_EQ(words->getText(), "Medal Roulette ready to spin!");
    runSeconds(1.8f);
    EXPECT_FALSE(notice->isEnd());
    EXPECT_TRUE(runUntil([&] { return notice->isEnd(); }, 120));
    EXPECT_EQ(_ended, 2);
}

/// How far from its home a float cast by pad lands, the gauge running for `heldFrames` between the two presses, and
/// the power that the gauge answered.
std::pair<float, float> castByPad(int heldFrames) {
    drive::Driver driver({.seed = 3});
    EXPECT_TRUE(drive::startInStage(driver.session(), "Sango").empty());
    // Past the first play's help pages, a rod picked, and the gauge run between two presses.
    const std::vector<std::string> script = {"until screen FishingArcade 3000",
                                             "until button Close 900",
                                             "tap Close",
                                             "wait 60",
                                             "tap Next",
                                             "until button Close 300",
                                             "wait 20",
                                             "tap Close",
                                             "until button rod_icon 300",
                                             "wait 10",
                                             "tap 379 600",
                                             "wait 20",
                                             "pad A",
                                             "wait " + std::to_string(heldFrames),
                                             "pad A"};
    for (const std::string& line : script) {
        if (!driver.run(line)["ok"].asBool())
            ADD_FAILURE() << line;
    }
    const auto gauges = World::get().findComponents<CastingGaugeUI>(true);
    const float power = gauges.size() == 1 ? gauges[0]->getPower() : -1;
    driver.run("wait 90");
    const auto floats = World::get().findComponents<UkiUnit>(true);
    if (floats.empty())
        return {-1, power};
    return {glm::distance(floats[0]->getUkiPos(), floats[0]->getHomePos()), power};
}

// A cast by pad flies as far as the gauge showed: with nobody to answer the gauge, every cast was the weakest.
TEST(PadCast, FliesAsFarAsThePowerThatTheGaugeShowed) {
    // A play runs at thirty frames a second, and the gauge fills in half a second: fifteen frames.
    const auto [shortCast, weak] = castByPad(0);
    const auto [longCast, strong] = castByPad(6);
    EXPECT_GT(weak, 0.1f);
    EXPECT_NEAR(strong - weak, 6 / 15.f, 0.01f);
    EXPECT_GT(shortCast, 0);
    // The reach grows with the power: the strong cast goes about as much farther as its power is greater.
    EXPECT_NEAR(longCast / shortCast, strong / weak, 0.35f * strong / weak)
        << shortCast << " " << longCast << " " << weak << " " << strong;
}

}  // namespace
}  // namespace tide
