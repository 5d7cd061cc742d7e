/*
 * Checks the lookups over static game data: lists of enum ids, packed object ids, tables read from
 * JSON and the text dictionary built from such tables. The table tests feed JSON straight into a
 * table's slot, query it through the table's static functions and then take the reported problems,
 * which also empties the list for the next check.
 */
#include <gmock/gmock.h>

#include "data/ids/help_id.h"
#include "data/ids/particle_id.h"
#include "data/ids/system_ids.h"
#include "data/tables/play/arcade_rod_tables.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/text_tables.h"
#include "framework/data/fw_data_def.h"

namespace tide {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(IdList, FollowsTheDeclarationAndTestsARange) {
    EXPECT_EQ(IdList<ParticleId>::idCount(), 743);
    EXPECT_EQ(IdList<ParticleId>::getIdByIndex(6), ParticleId{0x1090003});
    // The 743 ids have indexes 0 to 742, so the count itself is already out of range and gives
    // Invalid, as a negative index does.
    EXPECT_EQ(IdList<ParticleId>::getIdByIndex(743), ParticleId::Invalid);
    EXPECT_EQ(IdList<ParticleId>::getIdByIndex(-1), ParticleId::Invalid);
    EXPECT_EQ(IdList<HelpId>::indexOf(HelpId{0x10A}), 19);
    EXPECT_EQ(IdList<HelpId>::indexOf(HelpId::Invalid), -1);

    EXPECT_TRUE(isValidId(ParticleId{0x1000006}));
    EXPECT_FALSE(isValidId(ParticleId{0xFFFFFF}));
    // Being declared is not enough to be valid: AppOpen is an enumerator of AdId and is still
    // refused.
    EXPECT_FALSE(isValidId(AdId::AppOpen));
    EXPECT_FALSE(isValidId(AdId::Invalid));
}

TEST(ObjectId, IsPackedAndUnpacked) {
    using namespace FwDataDef;
    const uint32_t id = OBJECTCATEGORYID_TO_OBJECTID(OBJECTCATEGORYTYPEINDEX_TO_OBJECTCATEGORYID(2), 3, 7);
    EXPECT_EQ(id, 0x02030007u);
    // The category sits in the top byte, the type in the byte below and the index at the bottom:
    // 2, 3 and 7 make 0x02030007. The type id keeps the category bits, and a type index is cut to
    // its byte, so 0x103 becomes 3 and then 0x30000.
    EXPECT_THAT((std::array{OBJECTID_TO_OBJECTCATEGORYTYPEINDEX(id), OBJECTID_TO_TYPEINDEX(id), OBJECTID_TO_INDEX(id),
                            OBJECTID_TO_TYPEID(id), TYPEINDEX_TO_TYPEID(0x103)}),
                ElementsAre(2, 3, 7, 0x02030000, 0x30000));
}

TEST(DataTable, KeepsItsFirstFileAndFindsTheFirstMatch) {
    using Rods = DataTableArcadeRod;
    EXPECT_EQ(Rods::getLastRecord(), nullptr);

    // Covers three things besides the plain row: a key the record does not know, a repeated id,
    // and rows without a cost, which get 0.
    Rods::slot().initFromJson(
        R"({"records": [{"id": 67108864, "cost": 3, "colour": 1}, {"id": 67108864}, {"id": 4294967295}]})");
    // A later file does not replace the first, so the lookups below still find its three rows.
    Rods::slot().initFromJson(R"({"records": []})");

    EXPECT_EQ(Rods::find(ArcadeRodId::Normal)->cost, 3);
    EXPECT_EQ(Rods::findAllRecord(&DataRecordArcadeRod::cost, 0).size(), 2u);
    EXPECT_EQ(Rods::getLastRecord()->id, ArcadeRodId::Invalid);
    EXPECT_EQ(Rods::getRecordByIndex(3), nullptr);
    EXPECT_THAT(Problems::take(), IsEmpty());

    // Where find would be asked for a pointer, require returns a reference: a missing row gives
    // one with default values and a problem that names the row.
    EXPECT_EQ(Rods::require(ArcadeRodId::Devil).cost, 0);
    EXPECT_THAT(Problems::take(), ElementsAre("table arcade_rod has no row Devil"));
}

TEST(DataTable, StaysEmptyWhenItsFileIsBroken) {
    // The first text breaks off. The second is valid JSON whose second row has a cost of the wrong
    // type, and the good row before it must not stay behind.
    for (const char* json : {R"({"records": [)", R"({"records": [{"cost": 1}, {"cost": "dear"}]})"}) {
        DataTableArcadeRod::slot().initFromJson(json);
        EXPECT_FALSE(DataTableArcadeRod::isLoaded());
        EXPECT_TRUE(DataTableArcadeRod::empty());
        EXPECT_THAT(Problems::take(), ElementsAre(HasSubstr("arcade_rod")));
    }
}

TEST(TextManager, TakesTheFirstRowOfAnIdAndStopsAtAMissingTable) {
    // The second row of id 1 is dropped whole, so its label "b" is unknown too. The label " c\n"
    // is found as "c", without the white space around it.
    DataTableTextGameFish::slot().initFromJson(R"({"records": [{"id": 1, "label": "a", "text": "A"},
        {"id": 1, "label": "b", "text": "B"}, {"id": 2, "label": " c\n", "text": "C {0}"}]})");
    DataTableTextGameArcade::slot().initFromJson(R"({"records": [{"id": 3, "label": "d", "text": "D"}]})");
    // Building the dictionary stops at a table that is not loaded, so the arcade table's "d" is
    // left out although that table has its row.
    DataTableTextManager::setupTextDict();

    EXPECT_EQ(localText(TextId{1}), "A");
    EXPECT_EQ(localText("c", 5), "C 5");
    EXPECT_FALSE(DataTableTextManager::hasText("b"));
    EXPECT_FALSE(DataTableTextManager::hasText("d"));
    EXPECT_EQ(localText("") + localText("__Invalid__") + localText(TextGameSystem::Invalid), "");
    EXPECT_THAT(Problems::take(), IsEmpty());

    // Unlike the Invalid ids above, a real id or label without a row is reported, and still gives
    // an empty text.
    EXPECT_EQ(localText(TextGameSystem::Sys_No), "");
    EXPECT_EQ(localText("e"), "");
    EXPECT_THAT(Problems::take(), ElementsAre("there is no text for Sys_No", "there is no text for e"));
}

}  // namespace
}  // namespace tide
