#pragma once

#include "engine/core/math.h"
#include "framework/message/fw_message.h"

namespace tide {

/// Sets up a seat's stock of gold floats, or takes one from it.
struct AppGoldFloatTabUICtrlMessage final : FwMessage {
    enum class CtrlType { Init, UseGoldFloat };

    int playerIndex = 0;
    CtrlType ctrlType{};
    int goldFloatCount = 0;

    AppGoldFloatTabUICtrlMessage(int playerIndex, CtrlType ctrlType, int goldFloatCount = 0)
        : playerIndex(playerIndex), ctrlType(ctrlType), goldFloatCount(goldFloatCount) {}
};

/// Flies gold floats from a box to a seat's stock.
struct AppGoldFloatGetUICtrlMessage final : FwMessage {
    int playerIndex = 0;
    int goldFloatCount = 0;
    Vec3 moveStartPos{};

    AppGoldFloatGetUICtrlMessage(int playerIndex, int goldFloatCount, Vec3 moveStartPos)
        : playerIndex(playerIndex), goldFloatCount(goldFloatCount), moveStartPos(moveStartPos) {}
};

/// The opening of a box has been shown.
struct AppGoldFloatUltraStoneGetUIStateMessage final : FwMessage {
    enum class State { Ended };

    int playerIndex = 0;
    State state = State::Ended;

    explicit AppGoldFloatUltraStoneGetUIStateMessage(int playerIndex) : playerIndex(playerIndex) {}
};

/// Drives the counter of boxes.
struct AppArcadeGoldFloatUltraStoneBoxUICtrlMessage final : FwMessage {
    enum class CtrlType { Init, In, CountUp, CountUp_AddVer, Use, Out };

    CtrlType ctrlType = CtrlType::In;
    int count = 0;  ///< The stock for Init, the new total for CountUp, the gain for CountUp_AddVer.

    explicit AppArcadeGoldFloatUltraStoneBoxUICtrlMessage(CtrlType ctrlType, int count = 0)
        : ctrlType(ctrlType), count(count) {}

    static void sendMsg_setupInit(int stock) {
        AppArcadeGoldFloatUltraStoneBoxUICtrlMessage(CtrlType::Init, stock).send();
    }
    static void sendMsg_setupInOut(bool isIn) {
        AppArcadeGoldFloatUltraStoneBoxUICtrlMessage(isIn ? CtrlType::In : CtrlType::Out).send();
    }
    static void sendMsg_setupCountUp(int newTotal) {
        AppArcadeGoldFloatUltraStoneBoxUICtrlMessage(CtrlType::CountUp, newTotal).send();
    }

    static void sendMsg_setupInitAndIn(int stock) {
        sendMsg_setupInit(stock);
        sendMsg_setupInOut(true);
    }
};

}  // namespace tide
