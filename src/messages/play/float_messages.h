#pragma once

#include <algorithm>

#include "data/app_def.h"
#include "data/ids/tackle_ids.h"
#include "engine/core/ref.h"
#include "framework/message/fw_message.h"

namespace tide {

// "Uki" is the float.
class LineCtrl;
class RodUnit;
class UkiUnit;

/// Tells the fish where a seat's float stands.
struct AppUkiFishingMessage final : FwMessage {
    enum class StateType { Throw, Move, ReelClicked, PutAway };

    int playerIndex = 0;
    Ref<UkiUnit> ukiUnit;
    StateType stateType{};
    AppDef::RodType rodType = AppDef::RodType::Count;  ///< The float's rod; Count when there is no float.

    AppUkiFishingMessage(int playerIndex, Ref<UkiUnit> ukiUnit, StateType stateType,
                         AppDef::RodType rodType = AppDef::RodType::Count)
        : playerIndex(playerIndex), ukiUnit(ukiUnit), stateType(stateType), rodType(rodType) {}

    AppDef::RodType getRotType() const { return rodType; }
    int getBattleRodType() const {
        return rodType == AppDef::RodType::Count ? 0 : std::min(static_cast<int>(rodType), 2);
    }
};

/// Reel power or a skill, used on the hooked fish.
struct AppUkiFightMessage final : FwMessage {
    /// EscapeWarning asks why the hooked fish is slipping, answered in `result` as a FishEscapeReason (None while it
    /// is not).
    enum class StateType { Reel, Skill, CanUseSkill, SummonSkill, EscapeWarning };

    int playerIndex = 0;
    Ref<UkiUnit> ukiUnit;
    float reelPower = 0;
    AppDef::SkillType skill{};  ///< Count for plain reeling. Answered with the skill that was applied.
    StateType stateType{};
    bool isSPTime = false;
    int result = 0;  ///< Answer: the frames that the skill's damage takes, or for CanUseSkill whether it can.

    AppUkiFightMessage(int playerIndex, Ref<UkiUnit> ukiUnit, float reelPower, AppDef::SkillType skill,
                       StateType stateType, bool isSPTime)
        : playerIndex(playerIndex),
          ukiUnit(ukiUnit),
          reelPower(reelPower),
          skill(skill),
          stateType(stateType),
          isSPTime(isSPTime) {}
};

/// Has the stage make or remove a seat's float and rod; every order is answered with the seat's gear.
struct AppUkiObjCtrlMessage : FwMessage {
    enum class OrderType { Info, Create, WaterLanding, Delete, DeleteAll };

    OrderType orderType{};
    int playerIndex = 0;
    AppDef::RodType rodType = AppDef::RodType::Invalid;
    bool goldFlag = false;
    ArcadeRodId rodID = ArcadeRodId::Invalid;
    Ref<UkiUnit> ukiUnit;    ///< Answer.
    Ref<LineCtrl> lineCtrl;  ///< Answer.
    Ref<RodUnit> rodUnit;    ///< Answer.

    AppUkiObjCtrlMessage(OrderType orderType, int playerIndex, AppDef::RodType rodType = AppDef::RodType::Count,
                         bool goldFlag = false)
        : orderType(orderType),
          playerIndex(playerIndex % AppDef::PlayerNumberMax),
          rodType(rodType),
          goldFlag(goldFlag) {}
    AppUkiObjCtrlMessage(OrderType orderType, int playerIndex, ArcadeRodId rodID)
        : orderType(orderType), playerIndex(playerIndex % AppDef::PlayerNumberMax), rodID(rodID) {}
};

/// The same order, for the tackle of the story range.
struct AppStoryUkiObjCtrlMessage final : AppUkiObjCtrlMessage {
    RodId rodTypeStory = RodId::Invalid;
    ReelId reelStory = ReelId::Invalid;
    FloatId ukiStory = FloatId::Invalid;

    using AppUkiObjCtrlMessage::AppUkiObjCtrlMessage;
};

/// A float asks whether it may land its fish.
struct AppUki2FishPermissionMessage final : FwMessage {
    enum class ResultType { Catch };

    int playerIndex = 0;
    Ref<UkiUnit> ukiUnit;
    ResultType resType = ResultType::Catch;
    int result = 1;  ///< Answer: above 0 when it may.

    AppUki2FishPermissionMessage(int playerIndex, Ref<UkiUnit> ukiUnit, ResultType resType = ResultType::Catch)
        : playerIndex(playerIndex), ukiUnit(ukiUnit), resType(resType) {}
};

/// Hands over newly made pieces of a seat's gear.
struct AppCreateFishingGearMessage final : FwMessage {
    enum class Type { Rod = 1, Uki = 2, Line = 4 };

    int playerNumber = 0;
    Ref<RodUnit> rodUnit;
    Ref<UkiUnit> ukiUnit;
    Ref<LineCtrl> lineCtrl;
    int type = 0;  ///< The bits of Type.

    bool isSetType(Type piece) const { return (type & static_cast<int>(piece)) != 0; }
};

}  // namespace tide
