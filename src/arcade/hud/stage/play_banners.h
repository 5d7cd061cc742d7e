#pragma once

#include "framework/script/fw_state_controller.h"
#include "ui/panels/app_anim_ui_base.h"

namespace tide {

class FwParticle;
class FwTextUIBase;

/// "Start fishing!", inside the stage's start banner, when the player may begin.
class MobileInGameStartFishingUI final : public AppAnimUIBase {
public:
    void startIn();
    void startOut();
    void startDispEnd();
    void startUpdate(int /*remainnum*/) {}
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

    void describe(Fields& fields) override;

private:
    enum class State { In, Stay, Out, DispEnd, End, Count };
    enum class AnimId { In, Out };

    void processAwake() override;
    void processUpdate() override;

    FwStateSimpleController<State> _stateCtrl{State::Count};
    Ref<FwParticle> _effect;
};

/// The banner that opens a stage. It tells the stage when it has played, and waits for fishing to start.
class MobileInGameStartUI final : public AppAnimUIBase {
public:
    void startIn();
    void startOut();
    void startEnd();
    void startDispEnd();
    void startFishing();
    void startUpdate(int /*remainnum*/) {}
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

    void describe(Fields& fields) override;

private:
    enum class State { In, Stay, CheckAnime, Out, DispEnd, End };
    enum class AnimId { In, Out };

    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override;

    FwStateSimpleController<State> _stateCtrl{State::End};
    Ref<MobileInGameStartFishingUI> _startFishingUI;
};

/// The banner that closes the play. It tells the stage when it has played and when it has gone.
class MobileInGameFinishUI final : public AppAnimUIBase {
public:
    enum class State { In, Stay, CheckAnime, Out, DispEnd, End };

    void startIn();
    void startEnd();
    void SetState(State state) { _stateCtrl.changeState(state); }
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

private:
    enum class AnimId { In, Out };

    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override;
    void startOut();

    FwStateSimpleController<State> _stateCtrl{State::End};
};

}  // namespace tide
