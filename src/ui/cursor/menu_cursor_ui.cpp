/*
 * Ties a menu cursor to the life of its button. Bringing the button in, out or to an end runs the
 * base step first and then showCursor, while startSelect just lights the cursor.
 */
#include "ui/cursor/menu_cursor_ui.h"

namespace tide {

TIDE_TYPE(MenuCursorUI);
TIDE_TYPE(CursorButtonUI);

void MenuCursorUI::startIn() {
    enter(State::Stay);
    playAnimation(AnimId::On);
}

void CursorButtonUI::describe(Fields& fields) {
    ButtonUI::describe(fields);
    fields("_cursor", _cursor);
}

void CursorButtonUI::showCursor(bool isShown) {
    if (!_cursor)
        return;
    if (isShown)
        _cursor->startIn();
    else
        _cursor->startOut();
}

void CursorButtonUI::startIn(float delayTime, bool isSelected) {
    ButtonUI::startIn(delayTime, isSelected);
    // An unselected entrance also puts out a cursor that was still lit from before.
    showCursor(isSelected);
}

void CursorButtonUI::startOut(float delayTime) {
    ButtonUI::startOut(delayTime);
    showCursor(false);
}

void CursorButtonUI::startOff() {
    ButtonUI::startOff();
    showCursor(false);
}

void CursorButtonUI::startSelect(bool /*isAnimEnable*/) {
    showCursor(true);
}

void CursorButtonUI::forceEnd() {
    ButtonUI::forceEnd();
    showCursor(false);
}

}  // namespace tide
