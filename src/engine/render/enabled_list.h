#pragma once

#include <vector>

#include "engine/core/global.h"
#include "engine/core/ref.h"

namespace tide {

/// The enabled components of one kind, in the order in which they were enabled.
template <class T>
class EnabledList {
public:
    static void add(T& component) { global<EnabledList>()._items.emplace_back(&component); }

    static void remove(const T& component) {
        std::erase_if(global<EnabledList>()._items, [&](const Ref<T>& item) { return item.get() == &component; });
    }

    /// A copy, so that the components may be enabled and disabled while it is walked. Asked of every frame, so made
    /// in one allocation.
    static std::vector<T*> all() {
        const std::vector<Ref<T>>& items = global<EnabledList>()._items;
        std::vector<T*> components;
        components.reserve(items.size());
        for (const Ref<T>& item : items)
            if (item)
                components.push_back(item.get());
        return components;
    }

private:
    std::vector<Ref<T>> _items;
};

}  // namespace tide
