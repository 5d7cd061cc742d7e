#pragma once

#include "engine/core/named_enum.h"
#include "framework/media/assets/fw_asset_request_pack.h"
#include "framework/scene/fw_scene_director_base.h"
#include "messages/home/roulette_messages.h"

namespace tide {

class ButtonUI;
class ButtonUIBase;
class FwSceneDirectorDef;
class RouletteButtonUI;
class RouletteMedalGetUI;
class RouletteTextUI;
class RouletteUI;
enum class AdResult;

/// The roulette on a screen of its own, for trying it out: `--screen Roulette`. It plays the roulette tab's side of
/// the exchange with the wheel: the taps, the medal board, the double-up offer, the advert spins and the countdown.
TIDE_ENUM(RouletteScreenType, int32_t, Roulette = 110);

class RouletteSceneDirector final : public FwSceneDirectorBase {
public:
    /// Enters the screen under its name.
    static void registerIn(FwSceneDirectorDef& directors);

private:
    void processAwake() override;
    void processPreLoad() override;
    bool processPreLoadWait() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;

    bool onRoulette(AppHomeRouletteCtrlMessage& message);
    void onButton(uint32_t id, Ref<ButtonUIBase> button);
    void onDoubleUpAdvert(AdResult result);
    void onSpinAdvert(AdResult result);
    void showOffer(bool isShown);
    void showWait(bool isShown);

    FwAssetRequestPack _pack;
    Ref<RouletteUI> _wheel;
    Ref<RouletteMedalGetUI> _board;
    Ref<RouletteButtonUI> _adButton;
    Ref<RouletteTextUI> _countdown;
    Ref<ButtonUI> _tapScreen;
    Ref<ButtonUI> _doubleUp;
    Ref<ButtonUI> _skip;
    Ref<SceneObject> _offer;
    bool _isTapAwaited = false;
    bool _isWaitShown = false;
    bool _isBoardOut = false;
};

}  // namespace tide
