#pragma once

#include <iterator>
#include <utility>
#include <vector>

namespace tide {

/// The nodes of a map, kept as it lets go of its entries to hold the next ones: a map whose entries come and go every
/// few frames, as sounds do, then allocates only while it grows. The map itself is left as it is, in its order.
template <class Map>
class SpareNodes {
public:
    using Key = typename Map::key_type;

    /// Sets the entry of `key` to `value`, in a spare node when it is new and there is one.
    template <class Value>
    typename Map::iterator assign(Map& map, const Key& key, Value&& value) {
        if (const auto found = map.find(key); found != map.end()) {
            found->second = std::forward<Value>(value);
            return found;
        }
        if (_spares.empty())
            return map.emplace(key, std::forward<Value>(value)).first;
        typename Map::node_type node = std::move(_spares.back());
        _spares.pop_back();
        node.key() = key;
        node.mapped() = std::forward<Value>(value);
        return map.insert(std::move(node)).position;
    }

    /// Removes an entry, its value reset and its node kept; answers the entry after it.
    typename Map::iterator erase(Map& map, typename Map::iterator entry) {
        const auto next = std::next(entry);
        typename Map::node_type node = map.extract(entry);
        node.mapped() = {};
        _spares.push_back(std::move(node));
        return next;
    }
    void erase(Map& map, const Key& key) {
        if (const auto found = map.find(key); found != map.end())
            erase(map, found);
    }

private:
    std::vector<typename Map::node_type> _spares;
};

}  // namespace tide
