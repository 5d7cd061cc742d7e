#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "framework/media/archive/fw_mw_binder.h"
#include "framework/script/fw_script_singleton_base.h"

namespace tide {

class ArchiveSet;
class FwAASBundleCatalog;

/// Binds the archives that the current text and voice languages need, says which one holds a file, and reads whole
/// files through them within a budget.
class FwAASFileLoader final : public FwScriptSingletonBase<FwAASFileLoader> {
public:
    using Binder = std::shared_ptr<FwMwBinder>;

    static constexpr int DefaultMaxLoadingCount = 32;
    static constexpr int64_t DefaultMaxLoadingFileSize = 16 * 1024 * 1024;
    /// The asset manager starts a request while no more than this many are loading.
    static constexpr size_t DefaultAssetRequestMaxLoadingCount = 16;

    // Which archives, and where.
    std::vector<std::string> getNeedsBindPakNames() const;
    static bool isPakNeeded(std::string_view pakName);
    static std::string getPakPath(std::string_view pakName);
    /// The number after the last underscore of an archive's file name.
    static std::optional<int64_t> getVerName(std::string_view pakFileName);

    // Binding. Nothing can be bound before the catalog has been read.
    Binder bind(const std::string& pakName, const std::string& path, int priority = 0);
    void bindDownload(std::span<const std::string> pakNames);
    void unbindDownloadPAK();
    /// Follows a change of language. True when that changed the archives: wait for isAllBinded then.
    bool reBindLocalize();
    bool isAllBinded() const { return getBindingCount() == 0; }
    int getBindingCount() const;
    bool isBinding() const;

    // Finding files.
    Binder getBinderExistsContent(std::string_view path) const;
    /// The files of `first` if they hold the path, else those of the loader's binder that does; null when none does.
    static std::shared_ptr<const ArchiveSet> findFilesHolding(std::string_view path, const FwMwBinder* first);
    /// The binder of the bundle's group, bound now if need be.
    Binder getMwBinder(std::string_view bundle);
    bool existsContent(const std::string& path, std::string_view bundle);
    bool existPak() const { return _bundleCatalog != nullptr; }
    std::string getBundleName(std::string_view label) const;

    // Reading. A read that fails records a problem and delivers nothing.
    void loadFileRequest(const std::string& path, std::string_view bundle, Callback<void(const Bytes&)> onLoaded);
    void setMaxLoadinCount(int count) { _maxLoadingCount = count; }
    void setDefaultMaxLoadinCount(int count) { _defaultMaxLoadingCount = count; }
    int getDefaultMaxLoadinCount() const { return _defaultMaxLoadingCount; }
    void revertDefaultMaxLoadinCount() { _maxLoadingCount = _defaultMaxLoadingCount; }

private:
    struct NamedBinder {
        std::string pakName;
        Binder binder;
    };
    struct FileRequest {
        std::string path;
        Binder binder;
        Callback<void(const Bytes&)> onLoaded;
        int64_t size = 0;
    };

    bool processPreLoadWait() override;
    void processLoad() override;
    bool processLoadWait() override { return isAllBinded(); }
    void processInitialize() override;
    void processUpdate() override;
    void processOnDestroy() override;

    Binder findBinder(std::string_view pakName) const;
    bool bindNeeded();
    bool unbindIf(const std::function<bool(const std::string&)>& isUnwanted);
    bool tryStart(FileRequest& request);
    void deliver(const FileRequest& request, const std::optional<Bytes>& bytes);

    std::shared_ptr<FwAASBundleCatalog> _bundleCatalog;
    std::vector<NamedBinder> _binderDict;  ///< In the order they were bound.

    std::vector<FileRequest> _watingRequestList;
    int _loadingCount = 0;
    int64_t _loadingFileSize = 0;
    int _defaultMaxLoadingCount = DefaultMaxLoadingCount;
    int _maxLoadingCount = DefaultMaxLoadingCount;
};

}  // namespace tide
