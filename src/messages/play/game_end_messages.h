#pragma once

#include "framework/message/fw_message.h"

namespace tide {

/// How a play ends.
enum class ResultType {
    GameEnd,              ///< Quit.
    GamePlayEnd,          ///< Played through to the result screen.
    GameEndStarthing,     ///< Quit in order to change the language.
    TutorialPhase1_4End,  ///< A lesson ended or was skipped.
    None,
};

/// The stage has decided how the play ends: the moment to record the score.
struct AppGameCommunicationMessage final : FwMessage {
    ResultType endType = ResultType::None;

    explicit AppGameCommunicationMessage(ResultType endType) : endType(endType) {}
};

/// The play is over and its screen can be left.
struct AppGameMainEndMessage final : FwMessage {
    ResultType endType = ResultType::None;
    int stageIndex = 0;

    AppGameMainEndMessage(ResultType endType, int stageIndex) : endType(endType), stageIndex(stageIndex) {}
};

}  // namespace tide
