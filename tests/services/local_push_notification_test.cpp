/*
 * Checks the local reminders that follow the application state and the medal roulette. A sleep
 * message fills the platform's notification list and a recovery message empties it, so the tests
 * drive the state and then read that list. The roulette reminder is also written to the stored
 * settings, and the second test relaunches to see it scheduled again from there. The data tables
 * are loaded before reminders are asked for, and again after the relaunch.
 */
#include "services/local_push_notification.h"
#include "data/catalogue.h"
#include "engine/platform/platform.h"
#include "engine/platform/services/notifications.h"
#include "engine/platform/stored_settings.h"
#include "messages/system/application_messages.h"
#include "support/player_data_test.h"

namespace tide {
namespace {

class LocalPushNotificationTest : public PlayerDataTest {
protected:
    LocalPushNotificationTest() { DataTableCatalogue::loadNow(); }

    static const std::vector<Notification>& scheduled() { return platform().notifications().all(); }
    static DateTime now() { return platform().clock().localNow(); }
    static void setRouletteTime(DateTime time) { player().setMedalRouletteParameterEnableTime(time); }
};

TEST_F(LocalPushNotificationTest, TheBackgroundSchedulesTwelveRemindersAndComingBackCancelsThem) {
    LocalPushNotification::initialize();
    EXPECT_TRUE(scheduled().empty());

    AppMobileApplicationStateMessage::sendMsg_ApplicationStateStartSleep();
    ASSERT_EQ(scheduled().size(), 12u);
    // Days ahead, matched by index with the list, so the order of scheduling is checked too: index
    // 2 must be 7 days away on channel remainder7.
    const int days[] = {1, 3, 7, 14, 21, 28, 35, 42, 49, 56, 63, 70};
    for (size_t i = 0; i < 12; ++i) {
        EXPECT_EQ((scheduled()[i].fireTime - now()).days(), days[i]);
        EXPECT_EQ(scheduled()[i].channel, "remainder" + std::to_string(days[i]));
        EXPECT_FALSE(scheduled()[i].body.empty());
    }
    AppMobileApplicationStateMessage::sendMsg_ApplicationStateRecoverySleep();
    EXPECT_TRUE(scheduled().empty());
}

TEST_F(LocalPushNotificationTest, TheRouletteIsRemindedWhenItCanBeSpunAgain) {
    LocalPushNotification::initialize();
    // A time in the past with nothing kept schedules nothing.
    setRouletteTime(now() - TimeSpan::fromHours(1));
    LocalPushNotification::setRoulette();
    EXPECT_TRUE(scheduled().empty());

    // A time to come is scheduled, and kept once however often it is asked.
    setRouletteTime(now() + TimeSpan::fromHours(6));
    LocalPushNotification::setRoulette();
    LocalPushNotification::setRoulette();
    // Two calls add two entries to the list, but just one record is kept, which is why the
    // relaunch below finds a single entry.
    ASSERT_EQ(scheduled().size(), 2u);
    EXPECT_EQ(scheduled()[0].channel, "roulette");
    EXPECT_EQ((scheduled()[0].fireTime - now()).hours(), 6);
    const std::string kept = platform().storedSettings().get("notification_state");
    EXPECT_NE(kept.find("_fireTime"), std::string::npos);

    // In a later run whose save has an old time, the kept one still counts.
    relaunch();
    DataTableCatalogue::loadNow();
    LocalPushNotification::initialize();
    ASSERT_EQ(scheduled().size(), 1u);
    EXPECT_EQ(scheduled()[0].channel, "roulette");
    EXPECT_EQ((scheduled()[0].fireTime - now()).hours(), 6);
}

}  // namespace
}  // namespace tide
