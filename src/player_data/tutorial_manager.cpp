/*
 * Follows the player through the tutorial's steps and turns finished phases into saved flags.
 * initialize() picks the step from those flags; after that setTutorialStep() moves it, and
 * reaching the last step of a phase goes through recordPhaseEnd(), which marks the flag and saves.
 * The phase is never stored: it is looked up from the step in one table. Whether the first
 * tutorial still runs is asked of the open state, not of the flags.
 */
#include "player_data/tutorial_manager.h"

#include "engine/core/types.h"
#include "framework/util/fw_search.h"
#include "messages/tutorial/app_mobile_tutorial_message.h"
#include "player_data/save_data.h"

namespace tide {

TIDE_TYPE(TutorialManager);

namespace {

using enum TutorialPhase;

struct PhaseSteps {
    TutorialPhase phase;
    TutorialStep start;
    TutorialStep end;
};

// Keep the rows in phase order, because initialize() resumes at the first unfinished row. Both
// ends of a range belong to the phase.
constexpr std::array<PhaseSteps, toIndex(Count)> Phases{{
    {Phase1, TutorialStep::Phase1_start, TutorialStep::Phase1_end},
    {Phase2, TutorialStep::Phase2_start, TutorialStep::Phase2_end},
    {Phase3, TutorialStep::Phase3_start, TutorialStep::Phase3_end},
    {Phase4, TutorialStep::Phase4_start, TutorialStep::Phase4_end},
    {Phase5, TutorialStep::Phase5_start, TutorialStep::Phase5_end},
    {Phase6, TutorialStep::Phase6_start, TutorialStep::Phase6_end},
    {Phase7, TutorialStep::Phase7_start, TutorialStep::Phase7_end},
    {Phase8, TutorialStep::Phase8_start, TutorialStep::Phase8_end},
    {Phase9, TutorialStep::Phase9_start, TutorialStep::Phase9_end},
}};

bool isFinished(TutorialPhase phase) {
    const auto* gameCom = AppSaveDataManager::GetGameComSaveData();
    return gameCom && gameCom->isTutorialFlag(phase);
}

void markFinished(TutorialPhase first, TutorialPhase last) {
    auto* gameCom = AppSaveDataManager::GetGameComSaveData();
    for (int phase = toUnderlying(first); gameCom && phase <= toUnderlying(last); ++phase)
        gameCom->supplyTutorialFlag(TutorialPhase{phase}, true);
}

}  // namespace

void TutorialManager::initialize() {
    _isTutorialMode = false;
    _isFirstUltraSkill = false;
    _step = TutorialStep::Phase1_start;
    _guides = {};

    if (!isFirstTutorial()) {
        markFinished(Phase1, Phase9);
        return;
    }
    const auto resumed = std::ranges::find_if_not(Phases, isFinished, &PhaseSteps::phase);
    // With phases 1 to 4 finished, play resumes at the start of phase 5. If only phases after 6
    // are open, or none, the tutorial is closed here instead.
    if (resumed != Phases.end() && resumed->phase <= Phase6) {
        _step = resumed->start;
    } else {
        _step = TutorialStep::Phase9_end;
        recordPhaseEnd(Phase9);
    }
}

// The phase is compared before and after the move, so steps within one phase send no message and
// keep the hand pointers. The end of a phase is recorded even when no tutorial is running.
void TutorialManager::setTutorialStep(TutorialStep step) {
    const TutorialPhase phaseBefore = getTutorialPhase();
    _step = step;
    if (getTutorialPhase() != phaseBefore) {
        AppMobileTutorialMessage::sendMsg_setup(AppMobileTutorialMessage::MsgType::PheaseChange);
        _guides = {};
    }
    if (const PhaseSteps* ended = findBy(Phases, &PhaseSteps::end, step))
        recordPhaseEnd(ended->phase);
}

void TutorialManager::recordPhaseEnd(TutorialPhase phase) {
    markFinished(phase, phase);
    if (phase == Phase6 || phase == Phase9) {
        markFinished(Phase7, Phase9);
        if (auto* openData = AppSaveDataManager::getAppGameOpenData())
            openData->SetIsTutorialEnd(true);
        AppTutorialEndReportMessage().send();
    }
    // Saving comes last, so that the file holds every flag set above.
    AppSaveDataManager::trySave();
}

TutorialPhase TutorialManager::getTutorialPhase() const {
    return isTutorialMode() || isFirstTutorial() ? getTutorialPhase(_step) : Invalid;
}

TutorialPhase TutorialManager::getTutorialPhase(TutorialStep step) {
    for (const PhaseSteps& steps : Phases) {
        if (step >= steps.start && step <= steps.end)
            return steps.phase;
    }
    return Invalid;
}

// The current step stays as it is; the next initialize() resumes at phase 5 if that is the first
// one open.
void TutorialManager::setTutorialSkip() {
    markFinished(Phase1, Phase4);
    AppSaveDataManager::trySave();
}

bool TutorialManager::isFirstTutorial() const {
    const auto* openData = AppSaveDataManager::getAppGameOpenData();
    return openData && !openData->IsTutorialEnd();
}

// The flag of phase 4 marks the end of the plays, so the later phases count only while the mode is
// switched on.
bool TutorialManager::isTutorialMode() const {
    return _isTutorialMode || (isFirstTutorial() && !isFinished(Phase4));
}

// The guide checks compare steps by order, so a step inserted between these bounds also shows the
// guide.
bool TutorialManager::checkShowGuideBook() const {
    return _step >= TutorialStep::Phase6_6_fishBook_play && _step <= TutorialStep::Phase6_8_startStage;
}

bool TutorialManager::checkShowGuideShop() const {
    return _step >= TutorialStep::Phase7_5_shop_play && _step <= TutorialStep::Phase7_8_startStage;
}

bool TutorialManager::checkShowGuideRoulette() const {
    return _step >= TutorialStep::Phase8_6_free_play && _step <= TutorialStep::Phase8_8_startStage;
}

}  // namespace tide
