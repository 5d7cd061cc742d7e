#pragma once

#include "engine/render/texture.h"

namespace tide {

/// The size of the textures that a movie can be drawn into.
struct RenderTextureTemplate final : Asset {
    int width = 1;
    int height = 1;

    void describe(Fields& fields) override;
};

/// A texture for one movie to be drawn into, made after a template.
class FwMovieRenderTexture {
public:
    explicit FwMovieRenderTexture(const RenderTextureTemplate& original)
        : _renderTexture(original.width, original.height) {}

    Ref<Texture> getRenderTexture() { return &_renderTexture; }
    void clear() { _renderTexture.resize(_renderTexture.width(), _renderTexture.height()); }

private:
    Texture _renderTexture;
};

}  // namespace tide
