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

inline bool isTutorialIn(std::initializer_list<TutorialPhase> phases) {
    return isTutorialPlay() && std::ranges::count(phases, TutorialManager::Instance()->getTutorialPhase()) > 0;
}

}  // namespace tide
