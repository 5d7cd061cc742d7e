/*
 * Implements a block cipher whose block and key sizes are chosen separately, and cipher-block
 * chaining on top of it. create checks both sizes; the constructor then works out the number of
 * rounds, the row shift and the round keys, which stay fixed while blocks are processed.
 * encryptBlock and decryptBlock run the same steps in opposite orders, and the chaining methods
 * call them block by block on a padded copy of the text. The substitution tables are computed at
 * compile time.
 */
#include "engine/serial/rijndael.h"

#include <algorithm>
#include <bit>

namespace tide {
namespace {

constexpr size_t WordSize = 4;

/// Multiplies by x in GF(2^8), modulo x^8 + x^4 + x^3 + x + 1.
constexpr uint8_t timesX(uint8_t value) {
    // The cast drops the bit shifted out, and 0x1B makes up for it: 0x57 gives 0xAE, and 0xAE
    // gives 0x5C ^ 0x1B = 0x47.
    return static_cast<uint8_t>((value << 1) ^ ((value & 0x80) ? 0x1B : 0));
}

struct SubstitutionBoxes {
    std::array<uint8_t, 256> forward{};
    std::array<uint8_t, 256> inverse{};
};

/// Each byte maps to an affine function of its inverse in the field. The powers of x + 1 run through every non-zero
/// element, so the inverse of power n is power 255 - n.
constexpr SubstitutionBoxes makeBoxes() {
    std::array<uint8_t, 256> power{1};
    // Starts 1, 3, 5, 0x0F, 0x11. Power 255 is 1 again, so the table needs that entry as the
    // inverse of power 0.
    for (size_t n = 1; n < power.size(); ++n)
        power[n] = power[n - 1] ^ timesX(power[n - 1]);

    SubstitutionBoxes boxes;
    const auto map = [&boxes](uint8_t value, uint8_t inverse) {
        uint8_t result = 0x63;
        for (int shift = 0; shift < 5; ++shift)
            result ^= std::rotl(inverse, shift);
        boxes.forward[value] = result;
        boxes.inverse[result] = value;
    };
    // Zero has no inverse and is not among the powers, so it is mapped by hand.
    map(0, 0);
    for (size_t n = 0; n < 255; ++n)
        map(power[n], power[255 - n]);
    return boxes;
}

constexpr SubstitutionBoxes Boxes = makeBoxes();

void mixColumns(std::span<uint8_t> block) {
    for (size_t at = 0; at < block.size(); at += WordSize) {
        // A copy, because the rows are overwritten while later ones still need the old values. Row
        // 0 becomes 2a ^ 3b ^ c ^ d: for DB 13 53 45 the sum is DE, timesX(C8) is 8B, and DB ^ DE
        // ^ 8B = 8E.
        const std::array column{block[at], block[at + 1], block[at + 2], block[at + 3]};
        const uint8_t sum = column[0] ^ column[1] ^ column[2] ^ column[3];
        for (size_t row = 0; row < WordSize; ++row)
            block[at + row] ^= sum ^ timesX(column[row] ^ column[(row + 1) % WordSize]);
    }
}

/// The inverse polynomial is the forward one times 4x^2 + 5.
void unmixColumns(std::span<uint8_t> block) {
    for (size_t at = 0; at < block.size(); at += WordSize) {
        for (size_t row = 0; row < 2; ++row) {
            const uint8_t term = timesX(timesX(block[at + row] ^ block[at + row + 2]));
            block[at + row] ^= term;
            block[at + row + 2] ^= term;
        }
    }
    mixColumns(block);
}

void xorInto(std::span<uint8_t> block, ByteView other) {
    for (size_t i = 0; i < block.size(); ++i)
        block[i] ^= other[i];
}

bool isSupportedSize(size_t bytes) {
    return bytes == 16 || bytes == 24 || bytes == 32;
}

}  // namespace

std::optional<Rijndael> Rijndael::create(ByteView key, size_t blockSize) {
    if (!isSupportedSize(key.size()) || !isSupportedSize(blockSize))
        return std::nullopt;
    return Rijndael(key, blockSize);
}

Rijndael::Rijndael(ByteView key, size_t blockSize)
    : _blockSize(blockSize), _rounds(std::max(key.size(), blockSize) / WordSize + 6) {
    // The widest block shifts its two lower rows one column further than the others do.
    const size_t extra = blockSize == MaxBlockSize ? 1 : 0;
    const std::array<size_t, WordSize> rowShift{0, 1, 2 + extra, 3 + extra};
    // Bytes lie column by column, so a step of one column is four bytes. In a 16-byte block,
    // position 13 takes byte (13 + 4) % 16 = 1.
    for (size_t i = 0; i < blockSize; ++i)
        _shiftSource[i] = static_cast<uint8_t>((i + rowShift[i % WordSize] * WordSize) % blockSize);
    // Needs the block size and the rounds, which set how much key material is made.
    expandKey(key);
}

void Rijndael::expandKey(ByteView key) {
    std::ranges::copy(key, _roundKeys.begin());
    uint8_t roundConstant = 1;
    // A 32-byte block takes 32 * 15 = 480 bytes, exactly the size of the array.
    for (size_t at = key.size(); at < _blockSize * (_rounds + 1); at += WordSize) {
        std::array<uint8_t, WordSize> word;
        std::copy_n(&_roundKeys[at - WordSize], WordSize, word.begin());

        const bool startsKey = at % key.size() == 0;
        // A 32-byte key has one more substitution halfway through, without the rotation and the
        // constant.
        if (startsKey || (key.size() == 32 && at % key.size() == 16)) {
            for (uint8_t& byte : word)
                byte = Boxes.forward[byte];
        }
        if (startsKey) {
            std::ranges::rotate(word, word.begin() + 1);
            word[0] ^= roundConstant;
            // Computed rather than listed: a 16-byte key with a 32-byte block uses 29 of these.
            roundConstant = timesX(roundConstant);
        }
        for (size_t i = 0; i < WordSize; ++i)
            _roundKeys[at + i] = _roundKeys[at + i - key.size()] ^ word[i];
    }
}

void Rijndael::addRoundKey(std::span<uint8_t> block, size_t round) const {
    // The span runs on to the end of the keys; xorInto stops at the block's length.
    xorInto(block, std::span(_roundKeys).subspan(round * _blockSize));
}

void Rijndael::encryptBlock(std::span<uint8_t> block) const {
    addRoundKey(block, 0);
    for (size_t round = 1; round <= _rounds; ++round) {
        // Substitution and row shift go through a second buffer, as writing in place would destroy
        // bytes still to be fetched.
        std::array<uint8_t, MaxBlockSize> shifted;
        for (size_t i = 0; i < _blockSize; ++i)
            shifted[i] = Boxes.forward[block[_shiftSource[i]]];
        std::copy_n(shifted.begin(), _blockSize, block.begin());
        if (round != _rounds)
            mixColumns(block);
        addRoundKey(block, round);
    }
}

void Rijndael::decryptBlock(std::span<uint8_t> block) const {
    for (size_t round = _rounds; round >= 1; --round) {
        addRoundKey(block, round);
        if (round != _rounds)
            unmixColumns(block);
        std::array<uint8_t, MaxBlockSize> unshifted;
        for (size_t i = 0; i < _blockSize; ++i)
            unshifted[_shiftSource[i]] = Boxes.inverse[block[i]];
        std::copy_n(unshifted.begin(), _blockSize, block.begin());
    }
    addRoundKey(block, 0);
}

std::optional<Bytes> Rijndael::encryptCbc(ByteView iv, ByteView plain) const {
    if (iv.size() != _blockSize)
        return std::nullopt;

    // From 1 to a full block: with 32-byte blocks, 40 bytes get 24 more, and 64 bytes get 32 more.
    const size_t padding = _blockSize - plain.size() % _blockSize;
    Bytes text(plain.size() + padding, static_cast<uint8_t>(padding));
    std::ranges::copy(plain, text.begin());

    ByteView previous = iv;
    for (size_t at = 0; at < text.size(); at += _blockSize) {
        const auto block = std::span(text).subspan(at, _blockSize);
        xorInto(block, previous);
        encryptBlock(block);
        previous = block;
    }
    return text;
}

std::optional<Bytes> Rijndael::decryptCbc(ByteView iv, ByteView cipherText) const {
    if (iv.size() != _blockSize || cipherText.empty() || cipherText.size() % _blockSize != 0)
        return std::nullopt;

    Bytes text(cipherText.begin(), cipherText.end());
    ByteView previous = iv;
    for (size_t at = 0; at < text.size(); at += _blockSize) {
        const auto block = std::span(text).subspan(at, _blockSize);
        decryptBlock(block);
        xorInto(block, previous);
        // Taken from the input, since the copy in text has just been decrypted.
        previous = cipherText.subspan(at, _blockSize);
    }

    const uint8_t padding = text.back();
    // The range is tested first, so that last() stays within the text.
    if (padding == 0 || padding > _blockSize || std::ranges::count(std::span(text).last(padding), padding) != padding)
        return std::nullopt;
    text.resize(text.size() - padding);
    return text;
}

}  // namespace tide
