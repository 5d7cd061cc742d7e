/*
 * Plays one clip to bring a backdrop in and another to take it out, with a small state machine
 * behind isEnd().
 */
#include "fish_book/detail/fish_book_detail_bg_ui.h"

#include "framework/ui/fw_panel_states.h"

namespace tide {

TIDE_TYPE(FishBookDetailBGUI);

void FishBookDetailBGUI::processAwake() {
    FwAnimUIBase::processAwake();
    // Nothing else in this class moves Out on to End, so isEnd() after startOut() depends on this
    // registration.
    registerStateAfterClipThenHide(*this, _stateCtrl, State::Out, State::End);
}

void FishBookDetailBGUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
    setUpdateFlag(UpdateType::Update, true);
}

void FishBookDetailBGUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void FishBookDetailBGUI::startIn() {
    playAnimation(AnimId::In);
    setSceneObjectActive(true);
    _stateCtrl.changeState(State::Stay);
}

void FishBookDetailBGUI::startOut() {
    playAnimation(AnimId::Out);
    _stateCtrl.changeState(State::Out);
}

}  // namespace tide
