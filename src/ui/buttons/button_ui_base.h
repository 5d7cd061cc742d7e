#pragma once

#include "framework/ui/fw_ui_button.h"
#include "ui/panels/app_anim_ui_base.h"

namespace tide {

class ButtonParentUI;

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

    /// The frame the button stands in, when its layout gives it one. A button in a frame is placed by moving the frame.
    virtual Ref<ButtonParentUI> getButtonParentUI() const;
    using AppAnimUIBase::setLocalPosition;
    using AppAnimUIBase::setPosition;
    Vec3 getPosition() const override { return placed().getPosition(); }
    void setPosition(Vec3 position) override { placed().setPosition(position); }
    Vec3 getLocalPosition() const override { return placed().getLocalPosition(); }
    void setLocalPosition(Vec3 position) override { placed().setLocalPosition(position); }

    // The sounds of a cursor move, a refusal and a push.
    void playSelectSE() const;
    void playBeepSE() const;
    void playPushSE() const;
    void setPlaySE(bool playSE) { _playSE = playSE; }

protected:
    /// A push as every kind of button meets it. A toned-down button refuses it, with `refusedClip` and a beep; any
    /// other plays `pushClip`, enters its own push state (`enterPush`), sounds the push and calls callbackPushed.
    /// True when the push is taken.
    bool meetPush(int refusedClip, int pushClip, const std::function<void()>& enterPush);
    /// What a kind of button adds to a push that it takes.
    virtual void callbackPushed() {}

private:
    SceneObject& placed() const;

    bool _playSE = true;
};

}  // namespace tide
