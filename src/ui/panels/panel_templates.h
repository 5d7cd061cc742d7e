#pragma once

#include <concepts>
#include <iterator>
#include <utility>

#include "engine/ui/image.h"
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

/// Gives a panel's image the sprite at an index of its list: the usual way to pick a look by a kind. An index outside
/// the list, or no image, leaves the image as it is.
template <class Sprites>
void setSpriteAt(const Ref<Image>& image, const Sprites& sprites, std::integral auto index) {
    if (image && std::cmp_greater_equal(index, 0) && std::cmp_less(index, std::size(sprites)))
        image->sprite = sprites[static_cast<size_t>(index)];
}

}  // namespace tide
