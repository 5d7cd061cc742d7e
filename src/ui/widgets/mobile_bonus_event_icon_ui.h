#pragma once

#include "framework/ui/fw_anim_ui_base.h"

namespace tide {

/// The mark of a mission whose reward an event has raised. In a layout: `{use: "layouts/common/_bonus_icon"}`.
class MobileBonusEventIconUI final : public FwAnimUIBase {
public:
    void StartIn();
    void StartOut();
    /// Also before it has come in and after it has gone out.
    bool isStay() const { return _state == State::Stay; }

private:
    enum class State { In, Stay, Out };
    enum class AnimId { In, Loop, Out };

    void processUpdate() override;

    State _state = State::Stay;
};

}  // namespace tide
