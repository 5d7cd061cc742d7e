#pragma once

#include <cstdint>
#include <string>

#include "engine/core/named_enum.h"
#include "framework/message/fw_message.h"
#include "play/seat/player_base.h"

namespace tide {

// The messages of the developers' tools. Only the developer menu's text is heard: the commands to the stage and the
// seat have no handler, so they change nothing.

/// A command to the stage manager, from the player's debug menu.
struct DbgStageMngMessage final : FwMessage {
    TIDE_MEMBER_ENUM(Type, int32_t, Phase, Monser, GMonser, Maboroshi, Stage, CheckDaily, StageTimerPause,
                     ArcadeAddTaikaiTimer, AddStageTimerSec, AddOtakaraUseMedal, Skill, Summon, SPGauge, StoryPauseTime,
                     KillBattle, Count);
    static constexpr uint32_t None = 0xFFFFFFFF;

    Type _type;
    uint32_t _stageIndex = None;
    uint32_t Rod = None;
    int32_t Param = 0;
    int32_t Result = 0;

    /// A command about one stage.
    DbgStageMngMessage(Type type, uint32_t idx) : _type(type), _stageIndex(idx) {}
    /// A command with a number.
    static DbgStageMngMessage withParam(Type type, int32_t param) {
        DbgStageMngMessage message(type, None);
        message.Param = param;
        return message;
    }
    void setRod(uint32_t rod) { Rod = rod; }
};

/// A command to a seat's player, from the player's debug menu.
struct DbgPlayerUnitMessage final : FwMessage {
    TIDE_MEMBER_ENUM(RequestType, int32_t, Change, Info, ChangeSwing, ChangePowMax, ChangePowMin, ChangeSPTime,
                     ChangeJewel, ChangeJewel5, ChangeCutFood, ChangeReelMagniPower);

    RequestType Request;
    PlayerBase::PlayerThrowStyle ThrowStyle = PlayerBase::PlayerThrowStyle::Normal;
    int32_t PlayerIndex = -1;
    float PlayerSwingParam = 0.8f;
    float PlayerReelMagniPower = 1;
    float PlayerSwingPowerMax = 0;
    float PlayerSwingPowerMin = 0;
    bool CutFood = false;
    int32_t Param = 0;

    DbgPlayerUnitMessage(RequestType req, int32_t param) : Request(req), Param(param) {}
};

/// Medals for the arcade machine; nothing sends it.
struct DbgArcadeComMessage final : FwMessage {
    int32_t Medal = 0;
    int32_t result = 0;

    void AddMedal(int32_t medal) { Medal = medal; }
};

/// Words for the developer menu's information line.
struct DbgDeveloperMenuTextMessage final : FwMessage {
    explicit DbgDeveloperMenuTextMessage(std::string text) : _text(std::move(text)) {}
    const std::string& getText() const { return _text; }

private:
    std::string _text;
};

}  // namespace tide
