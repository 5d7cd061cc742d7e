/*
 * Looks up layer names and masks in LAYER_NAMES and converts between masks by layer number and
 * compact masks that count named layers only.
 */
#include "framework/system/fw_layer.h"

namespace tide::FwLayer {

namespace {

constexpr int32_t Everything = -1;

int32_t convertMask(int32_t mask, bool toEnumMask) {
    if (mask < 0)
        return Everything;
    int32_t converted = 0;
    size_t position = 0;
    // `position` advances only on named layers. FwMain is number 10 but position 6, so layer mask
    // 1024 becomes enum mask 64 and back.
    for (size_t number = 0; number < LAYER_NAMES.size(); ++number) {
        if (LAYER_NAMES[number].empty())
            continue;
        if (mask >> (toEnumMask ? number : position) & 1)
            converted |= 1 << (toEnumMask ? position : number);
        ++position;
    }
    return converted;
}

}  // namespace

std::string_view getLayerName(Layer layer) {
    return toIndex(layer) < LAYER_NAMES.size() ? LAYER_NAMES[toIndex(layer)] : "";
}

int32_t getLayerMask(Layer layer) {
    return getLayerName(layer).empty() ? 0 : 1 << toIndex(layer);
}

int32_t convLayerMaskToEnumMask(int32_t layerMask) {
    return convertMask(layerMask, true);
}

int32_t convEnumMaskToLayerMask(int32_t enumMask) {
    return convertMask(enumMask, false);
}

}  // namespace tide::FwLayer
