#include "engine/platform/platform.h"

#include "engine/core/global.h"
#include "engine/platform/headless/headless_platform.h"

namespace tide {
namespace {

// Not a global<>: the destructors of globals still use the platform while those are being reset.
Platform* currentPlatform = nullptr;

}  // namespace

Platform& platform() {
    return currentPlatform ? *currentPlatform : global<HeadlessPlatform>();
}

void setPlatform(Platform* current) {
    currentPlatform = current;
}

}  // namespace tide
