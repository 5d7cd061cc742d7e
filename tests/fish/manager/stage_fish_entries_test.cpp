/*
 * Checks how a pattern's entries are grouped by kind and how one is drawn from a group.
 * setUpEntries() fills the tables and returns a module by value; the tests then take a group's
 * list from it and pass that to the drawing functions.
 */
#include <gtest/gtest.h>

#include <map>

#include "fish/manager/fish_random.h"
#include "fish/manager/stage_fish_entry_table_module.h"
#include "fish_tables_fixture.h"

namespace tide {

using Kind = FishStageShadowId;

namespace {

ArcadeStageFishEntryTableModule setUpEntries(const std::set<FishId>& withheld = {}) {
    FishTablesFixture::setSpecies({{FishId::kakr00, Kind::NML},
                                   {FishId::nyoh00, Kind::NML},
                                   {FishId::nple00, Kind::GREAT},
                                   {FishId::akae03, Kind::GREAT}});
    // keyf00 has no species row, so it has an entry but no kind to be grouped under.
    FishTablesFixture::setEntries(
        {{FishId::kakr00, 3}, {FishId::nple00}, {FishId::nyoh00, 7}, {FishId::akae03}, {FishId::keyf00}});
    ArcadeStageFishEntryTableModule module;
    module.setup(ArcadeStageId{FishTablesFixture::Pattern}, withheld);
    return module;
}

}  // namespace

TEST(StageFishEntries, AreGroupedByTheFishsOwnKindAndSkipWithheldFish) {
    const auto module = setUpEntries({FishId::akae03});
    EXPECT_EQ(module.getAllStageFishEntryParameterList().size(), 4u) << "a fish without a record is still an entry";
    ASSERT_NE(module.getArcadeStageFishEntryParameterList(Kind::NML), nullptr);
    EXPECT_EQ(module.getArcadeStageFishEntryParameterList(Kind::NML)->size(), 2u);
    EXPECT_EQ(module.getArcadeStageFishEntryParameterList(Kind::GREAT)->size(), 1u);
    // A kind without entries gives a null list, not an empty one; randomStageFishEntry() accepts
    // that and returns null.
    EXPECT_EQ(module.getArcadeStageFishEntryParameterList(Kind::KEY), nullptr);
}

TEST(StageFishEntries, PicksByWeightAndPrefersFishNotOnScreen) {
    const auto module = setUpEntries();
    FishRandom::setSeed(4);
    std::map<FishId, int> drawn;
    for (int i = 0; i < 1000; ++i)
        ++drawn[randomStageFishEntry(module.getArcadeStageFishEntryParameterList(Kind::NML))->getFishId()];
    // Weights 3 and 7 give kakr00 3 / 10 of 1000 draws, or 300; 60 is about four standard
    // deviations.
    EXPECT_NEAR(drawn[FishId::kakr00], 300, 60);

    const auto* greats = module.getArcadeStageFishEntryParameterList(Kind::GREAT);
    // Great entries keep the table's order, so the first is nple00 and akae03 is the one left to
    // draw.
    const uint32_t firstOnScreen[] = {(*greats)[0]->getId()};
    // With both on screen there is no fish left to prefer, and the draw goes back to the whole
    // group.
    const uint32_t bothOnScreen[] = {(*greats)[0]->getId(), (*greats)[1]->getId()};
    std::map<FishId, int> avoided, among;
    for (int i = 0; i < 200; ++i) {
        ++avoided[randomNonAppearingStageFishEntry(greats, firstOnScreen)->getFishId()];
        ++among[randomNonAppearingStageFishEntry(greats, bothOnScreen)->getFishId()];
    }
    EXPECT_EQ(avoided[FishId::akae03], 200);
    EXPECT_GT(among[FishId::nple00], 0);
    EXPECT_GT(among[FishId::akae03], 0);
    EXPECT_EQ(randomStageFishEntry(nullptr), nullptr);
}

}  // namespace tide
