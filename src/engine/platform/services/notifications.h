#pragma once

#include <string>
#include <vector>

#include "engine/core/date_time.h"

namespace tide {

/// A kind of notification, which the player can switch off as a whole.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;
};

struct Notification {
    std::string channel;
    std::string title;
    std::string body;
    std::string smallIcon;
    DateTime fireTime;  ///< Local time.
    int badgeNumber = 0;
};

/// The device's reminders, which outlive the game.
class Notifications {
public:
    virtual ~Notifications() = default;

    virtual void registerChannel(const NotificationChannel& channel) = 0;
    /// Refused when its channel is not registered.
    virtual bool schedule(const Notification& notification) = 0;

    /// Forgets those whose time has not come.
    virtual void cancelAllScheduled() = 0;
    /// Forgets those whose time has come.
    virtual void removeAllShown() = 0;

    /// Those scheduled or shown, in the order in which they were scheduled.
    virtual const std::vector<Notification>& all() const = 0;
};

}  // namespace tide
