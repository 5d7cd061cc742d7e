#pragma once

#include "framework/ui/fw_in_out_ui_base.h"

namespace tide {

// A time of 0 is the clip's own length.
struct FwSystemMaskInParam : FwUIInParam {
    float _InTime = 0;
    bool _IsImmediate = false;
};
struct FwSystemMaskOutParam : FwUIOutParam {
    float _OutTime = 0;
    bool _IsImmediate = false;
};

/// One way of covering the screen: a plain fade, or the base of a loading screen. Clip 0 covers and clip 1 uncovers,
/// during pauses too.
class FwSystemMaskObjectUI : public FwInOutUIBase<FwSystemMaskInParam, FwSystemMaskOutParam> {
public:
    using InParam = FwSystemMaskInParam;
    using OutParam = FwSystemMaskOutParam;

protected:
    void onInStart(const InParam& inParam) override;
    void onOutStart(const OutParam& outParam) override;
    void onForceEnd() override;

    void processAwake() override;
    void processLoad() override;
    void processInitialize() override;

private:
    enum class MaskAnimId { Cover, Uncover };

    void playMask(MaskAnimId animId, float seconds, bool isImmediate);
};

}  // namespace tide
