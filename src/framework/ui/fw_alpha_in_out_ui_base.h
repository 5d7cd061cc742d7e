#pragma once

#include "framework/ui/fw_anim_ui_base.h"
#include "framework/util/fw_timer.h"

namespace tide {

class CanvasGroup;

/// A panel that fades as a whole. Its own state machine starts a fade and updates it until the update answers true.
class FwAlphaInOutUIBase : public FwAnimUIBase {
public:
    void describe(Fields& fields) override;

protected:
    /// For the fades that start from now on.
    void setInOutTime(float time) { _inoutTime = time; }
    void startUIIn(bool isImmediate = false);
    void startUIOut(bool isImmediate = false);
    bool updateUIIn() { return updateFade(0, 1); }
    bool updateUIOut() { return updateFade(1, 0); }
    void setCanvasGroupAlpha(float alpha);

    void processAwake() override;

private:
    bool updateFade(float from, float to);

    Ref<CanvasGroup> _canvasGroup;
    FwTimer _inOutTimer;
    float _inoutTime = 0.25f;
};

}  // namespace tide
