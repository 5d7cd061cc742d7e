/*
 * Carries the signals that lead a play from its start banners through the countdown and finish
 * banner to the result screen, along with those for the timer, menu button, pausing and help. Most
 * helpers send a temporary message and keep nothing. The start and finish banners instead send one
 * shared object per type, whose kind stays behind after the send so that the stage can poll it.
 * The menu button's enabled flag is also kept globally, apart from the message that announces it.
 */
#pragma once

#include <cstdint>

#include "data/ids/stage_ids.h"
#include "engine/core/global.h"
#include "framework/message/fw_message.h"

namespace tide {

/// The handshake between the stage and its start banners. The last kind sent can be polled.
struct AppInGameStartUIMessage final : FwMessage {
    enum class MsgType {
        RequestIn,
        RequestOut,
        RequestUpdate,
        RequestWait,
        RequestFishingIn,
        RequestTutorialChapterIn,
        RequestTutorialChapterEnded,
        StateEnded
    };

    // RequestIn as the initial kind makes both polls below answer false until something has been
    // posted.
    MsgType msgType = MsgType::RequestIn;

    // The setup methods change only the object they are called on. Sending a separate instance
    // leaves the shared one alone, so isEnd and isFishingInEnd don't notice it; use the static
    // helpers where the stage polls.
    void setupRequestIn() { msgType = MsgType::RequestIn; }
    void setupRequestOut() { msgType = MsgType::RequestOut; }
    void setupRequestUpdate() { msgType = MsgType::RequestUpdate; }
    void setupRequestFishingIn() { msgType = MsgType::RequestFishingIn; }
    void setupRequestTutorialChapterIn() { msgType = MsgType::RequestTutorialChapterIn; }
    void setupRequestTutorialChapterEnded() { msgType = MsgType::RequestTutorialChapterEnded; }
    void setupStateEnded() { msgType = MsgType::StateEnded; }
    void setupRequestWait() { msgType = MsgType::RequestWait; }

    static void sendMsg_setupRequestIn() { post(MsgType::RequestIn); }
    static void sendMsg_setupRequestOut() { post(MsgType::RequestOut); }
    static void sendMsg_setupRequestUpdate() { post(MsgType::RequestUpdate); }
    static void sendMsg_setupRequestFishingIn() { post(MsgType::RequestFishingIn); }
    static void sendMsg_setupRequestTutorialChapterIn() { post(MsgType::RequestTutorialChapterIn); }
    static void sendMsg_setupRequestTutorialChapterEnded() { post(MsgType::RequestTutorialChapterEnded); }
    // Posts RequestWait despite the State in its name; this is the kind that isEnd looks for.
    static void sendMsg_setupStateWait() { post(MsgType::RequestWait); }
    static void sendMsg_setupStateEnded() { post(MsgType::StateEnded); }

    /// The first banner has played and waits for RequestFishingIn.
    static bool isEnd() { return global<AppInGameStartUIMessage>().msgType == MsgType::RequestWait; }
    // Stays true after the banners are over, until another kind is posted. A new play has to post
    // RequestIn first, or this poll still reports the previous play's end.
    static bool isFishingInEnd() { return global<AppInGameStartUIMessage>().msgType == MsgType::StateEnded; }

private:
    // The kind is stored before sending, so a receiver that polls while handling the message
    // already sees the new one. Each post overwrites the last: once RequestFishingIn follows
    // RequestWait, isEnd is false again, so a poll can miss a kind that was quickly replaced.
    static void post(MsgType kind) {
        auto& mailbox = global<AppInGameStartUIMessage>();
        mailbox.msgType = kind;
        mailbox.send();
    }
};

/// The handshake between the stage and its finish banner. The last kind sent can be polled.
struct AppInGameFinishUIMessage final : FwMessage {
    enum class MsgType { RequestIn, RequestOut, RequestUpdate, RequestWait, RequestFinishIn, StateEnded };

    MsgType msgType = MsgType::RequestIn;

    // As with the start banners, a setup on a separate instance doesn't reach isFinishEnd.
    // RequestOut, RequestUpdate and RequestFinishIn have no static helper, so they are chosen
    // through these methods.
    void setupRequestIn() { msgType = MsgType::RequestIn; }
    void setupRequestOut() { msgType = MsgType::RequestOut; }
    void setupRequestUpdate() { msgType = MsgType::RequestUpdate; }
    void setupRequestFinish() { msgType = MsgType::RequestFinishIn; }
    void setupStateEnded() { msgType = MsgType::StateEnded; }
    void setupRequestWait() { msgType = MsgType::RequestWait; }

    static void sendMsg_setupRequestIn() { post(MsgType::RequestIn); }
    static void sendMsg_setupStateWait() { post(MsgType::RequestWait); }
    static void sendMsg_setupStateEnded() { post(MsgType::StateEnded); }

    // Holds its answer until the next post, so RequestIn must go out before the end of another
    // play is polled.
    static bool isFinishEnd() { return global<AppInGameFinishUIMessage>().msgType == MsgType::StateEnded; }

private:
    static void post(MsgType kind) {
        auto& mailbox = global<AppInGameFinishUIMessage>();
        mailbox.msgType = kind;
        mailbox.send();
    }
};

/// Drives the countdown of a stage's last seconds.
struct AppCountLimitUIMessage final : FwMessage {
    enum class MsgType { Reset, PlayVoice, In, Out };

    MsgType msgType{};

    // A message built without a kind is a Reset, not an empty message.
    explicit AppCountLimitUIMessage(MsgType msgType = MsgType::Reset) : msgType(msgType) {}

    void setupReset() { msgType = MsgType::Reset; }
    void setupPlayVoice() { msgType = MsgType::PlayVoice; }
    void setupIn() { msgType = MsgType::In; }
    void setupOut() { msgType = MsgType::Out; }

    static void sendMsg_setupReset() { AppCountLimitUIMessage(MsgType::Reset).send(); }
    static void sendMsg_setupPlayVoice() { AppCountLimitUIMessage(MsgType::PlayVoice).send(); }
    static void sendMsg_setupIn() { AppCountLimitUIMessage(MsgType::In).send(); }
    static void sendMsg_setupOut() { AppCountLimitUIMessage(MsgType::Out).send(); }
};

/// The countdown has started, or has played its closing animation.
struct AppCountLimitUIEndMessage final : FwMessage {
    enum class MsgType { Start, End };

    MsgType msgType{};

    explicit AppCountLimitUIEndMessage(MsgType msgType = MsgType::Start) : msgType(msgType) {}

    void setupStart() { msgType = MsgType::Start; }
    void setupEnd() { msgType = MsgType::End; }

    /// Each sends a new message, and hands back what it sent.
    static AppCountLimitUIEndMessage sendMsg_setupStart() { return post(MsgType::Start); }
    static AppCountLimitUIEndMessage sendMsg_setupEnd() { return post(MsgType::End); }

private:
    // The message is a local object returned by value, so the caller owns what it gets, and
    // changing it has no effect on later sends. Unlike the banner messages, nothing is left behind
    // to poll.
    static AppCountLimitUIEndMessage post(MsgType kind) {
        AppCountLimitUIEndMessage message(kind);
        message.send();
        return message;
    }
};

/// Shows or hides a timer that counts from a date.
struct AppTimerUIMessage final : FwMessage {
    enum class MsgType { RequestIn, RequestOut };

    MsgType msgType{};
    // Belongs to RequestIn; the static RequestOut helper sends 0 here.
    int64_t binaryStartTime = 0;

    explicit AppTimerUIMessage(MsgType msgType = MsgType::RequestIn, int64_t binaryStartTime = 0)
        : msgType(msgType), binaryStartTime(binaryStartTime) {}

    void setupRequestIn(int64_t startTime) {
        msgType = MsgType::RequestIn;
        binaryStartTime = startTime;
    }
    // Leaves binaryStartTime as it was, so an instance reused after setupRequestIn still carries
    // the old start time.
    void setupRequestOut() { msgType = MsgType::RequestOut; }

    static void sendMsg_setupRequestIn(int64_t startTime) { AppTimerUIMessage(MsgType::RequestIn, startTime).send(); }
    static void sendMsg_setupRequestOut() { AppTimerUIMessage(MsgType::RequestOut).send(); }
};

/// Starts the result screen, and tells when it has closed.
struct AppArcadeResultUIMessage final : FwMessage {
    enum class MsgType { Start, Ended, Count };

    /// Count until a setup: nobody acts on it.
    MsgType type = MsgType::Count;
    // Goes with Start. The static Ended helper sends Invalid, whereas setupEnded keeps whatever
    // stage the instance already had.
    ArcadeStageId stageId = ArcadeStageId::Invalid;

    AppArcadeResultUIMessage() = default;
    explicit AppArcadeResultUIMessage(MsgType type, ArcadeStageId stageId = ArcadeStageId::Invalid)
        : type(type), stageId(stageId) {}

    void setupStart(ArcadeStageId stage) {
        type = MsgType::Start;
        stageId = stage;
    }
    void setupEnded() { type = MsgType::Ended; }
    MsgType getMessageType() const { return type; }
    ArcadeStageId getStageId() const { return stageId; }

    static void sendMsg_setupStart(ArcadeStageId stage) { AppArcadeResultUIMessage(MsgType::Start, stage).send(); }
    static void sendMsg_setupEnded() { AppArcadeResultUIMessage(MsgType::Ended).send(); }
};

/// Drives the menu button of a play, and quits the play.
struct AppOpenGameEndPopupMessage final : FwMessage {
    enum class State { StartUI, OpenPopup, ClosePopup, GameEnd, SetBackKey, Hide, SetButtonEnable, PlayNewEffect };

    State state{};
    // sendMsg_setupRequestGameEnd leaves this false, so quitting for a language change means
    // building the GameEnd message directly with true.
    bool isOption = false;  ///< The play is quit in order to change the language.

    explicit AppOpenGameEndPopupMessage(State state, bool isOption = false) : state(state), isOption(isOption) {}

    static void sendMsg_setupRequestGameEnd() { AppOpenGameEndPopupMessage(State::GameEnd).send(); }
    static void sendMsg_setupHide() { AppOpenGameEndPopupMessage(State::Hide).send(); }
    static void sendMsg_setBackKey() { AppOpenGameEndPopupMessage(State::SetBackKey).send(); }
    static void sendMsg_playNewEffect() { AppOpenGameEndPopupMessage(State::PlayNewEffect).send(); }

    // The message has no field for the flag, so a receiver of SetButtonEnable reads it through
    // isButtonEnable. It must therefore be stored before the send, or the receiver would act on
    // the previous value.
    static void sendMsg_setupButtonEnable(bool enable) {
        global<Button>().isEnabled = enable;
        AppOpenGameEndPopupMessage(State::SetButtonEnable).send();
    }
    /// What the last SetButtonEnable asked for.
    static bool isButtonEnable() { return global<Button>().isEnabled; }

private:
    // A private type used as the key for global<Button>(), so code outside reaches the flag only
    // through the two methods above. It starts as false: the button counts as disabled until
    // someone enables it.
    struct Button {
        bool isEnabled = false;
    };
};

/// Allows or forbids pausing the play.
struct AppFishingArcadeUISceneCtrlMessage final : FwMessage {
    enum class CtrlType { Pause, None };

    // The constructor doesn't take a kind, so a message is a Pause unless its sender changes this
    // field.
    CtrlType ctrlType = CtrlType::Pause;
    // True allows pausing and false forbids it; the message doesn't itself ask for a pause.
    bool enablePause = false;

    explicit AppFishingArcadeUISceneCtrlMessage(bool enablePause) : enablePause(enablePause) {}
};

/// The help window's close button was pressed.
struct AppHelpWindowCloseButtonMessage final : FwMessage {
    enum class MsgType { Clicked };

    MsgType msgType = MsgType::Clicked;

    static void sendMsg_setupClicked() { AppHelpWindowCloseButtonMessage().send(); }
};

}  // namespace tide
