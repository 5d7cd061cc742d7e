#pragma once

#include <array>
#include <string_view>

#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"
#include "framework/util/fw_date_timer.h"
#include "framework/util/fw_timer.h"
#include "messages/home/roulette_messages.h"
#include "ui/panels/app_anim_ui_base.h"

// The small panels round the roulette wheel. The wheel owns the back effect, the signal and the gauge; the roulette tab
// owns the medal board, the advert spin button and the countdown.
namespace tide {

class ButtonUI;
class FwTextUIBase;
class Image;
class Sprite;

/// The burst of light behind a Jackpot. It stays until its owner hides it.
class RouletteBackEffUI final : public FwAnimUIBase {
public:
    void startIn();
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

private:
    enum class State { Stay, End };
    enum class AnimId { BackEff };

    void processInitialize() override;
    void processUpdate() override { _stateCtrl.update(); }

    FwStateSimpleController<State> _stateCtrl{State::End};
};

/// The sign in the middle of the wheel that reads "start" or "stop". The tutorial lifts it above its dimming.
class RouletteSignalUI final : public AppAnimUIBase {
public:
    enum class SignalType { Start, Stop, Count };

    void changeSignal(SignalType type);
    /// Shows the sign, resting.
    void startSignalStay(SignalType type);
    /// Pressed, then gone.
    void startSignalPush(SignalType type);
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

    void describe(Fields& fields) override;

private:
    enum class State { Stay, Push, End };
    enum class AnimId { StartPush, StartStay, StopPush, StopStay };

    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override { _stateCtrl.update(); }

    Ref<Image> _signalImage;
    std::array<Ref<Sprite>, 2> _signalSprites;
    FwStateSimpleController<State> _stateCtrl{State::End};
};

/// The bar that fills while the prize is drawn: to nine tenths in 3 s, then the rest in half a second once the draw has
/// answered.
class RouletteGaugeUI final : public FwAnimUIBase {
public:
    static constexpr float _targetValue90 = 0.9f;
    static constexpr float _targetValueMax = 1.0f;
    static constexpr float _waitTime90 = 3.0f;
    static constexpr float _waitTimeMax = 0.5f;

    void startIn();
    void startOut();
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    float getFillAmount() const;

    void describe(Fields& fields) override;

private:
    enum class State { In, Gauge90, WaitConnecting, GaugeMax, Out, End };
    enum class AnimId { In, Out, Loop };

    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override { _stateCtrl.update(); }
    bool onGaugeCtrl(AppRouletteGaugeCtrlMessage& message);
    void keepLooping();
    void setFill(float amount);

    FwStateSimpleController<State> _stateCtrl{State::End};
    Ref<Image> _gaugeImage;
    FwTimeWaiter _timer;
    bool _isEndConnecting = false;
    float _fill = 0;
};

/// The board that announces the medals won, and pays them.
class RouletteMedalGetUI final : public FwAnimUIBase {
public:
    enum class TextType { Medal, Count };
    static constexpr std::array<int, 4> ANIM_IDS{0, 1, 2, 2};

    void startIn(RouletteAreaRank areaRank, int addMedal, bool isOutMedalGetUI);
    void startIn(RouletteAreaRankBonus areaRankBonus, int addMedal, bool isOutMedalGetUI);
    /// Sends the board away; with the flag the medal counter counts the medals up.
    void setGetMedalEnd(bool isPlayMedalEffect);
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    bool isAdWindow() const { return _stateCtrl.checkCurrentState(State::AdWindow); }
    void setText(TextType type, std::string_view text);
    void setTextActive(TextType type, bool active);

    void describe(Fields& fields) override;

private:
    enum class State { In, Medal, Out, Stay, AdWindow, End };
    enum class AnimId { GetJackpot, GetLarge, GetMedium, Out1, Out2 };

    void processAwake() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override { _stateCtrl.update(); }
    void show(int rank);
    int shownRank() const;

    Ref<Image> _boardImage;
    std::array<Ref<Sprite>, 4> _boardSprites;
    Ref<Image> _decoImage;
    std::array<Ref<Sprite>, 4> _decoSprites;
    std::array<Ref<FwTextUIBase>, 1> _textUIs;
    FwStateSimpleController<State> _stateCtrl{State::End};
    int _addMedal = 0;
    RouletteAreaRank _areaRank = RouletteAreaRank::Count;
    RouletteAreaRankBonus _areaRankBonus = RouletteAreaRankBonus::Count;
    bool _isOutMedalGetUI = false;
    int _tmpAddMedal = 0;
};

/// The button that trades an advert for one more spin, with what is left of today's allowance.
class RouletteButtonUI final : public FwAnimUIBase {
public:
    enum class TextType { Count };

    void startIn();
    void startOut();
    bool isStay() const { return _stateCtrl.checkCurrentState(State::Stay); }
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    int getCountMax() const { return _countMax; }
    int getCountRemain() const { return _countRemain; }
    /// What a press does; the button calls it.
    void onClick();
    /// A decide on the pad: the press with the button's sound, when it takes one.
    void push();

    void describe(Fields& fields) override;

private:
    enum class State { In, Stay, Out, End };
    enum class AnimId { In, Out };

    void processAwake() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override { _stateCtrl.update(); }

    std::array<Ref<FwTextUIBase>, 1> _textUIs;
    Ref<ButtonUI> _button;
    FwStateSimpleController<State> _stateCtrl{State::End};
    int _countMax = 3;
    int _countRemain = 3;
};

/// The countdown to the next free spin. When it runs out it tells the tab, once.
class RouletteTextUI final : public FwAnimUIBase {
public:
    enum class TextType { UntilNext, Remain, Time, Count };

    void startIn();
    void startOut();
    bool isStay() const { return _stateCtrl.checkCurrentState(State::Stay); }
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

    void describe(Fields& fields) override;

private:
    enum class State { In, Stay, Out, End };
    enum class AnimId { In, Out };

    void processAwake() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override { _stateCtrl.update(); }
    void updateTime();
    void setText(TextType type, std::string_view text);

    std::array<Ref<FwTextUIBase>, 3> _textUIs;
    FwStateSimpleController<State> _stateCtrl{State::End};
    FwDateTimer _nextTimer;
};

}  // namespace tide
