/*
 * Runs a reusable popup window that asks one question at a time. Starting it fills in the texts,
 * buttons and picture, plays the opening clip and stores the two possible actions; the state then
 * goes from In through Stay and Out to End. A button or the back key only records a result and
 * starts the closing clip. The matching action runs when that clip is over and the window is
 * hidden, so it can open the next popup on the same object.
 */
#include "menus/popups/mobile_common_popup_ui.h"

#include "data/sound/sound_acc.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_system.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/image.h"
#include "framework/input/fw_input_manager.h"
#include "framework/media/text/fw_rich_text_ui.h"
#include "framework/ui/fw_ui_manager.h"

namespace tide {

TIDE_TYPE(MobileCommonPopupUI);

void MobileCommonPopupUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_baseButtonPrefab", _baseButtonPrefab).required("_cancelPrefab", _cancelPrefab);
    fields.required("_titleText", _titleText).required("_text", _text)("_scroll", _scroll);
    fields("_pictureRoot", _pictureRoot)("_picture", _picture)("_pictureFrame", _pictureFrame)("_pictureRoom",
                                                                                               _pictureRoom);
}

void MobileCommonPopupUI::processAwake() {
    FwAnimUIBase::processAwake();
    _stateCtrl.registerState(State::In, {this, &MobileCommonPopupUI::stateIn});
    _stateCtrl.registerState(State::Out, {this, &MobileCommonPopupUI::stateOut});
}

void MobileCommonPopupUI::processLoad() {
    FwAnimUIBase::processLoad();
    // The buttons are copies of one prefab, placed under the same parent, and the prefab itself is
    // then hidden. The cancel button is not copied but used directly.
    for (int index = 0; index < ButtonCount; ++index) {
        const Ref<ButtonUI> button = FwUIManager::Instance()->instantiate<ButtonUI>(_baseButtonPrefab->getSceneObject(),
                                                                                    _baseButtonPrefab->getParent());
        if (!button)
            continue;
        listenToButton(*button, static_cast<uint32_t>(index));
        // Named as their ids are: Button1 is No or OK, Button2 is Yes.
        button->setSceneObjectName("Button" + std::to_string(index + 1));
        button->setSceneObjectActive(true);
        _buttonList.push_back(button);
    }
    listenToButton(*_cancelPrefab, Cancel);
    _baseButtonPrefab->setSceneObjectActive(false);
    // The left edge is remembered before any picture can shift it. setupPicture always starts from
    // this value, so the shifts don't add up from popup to popup.
    _messageLeft = messageBox()->getOffsetMin().x;
    if (_pictureRoot)
        _pictureRoot->setActive(false);
}

// With a scroll, its frame is what has to move, not the text inside it.
Ref<RectTransform> MobileCommonPopupUI::messageBox() const {
    return _scroll ? _scroll->object().rect() : _text->object().rect();
}

bool MobileCommonPopupUI::processLoadWait() {
    return FwAnimUIBase::processLoadWait() && isAllButtonReady();
}

void MobileCommonPopupUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

void MobileCommonPopupUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    // Plays a sound that was not loaded when it was asked for. The exchange empties the field in
    // the same step, so it is heard once and not at every update.
    if (_waitingSound.isValid() && SoundAcc::isReady(_waitingSound))
        SoundAcc::playSE(std::exchange(_waitingSound, {}));
    // Touches are let in once the opening clip is over; the flag keeps this from being repeated at
    // each later update.
    if (_isOpening && isAnimationOver()) {
        _isOpening = false;
        setTouchable(true);
    }
    _stateCtrl.update();
}

bool MobileCommonPopupUI::isAllButtonReady() const {
    return isScriptsReady(_buttonList) && (!_cancelPrefab || _cancelPrefab->isScriptReady());
}

// The id comes back with each click and is what callbackButtonClicked decides by, so it must be
// one of Button1, Button2 and Cancel.
void MobileCommonPopupUI::listenToButton(ButtonUI& button, uint32_t id) {
    button.setButtonId(id);
    button.addButtonEventClickListner({this, &MobileCommonPopupUI::callbackButtonClicked});
}

void MobileCommonPopupUI::startPopupWindow(const PopupParam& param) {
    // A popup still on its way out has been answered: its answer runs now, before the new one takes its place, or it
    // would be lost (and whatever it was to undo, a pause for one, would stay for good).
    if (_stateCtrl.checkCurrentState(State::Out))
        finishOut();
    _popupParam = param;
    setupContent(param);
    showFrame();
    _stateCtrl.changeState(State::In);
    // If a popup still open is replaced, its actions are overwritten here and never run. Only one
    // already on its way out is answered first.
    _callbackButtonDecided = param.action;
    _callbackButtonCancel = param.cancelAction;
    // A normalized position of 1 is the top, so a new text isn't shown from where the last one was
    // left.
    if (_scroll && _scroll->vertical)
        _scroll->setVerticalNormalizedPosition(1);
    // A popup that replaces one still standing keeps the back key it holds, so that it still goes back, in the end,
    // to whoever held it before the first of them.
    if (!param.disableBackButton && !std::exchange(_isHoldingBackKey, true))
        FwInputManager::Instance()->setOnAndroidBackKeyPressedListener({this, &MobileCommonPopupUI::onBackKey});
    else if (param.disableBackButton)
        handBackKeyBack();
}

void MobileCommonPopupUI::setupContent(const PopupParam& param) {
    forceResumePause();
    if (param.isSystemMode())
        setPauseNG(true);
    // Every button is ended before the needed ones start; otherwise an OK popup that follows a
    // Yes/No one would keep the second button.
    forceEndAllButton();
    if (param.buttontype == ButtonType::YesNo) {
        const std::string no =
            param.buttonTextCancel.empty() ? localText(TextGameSystem::Sys_No) : param.buttonTextCancel;
        const std::string yes = param.buttonTextOK.empty() ? localText(TextGameSystem::Sys_Yes) : param.buttonTextOK;
        // The row order follows the button ids: index 0 is No and index 1 is Yes, as
        // callbackButtonClicked expects. The entries point at the local strings above, so the
        // table must not outlive this block.
        const std::pair<const std::string*, ButtonUI::ButtonType> looks[] = {{&no, ButtonUI::ButtonType::Negative},
                                                                             {&yes, ButtonUI::ButtonType::Positive}};
        for (int index = 0; index < ButtonCount; ++index) {
            if (const Ref<ButtonUI> button = getButton(index)) {
                button->startIn();
                button->setButtonName(*looks[index].first);
                button->setButtonType(looks[index].second);
            }
        }
    } else if (const Ref<ButtonUI> ok = getButton(Button1)) {
        // A lone button gets the standard OK label here; a different text can follow through
        // SetButtonText once the popup has started.
        ok->startIn();
        ok->setButtonName(localText(TextGameSystem::Sys_Ok));
        ok->setButtonType(ButtonUI::ButtonType::Positive);
    }
    setTitleAndMessage(param.titleText, param.msgText);
    setupPicture(param);
    _cancelPrefab->setSceneObjectActive(param.isCloseButton);
    if (param.isCloseButton) {
        _cancelPrefab->startIn();
        _cancelPrefab->setPressSE(SoundSe::se_system_window0_close);
    }
}

// A picture is shown only if the popup has both the root and the image for it. The frame is
// optional, and its image is switched off when no frame sprite is given.
void MobileCommonPopupUI::setupPicture(const PopupParam& param) {
    const bool isPictured = param.picture && _pictureRoot && _picture;
    if (_pictureRoot)
        _pictureRoot->setActive(isPictured);
    if (isPictured) {
        _picture->sprite = param.picture;
        if (_pictureFrame) {
            _pictureFrame->sprite = param.pictureFrame;
            _pictureFrame->setEnabled(static_cast<bool>(param.pictureFrame));
        }
    }
    const Ref<RectTransform> box = messageBox();
    // With a remembered edge of 20 and a room of 100, a pictured popup's text starts at 120, and
    // the next one without a picture returns to 20.
    box->setOffsetMin(_messageLeft + (isPictured ? _pictureRoom : 0.f), box->getOffsetMin().y);
}

void MobileCommonPopupUI::setTitleAndMessage(const std::string& title, const std::string& message) {
    _titleText->setText(title);
    _text->setText(message);
}

void MobileCommonPopupUI::showFrame() {
    setSceneObjectActive(true);
    playAnimation(AnimId::In);
    _isOpening = true;
    // Touches stay off until processUpdate sees the opening clip end, so a tap meant for the
    // screen below can't answer the popup as it appears.
    setTouchable(false);
    object().setHierarchyIndex(FwUIManager::Last);
    forceResumePause();
    playWindowSound(SoundSe::se_system_window0_open);
}

void MobileCommonPopupUI::playOut() {
    playAnimation(AnimId::Out);
    setTouchable(false);
    playWindowSound(SoundSe::se_system_window0_close);
}

// There is room for one waiting sound: a sound that is ready drops the one waiting, and one that
// must be loaded takes its place.
void MobileCommonPopupUI::playWindowSound(CueId cue) {
    // A system popup stays up while the screens change under it, and a change of screen lets go of every sheet.
    if (SoundAcc::isReady(cue)) {
        _waitingSound = {};
        SoundAcc::playSE(cue);
        return;
    }
    SoundAcc::loadSE(cue);
    _waitingSound = cue;
}

// Starts the closing but runs no action: stateOut waits for the clip, and finishOut then does the
// rest.
void MobileCommonPopupUI::endPopupWindow(bool /*isContinuePopup*/, bool isSetPreBackkey) {
    playAnimation(AnimId::Out);
    setTouchable(false);
    if (isSetPreBackkey)
        handBackKeyBack();
    _stateCtrl.changeState(State::Out);
}

void MobileCommonPopupUI::handBackKeyBack() {
    // Only a binding of its own is given back: a popup ended twice, or one that never bound the key, would otherwise
    // take it from whoever holds it now.
    if (std::exchange(_isHoldingBackKey, false))
        FwInputManager::Instance()->releaseBackKey({this, &MobileCommonPopupUI::onBackKey});
}

// Clicks count only in Stay. Button1 has two meanings: it is No, and so cancels, in a Yes/No
// popup, but is OK and decides in any other. The close button cancels in both.
void MobileCommonPopupUI::callbackButtonClicked(uint32_t id, Ref<ButtonUIBase> /*button*/) {
    if (!isStay())
        return;
    if (_popupParam.buttontype == ButtonType::YesNo) {
        if (id == Button2)
            decide(Result::Decide);
        else if (id == Button1 || id == Cancel)
            decide(Result::Cancel);
    } else if (id == Button1) {
        decide(Result::Decide);
    } else if (id == Cancel) {
        decide(Result::Cancel);
    }
}

void MobileCommonPopupUI::onBackKey() {
    // The back key answers in every state, as a press of the way out would, but only once.
    if (_stateCtrl.checkCurrentState(State::Out) || isEnd())
        return;
    // Outside a Yes/No popup the back key stands for OK, unlike the close button, which cancels
    // there.
    decide(_popupParam.buttontype == ButtonType::YesNo ? Result::Cancel : Result::Decide);
    SoundAcc::playSE(SoundSe::se_system_window0_close);
}

void MobileCommonPopupUI::decide(Result result) {
    _result = result;
    endPopupWindow(false, true);
}

// Reaching Stay is what makes the buttons count, as callbackButtonClicked ignores clicks in any
// other state.
void MobileCommonPopupUI::stateIn() {
    if (isAnimationOver())
        _stateCtrl.changeState(State::Stay);
}

void MobileCommonPopupUI::stateOut() {
    if (isAnimationOver())
        finishOut();
}

// The popup is set to End and hidden before its action runs. In the other order, a popup opened by
// the action would at once be ended and hidden.
void MobileCommonPopupUI::finishOut() {
    _stateCtrl.changeState(State::End);
    setSceneObjectActive(false);
    // The action may open the next popup on this same one, so it is taken out first.
    const Action action = _result == Result::Decide   ? std::exchange(_callbackButtonDecided, {})
                          : _result == Result::Cancel ? std::exchange(_callbackButtonCancel, {})
                                                      : Action{};
    // The action that was not chosen is dropped too. This has to precede the call, or it would
    // erase the actions of a popup that the call has just opened.
    _callbackButtonDecided = {};
    _callbackButtonCancel = {};
    action();
}

// Gives null for an index without a button, which turns the setters built on it into no-ops.
Ref<ButtonUI> MobileCommonPopupUI::getButton(int index) const {
    return index >= 0 && index < static_cast<int>(_buttonList.size()) ? _buttonList[index] : nullptr;
}

// The first empty text stops the loop, and the labels from there on stay as they are: {"Later",
// ""} renames only the first button, {"", "Buy"} none. Texts beyond the last button are ignored.
void MobileCommonPopupUI::SetButtonText(std::span<const std::string> texts) {
    for (size_t index = 0; index < texts.size() && index < _buttonList.size(); ++index) {
        if (texts[index].empty())
            return;
        _buttonList[index]->setButtonName(texts[index]);
    }
}

void MobileCommonPopupUI::SetButtonType(int index, ButtonUI::ButtonType type) {
    if (const Ref<ButtonUI> button = getButton(index))
        button->setButtonType(type);
}

// Returns -1 when there is no such button, so callers must check before casting back to the enum.
int MobileCommonPopupUI::getButtonType(int index) const {
    const Ref<ButtonUI> button = getButton(index);
    return button ? static_cast<int>(button->getButtonType()) : -1;
}

void MobileCommonPopupUI::buttonToneDown(int index) {
    if (const Ref<ButtonUI> button = getButton(index))
        button->toneDown();
}

void MobileCommonPopupUI::buttonToneDownWithImage(int index) {
    if (const Ref<ButtonUI> button = getButton(index))
        button->toneDownWithImage();
}

void MobileCommonPopupUI::buttonToneUp(int index) {
    if (const Ref<ButtonUI> button = getButton(index))
        button->toneUp();
}

void MobileCommonPopupUI::forceEndAllButton() {
    for (const Ref<ButtonUI>& button : _buttonList)
        button->forceEnd();
}

// The buttons are scripts with a pause of their own, so they are resumed along with the window,
// but only if the window itself was paused.
bool MobileCommonPopupUI::forceResumePause() {
    const bool wasPaused = FwAnimUIBase::forceResumePause();
    if (wasPaused) {
        for (const Ref<ButtonUI>& button : _buttonList)
            button->forceResumePause();
        if (_cancelPrefab)
            _cancelPrefab->forceResumePause();
    }
    return wasPaused;
}

// Reaches only the buttons that exist at the time of the call. Those made in processLoad don't
// pick up a value set before it.
void MobileCommonPopupUI::setPauseNG(bool isNG) {
    FwAnimUIBase::setPauseNG(isNG);
    for (const Ref<ButtonUI>& button : _buttonList)
        button->setPauseNG(isNG);
    if (_cancelPrefab)
        _cancelPrefab->setPauseNG(isNG);
}

}  // namespace tide
