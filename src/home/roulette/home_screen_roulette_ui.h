#pragma once

#include "engine/core/callback.h"
#include "framework/media/assets/fw_asset_request_pack.h"
#include "framework/script/fw_state_controller.h"
#include "home/roulette/roulette_ad_window_ui.h"
#include "ui/tabs/home_screen_base_ui.h"

namespace tide {

class ButtonUI;
class ButtonUIBase;
class RouletteButtonUI;
class RouletteMedalGetUI;
class RouletteTextUI;
class RouletteUI;
enum class AdResult;
struct AppCmnMedalRankUICtrlMessage;
struct AppHomeRouletteCtrlMessage;
struct AppMobileTutorialCanvasCtrlMessage;

/// The "+1 spin" that an advert brings, shown on its own before the wheel comes back.
class HomeRoulettePlusCountUI final : public RouletteAnnounceUI {
public:
    HomeRoulettePlusCountUI()
        : RouletteAnnounceUI(TextGameMobile::Mobile_Roulette_PlusCount, SoundSe::se_common_infight_max) {}
};

/// The roulette tab of home. It holds the medal roulette and everything round it: the tap anywhere that starts and
/// stops the wheel, the board of the medals won, the offer to double them up for an advert and the double-up spin,
/// and, while the wheel rests, the countdown to the next free spin with the button that trades an advert for a spin.
class HomeScreenRouletteUI final : public HomeScreenBaseUI {
public:
    enum class State { In, Stay, Out, End, ChangeEnableRoulette, ViewAd, AdWindow, DoubleUp };
    enum class Mode { EnableRoulette, DisableRoulette };
    /// The place of the last normal spin before any has ended; 0 is the top prize.
    static constexpr int NoAreaRank = 4;

    HomeScreenRouletteUI() : HomeScreenBaseUI(HomeScreenType::Roulette) {}

    void startIn() override;
    void startOut() override;
    bool isStay() const override { return _stateCtrl.checkCurrentState(State::Stay); }
    bool isEnd() const override { return _stateCtrl.checkCurrentState(State::End); }

    /// Shows the countdown and the advert spin button.
    void startDispNextRoulette();
    /// Takes the countdown away and brings the wheel back playable, announcing the spin when `isPlusCountEffect`.
    void changeEnableRoulette(bool isPlusCountEffect);
    void startAd();
    void plusCountEffect();
    void requestReview();
    void setBackKey();

    // Where it stands, for those who check it.
    State getState() const { return _stateCtrl.getCurrentState(); }
    Mode getMode() const { return _mode; }
    int getAreaRank() const { return _areaRank; }
    Ref<RouletteUI> getRoulette() const { return _roulette; }

    void describe(Fields& fields) override;

private:
    void processAwake() override;
    void processPreLoad() override;
    bool processPreLoadWait() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void processOnDestroy() override;

    void changeState(State state, int step = 0);
    void stateIn(int step);
    void stateOut(int step);
    void stateChangeEnableRoulette(int step);
    void stateViewAd(int step);
    void stateAdWindow(int step);
    void stateDoubleUp(int step);

    void onRoulette(AppHomeRouletteCtrlMessage& message);
    void onMedalRank(AppCmnMedalRankUICtrlMessage& message);
    void onTutorialCanvas(AppMobileTutorialCanvasCtrlMessage& message);
    void onTapScreen(uint32_t id, Ref<ButtonUIBase> button);
    void onAdvert(AdResult result);
    void onAdWindowMade(Ref<RouletteAdWindowUI> window);
    void onAdWindowClosed();
    /// Plays an announcement that has been made, or reports `what` could not be, and goes on to `nextStep` after.
    void playAnnouncement(Ref<RouletteAnnounceUI> overlay, std::string_view what, int nextStep);

    Ref<RouletteUI> _roulette;
    Ref<RouletteMedalGetUI> _getMedal;
    Ref<RouletteTextUI> _text;
    Ref<RouletteButtonUI> _button;
    Ref<ButtonUI> _tapScreen;
    Ref<RouletteAdWindowUI> _rouletteAdWindow;
    FwStateController<State> _stateCtrl{State::End};
    Mode _mode = Mode::EnableRoulette;
    bool _isPlusCountEffect = false;
    int _areaRank = NoAreaRank;

    /// Where the wheel with its board, and the countdown with the advert button, are put.
    Ref<SceneObject> _wheelPlace;
    Ref<SceneObject> _sidePlace;
    /// Where the wheel stands while nothing stands beside it: before a spin, with no countdown, no advert button and
    /// no board or offer of a prize, it keeps the middle of the tab rather than leave its right half empty.
    Vec2 _wheelAlonePlace{0, 0};
    bool _isBesidePlaceKept = false;
    Vec2 _wheelBesidePlace{0, 0};
    /// Whether nothing stands beside the wheel now.
    bool isWheelAlone() const;
    /// Eases the wheel towards the middle or its place beside the countdown, once a frame.
    void placeWheel(float seconds);
    FwAssetRequestPack _pack;
    bool _isAdWindowRequested = false;
    /// A board of medals is out, whose counting ends with the countdown.
    bool _isGetMedalPending = false;
    int _tapScreenHierarchyIndex = 0;
};

}  // namespace tide
