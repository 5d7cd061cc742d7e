/*
 * Checks file storage, path handling and a timer that follows the wall clock. File tests write
 * through FwFile and read the result back, with the platform's failure switch standing in for a
 * full storage; the timer test moves the engine's time forward between updates.
 */
#include "framework/util/fw_file.h"

#include <gmock/gmock.h>

#include "engine/platform/failure_switches.h"
#include "framework/util/fw_date_timer.h"
#include "framework/util/fw_object_file.h"
#include "framework/util/fw_path.h"
#include "support/engine_test.h"

namespace tide {

class FwFileTest : public EngineTest {};

TEST_F(FwFileTest, AFailedWriteSaysSoAndKeepsTheOldFile) {
    int shortages = 0;
    FwFile::onStorageShortage().add(Action::unowned([&] { ++shortages; }));
    ASSERT_TRUE(FwFile::writeBytesFile("slot/save", asBytes("the old save")));

    // From here on writes fail. A failure has to be told by the return value and by one shortage
    // call, and must leave the earlier content whole.
    platform().failures().set(Service::Storage, true);
    EXPECT_FALSE(FwFile::writeBytesFile("slot/save", asBytes("new")));
    EXPECT_EQ(shortages, 1);
    EXPECT_EQ(FwFile::openFileToString("slot/save"), "the old save");
}

TEST_F(FwFileTest, CopiesATreeWithoutItsExcludedFolders) {
    for (const char* file : {"a/one", "a/cache/two", "a/keep/three"})
        ASSERT_TRUE(FwFile::writeTextFile(file, file));
    // The result lists the copies by their new paths, without anything from the excluded folder.
    EXPECT_THAT(FwFile::copyDirectory("a", "b", {"cache"}), testing::ElementsAre("b/keep/three", "b/one"));
    // The target exists from the copy, so the move is refused.
    EXPECT_FALSE(FwFile::moveFile("a/one", "b/one", false));

    FwFile::deleteDirectory("a", true);
    EXPECT_FALSE(FwFile::dexistDirectory("a"));
    // Each file holds its own first path, which shows where the copy came from.
    EXPECT_EQ(FwFile::openFileToString("b/keep/three"), "a/keep/three");
}

TEST_F(FwFileTest, StoresADescribedObjectInEitherForm) {
    struct Catch {
        int medals = 0;
        void describe(Fields& fields) { fields("medals", medals); }
    } landed{30};
    ObjectGraphFormat format("Test");
    format.add<Catch>({"Catch"});
    ASSERT_TRUE(FwFile::writeJsonFile("text", landed) && FwFile::writeBinaryFile("binary", format, landed));

    EXPECT_EQ(FwFile::readJsonFile<Catch>("text").value().medals, 30);
    EXPECT_EQ(FwFile::readBinaryFile<Catch>("binary", format).value().medals, 30);
    // Data in the binary form is no JSON, and reading it gives an empty result instead of an
    // object with default values.
    EXPECT_FALSE(FwFile::readJsonFile<Catch>("binary"));
}

TEST_F(FwFileTest, TakesAPathApart) {
    // Backslashes become slashes, and the extension keeps its dot.
    const FwPath path("sea\\reef/cod.json");
    EXPECT_EQ(path.getString(FwPath::StrType::FilePathWithoutExtension), "sea/reef/cod");
    EXPECT_EQ(path.getString(FwPath::StrType::Extension), ".json");
    EXPECT_EQ(path.getString(FwPath::StrType::ParentDirectoryName), "sea");
}

class FwDateTimerTest : public EngineTest {};

TEST_F(FwDateTimerTest, EndsWhenTheWallClockReachesItsTarget) {
    FwDateTimer timer;
    EXPECT_FALSE(timer.initTimer(FwDateTimer::Now() + TimeSpan::fromSeconds(1)));
    runSeconds(0.5f);
    EXPECT_FALSE(timer.update());
    // Now 1.5 seconds in, past the target at 1; the time left stops at zero instead of going
    // negative.
    runSeconds(1);
    EXPECT_TRUE(timer.update());
    EXPECT_EQ(timer.getCurrentTimeSpan().ticks, 0);
}

}  // namespace tide
