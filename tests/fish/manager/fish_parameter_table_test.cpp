/*
 * Checks a shared table that caches fish parameters: what initialize() brings in for a stage, what
 * a later lookup adds, and what clear() drops. The data tables are filled first, since the cache
 * takes its rows from them.
 */
#include <gtest/gtest.h>

#include "data/tables/fish/fish_class_tables.h"
#include "fish/manager/fish_parameter_table.h"
#include "fish_tables_fixture.h"

namespace tide {

TEST(FishParameterTable, FillsAStagesFishAndLooksUpTheRestOnce) {
    FishTablesFixture::setSpecies({{FishId::kakr00}, {FishId::nyoh00}});
    // Class 1 names no scale class and ends up with the 0.7 of scale row 0, while class 0 names 7,
    // which has no row, and falls back to 1.
    DataTableFishClass::slot().initFromJson(R"({"records": [{"id": 0, "scale_class_id": 7}, {"id": 1}]})");
    DataTableFishScaleClass::slot().initFromJson(R"({"records": [{"id": 0, "model_scale": 0.7},
        {"id": 3, "model_scale": 1.3}]})");
    auto& table = FishParameterTable::instance();
    const FishId stage[] = {FishId::kakr00};
    table.initialize(stage);

    EXPECT_TRUE(table.isCached(FishScaleClassId::GREAT)) << "every scale class comes in";
    EXPECT_TRUE(table.isCached(FishClassId::SMALL)) << "the class of a stage fish comes in";
    EXPECT_FALSE(table.isCached(FishClassId::NORMAL));
    // A lookup by label searches the cache alone; getFishParameter() below is what brings the row
    // in.
    EXPECT_EQ(table.getFishId("nyoh00"), FishId::Invalid) << "not cached yet";
    ASSERT_NE(table.getFishParameter(FishId::nyoh00), nullptr);
    EXPECT_EQ(table.getFishId("nyoh00"), FishId::nyoh00);
    EXPECT_EQ(table.getFishParameter(FishId::shrk00), nullptr);
    EXPECT_TRUE(table.isCached(FishId::shrk00)) << "a missing row is remembered";

    EXPECT_FLOAT_EQ(table.getFishClassModelScale(FishClassId::NORMAL), 0.7f);
    EXPECT_FLOAT_EQ(table.getFishClassModelScale(FishClassId::SMALL), 1) << "its scale class has no row";

    table.clear();
    EXPECT_FALSE(table.isCached(FishId::kakr00));
    // The data table keeps its rows through clear(), so the fish is read again on demand.
    EXPECT_EQ(table.getFishParameter(FishId::kakr00)->label, "kakr00");
}

}  // namespace tide
