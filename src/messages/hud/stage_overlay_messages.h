#pragma once

#include <memory>
#include <vector>

#include "data/app_def.h"
#include "framework/message/fw_message.h"
#include "messages/hud/hud_params.h"

namespace tide {

/// Announces the arrival of a fish.
struct AppAlertUICtrlMessage final : FwMessage {
    enum class AlertType {
        Monster,
        MonsterGold,
        Legend,
        LegendGold,
        Great,
        Key,
        TreasureTarget,
        Lumotto,
        GoldLumotto,
        WonderShadow,
        WonderShadowMore,
        SpecialShadow,
        GreatAdd,
        Maboroshi,
        Count,
        Invalid = -1
    };

    AlertType alertType{};
    std::vector<int> points;

    explicit AppAlertUICtrlMessage(AlertType alertType, std::vector<int> points = {})
        : alertType(alertType), points(std::move(points)) {}
};

/// The steps of an announcement.
struct AppAlertUIStateMessage final : FwMessage {
    enum class AlertState { Started, AlertThreeShakeStarted, GoldStarted, Ended };

    AlertState alertState = AlertState::Ended;
    AppAlertUICtrlMessage::AlertType alertType = AppAlertUICtrlMessage::AlertType::Invalid;

    explicit AppAlertUIStateMessage(
        AlertState alertState, AppAlertUICtrlMessage::AlertType alertType = AppAlertUICtrlMessage::AlertType::Invalid)
        : alertState(alertState), alertType(alertType) {}
};

/// Starts the fade between two stages.
struct AppStageFadeUICtrlMessage final : FwMessage {
    enum class CtrlType { FadeStart };

    CtrlType ctrlType = CtrlType::FadeStart;
};

/// The steps of the fade between two stages.
struct AppStageFadeUIStateMessage final : FwMessage {
    enum class FadeState { FadeInStart, FadeInFinish, FadeEnd };

    FadeState fadeState = FadeState::FadeEnd;

    explicit AppStageFadeUIStateMessage(FadeState fadeState) : fadeState(fadeState) {}
};

/// Drives the fade of the whole screen.
struct AppScreenFadeUICtrlMessage final : FwMessage {
    enum class CtrlType { FadeInStart, FadeOutStart };

    CtrlType ctrlType{};

    explicit AppScreenFadeUICtrlMessage(CtrlType ctrlType) : ctrlType(ctrlType) {}

    static void sendMsg_setupFadeIn() { AppScreenFadeUICtrlMessage(CtrlType::FadeInStart).send(); }
    static void sendMsg_setupFadeOut() { AppScreenFadeUICtrlMessage(CtrlType::FadeOutStart).send(); }
};

/// The steps of the fade of the whole screen.
struct AppScreenFadeUIStateMessage final : FwMessage {
    enum class ScreenFadeState { FadeInEnd, FadeOutStart, FadeOutEnd };

    ScreenFadeState screenFadeState{};

    explicit AppScreenFadeUIStateMessage(ScreenFadeState screenFadeState) : screenFadeState(screenFadeState) {}
};

/// Shows the signal that starts, extends or ends a phase.
struct AppStageSignalUICtrlMessage final : FwMessage {
    enum class SignalType { Start, GoldStart, End, PlusExtendTime };

    SignalType signalType{};

    explicit AppStageSignalUICtrlMessage(SignalType signalType) : signalType(signalType) {}
};

/// The signal has left.
struct AppStageSignalUIStateMessage final : FwMessage {
    enum class SignalState { SignalEnd };

    SignalState signalState = SignalState::SignalEnd;
};

/// Drives the display of the time left.
struct AppStageTimerUICtrlMessage final : FwMessage {
    enum class CtrlType { Start, End, In, Out };
    enum class Mode { StageTime, Count };

    CtrlType ctrlType{};
    std::shared_ptr<StageTimerParam> stageTimerParam;
    Mode mode = Mode::Count;

    explicit AppStageTimerUICtrlMessage(CtrlType ctrlType, std::shared_ptr<StageTimerParam> stageTimerParam = {},
                                        Mode mode = Mode::Count)
        : ctrlType(ctrlType), stageTimerParam(std::move(stageTimerParam)), mode(mode) {}

    static void sendMsg_setupOut() { AppStageTimerUICtrlMessage(CtrlType::Out).send(); }
};

/// Changes the timer's colour and flashes the seconds left.
struct AppStageTimerSignalUICtrlMessage final : FwMessage {
    enum class ColorType { Blue, Yellow, Red, Gold };
    enum class AnimType { Normal, Alert0, Alert1, Alert2, Alert3, Count };

    ColorType colorType{};
    AnimType animType{};
    int timeSecond = 0;

    AppStageTimerSignalUICtrlMessage(ColorType colorType, AnimType animType, int timeSecond)
        : colorType(colorType), animType(animType), timeSecond(timeSecond) {}
};

/// Starts the keyhole that leads to a phantom stage.
struct AppMaboroshiKeyholeUICtrlMessage final : FwMessage {
    enum class CtrlType { In };

    int playerIndex = 0;
    CtrlType ctrlType = CtrlType::In;
    float totalAnimationLength = 0;  ///< Answer, in seconds.

    explicit AppMaboroshiKeyholeUICtrlMessage(int playerIndex) : playerIndex(playerIndex) {}
};

/// The keyhole has played.
struct AppMaboroshiKeyholeUIStateMessage final : FwMessage {
    enum class State { End };

    State state = State::End;
};

/// Greets a play that has arrived in a phantom sea with that sea's title banner. Nobody waits for it.
struct AppMaboroshiTitleUICtrlMessage final : FwMessage {
    AppDef::StageIdx stageIdx = AppDef::StageIdx::Invalid;

    explicit AppMaboroshiTitleUICtrlMessage(AppDef::StageIdx stageIdx) : stageIdx(stageIdx) {}
};

/// Drives the gauge that ends a play when it is held full.
struct AppArcadeEndGaugeUICtrlMessage final : FwMessage {
    enum class CtrlType { GaugeIn, GaugeOut };

    CtrlType ctrlType{};
    float gaugeTime = 2;

    explicit AppArcadeEndGaugeUICtrlMessage(CtrlType ctrlType, float gaugeTime = 2)
        : ctrlType(ctrlType), gaugeTime(gaugeTime) {}
};

/// The end gauge is full.
struct AppArcadeEndGaugeUIStateMessage final : FwMessage {
    enum class State { GaugeMax };

    State state = State::GaugeMax;
};

}  // namespace tide
