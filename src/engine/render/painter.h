#pragma once

#include <optional>
#include <span>

#include "engine/core/math.h"
#include "engine/core/named_enum.h"
#include "engine/render/bitmap.h"

namespace tide {

class Camera;
class Material;
class Mesh;
class PropertyBlock;
class Texture;

Rgba8 toRgba8(const Color& color);

/// One corner of batched geometry.
struct BatchVertex {
    Vec3 position{0};
    Vec2 uv{0};  ///< (0, 0) is the top left of the texture.
    Rgba8 color{255, 255, 255, 255};

    // Read for distance fields only. The fill covers texture values above `edge`, the outline those above
    // `outlineEdge`; edges are a pixel wide, plus `softness`.
    Rgba8 outlineColor{};
    float edge = 0.5f;
    float outlineEdge = 0.5f;
    float softness = 0;

    /// How far the colour hides what is under it, by its alpha: 1 as blending does, and 0 for a colour added to what is
    /// there, as additive drawing does. Set by the painter, which draws additive geometry so among blended.
    float covers = 1;
};

TIDE_ENUM(BlendMode, int, Alpha, Additive, Multiply, Opaque);

/// How batched geometry is drawn. Geometry that follows on in an equal state shares one draw call, as does geometry
/// that comes after others that do not touch its pixels.
struct BatchState {
    const Texture* texture = nullptr;    ///< Null: the material's main texture, or plain white.
    const Material* material = nullptr;  ///< Optional: gives a tint, a UV offset and scale, and the blend.
    BlendMode blend = BlendMode::Alpha;  ///< Used without a material.
    bool isDistanceField = false;
    /// Without a texture: white that fades from the middle of the UV square to nothing at the circle that it holds, as
    /// the interface's glow picture does, worked out from the distance to the middle.
    bool isGlowFalloff = false;
    bool repeats = false;  ///< Tiles the texture outside UV 0 to 1, as a material with a UV offset or scale does.
    /// Without the test, geometry is neither hidden by models nor cut by the near and far planes.
    bool testsDepth = false;
    std::optional<Rect> clip;  ///< Screen pixels from the bottom left; see Painter::screenBounds.

    bool operator==(const BatchState&) const = default;
};

/// A vertex of a mesh where its bones have put it, in world space.
struct PosedVertex {
    Vec3 position;
    Vec3 normal;
};

/// One part of a mesh, with all that is needed to draw it.
struct MeshDraw {
    const Mesh* mesh = nullptr;
    size_t part = 0;
    const Material* material = nullptr;
    const PropertyBlock* overrides = nullptr;
    Color tint{1, 1, 1, 1};
    Mat4 localToWorld{1};
    std::span<const PosedVertex> pose;  ///< For a skinned mesh: every vertex, already transformed.
    int layer = 0;                      ///< Chooses the light.
};

/// What a Drawable draws with. Everything appears in the order in which it is given; positions are in world space.
class Painter {
public:
    virtual ~Painter() = default;

    virtual const Camera& camera() const = 0;
    /// The pixels that a rectangle in an object's x-y plane covers: a value for BatchState::clip.
    Rect screenBounds(const Rect& local, const Mat4& localToWorld) const;

    /// Four vertices a quad, in order round it.
    virtual void drawQuads(const BatchState& state, std::span<const BatchVertex> corners) = 0;
    /// Three indices a triangle; without indices, three vertices a triangle.
    virtual void drawTriangles(const BatchState& state, std::span<const BatchVertex> vertices,
                               std::span<const uint16_t> indices = {}) = 0;
    virtual void drawMesh(const MeshDraw& draw) = 0;
};

}  // namespace tide
