#pragma once

#include "engine/render/bounds.h"
#include "engine/render/drawable.h"
#include "engine/render/material.h"

namespace tide {

TIDE_ENUM(ShadowCastingMode, int, Off, On, TwoSided, ShadowsOnly);
TIDE_ENUM(ProbeUsage, int, Off, BlendProbes);

/// Something in the world that is drawn with materials: the base of mesh, line and particle renderers.
class Renderer : public Drawable {
public:
    std::vector<Ref<Material>> sharedMaterials;
    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;
    Color color{1, 1, 1, 1};  ///< Tints all the materials, for this renderer only; clips can animate it.
    PropertyBlock propertyBlock;
    // Kept for the game to read back; there are no cast shadows or probes.
    ShadowCastingMode shadowCastingMode = ShadowCastingMode::Off;
    bool receiveShadows = false;
    ProbeUsage lightProbeUsage = ProbeUsage::Off;
    ProbeUsage reflectionProbeUsage = ProbeUsage::Off;

    /// The material of a slot, or null.
    Ref<Material> sharedMaterial(size_t slot = 0) const;
    /// The same, but first replaced by a copy that only this renderer uses.
    Ref<Material> material(size_t slot = 0);
    /// An unknown name is reported as a problem.
    void setSortingLayerName(std::string_view name);

    /// The box around what is drawn, in world space; nothing for a renderer that is never culled.
    virtual std::optional<Bounds> bounds() const { return std::nullopt; }
    /// Whether an enabled camera has it in view. Needs no drawing.
    bool isVisible() const;

    bool isSeenBy(const Camera& camera) const override;
    SortKey sortKey(const Camera& camera) const override;
    void describe(Fields& fields) override;

private:
    std::vector<std::unique_ptr<Material>> _ownMaterials;
};

}  // namespace tide
