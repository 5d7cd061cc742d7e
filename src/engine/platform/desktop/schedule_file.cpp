/*
 * Keeps the notifications in memory and mirrors them in a JSON file: the constructor reads the
 * list once, and each later change rewrites the whole file. An entry stays after its time has
 * passed, until it is removed as shown. Channels are not stored, so they must be registered in
 * each run before anything is scheduled on them.
 */
#include "engine/platform/desktop/schedule_file.h"

#include "engine/platform/clock.h"
#include "engine/platform/platform.h"
#include "engine/platform/storage.h"
#include "engine/serial/json.h"

namespace tide {
namespace {

constexpr const char* FileName = "notifications.json";
/// Far more than the few notifications ever scheduled: a larger file is damaged, and is not read.
constexpr uint64_t MostBytes = 1024 * 1024;

// The keys and the time format must match toNotification. Fractions of a second in the fire time
// are not written.
Value toValue(const Notification& notification) {
    return Value::Members{{"channel", notification.channel},
                          {"title", notification.title},
                          {"body", notification.body},
                          {"smallIcon", notification.smallIcon},
                          {"fireTime", notification.fireTime.format("yyyy-MM-ddTHH:mm:ss")},
                          {"badgeNumber", notification.badgeNumber}};
}

Notification toNotification(const Value& value) {
    return {value["channel"].asString(),
            value["title"].asString(),
            value["body"].asString(),
            value["smallIcon"].asString(),
            DateTime::parse(value["fireTime"].asString()).value_or(DateTime()),
            static_cast<int>(value["badgeNumber"].asInteger())};
}

}  // namespace

ScheduleFile::ScheduleFile(Platform& platform) : _platform(platform) {
    // When no text can be read, "[]" stands in and the list starts empty.
    const Value stored = parseJson(platform.storage().readText(FileName, MostBytes).value_or("[]")).value_or(Value());
    for (const Value& entry : stored.items())
        _notifications.push_back(toNotification(entry));
}

bool ScheduleFile::schedule(const Notification& notification) {
    if (!_channels.contains(notification.channel))
        return false;
    _notifications.push_back(notification);
    return store();
}

// An entry counts as shown from its fire time on: at 12:00, true drops those of 11:59 and 12:00,
// and false drops one of 12:01.
void ScheduleFile::forget(bool shown) {
    const DateTime now = _platform.clock().localNow();
    if (std::erase_if(_notifications, [&](const Notification& entry) { return (entry.fireTime <= now) == shown; }) > 0)
        store();
}

bool ScheduleFile::store() {
    Value::Array entries;
    for (const Notification& notification : _notifications)
        entries.push_back(toValue(notification));
    return _platform.storage().writeText(FileName, writeJson(entries, 2));
}

}  // namespace tide
