#pragma once

#include <span>
#include <string>
#include <vector>

#include "data/sound/mw_sound_data.h"
#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"
#include "messages/popup/popup_param.h"
#include "ui/buttons/button_ui.h"

namespace tide {

class FwRichTextUI;
class Image;
class RectTransform;
class ScrollRect;

/// The game's one message and confirmation popup: a title, a message, an OK button or a No and a Yes button, and an
/// optional close button. It comes in, waits for a press, goes out, and only then runs the decide or cancel action.
/// While it is open the back key answers it.
///
/// Screens never hold one: they send AppMobileCommonPopupUICtrlMessage, which the common UI scene serves for the
/// screen's popups and the system popup host for those that outlive a screen. The start-up and title popups and the
/// web-view popup derive from it, reuse its buttons and replace its click handler.
class MobileCommonPopupUI : public FwAnimUIBase {
public:
    using ButtonType = PopupParam::ButtonType;
    using Mode = PopupParam::Mode;
    using TitleImage = PopupParam::TitleImage;
    enum class State { In, Stay, Out, End };
    enum class AnimId { In, Out };
    /// The buttons' ids; the close button is always 99.
    enum ButtonIndexType : uint32_t { Button1 = 0, Button2 = 1, Cancel = 99 };
    enum class Result { Decide, Cancel, Yet };

    // Opening and closing.
    void startPopupWindow(const PopupParam& param);
    /// Goes out without a press. With `isSetPreBackkey` the back key goes back to whoever held it before.
    void endPopupWindow(bool isContinuePopup, bool isSetPreBackkey);
    bool isStay() const { return _stateCtrl.checkCurrentState(State::Stay); }
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    Result getResult() const { return _result; }
    /// Keeps the popup through changes of screen.
    void setSystemPopup() { setDontDestroyScript(true); }

    /// The click handler of all three buttons.
    virtual void callbackButtonClicked(uint32_t id, Ref<ButtonUIBase> button);

    // The buttons, by index; an index out of range is ignored, and getButtonType then answers -1.
    /// Renames the buttons in order, up to the first empty text.
    void SetButtonText(std::span<const std::string> texts);
    void SetButtonType(int index, ButtonUI::ButtonType type);
    int getButtonType(int index) const;
    void buttonToneDown(int index);
    void buttonToneDownWithImage(int index);
    void buttonToneUp(int index);
    void forceEndAllButton();

    // Pauses. Resuming the popup resumes its buttons too, if it was paused.
    bool forceResumePause() override;
    void setPauseNG(bool isNG) override;

    void describe(Fields& fields) override;

protected:
    // For the popups that derive from this one.
    Ref<ButtonUI> getButton(int index) const;
    Ref<ButtonUI> getCloseButton() const { return _cancelPrefab; }
    const std::vector<Ref<ButtonUI>>& getButtons() const { return _buttonList; }
    void setTitleAndMessage(const std::string& title, const std::string& message);
    /// Shows the popup, plays In, brings it to the front, lifts any pause and plays the open sound.
    void showFrame();
    /// Plays Out and the close sound.
    void playOut();
    bool isAnimationOver() const { return !isPlayingAnimation(); }
    /// A click reaches the popup's handler.
    void listenToButton(ButtonUI& button, uint32_t id);
    bool isAllButtonReady() const;

    void processAwake() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;

    Ref<ButtonUI> _baseButtonPrefab;
    Ref<ButtonUI> _cancelPrefab;
    Ref<FwRichTextUI> _titleText;
    Ref<FwRichTextUI> _text;
    Ref<ScrollRect> _scroll;
    /// A picture that a popup may show beside its message (PopupParam::picture): its place, the picture and its frame.
    Ref<SceneObject> _pictureRoot;
    Ref<Image> _picture;
    Ref<Image> _pictureFrame;
    /// How much of the window's width the picture takes from the message.
    float _pictureRoom = 0;
    FwStateSimpleController<State> _stateCtrl{State::End};
    std::vector<Ref<ButtonUI>> _buttonList;
    Action _callbackButtonDecided;
    Action _callbackButtonCancel;
    PopupParam _popupParam;
    Result _result = Result::Yet;

private:
    bool _isOpening = false;
    /// Whether the back key is bound to this popup now.
    bool _isHoldingBackKey = false;
    static constexpr int ButtonCount = 2;

    /// The left edge of the message's box, as the layout placed it.
    float _messageLeft = 0;
    /// The window's sound, when it opened or closed while a change of screen under it had let go of its sheet: it is
    /// asked for again and plays once the sheet is back.
    CueId _waitingSound;

    void setupContent(const PopupParam& param);
    void setupPicture(const PopupParam& param);
    /// Plays the window's own sound, or asks for its sheet and plays it once that is loaded.
    void playWindowSound(CueId cue);
    /// The box of the message: the list that scrolls it, or the text itself.
    Ref<RectTransform> messageBox() const;
    void decide(Result result);
    void onBackKey();
    void stateIn();
    void stateOut();
    /// Ends the way out: hides the popup and runs the answer, once.
    void finishOut();
    void handBackKeyBack();
};

}  // namespace tide
