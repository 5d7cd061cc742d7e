#include <dlfcn.h>
#include <gtest/gtest.h>

#include "engine/core/global.h"

namespace {

/// Keeps one test's global state from reaching the next.
class GlobalsReset final : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { tide::resetGlobals(); }
};

/// The graphics driver unloads itself when its display closes, and LeakSanitizer then cannot tell that what it keeps
/// until the end is the driver's (tests/support/library-leaks.txt). Keeping it loaded lets the list name it.
void keepGraphicsDriverLoaded() {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    for (const char* library : {"libEGL_mesa.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so",
                                "/usr/lib/x86_64-linux-gnu/dri/kms_swrast_dri.so"})
        dlopen(library, RTLD_NOW | RTLD_NODELETE);
#endif
#endif
}

}  // namespace

int main(int argc, char** argv) {
    keepGraphicsDriverLoaded();
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(std::make_unique<GlobalsReset>().release());
    return RUN_ALL_TESTS();
}
