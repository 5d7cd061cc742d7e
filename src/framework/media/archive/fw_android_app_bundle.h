#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/async.h"
#include "engine/core/strings.h"

namespace tide {

/// Copies the sound and movie archives out of the installed package into the data folder, where they are read from:
/// all of them after each new build, otherwise only missing ones. A failure shows an alert that quits the game.
class FwAndroidAppBundle : public Object {
public:
    enum class eExtFileAlert {
        NotFound = 1,
        NotStorageCapacity,
        ErrorEngineWebRequest,
        ErrorFileWrite,
        ErrorAssetPackRequest
    };

    /// One line of the package's list.
    struct ExtractAssetData {
        std::string _path;
        int64_t _sizeKB = 0;

        std::filesystem::path getDestPath() const;
    };

    static constexpr std::string_view c_AssetPackFileList = "AssetPackList";
    static constexpr std::string_view BuildStampPath = "BuildTimestamp/timestamp";
    /// The error code with which a store says that the device is full.
    static constexpr int InsufficientStorageCode = 7;

    /// The copy. Start it with `Routine::start(&bundle, bundle.ExtractAssetPackDatasets())`.
    Routine ExtractAssetPackDatasets();
    bool IsCopyEndRequireFiles() const { return _isCopyEnd; }
    void SkipCopyRequireFiles() { _isCopyEnd = true; }

    /// Whether the copy has still to be started in this run.
    static bool IsNeedExtFileCheck();
    static void UnneedExtFileCheck();

    /// Shows the alert; its button quits the game.
    static void AlertAndroid(eExtFileAlert alert, int errorCode = 0);
    static void AlertAndroidDialog(eExtFileAlert alert, Action onClosed, int errorCode = 0);

private:
    static std::optional<std::vector<ExtractAssetData>> readFileList();
    /// Leaves in the list what must be copied; the files of another build are deleted.
    static void dropFilesInPlace(std::vector<ExtractAssetData>& files, const Bytes& stamp);
    static bool hasRoomFor(const std::vector<ExtractAssetData>& files);
    /// Gives the alert to show when it fails.
    static std::optional<eExtFileAlert> CopyAssetPackFile(const ExtractAssetData& file);

    bool _isCopyEnd = false;
};

}  // namespace tide
