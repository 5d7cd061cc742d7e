#pragma once

#include <cstdint>

#include "framework/message/fw_message.h"

namespace tide {

/// From a page of the attention screens to their root: show the line of this text, and play its voice.
struct AppAttentionUICtrlMessage final : FwMessage {
    enum class CtrlType { AttentionTextChange };

    CtrlType ctrlType = CtrlType::AttentionTextChange;
    uint32_t textId = 0xFFFFFFFF;

    void setupAttentionTextChange(uint32_t id) {
        ctrlType = CtrlType::AttentionTextChange;
        textId = id;
    }
    CtrlType getCtrlType() const { return ctrlType; }
    uint32_t getTextId() const { return textId; }

    static void sendMsg_setupAttentionTextChange(uint32_t id) {
        AppAttentionUICtrlMessage message;
        message.setupAttentionTextChange(id);
        message.send();
    }
};

/// From the root of the attention screens to their pages: the line's voice has ended, or was skipped.
struct AppAttentionUIStateMessage final : FwMessage {
    enum class State { AttentionVoiceEnded };

    State state = State::AttentionVoiceEnded;
    bool skipped = false;

    void setupAttentionTextEnded(bool isSkipped) {
        state = State::AttentionVoiceEnded;
        skipped = isSkipped;
    }
    State getState() const { return state; }
    bool isSkip() const { return skipped; }

    static void send_setupVoiceEnded(bool isSkipped) {
        AppAttentionUIStateMessage message;
        message.setupAttentionTextEnded(isSkipped);
        message.send();
    }
};

}  // namespace tide
