/*
 * Declares a stage button that is a state machine over a set of optional parts. Owners call the
 * start methods and poll isStay, isPushStay and isEnd to learn when a step is over. A subclass can
 * add to the changes of look through three hooks without touching the states.
 */
#pragma once

#include <array>
#include <vector>

#include "framework/script/fw_state_controller.h"
#include "framework/util/fw_timer.h"
#include "messages/home/stage_info.h"
#include "ui/buttons/button_parts.h"
#include "ui/buttons/button_ui_base.h"

namespace tide {

class FwTextUIBase;
class Image;

/// A stage's button in a list of stages: its name in an off and an on look, a mark that tells why a stage cannot be
/// chosen yet, an optional frame and focus glow. In a layout: `{use: "layouts/home/select_stage_button"}`.
class SelectStageButtonUI : public ButtonUIBase {
public:
    // The usual path is InWait, In, Off, Select, On, Push, PushStay, OutWait, Out, End. InWait and
    // OutWait are entered only with a delay, and startOff leads back to Off from any state.
    enum class State { InWait, In, Off, Select, On, Push, PushStay, OutWait, Out, End };
    enum class AnimId { Off, Select, On, Push, PushMiss };
    enum class TextType { Off, On, Count };
    static constexpr Color TONE_DOWN_COLOR{0.5f, 0.5f, 0.5f, 1};
    static constexpr Color TONE_UP_COLOR{1, 1, 1, 1};
    static constexpr Color GRAY_COLOR{0.8f, 0.8f, 0.8f, 1};
    // Factor from the on colour to the off colour when a caller gives just one.
    static constexpr float OFF_COLOR_BASE = 0.8f;

    void initialize(const StageInfo& stage);
    void setEnable(bool isEnable);
    bool isSelectDisabled() const { return disableSelect; }

    void setButtonName(std::string_view buttonName) override;
    void setTextColor(Color color) override;
    void setTextColor(Color color, Color offColor);
    void forceUpdateButtonNameText();
    void setButtonId(uint32_t id) override;
    // There is room for one listener, so a second call replaces the first.
    void addButtonEventListner(EventListener listener) override { _callbackButtonEvent = std::move(listener); }
    void addNoticeButtonEventListner(EventListener listener) { _callbackNoticeButtonEvent = std::move(listener); }
    void addButtonAttachment(Ref<SceneObject> attachment);
    void removeButtonAttachment(Ref<SceneObject> attachment) { addButtonAttachment(std::move(attachment)); }
    Ref<ButtonParentUI> getButtonParentUI() const override { return _buttonParentUI; }

    void startIn(float delayTime = 0, bool isSelected = false) override;
    void startOut(float delayTime = 0) override;
    void startOff() override;
    void startSelect(bool isAnimEnable = true) override;
    bool startPush() override;
    void cancelPush() override;
    void forceEnd() override;
    void toneDown() override;
    void toneUp() override;
    // Settled means Off or On; the moving states, a held push and End do not count.
    bool isStay() const override { return isIn(State::Off) || isIn(State::On); }
    bool isPushStay() const override { return isIn(State::PushStay); }
    bool isEnd() const override { return isIn(State::End); }
    bool isToneDown() const override { return _isToneDown; }
    bool isEnable() const override { return !disableSelect; }
    State getState() const { return _stateCtrl.getCurrentState(); }

    bool forceResumePause() override;
    void describe(Fields& fields) override;

protected:
    // What a kind of stage button adds to each change of look.
    virtual void callbackOff() {}
    // The hooks run before the state changes, so getState still gives the old state inside them;
    // callbackOn, for one, sees Select. A state set by a hook would be overwritten straight after.
    // callbackOff also runs on each entrance, since enterIn goes through startOff.
    virtual void callbackSelected() {}
    virtual void callbackOn() {}

private:
    void processAwake() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void callbackActiveChanged(bool isActive) override;

    void playInAnimation();
    void playOutAnimation();
    bool isInAnimation() const;
    // The frame plays both movements, so one question serves for both.
    bool isOutAnimation() const { return isInAnimation(); }
    void stateInWait();
    void stateIn();
    void stateSelect();
    void stateOutWait();
    void stateOut();
    void enterIn();
    void startFocus();
    // Touch has an object of its own, which lets the button be seen without taking presses.
    void setTouchAreaShown(bool isShown);
    void callbackButtonEvent(FwUIButtonEvent event, uint32_t id);
    void callbackNoticeButtonEvent(FwUIButtonEvent event, uint32_t id);
    bool isIn(State state) const { return _stateCtrl.checkCurrentState(state); }

    // One slot per look, Off and On; a layout may leave either empty.
    std::array<Ref<FwTextUIBase>, toIndex(TextType::Count)> _texts;
    std::vector<Ref<Image>> _images;
    // This and _buttonParentPrefab are the patterns from the layout; processLoad makes the live
    // copies, _buttonScrollEffUI and _buttonParentUI.
    Ref<ButtonScrollEffUI> _buttonFocusEffPrefab;
    Ref<SceneObject> _buttonFocusEffPosObj;
    Ref<ButtonParentUI> _buttonParentPrefab;
    Ref<SceneObject> _buttonAttachmentPos;
    Ref<FwUIButton> _buttonEvent;
    Ref<SceneObject> noticeObj;
    Ref<FwUIButton> noticeButtonEvent;
    FwStateSimpleController<State> _stateCtrl{State::End};
    FwTimeWaiter _timeWaiter;
    bool _isToneDown = false;
    // Whether the entrance asked for by startIn shows the on look.
    bool _isSelectedIn = false;
    Ref<ButtonScrollEffUI> _buttonScrollEffUI;
    Ref<ButtonParentUI> _buttonParentUI;
    // Events carry this value until setButtonId gives another.
    uint32_t _buttonId = 0xFFFFFFFF;
    EventListener _callbackButtonEvent;
    EventListener _callbackNoticeButtonEvent;
    // Blocks startSelect and clicks; setEnable is where it changes.
    bool disableSelect = false;
};

}  // namespace tide
