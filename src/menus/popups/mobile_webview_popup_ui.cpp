/*
 * Frames a web page in the common popup and runs its own states beside the base's. In waits for
 * the opening animation and then loads the page; Stay waits for a press, while Check also watches
 * the address last noted in FwAppManager, which the web view set writes as pages load. A press,
 * the back key or a matching address takes the stored action out, runs it and calls
 * endPopupWindow. Out waits for the closing animation, then detaches the listener, frees the back
 * key and announces the end.
 */
#include "menus/popups/mobile_webview_popup_ui.h"

#include "data/sound/sound_acc.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_system.h"
#include "engine/ui/image.h"
#include "framework/app/fw_app_manager.h"
#include "framework/input/fw_input_manager.h"
#include "framework/media/text/fw_rich_text_ui.h"
#include "framework/ui/fw_ui_manager.h"
#include "menus/popups/mobile_webview_ui_set.h"
#include "messages/popup/popup_messages.h"

namespace tide {

TIDE_TYPE(MobileWebviewPopupUI);

void MobileWebviewPopupUI::describe(Fields& fields) {
    MobileCommonPopupUI::describe(fields);
    fields.required("_webviewObj", _webviewObj)("_titleImageList", _titleImageList);
}

void MobileWebviewPopupUI::processAwake() {
    MobileCommonPopupUI::processAwake();
    // Stay has no handler: it needs no work per update, since a press or the back key moves it on.
    _popupStateCtrl.registerState(State::In, {this, &MobileWebviewPopupUI::stateIn});
    _popupStateCtrl.registerState(State::Check, {this, &MobileWebviewPopupUI::stateCheck});
    _popupStateCtrl.registerState(State::Out, {this, &MobileWebviewPopupUI::stateOut});
}

bool MobileWebviewPopupUI::processLoadWait() {
    return MobileCommonPopupUI::processLoadWait() && _webviewObj->isScriptReady();
}

void MobileWebviewPopupUI::processUpdate() {
    MobileCommonPopupUI::processUpdate();
    _popupStateCtrl.update();
}

const std::string& MobileWebviewPopupUI::getNowURL() const {
    return _webviewObj->getNowURL();
}

// Only stores what the page needs and shows the frame; the page itself is opened by stateIn when
// the animation has ended.
void MobileWebviewPopupUI::startPopupWebviewWindow(const PopupParam& param, const std::string& url,
                                                   const std::string& callbackURL, const std::string& cookie,
                                                   bool onPageErrorReceived, bool isLocalHTML, bool isUrlOSFromat) {
    _popupParam = param;
    _callbackURL = callbackURL;
    _onPageErrorReceived = onPageErrorReceived;
    if (!url.empty()) {
        _openHTMLName = url;
        _cookie = cookie;
        _onEvent = param.onEvent;
        _isLoaclHTML = isLocalHTML;
        _isUrlOSFromat = isUrlOSFromat;
    }
    setupFrame(param);
    showFrame();
    _popupStateCtrl.changeState(State::In);
    _callbackButtonDecided = param.action;
    if (!param.disableBackButton)
        FwInputManager::Instance()->setOnAndroidBackKeyPressedListener({this, &MobileWebviewPopupUI::onBackKey});
    // Clears the address left by an earlier page, which could otherwise match the callback address
    // and close this popup as soon as it reaches Check.
    if (const Ref<FwAppManager> root = FwAppManager::Instance())
        root->setNowURL("");
}

void MobileWebviewPopupUI::setupFrame(const PopupParam& param) {
    // The buttons are ended first, then just the needed ones started: a pair puts No at Button1
    // and Yes at Button2, while a single OK takes Button1.
    forceEndAllButton();
    if (param.buttontype == ButtonType::YesNo) {
        if (const Ref<ButtonUI> no = getButton(Button1)) {
            no->startIn();
            no->setButtonName(localText(TextGameSystem::Sys_No));
            no->setButtonType(ButtonUI::ButtonType::Negative);
        }
        if (const Ref<ButtonUI> yes = getButton(Button2)) {
            yes->startIn();
            yes->setButtonName(localText(TextGameSystem::Sys_Yes));
            yes->setButtonType(ButtonUI::ButtonType::Positive);
        }
    } else if (const Ref<ButtonUI> ok = getButton(Button1)) {
        ok->startIn();
        ok->setButtonName(localText(TextGameSystem::Sys_Ok));
        ok->setButtonType(ButtonUI::ButtonType::Positive);
    }
    const bool hasPicture = param.titleImage != TitleImage::None;
    _titleText->setSceneObjectActive(!hasPicture);
    if (!hasPicture)
        _titleText->setText(param.titleText);
    // A picture's place in the list is its enum index, so the order of _titleImageList must follow
    // PopupParam::TitleImage. Empty places are skipped.
    for (size_t index = 0; index < _titleImageList.size(); ++index) {
        if (_titleImageList[index])
            _titleImageList[index]->object().setActive(index == toIndex(param.titleImage));
    }
    _cancelPrefab->setSceneObjectActive(param.isCloseButton);
    if (param.isCloseButton) {
        _cancelPrefab->startIn();
        _cancelPrefab->setPressSE(SoundSe::se_system_window0_close);
    }
}

void MobileWebviewPopupUI::callbackButtonClicked(uint32_t /*id*/, Ref<ButtonUIBase> /*button*/) {
    // Without a callback address, presses count only in Stay. With one, they count during In too,
    // so the player can leave before the page has opened; in Out and End they are ignored either
    // way.
    const bool isOpen =
        _popupStateCtrl.checkCurrentState(State::Stay) || _popupStateCtrl.checkCurrentState(State::Check);
    if (isOpen || (!_callbackURL.empty() && !isPopupEnd() && !_popupStateCtrl.checkCurrentState(State::Out)))
        answer();
}

void MobileWebviewPopupUI::answer() {
    // Either button and the back key run the one action, at once.
    const Action action = std::exchange(_callbackButtonDecided, {});
    // The action was taken out beforehand because endPopupWindow empties the member; this also
    // keeps a second press from running it again.
    action();
    _webviewObj->closeWebView();
    endPopupWindow(false);
}

void MobileWebviewPopupUI::onBackKey() {
    // The key stays bound until stateOut releases it, so presses during the way out still arrive
    // here and must be dropped. During In the key already answers, with or without a callback
    // address.
    if (_popupStateCtrl.checkCurrentState(State::Out) || isPopupEnd())
        return;
    answer();
    // endPopupWindow plays the animation without playOut, so the close sound is asked for here.
    SoundAcc::playSE(SoundSe::se_system_window0_close);
}

// Separate from the base's two-argument version, which it hides. The unused argument changes
// nothing. Dropping the action here is what lets a caller close the popup without an answer.
void MobileWebviewPopupUI::endPopupWindow(bool /*isContinuePopup*/) {
    playAnimation(AnimId::Out);
    setTouchable(false);
    _callbackButtonDecided = {};
    _openHTMLName.clear();
    _cookie.clear();
    _webviewObj->closeWebView();
    _popupStateCtrl.changeState(State::Out);
}

void MobileWebviewPopupUI::stateIn() {
    if (!isAnimationOver())
        return;
    _webviewObj->openWebView(_openHTMLName, _cookie, _onPageErrorReceived, _isLoaclHTML, _isUrlOSFromat);
    // Added at each opening and removed in stateOut, so that reopening does not leave the listener
    // attached twice.
    if (_onEvent)
        _webviewObj->OnEvent.add(_onEvent);
    _popupStateCtrl.changeState(_callbackURL.empty() ? State::Stay : State::Check);
}

void MobileWebviewPopupUI::stateCheck() {
    const Ref<FwAppManager> root = FwAppManager::Instance();
    // A prefix match, so an address with further text after the callback address counts too.
    // stateIn sends an empty callback address to Stay, because an empty prefix would match here at
    // once.
    if (!root || !root->getNowURL().starts_with(_callbackURL))
        return;
    const Action action = std::exchange(_callbackButtonDecided, {});
    action();
    root->setNowURL("");
    endPopupWindow(false);
}

void MobileWebviewPopupUI::stateOut() {
    if (!isAnimationOver())
        return;
    if (_onEvent)
        _webviewObj->OnEvent.remove(_onEvent);
    _popupStateCtrl.changeState(State::End);
    // The answer may have opened a menu again already, which keeps the key it has taken.
    FwInputManager::Instance()->releaseBackKey({this, &MobileWebviewPopupUI::onBackKey});
    setSceneObjectActive(false);
    // Sent last, when isPopupEnd is already true and the popup is hidden.
    AppMobileCommonPopupUICtrlMessage::sendMsg_EndWebviewPopupCallback();
}

}  // namespace tide
