/*
 * Gives a renderer its materials, decides whether a camera sees it, and works out its place in the
 * drawing order. Visibility and distance both rest on `bounds`, which may be empty.
 */
#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/core/problems.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace tide {

Ref<Material> Renderer::sharedMaterial(size_t slot) const {
    return slot < sharedMaterials.size() ? sharedMaterials[slot] : nullptr;
}

Ref<Material> Renderer::material(size_t slot) {
    const Ref<Material> current = sharedMaterial(slot);
    if (!current)
        return nullptr;
    _ownMaterials.resize(std::max(_ownMaterials.size(), slot + 1));
    // The first call clones the shared material and puts the copy in the slot, so later calls find
    // it there and return it. If another material has been assigned since, that one is cloned and
    // replaces the old copy.
    if (current != _ownMaterials[slot].get())
        _ownMaterials[slot] = current->clone();
    return sharedMaterials[slot] = _ownMaterials[slot].get();
}

void Renderer::setSortingLayerName(std::string_view name) {
    if (const auto layer = parseEnum<SortingLayer>(name))
        sortingLayer = *layer;
    else
        Problems::report("There is no sorting layer \"{}\"", name);
}

bool Renderer::isVisible() const {
    return isActiveAndEnabled() &&
           std::ranges::any_of(Camera::all(), [this](const Camera* camera) { return isSeenBy(*camera); });
}

bool Renderer::isSeenBy(const Camera& camera) const {
    if (!Drawable::isSeenBy(camera))
        return false;
    const std::optional<Bounds> box = bounds();
    return !box || camera.sees(*box);
}

SortKey Renderer::sortKey(const Camera& camera) const {
    std::optional<int> lastQueue;
    // An empty optional compares below any number, so the first material sets the queue and the
    // highest wins. Null slots are skipped; with no material at all, the transparent queue is
    // used.
    for (const Ref<Material>& material : sharedMaterials)
        if (material)
            lastQueue = std::max(lastQueue, std::optional(material->renderQueue()));
    const std::optional<Bounds> box = bounds();
    const float distance = camera.distanceTo(box ? box->center : object().getPosition());
    return {sortingLayer, sortingOrder, lastQueue.value_or(RenderQueue::Transparent), distance};
}

void Renderer::describe(Fields& fields) {
    Drawable::describe(fields);
    fields("materials", sharedMaterials)("sortingLayer", sortingLayer)("sortingOrder", sortingOrder)("color", color);
}

}  // namespace tide
