/*
 * Checks which home-stage slots of the save change when a seat stores its skill data. The fixture
 * gives each slot known values, a test loads the seat through setSaveParam, then calls
 * setSkillData and compares the slots. One test passes slot numbers outside the list and expects
 * no change; the other writes one real slot and expects the rest to stay as they were.
 */
#include <gtest/gtest.h>

#include "play/seat/player_unit.h"
#include "player_data/packs/arcade_machine_stage_info.h"
#include "support/player_data_test.h"

namespace tide {
namespace {

using SkillData = ArcadeComSaveData::stageSkillData;

/// A seat on its own, over a save whose home stages each remember a gauge of their own.
class PlayerUnitSkillsTest : public PlayerDataTest {
protected:
    PlayerUnitSkillsTest() {
        endTutorial();
        for (int slot = 0; slot < SlotCount; ++slot)
            arcade().setStageSkillData(slot, remembered(slot));
    }
    ~PlayerUnitSkillsTest() override { seat.CallDestroy(); }

    static constexpr int SlotCount = int(AppDef::HomeStageIds.size());

    // Slot 4, for example, gets spValue 14 and a skill count of 1. The stone count is 1 in every
    // slot, so a stray write of the seat's 3 stones would show wherever it landed.
    static SkillData remembered(int slot) { return {10 + slot, 5, false, 0.25f, 1, slot % 3}; }
    static void expectSlot(int slot, const SkillData& data) {
        const SkillData kept = arcade().getStageSkillData(slot);
        EXPECT_EQ(kept.spValue, data.spValue) << "slot " << slot;
        EXPECT_EQ(kept.ultraStoneCount, data.ultraStoneCount) << "slot " << slot;
        EXPECT_EQ(kept.ultraSkillCount, data.ultraSkillCount) << "slot " << slot;
    }

    PlayerUnit seat{0, AppDef::FishingSpot::Normal};
};

TEST_F(PlayerUnitSkillsTest, AStageOffTheHomeListTouchesNoSlot) {
    ArcadeMachineStationInfo station;
    station.setUltraStone(3);
    station.setUltraSkill(2);
    seat.setSaveParam(station);
    // The phantom and lesson stages have no slot; nor has a number past the end.
    for (const int slot :
         {AppDef::getHomeSlot(ArcadeStageId::Koori), AppDef::getHomeSlot(ArcadeStageId::tutorial1), -1, SlotCount}) {
        seat.setSkillData(slot);
        for (int home = 0; home < SlotCount; ++home)
            expectSlot(home, remembered(home));
    }
    EXPECT_EQ(arcade().getStageSkillData(-1).spValue, 0) << "a slot that does not exist reads as empty";
}

TEST_F(PlayerUnitSkillsTest, AHomeStageKeepsWhatTheSeatHolds) {
    ArcadeMachineStationInfo station;
    station.setUltraStone(3);
    station.setUltraSkill(2);
    seat.setSaveParam(station);
    const int ruins = AppDef::getHomeSlot(ArcadeStageId::Ruins);
    // A negative slot would turn the write below into the no-op of the test above.
    ASSERT_GE(ruins, 0);
    seat.setSkillData(ruins);
    expectSlot(ruins, {0, 0, false, 0, 3, 2});
    for (int home = 0; home < SlotCount; ++home) {
        if (home != ruins)
            expectSlot(home, remembered(home));
    }
}

}  // namespace
}  // namespace tide
