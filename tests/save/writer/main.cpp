// A copy of the game that does nothing but save, for the tests that kill it, fill its disk or run two at once.
//
//     tidecast-save-writer FOLDER [SAVES] [FILE-SIZE-LIMIT]
//
// It starts as the game does on FOLDER and prints what it found: "read N" for a save holding N medals, "none" or
// "unreadable", and after a save "quit DATE", when the game last quit, or "quit never". Then, SAVES times (without end
// when it is 0 or missing), it adds a medal and saves, printing "saving N" before and "saved N" or "failed N" after,
// each line flushed. A FILE-SIZE-LIMIT in bytes makes the disk seem full beyond it. The status is 0 when every save was
// written.

#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/problems.h"
#include "engine/core/strings.h"
#include "engine/engine.h"
#include "engine/platform/headless/headless_platform.h"
#include "engine/scene/scene_object.h"
#include "framework/util/fw_file.h"
#include "player_data/packs/mobile_application_save_data.h"
#include "player_data/save/app_save_data.h"
#include "player_data/save_data.h"

namespace tide {
namespace {

void say(const std::string& line) {
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

/// Makes every write beyond `bytes` fail as it would on a full disk, instead of ending the program.
void limitFileSize(uint64_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{bytes, bytes};
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

int run(const std::filesystem::path& folder, int64_t saves) {
    HeadlessOptions options;
    options.dataDir = folder;
    HeadlessPlatform platform(options);
    Engine engine(platform);
    SceneObject::create("Managers")->addComponent<AppSaveDataManager>();

    bool isShortOfStorage = false;
    FwFile::onStorageShortage().add(Callback<void()>::unowned([&] { isShortOfStorage = true; }));

    FwSaveDataManager& manager = *AppSaveDataManager::Instance();
    if (manager.IsLoadSuccess()) {
        say("read " + std::to_string(AppSaveDataManager::GetMobileComSaveData()->getMedalNum()));
        const DateTime quit = AppSaveDataManager::getAppSaveData()->getMobileApplication()->getQuitDate();
        say(quit == DateTime() ? "quit never" : "quit " + quit.format("yyyy-MM-ddTHH:mm:ss"));
    } else
        say(FwFile::existFile(FwSaveDataManager::SaveDataName) ? "unreadable" : "none");
    // As the title screen does for a new player.
    manager.SetIsLoadSuccess(true);

    bool isEverySaveWritten = true;
    for (int64_t save = 0; saves == 0 || save < saves; ++save) {
        MobileComSaveData& player = *AppSaveDataManager::GetMobileComSaveData();
        player.addMedalNum(1);
        const std::string medals = std::to_string(player.getMedalNum());
        say("saving " + medals);
        isShortOfStorage = false;
        const bool isSaved = AppSaveDataManager::trySave();
        say((isSaved ? "saved " : "failed ") + medals);
        // A failure that the player would not hear of is as bad as a lost save.
        if (!isSaved && !isShortOfStorage)
            say("unreported " + medals);
        isEverySaveWritten &= isSaved;
    }
    engine.quit();
    return isEverySaveWritten && Problems::all().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace tide

int main(int argc, char** argv) {
    const char* usage = "usage: tidecast-save-writer FOLDER [SAVES] [FILE-SIZE-LIMIT]\n";
    // A folder is never taken from something that looks like an option, or --help would become a save's folder.
    if (argc >= 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        std::fputs(usage, stdout);
        return EXIT_SUCCESS;
    }
    if (argc < 2 || argc > 4 || argv[1][0] == '-') {
        std::fputs(usage, stderr);
        return EXIT_FAILURE;
    }
    const int64_t saves = argc > 2 ? tide::parseInteger(argv[2]).value_or(-1) : 0;
    const int64_t limit = argc > 3 ? tide::parseInteger(argv[3]).value_or(-1) : 0;
    if (saves < 0 || limit < 0) {
        std::fputs("tidecast-save-writer: SAVES and FILE-SIZE-LIMIT are whole numbers\n", stderr);
        return EXIT_FAILURE;
    }
    if (limit > 0)
        tide::limitFileSize(static_cast<uint64_t>(limit));
    return tide::run(argv[1], saves);
}
