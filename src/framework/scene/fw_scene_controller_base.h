#pragma once

#include "framework/script/fw_script_base.h"

namespace tide {

/// Builds and runs one part of a screen.
///
/// It requests its assets in processPreLoad and waits for them in processPreLoadWait, makes its panels in processLoad
/// and waits for them in processLoadWait. It is then held until the whole screen has loaded, so that in
/// processInitialize it may rely on the other controllers. Its update is switched on for it.
class FwSceneControllerBase : public FwScriptBase {
public:
    /// The director's leave to initialize.
    void initializable() { _isInitializable = true; }
    /// The screen is now in full view.
    virtual void callbackMaskOutEnded() {}
    /// Whether what it shows is whole, so that the mask over its coming screen may lift: asked once a frame once the
    /// screen is ready, until the mask begins to lift. The mask waits for it a few seconds at most.
    virtual bool isReadyToUncover() const { return true; }

protected:
    void processAwake() override { setScriptKind(ScriptKind::Scene); }
    bool processPreparation() override { return _isInitializable; }
    void processInitialize() override { setUpdateFlag(UpdateType::Update, true); }

private:
    bool _isInitializable = false;
};

}  // namespace tide
