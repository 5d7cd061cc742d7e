/*
 * Carries commands and questions to a seat's strip of rods, the player's actions back from it, and
 * the tutorial's highlighting. Two of the commands also ask something: the answer is written into
 * the message itself, so the sender has to keep the object and read it after send(). The player's
 * actions travel in a separate state message, which one setup method fills before it is sent. The
 * tutorial message names a rod but no seat.
 */
#pragma once

#include "data/app_def.h"
#include "framework/message/fw_message.h"

namespace tide {

/// A command or a question to a seat's strip of rods.
struct AppRodSelectUICtrlMessage final : FwMessage {
    enum class CtrlType {
        ShowUI,
        HideUI,
        HideUIForAdWindow,
        EnableRodTypeSet,
        LeftSelect,
        RightSelect,
        SelectedRodTypeGet,
        Confirm,
        ReelBackShowUI,
        setSceneObjectActive,
        RodOutEnd
    };

    int playerIndex = 0;
    CtrlType ctrlType = CtrlType::EnableRodTypeSet;
    bool isGoldRod = false;           ///< A gold float is loaded.
    AppDef::RodType enableRodType{};  ///< The highest rod that may be chosen; Invalid for none.
    // Neither constructor takes this field or sceneObjectActive, so a sender that needs one of
    // them assigns it before send().
    AppDef::RodType
        currentSelectedRodType{};  ///< Given with ReelBackShowUI; the answer of SelectedRodTypeGet and Confirm.
    bool sceneObjectActive = false;

    AppRodSelectUICtrlMessage(int playerIndex, CtrlType ctrlType, bool isGoldRod = false)
        : playerIndex(playerIndex), ctrlType(ctrlType), isGoldRod(isGoldRod) {}
    // Passing a rod type in place of a CtrlType picks this constructor, which leaves ctrlType at
    // its default, EnableRodTypeSet.
    AppRodSelectUICtrlMessage(int playerIndex, AppDef::RodType enableRodType)
        : playerIndex(playerIndex), enableRodType(enableRodType) {}
};

/// What the player did on the strip of rods.
struct AppRodSelectUIStateMessage final : FwMessage {
    enum class RodSelectState { Confirmed, IconClicked, CancelButtonClicked };

    int playerIndex = 0;
    RodSelectState rodSelectState{};
    AppDef::RodType confirmedRodType = AppDef::RodType::Invalid;
    AppDef::RodType touchedRodType = AppDef::RodType::Invalid;
    bool isGoldRod = false;

    // Until a setup method runs, rodSelectState holds its first value, Confirmed, with both rod
    // types Invalid.
    explicit AppRodSelectUIStateMessage(int playerIndex) : playerIndex(playerIndex) {}

    AppRodSelectUIStateMessage& setupConfirmd(AppDef::RodType rodType, bool isGold) {
        rodSelectState = RodSelectState::Confirmed;
        confirmedRodType = rodType;
        isGoldRod = isGold;
        return *this;
    }
    // Writes touchedRodType only, so on a fresh message confirmedRodType stays Invalid;
    // rodSelectState tells the receiver which of the two to read.
    AppRodSelectUIStateMessage& setupIconClicked(AppDef::RodType rodType) {
        rodSelectState = RodSelectState::IconClicked;
        touchedRodType = rodType;
        return *this;
    }
    AppRodSelectUIStateMessage& setupCancelButtonTouched() {
        rodSelectState = RodSelectState::CancelButtonClicked;
        return *this;
    }
};

/// The tutorial highlights one rod of the strip.
struct AppFishingPlayerRodSelectUIMessage final : FwMessage {
    enum class MsgType { SetTutorialCanvas, RevartTutorialCanvas, HandDisp };

    MsgType msgType{};
    AppDef::RodType rodType{};

    AppFishingPlayerRodSelectUIMessage(MsgType msgType, AppDef::RodType rodType) : msgType(msgType), rodType(rodType) {}

    static void sendMsg_setupSetTutorialCanvas(AppDef::RodType rod) {
        AppFishingPlayerRodSelectUIMessage(MsgType::SetTutorialCanvas, rod).send();
    }
    static void sendMsg_setupRevartCanvas(AppDef::RodType rod) {
        AppFishingPlayerRodSelectUIMessage(MsgType::RevartTutorialCanvas, rod).send();
    }
    static void sendMsg_setupHandDisp(AppDef::RodType rod) {
        AppFishingPlayerRodSelectUIMessage(MsgType::HandDisp, rod).send();
    }
};

}  // namespace tide
