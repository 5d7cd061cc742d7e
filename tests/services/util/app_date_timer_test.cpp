/*
 * Checks a countdown that is armed with a target time and a threshold in minutes, then updated as
 * the clock moves. The headless clock is moved by hand, so hours pass at once and can also run
 * backwards. An update reports whether the time is up, and it moves the target when more time is
 * left than the threshold allows.
 */
#include "services/util/app_date_timer.h"

#include "framework/util/fw_date_timer.h"
#include "support/player_data_test.h"
#include "ui/ui_sd_def.h"

namespace tide {
namespace {

class AppDateTimerTest : public PlayerDataTest {
protected:
    static DateTime now() { return FwDateTimer::Now(); }
};

TEST_F(AppDateTimerTest, ShowsHoursMinutesAndSecondsLeftAndEndsOnTime) {
    const struct {
        TimeSpan left;
        bool ended;
        const char* text;
    } cases[] = {{TimeSpan::fromSeconds(-1), true, "00:00:00"},
                 {TimeSpan::fromMinutes(26 * 60 + 5), false, "02:05:00"},  // the day is not shown
                 {TimeSpan::fromSeconds(59.5), false, "00:00:59"}};
    for (const auto& c : cases) {
        AppDateTimer timer;
        timer.initTimer(now() + c.left, 360);
        EXPECT_EQ(timer.isTimerEnd(), c.ended) << c.text;
        EXPECT_EQ(timer.getRestTimeString(), c.text);
    }

    AppDateTimer timer;
    EXPECT_TRUE(timer.update()) << "a timer that was never armed has ended";
    timer.initTimer(now() + TimeSpan::fromSeconds(2), 50'000);
    // The threshold is capped: 50,000 minutes become 43,200, which is 30 days of 1440 minutes.
    EXPECT_EQ(timer.getTargetThresholdMin(), 43'200);
    EXPECT_FALSE(timer.update());
    headless().clock().moveDate(TimeSpan::fromSeconds(3));
    EXPECT_TRUE(timer.update());
    EXPECT_EQ(timer.getRestTimeString(), "00:00:00");
}

TEST_F(AppDateTimerTest, AClockSetBackCountsAgainFromTheLastSpin) {
    UISDDef::sd_setRouletteTimePackNow();
    const DateTime lastSpin = UISDDef::sd_getRouletteLastDateTime();
    AppDateTimer timer;
    timer.initTimer(lastSpin + TimeSpan::fromMinutes(360), 360);
    headless().clock().moveDate(TimeSpan::fromHours(2));
    EXPECT_FALSE(timer.update());
    EXPECT_EQ(timer.getRestTimeString(), "04:00:00");

    // An hour back: more is left than when it was armed, so it counts from the last spin, which is now in the future
    // and therefore taken as now.
    headless().clock().moveDate(TimeSpan::fromHours(-3));
    // The clock now stands one hour before the spin, so the old target is 7 hours or 420 minutes
    // away, above the threshold of 360.
    EXPECT_FALSE(timer.update());
    EXPECT_EQ(timer.getTargetDateTime(), UISDDef::sd_getRouletteLastDateTime() + TimeSpan::fromMinutes(360));
    EXPECT_EQ(timer.getTargetThresholdMin(), 360);
}

}  // namespace
}  // namespace tide
