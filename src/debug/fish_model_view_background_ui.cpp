/*
 * Keeps an index into a list of textures and puts the chosen one on a raw image, hiding the whole
 * object when there is no texture to show.
 */
#include "debug/fish_model_view_background_ui.h"

#include "engine/render/texture.h"
#include "engine/ui/raw_image.h"

namespace tide {

TIDE_TYPE(FishModelViewBackgroundUI);

void FishModelViewBackgroundUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_bgRawImage", _bgRawImage)("_bgTextures", _bgTextures);
}

void FishModelViewBackgroundUI::processAwake() {
    FwAnimUIBase::processAwake();
    // The count is known once the fields are filled; an index moved before this would not know the
    // list's length.
    _bgIndex.setIndexCount(static_cast<int>(_bgTextures.size()));
}

void FishModelViewBackgroundUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    // Hidden until a background is asked for, so the viewer starts without one.
    object().setActive(false);
}

void FishModelViewBackgroundUI::nextBackground() {
    _bgIndex.next();
    show();
}

void FishModelViewBackgroundUI::changeBackground(int index) {
    if (_bgIndex.jumpTo(index))
        show();
}

void FishModelViewBackgroundUI::show() {
    // The cast turns a negative index into a huge one, so the single comparison below catches both
    // ends and an empty list too.
    const size_t index = static_cast<size_t>(_bgIndex.getIndex());
    const Ref<Texture> texture = index < _bgTextures.size() ? _bgTextures[index] : nullptr;
    if (_bgRawImage)
        _bgRawImage->texture = texture;
    object().setActive(texture != nullptr);
}

}  // namespace tide
