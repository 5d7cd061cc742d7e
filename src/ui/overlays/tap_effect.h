#pragma once

#include "framework/script/fw_script_singleton_base.h"

namespace tide {

struct FwTouchMessage;

/// A small burst wherever the screen is touched, on every screen and during pauses.
class TapEffect final : public FwScriptSingletonBase<TapEffect> {
public:
    void PlayEffect(Vec2 screenPosition) const;

private:
    void processAwake() override;
    bool processPreLoadWait() override;
    void processLoad() override;
    bool processLoadWait() override;
    void callbackTouchMessage(FwTouchMessage& message);
};

}  // namespace tide
