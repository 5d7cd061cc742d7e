#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "framework/message/fw_message.h"
#include "messages/popup/popup_param.h"

namespace tide {

/// Opens, closes and asks about the common popups; no screen holds one itself.
struct AppMobileCommonPopupUICtrlMessage final : FwMessage {
    enum class CtrlType {
        StartPopup,
        ContinueEndPopup,
        EndPopup,
        IsWebviewPopup,
        StartWebviewPopup,
        EndWebviewPopup,
        EndWebviewPopupCallback,
        IsUIScriptReady,
        None
    };

    CtrlType ctrlType = CtrlType::None;
    PopupParam popupParam;                         ///< Its mode decides who serves the message.
    bool isScroll = false;                         ///< Use the popup whose text scrolls.
    std::map<int, std::string> buttonSetTextList;  ///< Texts that replace the buttons' own, by button index.
    std::string webviewURL;                        ///< An address, or the name of a bundled page.
    std::string cookie;
    std::string callbackURL;
    bool onPageErrorReceived = true;
    bool isUrlOSFromat = true;  ///< The bundled page lies in the platform's own folder.
    bool isLocalHTML = true;
    bool isUIScriptReady = false;       ///< Answer of IsUIScriptReady.
    bool isWebviewScriptReady = false;  ///< Answer of IsWebviewPopup.
    bool _isForceResumePause = false;   ///< Carried, but no popup reads it.
    bool _isSetButtonText = false;

    explicit AppMobileCommonPopupUICtrlMessage(CtrlType ctrlType = CtrlType::None, PopupParam popupParam = {},
                                               bool isScroll = false)
        : ctrlType(ctrlType), popupParam(std::move(popupParam)), isScroll(isScroll) {}

    // Setting a message up as one kind.
    void setupStartPopup(PopupParam param) { set(CtrlType::StartPopup, std::move(param)); }
    void setupContinueEndPopup() { set(CtrlType::ContinueEndPopup); }
    void setupEndPopup() { set(CtrlType::EndPopup); }
    void setupIsWebviewPopup() { set(CtrlType::IsWebviewPopup); }
    void setupStartWebviewPopup(PopupParam param) { set(CtrlType::StartWebviewPopup, std::move(param)); }
    void setupEndWebviewPopup() { set(CtrlType::EndWebviewPopup); }
    void setupEndWebviewPopupCallback() { set(CtrlType::EndWebviewPopupCallback); }
    void setupIsUIScriptReady() {
        set(CtrlType::IsUIScriptReady);
        isUIScriptReady = false;
    }
    /// A text for one button of a popup that this message starts.
    void setupStartPopupButtonText(int index, std::string text) {
        _isSetButtonText = true;
        buttonSetTextList[index] = std::move(text);
    }

    CtrlType getCtrlType() const { return ctrlType; }
    const PopupParam& getPopupParam() const { return popupParam; }
    bool isSetButtonText() const { return _isSetButtonText; }
    void SetIsForceResumePause(bool flag) { _isForceResumePause = flag; }
    bool isForceResumePause() const { return _isForceResumePause; }
    void setIsUIScriptReady(bool flag) { isUIScriptReady = flag; }
    void setIsWebViewScriptReady(bool flag) { isWebviewScriptReady = flag; }

    /// The button texts in index order, up to the first gap.
    std::vector<std::string> getPopupButtonTextList() const {
        std::vector<std::string> texts;
        for (const auto& [index, text] : buttonSetTextList) {
            if (index != static_cast<int>(texts.size()))
                break;
            texts.push_back(text);
        }
        return texts;
    }

    /// The popups tell that a web page has closed.
    static void sendMsg_EndWebviewPopupCallback() {
        AppMobileCommonPopupUICtrlMessage message;
        message.setupEndWebviewPopupCallback();
        message.send();
    }

    static void startPopupIn(PopupParam param, bool isScroll = false) {
        AppMobileCommonPopupUICtrlMessage(CtrlType::StartPopup, std::move(param), isScroll).send();
    }
    static void startPopupOut(bool isContinue) {
        AppMobileCommonPopupUICtrlMessage(isContinue ? CtrlType::ContinueEndPopup : CtrlType::EndPopup).send();
    }

    static void startWebViewIn(PopupParam param, std::string page, std::string cookie, bool isLocal,
                               bool isInPlatformFolder) {
        AppMobileCommonPopupUICtrlMessage message(CtrlType::StartWebviewPopup, std::move(param));
        message.webviewURL = std::move(page);
        message.cookie = std::move(cookie);
        message.isLocalHTML = isLocal;
        message.isUrlOSFromat = isInPlatformFolder;
        message.send();
    }
    static bool IsWebViewReady() {
        return ask(AppMobileCommonPopupUICtrlMessage(CtrlType::IsWebviewPopup)).isWebviewScriptReady;
    }
    static bool IsUIScriptReady() {
        return ask(AppMobileCommonPopupUICtrlMessage(CtrlType::IsUIScriptReady)).isUIScriptReady;
    }

private:
    void set(CtrlType type, PopupParam param = {}) {
        ctrlType = type;
        popupParam = std::move(param);
    }
};

/// A popup has closed.
struct AppPopupUIStateMessage final : FwMessage {
    enum class State { End };

    State state = State::End;

    void setupEnd() { state = State::End; }
};

/// Opens or closes a popup list of choices.
struct AppPopupMenuUICtrlMessage final : FwMessage {
    enum class MsgType { RequestStartIn, RequestStartOut };

    MsgType msgType{};
    std::vector<std::string> menuTexts;

    explicit AppPopupMenuUICtrlMessage(MsgType msgType, std::vector<std::string> menuTexts = {})
        : msgType(msgType), menuTexts(std::move(menuTexts)) {}

    /// The list holds exactly these texts afterwards.
    void setupRequestStartIn(std::span<const std::string> texts) {
        msgType = MsgType::RequestStartIn;
        menuTexts.assign(texts.begin(), texts.end());
    }
    void setupRequestStartOut() {
        msgType = MsgType::RequestStartOut;
        menuTexts.clear();
    }
    std::span<const std::string> getMenuTexts() const { return menuTexts; }

    static void sendMsg_setupRequestStartIn(std::vector<std::string> texts) {
        AppPopupMenuUICtrlMessage(MsgType::RequestStartIn, std::move(texts)).send();
    }
    static void sendMsg_setupRequestStartOut() { AppPopupMenuUICtrlMessage(MsgType::RequestStartOut).send(); }
};

/// A choice was made in the popup list, or it has closed.
struct AppPopupMenuUIStateMessage final : FwMessage {
    enum class State { SelectEnd, OutEnd };

    State state{};
    int selectIndex = -1;

    explicit AppPopupMenuUIStateMessage(State state, int selectIndex = -1) : state(state), selectIndex(selectIndex) {}

    void setupSelectEnd(int index) {
        state = State::SelectEnd;
        selectIndex = index;
    }
    void setupOutEnd() { state = State::OutEnd; }

    static void sendMsg_setupInEnd(int index) { AppPopupMenuUIStateMessage(State::SelectEnd, index).send(); }
    static void sendMsg_setupOutEnd() { AppPopupMenuUIStateMessage(State::OutEnd).send(); }
};

}  // namespace tide
