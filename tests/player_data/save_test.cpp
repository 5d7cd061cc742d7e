/*
 * Checks that a player's save survives its trips through the serialised stream, the enciphered
 * local file and the cloud record, and that damaged or older data either loads whole or changes
 * nothing. The usual path takes the live graph's stream, alters it, applies it through the Manager
 * and compares the graph's JSON text from before and after. The tests work on the one graph that
 * the Manager holds, so an expected text must be taken before the step that changes it. Where a
 * local file is wanted, `acceptSave()` has to come before `trySave()`, and `relaunch()` makes the
 * game load that file again.
 */
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/core/random.h"
#include "engine/platform/failure_switches.h"
#include "engine/platform/settings.h"
#include "engine/serial/crypto.h"
#include "engine/serial/field_values.h"
#include "engine/serial/json.h"
#include "engine/serial/object_graph.h"
#include "engine/serial/record_graph.h"
#include "framework/util/fw_file.h"
#include "framework/util/fw_search.h"
#include "player_data/save/cloud_save_data.h"
#include "player_data/save/crypt_user_id.h"
#include "support/peak_memory.h"
#include "support/player_data_test.h"

namespace tide {
namespace {

/// Gives every field a value of its own, and fills the lists and optionals that a new save leaves empty.
void changeEveryField(void* field, const FieldType& type, int& counter) {
    // The counter is shared by reference through the whole recursion and also counts records and
    // lists, so numbering carries on across nested types and neighbouring fields get different
    // values.
    ++counter;
    switch (type.kind) {
        // Flipping, instead of setting true, makes the value differ from the default whichever
        // that is.
        case FieldKind::Bool: *static_cast<bool*>(field) ^= true; break;
        case FieldKind::Integer:
            // Eight-byte integers get 2^55 plus the counter, which a double cannot hold exactly:
            // 2^55 + 1 would come back as 2^55. Smaller ones stay within 1 to 100 (counter 100
            // gives 1, counter 199 gives 100), so they fit a signed byte and are never zero.
            ASSERT_TRUE(type.setInteger(field, type.size == 8 ? (int64_t{1} << 55) + counter : counter % 100 + 1));
            break;
        case FieldKind::Float: *static_cast<float*>(field) = static_cast<float>(counter) + 0.1f; break;
        // The text is over 127 bytes long, so its length prefix in the stream needs more than one
        // byte, and the character outside ASCII shows any mix-up of bytes and characters.
        case FieldKind::String:
            *static_cast<std::string*>(field) = std::string(150, 'x') + "釣" + std::to_string(counter);
            break;
        case FieldKind::Record: {
            const Fields members = Fields::of(field, type);
            for (const Field& member : members.all())
                changeEveryField(member.address, *member.type, counter);
            break;
        }
        // Every remaining kind is treated as a container. An empty one gets a single element so
        // that its element type is tested too; one that already has elements keeps its size.
        default:
            if (type.count(field) == 0)
                type.resize(field, 1);
            for (size_t i = 0; i < type.count(field); ++i)
                changeEveryField(type.at(field, i), type.element(), counter);
    }
}

/// Edits a stream as an older version of the game would have written it.
class OlderStream {
public:
    explicit OlderStream(const Bytes& payload) : _graph(nrbf::read(payload).value()) {}

    // The member is renamed, not erased: members and slots are matched by index, so erasing one
    // would shift all those after it. The reader no longer finds the name. Class information is
    // shared, so all instances that use this entry lose the member, and removing it a second time
    // throws.
    void remove(std::string_view className, std::string_view member) { memberOf(className, member).first->name += "?"; }
    // The member's slot refers to the array by node id, so the cut is made in that node: size 2
    // leaves the first two entries.
    void shorten(std::string_view className, std::string_view member, size_t size) {
        _graph.nodes.at(memberOf(className, member).second.nodeId).slots.resize(size);
    }
    Bytes payload() const { return nrbf::write(_graph, "Older"); }

private:
    // Finds the first instance of the class that has the member. The pointer leads into the graph,
    // so a caller can rename in place, while the slot is a copy. A member's position is also its
    // slot's: the third member is `slots[2]`.
    std::pair<nrbf::ClassInfo::Member*, nrbf::Slot> memberOf(std::string_view className, std::string_view name) {
        for (auto& [id, node] : _graph.nodes) {
            nrbf::ClassInfo& info = _graph.classes[node.classIndex];
            auto* member = findBy(info.members, &nrbf::ClassInfo::Member::name, name);
            if (node.kind == nrbf::Node::Kind::Instance && info.name == className && member)
                return {member, node.slots[static_cast<size_t>(member - info.members.data())]};
        }
        // A misspelt name must stop the test, which would otherwise pass on a stream that was
        // never altered.
        throw std::out_of_range(fmt::format("the save has no {}.{}", className, name));
    }

    nrbf::Graph _graph;
};

class Save : public PlayerDataTest {
protected:
    // Each test starts with the tutorial done, which the reset test needs in order to see it
    // undone.
    Save() { endTutorial(); }

    static Bytes payload() { return Manager::getAppSavedataBinarys().value(); }
    static Bytes file() { return FwFile::openFileToBytes("savedata").value(); }
    static std::string text(AppSaveData& data) { return writeJson(toValue(data)); }

    // Matches the start of the name only, since several files can be set aside within the same
    // minute and need different endings.
    std::vector<Bytes> filesKeptAside() {
        std::vector<Bytes> kept;
        for (const auto& entry : std::filesystem::directory_iterator(headless().storage().dataPath())) {
            if (entry.path().filename().string().starts_with("savedata.unreadable-20270101-1200"))
                kept.push_back(FwFile::openFileToBytes(entry.path()).value());
        }
        return kept;
    }

    // Hands the handle back even when it did not end in time, so that calls can be chained; the
    // expectation has then already failed the test.
    std::shared_ptr<CloudSaveDataHandle> finished(std::shared_ptr<CloudSaveDataHandle> handle) {
        EXPECT_TRUE(runUntil([&] { return handle->IsEnd(); }));
        return handle;
    }
};

TEST_F(Save, EveryFieldSurvivesTheStreamAndTheDuplicate) {
    AppSaveData changed;
    int counter = 0;
    changeEveryField(&changed, fieldTypeOf<AppSaveData>(), counter);

    AppSaveData loaded;
    ASSERT_TRUE(loaded.format().read(changed.format().write(changed).value(), loaded));
    EXPECT_EQ(text(loaded), text(changed));

    AppSaveData duplicate;
    // The duplicate takes a different path from the stream, so a field forgotten in either one
    // shows up by itself.
    duplicate.ReplaceWork(changed);
    EXPECT_EQ(text(duplicate), text(changed));
}

TEST_F(Save, IsWrittenOnlyOnceAcceptedAndComesBackAtTheNextStart) {
    DataTableCatalogue::loadNow();
    player().setUserName("Marin");
    player().addMedalNum(25);
    arcade().supplyFishID(FishId::brem01, 3);
    graph().getMobileMonsterStageData()->setFishingClassIndex(FishClassId::GOLD, 2);
    graph().getMobileApplication()->updateBootDate();
    graph().getOptionWork()->setLang(FwLang::Lang::Korean);
    // Until the save is accepted, `trySave()` must refuse and leave no file behind.
    EXPECT_FALSE(Manager::trySave());
    EXPECT_FALSE(FwFile::existFile("savedata"));

    acceptSave();
    // A version of 1 is put in before saving. The version is reset before the expected text is
    // taken, and the check after the relaunch wants the regular number, so the 1 must not come
    // back.
    graph().setVersionID(1);
    ASSERT_TRUE(Manager::trySave());
    graph().reInitVersionID();
    const std::string saved = text(graph());
    const Bytes stream =
        EncryptDecrypt::DecryptData(EncryptDecryptKey::Data::fromSettings("saveKey", "saveIv"), file()).value();
    // The deciphered stream is padded to a power of two: 4096 bytes would pass, 4100 would not.
    EXPECT_TRUE(std::has_single_bit(stream.size()));
    // A private field inherited from a base class is written as class, plus sign and field name,
    // the way .NET's binary formatter does it.
    EXPECT_TRUE(contains(asText(stream), "FwSaveDataBase+_sum"));

    relaunch();
    EXPECT_TRUE(Manager::Instance()->IsLoadSuccess());
    EXPECT_EQ(text(graph()), saved);
    EXPECT_EQ(Manager::GetSaveDataVerionID(), 908608304u);
    EXPECT_EQ(FwLang::getCurrentLang(), FwLang::Lang::Korean);
}

TEST_F(Save, MissingPacksAreMadeAnew) {
    const std::string fresh = text(graph());
    OlderStream older(payload());
    for (const char* member :
         {"_option", "_gameCom", "_ArcadeCom", "_ArcadeMission", "_ArcadeMachine", "_MobileCom",
          "_MobileMonsterStageData", "_ranking", "_mobileApplication", "_shopComSaveData", "_UserUseData"})
        older.remove("App.AppSaveData", member);
    // The older stream was taken before this medal, so the graph now differs from `fresh`, and an
    // apply that did nothing would fail the comparison.
    player().addMedalNum(1);

    ASSERT_TRUE(Manager::applyAppSavedataBinarys(older.payload()));
    EXPECT_EQ(text(graph()), fresh);
}

TEST_F(Save, ShortAndMissingMembersAreRepairedAndKeepWhatTheyHeld) {
    arcade().supplyFishID(FishId::akae01, 4);
    graph().getArcadeMissionSaveData()->getMissionItemInfo(ArcadeMissionId::All001)->setCount(6);
    const std::string whole = text(graph());

    // The stream is taken after the fish and the mission count were set. For the texts to match,
    // the repair must fill in what was cut off and leave the entries that remain as they were.
    OlderStream older(payload());
    older.shorten("App.ArcadeComSaveData", "_FishBookBitFlag", 1);
    older.shorten("App.ArcadeComSaveData", "_NumberOfFish", 2);
    older.shorten("App.ArcadeMissionSaveData", "_MissionItemInfoArr", 2);
    older.shorten("App.ArcadeMissionSaveData", "_FishKindBitFlagMission", 3);
    older.shorten("App.GameComSaveData", "_HelpBitFlag", 1);
    older.shorten("App.ArcadeMachineStageInfo", "_station", 2);
    for (const char* member : {"_RodOwnerBit", "_CanUseStageFlag", "_useRouletteLastTime", "_stageSkillList"})
        older.remove("App.ArcadeComSaveData", member);
    for (const char* member :
         {"_stageNewOpenList", "_fishBookRewardList", "_fishBookBonusRewardDoneList", "_userMonster"})
        older.remove("App.MobileComSaveData", member);
    older.remove("App.ArcadeMachineSaveData", "_newStageTbl");
    older.remove("App.ShopComSaveData", "_items");
    ASSERT_TRUE(Manager::applyAppSavedataBinarys(older.payload()));
    EXPECT_EQ(text(graph()), whole);

    // A missing number is zero, and not what a new player starts with.
    older.remove("App.MobileComSaveData", "_medalNum");
    // The same stream is applied again with all its earlier cuts and one more.
    ASSERT_TRUE(Manager::applyAppSavedataBinarys(older.payload()));
    EXPECT_EQ(player().getMedalNum(), 0);
}

TEST_F(Save, AnUnreadableFileIsKeptAsideBeforeItIsReplaced) {
    acceptSave();
    ASSERT_TRUE(Manager::trySave());
    Bytes truncated = file();
    truncated.resize(truncated.size() - 32);
    Bytes flipped = file();
    flipped[5] ^= 1;

    size_t keptCount = 0;
    // Three kinds of damage: a missing end, one wrong bit at full length, and a file far too short
    // to be a save.
    for (const Bytes& damaged : {truncated, flipped, Bytes{1, 2, 3}}) {
        ASSERT_TRUE(FwFile::writeBytesFile("savedata", damaged));
        relaunch();
        // Before the save is accepted, the damaged file must stay in place byte for byte.
        EXPECT_FALSE(Manager::trySave());
        EXPECT_EQ(file(), damaged);

        acceptSave();
        // Saving twice shows that the second save, which replaces a good file, sets nothing more
        // aside: the count rises by exactly one per round, to 1, 2 and 3.
        EXPECT_TRUE(Manager::trySave() && Manager::trySave());
        EXPECT_EQ(filesKeptAside().size(), ++keptCount);
        EXPECT_TRUE(isListed(filesKeptAside(), damaged));
    }
}

// Anything else in the save's place is set aside as an unreadable save is, and the player hears once where it went.
// Before, a folder there made every start quit for want of room, a pipe held the start for good, a gigabyte was read
// and deciphered whole before it was judged, and an empty file started a new game without a word.
TEST_F(Save, WhateverStandsInTheSavesPlaceIsSetAsideOnceAndTold) {
    const std::filesystem::path file = headless().storage().dataPath() / "savedata";
    const struct {
        const char* what;
        std::function<void()> make;
        // What must be found at the new place; the thing is moved as it is, so a folder or pipe is
        // still no regular file there.
        Storage::Entry kept;
    } cases[] = {
        {"a folder", [&] { std::filesystem::create_directories(file / "inside"); }, Storage::Entry::Other},
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, Storage::Entry::Other},
        {"a gigabyte",
         [&] {
             // The file is created empty and then stretched to 2^30 bytes, so no gigabyte has to
             // be written.
             std::ofstream(file).close();
             std::filesystem::resize_file(file, uint64_t{1} << 30);
         },
         Storage::Entry::File},
        {"a link to nowhere", [&] { std::filesystem::create_symlink("nowhere", file); }, Storage::Entry::Other},
        {"an empty file", [&] { std::ofstream(file).close(); }, Storage::Entry::File},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous round ended with a good save at this path, which has to go before the next
        // thing can be made there.
        std::filesystem::remove_all(file);
        c.make();
        // The peak is reset first, so that the later reading covers this relaunch. It may grow by
        // 64 MiB, a sixteenth of the gigabyte file, so reading that file whole would fail.
        forgetPeak();
        const uint64_t before = peakResidentMemory();
        relaunch();
        EXPECT_LT(peakResidentMemory(), before + (uint64_t{64} << 20));
        std::vector<std::filesystem::path> told;
        // The listener is added after the relaunch and must still hear of the file, once, over two
        // saves.
        FwSaveDataManager::onUnreadableKept().add(
            Callback<void(const std::filesystem::path&)>::unowned([&](const auto& kept) { told.push_back(kept); }));
        EXPECT_FALSE(Manager::Instance()->IsLoadSuccess());
        acceptSave();
        EXPECT_TRUE(Manager::trySave() && Manager::trySave());
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(headless().storage().entryAt(told[0]), c.kept);
        EXPECT_EQ(headless().storage().entryAt(file), Storage::Entry::File);
        relaunch();
        EXPECT_TRUE(Manager::Instance()->IsLoadSuccess());
    }
}

TEST_F(Save, AFailedWriteIsReportedAndKeepsTheOldFile) {
    acceptSave();
    ASSERT_TRUE(Manager::trySave());
    const Bytes before = file();
    // The graph must differ from the file here, or a write that went through in spite of the
    // failure could leave the same bytes.
    player().addMedalNum(1);
    headless().failures().set(Service::Storage, true);
    EXPECT_FALSE(Manager::trySave());
    EXPECT_EQ(file(), before);
}

TEST_F(Save, DamagedCopiesEitherChangeNothingOrLeaveASaveThatWorks) {
    DataTableCatalogue::loadNow();
    Manager::reInitialize();
    Bytes original = payload();
    // The zeros at the end are padding. Without them, the damage lands in bytes that carry
    // meaning.
    while (original.back() == 0)
        original.pop_back();

    // A fixed seed makes every run damage the same places, so a failing round can be repeated.
    Random random(4);
    int accepted = 0;
    constexpr int Rounds = 800;
    for (int round = 0; round < Rounds; ++round) {
        Bytes damaged = original;
        // Stays at least four bytes from the end, so the 32-bit overwrite below fits inside the
        // buffer.
        const int at = random.range(0, static_cast<int>(damaged.size()) - 4);
        const int32_t extremes[] = {0, -1, INT32_MAX, INT32_MIN, 150'000};
        // Of 800 rounds, 100 cut the stream short, 300 overwrite four bytes with an extreme number
        // and 400 go to the bit flip. Round 2 writes `INT32_MAX`, round 4 writes 150,000 and round
        // 8 cuts.
        if (round % 8 == 0)
            damaged.resize(at);
        else if (round % 2 == 0)
            std::memcpy(&damaged[at], &extremes[round % std::size(extremes)], sizeof(int32_t));
        else
            damaged[at] ^= static_cast<uint8_t>(1 << random.range(0, 8));

        const AppSaveData* before = &graph();
        if (!Manager::applyAppSavedataBinarys(damaged)) {
            // Comparing addresses shows that a refused stream did not replace the graph object.
            ASSERT_EQ(&graph(), before);
            continue;
        }
        ++accepted;
        // An accepted stream may still hold odd values, so the calls below use missions, fish,
        // medals, stations and sleep, and prepare a save, to show that the game can work with it.
        ArcadeAssessmentInfo cast;
        cast.setFishID(FishId::tako06);
        cast.setFishCount(1);
        Manager::ArcadeMission_AssessmentFish(cast);
        Manager::LoadData();
        arcade().supplyFishID(FishId::tako06, 1);
        player().addMedalNum(10);
        graph().getArcadeMachineSaveData()->getStageInfo()->getStationInfo(0)->setPlaying(true);
        graph().getMobileApplication()->startSleep();
        graph().SavePreProcess();
    }
    // Both outcomes must occur, or one half of the loop was never tested.
    EXPECT_GT(accepted, 0);
    EXPECT_LT(accepted, Rounds);
}

TEST_F(Save, AResetKeepsOnlyTheOptions) {
    graph().getOptionWork()->setBGMVolume(30);
    graph().getOptionWork()->setVibrationFlag(false);
    player().setUserName("Marin");
    Manager::reInitialize();
    EXPECT_EQ(graph().getOptionWork()->getBGMVolume(), 30);
    EXPECT_FALSE(graph().getOptionWork()->getVibrationFlag());
    EXPECT_FALSE(player().isValidUserName());
    EXPECT_FALSE(openData().IsTutorialEnd());
}

TEST_F(Save, TravelsThroughTheCloud) {
    const auto empty = finished(Manager::GetCloudSaveData());
    // An empty cloud is a success without data, which a caller must be able to tell from a
    // failure.
    EXPECT_FALSE(empty->IsError() || empty->getCloudSaveData());

    // The total is too large for 32 bits, so it shows that the counter stays 64 bits wide as far
    // as the JSON.
    player().setTotalAddMedalNum(900'000'000'001);
    arcade().addStagePlayCount(ArcadeStageId::Ruins, 3);
    const std::string uploaded = text(graph());
    const CloudSaveData record = Manager::CreateCloudSaveDataTemporary().value();
    // The text is compared from its start, which fixes the order of the fields as well as their
    // values; the comparison stops where the enciphered data begins.
    EXPECT_TRUE(CloudSaveDataHandler::ConvertToJSON(record).starts_with(
        R"({"saveDateTime":"2027-01-01T12:00:00","LoginDayCounter":0,"PlayCount":3,"totalFishGetNum":0,"totalMedalNum":900000000001,"data":")"));
    EXPECT_FALSE(finished(Manager::SaveCloudSaveData(record))->IsError());

    // The graph is emptied first, so the uploaded text can only come back from the downloaded
    // record.
    Manager::reInitialize();
    const CloudSaveData downloaded = finished(Manager::GetCloudSaveData())->getCloudSaveData().value();
    EXPECT_TRUE(downloaded.hasSameCounters(record));
    ASSERT_TRUE(Manager::ApplyCloudSaveData(downloaded));
    EXPECT_EQ(text(graph()), uploaded);
    // Applying a cloud copy changes the graph in memory and writes no local file.
    EXPECT_FALSE(FwFile::existFile("savedata"));

    headless().failures().set(Service::Cloud, true);
    EXPECT_TRUE(finished(Manager::SaveCloudSaveData(record))->IsError());
}

TEST_F(Save, ACloudCopyThatDoesNotDecodeFailsAndChangesNothing) {
    // The options come first in the stream, so a reader that acted as it went would switch the language.
    graph().getOptionWork()->setLang(FwLang::Lang::Korean);
    Bytes halfAStream = payload();
    halfAStream.resize(halfAStream.size() / 4);
    const auto keys = EncryptDecryptKey::Data::fromSettings("saveKey", "saveIv");

    const AppSaveData* before = &graph();
    // The copies fail at different stages: some do not decipher to a stream, while the last is
    // enciphered with the right keys and breaks off inside the stream.
    for (const std::string& data : {std::string("?"), std::string(), crypto::toBase64(Bytes(64, 1)),
                                    crypto::toBase64(EncryptDecrypt::EncryptData(keys, halfAStream).value())})
        EXPECT_FALSE(Manager::ApplyCloudSaveData({.data = data}));
    EXPECT_EQ(&graph(), before);
    // `setLang` stored Korean in the graph without switching the running language, so a switch
    // here would have come from reading the stream.
    EXPECT_EQ(FwLang::getCurrentLang(), FwLang::Lang::AmericanEnglish);

    // What is no record must not pass for an empty cloud, which the player would then overwrite.
    finished(Manager::GetCloudSaveData());
    // One record has text where a number belongs. The other nests 500,000 brackets, which would
    // exhaust the stack of a parser that recursed without a limit.
    for (const std::string& junk :
         {std::string("{\"PlayCount\": \"x\"}"), std::string(500'000, '[') + std::string(500'000, ']')}) {
        headless().cloud().commit("mySaveData", Bytes(junk.begin(), junk.end()), "", {});
        runFrames(60);
        EXPECT_TRUE(finished(Manager::GetCloudSaveData())->IsError());
    }
}

TEST_F(Save, TheSupportServiceCanDecipherTheUserRecord) {
    headless().clock().setDate(DateTime(2027, 3, 4, 9, 5));
    const std::string salt = headless().settings().text("supportSalt");
    const CryptUserId::Data record = CryptUserId::encryptUserIdData().value();
    EXPECT_EQ(record._dt + " " + record._tm, "20270304 0905");
    EXPECT_EQ(record._rid.size(), 4u);
    // The 100 characters are 20 of salt, 32 hex digits for the 16-byte IV and 48 hex digits of
    // cipher text. Those 48 spell 24 base64 characters, which hold one 16-byte AES block.
    ASSERT_EQ(record._user_id.size(), 100u);
    EXPECT_TRUE(record._user_id.starts_with(salt));

    // The two literals hold the digits of the time and date set above in another order, so they
    // must change whenever the clock's date does.
    const std::string password = "9050" + record._rid + "40720230" + headless().settings().text("supportCommonKey");
    const Bytes key = crypto::deriveKey(password, salt, 1000, 32).value();
    const Bytes iv = crypto::fromHex(record._user_id.substr(20, 32)).value();
    // The cipher text is wrapped twice, base64 inside hex, and has to be unwrapped in the opposite
    // order.
    const Bytes cipherText = crypto::fromBase64(asText(crypto::fromHex(record._user_id.substr(52)).value())).value();
    EXPECT_EQ(crypto::decryptAesCbc(key, iv, cipherText), Bytes());
}

}  // namespace
}  // namespace tide
