/*
 * Names the stored fields of the scrolling parameters, which nest from model to mesh to material
 * to texture, and picks the speed of a single texture.
 */
#include "framework/media/render/fw_model_uv_scroll_parameter.h"

#include "engine/core/fields.h"
#include "engine/core/types.h"

namespace tide {

TIDE_TYPE(FwModelUVScrollParameter);

void FwModelUVScrollTextureParam::describe(Fields& fields) {
    fields("_isScroll", isScroll)("_scrollSpeed", scrollSpeed);
}

// The index follows FwModelUVScroll::SHADER_PROP_NAMES, so 0 is _MainTex. Without isDetail all
// textures share one speed; with it, a texture whose isScroll is off gets zero even if it has a
// scrollSpeed.
Vec2 FwModelUVScrollMaterialParam::speedOf(size_t texture) const {
    if (!isDetail)
        return scrollSpeedAllTex;
    return uvScrollParams[texture].isScroll ? uvScrollParams[texture].scrollSpeed : Vec2(0);
}

void FwModelUVScrollMaterialParam::describe(Fields& fields) {
    fields("_materialName", materialName)("_isDetail", isDetail);
    fields("_scrollSpeedAllTex", scrollSpeedAllTex)("_uvScrollParams", uvScrollParams);
}

void FwModelUVScrollMeshParameter::describe(Fields& fields) {
    fields("_materialParams", materialParams);
}

void FwModelUVScrollParameter::MeshParam::describe(Fields& fields) {
    fields("meshName", meshName)("_uvScrollParam", uvScrollParam);
}

void FwModelUVScrollParameter::describe(Fields& fields) {
    Asset::describe(fields);
    fields("_meshParams", meshParams);
}

}  // namespace tide
