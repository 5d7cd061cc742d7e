#pragma once

#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace tide {

/// Shows a whole texture, such as a movie or a repeating pattern. Without a texture or a material it shows nothing.
class RawImage final : public Graphic {
public:
    Ref<Texture> texture;
    Ref<Material> material;
    Rect uvRect{0, 0, 1, 1};  ///< From the texture's top left.

    void describe(Fields& fields) override;

private:
    void paint(GraphicBrush& brush) override;
    bool writeLooks(GraphicLooks& looks) const override;
};

}  // namespace tide
