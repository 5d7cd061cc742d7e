/*
 * Chooses the stage that follows the current one and feeds the counters that lead to special
 * stages. A pending phantom stage comes before a requested jump, then the return from the treasure
 * stage, then the normal order of the stage's own kind. Every path stores the stage being left in
 * _stageIdxOld and starts the next in phase Normal.
 */
#include "play/stage/stage_manager.h"
#include "player_data/rules/app_arcade_element.h"

namespace tide {

void StageManager::nextStage() {
    const ArcadeStageId current = _stageIdx;
    // The exchange uses the request up, so it decides one change of stage only.
    if (std::exchange(_stageMaboroshiFlag, false)) {
        _stageIdxOld = current;
        _stageIdx = StageRules::maboroshiStageOf(current);
    } else if (_jumpStage != ArcadeStageId::Invalid && rawId(_jumpStage) <= rawId(ArcadeStageId::tutorialInit)) {
        _stageIdxOld = current;
        _stageIdx = std::exchange(_jumpStage, ArcadeStageId::Invalid);
    } else if (isOtakaraStage()) {
        // The treasure stage hands the play back to the stage it came from.
        _stageIdx = _stageIdxOld;
        // Must follow the line above, which still reads the old value. Entered from Ship, the
        // treasure stage leaves _stageIdx at Ship and _stageIdxOld at Otakara.
        _stageIdxOld = current;
    } else {
        _stageIdxOld = current;
        if (isMaboroshiStage())
            _stageIdx = AppArcadeElement::nextMaboroshi2StageID(current);
        else if (isLegendStage())
            _stageIdx = AppArcadeElement::nextLegend2StageID(current);
        else if (isLumottoStage())
            _stageIdx = AppArcadeElement::nextLumottoStage2StageID(current);
        else
            _stageIdx = AppArcadeElement::nextNormalStageID(current);
    }
    setStagePhase(AppDef::StagePhase::Normal);
}

void StageManager::addAccumUseMedal(int medals) {
    // Medals used on the treasure stage itself do not count towards the next one.
    if (AppArcadeElement::canUseStage(ArcadeStageId::Otakara) && !isOtakaraStage())
        _accum.addUseMedal(medals);
}

void StageManager::addAccumStage() {
    if (AppArcadeElement::canUseStage(ArcadeStageId::Lumotto_Sango) && isNormalStage())
        _accum.addStage(1);
}

bool StageManager::checkOtakaraStageTransCondition() const {
    return AppArcadeElement::canUseStage(ArcadeStageId::Otakara) && _accum.isMedalCountMax();
}

}  // namespace tide
