/*
 * Runs the shared life of a small menu as a state machine: startIn enters In, the end of that clip
 * leads to Stay, a press or startOut leads to Out, and the end of that clip to End. Subclasses add
 * their texts, button filter and reactions through virtual hooks that are called at fixed points
 * of this path. The pressed id is stored before the panel goes out, so it is in place when the
 * opener is told at the end.
 */
#include "menus/others/mobile_menu_panel_ui.h"

#include "data/sound/sound_acc.h"
#include "framework/media/text/fw_rich_text_ui.h"
#include "framework/ui/fw_panel_states.h"

namespace tide {

void MobileMenuPanelUI::describe(Fields& fields) {
    LauncherMenuUI::describe(fields);
    fields.required("_buttons", _buttons)("_textUIs", _textUIs);
}

void MobileMenuPanelUI::processAwake() {
    LauncherMenuUI::processAwake();
    setScriptKind(ScriptKind::UI);
    // The hook runs last, so a subclass's onEnterStay already finds the panel touchable and in
    // Stay.
    registerStateAfterClipThen(*this, _stateCtrl, State::In, {this, [this] {
                                                                  setTouchable(true);
                                                                  _stateCtrl.changeState(State::Stay);
                                                                  onEnterStay();
                                                              }});
    // The opener is told after the state is End and the object is inactive, so a callback that
    // asks isEnd gets true.
    registerStateAfterClipThen(*this, _stateCtrl, State::Out, {this, [this] {
                                                                   _stateCtrl.changeState(State::End);
                                                                   setSceneObjectActive(false);
                                                                   tellClosed(_callback, _onClosed, _pressButton);
                                                                   onClosed();
                                                               }});
    listenButtonClicksByIndex(_buttons, {this, &MobileMenuPanelUI::onButton});
}

bool MobileMenuPanelUI::processLoadWait() {
    if (!LauncherMenuUI::processLoadWait() || !isScriptsReady(_buttons))
        return false;
    // An empty text slot counts as ready, just as setText skips it.
    return std::ranges::all_of(_textUIs, [](const Ref<FwRichTextUI>& text) { return !text || text->isScriptReady(); });
}

void MobileMenuPanelUI::processInitialize() {
    LauncherMenuUI::processInitialize();
    _pressButton = buttonCount();
    writeTexts();
    setSceneObjectActive(false);
    setUpdateFlag(UpdateType::Update, true);
}

void MobileMenuPanelUI::processUpdate() {
    LauncherMenuUI::processUpdate();
    _stateCtrl.update();
}

void MobileMenuPanelUI::startIn(Action onClosed) {
    // The empty PressCallback passed on below replaces one left from an earlier opening.
    _onClosed = std::move(onClosed);
    startIn(PressCallback{});
}

void MobileMenuPanelUI::startIn(PressCallback callback) {
    _callback = std::move(callback);
    showComingIn();
    _stateCtrl.changeState(State::In);
    for (size_t index = 0; index < _buttons.size(); ++index) {
        if (!_buttons[index])
            continue;
        // Asked anew at each opening, so a button may be hidden one time and shown the next.
        const bool isShown = isButtonShown(static_cast<int>(index));
        _buttons[index]->setSceneObjectActive(isShown);
        if (isShown)
            _buttons[index]->startIn();
    }
}

void MobileMenuPanelUI::startOut() {
    showGoingOut();
    _stateCtrl.changeState(State::Out);
}

void MobileMenuPanelUI::setText(TextType type, const std::string& text) {
    if (const Ref<FwRichTextUI>& ui = _textUIs[toIndex(type)])
        ui->setText(text);
}

void MobileMenuPanelUI::press(int id) {
    _pressButton = id;
    startOut();
}

void MobileMenuPanelUI::setButtonName(int index, const std::string& name) {
    if (const Ref<ButtonUI> found = button(index))
        found->setButtonName(name);
}

Ref<ButtonUI> MobileMenuPanelUI::button(int index) const {
    // An index out of range gives null, which setButtonName and setCloseSound pass over in
    // silence.
    return index >= 0 && index < static_cast<int>(_buttons.size()) ? _buttons[index] : nullptr;
}

void MobileMenuPanelUI::setCloseSound(int index) {
    if (const Ref<ButtonUI> found = button(index))
        found->setPressSE(SoundSe::se_system_window0_close);
}

void MobileMenuPanelUI::onButton(uint32_t id, Ref<ButtonUIBase> /*button*/) {
    // press moves the state to Out at once, so a second tap during the closing clip is dropped
    // here.
    if (isStay())
        onClick(static_cast<int>(id));
}

}  // namespace tide
