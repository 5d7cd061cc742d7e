/*
 * Tells the mascot's silhouettes from the others by three fixed model ids.
 */
#include "fish/units/fish_shadow_model.h"

namespace tide {

TIDE_TYPE(FishShadowModel);

bool FishShadowModel::isLumottoModel() const {
    const uint32_t id = getModelId();
    return id == 70 || id == 72 || id == 73;
}

}  // namespace tide
