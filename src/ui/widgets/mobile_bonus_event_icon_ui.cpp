/*
 * Plays an icon's entrance, loop and exit, with a state that processUpdate moves to Stay once the
 * entrance or exit clip has ended.
 */
#include "ui/widgets/mobile_bonus_event_icon_ui.h"

namespace tide {

TIDE_TYPE(MobileBonusEventIconUI);

void MobileBonusEventIconUI::StartIn() {
    setSceneObjectActive(true);
    playAnimation(AnimId::In);
    _state = State::In;
}

void MobileBonusEventIconUI::StartOut() {
    playAnimation(AnimId::Out);
    _state = State::Out;
}

void MobileBonusEventIconUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    if (isStay() || isPlayingAnimation())
        return;
    // An exit also ends in Stay, but without a loop.
    if (_state == State::In)
        playAnimation(AnimId::Loop);
    _state = State::Stay;
}

}  // namespace tide
