/*
 * Holds the table of built-in shaders with their default values, and the property blocks that
 * store values by id. `Shader::find` builds the table on its first call through `makeShader`,
 * which fills each shader's `defaults` block. Blocks are searched from the front, entry by entry.
 */
#include "engine/render/shader.h"

#include <algorithm>
#include <array>

#include "engine/render/drawable.h"
#include "engine/render/texture.h"

namespace tide {
namespace {

// The destination factor decides the rest: `Zero` means opaque, with the opaque queue, a source
// factor of `One` and depth writes on. "additive" has destination `One`, so it gets the
// transparent queue, `SrcAlpha` and no depth writes.
Shader makeShader(std::string_view name, Shader::Kind kind, BlendFactor destination, CullMode cull) {
    const bool isOpaque = destination == BlendFactor::Zero;
    Shader shader{name, kind, isOpaque ? RenderQueue::Opaque : RenderQueue::Transparent, {}};
    PropertyBlock& values = shader.defaults;
    for (PropertyId color : {Property::Color, Property::BaseColor, Property::TintColor})
        values.setVector(color, Vec4(1));
    values.setFloat(Property::Alpha, 1);
    values.setFloat(Property::MovieAlpha, 1);
    values.setFloat(Property::MainTex, 0);
    values.setFloat(Property::SrcBlend, float(isOpaque ? BlendFactor::One : BlendFactor::SrcAlpha));
    values.setFloat(Property::DstBlend, float(destination));
    values.setFloat(Property::ZWrite, isOpaque ? 1 : 0);
    values.setFloat(Property::Cull, float(cull));
    values.setFloat(Property::Cutoff, 0.5f);

    if (kind == Shader::Kind::Lit) {
        for (PropertyId id : {Property::Mode, Property::EmissionColor, Property::EmissionMap, Property::RimColor,
                              Property::Dithering, Property::DitherStart, Property::DitherEnd})
            values.setFloat(id, 0);
        values.setFloat(Property::RimPower, 3);
        values.setFloat(Property::Glossiness, 0.4f);
        values.setFloat(Property::GlossMapScale, 1);
    } else if (kind == Shader::Kind::Silhouette) {
        values.setVector(Property::Lightest, Vec4(1));
    } else if (kind == Shader::Kind::Pulse) {
        values.setFloat(Property::Position, 0);
        values.setFloat(Property::Distort, 0);
    }
    return shader;
}

}  // namespace

// An id already present is overwritten in place, so ids stay unique and keep their order.
void PropertyBlock::setVector(PropertyId id, const Vec4& value) {
    const auto found = std::ranges::find(_vectors, id, &std::pair<PropertyId, Vec4>::first);
    if (found == _vectors.end())
        _vectors.emplace_back(id, value);
    else
        found->second = value;
}

// Nothing is returned for an id never set, which keeps it distinct from one set to zero.
std::optional<Vec4> PropertyBlock::findVector(PropertyId id) const {
    const auto found = std::ranges::find(_vectors, id, &std::pair<PropertyId, Vec4>::first);
    return found == _vectors.end() ? std::nullopt : std::optional(found->second);
}

// Adds an empty slot when the id is missing. The reference is to the stored slot, so writing
// through it changes the block.
PropertyBlock::TextureSlot& PropertyBlock::slot(PropertyId id) {
    const auto found = std::ranges::find(_textures, id, &TextureSlot::id);
    return found == _textures.end() ? _textures.emplace_back(TextureSlot{id}) : *found;
}

// For reading: a missing id gives a fresh slot holding only the id, and the block is left as it
// was.
PropertyBlock::TextureSlot PropertyBlock::slotOrDefault(PropertyId id) const {
    const auto found = std::ranges::find(_textures, id, &TextureSlot::id);
    return found == _textures.end() ? TextureSlot{id} : *found;
}

const Shader* Shader::find(std::string_view name) {
    // Static, so the shaders stay at the same addresses until the program ends and the pointers
    // returned remain valid.
    static const std::array shaders = {
        makeShader("lit", Kind::Lit, BlendFactor::Zero, CullMode::Back),
        makeShader("unlit", Kind::Unlit, BlendFactor::OneMinusSrcAlpha, CullMode::Off),
        makeShader("additive", Kind::Unlit, BlendFactor::One, CullMode::Off),
        makeShader("silhouette", Kind::Silhouette, BlendFactor::OneMinusSrcAlpha, CullMode::Off),
        makeShader("pulse", Kind::Pulse, BlendFactor::One, CullMode::Off),
    };
    const auto found = std::ranges::find(shaders, name, &Shader::name);
    return found == shaders.end() ? nullptr : &*found;
}

const Shader& Shader::lit() {
    // Dereferenced without a check, so the table must keep an entry of this exact name; `unlit`
    // depends on its own in the same way.
    return *find("lit");
}

const Shader& Shader::unlit() {
    return *find("unlit");
}

}  // namespace tide
