#pragma once

#include "engine/core/strings.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

/// Standard ciphers, key derivation and the text forms of bytes.
namespace tide::crypto {

constexpr size_t AesBlockSize = 16;

// AES-256 in cipher-block chaining with PKCS #7 padding: a key of 32 bytes and an IV of 16, or the answer is nothing.
std::optional<Bytes> encryptAesCbc(ByteView key, ByteView iv, ByteView plain);
std::optional<Bytes> decryptAesCbc(ByteView key, ByteView iv, ByteView cipherText);

/// PBKDF2 with HMAC-SHA-1.
std::optional<Bytes> deriveKey(std::string_view password, std::string_view salt, int iterations, size_t keySize);

/// Bytes from the system's secure generator; nothing when it is not available.
std::optional<Bytes> randomBytes(size_t count);

// Base64 with the standard alphabet and padding. Blanks and line breaks in a text are skipped.
std::string toBase64(ByteView bytes);
std::optional<Bytes> fromBase64(std::string_view text);

// Hexadecimal without separators: written in upper case, read in either.
std::string toHex(ByteView bytes);
std::optional<Bytes> fromHex(std::string_view text);

}  // namespace tide::crypto
