/*
 * Wraps OpenSSL's AES, key derivation and random generator, and turns bytes into Base64 or
 * hexadecimal text and back. Both directions of the cipher run through one function. The calls
 * share no state, and what can fail answers with an empty optional instead of partial output.
 */
#include "engine/serial/crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <charconv>
#include <memory>

namespace tide::crypto {
namespace {

constexpr size_t AesKeySize = 32;

// The numbers are what EVP_CipherInit_ex expects as its direction, so they can't be changed.
enum class Direction { Decrypt = 0, Encrypt = 1 };

std::optional<Bytes> runAesCbc(Direction direction, ByteView key, ByteView iv, ByteView input) {
    // OpenSSL gets bare pointers and reads 32 and 16 bytes whatever the views hold, so the sizes
    // are checked first.
    if (key.size() != AesKeySize || iv.size() != AesBlockSize)
        return std::nullopt;

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* context = owner.get();
    // Padding adds 1 to 16 bytes: 16 bytes of input become 32.
    Bytes output(input.size() + AesBlockSize);
    int body = 0;
    int tail = 0;
    // Stops at the first step that fails. When decrypting, the final step fails if the input is
    // not made of whole blocks or its padding is malformed.
    if (!context ||
        !EVP_CipherInit_ex(context, EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), static_cast<int>(direction)) ||
        !EVP_CipherUpdate(context, output.data(), &body, input.data(), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context, output.data() + body, &tail))
        return std::nullopt;
    // Encrypting 20 bytes gives 16 from the update and 16 from the final step. Decrypting those 32
    // gives 16 and then 4, as the last block is held back until its padding can be removed.
    output.resize(static_cast<size_t>(body + tail));
    return output;
}

}  // namespace

// The IV is not part of the result; the caller has to keep it for decrypting.
std::optional<Bytes> encryptAesCbc(ByteView key, ByteView iv, ByteView plain) {
    return runAesCbc(Direction::Encrypt, key, iv, plain);
}

std::optional<Bytes> decryptAesCbc(ByteView key, ByteView iv, ByteView cipherText) {
    return runAesCbc(Direction::Decrypt, key, iv, cipherText);
}

// The same arguments give the same key. SHA-1 yields 20 bytes at a time, so a key of 32 takes two
// rounds of all the iterations.
std::optional<Bytes> deriveKey(std::string_view password, std::string_view salt, int iterations, size_t keySize) {
    const Bytes saltBytes(salt.begin(), salt.end());
    Bytes key(keySize);
    if (!PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()), saltBytes.data(),
                                static_cast<int>(saltBytes.size()), iterations, static_cast<int>(keySize), key.data()))
        return std::nullopt;
    return key;
}

std::optional<Bytes> randomBytes(size_t count) {
    Bytes bytes(count);
    // Compared with 1, because a failure can be -1 as well as 0.
    if (RAND_bytes(bytes.data(), static_cast<int>(count)) != 1)
        return std::nullopt;
    return bytes;
}

std::string toBase64(ByteView bytes) {
    // Each started group of 3 bytes takes 4 characters: 5 bytes need 8, and one more for the zero.
    Bytes text((bytes.size() + 2) / 3 * 4 + 1);  // OpenSSL adds a terminating zero.
    const int length = EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size()));
    return {text.begin(), text.begin() + length};
}

std::optional<Bytes> fromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

    // OpenSSL takes '=' for a zero digit wherever it stands and decodes the padding too, so both are handled here.
    const size_t padding = digits.ends_with("==") ? 2 : digits.ends_with('=') ? 1 : 0;
    // The first '=' must be where the padding begins. "QQ==" passes with 2; "Q=Q=" has a padding
    // of 1 but a '=' at index 1, before index 3, and is refused.
    if (digits.size() % 4 != 0 || digits.find('=') < digits.size() - padding)
        return std::nullopt;

    Bytes bytes(digits.size() / 4 * 3);
    const int length =
        EVP_DecodeBlock(bytes.data(), reinterpret_cast<const uint8_t*>(digits.data()), static_cast<int>(digits.size()));
    // A character that the decoder refuses gives -1, which matches no size.
    if (length != static_cast<int>(bytes.size()))
        return std::nullopt;
    // "QQ==" decodes to 3 bytes, of which only the first, 0x41, is real.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string toHex(ByteView bytes) {
    constexpr std::string_view Digits = "0123456789ABCDEF";
    std::string text;
    for (const uint8_t byte : bytes) {
        text += Digits[byte >> 4];
        text += Digits[byte & 0xF];
    }
    return text;
}

std::optional<Bytes> fromHex(std::string_view text) {
    if (text.size() % 2 != 0)
        return std::nullopt;
    Bytes bytes(text.size() / 2);
    for (size_t i = 0; i < bytes.size(); ++i) {
        const char* pair = text.data() + 2 * i;
        // Both characters must be used up: "2F" gives 47, while "4G" stops after the 4 and is
        // refused, as is a sign or an "0x".
        if (std::from_chars(pair, pair + 2, bytes[i], 16).ptr != pair + 2)
            return std::nullopt;
    }
    return bytes;
}

}  // namespace tide::crypto
