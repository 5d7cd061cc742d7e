#include "engine/platform/desktop/local_platform.h"

namespace tide {
namespace {

std::filesystem::path programFolder() {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
}

}  // namespace

LocalPlatform::LocalPlatform(const std::filesystem::path& dataFolder, const std::filesystem::path& settingsFile)
    : _storage(dataFolder, _failures) {
    _settings.overrideFrom(_storage, programFolder() / "default-settings.json");
    if (const auto own = _storage.dataPath() / "settings.json"; _storage.exists(own))
        _settings.overrideFrom(_storage, own);
    if (!settingsFile.empty())
        _settings.overrideFrom(_storage, std::filesystem::absolute(settingsFile));
}

}  // namespace tide
