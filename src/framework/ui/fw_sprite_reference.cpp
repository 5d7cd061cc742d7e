/*
 * Finds sprites by index or by text in two kinds of asset. Both text searches turn their result
 * into an index and pass it to the index lookup, whose range check turns a miss into null.
 */
#include "framework/ui/fw_sprite_reference.h"

#include <algorithm>

#include "engine/core/types.h"

namespace tide {

TIDE_TYPE(FwSpriteReference);
TIDE_TYPE(FwLabelSpriteReference);

Ref<Sprite> FwSpriteReference::getSprite(int64_t index) const {
    return index >= 0 && index < std::ssize(_sprites) ? _sprites[index] : nullptr;
}

Ref<Sprite> FwSpriteReference::getSprite(std::string_view spriteName) const {
    const auto found = std::ranges::find_if(
        _sprites, [&](const Ref<Sprite>& sprite) { return sprite && sprite->getName() == spriteName; });
    // Without a match the offset equals the size: in a list of 3 it is 3, which is out of range.
    // Of several sprites with one name, the first is returned.
    return getSprite(found - _sprites.begin());
}

void FwSpriteReference::describe(Fields& fields) {
    Asset::describe(fields);
    fields("_sprites", _sprites);
}

Ref<Sprite> FwLabelSpriteReference::getSprite(int64_t index) const {
    return index >= 0 && index < std::ssize(_spriteKVPs) ? _spriteKVPs[index].value : nullptr;
}

Ref<Sprite> FwLabelSpriteReference::getSprite(std::string_view label) const {
    return getSprite(std::ranges::find(_spriteKVPs, label, &LabelSpriteKVP::key) - _spriteKVPs.begin());
}

void FwLabelSpriteReference::describe(Fields& fields) {
    Asset::describe(fields);
    fields("_spriteKVPs", _spriteKVPs);
}

}  // namespace tide
