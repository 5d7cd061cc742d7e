#pragma once

#include "framework/ui/fw_ui_button.h"
#include "ui/panels/app_anim_ui_base.h"

namespace tide {

/// A push button, as the screens that hold several kinds of them see it.
class ButtonUIBase : public AppAnimUIBase {
public:
    using EventListener = Callback<void(FwUIButtonEvent, uint32_t, Ref<ButtonUIBase>)>;
    using ClickListener = Callback<void(uint32_t, Ref<ButtonUIBase>)>;

    virtual void setButtonName(std::string_view buttonName) = 0;
    virtual void setButtonId(uint32_t id) = 0;
    virtual void setTextColor(Color color) = 0;
    /// While this listener is set, the button leaves every touch to it.
    virtual void addButtonEventListner(EventListener listener) = 0;

    virtual void startIn(float delayTime = 0, bool isSelected = false) = 0;
    virtual void startOut(float delayTime = 0) = 0;
    virtual void startOff() = 0;
    virtual void startSelect(bool isAnimEnable = true) = 0;
    /// False when the push is refused.
    virtual bool startPush() = 0;
    virtual void cancelPush() = 0;
    virtual void forceEnd() = 0;
    virtual void startPress() {}
    virtual void startLeave() {}

    // A button that is toned down refuses clicks.
    virtual void toneDown() = 0;
    virtual void toneUp() = 0;
    virtual void changeTone(bool isUp) { isUp ? toneUp() : toneDown(); }

    virtual bool isStay() const = 0;
    virtual bool isPushStay() const = 0;
    virtual bool isEnd() const = 0;
    virtual bool isToneDown() const { return false; }
    virtual bool isActive() const { return true; }
    virtual bool isEnable() const { return false; }

    // The sounds of a cursor move, a refusal and a push.
    void playSelectSE() const;
    void playBeepSE() const;
    void playPushSE() const;
    void setPlaySE(bool playSE) { _playSE = playSE; }

private:
    bool _playSE = true;
};

}  // namespace tide
