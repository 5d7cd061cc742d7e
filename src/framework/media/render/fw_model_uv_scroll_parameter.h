#pragma once

#include <array>

#include "engine/assets/assets.h"
#include "engine/core/math.h"

// How a model's textures move. Speeds are texture widths per frame.
namespace tide {

inline constexpr size_t UVScrollTextureCount = 5;

struct FwModelUVScrollTextureParam {
    bool isScroll = false;
    Vec2 scrollSpeed{0};

    void describe(Fields& fields);
};

struct FwModelUVScrollMaterialParam {
    std::string materialName;
    bool isDetail = false;  ///< Whether each texture has a speed of its own.
    Vec2 scrollSpeedAllTex{0};
    std::array<FwModelUVScrollTextureParam, UVScrollTextureCount> uvScrollParams{};

    /// By FwModelUVScroll::ShaderPropertyType.
    Vec2 speedOf(size_t texture) const;

    void describe(Fields& fields);
};

struct FwModelUVScrollMeshParameter {
    std::vector<FwModelUVScrollMaterialParam> materialParams;

    void describe(Fields& fields);
};

/// The scrolling textures of one model. It is loaded under the model's label.
class FwModelUVScrollParameter final : public Asset {
public:
    struct MeshParam {
        std::string meshName;
        FwModelUVScrollMeshParameter uvScrollParam;

        void describe(Fields& fields);
    };

    std::vector<MeshParam> meshParams;

    void describe(Fields& fields) override;
};

}  // namespace tide
