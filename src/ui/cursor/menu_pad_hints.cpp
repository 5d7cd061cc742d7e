/*
 * Plays the stick's clips beside its state: either lean counts as StickCtrl, rest as Stay, so the
 * direction lives in the clip alone.
 */
#include "ui/cursor/menu_pad_hints.h"

namespace tide {

TIDE_TYPE(MenuSelectZLZRUI);
TIDE_TYPE(MenuStickRUI);

void MenuStickRUI::startIn() {
    enter(State::Stay);
    playAnimation(AnimId::Default);
}

void MenuStickRUI::startCtrl(bool isUp) {
    playAnimation(isUp ? AnimId::Up : AnimId::Down);
    _stateCtrl.changeState(State::StickCtrl);
}

void MenuStickRUI::endCtrl(bool /*isUp*/) {
    playAnimation(AnimId::Default);
    _stateCtrl.changeState(State::Stay);
}

}  // namespace tide
