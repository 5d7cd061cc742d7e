/*
 * Carries the stage selection's traffic: presses in its UI, commands to the globe, and the start,
 * progress and end of choosing. Messages that concern a stage hold their own StageInfo, so a
 * receiver needn't look the stage up. Some types have static helpers that send at once; the others
 * only have constructors, and their sender calls send() itself.
 */
#pragma once

#include "framework/message/fw_message.h"
#include "messages/home/stage_info.h"

namespace tide {

/// A stage is selected.
struct AppHomeSelectStageMessage final : FwMessage {
    StageInfo stageInfo;

    // Taken by value and moved in: a caller's named StageInfo is copied once, and a temporary
    // isn't copied again.
    explicit AppHomeSelectStageMessage(StageInfo stageInfo) : stageInfo(std::move(stageInfo)) {}
};

/// Drives the globe.
struct AppHomeWorldModelCtrlMessage final : FwMessage {
    enum class MsgType { disablePin, ChangeStageIndex, TreasureMode };

    MsgType msgType{};
    int index = 0;
    // Filled for ChangeStageIndex; otherwise a default StageInfo, whose arcadeStage is Invalid.
    StageInfo info;

    explicit AppHomeWorldModelCtrlMessage(MsgType msgType, int index = 0, StageInfo info = {})
        : msgType(msgType), index(index), info(std::move(info)) {}

    static void sendMsg_disablePin(int pin) { AppHomeWorldModelCtrlMessage(MsgType::disablePin, pin).send(); }
    // The message gets its own copy of stage, so later changes to the caller's object don't reach
    // it.
    static void sendMsg_changeStageIndex(int pin, const StageInfo& stage) {
        AppHomeWorldModelCtrlMessage(MsgType::ChangeStageIndex, pin, stage).send();
    }
    static void sendMsg_treasureMode() { AppHomeWorldModelCtrlMessage(MsgType::TreasureMode).send(); }
};

/// What the player pressed in the stage selection.
struct AppHomeSelectStageUICtrlMessage final : FwMessage {
    enum class MsgType { PushStageButton, PushPanel, PushAnyStageButton, PushTextWindow };

    MsgType msgType{};
    StageInfo stageInfo;
    // Meaningful with PushPanel only; sendMsg_pushStageButton leaves it false although a stage is
    // attached.
    bool isSelect = false;

    explicit AppHomeSelectStageUICtrlMessage(MsgType msgType, StageInfo stageInfo = {}, bool isSelect = false)
        : msgType(msgType), stageInfo(std::move(stageInfo)), isSelect(isSelect) {}

    static void sendMsg_pushStageButton(const StageInfo& stage) {
        AppHomeSelectStageUICtrlMessage(MsgType::PushStageButton, stage).send();
    }
    static void sendMsg_pushPanel(const StageInfo& stage, bool isSelect) {
        AppHomeSelectStageUICtrlMessage(MsgType::PushPanel, stage, isSelect).send();
    }
    // Names no stage: stageInfo goes out with its defaults and must not be taken for the pressed
    // one.
    static void sendMsg_pushAnyStageButton() { AppHomeSelectStageUICtrlMessage(MsgType::PushAnyStageButton).send(); }
    static void sendMsg_pushTextWindow() { AppHomeSelectStageUICtrlMessage(MsgType::PushTextWindow).send(); }
};

/// A pin of the globe was tapped.
struct AppHomeSelectStageUIMessage final : FwMessage {
    enum class Type { Start, SelectingAtWorldModel, Selecting, End };

    Type type = Type::Start;
    int pinIndex = 0;

    AppHomeSelectStageUIMessage(Type type, int pinIndex) : type(type), pinIndex(pinIndex) {}

    // Selecting and End answer false to both this and IsWorldModelSelect, so tell those two apart
    // through type.
    bool IsStart() const { return type == Type::Start; }
    bool IsWorldModelSelect() const { return type == Type::SelectingAtWorldModel; }
};

/// The stage selection starts, or has handed over its stage.
struct AppHomeStartSelectUIMessage final : FwMessage {
    enum class Type { Start, End };

    Type type = Type::Start;

    explicit AppHomeStartSelectUIMessage(Type type) : type(type) {}

    bool IsStart() const { return type == Type::Start; }
};

/// Lets the machine selection take input, or stops it.
struct AppHomeStopInputSelectUIMessage final : FwMessage {
    // True lets input through and false stops it, the reverse of what the type's name suggests.
    bool isInput = false;

    explicit AppHomeStopInputSelectUIMessage(bool isInput) : isInput(isInput) {}
};

}  // namespace tide
