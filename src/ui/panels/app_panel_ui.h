#pragma once

#include "framework/util/fw_timer.h"
#include "ui/panels/app_anim_ui_base.h"

namespace tide {

/// The usual panel: hidden until it is started, it comes in with clip 0, stays, goes out with clip 1 and is hidden
/// again. A panel with further states derives from AppAnimUIBase and keeps a state controller of its own.
class AppPanelUI : public AppAnimUIBase {
public:
    // Accepted in every state. A subclass's own startIn sets what is shown, and then calls this one.
    void startIn() { startInWithClip(0); }
    void startOut() { startOutWithClip(1); }
    /// Hides the panel at once, without onEnd.
    void forceEnd();

    bool isIn() const { return _state == PanelState::In; }
    bool isStay() const { return _state == PanelState::Stay; }
    bool isOut() const { return _state == PanelState::Out; }
    bool isEnd() const { return _state == PanelState::End; }
    bool isOutOrEnd() const { return isOut() || isEnd(); }

protected:
    /// For a way in or out that plays nothing.
    static constexpr int NoClip = -1;

    void startInWithClip(int clip);
    void startOutWithClip(int clip);
    /// From now on the panel goes out by itself, this long after it has come in. Below zero it waits to be told.
    void setStayTime(float seconds) { _stayTime = seconds; }

    /// Once, when the panel has come in.
    virtual void onStay() {}
    /// Each frame from then on.
    virtual void stateStay() {}
    /// Once, when it has gone out and is hidden.
    virtual void onEnd() {}

    void processInitialize() override;
    void processUpdate() override;

private:
    enum class PanelState { In, Stay, Out, End };

    bool isClipOver() const { return !_awaitsClip || !isPlayingAnimation(); }
    void play(int clip);

    PanelState _state = PanelState::End;
    bool _awaitsClip = false;
    float _stayTime = -1;
    FwTimeWaiter _stayWaiter;
};

/// A panel that plays one clip and then hides itself.
class AppOneShotUI : public AppPanelUI {
public:
    void startIn(int clip = 0) { startInWithClip(clip); }

protected:
    void onStay() final;
};

/// A panel that is simply there or not, with clip 0 as its loop if it has one.
class AppBadgeUI : public AppAnimUIBase {
public:
    void startIn();
    void startOut();
    void startInOrOut(bool isIn) { isIn ? startIn() : startOut(); }

    bool isStay() const { return _isShown; }
    bool isEnd() const { return !_isShown; }

protected:
    void processInitialize() override;

private:
    bool _isShown = false;
};

}  // namespace tide
