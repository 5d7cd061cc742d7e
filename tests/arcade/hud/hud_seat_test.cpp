/*
 * Checks the pieces of one player's seat: first the plain rules for rods, gauge text and nets,
 * then the live panels built from their layouts. The panel tests start a motion, run the clock for
 * a set time, and read positions, counts and reported net states. The seat panel drives its net
 * from fish messages, while the other tests call their piece directly. Steps that finish over time
 * need the clock run between calls; those checked without it must take effect inside the call.
 */
#include <gmock/gmock.h>

#include "arcade/hud/seat/player_gold_float_tab_ui.h"
#include "arcade/hud/seat/player_main_ui.h"
#include "arcade/hud/seat/player_net_ui.h"
#include "arcade/hud/seat/player_rod_select_ui.h"
#include "arcade/hud/seat/player_special_gauge_ui.h"
#include "arcade/hud/seat/player_ultra_stone_board_ui.h"
#include "arcade/hud/stage/hud_buttons.h"
#include "arcade/presentation/fish_get_param.h"
#include "data/catalogue.h"
#include "data/tables/fish/fish_tables.h"
#include "engine/scene/template.h"
#include "messages/hud/flow_messages.h"
#include "messages/hud/seat_messages.h"
#include "messages/hud/stage_overlay_messages.h"
#include "messages/play/fish_state_message.h"
#include "messages/ui/overlay_messages.h"
#include "support/ui_test.h"

namespace tide {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using NetState = AppNetStateMessage::NetState;
using RodType = AppDef::RodType;

TEST(RodChoice, CountsWhatWasSetAsideForTheRodChosenBefore) {
    // The medals are what is left after the earlier rod's cost was set aside, so the two are added
    // before comparing: 2 + 3 covers 5, while 1 + 3 = 4 does not.
    const struct {
        int medals, touchedCost, newCost;
        bool expected;
    } cases[] = {
        {5, 0, 5, true},   // the first touch: the medals alone must cover it
        {4, 0, 5, false},  //
        {2, 3, 5, true},   // switching up: the earlier rod's medals count too
        {1, 3, 5, false},  //
        {0, 5, 1, true},   // switching down always fits
        {0, 0, 0, true},   // a free rod
    };
    for (const auto& c : cases)
        EXPECT_EQ(isRodAffordable(c.medals, c.touchedCost, c.newCost), c.expected)
            << c.medals << " medals, " << c.touchedCost << " set aside, " << c.newCost << " asked";
}

TEST(RodChoice, SoundsItsMedalsByTheRodAndSharesTheUltrasCueWithTheMonsters) {
    // Because two rods share a cue, the cue number can't be computed from the rod's place in the
    // list. An invalid rod gives the invalid sound, not the cheapest one.
    const struct {
        RodType rod;
        SoundSe expected;
    } cases[] = {{RodType::Normal, SoundSe::arc_st_se_medal_spend0},
                 {RodType::Super, SoundSe::arc_st_se_medal_spend1},
                 {RodType::Monster, SoundSe::arc_st_se_medal_spend2},
                 {RodType::Ultra, SoundSe::arc_st_se_medal_spend2},
                 {RodType::Legend, SoundSe::arc_st_se_medal_spend3},
                 {RodType::Devil, SoundSe::arc_st_se_medal_spend4},
                 {RodType::Invalid, SoundSe::Invalid}};
    for (const auto& c : cases)
        EXPECT_EQ(rodMedalSe(c.rod), c.expected) << enumName(c.rod);
}

TEST(SpecialGaugeWords, ShowWholePercentsRoundedHalfUp) {
    // Tests outside the panel fixture load the tables themselves, since only that fixture's
    // constructor does it for its own tests.
    DataTableCatalogue::loadNow();
    // 0.125 is exact in binary, so 12.5 is a true half and must give 13; rounding halves to even
    // would give 12. 0.994 makes 99.4 and stays at 99.
    const struct {
        float ratio;
        std::string_view expected;
    } cases[] = {{0, "0%"}, {0.125f, "13%"}, {0.5f, "50%"}, {0.994f, "99%"}, {1, "100%"}};
    for (const auto& c : cases)
        EXPECT_EQ(spGaugePercentText(c.ratio), c.expected) << c.ratio;
}

TEST(NetMove, GivesTreasuresAndMonstersTheGoldNetAndMonstersNoGlow) {
    DataTableCatalogue::loadNow();
    // Net colour and glow are separate choices: OTAKARA and MONSTER both get the gold net, 300
    // high in 0.3 seconds, yet only OTAKARA glows. An invalid class falls back to the ordinary net
    // at 140 in 0.15 seconds.
    const struct {
        FishClassId fishClass;
        bool isGold;
        float storagePosY, storageInTime;
        bool hasChargeEffect;
    } cases[] = {
        {FishClassId::NORMAL, false, 140, 0.15f, true},      {FishClassId::OTAKARA, true, 300, 0.3f, true},
        {FishClassId::SHACHIHOKO, true, 300, 0.3f, true},    {FishClassId::MONSTER, true, 300, 0.3f, false},
        {FishClassId::GOLD_MONSTER, true, 300, 0.3f, false}, {FishClassId::Invalid, false, 140, 0.15f, true},
    };
    for (const auto& c : cases) {
        const NetMove move = netMoveForClass(c.fishClass);
        EXPECT_EQ(move.isGoldNet, c.isGold) << enumName(c.fishClass);
        EXPECT_EQ(move.storagePosY, c.storagePosY) << enumName(c.fishClass);
        EXPECT_EQ(move.storageInTime, c.storageInTime) << enumName(c.fishClass);
        EXPECT_EQ(move.hasChargeEffect, c.hasChargeEffect) << enumName(c.fishClass);
    }
}

/// The seat's pieces, from their baked layouts, on the real canvases.
class SeatPanelTest : public UiTest {
protected:
    SeatPanelTest() { DataTableCatalogue::loadNow(); }

    /// A baked layout, or the piece of it at `path`, once it is ready.
    template <class T>
    Ref<T> make(std::string_view layout, std::string_view path = {}) {
        const Ref<SceneObject> made = ui().instantiate(Assets::load<Template>(layout)->root(), CanvasType::Main);
        const Ref<T> piece = (path.empty() ? made : made->find(path))->getComponent<T>();
        // A new component becomes ready only as frames run, so tests get it after that wait. The
        // expectation doesn't stop the test: a piece that never gets ready is still returned, and
        // later checks fail too.
        EXPECT_TRUE(runUntil([&] { return piece->isScriptReady(); }));
        return piece;
    }

    /// Every report of the net, as it comes.
    std::vector<NetState>& hearNet() {
        FwMessagingSystemManager::attachListener<AppNetStateMessage>(
            {_ear.get(), [this](AppNetStateMessage& message) { _netStates.push_back(message.netState); }});
        return _netStates;
    }

    Ref<SceneObject> _ear = SceneObject::create("Ear");
    std::vector<NetState> _netStates;
};

TEST_F(SeatPanelTest, NetRisesScoopsHoldsAndReportsEachStepOfALanding) {
    const Ref<PlayerNetUI> net = make<PlayerNetUI>("layouts/hud/net");
    const auto& states = hearNet();
    EXPECT_FALSE(net->isSceneObjectActive());

    // The rise reports nothing. Listeners first hear of the net when the scoop starts.
    net->startIn(FishClassId::NORMAL);
    runSeconds(0.2f);
    EXPECT_FLOAT_EQ(net->getNetPosY(), PlayerNetUI::IN_POS_Y[0]);
    EXPECT_THAT(states, IsEmpty());

    FishGetParam catchParam;
    catchParam.fishClassId = FishClassId::NORMAL;
    // StorageInStart is sent inside this call, StorageInEnd only once the scoop is over. A normal
    // fish takes 0.15 seconds, so the 0.2 below is enough.
    net->startStorage(catchParam);
    EXPECT_THAT(states, ElementsAre(NetState::StorageInStart));
    runSeconds(0.2f);
    EXPECT_FLOAT_EQ(net->getNetPosY(), PlayerNetUI::STORAGE_POS_Y[0]);
    EXPECT_THAT(states, ElementsAre(NetState::StorageInStart, NetState::StorageInEnd));

    // The class's rest in the net, then the drop.
    EXPECT_TRUE(runUntil([&] { return net->isEnd(); }, 600));
    EXPECT_THAT(states, ElementsAre(NetState::StorageInStart, NetState::StorageInEnd, NetState::JewelGetTiming,
                                    NetState::StorageOutStart, NetState::StorageOutFinish));
    EXPECT_FALSE(net->isSceneObjectActive());
}

TEST_F(SeatPanelTest, NetDropsALostFishWithoutAReportAndAnInterruptedScoopWithoutItsFinish) {
    const Ref<PlayerNetUI> net = make<PlayerNetUI>("layouts/hud/net");
    const auto& states = hearNet();

    net->startIn(FishClassId::MONSTER);
    EXPECT_TRUE(net->isGoldNet());
    runSeconds(0.1f);
    // Passing true drops the net for a lost fish: it goes down without a single report, even the
    // gold one.
    net->startOut(true);
    runSeconds(0.4f);
    EXPECT_TRUE(net->isEnd());
    EXPECT_FLOAT_EQ(net->getNetPosY(), PlayerNetUI::OUT_POS_Y[0]);
    EXPECT_THAT(states, IsEmpty());

    FishGetParam catchParam;
    catchParam.fishClassId = FishClassId::NORMAL;
    // The same net is used again after its end, and the list is still empty, so whatever it holds
    // below comes from this second run.
    net->startIn(FishClassId::NORMAL);
    net->startStorage(catchParam);
    // Passing false in mid-scoop reports the way out but not its finish, and StorageInEnd and
    // JewelGetTiming never come. Code that waits for StorageOutFinish must not count on it after
    // an interruption.
    net->startOut(false);
    runSeconds(0.4f);
    EXPECT_THAT(states, ElementsAre(NetState::StorageInStart, NetState::StorageOutStart));
}

TEST_F(SeatPanelTest, SeatRaisesItsNetAtABiteAndHandsALandedFishToItOnlyWhenBooked) {
    const Ref<PlayerMainUI> seat = make<PlayerMainUI>("layouts/hud/player_main");
    const auto& states = hearNet();
    // The first fish in the table will do, as the test depends on no particular class.
    const FishId fish = DataTableFish::getAllRecord().front().id;

    const AppFishStateMessage hit(0, AppFishStateMessage::State::Hit, fish);
    // The hit stays unsent as a pattern: a copy goes out here, and the later states are copied
    // from it so that they speak of the same seat and fish.
    AppFishStateMessage(hit).send();
    EXPECT_TRUE(seat->getNetUI()->isSceneObjectActive());
    // PreGet starts no scoop by itself; the list stays empty until Get arrives for this seat.
    AppFishStateMessage::deepCopy(AppFishStateMessage::State::PreGet, hit).send();
    EXPECT_THAT(states, IsEmpty());

    // Another seat's catch is none of this seat's business.
    AppFishStateMessage(1, AppFishStateMessage::State::Get, fish).send();
    EXPECT_THAT(states, IsEmpty());

    AppFishStateMessage::deepCopy(AppFishStateMessage::State::Get, hit).send();
    EXPECT_THAT(states, ElementsAre(NetState::StorageInStart));
    // 0.4 seconds outlasts both scoop times, 0.15 and 0.3, so this works for either net.
    runSeconds(0.4f);
    EXPECT_THAT(states, ElementsAre(NetState::StorageInStart, NetState::StorageInEnd));

    // A stage fade puts the net away at once.
    AppStageFadeUIStateMessage(AppStageFadeUIStateMessage::FadeState::FadeInFinish).send();
    EXPECT_TRUE(seat->getNetUI()->isEnd());
    EXPECT_FALSE(seat->isSceneObjectActive());
}

TEST_F(SeatPanelTest, GoldFloatTabCountsItsStockAndLeavesWhenItIsEmpty) {
    const Ref<PlayerGoldFloatTabUI> tab = make<PlayerGoldFloatTabUI>("layouts/hud/gold_float_tab");
    // With no stock the tab doesn't come in at all, and using a float then leaves the count at 0
    // instead of taking it to -1.
    tab->startInitAndIn(0);
    EXPECT_FALSE(tab->isSceneObjectActive());
    tab->useGoldFloat();
    EXPECT_EQ(tab->getCurrentGoldFloatCount(), 0);

    tab->startInitAndIn(1);
    runSeconds(0.4f);
    EXPECT_TRUE(tab->isStay());
    // The count drops inside the call, but the tab takes time to leave, so isEnd is read only
    // after 0.4 seconds.
    tab->useGoldFloat();
    EXPECT_EQ(tab->getCurrentGoldFloatCount(), 0);
    runSeconds(0.4f);
    EXPECT_TRUE(tab->isEnd());

    // A won float counts at once and lands on a tab that comes back in.
    tab->startGoldFloatGet(3, Vec3(0));
    EXPECT_EQ(tab->getCurrentGoldFloatCount(), 3);
    EXPECT_TRUE(runUntil([&] { return tab->isStay(); }, 240));

    // Unlike the ordinary exit, this ends and hides the tab within the call; no time is run before
    // the checks.
    tab->forceEnd();
    EXPECT_TRUE(tab->isEnd());
    EXPECT_FALSE(tab->isSceneObjectActive());
}

TEST_F(SeatPanelTest, UltraBoardFlashesItsStonesAndFillsWithTheFifth) {
    const Ref<PlayerUltraStoneBoardUI> board = make<PlayerUltraStoneBoardUI>("layouts/hud/player_skill", "Main/Board");
    board->initBoard(0);
    // Six seconds let the empty board idle, to show that nothing it plays by itself leaves a stone
    // visible.
    runSeconds(6);
    for (int slot = 0; slot < PlayerUltraStoneBoardUI::StoneCount; ++slot)
        EXPECT_FALSE(board->isStoneShown(slot)) << slot;

    // Stones fill from slot 0 upwards, so a count of 2 shows slots 0 and 1.
    board->initBoard(2);
    EXPECT_TRUE(board->isStoneShown(0));
    EXPECT_TRUE(board->isStoneShown(1));
    EXPECT_FALSE(board->isStoneShown(2));
    // Hiding the stones also resets the count, so the jump to 5 below starts from 0 and not from
    // 2.
    board->setAllUltraStoneHide();
    EXPECT_EQ(board->getCurrentStoneCount(), 0);

    // The Blue stone fills the board even when the slots before it are empty; the menu button rests meanwhile.
    AppOpenGameEndPopupMessage::sendMsg_setupButtonEnable(true);
    board->callbackUltraStoneGetFinish(AppDef::UltraStoneType::Blue);
    EXPECT_EQ(board->getCurrentStoneCount(), 5);
    // The count changes in the call, but the button is checked only after two frames have run.
    runFrames(2);
    EXPECT_FALSE(AppOpenGameEndPopupMessage::isButtonEnable());
    // The extra 0.1 second carries the clock past the end of the fade, when the board must give
    // the button back and show the full gauge.
    runSeconds(PlayerUltraStoneBoardUI::FADE_OUT_TIME + 0.1f);
    EXPECT_TRUE(AppOpenGameEndPopupMessage::isButtonEnable());
    EXPECT_TRUE(board->isWaiting());
    EXPECT_TRUE(board->getUltraGaugeMaxUI()->isSceneObjectActive());
}

TEST_F(SeatPanelTest, SpecialGaugeRisesOverHalfASecondAndFollowsTheLiveRecordDown) {
    const Ref<PlayerSpecialGaugeUI> gauge = make<PlayerSpecialGaugeUI>("layouts/hud/player_skill", "Main/Gauge");
    gauge->startGaugeUpAnimation(0.5f);
    runSeconds(PlayerSpecialGaugeUI::GAUGE_UP_TIME + 0.05f);
    EXPECT_TRUE(gauge->isWaiting());
    EXPECT_FLOAT_EQ(gauge->getCurrentValue(), 0.5f);

    // The record is shared, not copied: the gauge reads it as frames run, so whoever holds it sets
    // the pace of the fall. Writing 0.25 shows up after one frame, with no animation between.
    const auto record = std::make_shared<SPGaugeNormalizedValue>(SPGaugeNormalizedValue{1});
    gauge->startGaugeDown(record);
    record->normalizedValue = 0.25f;
    runFrames(1);
    EXPECT_FLOAT_EQ(gauge->getCurrentValue(), 0.25f);
    // Reaching 0 is what ends the fall and returns the gauge to waiting; at 0.25 it was still
    // following the record.
    record->normalizedValue = 0;
    runFrames(1);
    EXPECT_TRUE(gauge->isWaiting());
}

}  // namespace
}  // namespace tide
