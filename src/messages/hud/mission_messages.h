/*
 * Carries the commands for the mission displays and the reports that they are over. The static
 * sendMsg_ helpers build a temporary and send it at once, while a message built by hand goes out
 * only when send() is called on it. The monster announcement and the celebration each use one
 * message type for both directions, told apart by Start and Finish, so a receiver has to check
 * msgType before acting. The notice reports its end through a separate message instead, and
 * neither of its two messages has a helper.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/message/fw_message.h"
#include "messages/hud/mission_progress_param.h"

namespace tide {

/// Drives the mission board.
struct AppMissionProgressUIMessage final : FwMessage {
    enum class MsgType { RequestIn, RequestOut, RequestUpdate, RequestOutBoard, StateEnded, RequestInMonster };

    MsgType msgType{};

    explicit AppMissionProgressUIMessage(MsgType msgType = MsgType::RequestIn) : msgType(msgType) {}

    // These setters change only the type and send nothing, so one message object can be given a
    // new type before send() is called on it.
    void setupRequestIn() { msgType = MsgType::RequestIn; }
    void setupRequestOut() { msgType = MsgType::RequestOut; }
    void setupRequestUpdate() { msgType = MsgType::RequestUpdate; }
    void setupStateEnded() { msgType = MsgType::StateEnded; }
    void setupRequestOutBoard() { msgType = MsgType::RequestOutBoard; }
    void setupRequestInMonster() { msgType = MsgType::RequestInMonster; }

    static void sendMsg_setupRequestIn() { AppMissionProgressUIMessage(MsgType::RequestIn).send(); }
    static void sendMsg_setupRequestOut() { AppMissionProgressUIMessage(MsgType::RequestOut).send(); }
    static void sendMsg_setupRequestUpdate() { AppMissionProgressUIMessage(MsgType::RequestUpdate).send(); }
    static void sendMsg_setupRequestOutBoard() { AppMissionProgressUIMessage(MsgType::RequestOutBoard).send(); }
    static void sendMsg_setupStateEnded() { AppMissionProgressUIMessage(MsgType::StateEnded).send(); }
    static void sendMsg_setupRequestInMonster() { AppMissionProgressUIMessage(MsgType::RequestInMonster).send(); }
};

/// Starts the announcement of the monster's mission, and tells when it is over.
struct AppMonsterMissionUIMessage final : FwMessage {
    enum class MsgType { Start, Finish };

    MsgType msgType{};
    // The constructor takes only the type, so a sender that wants to pass missions builds the
    // message, fills this list and then calls send().
    std::vector<MissionProgressParam> params;

    explicit AppMonsterMissionUIMessage(MsgType msgType) : msgType(msgType) {}

    static void sendMsg_setupStart() { AppMonsterMissionUIMessage(MsgType::Start).send(); }
    static void sendMsg_setupFinish() { AppMonsterMissionUIMessage(MsgType::Finish).send(); }
};

/// Starts the celebration of the missions that a catch cleared, and tells when it is over.
struct AppFishGetMissionClearUIMessage final : FwMessage {
    enum class MsgType { Start, Finish };

    MsgType msgType{};
    std::vector<MissionProgressParam> params;

    explicit AppFishGetMissionClearUIMessage(MsgType msgType, std::vector<MissionProgressParam> params = {})
        : msgType(msgType), params(std::move(params)) {}

    // Takes the list by value and moves it on into the message, so a caller that hands over a
    // temporary copies no missions.
    static void sendMsg_setupStart(std::vector<MissionProgressParam> cleared) {
        AppFishGetMissionClearUIMessage(MsgType::Start, std::move(cleared)).send();
    }
    static void sendMsg_setupFinish() { AppFishGetMissionClearUIMessage(MsgType::Finish).send(); }
};

/// Shows or hides the notice of a cleared mission.
struct AppArcadeMissionNoticeUICtrlMessage final : FwMessage {
    enum class CtrlType { In, Out };

    CtrlType ctrlType{};
    std::string missionText;

    explicit AppArcadeMissionNoticeUICtrlMessage(CtrlType ctrlType, std::string missionText = {})
        : ctrlType(ctrlType), missionText(std::move(missionText)) {}
};

/// The mission notice has left.
struct AppArcadeMissionNoticeUIStateMessage final : FwMessage {
    enum class State { End };

    State state = State::End;
};

}  // namespace tide
