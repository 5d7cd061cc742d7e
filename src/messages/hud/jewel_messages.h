#pragma once

#include <array>

#include "data/app_def.h"
#include "engine/core/math.h"
#include "framework/message/fw_message.h"

namespace tide {

/// A jewel that was won, and its place on the board.
struct JewelGetParam {
    AppDef::JewelType jewelType = AppDef::JewelType::Blue;
    int jewelIndex = 0;
};

/// A jewel on its way to the board.
struct JewelEnterParam {
    Vec3 startPos{};
    AppDef::JewelType jewelType = AppDef::JewelType::Blue;
    int jewelIndex = 0;
    int playerIndex = -1;
};

/// A seat has won a jewel.
struct AppJewelGetUICtrlMessage final : FwMessage {
    int playerIndex = 0;
    JewelGetParam jewelGetParam;

    AppJewelGetUICtrlMessage(int playerIndex, JewelGetParam jewelGetParam)
        : playerIndex(playerIndex), jewelGetParam(jewelGetParam) {}
};

/// The steps of winning a jewel.
struct AppJewelGetUIStateMessage final : FwMessage {
    enum class JewelGetState { JewelEnter, JeweSpinStart, JewelGetEnd };

    JewelGetState jewelGetState = JewelGetState::JewelGetEnd;
    int jewelCount = 0;
    int playerIndex = -1;

    AppJewelGetUIStateMessage(JewelGetState jewelGetState, int jewelCount, int playerIndex)
        : jewelGetState(jewelGetState), jewelCount(jewelCount), playerIndex(playerIndex) {}
};

/// Tells how many jewels of a colour are still missing.
struct AppJewelNoticeUICtrlMessage final : FwMessage {
    enum class JewelCountType { One, Two };

    AppDef::JewelType jewelType = AppDef::JewelType::Blue;
    JewelCountType jewelCountType = JewelCountType::Two;

    AppJewelNoticeUICtrlMessage(AppDef::JewelType jewelType, JewelCountType jewelCountType)
        : jewelType(jewelType), jewelCountType(jewelCountType) {}
};

/// A jewel starts for the board.
struct AppJewelEnterStartMessage final : FwMessage {
    JewelEnterParam jewelEnterParam;
    int playerIndex = -1;

    AppJewelEnterStartMessage(Vec3 startPos, AppDef::JewelType jewelType, int jewelIndex, int playerIndex)
        : jewelEnterParam{startPos, jewelType, jewelIndex, playerIndex}, playerIndex(playerIndex) {}
};

/// Starts the celebration of a complete set.
struct AppJewelCompleteUICtrlMessage final : FwMessage {
    AppDef::JewelType jewelType = AppDef::JewelType::Blue;

    explicit AppJewelCompleteUICtrlMessage(AppDef::JewelType jewelType) : jewelType(jewelType) {}
};

/// The steps of that celebration.
struct AppJewelCompleteUIStateMessage final : FwMessage {
    enum class CompleteState {
        Jewel0Light,
        Jewel1Light,
        Jewel2Light,
        Jewel3Light,
        Jewel4Light,
        CompleteUIOutStart,
        JewelLightMoveEnd,
        JewelSpinEnd
    };

    CompleteState completeState{};
    AppDef::JewelType jewelType = AppDef::JewelType::Blue;

    AppJewelCompleteUIStateMessage(CompleteState completeState, AppDef::JewelType jewelType)
        : completeState(completeState), jewelType(jewelType) {}
};

/// Moves the light of a complete set.
struct AppJewelCompleteLightMoveUICtrlMessage final : FwMessage {
    AppDef::JewelType jewelType = AppDef::JewelType::Blue;

    explicit AppJewelCompleteLightMoveUICtrlMessage(AppDef::JewelType jewelType) : jewelType(jewelType) {}
};

/// Sets up, shows or hides the jewel board.
struct AppJewelBoardUICtrlMessage final : FwMessage {
    enum class CtrlType { JewelInit, ShowUI, HideUI };

    CtrlType ctrlType = CtrlType::JewelInit;
    std::array<int, 4> initJewelCounts{};  ///< By jewel type.

    explicit AppJewelBoardUICtrlMessage(CtrlType ctrlType) : ctrlType(ctrlType) {}
    explicit AppJewelBoardUICtrlMessage(std::array<int, 4> initJewelCounts) : initJewelCounts(initJewelCounts) {}

    int getInitJewelCount(AppDef::JewelType jewelType) const {
        const auto index = static_cast<size_t>(jewelType);
        return index < initJewelCounts.size() ? initJewelCounts[index] : 0;
    }
};

}  // namespace tide
