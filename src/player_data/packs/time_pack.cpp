/*
 * Stores a moment as ticks and tells whether a given time has passed since.
 */
#include "player_data/packs/time_pack.h"

#include "engine/core/fields.h"
#include "framework/util/fw_date_timer.h"

namespace tide {

TimePack::TimePack(bool nowTime) {
    if (nowTime)
        updateData();
}

void TimePack::updateData() {
    _ticks = FwDateTimer::Now().ticks();
}

bool TimePack::compareCurrentTimeOver(float seconds) const {
    // Exactly `seconds` is not yet over; the comparison is strict.
    return seconds >= 0 && (FwDateTimer::Now() - getDateTime()).totalSeconds() > seconds;
}

void TimePack::describe(Fields& fields) {
    fields("_ticks", _ticks);
}

}  // namespace tide
