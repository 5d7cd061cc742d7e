/*
 * Names the fields of a profile and a volume, each `describe` calling its base first so that
 * inherited fields lead.
 */
#include "engine/render/post_process_volume.h"

namespace tide {

TIDE_TYPE(VolumeProfile);
TIDE_TYPE(PostProcessVolume);

void VolumeProfile::describe(Fields& fields) {
    Asset::describe(fields);
    fields("components", components);
}

void PostProcessVolume::describe(Fields& fields) {
    Component::describe(fields);
    fields("isGlobal", isGlobal)("profile", profile);
}

}  // namespace tide
