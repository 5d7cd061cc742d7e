#pragma once

#include "data/app_def.h"
#include "engine/core/math.h"
#include "framework/message/fw_message.h"

namespace tide {

/// How many ultra skills a seat has left.
struct AppUltraSkillUICtrlMessage final : FwMessage {
    int playerIndex = 0;
    int currentUltraSkillCount = 0;

    AppUltraSkillUICtrlMessage(int playerIndex, int currentUltraSkillCount)
        : playerIndex(playerIndex), currentUltraSkillCount(currentUltraSkillCount) {}
};

/// Sets up the board with the stones that a seat holds.
struct AppUltraStoneBoardInitMessage final : FwMessage {
    int playerIndex = 0;
    int ultraStoneCount = 0;
    bool isCarriedOver = false;  ///< The stones that the stage's last play left, as this play begins with them.

    AppUltraStoneBoardInitMessage(int playerIndex, int ultraStoneCount, bool isCarriedOver = false)
        : playerIndex(playerIndex), ultraStoneCount(ultraStoneCount), isCarriedOver(isCarriedOver) {}

    /// Stones are won in the order of their types, so the last one tells how many there are.
    AppUltraStoneBoardInitMessage(int playerIndex, AppDef::UltraStoneType lastWon)
        : AppUltraStoneBoardInitMessage(playerIndex, static_cast<int>(lastWon) + 1) {}
};

/// Flies a stone that was won to the board.
struct AppUltraStoneGetUICtrlMessage final : FwMessage {
    int playerIndex = 0;
    AppDef::UltraStoneType ultraStoneType{};
    Vec3 moveStartPos{};
    bool isPurchase = false;  ///< It came out of a box of gold floats, not from a fish.

    AppUltraStoneGetUICtrlMessage(int playerIndex, AppDef::UltraStoneType ultraStoneType, Vec3 moveStartPos,
                                  bool isPurchase)
        : playerIndex(playerIndex),
          ultraStoneType(ultraStoneType),
          moveStartPos(moveStartPos),
          isPurchase(isPurchase) {}
};

/// The steps of winning a stone.
struct AppUltraStoneGetUIStateMessage final : FwMessage {
    enum class MsgType { StartEffect, EndEffect, Count };

    int playerIndex = 0;
    AppDef::UltraStoneType ultraStoneType{};
    MsgType msgType = MsgType::Count;  ///< Count: the stone has landed on the board.

    AppUltraStoneGetUIStateMessage(int playerIndex, AppDef::UltraStoneType ultraStoneType,
                                   MsgType msgType = MsgType::Count)
        : playerIndex(playerIndex), ultraStoneType(ultraStoneType), msgType(msgType) {}

    static void sendMsg_setupStartEffect() {
        AppUltraStoneGetUIStateMessage(0, AppDef::UltraStoneType::Purple, MsgType::StartEffect).send();
    }
    static void sendMsg_setupEndEffect() {
        AppUltraStoneGetUIStateMessage(0, AppDef::UltraStoneType::Purple, MsgType::EndEffect).send();
    }
};

/// A full board is traded for ultra skills.
struct AppUltraStoneCompleteUICtrlMessage final : FwMessage {
    int playerIndex = 0;
    int ultraSkillCount = 0;

    AppUltraStoneCompleteUICtrlMessage(int playerIndex, int ultraSkillCount)
        : playerIndex(playerIndex), ultraSkillCount(ultraSkillCount) {}
};

/// The steps of that trade's presentation.
struct AppUltraStoneCompleteUIStateMessage final : FwMessage {
    enum class CompleteState { Start, CompleteEnd, SkillGetEnd, End };

    int playerIndex = 0;
    CompleteState completeState = CompleteState::End;

    AppUltraStoneCompleteUIStateMessage(int playerIndex, CompleteState completeState)
        : playerIndex(playerIndex), completeState(completeState) {}
};

}  // namespace tide
