/*
 * Gives the text tables their types and ties them to their label lists. The tables share one row
 * type and differ in the name passed to DataTable, which also makes them distinct types.
 * DataTableTextGameLoader groups the 14 tables, and TextLabelLists names the 14 enumerations; the
 * two are matched by place alone, so place 5 is the fish book in both. A new table needs an alias
 * and an entry at the same place in each. That place is not the table number inside an id: the
 * title texts stand at place 7 but have table number 0x0B.
 */
#pragma once

#include "data/text/labels/text_game_advice.h"
#include "data/text/labels/text_game_arc_mission.h"
#include "data/text/labels/text_game_arcade.h"
#include "data/text/labels/text_game_cmn.h"
#include "data/text/labels/text_game_fish.h"
#include "data/text/labels/text_game_fishbook.h"
#include "data/text/labels/text_game_help.h"
#include "data/text/labels/text_game_mobile.h"
#include "data/text/labels/text_game_mobile_chara.h"
#include "data/text/labels/text_game_starting.h"
#include "data/text/labels/text_game_system.h"
#include "data/text/labels/text_game_tips.h"
#include "data/text/labels/text_game_title.h"
#include "data/text/labels/text_game_tutorial.h"
#include "framework/data/data_table.h"

namespace tide {

/// A text in one language: the row of every text table.
struct DataRecordTextBase : FwDataRecord {
    // Starts as 0, which lacks the 0x01 top byte of a text's id and is also different from
    // kInvalidTextId, so a test against that constant does not catch a row left unfilled.
    TextId id = 0;
    // Held as a string, apart from the enumerations: the compiler does not compare it with a
    // member's name.
    std::string label;
    // Empty until filled, so an empty text alone does not tell a missing translation from an
    // unfilled row.
    std::string text;

    // Each call passes a key with the member it belongs to and returns something that can be
    // called again, hence the chain. The quoted keys are separate from the C++ names: renaming a
    // member leaves them as they are, while changing a key changes what the data must provide.
    void describe(Fields& fields) { fields("id", id)("label", label)("text", text); }
};

using DataTableTextGameFish = DataTable<DataRecordTextBase, "text_game_fish">;
using DataTableTextGameTips = DataTable<DataRecordTextBase, "text_game_tips">;
using DataTableTextGameArcade = DataTable<DataRecordTextBase, "text_game_arcade">;
using DataTableTextGameCmn = DataTable<DataRecordTextBase, "text_game_cmn">;
using DataTableTextGameSystem = DataTable<DataRecordTextBase, "text_game_system">;
using DataTableTextGameFishBook = DataTable<DataRecordTextBase, "text_game_fishbook">;
using DataTableTextGameStarting = DataTable<DataRecordTextBase, "text_game_starting">;
using DataTableTextGameTitle = DataTable<DataRecordTextBase, "text_game_title">;
using DataTableTextGameArcMission = DataTable<DataRecordTextBase, "text_game_arc_mission">;
using DataTableTextGameHelp = DataTable<DataRecordTextBase, "text_game_help">;
using DataTableTextGameAdvice = DataTable<DataRecordTextBase, "text_game_advice">;
using DataTableTextGameMobile = DataTable<DataRecordTextBase, "text_game_mobile">;
using DataTableTextGameTutorial = DataTable<DataRecordTextBase, "text_game_tutorial">;
using DataTableTextGameMobileChara = DataTable<DataRecordTextBase, "text_game_mobile_chara">;

using DataTableTextGameLoader =
    DataTableGroup<DataTableTextGameFish, DataTableTextGameTips, DataTableTextGameArcade, DataTableTextGameCmn,
                   DataTableTextGameSystem, DataTableTextGameFishBook, DataTableTextGameStarting,
                   DataTableTextGameTitle, DataTableTextGameArcMission, DataTableTextGameHelp, DataTableTextGameAdvice,
                   DataTableTextGameMobile, DataTableTextGameTutorial, DataTableTextGameMobileChara>;

/// The label list of each text table, in the same order.
using TextLabelLists = std::tuple<TextGameFish, TextGameTips, TextGameArcade, TextGameCmn, TextGameSystem,
                                  TextGameFishbook, TextGameStarting, TextGameTitle, TextGameArcMission, TextGameHelp,
                                  TextGameAdvice, TextGameMobile, TextGameTutorial, TextGameMobileChara>;

}  // namespace tide
