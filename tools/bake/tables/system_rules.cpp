/*
 * Checks the rods and their special rows, the help and advice pages, and a handful of tables that
 * must hold a certain row or exactly one. checkSystemRules tests the single tables itself and
 * leaves rods and help to their own functions. The groups share only the TableCheck that collects
 * findings, so none depends on another having run.
 */
#include "bake/tables/table_check.h"
#include "data/tables/play/arcade_rod_tables.h"
#include "data/tables/play/arcade_tables.h"
#include "data/tables/system/ad_tables.h"
#include "data/tables/system/advice_tables.h"
#include "data/tables/system/help_tables.h"
#include "data/tables/system/object_category_tables.h"
#include "data/tables/system/version_tables.h"
#include "data/text/text_tables.h"

namespace tide::bake {
namespace {

// Exclusive upper bound for a help row's save_index, which must also be distinct; the message in
// checkHelp repeats it as 0 to 63.
constexpr int kHelpFlagCount = 64;
constexpr int kTutorialMedals = 100;

void checkRods(TableCheck& check) {
    // Holds the cost of the last rod found. Starting at 1 rules out a free first rod. Costs of 10,
    // 10, 50 pass; 10, 50, 30 fail at the third, and the next rod is then measured against 30.
    int32_t cheaperCost = 1;
    for (const ArcadeRodId id : DataRecordArcadeRod::ids()) {
        check.needRow<DataTableArcadeRod>(id);
        const auto* rod = DataTableArcadeRod::find(id);
        // A missing rod leaves cheaperCost as it was, so the next one is compared with the last
        // rod that has a row.
        if (!rod)
            continue;
        check.expect(*rod, rod->is_used || id == ArcadeRodId::Monster, "is_used must be true, or casts are free");
        check.expect(*rod, rod->cost >= cheaperCost && rod->cost <= std::numeric_limits<int16_t>::max(),
                     "its cost must be from that of the rod before it to 32767");
        // Relies on the enum order: rods up to and including Super may cost at most 100, and later
        // ones are free of this limit.
        check.expect(*rod, id > ArcadeRodId::Super || rod->cost <= kTutorialMedals, "the tutorial cannot afford it");
        cheaperCost = rod->cost;
    }

    using enum ArcadeRodSpecialId;
    for (const ArcadeRodSpecialId requested : {Normal, UltraNormal, SuperNormal})
        check.needRow<DataTableArcadeRodSpecial>(requested);
    for (const auto& row : DataTableArcadeRodSpecial::getAllRecord()) {
        check.follow<DataTableArcadeRodSpecialType>(row, row.special_type);
        // Testing the smallest of the three covers them all: weights of 5, 0, 3 pass, while 5, -1,
        // 3 give -1 and fail.
        check.expect(row, std::min({row.escape_probability, row.get_probability, row.critical_probability}) >= 0,
                     "no weight may be negative");
    }
}

void checkHelp(TableCheck& check) {
    check.expectDistinct<DataTableHelp>(&DataRecordHelp::save_index, "save_index");
    for (const HelpId id : DataRecordHelp::ids()) {
        // Relies on the enum order: ids before Mobile_Home may lack a row, but a row they do have
        // still goes through the loop below.
        if (id >= HelpId::Mobile_Home)
            check.needRow<DataTableHelp>(id);
    }
    for (const auto& row : DataTableHelp::getAllRecord()) {
        check.expect(row, row.label == enumName(row.id), "its label must be the name of its id");
        check.expect(row, row.save_index >= 0 && row.save_index < kHelpFlagCount, "save_index must be 0 to 63");
    }

    // All four conditions must hold in one row, so that at least one hint fits a single player
    // whatever the state of play.
    const auto isAlwaysShown = [](const DataRecordAdvice& row) {
        return row.is_valid && !row.cut_random && row.player_count == 1 &&
               row.condition_type == AdviceConditiontypeId::None;
    };
    check.needIn<DataTableAdvice>(DataTableAdvice::findRecord(isAlwaysShown), "a hint without a condition");
    for (const auto& row : DataTableAdvice::getAllRecord()) {
        // Invalid stands for no connected hint and skips the lookup; any other id must lead to a
        // row.
        if (row.connect_id != AdviceId::Invalid)
            check.follow<DataTableAdvice>(row, row.connect_id);
    }
}

}  // namespace

void checkSystemRules(TableCheck& check) {
    check.needIn<DataTableArcade>(DataTableArcade::count() == 1, "exactly one row");
    check.needIn<DataTableMobile>(DataTableMobile::count() == 1, "exactly one row");
    check.needRow<DataTableObjectCategory>(ObjectCategoryId::ArcadeRod);
    check.needRow<DataTableObjectCategory>(ObjectCategoryId::Rod);
    // The label is matched as spelled here, so the table and this text must change together.
    check.needIn<DataTableVersion>(DataTableVersion::findRecord(&DataRecordVersion::label, "AndroiudVersion"),
                                   "a row labelled AndroiudVersion");
    for (const AdId id : DataRecordAd::ids())
        check.needRow<DataTableAd>(id);

    checkRods(check);
    checkHelp(check);
    check.needRow<DataTableTextGameMobile>(rawId(TextGameMobile::Mobile_Title_UserName_DefaultName));
}

}  // namespace tide::bake
