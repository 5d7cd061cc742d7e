#pragma once

#include <optional>
#include <string>

#include "engine/assets/assets.h"
#include "engine/core/strings.h"

namespace tide {

/// Holds one key and IV.
class EncryptDecryptKey {
public:
    /// A key and an IV of 32 bytes each.
    struct Data {
        Bytes key;
        Bytes iv;

        /// From two settings of 64 hexadecimal digits. One that is anything else is left empty and is a problem.
        static Data fromSettings(const std::string& keySetting, const std::string& ivSetting);
        bool exists() const { return !key.empty() && !iv.empty(); }

        void describe(Fields& fields);
    };

    EncryptDecryptKey(Bytes key, Bytes iv) : m_data{std::move(key), std::move(iv)} {}

    const Data& Get() const { return m_data; }
    void Set(Data data) { m_data = std::move(data); }

private:
    Data m_data;
};

/// A key and IV as an asset.
class EncryptDecryptKeyObject final : public Asset {
public:
    EncryptDecryptKey::Data data;

    void describe(Fields& fields) override;
};

/// The cipher of the save file, the cloud copy and the bundled pages: Rijndael with a 256-bit key and block, chained,
/// over the data behind its length. Every operation answers nothing when the key or the IV is not 32 bytes long.
namespace EncryptDecrypt {

constexpr size_t key_size = 256;
constexpr size_t block_size = 256;

std::optional<Bytes> EncryptData(const EncryptDecryptKey::Data& keys, ByteView data);
/// Nothing when the size, the padding or the length is wrong, as after damage or with another key.
std::optional<Bytes> DecryptData(const EncryptDecryptKey::Data& keys, ByteView cipherText);

// The same for a text, with the cipher text in Base64.
std::optional<std::string> EncryptString(const EncryptDecryptKey::Data& keys, std::string_view text);
std::optional<std::string> DecryptString(const EncryptDecryptKey::Data& keys, std::string_view base64);

}  // namespace EncryptDecrypt
}  // namespace tide
