#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/fields.h"

namespace tide {

/// What a settings editor asks of any dictionary that it shows.
class DrawableDictionary {
public:
    virtual ~DrawableDictionary() = default;
    virtual bool IsReadOnlyInspector() const { return false; }
};

/// A dictionary that a settings asset stores as two parallel lists, keys and values, and a list of positions whose
/// keys are dropped once it has loaded. In play it is one table, walked in key order.
///
/// Reading an asset fills the lists; `OnAfterDeserialize` then builds the table from them and forgets them, and
/// `OnBeforeSerialize` writes the table back into them.
template <class TKey, class TValue>
class SerializableDictionary : public DrawableDictionary {
public:
    using Table = std::map<TKey, TValue, std::less<>>;
    using Pair = std::pair<const TKey, TValue>;

    // Looking up.
    int Count() const { return static_cast<int>(m_table.size()); }
    bool IsReadOnly() const { return false; }
    bool ContainsKey(const TKey& key) const { return m_table.contains(key); }
    bool Contains(const Pair& pair) const {
        const auto found = m_table.find(pair.first);
        return found != m_table.end() && found->second == pair.second;
    }
    /// Writes the value and answers true when the key is there; leaves `value` alone otherwise.
    bool TryGetValue(const TKey& key, TValue& value) const {
        const auto found = m_table.find(key);
        if (found == m_table.end())
            return false;
        value = found->second;
        return true;
    }
    std::optional<TValue> find(const TKey& key) const {
        const auto found = m_table.find(key);
        return found == m_table.end() ? std::nullopt : std::optional<TValue>(found->second);
    }
    std::vector<TKey> Keys() const {
        std::vector<TKey> keys;
        for (const auto& [key, value] : m_table)
            keys.push_back(key);
        return keys;
    }
    std::vector<TValue> Values() const {
        std::vector<TValue> values;
        for (const auto& [key, value] : m_table)
            values.push_back(value);
        return values;
    }
    /// Copies the pairs into `target` from `start` on, as far as it has room.
    void CopyTo(std::span<std::pair<TKey, TValue>> target, size_t start) const {
        for (const auto& pair : m_table) {
            if (start >= target.size())
                return;
            target[start++] = pair;
        }
    }

    // Changing. Add leaves a key that is already there as it was, and answers false.
    TValue& operator[](const TKey& key) { return m_table[key]; }
    bool Add(const TKey& key, TValue value) { return m_table.try_emplace(key, std::move(value)).second; }
    bool Add(const Pair& pair) { return Add(pair.first, pair.second); }
    bool Remove(const TKey& key) { return m_table.erase(key) > 0; }
    bool Remove(const Pair& pair) { return Contains(pair) && Remove(pair.first); }
    void Clear() { m_table.clear(); }

    auto begin() const { return m_table.begin(); }
    auto end() const { return m_table.end(); }

    // Storing.
    /// Lays the table out as the two lists; an empty table leaves no lists at all.
    void OnBeforeSerialize() {
        m_keys.reset();
        m_values.reset();
        if (m_table.empty())
            return;
        m_keys.emplace();
        m_values.emplace();
        m_deletes.emplace();
        for (const auto& [key, value] : m_table) {
            m_keys->push_back(key);
            m_values->push_back(value);
        }
    }
    /// Builds the table from the lists: a later key wins, a key without a value gets the default one, and the keys at
    /// the deleted positions go. The lists are then dropped.
    void OnAfterDeserialize() {
        if (m_keys && m_values) {
            m_table.clear();
            for (size_t i = 0; i < m_keys->size(); ++i)
                m_table[(*m_keys)[i]] = i < m_values->size() ? (*m_values)[i] : TValue{};
            for (const int index : m_deletes.value_or(std::vector<int>{})) {
                if (index >= 0 && static_cast<size_t>(index) < m_keys->size())
                    m_table.erase((*m_keys)[static_cast<size_t>(index)]);
            }
        }
        m_keys.reset();
        m_values.reset();
        m_deletes.reset();
    }

    /// The three lists, as an asset holds them.
    void describe(Fields& fields) {
        ensureLists();
        fields("m_keys", *m_keys)("m_values", *m_values)("m_deletes", *m_deletes);
    }

private:
    void ensureLists() {
        if (!m_keys)
            m_keys.emplace();
        if (!m_values)
            m_values.emplace();
        if (!m_deletes)
            m_deletes.emplace();
    }

    std::optional<std::vector<TKey>> m_keys;
    std::optional<std::vector<TValue>> m_values;
    std::optional<std::vector<int>> m_deletes;
    Table m_table;
};

/// The same, for an editor that may show it but not change it.
template <class TKey, class TValue>
class ReadOnlyInspectorSerializableDictionary : public SerializableDictionary<TKey, TValue> {
public:
    bool IsReadOnlyInspector() const override { return true; }
};

}  // namespace tide
