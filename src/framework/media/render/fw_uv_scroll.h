#pragma once

#include "engine/render/material.h"
#include "framework/script/fw_script_base.h"

namespace tide {

class Image;
class Renderer;

/// Moves the main texture of its object's renderer, or else of its image, by the same step every frame.
class FwUVScroll final : public FwScriptBase {
public:
    void setScrollSpeed(float x, float y) { _scrollSpeed = {x, y}; }

    void describe(Fields& fields) override;

private:
    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override;
    /// The material slots of the renderer, or the image's one.
    std::span<Ref<Material>> materials() const;

    Vec2 _scrollSpeed{0};
    bool _isRepeat = true;
    Ref<Renderer> _renderer;
    Ref<Image> _image;
    Vec2 _uvOffset{0};
    std::vector<std::unique_ptr<Material>> _ownMaterials;
};

}  // namespace tide
