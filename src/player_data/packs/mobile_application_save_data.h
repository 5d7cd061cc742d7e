#pragma once

#include "engine/core/date_time.h"
#include "player_data/packs/app_save_data_pack_base.h"

namespace tide {

/// When, and for how long, the game has been running.
class MobileApplicationSaveData final : public AppSaveDataPackBase {
public:
    // The life of the application.
    /// Counts a day when the last start was on another one.
    void updateBootDate();
    void updateQuitDate();
    void startSleep();
    void recoverySleep();

    int getLoginCount() const { return _loginCount; }
    /// When the game last quit; empty before its first quit.
    DateTime getQuitDate() const { return _quitDate; }
    /// The time since the start, without the time in the background.
    TimeSpan getTotalGameUptime() const;

    // The time spent in plays during this run.
    TimeSpan getTotalInGameUptime() const { return _upInGametime; }
    void addTotalInGameUptime(TimeSpan time) { _upInGametime.ticks += time.ticks; }

    void describe(Fields& fields);

private:
    TimeSpan _upInGametime;  ///< Not stored.
    DateTime _bootDate;
    DateTime _quitDate;
    int32_t _loginCount = 0;
    DateTime _startSleepDate;     ///< Empty while awake.
    DateTime _recoverySleepDate;  ///< Empty while asleep, and before the first sleep.
    TimeSpan _uptime;             ///< Up to the last sleep.
};

}  // namespace tide
