/*
 * Pairs a hash set, for quick membership tests, with a vector that holds the same values in order
 * of insertion; every change has to reach both. A separate small type holds one key and value and
 * describes them as fields.
 */
#pragma once

#include <optional>
#include <unordered_set>
#include <vector>

#include "engine/core/fields.h"

namespace tide {

/// A set that remembers the order in which its values were added.
template <class T>
class FwHashSet {
public:
    // Adding a value again keeps its first position.
    void Add(const T& val) {
        if (_hashSet.insert(val).second)
            _order.push_back(val);
    }
    // Taken by value on purpose: a reference to an element of _order could change while std::erase
    // shifts the elements.
    void Remove(T val) {
        if (_hashSet.erase(val) > 0)
            std::erase(_order, val);
    }
    bool RemoveAt(int index) {
        const std::optional<T> val = GetValue(index);
        if (val)
            Remove(*val);
        return val.has_value();
    }
    void Clear() { *this = {}; }

    bool Contains(const T& val) const { return _hashSet.contains(val); }
    int Count() const { return static_cast<int>(_order.size()); }
    std::optional<T> GetValue(int index) const {
        return index >= 0 && index < Count() ? std::optional<T>(_order[index]) : std::nullopt;
    }
    std::optional<T> GetFirstValue() const { return GetValue(0); }
    // When empty this asks for index -1, which GetValue() answers with nullopt.
    std::optional<T> GetLastValue() const { return GetValue(Count() - 1); }
    // Unlike GetValue(), this does not check the range; the index must be from 0 to Count() - 1.
    const T& operator[](int index) const { return _order[index]; }

private:
    std::unordered_set<T> _hashSet;
    std::vector<T> _order;
};

/// A key with its value, as a layout lists them.
template <class K, class V>
class FwSerializableKVP {
public:
    const K& getKey() const { return _key; }
    const V& getValue() const { return _value; }
    void setValue(V value) { _value = std::move(value); }

    void describe(Fields& fields) { fields("_key", _key)("_value", _value); }

private:
    K _key{};
    V _value{};
};

}  // namespace tide
