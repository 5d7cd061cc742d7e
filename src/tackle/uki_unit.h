#pragma once

#include "tackle/uki_base.h"

namespace tide {

/// The float of a seat: it asks the fish before it lands one, and may carry a light.
class UkiUnit final : public UkiBase {
public:
    void setCpuFloat(bool isCpu) { _isCpu = isCpu; }
    int getBattleRodType() const { return std::clamp(int(getRodType()), 0, 2); }
    AppDef::FishingElement getRodFishingElement() const;
    /// Hangs a light under it, once.
    void jointEffectObject(Ref<FwModelBase> model);

    void setDrawFlag(bool isDraw) override;
    void CallDestroy() override;

private:
    void processAwake() override;
    void driveEffect() override;
    void trigHit() override { stopEffect(false); }
    bool sendCheckFishMessage() override;

    State _oldState = State::Max;
    Ref<FwModelBase> _effObj;
};

}  // namespace tide
