/*
 * Encrypts bytes or text with Rijndael in CBC mode, using a key and IV taken from settings or from
 * described data. The data's length is encrypted in front of it, so that decryption can return
 * exactly the original bytes. The string functions wrap the byte functions in Base64. Failures
 * come back as nullopt, which differs from a successful empty result.
 */
#include "framework/save/encrypt_decrypt.h"

#include "engine/core/fields.h"
#include "engine/core/problems.h"
#include "engine/platform/platform.h"
#include "engine/platform/settings.h"
#include "engine/serial/crypto.h"
#include "engine/serial/rijndael.h"

namespace tide {
namespace {

constexpr size_t KeyBytes = EncryptDecrypt::key_size / 8;
constexpr size_t BlockBytes = EncryptDecrypt::block_size / 8;
constexpr size_t LengthBytes = 4;

// Serves key and IV alike, so both need KeyBytes bytes. A bad setting is reported and gives empty
// bytes.
Bytes bytesOfSetting(const std::string& name) {
    const auto bytes = crypto::fromHex(platform().settings().text(name));
    if (bytes && bytes->size() == KeyBytes)
        return *bytes;
    Problems::report("the setting {} must be {} hexadecimal digits", name, 2 * KeyBytes);
    return {};
}

std::optional<Rijndael> cipherFor(const EncryptDecryptKey::Data& keys) {
    // Keys can also arrive through describe(), without the check on settings. An empty key from a
    // bad setting ends here too.
    return keys.key.size() == KeyBytes ? Rijndael::create(keys.key, BlockBytes) : std::nullopt;
}

}  // namespace

EncryptDecryptKey::Data EncryptDecryptKey::Data::fromSettings(const std::string& keySetting,
                                                              const std::string& ivSetting) {
    return {bytesOfSetting(keySetting), bytesOfSetting(ivSetting)};
}

void EncryptDecryptKey::Data::describe(Fields& fields) {
    fields("key", key)("iv", iv);
}

void EncryptDecryptKeyObject::describe(Fields& fields) {
    Asset::describe(fields);
    fields("data", data);
}

std::optional<Bytes> EncryptDecrypt::EncryptData(const EncryptDecryptKey::Data& keys, ByteView data) {
    Bytes frame(LengthBytes + data.size());
    for (size_t i = 0; i < LengthBytes; ++i)
        frame[i] = static_cast<uint8_t>(data.size() >> (8 * i));
    std::ranges::copy(data, frame.begin() + LengthBytes);

    const auto cipher = cipherFor(keys);
    return cipher ? cipher->encryptCbc(keys.iv, frame) : std::nullopt;
}

std::optional<Bytes> EncryptDecrypt::DecryptData(const EncryptDecryptKey::Data& keys, ByteView cipherText) {
    const auto cipher = cipherFor(keys);
    const auto frame = cipher ? cipher->decryptCbc(keys.iv, cipherText) : std::nullopt;
    if (!frame || frame->size() < LengthBytes)
        return std::nullopt;

    // Read as unsigned, a negative length is simply too long.
    size_t length = 0;
    for (size_t i = 0; i < LengthBytes; ++i)
        length |= size_t{(*frame)[i]} << (8 * i);
    // The size was checked above, so the subtraction cannot wrap. In a frame of 320 bytes, a
    // length of 300 passes against 316, and the last 16 bytes are dropped.
    if (length > frame->size() - LengthBytes)
        return std::nullopt;
    const ByteView data = ByteView(*frame).subspan(LengthBytes, length);
    // Copied, because the view points into the local frame.
    return Bytes(data.begin(), data.end());
}

std::optional<std::string> EncryptDecrypt::EncryptString(const EncryptDecryptKey::Data& keys, std::string_view text) {
    const auto cipherText = EncryptData(keys, asBytes(text));
    return cipherText ? std::optional(crypto::toBase64(*cipherText)) : std::nullopt;
}

std::optional<std::string> EncryptDecrypt::DecryptString(const EncryptDecryptKey::Data& keys, std::string_view base64) {
    const auto cipherText = crypto::fromBase64(base64);
    const auto data = cipherText ? DecryptData(keys, *cipherText) : std::nullopt;
    return data ? std::optional(std::string(asText(*data))) : std::nullopt;
}

}  // namespace tide
