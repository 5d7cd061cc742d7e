#pragma once

#include "data/screen_enums.h"
#include "data/tutorial_step.h"
#include "framework/script/fw_script_singleton_base.h"

namespace tide {

/// Where the player stands in the first tutorial, or in a replay of one of its stages.
/// Only finished phases are saved; the step is worked out from them at every start.
class TutorialManager final : public FwScriptSingletonBase<TutorialManager> {
public:
    /// Resumes at the first phase that is not finished. The title screen calls it last.
    void initialize();

    // Steps.
    TutorialStep getTutorialStep() const { return _step; }
    /// Announces a change of phase, and saves at the end of one. The end of phase 6 ends the whole tutorial.
    void setTutorialStep(TutorialStep step);
    /// `Invalid` when no tutorial is running.
    TutorialPhase getTutorialPhase() const;
    /// Records the four fishing phases as finished, and saves.
    void setTutorialSkip();

    // Whether the tutorial applies.
    bool isFirstTutorial() const;
    /// True in the first tutorial's plays, and whenever it has been switched on.
    bool isTutorialMode() const;
    void setTutorialMode(bool isOn) { _isTutorialMode = isOn; }
    bool isSceneGame() const { return isTutorialMode() && _step < TutorialStep::Phase5_start; }

    // Replays, and what is put back after one.
    bool isReplay() const { return _replay; }
    void setReplay(bool isReplay) { _replay = isReplay; }
    void storeTutorialStep() { _storeStep = _step; }
    void restoreTutorialStep() { _step = _storeStep; }
    TutorialStep getStoreTutorialStep() const { return _storeStep; }
    TutorialPhase getStoreTutorialPhase() const { return getTutorialPhase(_storeStep); }
    void storeGuideState() { _storeGuides = _guides; }
    void restoreGuideState() { _guides = _storeGuides; }
    void storeHomeScreenType(HomeScreenType type) { _homeScreenType = type; }
    HomeScreenType getStoreHomeScreenType() const { return _homeScreenType; }
    void clearHomeScreenType() { _homeScreenType = HomeScreenType::Invalid; }

    // The hand pointers of the home screens.
    GuideState getGuideStateFishing() const { return _guides.fishing; }
    void showGuideFishing() { _guides.fishing = GuideState::Show; }
    void endGuideFishing() { _guides.fishing = GuideState::End; }
    /// In the first tutorial, while the hand points at the harbour's tab, the rest of home waits for that press.
    bool isHandOnHarbour() const { return isFirstTutorial() && _guides.fishing == GuideState::Show; }
    GuideState getGuideStateBookBack() const { return _guides.bookBack; }
    void showGuideBookBack() { _guides.bookBack = GuideState::Show; }
    void endGuideBookBack() { _guides.bookBack = GuideState::End; }
    bool checkShowGuideBook() const;
    bool checkShowGuideShop() const;
    bool checkShowGuideRoulette() const;

    // What the tutorial's plays keep here.
    bool isFirstUltraSkill() const { return _isFirstUltraSkill; }
    void setFirstUltraSkill(bool isUsed) { _isFirstUltraSkill = isUsed; }
    int getMedal() const { return _medal; }
    void setMedal(int medal) { _medal = medal; }

private:
    struct Guides {
        GuideState fishing = GuideState::Start;
        GuideState bookBack = GuideState::Start;
    };

    static TutorialPhase getTutorialPhase(TutorialStep step);
    static void recordPhaseEnd(TutorialPhase phase);

    bool _isTutorialMode = false;
    TutorialStep _step = TutorialStep::Phase1_start;
    int32_t _medal = 100;
    bool _isFirstUltraSkill = false;
    TutorialStep _storeStep = TutorialStep::Phase1_start;
    bool _replay = false;
    HomeScreenType _homeScreenType = HomeScreenType::Invalid;
    Guides _guides;
    Guides _storeGuides;
};

}  // namespace tide
