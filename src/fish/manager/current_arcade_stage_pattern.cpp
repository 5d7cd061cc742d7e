/*
 * Keeps a single arcade stage pattern id in a record reached through `global`; it starts Invalid,
 * and getId returns whatever setId stored last.
 */
#include "fish/manager/current_arcade_stage_pattern.h"

#include "engine/core/global.h"

namespace tide {

namespace {
struct CurrentPattern {
    StagePatternId _arcadeStagePatternId = StagePatternId::Invalid;
};
}  // namespace

StagePatternId CurrentArcadeStagePattern::getId() {
    return global<CurrentPattern>()._arcadeStagePatternId;
}

void CurrentArcadeStagePattern::setId(StagePatternId id) {
    global<CurrentPattern>()._arcadeStagePatternId = id;
}

}  // namespace tide
