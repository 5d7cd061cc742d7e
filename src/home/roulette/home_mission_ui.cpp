/*
 * Shows the mission notice and lights its pips as steps are done. startIn sets the pips, shows the
 * object and plays the entry clip; the state machine, ticked by processUpdate, then rests in Wait.
 * startOut plays the exit clip, after which the object is hidden and the state is End.
 */
#include "home/roulette/home_mission_ui.h"

#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_mobile.h"
#include "framework/media/text/fw_text_ui_base.h"
#include "framework/ui/fw_panel_states.h"

namespace tide {

TIDE_TYPE(HomeMissionUI);

void HomeMissionUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields("_textObjects", _textObjects)("_progressObjs", _progressObjs);
}

void HomeMissionUI::processAwake() {
    FwAnimUIBase::processAwake();
    registerStateAfterClip(*this, _stateCtrl, State::In, State::Wait);
    _stateCtrl.registerState(State::Wait, {this, [] {}});
    registerStateAfterClipThenHide(*this, _stateCtrl, State::Out, State::End);
}

bool HomeMissionUI::processLoadWait() {
    return FwAnimUIBase::processLoadWait() && isScriptsReady(_textObjects);
}

void HomeMissionUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    if (const Ref<FwTextUIBase>& notice = _textObjects[toIndex(TextObjType::Notice)])
        notice->setText(localText(TextGameMobile::Mobile_MissionOccurs));
    setUpdateFlag(UpdateType::Update, true);
}

void HomeMissionUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void HomeMissionUI::startIn(int progress) {
    // Set before the object is shown, so that the old pips are not seen.
    setProgress(progress);
    setSceneObjectActive(true);
    playAnimation(AnimId::In);
    _stateCtrl.changeState(State::In);
}

void HomeMissionUI::setProgress(int progress) {
    // More steps than pips leaves the pips as they are.
    const int pips = static_cast<int>(_progressObjs.size());
    if (pips < 1 || progress > pips)
        return;
    // With 5 pips and a progress of 2, pips 0 and 1 go on and 2 to 4 go off. A progress of zero or
    // less turns them all off.
    for (int i = 0; i < pips; ++i) {
        if (const Ref<SceneObject>& pip = _progressObjs[static_cast<size_t>(i)])
            pip->setActive(i < progress);
    }
}

void HomeMissionUI::startOut() {
    playAnimation(AnimId::Out);
    _stateCtrl.changeState(State::Out);
}

}  // namespace tide
