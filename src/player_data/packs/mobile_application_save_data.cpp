/*
 * Tracks starts, quits and sleeps, and derives from them the time spent awake since the start.
 * Finished awake stretches are summed in _uptime when a sleep begins, and the running stretch is
 * added only when the total is asked for.
 */
#include "player_data/packs/mobile_application_save_data.h"

#include "engine/serial/time_fields.h"
#include "framework/util/fw_date_timer.h"

namespace tide {

void MobileApplicationSaveData::updateBootDate() {
    const DateTime now = FwDateTimer::Now();
    // Compares calendar days, not elapsed hours: starts at 23:59 and 00:01 count twice. It must
    // run before _bootDate is overwritten.
    if (_bootDate.date() != now.date())
        _loginCount = addWithin(_loginCount, 1);
    _bootDate = now;
    _startSleepDate = {};
    _recoverySleepDate = {};
    _uptime = {};
}

void MobileApplicationSaveData::updateQuitDate() {
    _quitDate = FwDateTimer::Now();
}

void MobileApplicationSaveData::startSleep() {
    const DateTime now = FwDateTimer::Now();
    // Boot at 10:00, sleep at 10:20, wake at 10:30 and sleep at 10:45 add 20 and then 15 minutes.
    const DateTime awakeSince = _recoverySleepDate != DateTime() ? _recoverySleepDate : _bootDate;
    _uptime.ticks += (now - awakeSince).ticks;
    _startSleepDate = now;
    _recoverySleepDate = {};
}

void MobileApplicationSaveData::recoverySleep() {
    _startSleepDate = {};
    _recoverySleepDate = FwDateTimer::Now();
}

TimeSpan MobileApplicationSaveData::getTotalGameUptime() const {
    if (_uptime == TimeSpan())
        return FwDateTimer::Now() - _bootDate;
    if (_recoverySleepDate == DateTime())
        return _uptime;
    return {_uptime.ticks + (FwDateTimer::Now() - _recoverySleepDate).ticks};
}

void MobileApplicationSaveData::describe(Fields& fields) {
    fields("_bootDate", _bootDate)("_quitDate", _quitDate)("_loginCount", _loginCount);
    fields("_startSleepDate", _startSleepDate)("_recoverySleepDate", _recoverySleepDate)("_uptime", _uptime);
}

}  // namespace tide
