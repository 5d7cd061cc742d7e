/*
 * Runs the whole GoogleTest suite, with a listener that resets the engine's global state after
 * each test.
 */
#include <gtest/gtest.h>

#include "engine/core/global.h"
#include "engine/platform/leak_check.h"

namespace {

/// Keeps one test's global state from reaching the next.
class GlobalsReset final : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { tide::resetGlobals(); }
};

}  // namespace

int main(int argc, char** argv) {
    tide::keepGraphicsDriverLoaded();
    testing::InitGoogleTest(&argc, argv);
    // The listener list takes ownership of the released pointer and deletes it.
    testing::UnitTest::GetInstance()->listeners().Append(std::make_unique<GlobalsReset>().release());
    return RUN_ALL_TESTS();
}
