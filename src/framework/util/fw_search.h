#pragma once

#include <algorithm>
#include <ranges>

namespace tide {

// Look-ups in lists that give a neutral answer in place of an iterator or an out-of-range access.

/// The position of the first element equal to `value`, or -1.
template <class Range, class T>
constexpr int positionOf(const Range& range, const T& value) {
    const auto found = std::ranges::find(range, value);
    return found == std::ranges::end(range) ? -1 : static_cast<int>(found - std::ranges::begin(range));
}

template <class Range, class T>
constexpr bool isListed(const Range& range, const T& value) {
    return positionOf(range, value) >= 0;
}

/// The first element whose `member` equals `value`, or null.
template <class Range, class Member, class T>
auto* findBy(Range& range, Member member, const T& value) {
    const auto found = std::ranges::find(range, value, member);
    return found == std::ranges::end(range) ? nullptr : &*found;
}

/// The element at `index`, which may be an enumerator, or `fallback` when there is none.
template <class Range, class Index>
constexpr std::ranges::range_value_t<Range> valueAt(const Range& range, Index index,
                                                    std::ranges::range_value_t<Range> fallback = {}) {
    const auto position = static_cast<size_t>(index);
    if (position < std::ranges::size(range))
        return range[position];
    return fallback;
}

/// Stores `value` at `index`; nothing happens when there is no such element.
template <class Range, class Index>
void storeAt(Range& range, Index index, std::ranges::range_value_t<Range> value) {
    if (const auto position = static_cast<size_t>(index); position < std::ranges::size(range))
        range[position] = std::move(value);
}

}  // namespace tide
