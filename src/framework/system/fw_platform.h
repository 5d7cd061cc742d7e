#pragma once

#include <string_view>

#include "engine/core/named_enum.h"

/// The kind of machine whose rules the game follows.
namespace tide::FwPlatform {

TIDE_ENUM(Platform, int32_t, StandaloneWindows64, Android, iOS, Switch, Count, Invalid);

/// The desktop build plays as the phone does.
constexpr Platform getCurrentPlatform() {
    return Platform::Android;
}

inline std::string_view getPlatformStr(Platform platform) {
    return platform < Platform::Count ? enumName(platform) : "NonePlatform";
}

inline std::string_view getCurrentPlatformStr() {
    return getPlatformStr(getCurrentPlatform());
}

}  // namespace tide::FwPlatform
