#include <sys/stat.h>

#include "framework/util/fw_file.h"
#include "player_data/save_data.h"
#include "support/game_test.h"

namespace tide {
namespace {

class SaveRequest : public GameTest {
protected:
    void SetUp() override { ASSERT_TRUE(bootInto()); }

    static MobileComSaveData& player() { return *AppSaveDataManager::GetMobileComSaveData(); }

    /// The file is replaced whole, by a new one: a new inode tells of each write.
    std::optional<ino_t> written() {
        const std::string path = (headless().storage().dataPath() / "savedata").string();
        struct stat status {};
        return ::stat(path.c_str(), &status) == 0 ? std::optional(status.st_ino) : std::nullopt;
    }
};

TEST_F(SaveRequest, IsWrittenOnceAtTheEndOfTheFrameWithAllThatChangedInIt) {
    AppSaveDataManager::requestSave();
    runFrames(2);
    EXPECT_FALSE(written()) << "written before the title accepted the save";

    AppSaveDataManager::Instance()->SetIsLoadSuccess(true);
    AppSaveDataManager::requestSave();
    player().addMedalNum(40);
    AppSaveDataManager::requestSave();
    player().addMedalNum(2);
    EXPECT_FALSE(written()) << "written before the frame ended";
    runFrames(1);
    const auto first = written();
    ASSERT_TRUE(first);
    EXPECT_EQ(FwFile::openFileToBytes("savedata"), AppSaveDataManager::Instance()->getSavedataBinarysEncrypt())
        << "the file lacks what changed after the request";
    runFrames(3);
    EXPECT_EQ(written(), first) << "written again unasked";

    // A save made directly holds what was asked for before it in the frame, and the request ends with it.
    AppSaveDataManager::requestSave();
    player().addMedalNum(1);
    ASSERT_TRUE(AppSaveDataManager::trySave());
    const auto direct = written();
    runFrames(2);
    EXPECT_EQ(written(), direct);
}

}  // namespace
}  // namespace tide
