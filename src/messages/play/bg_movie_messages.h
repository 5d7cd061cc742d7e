#pragma once

#include "data/app_def.h"
#include "data/ids/stage_ids.h"
#include "framework/message/fw_message.h"
#include "framework/util/fw_math.h"

namespace tide {

/// The background movies, one for each stage.
enum class MovieIdx {
    Sango,
    Bluehole,
    Ruins,
    Ship,
    DeepSea,
    Rock,
    Kodai,
    Ryugu,
    Machine,
    Dragon,
    Koori,
    Kaichu,
    Yoru,
    Space,
    Crystal,
    Otakara,
    Lumotto,
    Lumotto_Bluehole,
    Lumotto_Ruins,
    Lumotto_Ship,
    Lumotto_Deepsea,
    Lumotto_Rock,
    Taikai_cm,
    Taikai_kg,
    Taikai_kinds,
    Tutorial_1,
    Tutorial_2,
    Tutorial_3,
    Tutorial_4,
    Count
};

/// Count for a stage without a movie.
MovieIdx movieOfStage(ArcadeStageId stage);

/// Asks for the background movie of a stage and phase.
struct AppBGMovieMessage final : FwMessage {
    MovieIdx stageIndex{};
    AppDef::StagePhase stagePhase{};
    float changeDelta = 0;      ///< Seconds before the new movie starts, ten at most.
    bool waitPlayFlag = false;  ///< The change waits for a second message for the same movie and phase.
    bool connectMovieFlag = false;
    bool movieForceFlag = false;
    bool isMoviePrepare = false;  ///< Only get the movie ready; do not switch to it.
    float resultSec = 0;          ///< Answer.

    AppBGMovieMessage(ArcadeStageId stage, AppDef::StagePhase stagePhase, float changeSeconds)
        : stageIndex(movieOfStage(stage)), stagePhase(stagePhase), changeDelta(FwMath::inRange(changeSeconds, 0, 10)) {}
};

/// A background movie has started.
struct AppBGMoviePlayStartMessage final : FwMessage {};

}  // namespace tide
