#pragma once

#include <vector>

#include "engine/core/global.h"
#include "engine/core/ref.h"
#include "engine/core/snapshot.h"

namespace tide {

/// The enabled components of one kind, in the order in which they were enabled.
template <class T>
class EnabledList {
public:
    static void add(T& component) { global<EnabledList>()._items.emplace_back(&component); }

    static void remove(const T& component) {
        std::erase_if(global<EnabledList>()._items, [&](const Ref<T>& item) { return item.get() == &component; });
    }

    /// A copy, so that the components may be enabled and disabled while it is walked. Asked of every frame, so it
    /// allocates nothing once the list has stopped growing.
    static Snapshot<T*> all() {
        Snapshot<T*> components;
        for (const Ref<T>& item : global<EnabledList>()._items)
            if (item)
                components.push_back(item.get());
        return components;
    }

private:
    std::vector<Ref<T>> _items;
};

}  // namespace tide
