/*
 * Spreads one set of options over the headless services.
 */
#include "engine/platform/headless/headless_platform.h"

namespace tide {

// The base is complete before _device is made, so failures() can be handed on here.
HeadlessPlatform::HeadlessPlatform(const HeadlessOptions& options)
    : LocalPlatform(options.dataDir.empty() ? path() : options.dataDir, options.settingsFile),
      _window(options.width, options.height),
      _clock(options.date, options.seed),
      _device(options.language, failures()) {
    _clock.setFrameTimeReal(options.isFrameTimeReal);
}

}  // namespace tide
