#pragma once

#include <GLES3/gl3.h>

#include <array>
#include <map>

#include "engine/core/math.h"

namespace tide::gl {

/// The bits that choose one variant of the shader source.
enum Feature : unsigned {
    Batched = 1 << 0,
    DistanceField = 1 << 1,
    Textured = 1 << 2,
    Lit = 1 << 3,
    EmissionMap = 1 << 4,
    Silhouette = 1 << 5,
    Pulse = 1 << 6,
    AlphaTest = 1 << 7,
    Dither = 1 << 8,
    DepthOnly = 1 << 9,
    /// A picture as it is, under no tint and no colour: the same as a textured draw with both white, for less.
    Untinted = 1 << 10,
    /// Silhouettes of several meshes in one draw, each vertex pointing to its mesh's place, flat depth and colour in a
    /// table of the draw's casters.
    DepthPerVertex = 1 << 11,
    /// A movie's picture read from its planes, its colour made as Texture::Format::Planes says.
    Planes = 1 << 12,
    /// The picture is read through its smaller copies, leaning to the larger one; without it, from one copy alone.
    Mipmapped = 1 << 13,
    /// The glow's fall-off from the middle of the UV square (BatchState::isGlowFalloff), with no texture read.
    GlowFalloff = 1 << 14,
    /// Silhouettes drawn with DepthPerVertex whose corners all come already in world space, posed by their bones: no
    /// caster's place is read.
    InWorld = 1 << 15,
};

enum Attribute : GLuint { Position, Uv, VertexColor, Normal, OutlineColor, Edges, Covers, Caster };

enum class Uniform {
    ViewProjection,
    Model,
    FlatDepth,
    UvTransform,
    EmissionUvTransform,
    Tint,
    Eye,
    LightDirection,
    LightColor,
    Ambient,
    Emission,
    Rim,
    Gloss,
    Cutoff,
    DitherRange,
    PulseDrift,
    Planes,
    Count
};

inline constexpr GLuint MainTextureUnit = 0;
/// The silhouettes' table of casters: how many meshes one draw may hold (well within the smallest block that OpenGL ES
/// 3.0 allows), and where it is bound.
inline constexpr size_t ShadowCastersPerDraw = 128;
inline constexpr GLuint ShadowCasterBinding = 0;
inline constexpr GLuint EmissionTextureUnit = 1;
/// Where a movie's plane of colour is bound, its brightness being the main texture.
inline constexpr GLuint PlanesTextureUnit = 2;

/// One compiled variant. Setting a uniform that the variant lacks does nothing.
class Program {
public:
    explicit Program(unsigned features);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    void use() const { glUseProgram(_id); }
    void set(Uniform uniform, const Vec4& value) const { set(uniform, &value, 1); }
    void set(Uniform uniform, const Vec4* values, size_t count) const;
    void set(Uniform uniform, const Mat4& value) const;

private:
    GLuint _id;
    std::array<GLint, size_t(Uniform::Count)> _locations{};
};

/// Compiles each variant when it is first wanted, or ahead of that when asked.
class Programs {
public:
    const Program& use(unsigned features);
    /// Compiles a variant that is not yet, and leaves it in use.
    void make(unsigned features) { _programs.try_emplace(features, features); }
    bool has(unsigned features) const { return _programs.contains(features); }
    /// How many kinds of drawing have been compiled so far.
    size_t count() const { return _programs.size(); }

private:
    std::map<unsigned, Program> _programs;
};

}  // namespace tide::gl
