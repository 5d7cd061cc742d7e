#pragma once

#include <string>

#include "data/ids/system_ids.h"
#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"
#include "framework/ui/fw_ui_button.h"
#include "framework/util/fw_timer.h"
#include "services/adverts/ad_manager.h"

namespace tide {

class ButtonUI;
class ButtonUIBase;
class FwPlayableAnimator;
class FwTextUIBase;
class FwUIButton;
class Image;
struct AppAdWindowUIMessage;
struct AppHomeLayoutCtrlMessage;
struct AppMobileApplicationStateMessage;
struct AppRodSelectUICtrlMessage;
struct AppRouletteGaugeCtrlMessage;

/// The title, the subtitle and the medal count of the advert offer: each comes in, stays and goes out.
class AdWindowTextPartUI : public FwAnimUIBase {
public:
    enum class State { In, Stay, Out, End };

    void startOut();
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    void setText(std::string_view text);

    void describe(Fields& fields) override;

protected:
    void show(std::string text);

private:
    void processAwake() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;

    std::array<Ref<FwTextUIBase>, 1> _textUIs;
    std::string _text;
    FwStateSimpleController<State> _stateCtrl{State::End};
};

/// Which offer the window makes.
enum class AdWindowMode { Relief, Extend, Count };

/// "Out of medals?" or "More time?".
class AdWindowTitleUI final : public AdWindowTextPartUI {
public:
    void startIn(AdWindowMode mode);
};

class AdWindowSubtitleUI final : public AdWindowTextPartUI {
public:
    void startIn(AdWindowMode mode);
};

/// The medals on offer.
class AdWindowMedalUI final : public AdWindowTextPartUI {
public:
    void startIn(std::string medalNum) { show(std::move(medalNum)); }
};

/// The burst of coins when the medals are paid.
class AdWindowMedalEffect final : public FwAnimUIBase {
public:
    void startIn();
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

private:
    enum class State { In, End, Stay };

    void processAwake() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;

    FwStateSimpleController<State> _stateCtrl{State::Stay};
};

/// Whether a finger rests on an offer's watch button. The offers' count-downs wait meanwhile, so that a press begun
/// in time still plays the advert when the finger lifts after the last second.
bool isOfferHeld(const Ref<ButtonUI>& watchButton);

/// What an offer that closes by itself says beside its count: that it closes, and in how many whole seconds ("Closes
/// by itself in 4 s"); at 0, that it is closing.
std::string offerClosingWords(int secondsLeft);

/// The ring that empties as the extension offer runs out.
class AdWindowGaugeUI final : public FwAnimUIBase {
public:
    enum class AnimId { In, Out, Loop };

    void startIn();
    void startOut();
    /// 0 to 1.
    void setGaugeRate(float rate);
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

    void describe(Fields& fields) override;

private:
    enum class State { In, Update, Out, End };

    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override;
    void onRouletteGauge(AppRouletteGaugeCtrlMessage& message);

    Ref<Image> _gaugeImage;
    FwStateSimpleController<State> _stateCtrl{State::End};
};

/// Offers a rewarded advert for medals: twenty when the player has run out (relief), or fifty and more time when a
/// play's time is up (extend, which declines by itself after five seconds). It plays the advert, pays once, and tells
/// the play or home how it went.
class AdWindowUI final : public FwAnimUIBase {
public:
    using Mode = AdWindowMode;
    enum class Scene { Home, Ingame, Count };
    enum class State {
        In,
        Stay,
        Out,
        End,
        SkipWait,
        AddMedal,
        PlayAd,
        LoadingAdUIOutWait,
        RodUIWait,
        StayExtend,
        Idle
    };
    enum class WindowAnimId { In, AllOut, Out };
    enum class SkipAnimId { In, Out };
    enum class ButtonId { End, Get, GetGauge, Skip };

    static constexpr float _timeExtend = 5;
    static constexpr float _timeSkip = 1;
    static constexpr int _reliefMedalNum = 20;
    static constexpr int _extendMedalNum = 50;

    void reliefStartIn(Scene scene);
    void extendStartIn(bool isTreasureStage);
    void startAddMedal();
    void startOut();
    bool isStay() const;

    /// Whether the last advert of an offer paid; the advert loading screen uses it up when it announces the medals.
    static bool isSuccessAd();
    static bool takeSuccessAd();

    bool forceResumePause() override;
    void describe(Fields& fields) override;

private:
    void processAwake() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;

    void stateRodUIWait();
    void stateIn();
    void stateStayExtend();
    void stateSkipWait();
    void stateOut();
    void statePlayAd();
    void stateLoadingAdUIOutWait();
    /// The steps of `AddMedal`: the game resumes, the medals are paid once the window has gone, the counter counts
    /// them up, the window closes.
    enum AddMedalStep { AddMedalResume, AddMedalPay, AddMedalCounting, AddMedalClose };
    void stateAddMedal(int step);
    void stateEnd();

    void fill();
    void onButton(uint32_t id, Ref<ButtonUIBase> button);
    void onSkip(FwUIButtonEvent event, uint32_t id);
    void onAdResult(AdResult result);
    void onAdWindowMessage(AppAdWindowUIMessage& message);
    void onHomeLayout(AppHomeLayoutCtrlMessage& message);
    void onRodSelect(AppRodSelectUICtrlMessage& message);
    void onApplicationState(AppMobileApplicationStateMessage& message);
    void onBackRelief();
    void onBackExtend();
    void skipOut();
    void offerAgain();
    void pauseForAdvert();
    void resumeAfterAdvert();
    void checkSkip();
    void playGaugeButton();
    void setBackKey();
    /// The seconds left of the extension offer, in the ring and in the line that says the play goes on to its result.
    void showSecondsLeft(int seconds);

    bool isInPlay() const { return _scene == Scene::Ingame; }

    Ref<ButtonUI> _buttonEnd;
    Ref<ButtonUI> _buttonGet;
    Ref<AdWindowTitleUI> _titleUI;
    Ref<AdWindowSubtitleUI> _subtitleUI;
    Ref<AdWindowMedalUI> _medalUI;
    Ref<AdWindowMedalEffect> _medalEffect;
    Ref<ButtonUI> _buttonGetGauge;
    Ref<FwPlayableAnimator> _animButtonGetGauge;
    Ref<AdWindowGaugeUI> _gauge;
    Ref<FwUIButton> _buttonSkip;
    Ref<FwPlayableAnimator> _animSkip;
    Ref<FwTextUIBase> _textExtend;
    Ref<FwPlayableAnimator> _animTextEntend;
    /// The line under the medals that says, in words, when the offer declines by itself.
    Ref<FwTextUIBase> _textTimeLeft;

    Mode _mode = Mode::Count;
    Scene _scene = Scene::Count;
    bool _isAdEnd = false;
    AdId _adType = AdId::Reward00;
    FwStateController<State> _stateCtrl{State::Stay};
    bool _isAd = false;
    bool _isRodUIOutEnd = false;
    FwTimer _timerExtend;
    FwTimer _timerSkip;
    bool _isPauseTimer = false;
    int _shownSeconds = 0;
    /// The advert manager may answer inside the call that starts the advert, when it refuses it.
    bool _isStartingAd = false;
    bool _wasRefused = false;
};

}  // namespace tide
