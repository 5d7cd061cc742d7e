/*
 * Runs the platform services against a real data folder on a headless device: storage, settings,
 * notifications, the cloud, reports and life-cycle events. Several tests write a file, call
 * restart() and look at what the next start made of it, so the folder is the state that joins the
 * two lives of the game. Failures come from real obstacles on the disk or from the failure
 * switches. The last tests need no engine and check the desktop helpers, the clock and the
 * MessagePack format by themselves.
 */
#include <gmock/gmock.h>

#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <thread>

#include "engine/core/async.h"
#include "engine/core/problems.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/desktop/desktop_device.h"
#include "engine/platform/desktop/system_clock.h"
#include "engine/platform/headless/headless_device.h"
#include "engine/serial/message_pack.h"
#include "support/engine_test.h"
#include "support/peak_memory.h"
#include "support/read_only_folder.h"

namespace tide {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PlatformTest : public EngineTest, public Object {
protected:
    Storage& storage() { return platform().storage(); }
};

TEST_F(PlatformTest, AFailedWriteKeepsTheOldFileAndLeavesNoDraft) {
    ASSERT_TRUE(storage().writeText("deep/save", "old"));
    EXPECT_FALSE(storage().writeText("deep", "a folder is in the way"));
    platform().failures().set(Service::Storage, true);
    EXPECT_FALSE(storage().writeText("deep/save", "new"));

    EXPECT_EQ(storage().readText("deep/save"), "old");
    EXPECT_EQ(storage().read("deep"), std::nullopt);
    // The two entries are the folder and its save; a draft left by either failed write would be a
    // third.
    EXPECT_EQ(std::ranges::distance(std::filesystem::recursive_directory_iterator(storage().dataPath())), 2);
}

TEST_F(PlatformTest, AFailedWriteSaysWhatStoodInItsWay) {
    ASSERT_TRUE(storage().writeText("deep/save", "old"));
    EXPECT_FALSE(storage().writeText("deep", "a folder is in the way"));
    EXPECT_EQ(storage().lastFault(), Storage::Fault::NotAFile);
    {
        const ReadOnlyFolder locked(storage().dataPath() / "deep");
        // File permissions do not bind a superuser, so the lock is proved first; otherwise a write
        // that went through would be blamed on the storage.
        ASSERT_TRUE(locked.refusesFiles());
        EXPECT_FALSE(storage().writeText("deep/save", "new"));
        EXPECT_EQ(storage().lastFault(), Storage::Fault::ReadOnly);
    }
    platform().failures().set(Service::Storage, true);
    EXPECT_FALSE(storage().writeText("deep/save", "new"));
    EXPECT_EQ(storage().lastFault(), Storage::Fault::NoRoom);
}

// Only a file is read as one: a pipe would hold the reader until something wrote into it, and a file far larger than
// wanted would be read whole before it could be judged.
TEST_F(PlatformTest, ReadsOnlyAFileAndNoneLargerThanAsked) {
    const std::filesystem::path folder = storage().dataPath();
    ASSERT_TRUE(storage().writeText("small", "twelve bytes"));
    std::filesystem::create_directory(folder / "folder");
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    // A gigabyte that takes no room on the disk, as a sparse file.
    std::ofstream(folder / "huge").close();
    std::filesystem::resize_file(folder / "huge", uint64_t{1} << 30);
    // A link to nothing is still an entry: it must be told as Other, not as None.
    std::filesystem::create_symlink("nowhere", folder / "link");

    const struct {
        const char* name;
        Storage::Entry entry;
        bool isRead;
    } cases[] = {{"small", Storage::Entry::File, true},  {"folder", Storage::Entry::Other, false},
                 {"pipe", Storage::Entry::Other, false}, {"huge", Storage::Entry::File, false},
                 {"link", Storage::Entry::Other, false}, {"none", Storage::Entry::None, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(storage().entryAt(c.name), c.entry) << c.name;
        EXPECT_EQ(storage().read(c.name, 1024).has_value(), c.isRead) << c.name;
    }
    // A limit one byte under the file's 12 gives nothing at all, not the first 11 bytes.
    EXPECT_EQ(storage().read("small", 11), std::nullopt);
    EXPECT_EQ(storage().readText("small"), "twelve bytes");
}

// The small files that the game keeps beside the save: a pipe in the place of one held every start for good, and a
// gigabyte was read whole before it was found to be no settings.
TEST_F(PlatformTest, NothingInTheDataFolderHoldsOrSwellsTheStart) {
    const std::filesystem::path folder = storage().dataPath();
    // Four things that may stand where a file belongs: a pipe, a folder that is not empty, a file
    // of 1 GiB, and a link to nothing. A failed ASSERT inside one of them ends that lambda, not
    // the test.
    const std::function<void(const std::filesystem::path&)> kinds[] = {
        [](const auto& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); },
        [](const auto& at) { std::filesystem::create_directories(at / "inside"); },
        [](const auto& at) {
            std::ofstream(at).close();
            std::filesystem::resize_file(at, uint64_t{1} << 30);
        },
        [](const auto& at) { std::filesystem::create_symlink("nowhere", at); },
    };
    for (const char* file : {"events.log", "stored-settings.json", "notifications.json"}) {
        for (size_t kind = 0; kind < std::size(kinds); ++kind) {
            SCOPED_TRACE(testing::Message() << file << ", kind " << kind);
            // The game before writes what it holds as it quits: the file is put in place once it has gone.
            restart();
            std::filesystem::remove_all(folder / file);
            kinds[kind](folder / file);
            // The peak is forgotten once the obstacle is in place, so that what follows is
            // measured alone: reading the 1 GiB file whole would go far past the 64 MiB allowed.
            forgetPeak();
            const uint64_t before = peakResidentMemory();
            restart();
            // The services are used as well as started, since a write to a pipe could hang just as
            // a read could.
            platform().reports().setConsent(true);
            platform().reports().track(Reports::Channel::Analytics, "started");
            platform().notifications().registerChannel({"tide"});
            platform().notifications().schedule({.channel = "tide", .fireTime = platform().clock().localNow()});
            EXPECT_LT(peakResidentMemory(), before + (uint64_t{64} << 20));
            std::filesystem::remove_all(folder / file);
        }
    }
}

TEST_F(PlatformTest, SettingsOverrideSingleEntriesAndAreNeverQuoted) {
    const std::string key = platform().settings().text("saveKey");
    ASSERT_EQ(key.size(), 64u);
    ASSERT_TRUE(storage().writeText("settings.json", R"({"cloudDir": "elsewhere"})"));
    restart();
    EXPECT_EQ(platform().settings().text("cloudDir"), "elsewhere");

    // One is cut short, one is spoilt by a single entry, and one is no object at all. The second
    // holds a readable saveKey, yet the key stays as it was: a faulty file changes nothing. The
    // one problem reported names the file and leaves out the value.
    for (const char* faulty : {R"({"saveKey": "secret)", R"({"saveKey": "secret", "n": 1})", R"(["secret"])"}) {
        ASSERT_TRUE(storage().writeText("faulty.json", faulty));
        EXPECT_FALSE(platform().settings().overrideFrom(storage(), "faulty.json"));
        EXPECT_THAT(Problems::take(), ElementsAre(AllOf(HasSubstr("faulty.json"), Not(HasSubstr("secret")))));
    }
    EXPECT_EQ(platform().settings().text("saveKey"), key);
}

TEST_F(PlatformTest, StoredSettingsAndNotificationsOutliveTheGame) {
    const DateTime now = platform().clock().localNow();
    platform().storedSettings().set("state", "kept");
    // The channel is not registered yet, so this is refused and does not count among those
    // expected below.
    EXPECT_FALSE(platform().notifications().schedule({.channel = "tide"}));
    platform().notifications().registerChannel({"tide"});
    for (const double days : {1, 3})
        platform().notifications().schedule({.channel = "tide", .fireTime = now + TimeSpan::fromDays(days)});

    restart();
    EXPECT_EQ(platform().storedSettings().get("state"), "kept");
    // Two days on, the first notification is past and the second has a day left, so clearing the
    // shown ones leaves just that one.
    headless().clock().moveDate(TimeSpan::fromDays(2));
    platform().notifications().removeAllShown();
    ASSERT_EQ(platform().notifications().all().size(), 1u);
    EXPECT_EQ(platform().notifications().all()[0].fireTime, now + TimeSpan::fromDays(3));
}

TEST_F(PlatformTest, TheCloudTellsAnEmptySlotFromAFailure) {
    Cloud& cloud = platform().cloud();
    const auto read = [&] {
        // Starts as a value that no read here gives, so a callback that never came is not taken
        // for a failure, which is nullopt.
        std::optional<Bytes> answer = Bytes{0xEE};
        cloud.read("slot", {this, [&](std::optional<Bytes> bytes) { answer = bytes; }});
        runFrames();
        return answer;
    };
    EXPECT_EQ(read(), std::nullopt);
    cloud.signIn({});
    EXPECT_EQ(read(), Bytes{});
    cloud.commit("slot", {1, 2}, "A test", {});
    EXPECT_EQ(read(), (Bytes{1, 2}));
    // A gigabyte in the slot is no saved game, and is judged so before it is read.
    const std::filesystem::path slot = storage().dataPath() / platform().settings().text("cloudDir") / "slot";
    std::filesystem::resize_file(slot, uint64_t{1} << 30);
    forgetPeak();
    const uint64_t before = peakResidentMemory();
    EXPECT_EQ(read(), std::nullopt);
    EXPECT_LT(peakResidentMemory(), before + (uint64_t{64} << 20));
    // Growing a file and cutting it back keeps its first bytes, so the slot is whole again and the
    // failure that follows is the switch's alone.
    std::filesystem::resize_file(slot, 2);
    platform().failures().set(Service::Cloud, true);
    EXPECT_EQ(read(), std::nullopt);
}

TEST_F(PlatformTest, ReportsAreRecordedOnlyWithConsent) {
    Reports& reports = platform().reports();
    reports.track(Reports::Channel::Analytics, "before");
    EXPECT_FALSE(storage().exists("events.log"));
    reports.setConsent(true);
    reports.track(Reports::Channel::Analytics, "after", {{"flag", "1"}});
    EXPECT_THAT(*storage().readText("events.log"), HasSubstr(R"("event":"after","parameters":{"flag":"1"})"));
}

TEST_F(PlatformTest, TheBackgroundLiftsFingersAndEachLifeCycleEventIsHeardOnce) {
    std::vector<std::string> heard;
    Application::onPause().add({this, [&](bool paused) { heard.push_back(paused ? "pause" : "resume"); }});
    Application::onQuit().add({this, [&] { heard.push_back("quit"); }});
    touchDown({10, 10});
    using enum LifeCycleEvent;
    // The game is in the foreground to begin with, so the first event changes nothing; the
    // repeated ones and the quit() after them add nothing either. What remains is pause, resume,
    // quit.
    for (const LifeCycleEvent event : {Foreground, Background, Background, Foreground, Quit, Quit})
        send(event);
    engine().quit();

    EXPECT_FALSE(Input::isTouching(0));
    EXPECT_THAT(heard, ElementsAre("pause", "resume", "quit"));
    EXPECT_EQ(Time::frameCount(), 6);
}

TEST(Device, ReadsLocalesAndOpensOnlyWebAddresses) {
    // The encoding after the dot is dropped. For Chinese the region decides the script: CN gives
    // zh-Hans and TW gives zh-Hant. C names no language and falls to en.
    const std::pair<const char*, const char*> locales[] = {
        {"C.UTF-8", "en"}, {"ja_JP.UTF-8", "ja"}, {"zh_CN", "zh-Hans"}, {"zh_TW.UTF-8", "zh-Hant"}, {"fr", "fr"}};
    for (const auto& [locale, language] : locales)
        EXPECT_EQ(languageOfLocale(locale), language);

    EXPECT_TRUE(isBrowserAddress("https://example.org/"));
    for (const char* address : {"", "file:///etc/passwd", "--help", "/bin/sh"})
        EXPECT_FALSE(isBrowserAddress(address)) << address;
}

// The opener's exit status is the answer: an opener that fails, or none at all, is a page that did not open.
TEST(DesktopDevice, TakesTheOpenersExitStatusForTheAnswer) {
    const struct {
        const char* opener;
        bool opens;
    } cases[] = {{"true", true}, {"false", false}, {"no-such-opener", false}};
    for (const auto& c : cases) {
        Problems::take();
        bool failed = false;
        openWith(c.opener, "https://example.org/", Action::unowned([&failed] { failed = true; }));
        // Success sends no signal, so that case runs all 120 turns, at least 0.48 s; a failure
        // ends the loop as soon as its answer is handed over.
        for (int frame = 0; frame < 120 && !failed; ++frame) {
            Async::complete();
            std::this_thread::sleep_for(std::chrono::milliseconds(4));
        }
        EXPECT_EQ(failed, !c.opens) << c.opener;
        EXPECT_EQ(Problems::take().size(), c.opens ? 0u : 1u) << c.opener;
    }
}

// A reel shakes the phone in each frame that it turns: a long game notes the latest vibrations, not all of them.
TEST(HeadlessDevice, NotesTheLatestVibrationsInOrderAndNoMore) {
    constexpr int Most = static_cast<int>(HeadlessDevice::MostVibrationsNoted);
    const FailureSwitches failures;
    HeadlessDevice device("en", failures);
    int made = 0;
    // The totals stand just under the lower bound, at the upper one, one past it, and far beyond.
    // The device is kept between them, so the count goes on.
    for (const int upTo : {Most - 1, 2 * Most, 2 * Most + 1, 7 * Most + 3}) {
        // Each vibration carries its own number, so the list tells which ones were kept: after 10
        // with 4 noted, they run from 6 to 9.
        while (made < upTo)
            device.vibrate(made++);
        const std::vector<int>& noted = device.vibrations();
        ASSERT_FALSE(noted.empty());
        EXPECT_EQ(noted.back(), made - 1) << made;
        EXPECT_EQ(noted.front(), made - std::ssize(noted)) << made << ": the latest, in order";
        EXPECT_GE(std::ssize(noted), std::min(made, Most)) << made;
        EXPECT_LE(std::ssize(noted), 2 * Most) << made;
    }
}

TEST(SystemClock, NeverRunsFasterThanAsked) {
    SystemClock clock;
    // Six frames at 60 a second need 0.1 s; the bound below leaves a millisecond for rounding.
    for (int frame = 0; frame < 6; ++frame)
        clock.beginFrame(60);
    EXPECT_GE(clock.realSeconds(), 0.099);
}

TEST(MessagePack, KeepsTheWireFormatAndRefusesBrokenInput) {
    const Value value = Value::Array{Value::Members{{"a", -1}}, Value(), true, 300};
    const Bytes wire{0x94, 0x81, 0xA1, 'a', 0xFF, 0xC0, 0xC3, 0xCD, 0x01, 0x2C};
    // The bytes themselves must match, not just the value they give back: a longer encoding of the
    // same value would parse and still change the format.
    EXPECT_EQ(writeMessagePack(value), wire);
    EXPECT_EQ(parseMessagePack(wire), value);

    // A refusal is nullopt as a whole; nothing that was read before the fault is given back.
    for (const Bytes& broken : {Bytes{}, Bytes{0x92, 1}, Bytes{0xDD, 0xFF, 0xFF, 0xFF, 0xFF}, Bytes(9999, 0x91)})
        EXPECT_EQ(parseMessagePack(broken), std::nullopt);
}

}  // namespace
}  // namespace tide
