#pragma once

#include <set>

#include "engine/platform/services/notifications.h"

namespace tide {

class Platform;

/// Notifications as a list in the data folder, "notifications.json". Nothing on a desktop shows them.
class ScheduleFile final : public Notifications {
public:
    /// The platform's storage must be ready; its clock is not used until later.
    explicit ScheduleFile(Platform& platform);

    void registerChannel(const NotificationChannel& channel) override { _channels.insert(channel.id); }
    bool schedule(const Notification& notification) override;
    void cancelAllScheduled() override { forget(false); }
    void removeAllShown() override { forget(true); }
    const std::vector<Notification>& all() const override { return _notifications; }

private:
    void forget(bool shown);
    bool store();

    Platform& _platform;
    std::set<std::string> _channels;
    std::vector<Notification> _notifications;
};

}  // namespace tide
