#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

namespace tide {

/// A set of 32 flags whose setters tell whether they changed it.
class FwBitFlag {
public:
    constexpr explicit FwBitFlag(uint32_t flag = 0) : _flag(flag) {}

    /// Refused when any of the bits is set already.
    constexpr bool on(uint32_t flag) {
        if (isOn(flag))
            return false;
        _flag |= flag;
        return true;
    }
    /// Refused when none of the bits is set.
    constexpr bool off(uint32_t flag) {
        if (!isOn(flag))
            return false;
        _flag &= ~flag;
        return true;
    }
    constexpr bool setFlag(uint32_t flag, bool isOn) { return isOn ? on(flag) : off(flag); }
    constexpr void reset() { _flag = 0; }

    /// True when any of the bits is set.
    constexpr bool isOn(uint32_t flag) const { return (_flag & flag) != 0; }
    constexpr uint32_t getUintFlag() const { return _flag; }

private:
    uint32_t _flag;
};

/// Any number of flags, by index; an index out of range is ignored and reads as off.
class FwChangeableBitFlag {
public:
    explicit FwChangeableBitFlag(int flagCount = 0) { resize(flagCount); }

    void setFlag(int index, bool flag) {
        if (contains(index))
            _words[index / WordBits].setFlag(bit(index), flag);
    }
    bool isOn(int index) const { return contains(index) && _words[index / WordBits].isOn(bit(index)); }
    void reset() { std::ranges::fill(_words, FwBitFlag()); }

    void resize(int newFlagCount) {
        _flagCount = std::max(newFlagCount, 0);
        _words.resize((_flagCount + WordBits - 1) / WordBits, FwBitFlag());
    }
    int getFlagCount() const { return _flagCount; }
    int getFlagArrayLength() const { return static_cast<int>(_words.size()); }

private:
    static constexpr int WordBits = 32;
    static uint32_t bit(int index) { return 1u << (index % WordBits); }
    bool contains(int index) const { return index >= 0 && index < _flagCount; }

    std::vector<FwBitFlag> _words;
    int _flagCount = 0;
};

/// Flags by category and index.
class FwChangeableBitFlags {
public:
    explicit FwChangeableBitFlags(std::span<const int> flagCounts) { resize(flagCounts); }

    void setFlag(int category, int index, bool flag) {
        if (contains(category))
            _categories[category].setFlag(index, flag);
    }
    bool isOn(int category, int index) const { return contains(category) && _categories[category].isOn(index); }
    void reset() {
        for (FwChangeableBitFlag& category : _categories)
            category.reset();
    }

    void resize(std::span<const int> flagCounts) {
        _categories.resize(flagCounts.size());
        for (size_t i = 0; i < flagCounts.size(); ++i)
            _categories[i].resize(flagCounts[i]);
    }
    int getCategoryCount() const { return static_cast<int>(_categories.size()); }

private:
    bool contains(int category) const { return category >= 0 && category < getCategoryCount(); }

    std::vector<FwChangeableBitFlag> _categories;
};

}  // namespace tide
