/*
 * Tests the rows of the shop, stage, player rank, roulette, fish book and ranking tables against
 * rules that tie several rows or tables together. checkHomeRules runs the groups one after another
 * and hands each the same TableCheck, which takes every finding; nothing else is passed between
 * groups, so their order carries no data. Within a group, rows are reached through static table
 * lookups, and a lookup that may give null is tested before its fields are read. Several rules
 * lean on the numeric order of the id enums, so reordering an enum can change a result here.
 */
#include "bake/tables/stage_content.h"
#include "bake/tables/table_check.h"
#include "data/tables/fish/fish_tables.h"
#include "data/tables/home/fishbook_tables.h"
#include "data/tables/home/ranking_tables.h"
#include "data/tables/home/roulette_tables.h"
#include "data/tables/home/shop_tables.h"
#include "data/tables/home/stage_tables.h"

namespace tide::bake {
namespace {

// Exclusive upper bound for save_index in checkStagesAndRanks. The message there spells out "0 to
// 31", so both have to change together.
constexpr int kStageFlagCount = 32;
// A board passes with this many rows, or with fewer if its last id is above kLastRankShown: 40
// rows that end at rank 101 are enough, 40 that end at rank 100 are not.
constexpr size_t kPlacesShown = 110;
constexpr uint32_t kLastRankShown = 100;
/// How many fish the book's screen places in each layout.
constexpr std::array kLayoutPositions = {2, 3, 4, 1, 2, 2, 3};

// Looks for a good that names the level; its price and conditions play no part.
bool isSold(ShopStageLevelTypeId level) {
    return DataTableShop::findRecord(&DataRecordShop::stage_level_id, level);
}

void checkGood(TableCheck& check, const DataRecordShop& good) {
    const bool opensLevel = good.stage_level_id != ShopStageLevelTypeId::Invalid;
    // Comparing the two tests with != demands exactly one of them. A level with rod Invalid gives
    // true != false and passes; both set, or both Invalid, gives equal sides and fails.
    check.expect(good, opensLevel != (good.rod_id != ArcadeRodId::Invalid),
                 "it must open a level or a rod, with Invalid for the other");
    check.expect(good, good.price >= 0, "price may not be negative");
    if (opensLevel) {
        check.follow<DataTableShopStageLevelType>(good, good.stage_level_id);
        check.expect(good, DataTableShopStageLevelType::find(good.arrival_notice_condition),
                     "arrival_notice_condition must name a level");
    }
    // Both conditions go through the same tests, and either may be Invalid, which stands for no
    // condition and therefore skips the lookup.
    for (const ShopId condition : {good.open_condition_item0, good.open_condition_item1}) {
        check.expect(good, condition != ShopId::Shop_Item_Stage0000, "the good with id 0 cannot be a condition");
        check.expect(good, condition != good.id, "it cannot be its own condition");
        if (condition != ShopId::Invalid)
            check.follow<DataTableShop>(good, condition);
    }
}

void checkShop(TableCheck& check) {
    check.expectDistinct<DataTableShop>(&DataRecordShop::label, "label");
    for (const auto& good : DataTableShop::getAllRecord())
        checkGood(check, good);

    check.needRow<DataTableShopStageLevelType>(ShopStageLevelTypeId::Sango01);
    for (const auto& level : DataTableShopStageLevelType::getAllRecord()) {
        // Binds Sango01 alone: for other levels the second half is already true, so they may start
        // closed.
        check.expect(level, level.default_open || level.id != ShopStageLevelTypeId::Sango01,
                     "the first level must be default_open");
        check.expect(level, level.level >= 1 && level.level <= kTopStageLevel, "level must be 1 to 5");
        check.need(level, level.default_open || isSold(level.id), "a good that sells it");
        // Levels of number 1 are exempt. A level numbered 3 needs at least one
        // DataTableShopStageLevelFish row that carries its own id; rows of level 2 do not count
        // for it.
        check.expect(level,
                     level.level == 1 || DataTableShopStageLevelFish::findRecord(
                                             &DataRecordShopStageLevelFish::stage_level_id, level.id),
                     "a level above the first must bring at least one new fish");
    }

    // With each fish listed once, a search by fish_id has a single possible answer. shopRowOf in
    // the stage rules takes the first match and depends on this.
    check.expectDistinct<DataTableShopStageLevelFish>(&DataRecordShopStageLevelFish::fish_id, "fish");
    for (const auto& row : DataTableShopStageLevelFish::getAllRecord()) {
        check.expect(row, isSold(row.stage_level_id), "no good sells its level, so the fish would never appear");
        // The lookup can give null, and then there is no level number to judge, so the next test
        // lets the row through instead of reading a null pointer.
        const auto* level = DataTableShopStageLevelType::find(row.stage_level_id);
        check.expect(row, !level || level->level != 1,
                     "a first level brings no fish: its stage's own fish need no level, and one open from the start "
                     "is never bought");
        check.follow<DataTableFish>(row, row.fish_id);
    }
}

void checkStagesAndRanks(TableCheck& check) {
    // The raw number of each StageInfoId is reused as an ArcadeStageId, so both enums must give a
    // stage the same number.
    for (const StageInfoId id : DataRecordStageInfo::ids())
        check.needRow<DataTableStageInfo>(ArcadeStageId{rawId(id)});
    // Together with the range test below, this gives every row its own index from 0 to 31, which
    // caps the table at 32 rows.
    check.expectDistinct<DataTableStageInfo>(&DataRecordStageInfo::save_index, "save_index");
    for (const auto& row : DataTableStageInfo::getAllRecord())
        check.expect(row, row.save_index >= 0 && row.save_index < kStageFlagCount, "save_index must be 0 to 31");

    const auto ranks = DataTableUserRankEmpiricalValue::getAllRecord();
    for (size_t i = 0; i < ranks.size(); ++i) {
        // The test for i == 0 comes first so that ranks[i - 1] is never read before the start. The
        // rise is strict: needs of 0, 100, 100 fail at the third row.
        const bool rises = i == 0 || ranks[i - 1].needful_empirical_value < ranks[i].needful_empirical_value;
        check.expect(ranks[i], ranks[i].id == i && rises, "ranks must count from 0 and need ever more");
    }
}

template <class Table>
void checkWheel(TableCheck& check) {
    for (const auto id : Table::Record::ids()) {
        check.needRow<Table>(id);
        // Compares addresses, not contents: the row found by id must be the very row that sits at
        // the index equal to the id's number. Rows stored in the order 0, 2, 1 fail for ids 1 and
        // 2.
        if (const auto* row = Table::find(id))
            check.expect(*row, Table::getRecordByIndex(static_cast<int>(id)) == row,
                         "the rows must run from Jackpot to Small");
    }
}

// Adds up the fish places of a page's left and right layouts, so 3 on the left and 2 on the right
// give 5. An Invalid side, or one whose layout has no row, adds 0.
int slotsOf(TableCheck& check, const DataRecordArcadeFishbookPage& page) {
    int slots = 0;
    for (const auto id : {page.layout_id_left, page.layout_id_right}) {
        const auto* layout = check.follow<DataTableArcadeFishbookLayout>(page, id);
        slots += layout && id != ArcadeFishbookLayoutId::Invalid ? layout->layout_count : 0;
    }
    // Relies on the enum order: ids from OneFishC upward count as centre layouts, and with one of
    // those on the left the right side must be Invalid.
    check.expect(page,
                 page.layout_id_left < ArcadeFishbookLayoutId::OneFishC ||
                     page.layout_id_right == ArcadeFishbookLayoutId::Invalid,
                 "a centre layout leaves no room for a right page");
    return slots;
}

void checkBook(TableCheck& check, const DataRecordArcadeFishbookCategory& book) {
    int slots = 0;
    for (const auto* page :
         DataTableArcadeFishbookPage::findAllRecord(&DataRecordArcadeFishbookPage::category_id, book.id))
        slots += slotsOf(check, *page);
    const auto fish = DataTableArcadeFishbookFish::findAllRecord(&DataRecordArcadeFishbookFish::category_id, book.id);
    // The match is exact in both directions: pages with 5 and 4 places need 9 fish rows, and 8 or
    // 10 fail. std::ssize keeps the comparison signed, like slots.
    check.expect(book, slots == std::ssize(fish),
                 fmt::format("its pages hold {} fish, but it has {}", slots, fish.size()));
    check.need(book, DataTableArcadeFishbookBonus::findRecord(&DataRecordArcadeFishbookBonus::category_id, book.id),
               "a bonus row");
}

void checkFishBooks(TableCheck& check) {
    for (const auto id : DataRecordArcadeFishbookCategory::ids())
        check.needRow<DataTableArcadeFishbookCategory>(id);
    for (const auto& book : DataTableArcadeFishbookCategory::getAllRecord())
        checkBook(check, book);
    for (const auto& layout : DataTableArcadeFishbookLayout::getAllRecord()) {
        // isValidId is tested first so that an invalid id is not used as an index into
        // kLayoutPositions. A new layout id needs an entry in that array too.
        check.expect(layout, !isValidId(layout.id) || layout.layout_count == kLayoutPositions[toIndex(layout.id)],
                     "layout_count must be the number of fish that the screen places");
    }

    // Filled from the fish rows of all books together, so each class listed below needs one fish
    // somewhere, not one in every book.
    std::set<FishClassId> classes;
    check.expectDistinct<DataTableArcadeFishbookFish>(&DataRecordArcadeFishbookFish::fish_id, "fish");
    for (const auto& row : DataTableArcadeFishbookFish::getAllRecord()) {
        check.expect(
            row,
            0 < row.get_num_bronze && row.get_num_bronze < row.get_num_silver && row.get_num_silver < row.get_num_gold,
            "each crown must need more catches than the one before");
        if (const auto* fish = check.follow<DataTableFish>(row, row.fish_id))
            classes.insert(fish->class_id);
    }
    using enum FishClassId;
    for (const FishClassId listed : {NORMAL, SUPER, GOLD, GREAT, MONSTER, GOLD_MONSTER, OTAKARA, SHACHIHOKO})
        check.needIn<DataTableArcadeFishbookFish>(classes.contains(listed), "a fish of the class " + idText(listed));
}

template <class Table>
void checkBoard(TableCheck& check) {
    const auto places = Table::getAllRecord();
    // The empty() test guards back(), which may not be called on an empty range.
    check.needIn<Table>(places.size() >= kPlacesShown || (!places.empty() && places.back().id > kLastRankShown),
                        "110 places, or one ranked above 100");
    for (size_t i = 0; i < places.size(); ++i) {
        // Ties are allowed in both columns: ids 1, 2, 2, 5 with scores 90, 80, 80, 10 pass. Only a
        // falling id or a rising score fails, besides a first id other than 1.
        const bool follows =
            i == 0 ? places[i].id == 1 : places[i - 1].id <= places[i].id && places[i - 1].score >= places[i].score;
        check.expect(places[i], follows, "ranks must rise from 1 as the scores fall");
    }
}

// The unnamed argument serves only to deduce the list of tables. The fold then runs checkBoard on
// each, so a board added to the group is covered without a change here.
template <class... Tables>
void checkBoards(TableCheck& check, DataTableGroup<Tables...>) {
    (checkBoard<Tables>(check), ...);
}

}  // namespace

void checkHomeRules(TableCheck& check) {
    checkShop(check);
    checkStagesAndRanks(check);
    check.needIn<DataTableArcadeRouletteSetting>(!DataTableArcadeRouletteSetting::empty(), "a row");
    checkWheel<DataTableArcadeRouletteRank>(check);
    checkWheel<DataTableArcadeRouletteBonusRate>(check);
    checkFishBooks(check);
    checkBoards(check, DataTableRankingDataLoader{});
}

}  // namespace tide::bake
