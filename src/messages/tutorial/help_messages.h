#pragma once

#include <vector>

#include "data/ids/help_id.h"
#include "data/text/text_id.h"
#include "framework/message/fw_message.h"

namespace tide {

/// Asks for help pages, from any screen.
struct AppTutorialCtrlMessage final : FwMessage {
    enum class CtrlType {
        TutorialHelpStart,
        TutorialTextIn,
        TutorialTextOut,
        TutorialHelpOut,
        TutorialHelpOutAnime,  ///< A page has begun to close.
        TutorialHelpReed,      ///< Marks the pages as read without showing them.
    };

    CtrlType ctrlType{};
    std::vector<HelpId> helpIds;
    bool isForceHelpStart = false;            ///< Also show pages that have been read.
    bool isMedalFade = true;                  ///< Dim the medal counter meanwhile.
    TextId storyTutorialTextId = 0xFFFFFFFF;  ///< For TutorialTextIn: the line to show.
    uint32_t questId = 0xFFFFFFFF;

    explicit AppTutorialCtrlMessage(CtrlType ctrlType, std::vector<HelpId> helpIds = {}, bool isForceHelpStart = false,
                                    bool isMedalFade = true)
        : ctrlType(ctrlType),
          helpIds(std::move(helpIds)),
          isForceHelpStart(isForceHelpStart),
          isMedalFade(isMedalFade) {}

    static void sendMsg_setupTutorialHelpStart(std::vector<HelpId> pages, bool isForced = false,
                                               bool isMedalFade = true) {
        AppTutorialCtrlMessage(CtrlType::TutorialHelpStart, std::move(pages), isForced, isMedalFade).send();
    }
    static void sendMsg_setupTutorialHelpStart(HelpId page, bool isForced = false, bool isMedalFade = true) {
        sendMsg_setupTutorialHelpStart(std::vector{page}, isForced, isMedalFade);
    }
    static void sendMsg_setupTutorialHelpReed(std::vector<HelpId> pages) {
        AppTutorialCtrlMessage(CtrlType::TutorialHelpReed, std::move(pages)).send();
    }
    /// A line of tutorial text; nothing sends it yet.
    static AppTutorialCtrlMessage setupTutorialTextStart(TextId storyTutorialTextId) {
        AppTutorialCtrlMessage message(CtrlType::TutorialTextIn);
        message.storyTutorialTextId = storyTutorialTextId;
        return message;
    }
    static void sendMsg_setupTutorialTextOut() { AppTutorialCtrlMessage(CtrlType::TutorialTextOut).send(); }
    static void sendMsg_setupTutorialHelpOut() { AppTutorialCtrlMessage(CtrlType::TutorialHelpOut).send(); }
    static void sendMsg_setupTutorialHelpOutAnime() { AppTutorialCtrlMessage(CtrlType::TutorialHelpOutAnime).send(); }
};

/// How a request for help pages has ended.
struct AppTutorialStateMessage final : FwMessage {
    enum class State { TutorialHelpEnded, QuestTutorialStarted, TutorialHelpCancel };

    State state{};
    uint32_t questId = 0xFFFFFFFF;

    explicit AppTutorialStateMessage(State state, uint32_t questId = 0xFFFFFFFF) : state(state), questId(questId) {}
    static void sendMsg_setupTutorialHelpEnded() { AppTutorialStateMessage(State::TutorialHelpEnded).send(); }
    static void sendMsg_setupTutorialHelpCancel() { AppTutorialStateMessage(State::TutorialHelpCancel).send(); }
    static void sendMsg_setupQuestTutorialStarted(uint32_t questId) {
        AppTutorialStateMessage(State::QuestTutorialStarted, questId).send();
    }
};

}  // namespace tide
