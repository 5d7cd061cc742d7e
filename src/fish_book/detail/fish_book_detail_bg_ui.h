#pragma once

#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"

namespace tide {

/// The backdrop of the pad-driven book's detail screen: it fades in behind the fish and out again.
class FishBookDetailBGUI final : public FwAnimUIBase {
public:
    void startIn();
    void startOut();
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

private:
    enum class State { Stay, Out, End };
    enum class AnimId { In, Out };

    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override;

    FwStateSimpleController<State> _stateCtrl{State::End};
};

}  // namespace tide
