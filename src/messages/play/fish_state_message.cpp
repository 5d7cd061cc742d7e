/*
 * Fills a fish message with values kept within fixed limits. Construction stores the first fish
 * and then derives its name, label and state-dependent results from the fish table. The setters
 * clamp what they are given, and the class, element and gauge getters look up the first fish again
 * on each call.
 */
#include "messages/play/fish_state_message.h"

#include <cmath>

#include "data/tables/fish/fish_tables.h"
#include "data/text/data_table_text_manager.h"
#include "framework/util/fw_math.h"
#include "framework/util/fw_random.h"

namespace tide {

namespace {

constexpr int KindCountMax = 10000;
constexpr int PointMax = 10000;
constexpr int PriceMax = 100000;
// One past TONKACHI, so an unknown fish is not taken for that class.
constexpr FishClassId NoFishClass{toUnderlying(FishClassId::TONKACHI) + 1};

// Drops the fraction and clamps: 12.7 becomes 12 and -3 becomes 0. Infinity and NaN also give 0,
// not the maximum.
float wholeSize(float size, float max) {
    return std::isfinite(size) ? FwMath::inRange(std::trunc(size), 0, max) : 0;
}

}  // namespace

AppFishStateMessage::AppFishStateMessage(int playerIndex, State state, FishId fish)
    : playerIndex(playerIndex), state(state) {
    // Must come before setInParam, which looks up this id.
    _kinds[0] = {.id = fish, .count = 1};
    setInParam();
}

AppFishStateMessage AppFishStateMessage::deepCopy(State state, const AppFishStateMessage& source) {
    // The constructor works out the state-dependent values for the new state, so a copy made as
    // Lost draws for its stone anew.
    AppFishStateMessage copy(source.playerIndex, state, source.getFishID());
    for (int i = 0; i < source._fishTypeMax; ++i)
        copy.setMultipleFish(i, source._kinds[i].id, source._kinds[i].count);
    copy._length = source._length;
    copy._weight = source._weight;
    copy._medal = source._medal;
    copy._point = source._point;
    copy._price = source._price;
    copy._taikaiNewKindFish = source._taikaiNewKindFish;
    copy.rangeMinFishLength = source.rangeMinFishLength;
    copy.rangeMaxFishLength = source.rangeMaxFishLength;
    copy.rangeMinFishWeight = source.rangeMinFishWeight;
    copy.rangeMaxFishWeight = source.rangeMaxFishWeight;
    return copy;
}

// An unknown fish, a count below 1 or an index outside the table leaves the message unchanged.
void AppFishStateMessage::setMultipleFish(int index, FishId fish, int count) {
    const DataRecordFish* record = DataTableFish::find(fish);
    if (!record || count <= 0 || index < 0 || index >= FishTypeTblMax)
        return;
    _kinds[index] = {fish, localText(record->name_label), std::min(count, KindCountMax)};
    _fishTypeMax = std::max(_fishTypeMax, index + 1);
    // Summed afresh because a slot can be overwritten: counts 3 and 2 give 5, and rewriting the 2
    // as 4 gives 7, before the clamp.
    setFishery(_kinds[0].count + _kinds[1].count);
}

void AppFishStateMessage::setFishery(int count) {
    _fishery = FwMath::inRange(count, 0, AppDef::FisheryMax);
}

void AppFishStateMessage::setNewKindFishIDCount(int count) {
    _taikaiNewKindFish = FwMath::inRange(count, 0, FishTypeTblMax);
}

void AppFishStateMessage::setFishLength(float length) {
    _length = wholeSize(length, AppDef::FishLengthMax);
}

void AppFishStateMessage::setFishWeight(float weight) {
    _weight = wholeSize(weight, AppDef::FishWeightMax);
}

void AppFishStateMessage::setMedal(int medal) {
    _medal = FwMath::inRange(medal, 0, AppDef::ResultMedalMax);
}

void AppFishStateMessage::setFishPoint(int point) {
    _point = FwMath::inRange(point, 0, PointMax);
}

void AppFishStateMessage::setFishPrice(int price) {
    _price = FwMath::inRange(price, 0, PriceMax);
}

FishClassId AppFishStateMessage::getFishClass() const {
    const DataRecordFish* record = DataTableFish::find(_kinds[0].id);
    return record ? record->class_id : NoFishClass;
}

FishingElementId AppFishStateMessage::getFishElement() const {
    const DataRecordFish* record = DataTableFish::find(_kinds[0].id);
    return record ? record->element_id : FishingElementId::Paper;
}

int AppFishStateMessage::getSpecialGaugeValue() const {
    const DataRecordFish* record = DataTableFish::find(_kinds[0].id);
    return record ? record->sp_gauge_value : 0;
}

// Without a record the derived fields keep their defaults.
void AppFishStateMessage::setInParam() {
    const DataRecordFish* record = DataTableFish::find(_kinds[0].id);
    if (!record)
        return;
    _kinds[0].name = localText(record->name_label);
    _fishLabel = record->label;
    _hudOffsetY = record->strage_hud_offsert_y;
    // Classes below NORMAL are raised to NORMAL.
    if (state == State::Hit || state == State::PreGet || state == State::Get)
        _hitFishClass = std::max(record->class_id, FishClassId::NORMAL);
    // Drawn once and stored, so later reads agree. A drop of 5 wins on draws below 50.
    if (state == State::Lost)
        _prizeUltraStone = FwRandom::random(1000) < record->ultra_stone_drop * 10;
}

}  // namespace tide
