#pragma once

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "data/screen_enums.h"
#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"
#include "framework/util/fw_timer.h"

// Three widgets of an arcade machine's screen: the medal box of a seat, the notice of missions cleared and the
// pause menu's caption that the medals are returned. Whoever places one drives it by the calls below.
namespace tide {

class Canvas;
class FwLabelSpriteReference;
class FwPlayableAnimator;
class FwRichTextRubyUI;
class FwTextUIBase;
class Image;
class Sprite;
class TextMaterial;

/// The looks of the box that its second animator shows: full, and empty.
enum class MedalBoxLook { MaxOff, MaxOn, ZeroOff, ZeroOn, None };

/// The looks that a change of the box's count from `before` to `after` calls for, at most one of each pair: empty
/// when it falls to 0, not empty when it rises from 0, full when it reaches the most, not full when it falls below.
std::vector<MedalBoxLook> medalBoxLooksOfChange(int before, int after, int maxCount);
/// The count shown `elapsedRate` (0 to 1) into a count-up from `start` to `target`.
int medalBoxCountAt(int start, int target, float elapsedRate);

/// A seat's medals (or its fishing medals) in a box: it counts up to a new total, takes medals out at once, and shows
/// an empty look and a full look.
class ArcadeMedalBoxUI : public FwAnimUIBase {
public:
    enum class TextType { MedalCount, BestRecord, Count };
    enum class GuideTextType { GuideWithdrawMoney, GuideDepositMoney, NextText, NextCount, NextOK, Count };
    enum class GuideType { WithdrawMoney, DepositMoney, Count };
    enum class GuideDispType { Single, Multi, Invalid = -1 };
    enum class State { In, Stay, CountUp, Out, End };

    static constexpr float COUNTUP_TIME = 1.0f;
    static constexpr float COUNTUP_SE_TIME = 0.05f;
    static constexpr int PARTICLE_INTERVAL = 5;
    static constexpr int MAX_MEDAL_COUNT = 999'999'999;
    /// A count-up longer than this sweeps in one second; a shorter one counts one medal a frame.
    static constexpr int ONE_BY_ONE_MAX = 60;

    // Showing.
    void startIn(int initMedalCount, bool isHierarchyLast);
    void startOut();
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    State getState() const { return _stateCtrl.getCurrentState(); }

    // Counting.
    void startMedalCountUp(int targetMedal);
    void startMedalCountUp_AddVer(int addMedal) { startMedalCountUp(_targetMedalCount + addMedal); }
    void startMedalCountUp_TargetAddVer(int addMedal);
    void forceEndMedalCountUp();
    void forceCountUpEnd();
    /// Answers whether the medals were taken.
    bool withdrawMedal(int medalCount);
    void forceMedalSet(int medalCount);
    void setupMedalCount(int medalCount, ArcadeMedalBoxType moneyType);
    int getCurrentMedalCount() const { return _currentMedalCount; }
    int getTargetMedalCount() const { return _targetMedalCount; }

    // The box's kind and look.
    void changeMedalBoxType(ArcadeMedalBoxType moneyType);
    void setupMedalBoxType(ArcadeMedalBoxType medalBoxType);
    void setMedalDispCount(int medalCount);
    void upateMedalDispCount() { setMedalDispCount(_currentMedalCount); }
    void playMedalZeroAnimation(bool isOn, bool isImmidiate);
    void playMedalMaxAnimation(bool isOn, bool isImmidiate);
    /// The look that the box last played.
    MedalBoxLook getBoxLook() const { return _boxLook; }
    void setBoxPriority(bool isHigh, bool isBoxOnly);
    void destroyOverrideCanvas();
    void setBoxDrawFlag(bool isDraw);
    bool getBoxDrawFlag() const;

    // Words.
    void setText(TextType textType, std::string_view text);
    void setGuideText(GuideTextType guideTextType, std::string_view text);
    bool isTextUIReady() const;
    bool isGUideTextUIReady() const;

    bool forceResumePause() override;
    /// The medals of every seat of the machine, each asked apart; a seat that nobody answers for has none.
    static int getPlayerStationTotalMedalCount();
    void setMachineDevDipsUpdate(bool isEnable) { _isMachineDevDipsUpdate = isEnable; }
    void setupGuide(GuideDispType /*guideDispType*/) {}
    void updateNextMachineDevelop() {}

    void describe(Fields& fields) override;

protected:
    virtual void stateIn();
    virtual void stateStay() {}
    virtual void stateCountUp();
    virtual void stateOut();
    virtual void stateEnd() {}

    void processAwake() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;

private:
    enum class AnimId { In, MedalUp, Out };

    void playBoxLook(MedalBoxLook look, float normalizedTime, bool isImmediate);
    void playLooksOfChange(int before, int after, bool isImmediate);
    void playParticle(int counter, uint32_t particleId);

    Ref<FwPlayableAnimator> _boxAnimator;
    Ref<Image> _iconImage;
    std::array<Ref<Sprite>, toIndex(ArcadeMedalBoxType::Count)> _iconSprites;
    std::array<Ref<TextMaterial>, toIndex(ArcadeMedalBoxType::Count)> _textMaterials;
    std::array<Ref<FwTextUIBase>, toIndex(TextType::Count)> _textUIs;
    std::array<Ref<FwTextUIBase>, toIndex(GuideTextType::Count)> _guideTextUIs;
    std::vector<Ref<Canvas>> _overrideCanvas;
    Ref<SceneObject> _guideObj;
    std::array<Ref<Image>, toIndex(GuideType::Count)> _guideImages;
    Ref<FwLabelSpriteReference> _guideSpriteRef;
    Ref<SceneObject> _medalBoxTransform;
    Ref<SceneObject> _machineNextCount;
    Ref<SceneObject> _machineNextOK;
    std::vector<Ref<Image>> _boxImages;
    std::vector<Ref<Image>> _machineDevImages;
    Ref<SceneObject> _machineNextObject;
    Ref<SceneObject> _infomationObject;
    std::vector<Ref<FwTextUIBase>> _textDispUIs;

    FwStateSimpleController<State> _stateCtrl{State::End};
    ArcadeMedalBoxType _moneyType = ArcadeMedalBoxType::Medal;
    int _maxMedalCount = MAX_MEDAL_COUNT;
    int _countUpStartedMedalCount = 0;
    int _currentMedalCount = 0;
    int _targetMedalCount = 0;
    FwTimer _countUpTimer;
    FwTimer _countUpSETimer;
    std::array<int, 2> _particlePlayCounts{};
    bool _isMachineDevDipsUpdate = true;
    MedalBoxLook _boxLook = MedalBoxLook::None;
};

/// Shows the texts of missions cleared one after another, each for a second.
class ArcadeMissionNoticeUI : public FwAnimUIBase {
public:
    static constexpr float STAY_TIME = 1.0f;
    enum class State { In, Stay, Out, End };

    /// A text given while another shows waits its turn.
    void startIn(const std::string& missionText);
    void startOut();
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    size_t getQueuedCount() const { return _missionTextQueue.size(); }

    void describe(Fields& fields) override;

protected:
    virtual void stateIn();
    virtual void stateStay();
    virtual void stateOut();
    virtual void stateEnd() {}

    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override;

private:
    enum class AnimId { In, Out };

    void showText(const std::string& text);

    Ref<FwRichTextRubyUI> _clearText;
    Ref<FwRichTextRubyUI> _missionText;
    FwStateSimpleController<State> _stateCtrl{State::End};
    std::deque<std::string> _missionTextQueue;
    FwTimeWaiter _timeWaiter;
};

/// The pause menu's caption that the medals held are returned.
class PauseMenuMedalReturnUI final : public FwAnimUIBase {
public:
    enum class TextType { MedalReturn, Count };

    void initScript() {}
    void startIn();
    void startOut();
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    void setText(TextType textType, std::string_view text);
    bool isTextUIReady() const;

    void describe(Fields& fields) override;

private:
    enum class State { In, Stay, End };
    enum class AnimId { In };

    void processAwake() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;

    std::array<Ref<FwTextUIBase>, toIndex(TextType::Count)> _textUIs;
    FwStateSimpleController<State> _stateCtrl{State::End};
};

}  // namespace tide
