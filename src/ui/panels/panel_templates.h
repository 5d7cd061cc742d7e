#pragma once

#include "framework/ui/fw_ui_manager.h"

namespace tide {

/// Makes a panel's sub-panel: its template at one index under its anchor at another, last among the anchor's
/// children. Null when either is missing, or the copy has no T.
template <class T, class Prefabs, class Anchors, class PrefabType, class PosObjType>
Ref<T> instantiateUnder(const Prefabs& prefabs, const Anchors& posObjects, PrefabType prefab, PosObjType place) {
    const auto prefabIndex = static_cast<size_t>(prefab);
    const auto placeIndex = static_cast<size_t>(place);
    if (prefabIndex >= prefabs.size() || placeIndex >= posObjects.size() || !prefabs[prefabIndex] ||
        !posObjects[placeIndex])
        return nullptr;
    return FwUIManager::Instance()->instantiate<T>(prefabs[prefabIndex], posObjects[placeIndex]);
}

}  // namespace tide
