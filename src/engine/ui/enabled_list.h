#pragma once

#include <vector>

#include "engine/core/global.h"
#include "engine/core/ref.h"

namespace tide {

/// The enabled components of one type, oldest first, for the work that is done every frame without a walk of the tree.
template <class T>
class EnabledList {
public:
    static void add(T* component) { items().push_back(component); }
    static void remove(T* component) { std::erase(items(), component); }
    /// A copy, which stays good while components come and go.
    static std::vector<Ref<T>> all() { return items(); }

private:
    static std::vector<Ref<T>>& items() { return global<EnabledList>()._items; }

    std::vector<Ref<T>> _items;
};

}  // namespace tide
