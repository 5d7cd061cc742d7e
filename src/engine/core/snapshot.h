#pragma once

#include <ranges>
#include <utility>
#include <vector>

#include "engine/core/global.h"

namespace tide {

/// A copy of a list, to walk while the list itself may change: what is added during the walk is not met, and what
/// is removed is still met (so hold Refs where that matters). A list walked every frame would otherwise be copied into
/// new memory every frame: a snapshot's storage is taken from spares of its element type and given back when it goes,
/// so that copies allocate only while the lists grow. Snapshots may nest. Main thread only.
template <class T>
class Snapshot {
public:
    template <std::ranges::input_range Range>
    explicit Snapshot(const Range& items) : _items(takeSpare()) {
        if constexpr (std::ranges::sized_range<Range>)
            _items.reserve(std::ranges::size(items));
        for (const auto& item : items)
            _items.emplace_back(item);
    }
    Snapshot() : _items(takeSpare()) {}
    Snapshot(Snapshot&& other) noexcept : _items(std::move(other._items)) {}
    Snapshot& operator=(Snapshot&& other) noexcept {
        std::swap(_items, other._items);
        return *this;
    }
    ~Snapshot() {
        if (_items.capacity() == 0)
            return;
        _items.clear();
        global<Spares>().lists.push_back(std::move(_items));
    }

    void push_back(const T& item) { _items.push_back(item); }
    /// The list itself, for code that fills a list in place: a list made every frame is then made in spare storage.
    std::vector<T>& list() { return _items; }

    auto begin() { return _items.begin(); }
    auto end() { return _items.end(); }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }
    size_t size() const { return _items.size(); }
    bool empty() const { return _items.empty(); }
    T& operator[](size_t index) { return _items[index]; }
    const T& operator[](size_t index) const { return _items[index]; }

private:
    struct Spares {
        std::vector<std::vector<T>> lists;
    };

    static std::vector<T> takeSpare() {
        std::vector<std::vector<T>>& spares = global<Spares>().lists;
        if (spares.empty())
            return {};
        std::vector<T> spare = std::move(spares.back());
        spares.pop_back();
        return spare;
    }

    std::vector<T> _items;
};

template <std::ranges::input_range Range>
Snapshot(const Range&) -> Snapshot<std::ranges::range_value_t<Range>>;

}  // namespace tide
