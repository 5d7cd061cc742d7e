#pragma once

#include "framework/ui/fw_ui_base.h"

namespace tide {

struct FwSafeAreaMessage;

/// Keeps its rectangle on the part of the screen that is free of cut-outs, and announces every change.
class FwUISafeAreaPadding final : public FwUIBase {
public:
    void updateSafeArea();

private:
    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override;

    Rect _lastSafeArea;
};

/// Scales its object up when the safe area is smaller than the screen, so that a backdrop still reaches the edges.
class FwUISafeAreaInverse final : public FwUIBase {
private:
    void processAwake() override;
    void processInitialize() override;
    void onSafeArea(FwSafeAreaMessage& message);
    void apply();

    Vec3 _scale{1};
    Rect _lastSafeArea;
};

}  // namespace tide
