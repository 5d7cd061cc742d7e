#pragma once

#include "engine/platform/desktop/event_log.h"
#include "engine/platform/desktop/file_storage.h"
#include "engine/platform/desktop/folder_cloud.h"
#include "engine/platform/desktop/house_adverts.h"
#include "engine/platform/desktop/schedule_file.h"
#include "engine/platform/failure_switches.h"
#include "engine/platform/platform.h"
#include "engine/platform/settings.h"
#include "engine/platform/stored_settings.h"

namespace tide {

/// The services that need only a data folder, and so are the same with and without a display.
class LocalPlatform : public Platform {
public:
    Storage& storage() final { return _storage; }
    StoredSettings& storedSettings() override { return _storedSettings; }
    Settings& settings() override { return _settings; }
    Adverts& adverts() override { return _adverts; }
    Cloud& cloud() override { return _cloud; }
    Notifications& notifications() override { return _notifications; }
    Reports& reports() override { return _reports; }
    FailureSwitches& failures() override { return _failures; }

protected:
    /// The settings are the defaults, then the data folder's settings.json, then `settingsFile` when one is named.
    LocalPlatform(const std::filesystem::path& dataFolder, const std::filesystem::path& settingsFile);

private:
    FailureSwitches _failures;
    FileStorage _storage;
    Settings _settings;
    StoredSettings _storedSettings{_storage};
    HouseAdverts _adverts{*this};
    FolderCloud _cloud{*this};
    ScheduleFile _notifications{*this};
    EventLog _reports{*this};
};

}  // namespace tide
