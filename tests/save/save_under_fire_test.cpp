#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <future>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/platform/headless/temporary_folder.h"
#include "support/child_process.h"
#include "support/read_only_folder.h"

namespace tide {
namespace {

namespace fs = std::filesystem;
using std::chrono::microseconds;

/// What one run of tidecast-save-writer printed.
struct WriterRun {
    std::string start;                 ///< "read N", "none" or "unreadable".
    std::optional<int64_t> lastSaved;  ///< The medals of the last save that it said was written.
    std::optional<int64_t> inFlight;   ///< A save begun after that, which may or may not have reached the disk.
    int failed = 0;
    int unreported = 0;

    static WriterRun of(const std::vector<std::string>& lines) {
        WriterRun run;
        for (const std::string& line : lines) {
            const auto number = [&](std::string_view word) { return parseInteger(line.substr(word.size())); };
            if (run.start.empty())
                run.start = line;
            else if (line.starts_with("saving "))
                run.inFlight = number("saving ");
            else if (line.starts_with("saved ")) {
                run.lastSaved = number("saved ");
                run.inFlight.reset();
            } else if (line.starts_with("failed ")) {
                ++run.failed;
                run.inFlight.reset();
            } else if (line.starts_with("unreported "))
                ++run.unreported;
        }
        return run;
    }

    /// What the next start may find, given what this one found.
    std::set<std::string> nextStarts() const {
        std::set<std::string> starts{lastSaved ? "read " + std::to_string(*lastSaved) : start};
        if (inFlight)
            starts.insert("read " + std::to_string(*inFlight));
        return starts;
    }
};

/// Runs the writer to its end.
WriterRun write(const fs::path& folder, int saves, uint64_t fileSizeLimit = 0) {
    ChildProcess writer(ChildProcess::program("tidecast-save-writer"),
                        {folder.string(), std::to_string(saves), std::to_string(fileSizeLimit)});
    const WriterRun run = WriterRun::of(writer.readAll());
    writer.wait();
    return run;
}

std::vector<fs::path> draftsIn(const fs::path& folder) {
    std::vector<fs::path> drafts;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".tmp")
            drafts.push_back(entry.path());
    }
    return drafts;
}

/// Starts a writer that saves until it is killed, and answers once it has read the save.
std::unique_ptr<ChildProcess> startEndlessWriter(const fs::path& folder, std::string& start) {
    auto writer = std::make_unique<ChildProcess>(ChildProcess::program("tidecast-save-writer"),
                                                 std::vector<std::string>{folder.string()});
    start = writer->readLine().value_or("");
    return writer;
}

WriterRun kill(std::unique_ptr<ChildProcess> writer, const std::string& start) {
    writer->signal(SIGKILL);
    std::vector<std::string> lines{start};
    for (std::string& line : writer->readAll())
        lines.push_back(std::move(line));
    writer->wait();
    return WriterRun::of(lines);
}

struct KillRounds {
    std::string fault;  ///< What went wrong first; empty when nothing did.
    int midSave = 0;    ///< Kills that came while a save was being written.
};

/// Kills a writer again and again on one folder at random moments.
KillRounds killRepeatedly(const fs::path& folder, int rounds, uint64_t seed) {
    Random random(seed);
    std::set<std::string> expected{"none"};
    KillRounds result;
    for (int round = 0; round < rounds; ++round) {
        std::string start;
        auto writer = startEndlessWriter(folder, start);
        if (!expected.contains(start)) {
            result.fault = fmt::format("round {}: the start found \"{}\"", round, start);
            return result;
        }
        // A save takes a few milliseconds, most of them waiting for the disk.
        std::this_thread::sleep_for(microseconds(random.range(0, 12000)));
        const WriterRun run = kill(std::move(writer), start);
        result.midSave += run.inFlight.has_value();
        expected = run.nextStarts();
    }
    return result;
}

TEST(SaveKilled, FiveHundredTimesTheNextStartFindsTheOldSaveOrTheNewAndNoLitter) {
    constexpr int Folders = 4;
    constexpr int RoundsEach = 125;
    TemporaryFolder folders[Folders];
    std::vector<std::future<KillRounds>> runs;
    for (int folder = 0; folder < Folders; ++folder)
        runs.push_back(std::async(std::launch::async, killRepeatedly, folders[folder].path(), RoundsEach, folder + 1));
    int midSave = 0;
    for (int folder = 0; folder < Folders; ++folder) {
        const KillRounds rounds = runs[folder].get();
        EXPECT_EQ(rounds.fault, "") << "folder " << folder;
        midSave += rounds.midSave;
        // A killed writer may leave its draft; the next save clears it away.
        EXPECT_LE(draftsIn(folders[folder].path()).size(), 1u);
        EXPECT_TRUE(write(folders[folder].path(), 1).lastSaved);
        EXPECT_TRUE(draftsIn(folders[folder].path()).empty());
    }
    // Most kills must come in the middle of a save, or the half-written file is never put to the test.
    EXPECT_GT(midSave, Folders * RoundsEach / 2);
    RecordProperty("killsMidSave", midSave);
}

TEST(SaveTwoCopies, OnOneFolderAlwaysLeaveOneWholeSave) {
    TemporaryFolder folder;
    Random random(9);
    std::set<std::string> expected{"none"};
    for (int round = 0; round < 40; ++round) {
        std::string startA, startB;
        auto a = startEndlessWriter(folder.path(), startA);
        auto b = startEndlessWriter(folder.path(), startB);
        ASSERT_TRUE(expected.contains(startA)) << "round " << round << ": " << startA;
        // The second may start before or after the first has saved, but never on a broken file.
        ASSERT_NE(startB, "unreadable") << "round " << round;
        std::this_thread::sleep_for(microseconds(random.range(0, 20000)));
        const WriterRun runA = kill(std::move(a), startA);
        std::this_thread::sleep_for(microseconds(random.range(0, 3000)));
        const WriterRun runB = kill(std::move(b), startB);
        // Neither sweeps away the other's draft while it is being written.
        EXPECT_EQ(runA.failed + runB.failed, 0) << "round " << round;
        // The file is whichever copy moved its draft last.
        expected = runA.nextStarts();
        expected.merge(runB.nextStarts());
    }
    EXPECT_TRUE(expected.contains(write(folder.path(), 1).start));
}

std::optional<std::string> contentOf(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return stream ? std::optional(std::string(std::istreambuf_iterator<char>(stream), {})) : std::nullopt;
}

TEST(SaveWithoutRoom, AFullOrReadOnlyDiskLeavesTheOldSaveWholeAndIsReported) {
    enum class Trouble { FullDisk, ReadOnlyFolder };
    for (const Trouble trouble : {Trouble::FullDisk, Trouble::ReadOnlyFolder}) {
        SCOPED_TRACE(trouble == Trouble::FullDisk ? "a full disk" : "a read-only folder");
        TemporaryFolder folder;
        const WriterRun first = write(folder.path(), 3);
        ASSERT_TRUE(first.lastSaved);
        const fs::path file = folder.path() / "savedata";
        const auto before = contentOf(file);

        WriterRun starved;
        if (trouble == Trouble::FullDisk) {
            // Room for a part of the save, as on a disk that fills up while it is written.
            starved = write(folder.path(), 2, fs::file_size(file) / 2);
        } else {
            const ReadOnlyFolder readOnly(folder.path());
            if (!readOnly.refusesFiles()) {
                ADD_FAILURE() << "this file system cannot be made read-only here";
                continue;
            }
            starved = write(folder.path(), 2);
        }
        EXPECT_EQ(starved.start, "read " + std::to_string(*first.lastSaved));
        EXPECT_EQ(starved.failed, 2);
        EXPECT_FALSE(starved.lastSaved);
        EXPECT_EQ(starved.unreported, 0);
        EXPECT_TRUE(contentOf(file) == before) << "the old save has changed";
        EXPECT_TRUE(draftsIn(folder.path()).empty());
        EXPECT_EQ(write(folder.path(), 1).start, "read " + std::to_string(*first.lastSaved));
    }
}

// The writer takes its folder from its first word, so an option there must not become a folder with a save in it.
TEST(SaveWriter, TakesNoOptionForItsFolder) {
    const struct {
        std::string word;
        int status;
    } cases[] = {{"--help", EXIT_SUCCESS}, {"-h", EXIT_SUCCESS}, {"--folder", EXIT_FAILURE}};
    for (const auto& [word, status] : cases) {
        ChildProcess writer(ChildProcess::program("tidecast-save-writer"), {word, "1"});
        const std::vector<std::string> lines = writer.readAll();
        EXPECT_EQ(writer.wait(), status) << word;
        for (const std::string& line : lines)
            EXPECT_FALSE(line.starts_with("saved ")) << word << " was taken for a folder";
        EXPECT_FALSE(fs::exists(word)) << word;
    }
}

}  // namespace
}  // namespace tide
