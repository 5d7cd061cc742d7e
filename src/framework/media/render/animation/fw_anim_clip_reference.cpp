/*
 * Looks up animation clips in a list that is stored with the asset. Both lookups answer null when
 * nothing fits.
 */
#include "framework/media/render/animation/fw_anim_clip_reference.h"

#include "engine/core/fields.h"
#include "engine/core/types.h"

namespace tide {

TIDE_TYPE(FwAnimClipReference);

// A valid index can also give null, if that slot is empty.
Ref<AnimationClip> FwAnimClipReference::getAnimationClip(int index) const {
    return index >= 0 && index < getAnimationClipCount() ? _animClips[index] : nullptr;
}

// With duplicate names the first clip in the list wins; empty slots are skipped.
Ref<AnimationClip> FwAnimClipReference::getAnimationClip(std::string_view animClipName) const {
    for (const auto& clip : _animClips) {
        if (clip && clip->getName() == animClipName)
            return clip;
    }
    return nullptr;
}

void FwAnimClipReference::describe(Fields& fields) {
    Asset::describe(fields);
    fields.required("_animClips", _animClips);
}

}  // namespace tide
