#pragma once

#include "framework/message/fw_message.h"

namespace tide {

/// Steps the first tutorial on.
struct AppMobileTutorialMessage final : FwMessage {
    enum class MsgType { PheaseChange, NextStep, NextSmallStep, StoreHomeScreenType };

    MsgType msgType{};

    explicit AppMobileTutorialMessage(MsgType msgType) : msgType(msgType) {}

    static void sendMsg_setup(MsgType msgType) { AppMobileTutorialMessage(msgType).send(); }
};

/// The first tutorial is over; sent again at every later start. The attribution and analytics services report it.
struct AppTutorialEndReportMessage final : FwMessage {};

}  // namespace tide
