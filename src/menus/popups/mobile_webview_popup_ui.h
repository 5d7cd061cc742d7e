#pragma once

#include <array>

#include "menus/popups/mobile_common_popup_ui.h"

namespace tide {

class Image;
class MobileWebviewUISet;

/// A common popup with a web page in its middle: a title or a title picture, an OK or a No and a Yes button and a
/// close button. Unlike the common popup, it runs its action as soon as a button is pressed. With a callback address
/// it closes by itself once the page reaches that address.
class MobileWebviewPopupUI final : public MobileCommonPopupUI {
public:
    enum class State { In, Stay, Check, Out, End };

    /// An empty `url` shows the page of the previous opening again.
    void startPopupWebviewWindow(const PopupParam& param, const std::string& url, const std::string& callbackURL,
                                 const std::string& cookie, bool onPageErrorReceived, bool isLocalHTML,
                                 bool isUrlOSFromat);
    /// Closes the page and goes out, without the action.
    void endPopupWindow(bool isContinuePopup);
    const std::string& getNowURL() const;
    bool isPopupEnd() const { return _popupStateCtrl.checkCurrentState(State::End); }

    void callbackButtonClicked(uint32_t id, Ref<ButtonUIBase> button) override;

    void describe(Fields& fields) override;

private:
    void processAwake() override;
    bool processLoadWait() override;
    void processUpdate() override;

    void setupFrame(const PopupParam& param);
    void answer();
    void onBackKey();
    void stateIn();
    void stateCheck();
    void stateOut();

    Ref<MobileWebviewUISet> _webviewObj;
    std::array<Ref<Image>, 2> _titleImageList;
    FwStateSimpleController<State> _popupStateCtrl{State::End};
    std::string _openHTMLName;
    PopupParam::WebEventListener _onEvent;
    std::string _cookie;
    bool _isUrlOSFromat = true;
    bool _isLoaclHTML = true;
    std::string _callbackURL;
    bool _onPageErrorReceived = true;
};

}  // namespace tide
