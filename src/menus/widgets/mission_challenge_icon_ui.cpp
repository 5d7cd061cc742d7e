/*
 * Takes the icon through In, Wait, Out and End. `startIn` and `startOut` each start a clip
 * together with the state that waits for it, and `processUpdate` lets the controller move on when
 * the clip is over. The face is kept apart from these states, so it can change in any of them.
 */
#include "menus/widgets/mission_challenge_icon_ui.h"

#include "framework/system/fw_sys_def.h"
#include "framework/ui/fw_panel_states.h"

namespace tide {

TIDE_TYPE(MobileCheckActiveUI);
TIDE_TYPE(MobileMissionChallengeIconUI);

void MobileCheckActiveUI::processAwake() {
    FwScriptBase::processAwake();
    setSceneObjectActive(!FwSysDef::IsEffectOff());
}

void MobileMissionChallengeIconUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_iconObjs", _iconObjs);
}

void MobileMissionChallengeIconUI::processAwake() {
    FwAnimUIBase::processAwake();
    registerStateAfterClip(*this, _stateCtrl, State::In, State::Wait);
    _stateCtrl.registerState(State::Wait, {});
    registerStateAfterClipThenHide(*this, _stateCtrl, State::Out, State::End);
    _stateCtrl.registerState(State::End, {});
}

void MobileMissionChallengeIconUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    updateIcon(IconType::Default);
    setSceneObjectActive(false);
}

void MobileMissionChallengeIconUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void MobileMissionChallengeIconUI::updateIcon(IconType type) {
    // One face is active at a time: Success is index 1, so faces 0 and 2 are switched off.
    for (size_t face = 0; face < _iconObjs.size(); ++face)
        _iconObjs[face]->setActive(face == toIndex(type));
}

void MobileMissionChallengeIconUI::startIn() {
    // Initialization and the end of Out both leave the object hidden, so it is shown before the
    // clip starts.
    setSceneObjectActive(true);
    _stateCtrl.changeState(State::In);
    playAnimation(AnimId::In);
}

void MobileMissionChallengeIconUI::startOut() {
    playAnimation(AnimId::Out);
    _stateCtrl.changeState(State::Out);
}

}  // namespace tide
