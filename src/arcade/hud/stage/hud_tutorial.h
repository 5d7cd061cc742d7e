#pragma once

#include "player_data/tutorial_manager.h"

// What the play's overlays ask of the tutorial; without a tutorial manager, nothing runs.
namespace tide::HudTutorial {

inline const TutorialManager* manager() {
    return TutorialManager::checkInstance() ? TutorialManager::Instance().get() : nullptr;
}
inline bool isTutorialMode() {
    return manager() && manager()->isTutorialMode();
}
inline bool isReplay() {
    return manager() && manager()->isReplay();
}
inline bool isStep(TutorialStep step) {
    return isTutorialMode() && manager()->getTutorialStep() == step;
}

}  // namespace tide::HudTutorial
