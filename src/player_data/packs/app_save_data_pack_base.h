#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "data/ids/fish_id.h"

namespace tide {

class Fields;

/// Flag n of a set is bit n mod 32 of word n / 32.
using FlagWords = std::vector<uint32_t>;

/// `value + amount`, held within 0 and `limit`. A loaded value may be anything, so the sum is formed in 64 bits.
constexpr int32_t addWithin(int32_t value, int64_t amount, int32_t limit = INT32_MAX) {
    return static_cast<int32_t>(std::clamp<int64_t>(value + amount, 0, std::max(limit, 0)));
}

/// The base of everything in the save graph: the hooks around loading and saving, and the routines for flags.
/// A flag number outside its word or set changes nothing and tests false.
class AppSaveDataPackBase {
public:
    /// The fish index of an id that is no fish.
    static constexpr int ErrFishIndex = 328;
    /// The words in a set with one flag for each fish.
    static constexpr size_t _FishUintNumMax = 11;

    virtual ~AppSaveDataPackBase() = default;

    /// Makes what is missing. Constructors run it, and the graph runs it on some packs after a load.
    virtual void OnDeserialization() {}
    /// Runs once a loaded graph has become the current one.
    virtual void callLastDeserialization() {}
    virtual void SavePreProcess() {}

    // Flags.
    static void changeUintFlag(uint32_t& word, int bit, bool on);
    static bool isUintFlag(uint32_t word, int bit);
    static int countBitUintFlag(uint32_t word);
    static void changeArrFlag(std::span<uint32_t> words, int bit, bool on);
    static bool isArrFlag(std::span<const uint32_t> words, int bit);
    static int countArrBitUintFlag(std::span<const uint32_t> words);
    static void clearArrBitUintFlag(std::span<uint32_t> words);

    // Sets with one flag for each fish.
    static int getFishID2FishIdx(FishId fishId);
    static void changeFishFlag(std::span<uint32_t> words, FishId fishId, bool on);
    static bool isFishFlag(std::span<const uint32_t> words, FishId fishId);

    /// Lengthens an array from an older file with zeros; a longer one stays as it is.
    template <class T>
    static void changeArraySummer(std::vector<T>& array, size_t size) {
        array.resize(std::max(array.size(), size));
    }

    /// From 0 to 10000, both included.
    static int rand10000();

    // For looking at flags.
    static std::string makeH16(uint32_t value);
    static std::string makeBitStr(uint32_t value);

protected:
    AppSaveDataPackBase() = default;
    AppSaveDataPackBase(const AppSaveDataPackBase&) = default;
    AppSaveDataPackBase& operator=(const AppSaveDataPackBase&) = default;
};

}  // namespace tide
