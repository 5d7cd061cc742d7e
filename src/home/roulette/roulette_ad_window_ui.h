#pragma once

#include <array>
#include <string_view>

#include "data/sound/sound_ids.h"
#include "data/text/labels/text_game_mobile.h"
#include "engine/core/callback.h"
#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"
#include "framework/util/fw_timer.h"

namespace tide {

class AdWindowGaugeUI;
class ButtonUI;
class ButtonUIBase;
class FwPlayableAnimator;
class FwTextUIBase;
class FwUIButton;
class HalfFadeUI;
enum class AdResult;
struct AppMobileApplicationStateMessage;

/// The offer after a prize of the wheel: watch an advert to double it up. A gauge runs down five seconds with a
/// count beside it, and words that say the window closes by itself and in how many seconds; a skip button appears
/// after the first second; running out, skipping or the back key closes the window without the double-up. A watched
/// advert sets the result and closes it the same way.
class RouletteAdWindowUI final : public FwAnimUIBase {
public:
    enum class TextType { Title, Count };
    static constexpr float GAUGE_TIME = 5.0f;
    static constexpr float SKIP_TIME = 1.0f;

    void startIn(Action onClosed);
    void startOut();
    bool isStay() const;
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    bool isSkipShown() const { return _isSkipShown; }

    // The result, which the roulette tab reads.
    bool isDoubleUp = false;
    bool isEndAd = false;

    /// The number that the count shows with this much time left: 5, 4, 3, 2, 1, and 0 once it has run out.
    static int countShown(float restTime);

    void describe(Fields& fields) override;

private:
    enum class State { In, InButtons, Stay, PlayAd, Out, End };
    enum class WindowAnimId { In, Out };
    enum class PlayAdAnimID { Loop };
    enum class SkipAnimId { In, Out };
    enum class LeftTimeAnimId { UpdateTime };

    void processAwake() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void processOnDestroy() override;
    void stateIn();
    void stateInButtons();
    void showSkip(bool isShown);
    void armTimers();
    void showLeftTime(int count);
    void onPlayAd(uint32_t id, Ref<ButtonUIBase> button);
    void onSkip();
    void onAdvert(AdResult result);
    void onApplicationState(AppMobileApplicationStateMessage& message);
    void bindBackKey();

    FwStateSimpleController<State> _stateCtrl{State::End};
    Ref<ButtonUI> _playAdButton;
    Ref<FwPlayableAnimator> _playAdAnim;
    Ref<AdWindowGaugeUI> _gauge;
    FwTimer _gaugeTimer;
    Ref<FwUIButton> _skipButton;
    Ref<FwPlayableAnimator> _skipAnim;
    FwTimer _skipTimer;
    Ref<FwTextUIBase> _leftTimeText;
    Ref<FwPlayableAnimator> _leftTimeAnim;
    Ref<FwTextUIBase> _closingText;  ///< "Closes by itself in 4 s", with the count.
    bool _isPauseTimer = false;
    std::array<Ref<FwTextUIBase>, static_cast<size_t>(TextType::Count)> _textUIs;
    Ref<HalfFadeUI> _fade;
    Action _callback;
    bool _isSkipShown = false;
    int _shownCount = -1;
};

/// A short announcement over the roulette tab: its words in both text slots, one clip, and then the callback, which
/// takes it away.
class RouletteAnnounceUI : public FwAnimUIBase {
public:
    enum class TextType { Text1, Text2, Count };

    void startIn(Action onEnded);
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

    void describe(Fields& fields) override;

protected:
    /// With a sound that plays as it comes in, or none.
    RouletteAnnounceUI(TextGameMobile words, SoundSe sound);

private:
    enum class State { In, Out, End };
    enum class AnimId { In };

    void processAwake() override;
    void processPreLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;

    TextGameMobile _words;
    SoundSe _sound;
    FwStateSimpleController<State> _stateCtrl{State::End};
    Action _callback;
    std::array<Ref<FwTextUIBase>, static_cast<size_t>(TextType::Count)> _textUIs;
};

/// The short "double-up chance" that comes before the double-up spin.
class RouletteDoubleUpUI final : public RouletteAnnounceUI {
public:
    RouletteDoubleUpUI() : RouletteAnnounceUI(TextGameMobile::Mobile_Roulette_DoubleUpChance, SoundSe::Invalid) {}
};

}  // namespace tide
