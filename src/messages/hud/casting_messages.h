#pragma once

#include <memory>

#include "engine/core/math.h"
#include "framework/message/fw_message.h"
#include "framework/util/fw_math.h"

namespace tide {

/// Drives the power gauge of a cast.
struct AppCastingGaugeUICtrlMessage final : FwMessage {
    enum class CtrlType { In, Decision, Out };

    CtrlType ctrlType{};
    int playerIndex = 0;
    float result = 0;  ///< Answer of Decision, from 0 to 1.

    AppCastingGaugeUICtrlMessage(CtrlType ctrlType, int playerIndex) : ctrlType(ctrlType), playerIndex(playerIndex) {}

    void setResult(float power) { result = FwMath::inRange(power, 0, 1); }
};

/// The direction of a cast is settled.
struct AppCastingLineUIStateMessage final : FwMessage {
    enum class State { Confirm };

    int playerIndex = 0;
    State state = State::Confirm;

    explicit AppCastingLineUIStateMessage(int playerIndex) : playerIndex(playerIndex) {}

    void setupConfirm() { state = State::Confirm; }
};

/// Where a cast is aimed: its owner moves the aim point, and the pointer follows it on screen.
class CastingPointerParam {
public:
    void setPointerWorldPos(const Vec3& pointerWorldPos) { _pointerWorldPos = pointerWorldPos; }
    const Vec3& getPointerWorldPos() const { return _pointerWorldPos; }

private:
    Vec3 _pointerWorldPos{};
};

/// Drives the pointer that aims a cast.
struct AppCastingPointerUICtrlMessage final : FwMessage {
    enum class CtrlType { In, Confirm, Out };

    int playerIndex = 0;
    CtrlType ctrlType{};
    std::shared_ptr<CastingPointerParam> castingPointerParam;

    AppCastingPointerUICtrlMessage(int playerIndex, CtrlType ctrlType,
                                   std::shared_ptr<CastingPointerParam> castingPointerParam = {})
        : playerIndex(playerIndex), ctrlType(ctrlType), castingPointerParam(std::move(castingPointerParam)) {}

    void setupIn(std::shared_ptr<CastingPointerParam> param) {
        ctrlType = CtrlType::In;
        castingPointerParam = std::move(param);
    }
    void setupConfirm() { ctrlType = CtrlType::Confirm; }
    void setupOut() { ctrlType = CtrlType::Out; }
};

/// The aim of a cast is settled.
struct AppCastingPointerUIStateMessage final : FwMessage {
    enum class State { Confirm };

    int playerIndex = 0;
    State state = State::Confirm;

    explicit AppCastingPointerUIStateMessage(int playerIndex) : playerIndex(playerIndex) {}

    void setupConfirm() { state = State::Confirm; }
};

/// Drives the ring that sets a cast's power.
struct AppCastingPowerUICtrlMessage final : FwMessage {
    enum class CtrlType { In, Confirm, Out };

    int playerIndex = 0;
    CtrlType ctrlType{};

    AppCastingPowerUICtrlMessage(int playerIndex, CtrlType ctrlType) : playerIndex(playerIndex), ctrlType(ctrlType) {}

    void setupIn() { ctrlType = CtrlType::In; }
    void setupConfirm() { ctrlType = CtrlType::Confirm; }
    void setupOut() { ctrlType = CtrlType::Out; }
};

/// The power of a cast is settled.
struct AppCastingPowerUIStateMessage final : FwMessage {
    enum class State { Confirm };

    int playerIndex = 0;
    State state = State::Confirm;
    float power = 1;

    explicit AppCastingPowerUIStateMessage(int playerIndex, float power = 1) : playerIndex(playerIndex), power(power) {}

    void setupConfirm(float confirmedPower) {
        state = State::Confirm;
        power = confirmedPower;
    }
};

}  // namespace tide
