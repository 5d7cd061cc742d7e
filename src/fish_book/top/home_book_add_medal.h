#pragma once

#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"
#include "framework/util/fw_timer.h"

namespace tide {

class FwRichTextUI;

/// The "+N medals" label that rises over the book while its medals fly to the counter, holds a moment and leaves.
class HomeBookAddMedal final : public FwAnimUIBase {
public:
    static constexpr float WAIT_TIME = 0.5f;

    void startIn(int medals);
    void startOut();
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

    void describe(Fields& fields) override;

private:
    enum class State { In, Stay, Out, End };
    enum class AnimId { In, Out };

    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override;
    void stateStay();

    Ref<FwRichTextUI> _textAddMedal;
    FwStateSimpleController<State> _stateCtrl{State::End};
    FwTimer _waitTimer;
};

}  // namespace tide
