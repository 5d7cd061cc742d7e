/*
 * Builds the path of a water movie from a stage, a kind of water and an opening mark. The name
 * parts come from two tables, one indexed by FileType and one by MovieIdx, so the order of both
 * enums decides which file is played. The range tests at the end rest on the order of MovieIdx as
 * well.
 */
#include "play/stage/bg_movie_manager_base.h"

#include <algorithm>
#include <array>

namespace tide {
namespace {

constexpr std::array<std::string_view, 5> StageTypeName{"_day", "_night", "_gold", "seni_", "_night_gold"};

// The lumo entries share one set of files, and the last four fall back on sango. The array is
// sized by Count, so a name missing at the end would be an empty one, not an error.
constexpr std::array<std::string_view, static_cast<size_t>(MovieIdx::Count)> StageName{
    "sango", "bluehole", "ruins",     "ship",      "deepsea",      "rock",    "kodai", "ryugu", "machine", "dragon",
    "koori", "kaichu",   "yoru",      "space",     "crystal",      "otakara", "lumo",  "lumo",  "lumo",    "lumo",
    "lumo",  "lumo",     "taikai_cm", "taikai_kg", "taikai_kinds", "sango",   "sango", "sango", "sango"};

bool isBetween(MovieIdx movie, MovieIdx first, MovieIdx last) {
    return movie >= first && movie <= last;
}

}  // namespace

BgMovieManagerBase::StageInfo::StageInfo(const AppBGMovieMessage& message)
    : _MovieIdx(message.stageIndex),
      _StagePhase(message.stagePhase),
      _ChangeDelta(std::clamp(message.changeDelta, 0.0f, 10.0f)),
      _IsForceMoviePhaseFlag(message.movieForceFlag),
      _ConnectMovieFlag(message.connectMovieFlag),
      _IsWaitPlayFlag(message.waitPlayFlag) {}

// Leaves the flags as they were; a change of 12.5 is kept as 10, one of -1 as 0.
void BgMovieManagerBase::StageInfo::setParam(MovieIdx movie, AppDef::StagePhase phase, float change) {
    _MovieIdx = movie;
    _StagePhase = phase;
    _ChangeDelta = std::clamp(change, 0.0f, 10.0f);
}

std::string_view BgMovieManagerBase::getStageName(MovieIdx movie) {
    return movie < MovieIdx::Count && toUnderlying(movie) >= 0 ? StageName[toUnderlying(movie)] : std::string_view();
}

BgMovieManagerBase::FileType BgMovieManagerBase::getStagePhase2FileType(AppDef::StagePhase phase) {
    using enum AppDef::StagePhase;
    switch (phase) {
        case StartMaboroshi: return FileType::seni;
        case Normal:
        case Great: return FileType::day;
        case Monster: return FileType::night;
        default: return FileType::gold;
    }
}

std::string BgMovieManagerBase::createMovieTypeFileName(MovieIdx movie, FileType type, bool isOpening) {
    std::string name(MoviePathStage);
    name += getStageName(movie);
    // Sango by night with isOpening gives "Movie/stage_sango_night_in.mp4"; Otakara gives
    // "Movie/stage_otakara.mp4" whatever the type and the mark.
    if (movie != MovieIdx::Otakara) {
        name += StageTypeName[toUnderlying(type)];
        if (isOpening)
            name += StageInName;
    }
    return name += MovieExp;
}

std::string BgMovieManagerBase::createMovieFileName(ArcadeStageId stage, FileType type) {
    const MovieIdx movie = changeArcadeStageID2MovieIdx(stage);
    // Must come before the name is built: Count has an empty stage name, yet would still give a
    // path, "Movie/stage__day.mp4".
    if (movie == MovieIdx::Count)
        return {};
    std::string name = createMovieTypeFileName(movie, type, false);
    return name.size() < 5 ? std::string() : name;
}

bool BgMovieManagerBase::isMaboroshiStageIdx(MovieIdx movie) {
    return isBetween(movie, MovieIdx::Koori, MovieIdx::Crystal);
}

bool BgMovieManagerBase::isTaikaiStageIdx(MovieIdx movie) {
    return isBetween(movie, MovieIdx::Taikai_cm, MovieIdx::Taikai_kinds);
}

bool BgMovieManagerBase::isLumottoStageIdx(MovieIdx movie) {
    return isBetween(movie, MovieIdx::Lumotto, MovieIdx::Lumotto_Rock);
}

}  // namespace tide
