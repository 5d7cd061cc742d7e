/*
 * Reads the pads once per update, answers questions about them by player, and sends a press of
 * Escape to the one handler that holds the back key. The pads are built with a callback into this
 * object, so a style change found in a pad goes through callbackChangedPadStyle to the listeners.
 * Questions about a player outside 0 to 3 land on an idle pad.
 */
#include "framework/input/fw_input_manager.h"

#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/ui/text.h"

namespace tide {

TIDE_TYPE(FwInputManager);

// With A bound, binding B keeps A as the one before; binding C then keeps B, and A is forgotten.
void FwInputManager::setOnAndroidBackKeyPressedListener(Action listener) {
    _preAndroidBackKeyAction = std::exchange(_onAndroidBackKeyPressed, std::move(listener));
}

bool FwInputManager::releaseBackKey(const Action& held) {
    if (_onAndroidBackKeyPressed == held) {
        _onAndroidBackKeyPressed = _preAndroidBackKeyAction;
        return true;
    }
    // The handler that came after it must not hand the key back to one that has let it go.
    if (_preAndroidBackKeyAction == held)
        _preAndroidBackKeyAction = {};
    return false;
}

bool FwInputManager::isAnyPushed(Button button) const {
    return std::ranges::any_of(_playerInputs, [&](const FwPlayerInput& pad) { return pad.isPushed(button); });
}

bool FwInputManager::isAnyReleased(Button button) const {
    return std::ranges::any_of(_playerInputs, [&](const FwPlayerInput& pad) { return pad.isReleased(button); });
}

bool FwInputManager::isAnyPressed(Button button) const {
    return std::ranges::any_of(_playerInputs, [&](const FwPlayerInput& pad) { return pad.isPressed(button); });
}

// The pointer leads into _playerInputs, so it must not outlive the manager.
const FwPlayerInput* FwInputManager::getPlayerInput(Player player) const {
    return player.index >= 0 && player.index < MaxPlayerCount ? &_playerInputs[player.index] : nullptr;
}

FwInputManager::PadStyle FwInputManager::getFirstPadStyle() const {
    for (const FwPlayerInput& pad : _playerInputs) {
        if (pad.getPadStyle() != PadStyle::None)
            return pad.getPadStyle();
    }
    return PadStyle::None;
}

// No sets at all gives true, while a set without styles gives false, since nothing in it can
// match.
bool FwInputManager::checkPadStyle(std::span<const FwPadStyleSet> sets) const {
    return std::ranges::all_of(sets, [this](const FwPadStyleSet& set) {
        for (int i = 0; i < set.getPadStyleCount(); ++i) {
            if (set.getPadStyle(i) == getPadStyle(set.getPadId()))
                return true;
        }
        return false;
    });
}

void FwInputManager::describe(Fields& fields) {
    FwScriptSingletonBase::describe(fields);
    fields("_textUI", _textUI);
}

void FwInputManager::processAwake() {
    FwScriptSingletonBase::processAwake();
    setScriptKind(ScriptKind::Input);
}

void FwInputManager::processInitialize() {
    FwScriptSingletonBase::processInitialize();
    // Each pad is replaced whole, so a style reported through setPadStyle before this point is
    // lost.
    for (int index = 0; index < MaxPlayerCount; ++index)
        _playerInputs[index] = FwPlayerInput(index, {this, &FwInputManager::callbackChangedPadStyle});
    setUpdateFlag(UpdateType::Update, true);
}

void FwInputManager::processUpdate() {
    for (FwPlayerInput& pad : _playerInputs)
        pad.update();
    // The pads are updated first, so a handler that asks about buttons sees this frame's state.
    // The guard comes last in the condition, so it is asked only at a real press while the
    // application has focus.
    if (Application::hasFocus() && Input::wasPressed(Key::Escape) && !_backKeyGuard())
        _onAndroidBackKeyPressed();
    if (_textUI)
        showPads();
}

void FwInputManager::setPadStyle(Player player, PadStyle style) {
    if (player.index >= 0 && player.index < MaxPlayerCount)
        _playerInputs[static_cast<size_t>(player.index)].setPadStyle(style);
}

void FwInputManager::callbackChangedPadStyle(int playerIndex, PadId padId, PadStyle previous, PadStyle current) {
    _onChangedPadStyle(playerIndex, padId, previous, current);
}

void FwInputManager::showPads() {
    std::string lines;
    for (const FwPlayerInput& pad : _playerInputs)
        lines += pad.toString() + "\n";
    _textUI->text = lines;
}

// _nobody is left out of updates and style reports, so it keeps its defaults: no buttons, sticks
// at 0, style None.
const FwPlayerInput& FwInputManager::input(Player player) const {
    const FwPlayerInput* pad = getPlayerInput(player);
    return pad ? *pad : _nobody;
}

}  // namespace tide
