#pragma once

#include <optional>

#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"

namespace tide {

// Bases of the parameters of a panel; a panel that needs none uses them as they are.
struct FwUIInitParam {};
struct FwUIInParam {};
struct FwUIOutParam {};

/// The part of an in/out panel that does not depend on its parameters: hidden until it is started, it comes in, stays,
/// goes out and is hidden again.
class FwInOutPanel : public FwAnimUIBase {
public:
    enum class InOutState { In, Stay, Out, End };

    /// Hides the panel at once.
    void forceEnd();

    bool isStateIn() const { return _inOutStateCtrl.checkCurrentState(InOutState::In); }
    bool isStateStay() const { return _inOutStateCtrl.checkCurrentState(InOutState::Stay); }
    bool isStateOut() const { return _inOutStateCtrl.checkCurrentState(InOutState::Out); }
    bool isStateEnd() const { return _inOutStateCtrl.checkCurrentState(InOutState::End); }

    void setOnInStartCallback(Action action) { _onInStart = std::move(action); }
    void setOnOutStartCallback(Action action) { _onOutStart = std::move(action); }
    void nextStateStep(int addStep = 1) { _inOutStateCtrl.nextStep(addStep); }

protected:
    // Each is asked right after the start, and then once a frame. By default, whether the clip has finished.
    virtual bool isInEnd() { return !isPlayingAnimation(); }
    virtual bool isOutEnd() { return !isPlayingAnimation(); }
    // The work of each frame.
    virtual void onStateIn() {}
    virtual void onStateStay() {}
    virtual void onStateOut() {}
    // Each comes just before its change of state.
    virtual void onStayStart() {}
    virtual void onStateOutEnded() {}
    virtual void onForceEnd() {}

    /// Every change of state resets the step.
    int getStateStep() const { return _inOutStateCtrl.getStateStep(); }
    void setStateStep(int step) { _inOutStateCtrl.setStep(step); }

    void enterIn();
    void enterOut();

    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override;

private:
    void stateIn();
    void stateOut();
    void stayIfIn();
    void endIfOut();
    void end();

    FwStateSimpleController<InOutState> _inOutStateCtrl{InOutState::End};
    Action _onInStart;
    Action _onOutStart;
};

/// An in/out panel: `FwInOutUIBase<InParam, OutParam>`, or `FwInOutUIBase<InitParam, InParam, OutParam>`.
template <class... Params>
class FwInOutUIBase;

template <class InParam, class OutParam>
class FwInOutUIBase<InParam, OutParam> : public FwInOutPanel {
public:
    // Both are accepted in every state.
    void startIn(InParam inParam = {}) {
        forceResumePause();
        setSceneObjectActive(true);
        _inParam = std::move(inParam);
        onInStart(*_inParam);
        enterIn();
    }
    void startOut(OutParam outParam = {}) {
        _outParam = std::move(outParam);
        onOutStart(*_outParam);
        enterOut();
    }

protected:
    // These start the clips.
    virtual void onInStart(const InParam& inParam) = 0;
    virtual void onOutStart(const OutParam& outParam) = 0;

    /// Null before the first start.
    const InParam* getInParam() const { return _inParam ? &*_inParam : nullptr; }
    const OutParam* getOutParam() const { return _outParam ? &*_outParam : nullptr; }

private:
    std::optional<InParam> _inParam;
    std::optional<OutParam> _outParam;
};

template <class InitParam, class InParam, class OutParam>
class FwInOutUIBase<InitParam, InParam, OutParam> : public FwInOutUIBase<InParam, OutParam> {
public:
    void initializeUI(InitParam initParam) {
        _initParam = std::move(initParam);
        initUI(*_initParam);
    }

protected:
    virtual void initUI(const InitParam& initParam) = 0;

    bool existsInitParam() const { return _initParam.has_value(); }
    /// Null before initializeUI.
    const InitParam* getInitParam() const { return _initParam ? &*_initParam : nullptr; }

private:
    std::optional<InitParam> _initParam;
};

}  // namespace tide
