#pragma once

#include <algorithm>
#include <initializer_list>

#include "player_data/tutorial_manager.h"

namespace tide {

// What the seat asks of the tutorial. Outside a lesson every answer is false.

inline bool isTutorialPlay() {
    const auto tutorial = TutorialManager::Instance();
    return tutorial && tutorial->isTutorialMode();
}

inline bool isTutorialAt(std::initializer_list<TutorialStep> steps) {
    return isTutorialPlay() && std::ranges::count(steps, TutorialManager::Instance()->getTutorialStep()) > 0;
}

/// A lesson's step in which the player fishes alone, and the lesson keeps its hooked fish: as in any play, a bite that
/// REEL has not touched calls for the reel, for nothing of the lesson points at it there.
inline bool isLessonFreePlay() {
    using enum TutorialStep;
    return isTutorialAt({Phase1_9_1_freePlay, Phase3_1_2_play, Phase3_1_2_not_play, Phase3_4_play, Phase4_4_1_play});
}

inline bool isTutorialIn(std::initializer_list<TutorialPhase> phases) {
    return isTutorialPlay() && std::ranges::count(phases, TutorialManager::Instance()->getTutorialPhase()) > 0;
}

}  // namespace tide
