#pragma once

#include <cstdint>
#include <string>

#include "data/app_def.h"
#include "data/ids/stage_ids.h"

namespace tide {

/// The grade of a score, best first.
TIDE_ENUM(ScoreRank, int, SRank, ARank, BRank, CRank, DRank, Count);

/// One stage as the stage selection shows it.
struct StageInfo {
    int worldPinIndex = 0;
    AppDef::StageIdx stageIndex{};
    ArcadeStageId arcadeStage = ArcadeStageId::Invalid;
    std::string name;
    int machineIndex = 0;    ///< Its place in the list.
    std::string noticeText;  ///< What opens it.
    int stageLevel = 0;
    bool isEnable = false;
    bool isActiveShop = false;  ///< Its first goods are on sale.
    int fishCount = 0;          ///< How many of its species have been caught.
    int fishMax = 0;
    int64_t highScore = 0;
    bool hasHighScore = false;  ///< A play of it has recorded a score.
    ScoreRank highScoreRank = ScoreRank::DRank;
    int64_t rank = 0;  ///< The player's place on its ranking; 0 for none.
    int playCount = 0;
    bool newOpen = false;  ///< Its unlocking has yet to be shown.
    bool openTreasure = false;
    bool isTreasure = false;
    bool isEventStage = false;
};

}  // namespace tide
