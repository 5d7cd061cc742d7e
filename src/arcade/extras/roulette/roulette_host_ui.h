#pragma once

#include "framework/media/assets/fw_asset_request_pack.h"
#include "framework/ui/fw_anim_ui_base.h"
#include "messages/home/roulette_messages.h"

namespace tide {

class ButtonUI;
class ButtonUIBase;
class RouletteButtonUI;
class RouletteMedalGetUI;
class RouletteTextUI;
class RouletteUI;
enum class AdResult;

/// The medal roulette with everything around it, as the roulette tab plays it: the sea, a tap anywhere to start and
/// stop the wheel, the board of medals won, the double-up offer, the advert spins and the countdown. The roulette's
/// own screen and the arcade menu place one; it loads its panels itself and shows nothing until startIn. A pad plays it
/// too: decide for the tap and for the double-up, cancel to let the offer go.
class RouletteHostUI final : public FwAnimUIBase {
public:
    void startIn();
    /// Hides everything; the wheel's state is kept for the next startIn.
    void startOut();
    bool isEnd() const { return !_isShown; }
    /// Between spins: nothing is under way that leaving would cut short.
    bool canLeave() const;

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
    /// The pad plays the wheel and its offer as touches do.
    void readPad();
    void onDoubleUpAdvert(AdResult result);
    void onSpinAdvert(AdResult result);
    void showOffer(bool isShown);
    void showWait(bool isShown);

    FwAssetRequestPack _pack;
    Ref<FwUIBase> _stage;
    Ref<RouletteUI> _wheel;
    Ref<RouletteMedalGetUI> _board;
    Ref<RouletteButtonUI> _adButton;
    Ref<RouletteTextUI> _countdown;
    Ref<ButtonUI> _tapScreen;
    Ref<ButtonUI> _doubleUp;
    Ref<ButtonUI> _skip;
    Ref<SceneObject> _offer;
    bool _isShown = false;
    bool _isStarted = false;
    bool _isTapAwaited = false;
    bool _isWaitShown = false;
    bool _isBoardOut = false;
};

}  // namespace tide
