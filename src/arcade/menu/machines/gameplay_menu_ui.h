#pragma once

#include <array>
#include <optional>

#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"
#include "messages/menus/arcade_menu_messages.h"
#include "ui/widgets/hand_pad_setting_ui.h"

namespace tide {

class MachineSelectUI;

/// The arcade menu's Play item: the number of players, the controllers, and then the machine select, whose decided
/// machine it hands on with AppArcadeGameplayUIStateMessage. A game of one player on a touch screen goes straight
/// to the machines, and leaving them leaves this menu. In a layout: `{use: "layouts/arcade_menu/gameplay"}`.
class GameplayMenuUI final : public FwAnimUIBase {
public:
    enum class State {
        In,
        PlayerSelect,
        PlayerSelectOut,
        HandPadSetting,
        HandPadSettingCancelOut,
        HandPadSettingOut,
        MachineSelect,
        MachineSelectCancelOut,
        Out,
        End
    };
    enum class AnimId { In, Out };
    enum class PrefabType { PlayerSelect, HandPadSetting, MachineSelect, Count };
    enum class PosObjType { PlayerSelect, HandPadSetting, MachineSelect, Count };

    void startIn(std::optional<HandPadSettingResult> result = std::nullopt);
    void startOut();
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    State getState() const { return _stateCtrl.getCurrentState(); }
    Ref<MachineSelectUI> getMachineSelect() const { return _machineSelectUI; }

    void callbackPlayerSelectCanceled();
    void callbackPlayerSelectSelected(int /*selectedIndex*/) {}
    void callbackPlayerSelectDecided(int decidedIndex);
    void callbackHandPadSettingCanceled();
    void callbackMachineSelectCanceled();
    void callbackMachineSelectDecided(int decidedIndex);

    void describe(Fields& fields) override;

private:
    void processAwake() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override { _stateCtrl.update(); }
    void stateIn();
    void statePlayerSelect();
    void statePlayerSelectOut();
    void stateHandPadSetting();
    void stateHandPadSettingCancelOut();
    void stateMachineSelectCancelOut();
    void stateOut();
    void startMachineSelect();

    std::array<Ref<SceneObject>, toIndex(PrefabType::Count)> _prefabs;
    std::array<Ref<SceneObject>, toIndex(PosObjType::Count)> _posObjects;
    FwStateSimpleController<State> _stateCtrl{State::End};
    Ref<MachineSelectUI> _machineSelectUI;
    int32_t playerCount = 1;
};

}  // namespace tide
