#pragma once

#include <dlfcn.h>

// Under the sanitizers, leak_check.cpp also gives the address checker the defaults that the game's runs need.

namespace tide {

/// The graphics driver unloads itself when its display closes, and LeakSanitizer then cannot tell that what it keeps
/// until the end is the driver's (tests/support/library-leaks.txt). Keeping it loaded lets that list name it. Nothing
/// happens in a build without the sanitizer.
inline void keepGraphicsDriverLoaded() {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    for (const char* library : {"libEGL_mesa.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so",
                                "/usr/lib/x86_64-linux-gnu/dri/kms_swrast_dri.so"})
        dlopen(library, RTLD_NOW | RTLD_NODELETE);
#endif
#endif
}

}  // namespace tide
