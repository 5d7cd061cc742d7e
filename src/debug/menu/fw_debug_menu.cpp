/*
 * Runs a text menu as a small state machine: one state moves the cursor over the lines, another
 * changes the chosen line's value, and the select, apply and back buttons switch between them.
 * Each update first lets the current state read the input and then rebuilds the text, so a step
 * shows in the same update. Both states share the cursor, the list of line values and one repeat
 * timer. Derived menus supply the words of each line and hear of changes through virtual calls.
 */
#include "debug/menu/fw_debug_menu.h"

#include <fmt/format.h>

#include "debug/menu/fw_debug_input.h"

namespace tide {

using Button = FwInputDef::Button;
using Result = FwFingerResult::Result;

FwDebugMenu::FwDebugMenu(std::string titleName, int menuCount, std::span<const int> menuValues)
    : _menuIndex(menuCount, true), _menuTitleString(std::move(titleName)) {
    // Lines beyond the end of `menuValues` get a size of 0: three lines with the sizes {4, 2}
    // become 4, 2 and 0. The list must stay as long as the cursor's count, because nextSubMenu
    // indexes it by the cursor without a check.
    for (int line = 0; line < menuCount; ++line)
        _menuValues.emplace_back(line < std::ssize(menuValues) ? menuValues[line] : 0, true);
    _stateCtrl.registerState(State::Init, {this, &FwDebugMenu::stateInit});
    _stateCtrl.registerState(State::MenuSelect, {this, &FwDebugMenu::stateMenuSelect});
    _stateCtrl.registerState(State::Decide, {this, &FwDebugMenu::stateDecide});
    _stateCtrl.registerState(State::Cancel, {this, &FwDebugMenu::stateCancel});
    _stateCtrl.registerState(State::AdjustValue, {this, &FwDebugMenu::stateAdjustValue});
}

void FwDebugMenu::initScript(Action decideCallback) {
    if (!_callbackDecide)
        _callbackDecide = std::move(decideCallback);
}

void FwDebugMenu::update() {
    _stateCtrl.update();
    _menuContentString.clear();
    for (int line = 0; line < std::ssize(_menuValues); ++line) {
        const std::string text = createMenuString(line, _menuValues[line].getIndex());
        _menuContentString +=
            line == getMenuIndex() ? fmt::format("<color=#FFA75B>> {0}</color>", text) : fmt::format("  {0}", text);
        _menuContentString += '\n';
    }
}

void FwDebugMenu::reset() {
    // Only the cursor goes back; the lines keep the values they had.
    _menuIndex.jumpTo(0);
    _stateCtrl.changeState(State::MenuSelect);
    callbackMenuReset();
}

int FwDebugMenu::getSubMenuIndex(int menuIndex) const {
    return menuIndex >= 0 && menuIndex < std::ssize(_menuValues) ? _menuValues[menuIndex].getIndex() : 0;
}

void FwDebugMenu::setSubMenuIndex(int menuIndex, int subIndex) {
    if (menuIndex >= 0 && menuIndex < std::ssize(_menuValues))
        _menuValues[menuIndex].jumpTo(subIndex);
}

void FwDebugMenu::SetMenuIndexSize(int menuIndex, int size) {
    if (menuIndex >= 0 && menuIndex < std::ssize(_menuValues))
        _menuValues[menuIndex] = FwIndex(size, true);
}

void FwDebugMenu::setSubMenuIndexCount(int menuIndex, int count) {
    if (menuIndex >= 0 && menuIndex < std::ssize(_menuValues))
        _menuValues[menuIndex].setIndexCount(count);
}

void FwDebugMenu::stateInit() {
    _stateCtrl.changeState(State::MenuSelect);
}

void FwDebugMenu::stateMenuSelect() {
    // A menu without lines has nothing to choose, adjust or report.
    if (!hasLines())
        return;
    updateMenuIndexSelectMenu();
    // Runs on every update in this state, whether or not the cursor moved, and after the input
    // step so that it gets the new line.
    lateUpdateMenuIndex(getMenuIndex());
}

void FwDebugMenu::stateAdjustValue() {
    // The step below indexes the value list by the cursor, which needs at least one line.
    if (!hasLines())
        return;
    updateMenuIndexAdjustValue();
    lateUpdateMenuIndex(getMenuIndex());
}

bool FwDebugMenu::repeatStep(bool isPushed, bool isHeld, float chainDelay) {
    if (isPushed) {
        _repeatSelectTimer.initTimer(RepeatSelectTime);
        return true;
    }
    if (!isHeld || !_repeatSelectTimer.update())
        return false;
    if (chainDelay > 0)
        _repeatSelectTimer.initTimer(chainDelay);
    return true;
}

void FwDebugMenu::updateMenuIndexSelectMenu() {
    // Directions come first, so select is not read while up or down is pushed or held. Select and
    // cancel pushed together do nothing.
    if (isUpStickPushed() || isUpStickPressed()) {
        if (repeatStep(isUpStickPushed(), true, RepeatChainSelectTime))
            nextMenu(-1);
    } else if (isDownStickPushed() || isDownStickPressed()) {
        if (repeatStep(isDownStickPushed(), true, RepeatChainSelectTime))
            nextMenu(1);
    } else if (isSelectButtonPushed() && !isCancelButtonPushed()) {
        _stateCtrl.changeState(State::AdjustValue);
        setButtonMode(false);
    }
}

void FwDebugMenu::updateMenuIndexAdjustValue() {
    // After the first wait a held value steps on every update: it is not armed again.
    constexpr float EveryUpdate = 0;
    // Small steps are tested before large ones, and the buttons only when no direction is active.
    // A derived menu that maps a large step to a button together with left or right must therefore
    // keep the small direction from answering too.
    if (isLeftStickPushed() || isLeftStickPressed()) {
        if (repeatStep(isLeftStickPushed(), true, EveryUpdate))
            nextSubMenu(false, false);
    } else if (isRightStickPushed() || isRightStickPressed()) {
        if (repeatStep(isRightStickPushed(), true, EveryUpdate))
            nextSubMenu(true, false);
    } else if (isLeftLargeStickPushed() || isLeftLargeStickPressed()) {
        if (repeatStep(isLeftLargeStickPushed(), true, EveryUpdate))
            nextSubMenu(false, true);
    } else if (isRightLargeStickPushed() || isRightLargeStickPressed()) {
        if (repeatStep(isRightLargeStickPushed(), true, EveryUpdate))
            nextSubMenu(true, true);
    } else if (isApplyButtonPushed()) {
        // Each step has already changed the stored value, so apply only reports it. Back ends the
        // adjusting without that report.
        callbackDecide(getMenuIndex(), getSubMenuIndex(getMenuIndex()));
        _stateCtrl.changeState(State::MenuSelect);
        setButtonMode(true);
    } else if (isBackButtonPushed()) {
        _stateCtrl.changeState(State::MenuSelect);
        setButtonMode(true);
    }
}

void FwDebugMenu::nextMenu(int count) {
    _menuIndex.next(count);
    callbackChangedMenuIndex(getMenuIndex(), count);
}

void FwDebugMenu::nextSubMenu(bool isNext, bool isLarge) {
    // Gives -10, -1, 1 or 10. The change callback receives this signed step, not just a direction,
    // along with the value reached after it.
    const int step = (isNext ? 1 : -1) * (isLarge ? 10 : 1);
    FwIndex& value = _menuValues[getMenuIndex()];
    value.next(step);
    callbackChangedSubMenuIndex(getMenuIndex(), value.getIndex(), step);
}

bool FwDebugMenu::isDecideButtonPushed() const {
    return FwDebugInput::isPushed(Button::A);
}
bool FwDebugMenu::isCancelButtonPushed() const {
    return FwDebugInput::isPushed(Button::B);
}
// Select and apply read the same button; the current state settles which of the two is asked. They
// are separate methods so that a derived menu can change one without the other.
bool FwDebugMenu::isSelectButtonPushed() const {
    return FwDebugInput::isPushed(Button::A);
}
bool FwDebugMenu::isApplyButtonPushed() const {
    return FwDebugInput::isPushed(Button::A);
}
bool FwDebugMenu::isBackButtonPushed() const {
    return FwDebugInput::isPushed(Button::B);
}
bool FwDebugMenu::isBackPageButtonTorigger() const {
    return FwDebugInput::isPushed(Button::ZL);
}
bool FwDebugMenu::isNextPageButtonTorigger() const {
    constexpr int ThirdFinger = 2;
    // Finger indices count from 0, so a tap by the first or second finger does not answer here.
    return FwDebugInput::isPushed(Button::ZR) || FwDebugInput::isTouchResult(Result::SingleTap, ThirdFinger);
}

}  // namespace tide
