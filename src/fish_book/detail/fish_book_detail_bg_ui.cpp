#include "fish_book/detail/fish_book_detail_bg_ui.h"

namespace tide {

TIDE_TYPE(FishBookDetailBGUI);

void FishBookDetailBGUI::processAwake() {
    FwAnimUIBase::processAwake();
    _stateCtrl.registerState(State::Out, {this, &FishBookDetailBGUI::stateOut});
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

void FishBookDetailBGUI::stateOut() {
    if (isPlayingAnimation())
        return;
    setSceneObjectActive(false);
    _stateCtrl.changeState(State::End);
}

}  // namespace tide
