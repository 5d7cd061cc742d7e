#pragma once

#include <span>

#include "data/sound/sound_ids.h"
#include "framework/script/fw_state_controller.h"
#include "ui/buttons/button_parts.h"
#include "ui/buttons/button_ui_base.h"

namespace tide {

class FwRichTextUI;
class Image;

/// The push button of every menu. It takes touches only between startIn and startOut; clip 0 is its press and clip 1
/// its release. Each of its parts is optional. In a layout: `{use: "uiButton", kind: "Positive", label: "Sys_Ok"}`.
class ButtonUI : public ButtonUIBase {
public:
    using ButtonType = tide::ButtonType;
    TIDE_MEMBER_ENUM(DispMode, int32_t, TextOnly, ImageOnly, Both);

    // Touches. The click listener hears only clicks that are accepted; a member function may take no arguments.
    virtual void addButtonEventClickListner(ClickListener listener) { _callbackButtonEventClick = std::move(listener); }
    void addButtonEventListner(EventListener listener) override { _callbackButtonEvent = std::move(listener); }
    void setButtonId(uint32_t id) override;
    uint32_t getButtonId() const { return _buttonId; }
    void setButtonEnable(bool flag) { _enable = flag; }
    bool isEnable() const override { return _enable; }
    /// A finger rests on the button.
    bool isPressed() const { return _isPress; }
    /// Shows or hides the touch area.
    void setButtonEventEnable(bool flag);
    void setHierarchyIndexButtonEvent(int index);
    /// The sounds of an accepted and of a refused click; SoundSe::Invalid for none.
    void setPressSE(SoundSe se) { _sePush = se; }
    void setFailSE(SoundSe se) { _seFail = se; }

    // States. Only cancelPush looks at the current one.
    void startIn(float delayTime = 0, bool isSelected = false) override;
    /// Comes in and, when it has no clip to come in by, takes a press from the next frame's touches on: for a
    /// button whose caller shows in this frame what it is pressed for.
    void startInLive();
    void startOut(float delayTime = 0) override;
    void startOff() override;
    void startSelect(bool /*isAnimEnable*/ = true) override {}
    bool startPush() override;
    void cancelPush() override;
    void forceEnd() override;
    void startPress() override;
    void startLeave() override;
    bool isStay() const override { return isIn(State::Off) || isIn(State::On); }
    bool isPushStay() const override { return isIn(State::PushStay); }
    bool isEnd() const override { return isIn(State::End); }

    // The caption and the icon.
    void setButtonName(std::string_view buttonName) override;
    void setButtonTextSize(float size);
    void setTextColor(Color color) override;
    void forceUpdateButtonNameText();
    Ref<SceneObject> getTextObject() const;
    void setDispMode(DispMode mode, bool isForced = false);
    void setTextActive(bool active);
    void setImageActive(bool active);

    // The look. An Inactive button refuses clicks, as a toned-down one does.
    void setButtonType(ButtonType type);
    ButtonType getButtonType() const { return _nowButtonType; }
    bool isActive() const override { return _buttonType != ButtonType::Inactive; }
    /// Gives another text the caption's look for this type.
    void SetTextColor(ButtonType type, Ref<FwRichTextUI> text) const;
    void toneDown() override;
    void toneDownWithImage();
    void toneUp() override;
    bool isToneDown() const override { return _isToneDown; }
    void addButtonAttachment(Ref<ButtonAttachmentUI> attachment);

    Ref<ButtonParentUI> getButtonParentUI() const override { return _buttonParentUI; }

    bool forceResumePause() override;
    void describe(Fields& fields) override;

protected:
    enum class State { InWait, In, Off, Select, On, Push, PushStay, OutWait, Out, End };
    enum class AnimId { Press, Leave };

    static constexpr Color TONE_DOWN_COLOR{0.5f, 0.5f, 0.5f, 1};
    static constexpr Color TONE_UP_COLOR{1, 1, 1, 1};

    virtual void playInAnimation();
    virtual void playOutAnimation();
    virtual bool isInAnimation() const { return isFramePlaying(); }
    virtual bool isOutAnimation() const { return isFramePlaying(); }

    virtual void stateInWait();
    virtual void stateIn();
    virtual void stateOutWait();
    virtual void stateOut();

    void processAwake() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void callbackActiveChanged(bool isActive) override;

    Ref<FwRichTextUI> _text;
    Ref<Image> _image;
    Ref<Image> _bgImage;
    Ref<FwUIButton> _buttonEvent;
    FwStateSimpleController<State> _stateCtrl{State::End};
    bool _isSelectedIn = false;

private:
    bool isIn(State state) const { return _stateCtrl.checkCurrentState(state); }
    bool isFramePlaying() const { return _buttonParentUI && _buttonParentUI->isPlayingAnimation(); }
    void enterIn();
    void enterOut();
    void callbackButtonEvent(FwUIButtonEvent event, uint32_t buttonId);
    void click(uint32_t buttonId);

    ButtonType _buttonType = ButtonType::None;
    ButtonType _nowButtonType = ButtonType::None;
    DispMode _dispMode = DispMode::Both;
    DispMode _nowDispMode = DispMode::Both;
    Ref<ButtonTypeSettingAssets> _buttonSetting;
    Ref<ButtonScrollEffUI> _buttonFocusEffPrefab;
    Ref<SceneObject> _buttonFocusEffPosObj;
    Ref<ButtonParentUI> _buttonParentPrefab;
    Ref<SceneObject> _buttonAttachmentPos;
    SoundSe _sePush = SoundSe::se_system_decide;
    SoundSe _seFail = SoundSe::se_system_cancel;

    Ref<ButtonScrollEffUI> _buttonScrollEffUI;
    Ref<ButtonParentUI> _buttonParentUI;
    EventListener _callbackButtonEvent;
    ClickListener _callbackButtonEventClick;
    FwTimeWaiter _timeWaiter;
    uint32_t _buttonId = FwUIButton::NoButtonId;
    bool _isToneDown = false;
    bool _isPress = false;
    bool _enable = true;
};

/// Gives each button its place in the list as its id and sends its clicks to `listener`; an empty place is passed
/// over. The usual way for a panel to hear a row of buttons by its ButtonId.
void listenButtonClicksByIndex(std::span<const Ref<ButtonUI>> buttons, const ButtonUI::ClickListener& listener);

}  // namespace tide
