/*
 * Raises onClick for a click and shrinks the press target between Down and Up.
 */
#include "engine/ui/controls/button.h"

namespace tide {

TIDE_TYPE(Button);

namespace {
constexpr float PressedScale = 0.95f;
}

bool Button::handles(PointerEventType type) const {
    return interactable && (type == PointerEventType::Down || type == PointerEventType::Click);
}

void Button::onPointer(const PointerEvent& event) {
    if (event.type == PointerEventType::Click) {
        onClick();
    } else if (pressTarget && event.type == PointerEventType::Down && !_restingScale) {
        // The stored scale also marks the press as begun: a second Down before the Up is ignored,
        // or it would take the shrunken scale, 0.95 of the real one, as the one to return to.
        _restingScale = pressTarget->getLocalScale();
        pressTarget->setLocalScale(*_restingScale * PressedScale);
    } else if (pressTarget && event.type == PointerEventType::Up && _restingScale) {
        pressTarget->setLocalScale(*std::exchange(_restingScale, std::nullopt));
    }
}

void Button::describe(Fields& fields) {
    PointerHandler::describe(fields);
    fields("interactable", interactable)("pressTarget", pressTarget);
}

}  // namespace tide
