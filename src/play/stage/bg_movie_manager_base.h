#pragma once

#include <string>

#include "data/app_def.h"
#include "framework/script/fw_script_base.h"
#include "messages/play/bg_movie_messages.h"

namespace tide {

/// How the water movies of the stages are named, and which stage shows which.
class BgMovieManagerBase : public FwScriptBase {
public:
    /// The kinds of water: by day, by night, gold, and the passage into a phantom stage.
    enum class FileType { day, night, gold, seni, night2Gold };

    static constexpr std::string_view MoviePath = "Movie/";
    static constexpr std::string_view MoviePathStage = "Movie/stage_";
    static constexpr std::string_view StageInName = "_in";
    static constexpr std::string_view MovieExp = ".mp4";
    static constexpr int MovieDepth = 30000;

    /// One request as the manager keeps it.
    struct StageInfo {
        MovieIdx _MovieIdx = MovieIdx::Count;
        AppDef::StagePhase _StagePhase = AppDef::StagePhase::Normal;
        float _ChangeDelta = 0;  ///< Seconds before the change, ten at most.
        bool _IsForceMoviePhaseFlag = false;
        bool _ConnectMovieFlag = false;
        float _ChangeDltSec = 0;
        float _ChangeMovieSecMax = 0;
        bool _IsWaitPlayFlag = false;

        StageInfo() = default;
        explicit StageInfo(const AppBGMovieMessage& message);
        void setParam(MovieIdx movie, AppDef::StagePhase phase, float change);
    };

    static MovieIdx changeArcadeStageID2MovieIdx(ArcadeStageId stage) { return movieOfStage(stage); }
    /// Empty for Count and beyond.
    static std::string_view getStageName(MovieIdx movie);
    static FileType getStagePhase2FileType(AppDef::StagePhase phase);
    /// "Movie/stage_sango_day.mp4"; the treasure stage has one movie for every phase.
    static std::string createMovieTypeFileName(MovieIdx movie, FileType type, bool isOpening);
    /// Empty for a stage without a movie.
    static std::string createMovieFileName(ArcadeStageId stage, FileType type);

    static bool isMaboroshiStageIdx(MovieIdx movie);
    static bool isTaikaiStageIdx(MovieIdx movie);
    static bool isLumottoStageIdx(MovieIdx movie);
};

}  // namespace tide
