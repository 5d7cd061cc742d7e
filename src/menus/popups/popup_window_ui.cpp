/*
 * Runs one reusable popup through a state machine that `processUpdate` steps. `startPopupWindow`
 * fills the content and buttons, then enters In or InButtonDelay; after the opening clip comes
 * Stay, where pad, back key and taps all lead to `decide`. Deciding waits for the button's push
 * and reports the answer, and `endPopupWindow` starts the closing clip that Out waits for. The
 * shared PopupResult carries the chosen button and the status to the caller along the way.
 */
#include "menus/popups/popup_window_ui.h"

#include "data/sound/sound_acc.h"
#include "engine/scene/scene_object.h"
#include "framework/input/fw_input_manager.h"
#include "framework/media/render/animation/fw_playable_animator.h"
#include "framework/media/text/fw_rich_text_ui.h"
#include "framework/ui/fw_panel_states.h"
#include "framework/ui/fw_ui_manager.h"
#include "menus/popups/popup_content_ui.h"
#include "ui/buttons/button_ui.h"
#include "ui/buttons/button_ui_selector.h"
#include "ui/ui_input_def.h"

namespace tide {

TIDE_TYPE(PopupWindowUI);

using namespace Popups;

void PopupWindowUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_buttonPrefabs", _buttonPrefabs).required("_contentPrefabs", _contentPrefabs);
    // The mask animator and the scroll may be absent and are checked before use; the title, the
    // selector and the button animator must be there.
    fields.required("_posObjects", _posObjects)("_maskAnimator", _maskAnimator);
    fields.required("_buttonSelector", _buttonSelector).required("_buttonAnimator", _buttonAnimator);
    fields.required("_titleText", _titleText)("_scroll", _scroll);
}

void PopupWindowUI::processAwake() {
    FwAnimUIBase::processAwake();
    registerStateAfterClipThen(*this, _stateCtrl, State::In, {this, [this] {
                                                                  _callbackPopupInEnded();
                                                                  _stateCtrl.changeState(State::Stay);
                                                              }});
    // Stay begins while the buttons are still coming in; `stateStay` holds back input until their
    // clip is over.
    registerStateAfterClipThen(*this, _stateCtrl, State::InButtonDelay,
                               {this, [this] {
                                    _buttonAnimator->play(toUnderlying(ButtonAnimId::In));
                                    _callbackPopupInEnded();
                                    _stateCtrl.changeState(State::Stay);
                                }});
    _stateCtrl.registerState(State::Stay, {this, &PopupWindowUI::stateStay});
    _stateCtrl.registerState(State::Deciding, {this, &PopupWindowUI::stateDeciding});
    _stateCtrl.registerState(State::Out, {this, &PopupWindowUI::stateOut});
}

void PopupWindowUI::processLoad() {
    FwAnimUIBase::processLoad();
    FwUIManager& ui = *FwUIManager::Instance();
    static constexpr std::array ButtonNames{"Yes", "No", "Cancel"};
    // The index doubles as the ButtonType, since `setupContent` casts it back, so prefabs, names
    // and enum must keep the same order.
    for (size_t i = 0; i < _buttonUIs.size(); ++i) {
        _buttonUIs[i] = ui.instantiate<ButtonUI>(_buttonPrefabs[i], _posObjects[toIndex(PosObjType::Button)]);
        if (_buttonUIs[i]) {
            _buttonUIs[i]->setSceneObjectName(ButtonNames[i]);
            // The templates are kept hidden; the copies must wake to load.
            _buttonUIs[i]->setSceneObjectActive(true);
        }
    }
    // These are later picked by `getContentType`, so the prefabs must stand in the order of that
    // enum.
    for (size_t i = 0; i < _contentUIs.size(); ++i) {
        _contentUIs[i] =
            ui.instantiate<PopupContentUIBase>(_contentPrefabs[i], _posObjects[toIndex(PosObjType::Content)]);
        if (_contentUIs[i])
            _contentUIs[i]->setSceneObjectActive(true);
    }
}

bool PopupWindowUI::processLoadWait() {
    return FwAnimUIBase::processLoadWait() && isScriptsReady(_buttonUIs) && isScriptsReady(_contentUIs) &&
           (!_scroll || _scroll->isScriptReady());
}

void PopupWindowUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
    setUpdateFlag(UpdateType::Update, true);
}

void PopupWindowUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

bool PopupWindowUI::forceResumePause() {
    if (!FwAnimUIBase::forceResumePause())
        return false;
    // Resuming is passed on to the parts, but only when the base has resumed. `startPopupWindow`
    // calls this as well, so a new popup does not start with paused parts.
    for (const Ref<FwScriptBase> part :
         {Ref<FwScriptBase>(_buttonSelector), Ref<FwScriptBase>(_buttonAnimator), Ref<FwScriptBase>(_maskAnimator)}) {
        if (part)
            part->forceResumePause();
    }
    for (const Ref<ButtonUI>& button : _buttonUIs) {
        if (button)
            button->forceResumePause();
    }
    for (const Ref<PopupContentUIBase>& content : _contentUIs) {
        if (content)
            content->forceResumePause();
    }
    return true;
}

std::shared_ptr<PopupResult> PopupWindowUI::startPopupWindow(const PopupContentParam& param) {
    setupContent(param);
    _titleText->setText(param.getPopupTitle());
    _isNoButtonEnable = param.isNoButtonEnable();
    _isScroll = param.isScroll();

    setSceneObjectActive(true);
    playAnimation(AnimId::In);
    _stateCtrl.changeState(param.isButtonDelayIn() ? State::InButtonDelay : State::In);
    // A popup that follows another keeps the screen dimmed as it was.
    if (_maskAnimator && !_isContinuePopup)
        _maskAnimator->play(toUnderlying(MaskAnimId::In));
    _isContinuePopup = false;

    _callbackPopupInEnded = param.getPopupInEndedCallbackMethod();
    _callbackButtonDecided = param.getButtonDecidedCallbackMethod();
    // Delayed buttons start on None and play In once the window's own clip has ended; otherwise
    // they stand in Default from the start.
    _buttonAnimator->play(toUnderlying(param.isButtonDelayIn() ? ButtonAnimId::None : ButtonAnimId::Default));
    object().setHierarchyIndex(FwUIManager::Last);
    // A new result for each popup, so a caller that still holds the last one does not see this
    // popup's button or status.
    _popupResult = std::make_shared<PopupResult>();
    forceResumePause();
    SoundAcc::playSE(param.isValidWinOpenSE() ? CueId{param.getWinOpenSE()} : CueId{SoundSe::se_system_window0_open});
    return _popupResult;
}

void PopupWindowUI::setupContent(const PopupContentParam& param) {
    // Contents are kept between popups, so the one shown last has to be hidden before another is
    // chosen.
    if (_currentPopupContent)
        _currentPopupContent->setSceneObjectActive(false);
    _currentPopupContent = nullptr;
    if (_scroll)
        _scroll->setSceneObjectActive(false);

    _enableButtonUIs.clear();
    _enableButtonTypes.clear();
    for (size_t i = 0; i < _buttonUIs.size(); ++i) {
        const Ref<ButtonUI>& button = _buttonUIs[i];
        if (!button)
            continue;
        button->forceEnd();
        button->setSceneObjectActive(false);
        const auto type = static_cast<ButtonType>(i);
        // A button without a text stays hidden and gets no place in the lists. With texts for Yes
        // and Cancel alone, the types are {Yes, Cancel}, and place 1 means Cancel, not No.
        if (const auto text = param.getButtonText(type)) {
            button->setSceneObjectActive(true);
            button->setButtonName(*text);
            button->startIn(0, false);
            _enableButtonUIs.push_back(button);
            _enableButtonTypes.push_back(type);
        }
    }

    // A scrolling popup falls back to the content of its type when the layout has no scroll.
    _currentPopupContent =
        param.isScroll() && _scroll ? Ref<PopupContentUIBase>(_scroll) : _contentUIs[toIndex(param.getContentType())];
    if (_currentPopupContent) {
        _currentPopupContent->setSceneObjectActive(true);
        _currentPopupContent->setupContent(param);
    }

    // The selector is set up again for each popup, because its numbers count the buttons just
    // shown. Registering comes before selecting, and the first selection is a place in that row
    // too, not a ButtonType.
    _buttonSelector->initScript({}, {this, &PopupWindowUI::callbackButtonClicked});
    _buttonSelector->registerButton({_enableButtonUIs.begin(), _enableButtonUIs.end()});
    _buttonSelector->selectAnyButton(param.getFirstSelectedButtonIndex(), false);
}

void PopupWindowUI::stateStay() {
    if (_buttonAnimator->isPlayingAnimation())
        return;
    // Bound once for the whole stay, so that the screen's own answer comes back when the popup ends.
    if (!_isHoldingBackKey) {
        _isHoldingBackKey = true;
        FwInputManager::Instance()->setOnAndroidBackKeyPressedListener({this, &PopupWindowUI::onBackKey});
    }
    using namespace UIInputDef;
    constexpr int FirstPlayer = 0;
    // One input is taken per update, in this order. `_isNoButtonEnable` limits the pad's cancel
    // alone; the back key chooses the last button either way.
    if (isSelectLeft(false, FirstPlayer))
        _buttonSelector->selectPrevButton();
    else if (isSelectRight(false, FirstPlayer))
        _buttonSelector->selectNextButton();
    else if (isDecide(FirstPlayer))
        decideButton();
    else if (_isNoButtonEnable && isCancel(FirstPlayer))
        chooseLastButton();
}

void PopupWindowUI::onBackKey() {
    // The listener stays bound until `endPopupWindow`, so presses during Deciding and Decided
    // arrive here and must not decide again.
    if (isStay())
        chooseLastButton();
}

void PopupWindowUI::chooseLastButton() {
    _buttonSelector->selectLastButton();
    decideButton();
}

void PopupWindowUI::decideButton() {
    decide(_buttonSelector->decideButton());
}

void PopupWindowUI::callbackButtonClicked(int selectorIndex) {
    // A tap counts only in Stay, not while the window opens or after a decision. A negative answer
    // from the selector is passed on as -1, which `decide` records as Invalid.
    if (isStay())
        decide(_buttonSelector->decideButton() < 0 ? -1 : selectorIndex);
}

void PopupWindowUI::decide(int selectorIndex) {
    // Callers hear the button's type, which is its place in the row only when every button before it is shown.
    const bool isKnown = selectorIndex >= 0 && selectorIndex < static_cast<int>(_enableButtonTypes.size());
    // With {Yes, Cancel} shown, 1 gives Cancel, while -1 or 2 gives Invalid. The status is left
    // alone until the push has finished.
    if (_popupResult)
        _popupResult->setDecidedButton(isKnown ? _enableButtonTypes[static_cast<size_t>(selectorIndex)]
                                               : ButtonType::Invalid);
    _stateCtrl.changeState(State::Deciding);
}

void PopupWindowUI::stateDeciding() {
    // The answer is held back until the selector reports the push, so the caller does not close
    // the window in the middle of it.
    if (!_buttonSelector->isPushed())
        return;
    const ButtonType decided = _popupResult ? _popupResult->getDecidedButton() : ButtonType::Invalid;
    if (_popupResult)
        _popupResult->setPopupStatus(PopupStatus::ButtonDecided);
    // The state changes before the callback runs, because the callback may call `endPopupWindow`;
    // changing it afterwards would overwrite Out with Decided and the window would not finish
    // closing.
    _stateCtrl.changeState(State::Decided);
    // Called through a copy, since `endPopupWindow` clears the member and could do so while it is
    // running.
    const auto callback = _callbackButtonDecided;
    callback(decided);
}

void PopupWindowUI::playButtonAnimation(int clip) {
    _buttonAnimator->play(clip);
}

void PopupWindowUI::endPopupWindow(bool isContinuePopup) {
    // The clip starts before the state becomes Out, because `stateOut` takes a window that plays
    // nothing for one that has closed.
    playAnimation(AnimId::Out);
    _isContinuePopup = isContinuePopup;
    if (_maskAnimator && !isContinuePopup)
        _maskAnimator->play(toUnderlying(MaskAnimId::Out));
    SoundAcc::playSE(SoundSe::se_system_window0_close);
    if (_popupResult)
        _popupResult->setPopupStatus(PopupStatus::Out);
    _callbackButtonDecided = {};
    // A popup ended before `stateStay` bound the key has nothing to release.
    if (std::exchange(_isHoldingBackKey, false))
        FwInputManager::Instance()->releaseBackKey({this, &PopupWindowUI::onBackKey});
    _stateCtrl.changeState(State::Out);
}

void PopupWindowUI::stateOut() {
    if (isPlayingAnimation())
        return;
    // Set before the reset: the caller's own pointer outlives this one and reads Ended from it.
    if (_popupResult)
        _popupResult->setPopupStatus(PopupStatus::Ended);
    _popupResult.reset();
    // The window stays active here and `isEnd` stays false; the next `startPopupWindow` finds
    // `_isContinuePopup` set and leaves the mask as it is.
    if (_isContinuePopup) {
        _stateCtrl.changeState(State::ContinueEnd);
        return;
    }
    _stateCtrl.changeState(State::End);
    setSceneObjectActive(false);
}

}  // namespace tide
