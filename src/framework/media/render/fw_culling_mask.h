#pragma once

#include "engine/core/fields.h"
#include "framework/system/fw_layer.h"

namespace tide {

/// A set of layers in both forms of mask (see FwLayer), which always agree.
class FwCullingMask {
public:
    int32_t layerMask() const { return _cullingMask; }
    int32_t enumMask() const { return FwLayer::convLayerMaskToEnumMask(_cullingMask); }
    void setLayerMask(int32_t mask) { _cullingMask = mask; }
    void setEnumMask(int32_t mask) { _cullingMask = FwLayer::convEnumMaskToLayerMask(mask); }

    void describe(Fields& fields) { fields("_cullingMask", _cullingMask); }

private:
    int32_t _cullingMask = 0;
};

}  // namespace tide
