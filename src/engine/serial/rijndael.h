#pragma once

#include "engine/core/strings.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace tide {

/// The Rijndael block cipher with a block and a key of 16, 24 or 32 bytes each.
///
/// AES is the 16-byte-block case. The save file uses the 32-byte block, which no maintained library offers.
class Rijndael {
public:
    /// A cipher for `key` and blocks of `blockSize` bytes; nothing when either has another size.
    static std::optional<Rijndael> create(ByteView key, size_t blockSize);

    size_t blockSize() const { return _blockSize; }

    // One block of `blockSize()` bytes, in place.
    void encryptBlock(std::span<uint8_t> block) const;
    void decryptBlock(std::span<uint8_t> block) const;

    // Cipher-block chaining with PKCS #7 padding. Both answer nothing unless `iv` is one block long.
    std::optional<Bytes> encryptCbc(ByteView iv, ByteView plain) const;
    /// Also nothing when the text is not a whole number of blocks or its padding is wrong.
    std::optional<Bytes> decryptCbc(ByteView iv, ByteView cipherText) const;

private:
    static constexpr size_t MaxBlockSize = 32;
    static constexpr size_t MaxRounds = 14;

    Rijndael(ByteView key, size_t blockSize);

    void expandKey(ByteView key);
    void addRoundKey(std::span<uint8_t> block, size_t round) const;

    size_t _blockSize;
    size_t _rounds;
    std::array<uint8_t, MaxBlockSize*(MaxRounds + 1)> _roundKeys{};
    /// For each byte of the block, the position that the row shift takes it from.
    std::array<uint8_t, MaxBlockSize> _shiftSource{};
};

}  // namespace tide
