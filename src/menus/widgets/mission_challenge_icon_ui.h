#pragma once

#include <array>

#include "framework/script/fw_script_base.h"
#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"

namespace tide {

/// Hides the object it is on where effects are switched off; no device of this game switches them off.
class MobileCheckActiveUI final : public FwScriptBase {
private:
    void processAwake() override;
};

/// A mission challenge's icon: it pops in, waits with its face (open, won or lost), and goes.
class MobileMissionChallengeIconUI final : public FwAnimUIBase {
public:
    enum class IconType { Default, Success, Failed, Count };

    void initScript() {}
    void startIn();
    void startOut();
    /// Takes effect at once, shown or not.
    void updateIcon(IconType type);
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

    void describe(Fields& fields) override;

private:
    enum class State { In, Wait, Out, End };
    enum class AnimId { In, Out };

    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override;

    std::array<Ref<SceneObject>, toIndex(IconType::Count)> _iconObjs;
    FwStateSimpleController<State> _stateCtrl{State::End};
};

}  // namespace tide
