#pragma once

#include <array>
#include <vector>

#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"

namespace tide {

class FwTextUIBase;

/// A notice that a mission has begun, with a row of pips for the steps done. Whoever places it calls startIn with
/// the steps done, setProgress as they grow, and startOut to send it away.
class HomeMissionUI final : public FwAnimUIBase {
public:
    enum class TextObjType { Notice, Count };

    void startIn(int progress);
    void setProgress(int progress);
    void startOut();
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

    void describe(Fields& fields) override;

private:
    enum class State { In, Wait, Out, End };
    enum class AnimId { In, Out };

    void processAwake() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;

    std::array<Ref<FwTextUIBase>, static_cast<size_t>(TextObjType::Count)> _textObjects;
    std::vector<Ref<SceneObject>> _progressObjs;
    FwStateSimpleController<State> _stateCtrl{State::End};
};

}  // namespace tide
