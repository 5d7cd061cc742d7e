#pragma once

#include <algorithm>
#include <limits>
#include <vector>

namespace tide {

/// A ring of the latest samples, with a running count of all that were added.
template <class T>
class FwValueLoop {
public:
    explicit FwValueLoop(int length) : _array(std::max(length, 1)) {}

    void add(const T& value) {
        _array[_writeIndex] = value;
        _writeIndex = (_writeIndex + 1) % getLength();
        _totalIndex = _totalIndex == std::numeric_limits<int>::max() ? _writeIndex : _totalIndex + 1;
    }

    // By slot, not by age; any index wraps into the ring.
    T& operator[](int index) { return _array[slot(index)]; }
    const T& operator[](int index) const { return _array[slot(index)]; }

    int getLength() const { return static_cast<int>(_array.size()); }
    int getLastIdx() const { return _writeIndex - 1; }
    const T& getLastData() const { return (*this)[getLastIdx()]; }
    /// The number of slots from `src` forward to the next one to be written.
    int getLoopLength(int src) const { return src <= _writeIndex ? _writeIndex - src : slot(_writeIndex - src); }

    // The running count.
    int getTotalIndex() const { return _totalIndex; }
    int getLastTotalIndex() const { return _totalIndex - 1; }
    int getStartTotalIndex() const { return std::max(_totalIndex - getLength(), 0); }
    void resetTotalIndex() { _totalIndex = _writeIndex; }
    void resetAll() { _totalIndex = _writeIndex = 0; }

    /// Drops the samples up to and including the total index `num`; the others are counted from 0 again.
    void eraseList(int num) {
        if (num < 0 || num >= getLastTotalIndex()) {
            resetAll();
            return;
        }
        const int kept = std::min(getLastTotalIndex() - num, getLength());
        std::ranges::rotate(_array, _array.begin() + slot(_totalIndex - kept));
        _totalIndex = kept;
        _writeIndex = slot(kept);
    }

private:
    int slot(int index) const { return (index % getLength() + getLength()) % getLength(); }

    std::vector<T> _array;
    int _writeIndex = 0;
    int _totalIndex = 0;
};

}  // namespace tide
