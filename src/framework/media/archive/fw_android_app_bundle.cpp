/*
 * Puts the archives listed in the package into the streaming folder and tells the player when that
 * fails. The routine reads the list and the build stamp, drops what is already in place, checks
 * the free space, then links or copies file by file and stores the stamp last. Within the routine
 * only a complete run points the streaming path at the folder and raises the end flag; a failure
 * shows an alert and leaves both alone.
 */
#include "framework/media/archive/fw_android_app_bundle.h"

#include "engine/assets/assets.h"
#include "engine/core/global.h"
#include "engine/core/problems.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "engine/platform/platform.h"
#include "engine/platform/storage.h"
#include "framework/system/fw_lang.h"
#include "framework/system/fw_sys_def.h"

namespace tide {

namespace {

using Alert = FwAndroidAppBundle::eExtFileAlert;

constexpr int64_t Kibi = 1024;

struct CopyState {
    bool isNeedExtFileCheck = true;
};

struct AlertMsgData {
    const char* title;
    const char* text;
};

/// These are shown before any text table can be loaded.
struct AlertMessages {
    AlertMsgData install;
    AlertMsgData storage;
};

// The first pair is the install message and the second the storage message. They are matched by
// position, so the order must follow AlertMessages.
constexpr AlertMessages AlertMsgJp = {
    {"インストール失敗",
     "正常にアプリをダウンロードできませんでした。\r\nストアから再度アプリをダウンロードしてください。"},
    {"ストレージ容量不足", "ストレージの空き容量が不足しています。\r\n空き容量を増やしてからお試しください。"}};
constexpr AlertMessages AlertMsgEn = {
    {"Installation Failed",
     "An error occurred during download.\r\nPlease try downloading the app from the store again."},
    {"Insufficient Storage Available",
     "Not enough free space.\r\nPlease try again once you have freed up enough space."}};
constexpr AlertMessages AlertMsgZhS = {{"安装失败", "无法正常下载应用程序。请前往商店重新下载游戏程序。"},
                                       {"储存空间不足", "目前储存空间的容量不足。请增加剩余容量后再重新尝试。"}};
constexpr AlertMessages AlertMsgZhT = {{"安裝失敗", "無法正常下載應用程式。請前往商店重新下載遊戲程式。"},
                                       {"儲存空間不足", "目前儲存空間的容量不足。請增加可用空間後重新嘗試。"}};
constexpr AlertMessages AlertMsgKo = {
    {"설치 실패", "앱을 정상적으로 다운로드하지 못했습니다.\r\n스토어에서 다시 앱을 다운로드해 주세요."},
    {"저장 공간 부족", "저장 공간이 부족합니다.\r\n저장 공간을 확보한 후 다시 시도해주세요."}};

const AlertMessages& currentMessages() {
    switch (FwLang::getCurrentLang()) {
        case FwLang::Lang::Japanese: return AlertMsgJp;
        case FwLang::Lang::SimplifiedChinese: return AlertMsgZhS;
        case FwLang::Lang::TraditionalChinese: return AlertMsgZhT;
        case FwLang::Lang::Korean: return AlertMsgKo;
        // Any other language gets English, so there is always a text to show.
        default: return AlertMsgEn;
    }
}

std::filesystem::path streamingFolder() {
    return std::filesystem::absolute(platform().storage().dataPath() / "streaming");
}

// The stamp lies beside the copies, so losing the whole folder also loses the stamp, and the next
// start copies everything again.
std::filesystem::path storedStampPath() {
    return streamingFolder() / "t9AeuZxJ";
}

/// A listed path must not lead out of the folder that it is copied to.
bool isPlainRelativePath(const std::filesystem::path& path) {
    // Compares whole path components: "a/../b" is refused, while "a..b/c" passes.
    return !path.empty() && path.is_relative() && std::ranges::count(path, "..") == 0;
}

}  // namespace

std::filesystem::path FwAndroidAppBundle::ExtractAssetData::getDestPath() const {
    // An absolute _path would replace the streaming folder in this join, which is why readFileList
    // refuses one.
    return streamingFolder() / _path;
}

Routine FwAndroidAppBundle::ExtractAssetPackDatasets() {
    FwSysDef::Log("Start ExtractAssetPackDatasets");
    co_await NextFrame;
    std::optional<std::vector<ExtractAssetData>> files = readFileList();
    const std::optional<Bytes> stamp = Assets::read(BuildStampPath);
    if (!files || !stamp) {
        AlertAndroid(Alert::NotFound);
        co_return;
    }
    FwSysDef::Log("End AssetPackFileList");

    // This goes before the space check: deleting old files frees room, and files that stay need
    // none.
    dropFilesInPlace(*files, *stamp);
    if (!hasRoomFor(*files)) {
        AlertAndroid(Alert::NotStorageCapacity);
        co_return;
    }
    for (const ExtractAssetData& file : *files) {
        if (const auto alert = CopyAssetPackFile(file)) {
            AlertAndroid(*alert);
            co_return;
        }
        // Yields between files; one file is still copied in a single step.
        co_await NextFrame;
    }

    // The stamp comes last, so that a copy cut short is done again. Without it the next start only copies once more.
    if (!files->empty() && !platform().storage().write(storedStampPath(), *stamp))
        FwSysDef::Log("ExtractAssetPackDatasets: the build stamp cannot be stored");
    FwSysDef::setMwStreamingAssetsPath(streamingFolder());
    _isCopyEnd = true;
    FwSysDef::Log("End ExtractAssetPackDatasets");
}

std::optional<std::vector<FwAndroidAppBundle::ExtractAssetData>> FwAndroidAppBundle::readFileList() {
    const std::optional<Bytes> list = Assets::read(c_AssetPackFileList);
    if (!list)
        return std::nullopt;
    std::vector<ExtractAssetData> files;
    for (const std::string_view line : split(asText(*list), '\n')) {
        const std::vector<std::string_view> fields = split(line, ',');
        // The size is parsed only when a second field exists; further fields are ignored.
        const std::optional<int64_t> size = fields.size() >= 2 ? parseInteger(fields[1]) : std::nullopt;
        // One bad line rejects the whole list. A negative size would lower the total in
        // hasRoomFor.
        if (!size || *size < 0 || !isPlainRelativePath(fields[0])) {
            // Each earlier line added one entry, so after two good lines a bad third is reported
            // as 3.
            Problems::report("ExtractAssetPackDatasets: {}: line {} is not \"path,size\"", c_AssetPackFileList,
                             files.size() + 1);
            return std::nullopt;
        }
        files.push_back({std::string(fields[0]), *size});
    }
    return files;
}

void FwAndroidAppBundle::dropFilesInPlace(std::vector<ExtractAssetData>& files, const Bytes& stamp) {
    Storage& storage = platform().storage();
    // A missing stamp also counts as different, so a first start or a copy cut short takes this
    // branch.
    if (storage.read(storedStampPath()) != stamp) {
        // Removed before the files, so that no stamp vouches for a half-deleted folder.
        storage.remove(storedStampPath());
        for (const ExtractAssetData& file : files)
            storage.remove(file.getDestPath());
    } else {
        std::erase_if(files, [&](const ExtractAssetData& file) { return storage.exists(file.getDestPath()); });
    }
}

bool FwAndroidAppBundle::hasRoomFor(const std::vector<ExtractAssetData>& files) {
    int64_t totalKB = 0;
    for (const ExtractAssetData& file : files)
        totalKB += file._sizeKB;
    // Rounds up past the total: 2047 KB gives 1 + 1 = 2 MB and 2048 KB gives 3. Free space is
    // rounded down, so both roundings err towards refusing. An empty list still asks for 1 MB.
    const int64_t need = totalKB / Kibi + 1;
    const auto free = static_cast<int64_t>(platform().storage().freeBytes() / (Kibi * Kibi));
    FwSysDef::LogFormat("remainingFreeValMB={0} freeStorageMB={1} needStorageMB={2}", free - need, free, need);
    return free >= need;
}

std::optional<Alert> FwAndroidAppBundle::CopyAssetPackFile(const ExtractAssetData& file) {
    // Archives are large and never changed in place, so on one file system a link is as good as a copy.
    std::error_code error;
    // An error here is overwritten by the link call, which fails too when the folder is missing.
    std::filesystem::create_directories(file.getDestPath().parent_path(), error);
    // Fails across file systems or when the target exists; the code below then writes a real copy.
    std::filesystem::create_hard_link(Assets::root() / file._path, file.getDestPath(), error);
    if (!error)
        return std::nullopt;

    const std::optional<Bytes> content = Assets::read(file._path);
    if (!content)
        return Alert::ErrorEngineWebRequest;
    if (platform().storage().write(file.getDestPath(), *content))
        return std::nullopt;
    Problems::report("Failure!! - File does not exist at: {}", file.getDestPath().string());
    return Alert::ErrorFileWrite;
}

bool FwAndroidAppBundle::IsNeedExtFileCheck() {
    return global<CopyState>().isNeedExtFileCheck;
}

void FwAndroidAppBundle::UnneedExtFileCheck() {
    global<CopyState>().isNeedExtFileCheck = false;
}

void FwAndroidAppBundle::AlertAndroid(Alert alert, int errorCode) {
    const auto quit = [] { Application::fail("The sounds and movies could not be installed."); };
    AlertAndroidDialog(alert, Action::unowned(quit), errorCode);
}

void FwAndroidAppBundle::AlertAndroidDialog(Alert alert, Action onClosed, int errorCode) {
    // A failed write is treated as a full device. The error code counts only for
    // ErrorAssetPackRequest: 7 gives the storage message, 0 the install message.
    const bool isStorage = alert == Alert::NotStorageCapacity || alert == Alert::ErrorFileWrite ||
                           (alert == Alert::ErrorAssetPackRequest && errorCode == InsufficientStorageCode);
    const AlertMsgData& message = isStorage ? currentMessages().storage : currentMessages().install;
    platform().device().showAlert(message.title, message.text, "OK", std::move(onClosed));
}

}  // namespace tide
