/*
 * Checks how a group of arcade missions sorts itself, answers for its entries and carries a
 * payment through to the save. The first test feeds handmade records straight into a group. The
 * later ones use a fixture that loads the data tables, write counts into the save's own mission
 * entries and let the group build its missions from those. A mission copies its entry's count when
 * it is set up, so a count changed afterwards must be followed by setup() before the mission can
 * act on it.
 */
#include "arcade/menu/missions/arcade_mission_param.h"
#include "data/catalogue.h"
#include "player_data/rules/app_arcade_element.h"
#include "support/player_data_test.h"

namespace tide {
namespace {

using Params = ArcadeMissionParamGroup::Params;

// The count comes before the target, and the reward is fixed at 100 because none of the checks on
// these records depends on it.
std::unique_ptr<MissionParamBase> record(uint32_t id, int count, int target, bool isReceived = false) {
    return std::make_unique<MissionParamBase>(id, "", "", count, target, 100, isReceived);
}

// Reads the sorted list back through the group's public getters, so it shows the order a menu
// would see.
std::vector<uint32_t> order(const ArcadeMissionParamGroup& group) {
    std::vector<uint32_t> ids;
    for (int i = 0; i < group.getMissionCount(); ++i)
        ids.push_back(group.getMissionParam(i)->getMissionId());
    return ids;
}

TEST(ArcadeMissionParams, ListThoseToBePaidThenThoseUnderWayThenThosePaidEachByIdAndOnlyAnExactCountClears) {
    Params params;
    // Added out of order on purpose: each pair, to be paid, under way and paid, goes in with its
    // higher id first, so insertion order alone cannot give the expected list.
    params.push_back(record(7, 3, 3, true));  // paid
    params.push_back(record(5, 1, 3));        // under way
    params.push_back(record(9, 3, 3));        // to be paid
    params.push_back(record(2, 4, 3));        // past its target: not cleared, so under way
    params.push_back(record(4, 3, 3));        // to be paid
    params.push_back(record(1, 0, 3, true));  // paid
    const ArcadeMissionParamGroup group(std::move(params));

    // 4 and 9 stand at 3 of 3 and are unpaid; 2 at 4 of 3 and 5 at 1 of 3 are under way; 1 and 7
    // are paid. Record 1 has a count of 0, so the received flag outranks the count.
    EXPECT_EQ(order(group), (std::vector<uint32_t>{4, 9, 2, 5, 1, 7}));
    EXPECT_TRUE(group.existsMissionCleared());
    EXPECT_FALSE(group.isMissionCleard(2));
    EXPECT_EQ(group.getOutlineName(), "");
    EXPECT_EQ(group.getArcadeStageId(), 0xFFFFFFFFu);
    // Past the end, nothing can be paid.
    EXPECT_TRUE(group.isMissionCleard(6));
    // Six records fill indexes 0 to 5. At index 6 both answers are true, so a caller looking for a
    // cleared mission that is not yet received finds none there.
    EXPECT_TRUE(group.isRewardReceived(6));
    EXPECT_EQ(group.getMissionParam(6), nullptr);
    // Index 0 is valid, but the record there is a plain MissionParamBase, and this getter gives
    // out arcade missions only.
    EXPECT_EQ(group.getArcadeMissionParam(0), nullptr);

    const ArcadeMissionParamGroup::MissionComparer comparer;
    // Two records with the same values compare as 1, not 0, so a caller must not wait for 0 to
    // recognise equals.
    EXPECT_EQ(comparer.Compare(*record(3, 0, 1), *record(3, 0, 1)), 1);
}

class ArcadeMissionMenuParams : public PlayerDataTest {
protected:
    ArcadeMissionMenuParams() {
        DataTableCatalogue::loadNow();
        Manager::GetArcadeMissionSaveData()->checkDailyTime();
    }

    // Gives a reference into the save itself, so setCount() on it changes what a group built
    // afterwards reads. The id must have an entry, as the pointer is followed unchecked.
    static MissionItemInfo& entry(ArcadeMissionId id) {
        return *Manager::GetArcadeMissionSaveData()->getMissionItemInfo(id);
    }
    // Searches by id because sorting makes the index unpredictable. The group keeps ownership, and
    // the result is null when the id is not in the group.
    static ArcadeMissionParam* find(const ArcadeMissionParamGroup& group, ArcadeMissionId id) {
        for (int i = 0; i < group.getMissionCount(); ++i) {
            if (group.getMissionParam(i)->getMissionId() == rawId(id))
                return group.getArcadeMissionParam(i);
        }
        return nullptr;
    }
};

TEST_F(ArcadeMissionMenuParams, PayALevelAndGoOnToTheNextOrStayPaidAtTheLast) {
    entry(ArcadeMissionId::All001).setCount(10);
    auto group = ArcadeMissionParamGroup::createArcadeMissionParam(ArcadeMissionOutlineId::ALL);
    ASSERT_TRUE(group);
    EXPECT_TRUE(group->isOpend());
    ArcadeMissionParam& mission = *find(*group, ArcadeMissionId::All001);
    // With 10 of 10 reached and nothing received, the mission is waiting to be paid, which puts it
    // first.
    EXPECT_EQ(group->getMissionParam(0), &mission);
    EXPECT_EQ(mission.getMaxLevel(), 2);
    EXPECT_EQ(mission.getReward(), 50);

    EXPECT_TRUE(mission.nextLevel());
    EXPECT_EQ(mission.getLevel(), 1);
    EXPECT_EQ(mission.getCurAchievement(), 0);
    EXPECT_EQ(mission.getMaxAchievement(), 30);
    EXPECT_EQ(mission.getReward(), 200);
    EXPECT_FALSE(mission.isReceived());
    // The level just begun stands at 0 of 30. nextLevel() also returns false at the last level, so
    // its result alone does not tell an unpaid mission from a finished one.
    EXPECT_FALSE(mission.nextLevel()) << "not cleared";
    EXPECT_FALSE(entry(ArcadeMissionId::All001).FinishReward());

    entry(ArcadeMissionId::All001).setCount(30);
    mission.setup(mission.getOutlineId(), &entry(ArcadeMissionId::All001));
    EXPECT_TRUE(mission.nextLevel());
    entry(ArcadeMissionId::All001).setCount(60);
    mission.setup(mission.getOutlineId(), &entry(ArcadeMissionId::All001));
    EXPECT_FALSE(mission.nextLevel()) << "the last level";
    EXPECT_TRUE(mission.isCleard());
    EXPECT_TRUE(mission.isReceived());
    EXPECT_TRUE(entry(ArcadeMissionId::All001).FinishReward());
    // Being paid moves the mission to the last section of the list once sort() runs. The reference
    // taken earlier still names the same object, since only its position changes.
    group->sort();
    EXPECT_EQ(group->getMissionParam(group->getMissionCount() - 1), &mission);
}

TEST_F(ArcadeMissionMenuParams, ToCompleteAStageAskForEveryKindOfItAsTheSaveDoes) {
    const int kinds = AppArcadeElement::getArcadeFish_StageFishCountMax(ArcadeStageId::Sango);
    // With a single kind in the stage, the count of 1 set below would already complete it and the
    // test would prove nothing.
    ASSERT_GT(kinds, 1);
    entry(ArcadeMissionId::Sango007).setCount(1);
    const auto group = ArcadeMissionParamGroup::createArcadeMissionParam(ArcadeMissionOutlineId::Sango);
    ASSERT_TRUE(group);
    const ArcadeMissionParam& complete = *find(*group, ArcadeMissionId::Sango007);
    EXPECT_EQ(complete.getMaxAchievement(), kinds);
    EXPECT_FALSE(complete.isCleard());
    EXPECT_FALSE(group->existsMissionCleared());
}

TEST_F(ArcadeMissionMenuParams, OpenTheFamiliesOfOpenStagesAndLeaveThoseWithoutMissionsEmpty) {
    const auto groups = ArcadeMissionParamGroup::createParamAllCategory();
    EXPECT_TRUE(groups[rawId(ArcadeMissionOutlineId::ALL)]->isOpend());
    // Compared with the save's own answer, so the check holds whether or not the stage starts
    // open.
    EXPECT_EQ(groups[rawId(ArcadeMissionOutlineId::Sango)]->isOpend(), openData().isStageOpen(ArcadeStageId::Sango));
    EXPECT_FALSE(groups[rawId(ArcadeMissionOutlineId::Ship)]->isOpend());
    // The result is indexed by the raw outline id, so a family without missions leaves a null in
    // its place, which callers must check.
    EXPECT_EQ(groups[rawId(ArcadeMissionOutlineId::Kodai)], nullptr);
    EXPECT_FALSE(groups[rawId(ArcadeMissionOutlineId::Sango)]->getOutlineName().empty());
}

}  // namespace
}  // namespace tide
