#pragma once

#include <array>
#include <string>

#include "data/app_def.h"
#include "data/ids/fish_class_ids.h"
#include "data/ids/fish_escape_ids.h"
#include "data/ids/fish_id.h"
#include "data/ids/tackle_ids.h"
#include "framework/message/fw_message.h"

namespace tide {

/// What a fish has done to a seat's float, from the first nibble to the catch. A shoal can hold two kinds of fish, so
/// there are two slots; slot 0 is the fish on the hook. The setters keep every number inside the game's limits.
class AppFishStateMessage final : public FwMessage {
public:
    /// The fish manager sends PreGet; the player books the catch and sends a copy as Get.
    enum class State { None, Pick, ShoalPick, Hit, KnockOut, PreGet, Get, PreLost, Lost, Strage };

    static constexpr int FishTypeTblMax = 2;

    int playerIndex;
    State state;
    AppDef::JewelType jewelType = AppDef::JewelType::Count;
    bool newFishKindFlag = false;  ///< The player has never caught this kind.
    int rangeMinFishLength = 0;
    int rangeMaxFishLength = 0;
    int rangeMinFishWeight = 0;
    int rangeMaxFishWeight = 0;
    FishEscapeReason escapeReason = FishEscapeReason::None;  ///< For Lost: why the fish got away.

    /// Fills in what the fish's record says. For Lost it also draws whether the fish leaves an ultra stone.
    AppFishStateMessage(int playerIndex, State state, FishId fish);
    /// The same catch in another state.
    static AppFishStateMessage deepCopy(State state, const AppFishStateMessage& source);

    // The kinds. A slot that is not in use reads as no fish.
    /// Ignored for an unknown fish, a count below 1 or a slot that does not exist.
    void setMultipleFish(int index, FishId fish, int count);
    int getFisheryKind() const { return _fishTypeMax; }
    FishId getFishID(int index = 0) const { return slot(index).id; }
    std::string getFishName(int index = 0) const { return slot(index).name; }
    int getFishKindCount(int index = 0) const { return slot(index).count; }
    /// How many fish are landed at once.
    int getFishery() const { return _fishery; }
    void setFishery(int count);
    /// For a tournament: how many of the kinds are new to it.
    int getNewKindFishIDCount() const { return _taikaiNewKindFish; }
    void setNewKindFishIDCount(int count);

    // The size, in whole numbers.
    float getFishLength() const { return _length; }
    void setFishLength(float length);
    float getFishWeight() const { return _weight; }
    void setFishWeight(float weight);

    // The prize.
    int getMedal() const { return _medal; }
    void setMedal(int medal);
    int getFishPoint() const { return _point; }
    void setFishPoint(int point);
    int getFishPrice() const { return _price; }
    void setFishPrice(int price);
    bool isPrizeUltoraStoneType() const { return _prizeUltraStone; }

    // From the record of the fish on the hook.
    /// The class to present at a bite or a catch, where SMALL counts as NORMAL; Invalid in the other states.
    FishClassId getFishClassId() const { return _hitFishClass; }
    /// One past the last class when there is no fish.
    FishClassId getFishClass() const;
    FishingElementId getFishElement() const;
    int getSpecialGaugeValue() const;
    const std::string& getFishLabel() const { return _fishLabel; }
    float getMedalGetHudOffsetY() const { return _hudOffsetY; }
    void setMedalGetHudOffsetY(float offset) { _hudOffsetY = offset; }
    static bool cutResClassID(FishClassId fishClass) { return fishClass == FishClassId::KEY; }

private:
    struct Kind {
        FishId id = FishId::Invalid;
        std::string name;
        int count = 0;
    };

    Kind slot(int index) const { return index >= 0 && index < _fishTypeMax ? _kinds[index] : Kind(); }
    void setInParam();

    std::array<Kind, FishTypeTblMax> _kinds;
    int _fishTypeMax = 1;
    int _fishery = 1;
    int _taikaiNewKindFish = 0;
    float _length = 10;
    float _weight = 30;
    int _medal = 0;
    int _point = 0;
    int _price = 0;
    bool _prizeUltraStone = false;
    FishClassId _hitFishClass = FishClassId::Invalid;
    std::string _fishLabel;
    float _hudOffsetY = 0;
};

}  // namespace tide
