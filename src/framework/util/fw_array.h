#pragma once

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <numeric>
#include <span>
#include <vector>

#include "framework/util/fw_random.h"

/// The operations on arrays and vectors that the standard library has no single call for.
namespace tide::FwArray {

/// True when the index is in range and the element there is not null.
bool isArrayAccessible(const auto& array, int accessIndex) {
    return accessIndex >= 0 && accessIndex < std::ssize(array) && static_cast<bool>(array[accessIndex]);
}

/// Moves the elements towards higher indexes (lower, for a negative count); the slots left behind keep their values.
void shift(auto& array, int shiftCount) {
    if (shiftCount == 0 || std::abs(shiftCount) >= std::ssize(array))
        return;
    if (shiftCount > 0)
        std::copy_backward(std::begin(array), std::end(array) - shiftCount, std::end(array));
    else
        std::copy(std::begin(array) - shiftCount, std::end(array), std::begin(array));
}

/// Moves every element `shiftCount` places on, wrapping around.
void loopShift(auto& array, int shiftCount) {
    if (const auto size = std::ssize(array); size > 0)
        std::ranges::rotate(array, std::begin(array) + (size - shiftCount % size) % size);
}

std::vector<int> findIndexes(const auto& array, auto predicate) {
    std::vector<int> indexes;
    for (int i = 0; i < std::ssize(array); ++i) {
        if (predicate(array[i]))
            indexes.push_back(i);
    }
    return indexes;
}

/// A shuffled copy, cut to `size` elements when that is above 0.
template <class T>
std::vector<T> shuffleArray(std::vector<T> array, int size = 0) {
    for (int n = static_cast<int>(array.size()); n > 1; --n)
        std::swap(array[FwRandom::random(n)], array[n - 1]);
    if (size > 0 && size < std::ssize(array))
        array.erase(array.begin() + size, array.end());
    return array;
}

/// The rank of every value, 0 for the highest. Equal values share a rank, or else are ranked in index order.
inline std::vector<int> convToRank(std::span<const int> array, bool isSameRank) {
    std::vector<int> order(array.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater(), [&](int index) { return array[index]; });

    std::vector<int> ranks(array.size());
    for (size_t i = 1; i < order.size(); ++i) {
        const bool isTied = isSameRank && array[order[i]] == array[order[i - 1]];
        ranks[order[i]] = ranks[order[i - 1]] + (isTied ? 0 : 1);
    }
    return ranks;
}

}  // namespace tide::FwArray
