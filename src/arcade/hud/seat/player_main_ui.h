#pragma once

#include <array>
#include <map>

#include "arcade/hud/seat/player_seat_ui_base.h"
#include "data/app_def.h"
#include "framework/ui/fw_ui_button.h"
#include "messages/hud/hud_params.h"

namespace tide {

class FangGetUI;
class FishGetUIController;
class FwTextUIBase;
class MobileRodConfirmSelectUI;
class PlayerGoldFloatTabUI;
class PlayerNetUI;
class PlayerRodSelectUI;
class PlayerRodTabUI;

class AppFishStateMessage;
struct AppFangGetUICtrlMessage;
struct AppFangGetUIStateMessage;
struct AppFishingPlayerRodSelectUIMessage;
struct AppGoldFloatGetUICtrlMessage;
struct AppGoldFloatTabUICtrlMessage;
struct AppJewelGetUICtrlMessage;
struct AppNetStateMessage;
struct AppRodSelectUICtrlMessage;
struct AppRodSelectUIStateMessage;
struct AppStageFadeUIStateMessage;

/// One seat's display: the strip of rods and the tab of the chosen rod, the stock of gold floats, and the net with
/// the catch that it lands. It is where a landed fish is handed over to the catch presentation.
///
/// The scene makes it hidden; the ShowUI seat command shows it, and a stage fade-in hides it again.
class PlayerMainUI final : public PlayerSeatUIBase {
public:
    TIDE_MEMBER_ENUM(AnimId, int32_t, RodSelectIn, RodSelectOut);
    TIDE_MEMBER_ENUM(PrefabType, int32_t, Net, FishGet, FangGet, RodSelectConfirm, Count);
    TIDE_MEMBER_ENUM(PosObjType, int32_t, Low, High, Credit, Count);
    TIDE_MEMBER_ENUM(TextType, int32_t, SkillMedalNum, Count);

    // Called by the scene.
    void startRodSelectAnimation() { playAnimation(AnimId::RodSelectIn); }
    /// Shows the seat's stock of gold floats afresh.
    void resetStation(const StationResetParam& param);
    /// Shows or hides the button that confirms the rod.
    void setActiveRodSelect(bool isActive);
    /// The rods' icons, by rod type, on the tutorial canvas.
    std::map<int, Vec2> getRodButtonPosList() const;
    void setText(TextType type, std::string_view text);
    void setRodCancelButtonEnable(bool /*enable*/) {}
    // The handlers of a button that cancels the rod; the seat's layout holds none.
    void callbackRodCancelButtonEvent(FwUIButtonEvent event, uint32_t buttonId);
    void callbackIconTouched(AppDef::RodType rodType, uint32_t scriptUId);

    Ref<PlayerRodSelectUI> getRodSelectUI() const { return _rodSelectUI; }
    Ref<PlayerNetUI> getNetUI() const { return _netUI; }
    /// The plate that names the rod in hand while the float is out.
    Ref<MobileRodConfirmSelectUI> getRodInHandUI() const { return _rodSelectConfirmUI; }
    Ref<PlayerGoldFloatTabUI> getGoldFloatTabUI() const { return _goldFloatTabUI; }
    Ref<PlayerRodTabUI> getRodTabUI() const { return _rodTabUI; }

    void describe(Fields& fields) override;

private:
    void processAwake() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processOnDestroy() override;
    /// Tells the advert window that the rods have gone.
    void onOutEnd() override;

    void startRodSelectInAnimation();
    void startRodSelectOutAnimation();
    void startOutForAdWindow();
    /// Hands a landed fish to the net and, once it is in, to the catch presentation.
    void startFishGet(const AppFishStateMessage& message);

    void callbackRodSelectUICtrl(AppRodSelectUICtrlMessage& message);
    void callbackRodSelectUIState(AppRodSelectUIStateMessage& message);
    void callbackFishState(AppFishStateMessage& message);
    void callbackNetState(AppNetStateMessage& message);
    void callbackStageFadeUIState(AppStageFadeUIStateMessage& message);
    void callbackFangGetUICtrl(AppFangGetUICtrlMessage& message);
    void callbackFangGetUIState(AppFangGetUIStateMessage& message);
    void callbackGoldFloatGetUICtrl(AppGoldFloatGetUICtrlMessage& message);
    void callbackGoldFloatTabUICtrl(AppGoldFloatTabUICtrlMessage& message);
    void callbackFishingPlayerRodSelectUI(AppFishingPlayerRodSelectUIMessage& message);
    void callbackJewelGetUICtrl(AppJewelGetUICtrlMessage& message);

    std::array<Ref<SceneObject>, toIndex(PrefabType::Count)> _prefabObjects;
    std::array<Ref<SceneObject>, toIndex(PosObjType::Count)> _posObjects;
    std::array<Ref<FwTextUIBase>, toIndex(TextType::Count)> _textUIs;
    Ref<PlayerRodSelectUI> _rodSelectUI;
    Ref<PlayerRodTabUI> _rodTabUI;
    Ref<PlayerGoldFloatTabUI> _goldFloatTabUI;
    Ref<PlayerNetUI> _netUI;
    Ref<FishGetUIController> _fishGetUICtrl;
    Ref<FangGetUI> _fangGetUI;
    Ref<MobileRodConfirmSelectUI> _rodSelectConfirmUI;
};

}  // namespace tide
