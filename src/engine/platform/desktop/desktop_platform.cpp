/*
 * Builds the desktop platform and chooses its data folder, which is the one in the options or else
 * one under the user's own data.
 */
#include "engine/platform/desktop/desktop_platform.h"

#include <cstdlib>

namespace tide {
namespace {

std::filesystem::path folderIn(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

std::filesystem::path defaultDataFolder() {
    const std::filesystem::path dataHome = folderIn("XDG_DATA_HOME");
    // An unset or relative XDG_DATA_HOME is passed over, which leaves $HOME/.local/share/tidecast.
    return (dataHome.is_absolute() ? dataHome : folderIn("HOME") / ".local/share") / "tidecast";
}

}  // namespace

DesktopPlatform::DesktopPlatform(const DesktopOptions& options)
    : LocalPlatform(options.dataDir.empty() ? defaultDataFolder() : options.dataDir, options.settingsFile),
      _window(options.width, options.height, &storedSettings()) {}

}  // namespace tide
