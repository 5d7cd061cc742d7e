#pragma once

#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace tide {

/// Shows a sprite, nine-sliced when it has a border, or without one a plain colour. As a gauge it shows only a part.
class Image final : public Graphic {
public:
    /// Fills from the left, from the bottom, or clockwise from the top.
    TIDE_MEMBER_ENUM(Fill, uint8_t, None, Horizontal, Vertical, Radial);

    Ref<Sprite> sprite;
    Ref<Material> material;
    bool preserveAspect = false;
    float borderScale = 1;
    Fill fill = Fill::None;
    bool fillReversed = false;
    float fillAmount = 1;
    /// The sprite shows nothing outside the circle (or the ellipse) that its rectangle holds, as a glow: drawn at its
    /// size or larger, its corners are left out, which a picture drawn by the CPU pays for pixel by pixel.
    bool round = false;
    /// The sprite shows nothing but this many wedges of light from its centre to its rim, evenly turned, the first
    /// straight up, as rays: drawn at its size or larger, only the wedges are drawn.
    int wedges = 0;
    /// How wide a wedge is on either side of its middle, against its length: the tangent of half its angle.
    float wedgeSpread = 0;

    /// The sprite is the interface's glow picture, round and white fading out from its middle: drawn at its size or
    /// larger, its fall-off is worked out from the distance to the middle instead of read from the picture, which a
    /// picture drawn by the CPU pays for pixel by pixel.
    bool glowFalloff = false;

    /// Gives the rectangle the sprite's own size.
    void setNativeSize();

    void describe(Fields& fields) override;

private:
    void paint(GraphicBrush& brush) override;
    bool writeLooks(GraphicLooks& looks) const override;
    void paintSliced(GraphicBrush& brush, const Rect& rect) const;
    void paintRadial(GraphicBrush& brush, const Rect& rect) const;
    /// Paints a round sprite without its corners; false, having painted nothing, where they cannot be left out.
    bool paintRound(GraphicBrush& brush, const Rect& rect) const;
    /// Paints rays as their wedges alone (image_wedges.cpp); false, having painted nothing, where it cannot.
    bool paintWedges(GraphicBrush& brush, const Rect& rect) const;
    /// The sprite's texels across its width and its height, where it is drawn in full from a texture and read through
    /// its largest copy alone; nothing where its clear parts cannot be left out.
    std::optional<Vec2> texelsToLeaveOut(GraphicBrush& brush, const Rect& rect) const;
    Rect shownRect() const;
    Rect filledPart(Rect rect) const;
    Vec2 uvAt(Vec2 point) const { return sprite ? sprite->uvAt(point) : Vec2(point.x, 1 - point.y); }
};

}  // namespace tide
