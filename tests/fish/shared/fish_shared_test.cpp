/*
 * Checks three pieces of shared fish code: the lookup of battle times and their percents by fish
 * class, a list of values that can also be read as pointers to their base type, and messages
 * reserved on a scene object for later delivery. The first test works on global tables, so it
 * resets the globals before filling them and again when it ends. The message test runs its frames
 * through a fixture that starts and updates components itself.
 */
#include <gtest/gtest.h>

#include "data/tables/fish/fish_battle_tables.h"
#include "engine/core/global.h"
#include "fish/shared/arcade_fish_battle_time_parameter.h"
#include "fish/shared/fish_debug.h"
#include "fish/shared/upcastable_list.h"
#include "support/script_test.h"

namespace tide {
namespace {

using TimeType = ArcadeFishBattleTimeTypeId;

TEST(ArcadeFishBattleTimeParameter, AClassDrawsFromTheRowsOfItsBattleTypeInTableOrder) {
    resetGlobals();
    // Only SUPER has a class row, so the NORMAL checks below rest on what the lookup gives a class
    // without one: the Normal battle type.
    DataTableArcadeFishClass::slot().initFromJson(
        R"({"records": [{"id": 1, "fish_class_id": "SUPER", "fish_battle_type_id": "Super"}]})");
    // For SUPER and Min, rows 1 and 4 match and give {4, 5} with {30, 70}; row 2 differs in battle
    // type and row 3 in time type.
    DataTableArcadeFishBattleTime::slot().initFromJson(R"({"records": [
        {"id": 1, "fish_battle_type_id": "Super", "fish_battle_time_type_id": "Min", "time": 4, "percent": 30},
        {"id": 2, "fish_battle_type_id": "Normal", "fish_battle_time_type_id": "Min", "time": 2, "percent": 100},
        {"id": 3, "fish_battle_type_id": "Super", "fish_battle_time_type_id": "Max", "time": 9, "percent": 100},
        {"id": 4, "fish_battle_type_id": "Super", "fish_battle_time_type_id": "Min", "time": 5, "percent": 70}]})");
    const struct {
        FishClassId fishClass;
        TimeType type;
        std::vector<float> times;
        std::vector<int32_t> percents;
    } cases[] = {{FishClassId::SUPER, TimeType::Min, {4, 5}, {30, 70}},
                 {FishClassId::SUPER, TimeType::Escape, {}, {}},
                 {FishClassId::NORMAL, TimeType::Min, {2}, {100}}};
    for (const auto& c : cases) {
        // Both lists start with a stray 99, so a lookup that appended to them, or left them alone
        // when no row matches, would fail.
        std::vector<float> times{99};
        std::vector<int32_t> percents{99};
        ArcadeFishBattleTimeParameter::getBattleTimeArray(c.fishClass, c.type, times, percents);
        EXPECT_EQ(times, c.times) << enumName(c.fishClass) << " " << enumName(c.type);
        EXPECT_EQ(percents, c.percents) << enumName(c.fishClass) << " " << enumName(c.type);
    }
    EXPECT_EQ(ArcadeFishBattleTimeParameter::getArcadeFishBattleTypeId(FishClassId::NORMAL),
              ArcadeFishBattleTypeId::Normal);
    resetGlobals();
}

struct Entry {
    virtual ~Entry() = default;
    virtual int weight() const = 0;
};
struct Row final : Entry {
    int w;
    explicit Row(int w) : w(w) {}
    int weight() const override { return w; }
    // Equality goes by weight, so a fresh Row(2) can stand for the stored one in Remove, IndexOf
    // and Contains.
    bool operator==(const Row& other) const { return w == other.w; }
};

TEST(UpcastableList, ItsBaseFaceSeesTheSameElementsInTheSameOrder) {
    UpcastableList<Row, Entry> rows;
    // Taken while the list is empty and kept through the changes below, so it has to follow the
    // list and not be a snapshot.
    const BaseList<Entry>& entries = rows.asBase();
    EXPECT_EQ(entries.begin(), entries.end());

    rows.Add(Row(1));
    rows.Add(Row(3));
    rows.Insert(1, Row(2));
    std::vector<int> seen;
    for (const Entry* entry : entries)
        seen.push_back(entry->weight());
    EXPECT_EQ(seen, (std::vector{1, 2, 3}));
    // Comparing addresses shows that the base face hands out the stored elements themselves, not
    // copies.
    EXPECT_EQ(entries[1], &rows[1]);

    std::vector<const Entry*> copied(5);
    // Three elements copied from index 2 fill slots 2 to 4 of the five; slots 0 and 1 must stay
    // null.
    entries.CopyTo(copied, 2);
    EXPECT_EQ(copied[2], &rows[0]);
    EXPECT_EQ(copied[4], &rows[2]);
    EXPECT_FALSE(copied[1]);

    EXPECT_TRUE(rows.Remove(Row(2)));
    EXPECT_EQ(rows.IndexOf(Row(3)), 1);
    EXPECT_FALSE(rows.Contains(Row(2)));
    EXPECT_EQ(entries.Count(), 2);
    EXPECT_TRUE(entries.IsReadOnly());
    EXPECT_FALSE(rows.IsReadOnly());
}

// Holds only if both calls compile, which lets a test check at compile time that a list offers no
// way to add.
template <class List, class Element>
concept TakesElements = requires(List& list, Element element) {
    list.Add(element);
    list.Insert(0, element);
};

TEST(UpcastableList, OnlyItsOwnFaceTakesNewElements) {
    static_assert(!TakesElements<BaseList<Entry>, Entry*>);
    static_assert(TakesElements<UpcastableList<Row, Entry>, Row>);
}

/// The engine's frame calls come with the scripts'.
class FishDebugTest : public ScriptTest {
protected:
    static void runFramesWithComponents(int count) {
        for (int frame = 0; frame < count; ++frame) {
            World::get().startComponents();
            World::get().update();
            runFrames(1);
        }
    }
};

struct Ping final : FwMessage {};

TEST_F(FishDebugTest, AReservedMessageIsSentOnceItsTimeIsUpUnlessCancelled) {
    int pings = 0;
    Object listener;
    FwMessagingSystemManager::attachListener<Ping>({&listener, [&](Ping&) { ++pings; }});
    const Ref<SceneObject> holder = SceneObject::create("Holder");
    FishDebug::TimeOutMessage::reserve(holder.get(), std::make_shared<Ping>(), 0.5f);
    // Twenty frames must fall short of the 0.5 and forty must pass it; at a sixtieth of a second
    // each, that is about 0.33 and 0.67.
    runFramesWithComponents(20);
    EXPECT_EQ(pings, 0);
    runFramesWithComponents(20);
    EXPECT_EQ(pings, 1);

    FishDebug::TimeOutMessage::reserve(holder.get(), std::make_shared<Ping>(), 0.1f);
    // The 0.1 would run out within the next twenty frames, so a count still at 1 shows that the
    // cancel took hold.
    FishDebug::TimeOutMessage::cancel(holder.get());
    runFramesWithComponents(20);
    EXPECT_EQ(pings, 1);
}

}  // namespace
}  // namespace tide
