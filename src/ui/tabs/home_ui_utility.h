#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "data/app_def.h"
#include "data/ids/stage_ids.h"
#include "data/screen_enums.h"

namespace tide {

class AppGameOpenData;

/// The seven stages of the home screens, and the small rules that those screens share. A stage's place in the list is
/// its select index, which the save's per-stage arrays use too, so the order is fixed.
class HomeUIUtility {
public:
    static std::span<const AppDef::StageIdx> stageList();
    static int getStageCount();
    /// The stage at a select index; Invalid outside the list.
    static AppDef::StageIdx getStageIdx(int selectIndex);
    /// The select index of a stage; -1 when it is not one of the seven.
    static int getSelectIndex(AppDef::StageIdx stageIndex);
    static int getSelectIndex(ArcadeStageId stageId);

    /// The tab of the footer's button at `index` from the left; Invalid outside the footer.
    static HomeScreenType getFooterScreenType(int index);

    /// A count with its digits grouped by thousands: 1234567 is "1,234,567".
    static std::string getCommaText(int64_t value);
    /// The name shown for a stage that the player has yet to find: numbered for the six, its own for the treasure.
    static std::string getUnknownStageName(int selectIndex);
    /// A stage as the words of another name it, such as "raise it to level 3": as its own card and panel name it,
    /// by its name without its number once it is open or its first level is on sale, else by its unknown name.
    static std::string getShownStageName(ArcadeStageId stageId, const AppGameOpenData* open);
};

}  // namespace tide
