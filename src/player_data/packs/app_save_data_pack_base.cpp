/*
 * Reads and changes numbered flags packed into 32-bit words. The forms for a single word pass it
 * on as a set of one word, so the same range check covers both. The fish forms first turn an id
 * into its distance from the first fish id and use that as the flag number.
 */
#include "player_data/packs/app_save_data_pack_base.h"

#include <fmt/format.h>

#include <bit>

#include "data/app_def.h"
#include "framework/util/fw_random.h"

namespace tide {
namespace {

using AppDef::UintBitCount;

// Negative numbers need their own test, because -5 / 32 rounds to word 0. With two words, bit 63
// is held and bit 64 is not.
bool holdsBit(std::span<const uint32_t> words, int bit) {
    return bit >= 0 && static_cast<size_t>(bit / UintBitCount) < words.size();
}

// Flag 37 is bit 5 of word 1, so its mask is 32.
uint32_t maskOf(int bit) {
    return 1u << (bit % UintBitCount);
}

}  // namespace

void AppSaveDataPackBase::changeUintFlag(uint32_t& word, int bit, bool on) {
    changeArrFlag({&word, 1}, bit, on);
}

bool AppSaveDataPackBase::isUintFlag(uint32_t word, int bit) {
    return isArrFlag({&word, 1}, bit);
}

int AppSaveDataPackBase::countBitUintFlag(uint32_t word) {
    return std::popcount(word);
}

void AppSaveDataPackBase::changeArrFlag(std::span<uint32_t> words, int bit, bool on) {
    if (!holdsBit(words, bit))
        return;
    uint32_t& word = words[bit / UintBitCount];
    word = on ? word | maskOf(bit) : word & ~maskOf(bit);
}

bool AppSaveDataPackBase::isArrFlag(std::span<const uint32_t> words, int bit) {
    return holdsBit(words, bit) && (words[bit / UintBitCount] & maskOf(bit)) != 0;
}

int AppSaveDataPackBase::countArrBitUintFlag(std::span<const uint32_t> words) {
    int count = 0;
    for (const uint32_t word : words)
        count += countBitUintFlag(word);
    return count;
}

void AppSaveDataPackBase::clearArrBitUintFlag(std::span<uint32_t> words) {
    std::ranges::fill(words, 0);
}

int AppSaveDataPackBase::getFishID2FishIdx(FishId fishId) {
    return isValidId(fishId) ? static_cast<int>(rawId(fishId) - rawId(IdList<FishId>::firstId())) : ErrFishIndex;
}

// The id is checked here because ErrFishIndex would not be stopped by the range check: flag 328
// lies in word 10, which a set of _FishUintNumMax words has.
void AppSaveDataPackBase::changeFishFlag(std::span<uint32_t> words, FishId fishId, bool on) {
    if (isValidId(fishId))
        changeArrFlag(words, getFishID2FishIdx(fishId), on);
}

bool AppSaveDataPackBase::isFishFlag(std::span<const uint32_t> words, FishId fishId) {
    return isValidId(fishId) && isArrFlag(words, getFishID2FishIdx(fishId));
}

int AppSaveDataPackBase::rand10000() {
    return FwRandom::random(1'000'000) % 10001;
}

std::string AppSaveDataPackBase::makeH16(uint32_t value) {
    return fmt::format("{:x}", value);
}

std::string AppSaveDataPackBase::makeBitStr(uint32_t value) {
    std::string text;
    // Goes from the highest byte to the lowest and puts a space after each, the last included: 5
    // gives "00000000 00000000 00000000 00000101 ".
    for (int shift = UintBitCount - 8; shift >= 0; shift -= 8)
        text += fmt::format("{:08b} ", (value >> shift) & 0xFF);
    return text;
}

}  // namespace tide
