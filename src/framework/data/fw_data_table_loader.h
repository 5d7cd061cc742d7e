#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/script/fw_script_singleton_base.h"

namespace tide {

class FwAssetRequest;
class FwDataTableBase;
class FwDataTableLoader;

/// Waits for the table pack, then fills one table's slot from it: with the text language's variant if there is one.
class FwDataTableLoadTask {
public:
    enum class State { Wait, Loading, Finish };

    explicit FwDataTableLoadTask(FwDataTableBase& table) : _table(&table) {}

    void update(FwDataTableLoader& loader);
    bool isFinish() const { return _state == State::Finish; }
    std::string_view getFileName() const;

private:
    void start(FwDataTableLoader& loader);
    void readFrom(const FwAssetRequest& pack);

    FwDataTableBase* _table;
    State _state = State::Wait;
};

/// Steps the tables' load tasks, and holds the pack of table files for as long as one of them needs it.
class FwDataTableLoader final : public FwScriptSingletonBase<FwDataTableLoader> {
public:
    static constexpr const char* kPackLabel = "builtin/_datatable__abpack";

    // The files of the pack.
    /// "ja_ad" and then "ad", while the texts are Japanese.
    static std::array<std::string, 2> assetNamesOf(std::string_view key);
    static std::string bakedPathOf(std::string_view assetName);

    // Tasks, by file key. A finished one stays until it is removed, and until then `load` ignores its table.
    void load(FwDataTableBase& table);
    void remove(std::string_view key);
    bool checkContainsKey(std::string_view key) const;
    bool isLoadFinish() const;

    // The pack.
    /// Asks for it if need be; null when there is no such pack.
    const std::shared_ptr<FwAssetRequest>& loadAssets();
    void unloadAssets();
    const std::shared_ptr<FwAssetRequest>& getAssetRequest() const { return _assetRequest; }

private:
    void processInitialize() override;
    void processUpdate() override;

    std::vector<FwDataTableLoadTask> _tasks;
    std::shared_ptr<FwAssetRequest> _assetRequest;
};

}  // namespace tide
