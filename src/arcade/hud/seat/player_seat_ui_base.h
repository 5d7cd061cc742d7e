#pragma once

#include "framework/media/assets/fw_asset_request_pack.h"
#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"

namespace tide {

/// What the halves of one seat's display share: they belong to a seat, come in with it and go out with it, and are
/// hidden until the seat shows them. The main object, the seat's own frame, stays hidden for a seat that the computer
/// plays.
class PlayerSeatUIBase : public FwAnimUIBase {
public:
    // Called by the scene.
    void initScript(int playerIndex, bool isCPU);
    /// Shows the panel, and comes in unless it is already there.
    void startIn();
    void startOut();

    bool isStay() const { return _stateCtrl.checkCurrentState(State::Stay); }
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    int getPlayerIndex() const { return _selfPlayerIndex; }

    void describe(Fields& fields) override;

protected:
    TIDE_MEMBER_ENUM(State, int32_t, In, Stay, Out, End);

    /// Once, when the way out has played to its end; the panel stays as it is unless this hides it.
    virtual void onOutEnd() {}

    void processAwake() override;
    void processPreLoad() override;
    bool processPreLoadWait() override { return _assetRequestPack.isDone(); }
    void processInitialize() override;
    void processUpdate() override;
    void callbackActiveChanged(bool /*isActive*/) override {}

    Ref<SceneObject> _mainObject;
    int _selfPlayerIndex = 0;
    bool _isCPU = false;

private:
    void stateIn(int step);
    void stateOut(int step);

    FwStateController<State> _stateCtrl{State::End};
    FwAssetRequestPack _assetRequestPack;
};

}  // namespace tide
