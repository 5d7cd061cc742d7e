#pragma once

#include "data/ids/stage_ids.h"

namespace tide {

/// The fish pattern of the arcade stage being played: set by the arcade fish manager when it sets a stage up, and
/// cleared when it goes. Invalid while no stage is set up.
class CurrentArcadeStagePattern {
public:
    static StagePatternId getId();
    static void setId(StagePatternId id);
    static void clear() { setId(StagePatternId::Invalid); }
};

}  // namespace tide
