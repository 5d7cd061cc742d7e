/*
 * Brings in the missions of a loading stage step by step and sends them out together. startIn()
 * plays the caption and builds one hidden line per mission; processUpdate() then moves _state on,
 * but only in a frame where nothing is still moving, so each step waits for the one before. The
 * way in ends in Stay. StartOut() can cut it short, and once everything has left, the list hides
 * itself.
 */
#include "ui/loading/loading_mission_list.h"

#include "framework/media/render/animation/fw_playable_animator.h"
#include "framework/media/text/fw_text_ui_base.h"
#include "player_data/missions/ingame_mission_manager.h"
#include "player_data/missions/mission_progress_param.h"
#include "player_data/save/app_save_data_manager.h"
#include "ui/widgets/mobile_bonus_event_icon_ui.h"

namespace tide {

TIDE_TYPE(MobileLoadingCMissionUI);
TIDE_TYPE(MobileLoadingCMissionListUI);

void MobileLoadingCMissionUI::describe(Fields& fields) {
    MobileLoadingPartUI::describe(fields);
    fields.required("_missionContents", _missionContents).required("_reward", _reward)("_number", _number);
    fields.required("_bonusIcon", _bonusIcon);
}

// Has to come before StartIn(), as it sets _isEvent, which decides whether the bonus icon moves at
// all. Numbers count from 1: index 0 shows as "1".
void MobileLoadingCMissionUI::SetMissionParam(int index, const MissionProgressParam* param) {
    _isEvent = param && param->isEvent();
    _missionContents->setText(param ? param->getMissionName() : "");
    _reward->setText(param ? std::to_string(param->getGetMedal()) : "");
    if (_number)
        _number->setText(std::to_string(index + 1));
    setSceneObjectActive(false);
}

void MobileLoadingCMissionUI::StartIn() {
    startIn();
    bonusIconStartIn();
}

void MobileLoadingCMissionUI::StartOut() {
    bonusIconStartOut();
    startOut();
}

void MobileLoadingCMissionUI::bonusIconStartIn() {
    if (_isEvent)
        _bonusIcon->StartIn();
}

void MobileLoadingCMissionUI::bonusIconStartOut() {
    if (_isEvent)
        _bonusIcon->StartOut();
}

void MobileLoadingCMissionListUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_animatorMission", _animatorMission).required("_animatorCaption", _animatorCaption);
    fields.required("_missionCopy", _missionCopy);
}

void MobileLoadingCMissionListUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    // Hides the list unless startIn() has already run, in which case _state is no longer Stay.
    setSceneObjectActive(!isStay());
}

void MobileLoadingCMissionListUI::startIn(ArcadeStageId stageId) {
    setSceneObjectActive(true);
    _animatorCaption->play(In);
    _animatorMission->setSceneObjectActive(false);
    _state = State::TitleIn;

    Release();
    const auto group = MissionProgressParamGroup::createMissionProgressParamGroup(stageId);
    const auto count = std::ssize(AppSaveDataManager::getIngameMissionManager()->getCurrentIngameMissionList());
    for (int index = 0; index < count; ++index) {
        const auto line = _missionList.emplace_back(instantiate(_missionCopy, _missionCopy->getParent()));
        // The number of lines comes from the current mission list, their contents from the stage's
        // group; without a group their text stays blank.
        line->SetMissionParam(index, group ? group->getMissionProgressParam(index) : nullptr);
    }
}

void MobileLoadingCMissionListUI::Release() {
    for (const auto& line : std::exchange(_missionList, {}))
        line->destroySelfSceneObject();
}

void MobileLoadingCMissionListUI::StartOut() {
    // A tap may have sent the missions away before the card itself goes.
    if (_state == State::Out)
        return;
    _animatorCaption->play(Out);
    _animatorMission->play(Out);
    for (const auto& line : _missionList) {
        // Lines whose turn never came are still hidden and have no way out to play.
        if (line->isSceneObjectActive())
            line->StartOut();
    }
    _state = State::Out;
}

bool MobileLoadingCMissionListUI::isMoving() const {
    return _animatorCaption->isPlayingAnimation() || _animatorMission->isPlayingAnimation() ||
           !std::ranges::all_of(_missionList, [](const auto& line) { return line->isStay(); });
}

void MobileLoadingCMissionListUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    if (isStay() || isMoving())
        return;
    switch (_state) {
        case State::TitleIn: return stateTitleIn();
        case State::MissionIn: return stateMissionIn();
        default: return stateOut();
    }
}

void MobileLoadingCMissionListUI::stateTitleIn() {
    _animMissionIndex = 0;
    // Without missions the board stays hidden, and the caption alone is the whole way in.
    _state = _missionList.empty() ? State::Stay : State::MissionIn;
    if (_state == State::MissionIn) {
        _animatorMission->setSceneObjectActive(true);
        _animatorMission->play(In);
    }
}

void MobileLoadingCMissionListUI::stateMissionIn() {
    if (_animMissionIndex < _missionList.size())
        _missionList[_animMissionIndex++]->StartIn();
    else
        _state = State::Stay;
}

void MobileLoadingCMissionListUI::stateOut() {
    setSceneObjectActive(false);
    // Stay also covers a list that has gone, so whether it is showing has to be asked of the scene
    // object.
    _state = State::Stay;
}

}  // namespace tide
