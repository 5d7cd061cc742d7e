#pragma once

#include "data/app_def.h"
#include "framework/message/fw_message.h"
#include "framework/util/fw_math.h"

namespace tide {

/// Tells a seat how many fish its catch holds.
struct AppArcadePlayerFishGetMessage final : FwMessage {
    int playerIndex = 0;
    int getFishIndex = 0;  ///< The number of fish.

    AppArcadePlayerFishGetMessage(int playerIndex, int getFishIndex)
        : playerIndex(playerIndex), getFishIndex(getFishIndex) {}
};

/// Asks the player about its state.
struct AppPlayerStateMessage final : FwMessage {
    enum class StateType { NotThrow, Count };

    StateType stateType = StateType::Count;
    bool isDo = false;  ///< Answer; for NotThrow, casting is blocked.

    explicit AppPlayerStateMessage(StateType stateType) : stateType(stateType) {}
};

/// Changes the number of seats that the HUD shows.
struct AppChangeStationInfoMessage final : FwMessage {
    int stationCount = 0;

    explicit AppChangeStationInfoMessage(int count)
        : stationCount(FwMath::inRange(count, 1, AppDef::PlayerNumberMax)) {}
};

/// The base of the story range's fight events.
struct AppFishingEventStateMessage : FwMessage {
    AppDef::FishingEventType eventType{};

    explicit AppFishingEventStateMessage(AppDef::FishingEventType eventType) : eventType(eventType) {}
};

/// How a skill's event of a story scene stands; the stage manager's skill event is over at SkillEnd. Nothing in the
/// arcade play sends it.
struct AppFishingSkillEventStateMessage final : AppFishingEventStateMessage {
    enum class State { DarkMaskInStart, DarkMaskInEnd, StartingFadeInEnd, EndingFadeInEnd, SkillEnd };

    State state = State::SkillEnd;

    AppFishingSkillEventStateMessage() : AppFishingEventStateMessage(AppDef::FishingEventType::Skill) {}

    AppFishingSkillEventStateMessage& setupDarkMaskInStart() { return set(State::DarkMaskInStart); }
    AppFishingSkillEventStateMessage& setupDarkMaskInEnd() { return set(State::DarkMaskInEnd); }
    AppFishingSkillEventStateMessage& setupStartingFadeEnd() { return set(State::StartingFadeInEnd); }
    AppFishingSkillEventStateMessage& setupEndingFadeEnd() { return set(State::EndingFadeInEnd); }
    AppFishingSkillEventStateMessage& setupSkillEnd() { return set(State::SkillEnd); }

private:
    AppFishingSkillEventStateMessage& set(State next) {
        state = next;
        return *this;
    }
};

}  // namespace tide
