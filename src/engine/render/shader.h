#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace tide {

class Texture;

/// Names a shader property. A name converts to one, so every function that takes an id also takes a name.
class PropertyId {
public:
    constexpr PropertyId(std::string_view name) {
        for (char c : name)
            _hash = (_hash ^ uint8_t(c)) * 1099511628211u;  // FNV-1a
    }
    constexpr PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
    PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}

    bool operator==(const PropertyId&) const = default;

private:
    uint64_t _hash = 14695981039346656037u;
};

/// The properties of the built-in shaders; docs/rendering.md says what each does.
namespace Property {
inline constexpr PropertyId MainTex = "_MainTex";
inline constexpr PropertyId Color = "_Color";
inline constexpr PropertyId BaseColor = "_BaseColor";
inline constexpr PropertyId TintColor = "_TintColor";
inline constexpr PropertyId Alpha = "_Alpha";
inline constexpr PropertyId MovieAlpha = "_MovieAlpha";
inline constexpr PropertyId EmissionColor = "_EmissionColor";
inline constexpr PropertyId EmissionMap = "_EmissionMap";
inline constexpr PropertyId RimColor = "_RimColor";
inline constexpr PropertyId RimPower = "_RimPower";
inline constexpr PropertyId Glossiness = "_Glossiness";
inline constexpr PropertyId GlossMapScale = "_GlossMapScale";
inline constexpr PropertyId Mode = "_Mode";
inline constexpr PropertyId SrcBlend = "_SrcBlend";
inline constexpr PropertyId DstBlend = "_DstBlend";
inline constexpr PropertyId ZWrite = "_ZWrite";
inline constexpr PropertyId Cull = "_Cull";
inline constexpr PropertyId Cutoff = "_Cutoff";
inline constexpr PropertyId Dithering = "_Dithering";
inline constexpr PropertyId DitherStart = "_DitherStart";
inline constexpr PropertyId DitherEnd = "_DitherEnd";
inline constexpr PropertyId Position = "_Position";
inline constexpr PropertyId Distort = "_Distort";
inline constexpr PropertyId Lightest = "_Lightest";
}  // namespace Property

namespace Keyword {
inline constexpr std::string_view AlphaTest = "_ALPHATEST_ON";
inline constexpr std::string_view AlphaBlend = "_ALPHABLEND_ON";
inline constexpr std::string_view AlphaPremultiply = "_ALPHAPREMULTIPLY_ON";
}  // namespace Keyword

/// Values of "_SrcBlend" and "_DstBlend".
enum class BlendFactor { Zero = 0, One = 1, DstColor = 2, SrcAlpha = 5, OneMinusSrcAlpha = 10 };
/// Values of "_Cull".
enum class CullMode { Off, Front, Back };

/// Property values: those of a material, or those that one renderer lays over its materials' own.
class PropertyBlock {
public:
    void setFloat(PropertyId id, float value) { setVector(id, Vec4(value, 0, 0, 0)); }
    void setColor(PropertyId id, const Color& value) { setVector(id, value.toVec4()); }
    void setVector(PropertyId id, const Vec4& value);
    std::optional<Vec4> findVector(PropertyId id) const;

    void setTexture(PropertyId id, Ref<Texture> texture) { slot(id).texture = texture; }
    void setTextureOffset(PropertyId id, Vec2 offset) { slot(id).offset = offset; }
    void setTextureScale(PropertyId id, Vec2 scale) { slot(id).scale = scale; }
    Ref<Texture> getTexture(PropertyId id) const { return slotOrDefault(id).texture; }
    Vec2 getTextureOffset(PropertyId id) const { return slotOrDefault(id).offset; }
    Vec2 getTextureScale(PropertyId id) const { return slotOrDefault(id).scale; }

    struct TextureSlot {
        PropertyId id;
        Ref<Texture> texture{};
        Vec2 offset{0};
        Vec2 scale{1};
    };
    /// Every value and picture set, in the order in which each was first set.
    const std::vector<std::pair<PropertyId, Vec4>>& vectors() const { return _vectors; }
    const std::vector<TextureSlot>& textures() const { return _textures; }

private:
    TextureSlot& slot(PropertyId id);
    TextureSlot slotOrDefault(PropertyId id) const;

    std::vector<std::pair<PropertyId, Vec4>> _vectors;
    std::vector<TextureSlot> _textures;
};

/// One of the built-in ways to colour a surface: "lit", "unlit", "additive", "silhouette" or "pulse".
struct Shader {
    enum class Kind { Lit, Unlit, Silhouette, Pulse };

    std::string_view name;
    Kind kind;
    int renderQueue;
    PropertyBlock defaults;  ///< Has an entry for every property of the shader.

    /// Null for an unknown name.
    static const Shader* find(std::string_view name);
    static const Shader& lit();
    static const Shader& unlit();
};

/// The colour that a silhouette is drawn in: its tint, with no channel lighter than the material's "_Lightest".
inline Vec4 silhouetteColor(const Vec4& tint, const Vec4& lightest) {
    return {glm::min(Vec3(tint), Vec3(lightest)), tint.a};
}

}  // namespace tide
