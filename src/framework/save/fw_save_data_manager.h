#pragma once

#include <filesystem>
#include <memory>

#include "framework/save/encrypt_decrypt.h"
#include "framework/save/fw_save_data_base.h"
#include "framework/script/fw_script_singleton_base.h"

namespace tide {

/// Keeps one save graph in one file: reads it when it wakes, and writes it on request.
/// The game derives a manager that supplies the graph's class and the cipher's key.
class FwSaveDataManager : public FwScriptSingletonBase<FwSaveDataManager> {
public:
    static constexpr std::string_view SaveDataName = "savedata";
    /// Far larger than any save can be: a file beyond it is judged unreadable before a byte of it is read.
    static constexpr uint64_t MostSaveBytes = 16 * 1024 * 1024;

    enum class FileMode { Binary, Json };

    static bool isValid() { return checkInstance(); }

    // The graph.
    FwSaveDataBase* getSaveData() const { return _saveData.get(); }
    void setSaveData(std::shared_ptr<FwSaveDataBase> data) { _saveData = std::move(data); }
    bool existsSaveData() const { return _saveData != nullptr; }

    // The file.
    /// False when nothing was written; the old file is then as it was. A file that could not be read is never
    /// replaced: it is first moved aside, as "savedata.unreadable-<date and time>", and onUnreadableKept is raised
    /// with where it went. So is anything else that stands in the save's place, a folder or a pipe.
    bool save();
    static Event<const std::filesystem::path&>& onUnreadableKept();
    void setFileMode(FileMode mode) { _fileMode = mode; }
    /// Set by a successful read, and by the title screen once it has accepted a new save.
    bool IsLoadSuccess() const { return _isLoadSuccess; }
    void SetIsLoadSuccess(bool isSuccess) { _isLoadSuccess = isSuccess; }

    // The file's content, plain or enciphered, for a copy kept elsewhere. There is none in the JSON mode.
    std::optional<Bytes> getSavedataBinarys() const;
    std::optional<Bytes> getSavedataBinarysEncrypt() const;
    // Each replaces the graph, or answers false and changes nothing.
    bool applySavedataBinarys(ByteView payload);
    bool applySavedataBinarysEncrypt(ByteView content);

protected:
    enum class Conversion {
        Declined,  ///< The bytes are left to the base, which reads them as JSON into a bare root.
        Done,
        Failed,
    };

    void processAwake() override;

    // The cipher's key and IV. Unless there are both, the file is written in the clear.
    virtual Bytes getTexBinarys() const { return {}; }
    virtual Bytes getTexBinarys2() const { return {}; }
    /// The moment to set the graph that stays when there is no file to read.
    virtual void preInitializeSaveData() {}
    // Each makes a new graph from a plain payload, and sets it.
    virtual Conversion conversionData(ByteView /*payload*/) { return Conversion::Declined; }
    virtual Conversion conversionDataJson(ByteView /*payload*/) { return Conversion::Declined; }

    static bool readJson(ByteView payload, FwSaveDataBase& graph);

private:
    void load();
    bool keepUnreadableFile();
    EncryptDecryptKey::Data keys() const { return {getTexBinarys(), getTexBinarys2()}; }
    std::optional<Bytes> encipher(std::optional<Bytes> payload) const;
    Bytes jsonPayload() const;

    FileMode _fileMode = FileMode::Binary;
    std::filesystem::path _filePath;
    std::shared_ptr<FwSaveDataBase> _saveData;
    bool _isLoadSuccess = false;
    bool _isFileUnreadable = false;
};

}  // namespace tide
