#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "arcade/extras/roulette/roulette_rules.h"
#include "arcade/extras/roulette/roulette_spin.h"
#include "data/sound/sound_acc.h"
#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"
#include "framework/util/fw_index.h"
#include "framework/util/fw_timer.h"
#include "messages/home/roulette_messages.h"

namespace tide {

class FwPlayableAnimator;
class FwTextUIBase;
class RouletteBackEffUI;
class RouletteGaugeUI;
class RouletteSignalUI;
struct AppMobileTutorialCanvasCtrlMessage;

/// The medal roulette: a wheel of eight sectors that a tap starts and a second tap stops, paying the medals of the rank
/// drawn. After a prize an advert buys a double-up spin whose rate multiplies it. The wheel is free once its enable
/// time has passed, and a free spin makes the next one wait six hours; meanwhile each watched advert grants a spin.
///
/// The roulette tab starts it, forwards the player's taps and plays the adverts; the two talk through
/// `AppHomeRouletteCtrlMessage`.
class RouletteUI final : public FwAnimUIBase {
public:
    enum class TextType { Guide, Count };
    enum class State {
        In,
        StartIn,
        PushWaiting,
        SpinStarting,
        Spinning,
        SpinningWait,
        SpinDecelerating,
        Result,
        ResultAfter,
        Out,
        End,
        Stay,
        WaitGauge
    };

    static constexpr float RESULT_MEDAL_STARTING_TIME = 0.25f;
    static constexpr float RESULT_AFTER_TIME = 1.0f;
    static constexpr int ROTATE_SE_SAME_COUNT = 2;
    static constexpr std::array<SoundSe, 4> MEDAL_GET_SE_IDS{
        SoundSe::se_arcademenu_roulette_get002, SoundSe::se_arcademenu_roulette_get002,
        SoundSe::se_arcademenu_roulette_get001, SoundSe::se_arcademenu_roulette_get000};
    static constexpr std::array<SoundVoice, 4> MEDAL_GET_VOICE_IDS{
        SoundVoice::vo_arc_roulette_get_ll, SoundVoice::vo_arc_roulette_get_l, SoundVoice::vo_arc_roulette_get_m,
        SoundVoice::vo_arc_roulette_get_s};
    static constexpr std::array<SoundVoice, 4> MEDAL_GET_VOICE_IDS_BONUS{
        SoundVoice::vo_arc_fish_get_small_002, SoundVoice::vo_arc_fish_get_small_002,
        SoundVoice::vo_arc_fish_get_small_001, SoundVoice::vo_arc_fish_get_small_001};

    RouletteUI();

    /// Shows the wheel and brings it in.
    void startIn();
    /// Runs the coming-in again without a clip: after an advert, or when the wait is over.
    void restartIn() { _stateCtrl.changeState(State::In); }
    void startOut();
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    /// Once it has come in.
    bool isStay() const { return !_stateCtrl.checkCurrentState(State::In); }
    State getState() const { return _stateCtrl.getCurrentState(); }

    /// An advert has granted the next spin.
    void setViewdAd(bool flag);
    /// The player has tapped; a waiting state takes it.
    void setTapScreen(bool flag) { _isTapScreen = flag; }
    void setStatePushWaiting() { _stateCtrl.changeState(State::PushWaiting); }
    /// Double-up decorations in place of the prize labels, or the reverse.
    void setDoubleUp(bool flag);
    /// Once a multiplier spin has been counted the wheel holds its prizes again, and shows them; `isDoubleUp` still
    /// tells what the last spin was.
    void showPrizeFaces() { showFaces(false); }
    void setText(TextType type, std::string_view text);
    bool isTextUIReady() const;

    // What the last spins drew, and the wheel itself.
    RouletteAreaRank getTargetAreaRank() const { return _targetAreaRank; }
    RouletteAreaRankBonus getTargetAreaRankBonus() const { return _targetAreaRankBonus; }
    int getResultMedalNum() const { return _resultMedalNum; }
    int getAddMedal() const { return _addMedal; }
    bool isDoubleUp() const { return _isDoubleUp; }
    const RouletteSpin& getSpin() const { return *_rouletteSpin; }
    const RouletteRules::RankScores& getRankScores() const { return _rankScores; }

    void describe(Fields& fields) override;

private:
    enum class AnimId { In, Out, StartIn };
    enum class RouletteAnimId { Default, Spin, Stop0, Stop1, Stop2 };
    static constexpr std::array<RouletteAnimId, 4> STOP_ANIM_IDS{RouletteAnimId::Stop0, RouletteAnimId::Stop1,
                                                                 RouletteAnimId::Stop2, RouletteAnimId::Stop2};

    void processAwake() override;
    bool processPreLoadWait() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void processOnDestroy() override;

    void stateIn();
    void stateStartIn();
    void statePushWaiting();
    void stateWaitGauge();
    void stateSpinning();
    void stateSpinDecelerating();
    void stateResult();
    void stateResultAfter();
    void applyRotation();

    void startSpinning();
    void startWebAPI_Roulette();
    void startRouletteDoubleUp();
    void startResult();
    void endResult();
    void callbackRouletteSplitIndexChanged();
    bool isPlayable() const;
    int shownRank() const;
    bool onTutorialCanvas(AppMobileTutorialCanvasCtrlMessage& message);
    void playWheel(RouletteAnimId clip);
    void showFaces(bool isMultiplier);

    std::array<Ref<FwTextUIBase>, 1> _textUIs;
    Ref<FwPlayableAnimator> _rouletteAnimator;
    Ref<RouletteBackEffUI> _rouletteBackEffUI;
    Ref<RouletteSignalUI> _rouletteSignalUI;
    Ref<RouletteGaugeUI> _gaugeUI;
    Ref<SceneObject> _rouletteSpinObj;
    std::vector<Ref<FwTextUIBase>> _medalTextArray;
    std::vector<Ref<SceneObject>> _medalDoubleUpObjArray;
    FwStateSimpleController<State> _stateCtrl{State::End};
    FwTimeWaiter _timeWaiter;
    std::unique_ptr<RouletteSpin> _rouletteSpin;
    RouletteAreaRank _targetAreaRank = RouletteAreaRank::Small;
    RouletteAreaRankBonus _targetAreaRankBonus = RouletteAreaRankBonus::Small;
    RouletteRules::RankScores _rankScores;
    RouletteRules::RankBonusRates _rankBonusRates;
    std::array<SoundHandle, ROTATE_SE_SAME_COUNT> _seHandleIds{};
    FwIndex _seHandleIndex{ROTATE_SE_SAME_COUNT, true};
    SoundHandle _drumroll;
    bool _viewedAd = false;
    bool _isTapScreen = false;
    bool _isDoubleUp = false;
    int _addMedal = 0;
    int _resultMedalNum = 0;
    int _signalHierarchyIndex = 0;
};

}  // namespace tide
