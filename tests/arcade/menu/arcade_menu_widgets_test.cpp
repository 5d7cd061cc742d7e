/*
 * Drives the arcade menu's widgets, and some HUD and home ones, apart from the running game, and
 * checks what a player would see. The row of machines and the rank figures are plain logic, tested
 * with hand-made numbers and a fixed time step. The others are built from their layouts by the
 * fixture, which first puts a save manager in the scene, and are moved on by frames. Widgets talk
 * to each other by messages, so a test attaches its listener before the step that sends, then
 * compares the order of what arrived with the state the widget is left in.
 */
#include <gmock/gmock.h>

#include "arcade/hud/missions/daily_mission_icons.h"
#include "arcade/hud/ranks/rank_displays.h"
#include "arcade/menu/machines/machine_scroll.h"
#include "arcade/menu/machines/machine_select_widgets.h"
#include "arcade/presentation/jewels/gold_float_stone_box_ui.h"
#include "arcade/presentation/jewels/jewel_board_ui.h"
#include "arcade/presentation/jewels/jewel_presentations.h"
#include "data/tables/home/stage_tables.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/image.h"
#include "framework/message/fw_message.h"
#include "home/widgets/advert_reward_buttons.h"
#include "home/widgets/select_stage_button_ui.h"
#include "home/widgets/user_rank_ui.h"
#include "messages/home/select_stage_messages.h"
#include "messages/hud/stage_overlay_messages.h"
#include "player_data/save_data.h"
#include "support/menu_pad_test.h"

namespace tide {
namespace {

using Jewel = AppDef::JewelType;

// The row of machines.

struct Placed : Object {
    // The last pose reported for each slot, with the scale kept in z so that one Vec3 comparison
    // covers place and size.
    std::array<Vec3, MachineScroll::MAX_DISP_COUNT> poses{};
    std::vector<int> ended;

    // Both callbacks hold the address of this Placed, so it has to outlive the scroll and must not
    // be moved while the scroll lives. The test declares it first for that reason.
    MachineScroll make(int machines) {
        return MachineScroll(machines, 0,
                             {this,
                              [this](int slot, float x, float y, float scale, Color) {
                                  poses[slot] = {x, y, scale};
                              }},
                             {this, [this](bool, int, int centre) { ended.push_back(centre); }});
    }
};

// Read from left to right, with index 2 as the middle: four machines starting at 0 give 2, 3, 0,
// 1, 2.
std::vector<int> shown(const MachineScroll& scroll) {
    std::vector<int> machines;
    for (int slot = 0; slot < MachineScroll::MAX_DISP_COUNT; ++slot)
        machines.push_back(scroll.getContentIndex(slot));
    return machines;
}

// Five places are filled even when there are fewer machines, so numbers wrap and repeat. With two
// machines the row reads 0, 1, 0, 1, 0, and one step to the right adds one to each, modulo the
// count: 1, 0, 1, 0, 1. A single machine fills all five places and still has to scroll and end
// properly.
TEST(MachineScroll, ShowsTheRowWrappedRoundAndEveryMachineComesToRestInItsPlace) {
    const struct {
        int machines;
        std::vector<int> atStart, afterRight;
    } cases[] = {{4, {2, 3, 0, 1, 2}, {3, 0, 1, 2, 3}},
                 {1, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
                 {2, {0, 1, 0, 1, 0}, {1, 0, 1, 0, 1}}};
    for (const auto& c : cases) {
        Placed placed;
        MachineScroll scroll = placed.make(c.machines);
        EXPECT_EQ(shown(scroll), c.atStart) << c.machines;
        scroll.startScroll(true);
        // Six steps of 0.02 come to 0.12 seconds, which stops the scroll on its way. The twenty
        // steps further down bring it to 0.52, past its end.
        for (int frame = 0; frame < 6; ++frame)
            scroll.update(0.02f);
        // The machine that passes from one end of the row to the other is kept out of sight on the way.
        EXPECT_EQ(placed.poses[0].y, MachineScroll::HIDDEN_Y) << c.machines;
        // Slot 3 is the one on its way into the middle, so its scale has already grown by now.
        EXPECT_GT(placed.poses[3].z, 0.75f);
        for (int frame = 0; frame < 20; ++frame)
            scroll.update(0.02f);
        EXPECT_EQ(shown(scroll), c.afterRight) << c.machines;
        // Updates go on after the scroll has finished, and the end must still be reported just
        // once.
        EXPECT_EQ(placed.ended.size(), 1u);
        // ...and stands in its new place once the scroll is over, not out of sight.
        for (int slot = 0; slot < MachineScroll::MAX_DISP_COUNT; ++slot) {
            // Adding 4 modulo 5 is one place to the left, wrapped: slot 3 rests at place 2, the
            // middle, and slot 0 goes round to place 4, the far right.
            const MachinePosInfo& home = MachineScroll::DISP_POS_INFOS[(slot + 4) % 5];
            EXPECT_EQ(placed.poses[slot], Vec3(home.posX, home.posY, home.scale)) << c.machines << " slot " << slot;
        }
    }
}

// The widgets, from their shipped layouts.

class ArcadeMenuWidgets : public MenuPadTest, public Object {
protected:
    // The manager goes into the scene before a test body runs, because the rank test fetches the
    // player's save through its static getters.
    ArcadeMenuWidgets() { SceneObject::create("Managers")->addComponent<AppSaveDataManager>(); }

    template <class Message>
    void count(int& heard) {
        // The counter is captured by reference, so it has to live as long as messages of this type
        // can still arrive.
        FwMessagingSystemManager::attachListener<Message>({this, [&heard](Message&) { ++heard; }});
    }
};

TEST_F(ArcadeMenuWidgets, AStationShowsItsSeatsFiguresAndAMonitorWithoutJewelsNeverShowsItsBoard) {
    const auto station = make<MachineSelectStationUI>("layouts/arcade_menu/station");
    ArcadeMachineStationInfo seat;
    seat.setSpecialGauge(0.5f);
    seat.setUltraStone(3);
    station->setupStation(&seat);
    station->startIn();
    runFrames(20);
    EXPECT_FLOAT_EQ(station->object().find("Card/Gauge/Bar")->getComponent<RectTransform>()->getWidth(), 92.5f);
    EXPECT_FALSE(station->object().find("Card/Ultra")->isActive());
    // A null seat is accepted and leaves the gauge at the width that the last seat gave it; no
    // frame runs before the check.
    station->setupStation(nullptr);
    EXPECT_FLOAT_EQ(station->object().find("Card/Gauge/Bar")->getComponent<RectTransform>()->getWidth(), 92.5f);

    const auto monitor = make<MachineSelectMonitorUI>("layouts/arcade_menu/monitor");
    monitor->setStageStatus(MachineStageStatus::New);
    // Going from New back to Normal has to take the New mark away again, not merely leave Continue
    // off.
    monitor->setStageStatus(MachineStageStatus::Normal);
    EXPECT_FALSE(monitor->object().find("New")->isActive());
    EXPECT_FALSE(monitor->object().find("Continue")->isActive());
    monitor->startIn();
    runFrames(20);
    ASSERT_TRUE(monitor->getJewelBoard());
    EXPECT_TRUE(monitor->getJewelBoard()->isEnd()) << "a save without jewels shows no board";
}

TEST_F(ArcadeMenuWidgets, AJewelBoardShowsTheFirstJewelsOfAColourAndAnswersAJewelBeforeItIsUp) {
    const auto board =
        make<JewelBoardUI>("layouts/arcade_menu/jewel_board", [](JewelBoardUI& fresh) { fresh.initialize(false); });
    board->setJewel(Jewel::Red, 5);
    // The number is a total and not an addition: 5 followed by 2 shows 2, so lowering it puts
    // jewels out.
    board->setJewel(Jewel::Red, 2);
    EXPECT_EQ(board->countShownJewels(Jewel::Red), 2);
    board->setJewel(Jewel::Red, 6);
    EXPECT_EQ(board->countShownJewels(Jewel::Red), 2) << "more than five changes nothing";
    board->setJewel(Jewel::Red, 0);
    EXPECT_EQ(board->countShownJewels(Jewel::Red), 0);
    // Places are counted from 0 to 4, so 5 is the first index past the end and must answer false.
    EXPECT_FALSE(board->checkJewelExist(5));
    // A place that the layout leaves out is none, and a jewel bound for it starts from the world's origin.
    const JewelBoardUI::JewelPosSet gappy{{Ref<SceneObject>(), Ref<SceneObject>()}};
    // Index 1 is within the two entries but holds nothing, while index 4 lies beyond them. Both
    // have to come back empty.
    EXPECT_FALSE(gappy.getPosObject(1));
    EXPECT_FALSE(gappy.getPosObject(4));
    EXPECT_EQ(board->getEnterPos(Jewel::Red, 7), Vec3{});
    EXPECT_NE(board->getEnterPos(Jewel::Red, 4), Vec3{});

    // A board that is still loading answers a jewel at once, so that the seat waiting for it goes on.
    std::vector<AppJewelGetUIStateMessage::JewelGetState> answers;
    FwMessagingSystemManager::attachListener<AppJewelGetUIStateMessage>(
        {this, [&](AppJewelGetUIStateMessage& message) { answers.push_back(message.jewelGetState); }});
    const Ref<JewelBoardUI> loading = ui().instantiate<JewelBoardUI>(
        Assets::load<Template>("layouts/arcade_menu/jewel_board")->root(), CanvasType::Main);
    // The first board is taken away, with a frame for it to go, so that the answer below can only
    // be the loading board's.
    board->setSceneObjectActive(false);
    board->object().destroy();
    runFrames(1);
    AppJewelEnterStartMessage(Vec3{}, Jewel::Blue, 0, 0).send();
    // No frame runs between the send and this check, so the answer has to come from within the
    // send itself.
    EXPECT_THAT(answers, testing::Contains(AppJewelGetUIStateMessage::JewelGetState::JewelGetEnd));
    (void)loading;
}

TEST_F(ArcadeMenuWidgets, AWonJewelCirclesUpAndFliesIntoItsPlaceOnTheBoard) {
    // The board is never called by the flying jewel here; the two meet only through messages, so
    // both must exist before the animation starts.
    const auto board =
        make<JewelBoardUI>("layouts/arcade_menu/jewel_board", [](JewelBoardUI& fresh) { fresh.initialize(false); });
    board->startIn();
    const auto won = make<JewelGetUI>("layouts/presentation/jewel_get");
    won->initScript(1);
    std::vector<std::pair<AppJewelGetUIStateMessage::JewelGetState, int>> steps;
    FwMessagingSystemManager::attachListener<AppJewelGetUIStateMessage>({this, [&](AppJewelGetUIStateMessage& step) {
                                                                             EXPECT_EQ(step.playerIndex, 1);
                                                                             steps.emplace_back(step.jewelGetState,
                                                                                                step.jewelCount);
                                                                         }});
    std::optional<JewelEnterParam> entering;
    FwMessagingSystemManager::attachListener<AppJewelEnterStartMessage>(
        {this, [&](AppJewelEnterStartMessage& message) { entering = message.jewelEnterParam; }});

    won->startGetMoveAnimation({.jewelType = Jewel::Red, .jewelIndex = 2});
    ASSERT_TRUE(runUntil([&] { return won->isEnd(); }));
    // Stops the test if the jewel never announced itself, since the lines below read through the
    // optional.
    ASSERT_TRUE(entering);
    EXPECT_EQ(entering->jewelType, Jewel::Red);
    EXPECT_EQ(entering->jewelIndex, 2);
    // The circle ends over the middle of the screen, where the board takes the jewel from.
    const Ref<SceneObject> flown = won->object().find("Jewel");
    EXPECT_NEAR(flown->getLocalPosition().x, 0, 0.01f);
    EXPECT_NEAR(flown->getLocalPosition().y, 400, 0.01f);
    // The start position is in world space, so it is compared with the jewel's world position and
    // not with the local 400 above.
    EXPECT_NEAR(entering->startPos.y, flown->getPosition().y, 1e-4f);

    using Step = AppJewelGetUIStateMessage::JewelGetState;
    ASSERT_TRUE(runUntil([&] { return !steps.empty() && steps.back().first == Step::JewelGetEnd; }));
    // Indexes count from 0 and the messages count jewels, so index 2 is reported as 3 at every
    // step. The exact list also rules out a step sent twice.
    EXPECT_THAT(steps, testing::ElementsAre(std::pair{Step::JeweSpinStart, 3}, std::pair{Step::JewelEnter, 3},
                                            std::pair{Step::JewelGetEnd, 3}));
    EXPECT_EQ(board->countShownJewels(Jewel::Red), 3) << "the third place and those before it";
}

TEST_F(ArcadeMenuWidgets, ACompleteSetLightsTheBoardsFiveInTurnClearsThemAndWhirls) {
    const auto board =
        make<JewelBoardUI>("layouts/arcade_menu/jewel_board", [](JewelBoardUI& fresh) { fresh.initialize(false); });
    board->startIn();
    board->setJewel(Jewel::Gold, 5);
    // A second colour, left incomplete, shows that clearing the gold set touches nothing else.
    board->setJewel(Jewel::Blue, 2);
    using Complete = AppJewelCompleteUIStateMessage::CompleteState;
    std::vector<Complete> steps;
    FwMessagingSystemManager::attachListener<AppJewelCompleteUIStateMessage>(
        {this, [&](AppJewelCompleteUIStateMessage& step) {
             EXPECT_EQ(step.jewelType, Jewel::Gold);
             steps.push_back(step.completeState);
         }});

    const auto set = make<JewelCompleteUI>("layouts/presentation/jewel_complete");
    set->startIn(Jewel::Gold);
    EXPECT_EQ(set->object().find("Badge/Gem")->getComponent<Image>()->sprite->getName(), "jewel_gold");
    ASSERT_TRUE(runUntil([&] { return set->isEnd(); }));
    std::vector<Complete> lights;
    // Arrivals of the flying light keep their own time and could fall between the lights, so they
    // are left out of the order compared here and counted separately below.
    std::ranges::copy_if(steps, std::back_inserter(lights),
                         [](Complete step) { return step != Complete::JewelLightMoveEnd; });
    EXPECT_THAT(lights,
                testing::ElementsAre(Complete::Jewel0Light, Complete::Jewel1Light, Complete::Jewel2Light,
                                     Complete::Jewel3Light, Complete::Jewel4Light, Complete::CompleteUIOutStart));
    EXPECT_EQ(board->countShownJewels(Jewel::Gold), 0) << "the set leaves the board";
    EXPECT_EQ(board->countShownJewels(Jewel::Blue), 2);
    // The light that the fifth place sent off reaches the middle.
    ASSERT_TRUE(runUntil([&] { return std::ranges::count(steps, Complete::JewelLightMoveEnd) == 1; }));

    const auto whirl = make<JewelSpinUI>("layouts/presentation/jewel_spin");
    whirl->startIn(Jewel::Gold, 0.5f);
    runFrames(20);
    EXPECT_FALSE(whirl->isEnd()) << "held at its start for half a second";
    ASSERT_TRUE(runUntil([&] { return whirl->isEnd(); }));
    EXPECT_EQ(steps.back(), Complete::JewelSpinEnd);

    // What is still missing from a set: the colour's band, and the count on the colour's own disc.
    const auto notice = make<JewelNoticeTextUI>("layouts/presentation/jewel_notice");
    notice->startIn(Jewel::Silver, AppJewelNoticeUICtrlMessage::JewelCountType::Two);
    const auto spriteOf = [&](std::string_view path) {
        return std::string(notice->object().find(path)->getComponent<Image>()->sprite->getName());
    };
    EXPECT_EQ(spriteOf("Band"), "jewel_band_silver");
    // The sprite's name carries both colour and number: Silver with Two gives jewel_left_silver_2.
    EXPECT_EQ(spriteOf("Count"), "jewel_left_silver_2");
}

TEST_F(ArcadeMenuWidgets, AStageButtonThatCanBeChosenSettlesOnAndOneThatCannotStaysGreyAndDeaf) {
    const auto open = make<SelectStageButtonUI>("layouts/home/widgets/select_stage_button");
    open->initialize(StageInfo{.isEnable = true});
    open->startIn(0, false);
    runFrames(10);
    open->startSelect(true);
    ASSERT_TRUE(runUntil([&] { return open->getState() == SelectStageButtonUI::State::On; }, 60));
    EXPECT_TRUE(open->isStay());

    const auto closed = make<SelectStageButtonUI>("layouts/home/widgets/select_stage_button");
    closed->initialize(StageInfo{.noticeText = "Reach rank 3", .isEnable = false});
    closed->startIn(0, false);
    runFrames(10);
    // The same calls as for the open button, so isEnable is what makes the difference: the
    // selection is ignored and the state stays Off.
    closed->startSelect(true);
    runFrames(20);
    EXPECT_EQ(closed->getState(), SelectStageButtonUI::State::Off);
    EXPECT_TRUE(closed->object().find("Notice")->isActive());
    closed->toneDown();
    EXPECT_FALSE(closed->startPush()) << "toned down, it refuses";
}

TEST_F(ArcadeMenuWidgets, ARankThatHasRisenShowsItsBurstAndIsStored) {
    MobileComSaveData& player = *AppSaveDataManager::GetMobileComSaveData();
    const auto ranks = DataTableUserRankEmpiricalValue::getAllRecord();
    ASSERT_GE(ranks.size(), 3u);
    // Exactly what the second rank needs, so the rank counts as reached on the boundary itself.
    player.setUserRankEmpiricalValue(ranks[1].needful_empirical_value);
    const auto rank = make<UserRankUI>("layouts/home/widgets/user_rank");
    rank->startIn();
    EXPECT_TRUE(rank->object().find("Card/Rank/Burst")->isActive());
    EXPECT_EQ(player.getUserRank(), static_cast<int>(ranks[1].id));
    // The first startIn stored the new rank, so this one finds no rise between the stored rank and
    // the earned one, and the burst is put away.
    rank->startIn();
    EXPECT_FALSE(rank->object().find("Card/Rank/Burst")->isActive()) << "once stored, no rank-up plays";

    const UserRankProgress below = userRankProgress(ranks, 0);
    // With a value of 0 the first rank is held only if it needs nothing; otherwise the answer is
    // rank id 0.
    EXPECT_EQ(below.rankId, static_cast<int>(ranks[0].needful_empirical_value == 0 ? ranks[0].id : 0));
    // The needs are 16-bit, so 65535 is the most one can ask for and no rank can lie above it.
    const UserRankProgress top = userRankProgress(ranks, 65535);
    EXPECT_FALSE(top.hasNext);
}

TEST_F(ArcadeMenuWidgets, AnAdvertButtonGivesTheScreensTheirInputBackWhenNoPopupAnswers) {
    std::vector<bool> inputs;
    FwMessagingSystemManager::attachListener<AppHomeStopInputSelectUIMessage>(
        {this, [&](AppHomeStopInputSelectUIMessage& message) { inputs.push_back(message.isInput); }});
    const auto button = make<HomeMedalGetButtonUI>("layouts/home/widgets/advert_buttons/Pf_HomeMedalGetButton");
    button->initScript();
    button->startIn();
    runFrames(20);
    tap(at(0, 0));
    runFrames(2);
    // False takes the input away at the tap and true hands it back. Without the second message the
    // screens would stay deaf.
    EXPECT_THAT(inputs, testing::ElementsAre(false, true));
    EXPECT_FALSE(button->isInputStopped());
}

TEST(RankDisplays, LetterAPlaysBalanceAndFindTheRankByTheBestMedalsEver) {
    // Both sides of each boundary are tried: 100 is SS and 99 is S, 0 is B and -1 is C. Below -100
    // there is no letter at all.
    const struct {
        int medal;
        const char* letter;
    } letters[] = {{100, "SS"}, {99, "S"}, {50, "S"},  {49, "A"},  {30, "A"},   {29, "B"},
                   {0, "B"},    {-1, "C"}, {-50, "C"}, {-51, "D"}, {-100, "D"}, {-101, ""}};
    for (const auto& c : letters)
        EXPECT_EQ(fishingRankLetter(c.medal), c.letter) << c.medal;

    std::vector<DataRecordUserRankEmpiricalValue> ranks(3);
    // The needs come out as 100, 200 and 300, so 50 reaches no rank, 200 reaches id 1 with id 2
    // next, and 999 is past the top.
    for (uint32_t i = 0; i < 3; ++i)
        ranks[i] = {.id = i, .needful_empirical_value = static_cast<uint16_t>(i * 100 + 100)};
    EXPECT_EQ(userRankStanding(ranks, 50).current, nullptr);
    EXPECT_EQ(userRankStanding(ranks, 200).current->id, 1u) << "a need met exactly is reached";
    EXPECT_EQ(userRankStanding(ranks, 200).next->id, 2u);
    EXPECT_TRUE(userRankStanding(ranks, 999).isTop);
}

TEST_F(ArcadeMenuWidgets, TheEndGaugeFillsAtOnceWithoutTimeAndAStoneBoxGivesOutOnlyWhatItHolds) {
    int full = 0;
    count<AppArcadeEndGaugeUIStateMessage>(full);
    const auto gauge = make<ArcadeEndGaugeUI>("layouts/hud/end_gauge");
    // A fill time of zero must still report the full gauge, and once only, or whoever waits for
    // that message would not go on.
    gauge->startIn(0);
    runFrames(1);
    EXPECT_EQ(full, 1);

    const auto box = make<GoldFloatStoneBoxUI>("layouts/presentation/stone_box");
    box->setCurrentCount(1);
    EXPECT_TRUE(box->use());
    // A refused use must not take the count below zero, which the next line checks.
    EXPECT_FALSE(box->use());
    EXPECT_EQ(box->getCurrentCount(), 0);
    box->startCountUp_AddVer(2);
    // The count is already 2 though no frame has run, so it does not wait for any counting
    // animation.
    EXPECT_EQ(box->getCurrentCount(), 2);

    const Vec3 middle = dailyRewardFlightPoint(Vec3(0, 0, 0), Vec3(4, 0, 0), 0.5f);
    EXPECT_NEAR(middle.x, 2, 1e-5);
    // The path sags below the straight line: halfway from x 0 to 4 it is at x 2, 1.5 down, and it
    // is level again on arrival.
    EXPECT_NEAR(middle.y, -1.5f, 1e-5);
    EXPECT_NEAR(dailyRewardFlightPoint(Vec3(0, 0, 0), Vec3(4, 0, 0), 1).y, 0, 1e-5);
}

}  // namespace
}  // namespace tide
