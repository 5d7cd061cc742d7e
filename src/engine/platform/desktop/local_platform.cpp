/*
 * Opens storage on the data folder first, then reads the settings through it, so the order of
 * those two members matters.
 */
#include "engine/platform/desktop/local_platform.h"

#include "engine/core/program_folder.h"

namespace tide {

LocalPlatform::LocalPlatform(const std::filesystem::path& dataFolder, const std::filesystem::path& settingsFile)
    : _storage(dataFolder, _failures) {
    _settings.overrideFrom(_storage, contentFolder() / "default-settings.json");
    if (const auto own = _storage.dataPath() / "settings.json"; _storage.exists(own))
        _settings.overrideFrom(_storage, own);
    // Made absolute, so a relative name counts from the working directory.
    if (!settingsFile.empty())
        _settings.overrideFrom(_storage, std::filesystem::absolute(settingsFile));
}

}  // namespace tide
