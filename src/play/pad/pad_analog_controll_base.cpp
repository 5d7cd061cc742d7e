/*
 * Moves a control to the pad that fits a single player's first pad style, and leaves it where it
 * is when that yields Invalid, as with several players.
 */
#include "play/pad/pad_analog_controll_base.h"

#include "play/pad/controller_support.h"

namespace tide {

void PadAnalogControllBase::refleshPad() {
    if (const PadId pad = changeSinglePlayCtrlPadId(); pad != PadId::Invalid)
        _ctrlPadId = pad;
}

FwInputDef::PadId PadAnalogControllBase::changeSinglePlayCtrlPadId() {
    if (ControllerSupportManager::isMultiPlayerPub())
        return PadId::Invalid;
    return ControllerSupportManager::changeCtrlPadStyle2CtrlPadId(ControllerSupportManager::getFirstCtrlPadStyle());
}

}  // namespace tide
