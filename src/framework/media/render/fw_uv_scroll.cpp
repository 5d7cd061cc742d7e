/*
 * Gives the object's renderer, or else its image, materials of its own and moves their main
 * texture offset a little on each update.
 */
#include "framework/media/render/fw_uv_scroll.h"

#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "framework/media/render/fw_renderer_controller.h"

namespace tide {

TIDE_TYPE(FwUVScroll);

void FwUVScroll::describe(Fields& fields) {
    FwScriptBase::describe(fields);
    fields("_scrollSpeed", _scrollSpeed)("_isRepeat", _isRepeat);
}

void FwUVScroll::processAwake() {
    FwScriptBase::processAwake();
    _renderer = getComponent<Renderer>();
    if (!_renderer)
        _image = getComponent<Image>();
}

void FwUVScroll::processInitialize() {
    FwScriptBase::processInitialize();
    // Copies keep the movement from other users of the material, and _ownMaterials must hold them
    // while the slots do.
    for (Ref<Material>& slot : materials())
        slot = _ownMaterials.emplace_back(slot ? slot->clone() : std::make_unique<Material>()).get();
    setUpdateFlag(UpdateType::Update, true);
}

void FwUVScroll::processUpdate() {
    // A speed of 0.1 at time scale 0.5 moves 0.05; at time scale 0 the texture stands still.
    _uvOffset = scrollUVOffset(_uvOffset, _scrollSpeed * Time::timeScale(), _isRepeat);
    for (const Ref<Material>& material : materials())
        if (material)
            material->setMainTextureOffset(_uvOffset);
}

std::span<Ref<Material>> FwUVScroll::materials() const {
    if (_renderer)
        return _renderer->sharedMaterials;
    return _image ? std::span(&_image->material, 1) : std::span<Ref<Material>>();
}

}  // namespace tide
