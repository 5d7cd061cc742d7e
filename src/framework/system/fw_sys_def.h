#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/named_enum.h"
#include "framework/system/fw_log.h"

/// The framework's constants, the game's version and the framework's log.
namespace tide::FwSysDef {

/// What covers the screen while it changes.
TIDE_ENUM(SceneMask, int32_t, Black, White, Loading, ShortLoading, SmallLoading, StageLoading, StartingFade, Count);

inline constexpr uint64_t INVALID_ULONG_ID = ~uint64_t{0};
inline constexpr int64_t INVALID_LONG_ID = -1;
inline constexpr uint32_t INVALID_UINT_ID = ~uint32_t{0};
inline constexpr int32_t INVALID_SINT_ID = -1;
inline constexpr int ULONG_BIT_COUNT = 64;
inline constexpr int UINT_BIT_COUNT = 32;

inline constexpr std::string_view EntryPointSceneName = "Scn_EntryPoint";

/// The size of a canvas, in its own units.
inline constexpr Vec2 DefaultResolution{1600, 900};
inline constexpr Vec2 DefaultHalfResolution{800, 450};

/// Reads the version and the device's language.
void awake();

// The version, "major.minor.patch".
void initAppVersion(std::string_view version);
const std::string& getAppVersion();
/// -1 for an index outside 0..2.
int getAppVersionValue(int index);
int getAppVersionTotalValue();
bool isFirstVersion();

// Places.
std::string getDownloadDstPath();
/// Where a sound or movie archive is: in the folder it was installed to, or until then among the baked assets.
std::string getMwSteamingAssetsFilePath(std::string_view fileName);
void setMwStreamingAssetsPath(std::string folder);

/// No device is too slow for the effects.
constexpr bool IsEffectOff() {
    return false;
}

/// How far from a perspective camera a plane of this width fills the view exactly; `height` receives its height.
float getCameraDistanceWithWidthSize(float aspect, float verticalFieldOfView, float width, float& height);

// The framework's quiet log.
FwTagLog& log();
inline void Log(std::string_view message) {
    log().Log(message);
}
template <class... Args>
void LogFormat(fmt::format_string<Args...> format, Args&&... args) {
    log().LogFormat(format, std::forward<Args>(args)...);
}

}  // namespace tide::FwSysDef
