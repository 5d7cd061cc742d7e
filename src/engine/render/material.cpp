/*
 * Holds a shader pointer and the values set over that shader's defaults, and derives blend state,
 * keywords and queue from a rendering mode. Reads look in the material's own block first, then in
 * the shader. Authored settings take a second route: describe() binds them to staging members, and
 * onFieldsChanged() empties those into the live state in a fixed order, since later settings check
 * against or override earlier ones.
 */
#include "engine/render/material.h"

#include <algorithm>

#include "engine/core/problems.h"
#include "engine/core/types.h"
#include "engine/render/drawable.h"

namespace tide {

TIDE_TYPE(Material);

// The shader is pointed to, not owned, so it must outlive the material and its clones.
Material::Material(const Shader& shader) : _shader(&shader) {}

std::unique_ptr<Material> Material::clone() const {
    return std::make_unique<Material>(*this);
}

bool Material::hasProperty(PropertyId id) const {
    return _shader->defaults.findVector(id).has_value();
}

// With neither an own value nor a shader default the result is all zeros, so getFloat() and
// getInt() then give 0.
Vec4 Material::getVector(PropertyId id) const {
    const std::optional<Vec4> own = _values.findVector(id);
    return own ? *own : _shader->defaults.findVector(id).value_or(Vec4(0));
}

Color Material::getColor(PropertyId id) const {
    return Color::fromVec4(getVector(id));
}

// Erasing first keeps each keyword in the list at most once, however often it is enabled.
void Material::setKeyword(std::string_view keyword, bool isEnabled) {
    std::erase(_keywords, keyword);
    if (isEnabled)
        _keywords.emplace_back(keyword);
}

bool Material::isKeywordEnabled(std::string_view keyword) const {
    return std::ranges::find(_keywords, keyword) != _keywords.end();
}

// None leaves the material untouched, which is how a material authored without a mode keeps its
// state.
void Material::setRenderingMode(RenderingMode mode) {
    if (mode == RenderingMode::None)
        return;
    const bool isBlended = mode == RenderingMode::Fade || mode == RenderingMode::Transparent;
    setInt(Property::Mode, toUnderlying(mode));
    // With a source alpha of 0.25, Fade adds a quarter of the source colour and Transparent adds
    // all of it, its colour being already multiplied; both keep 0.75 of what lies behind.
    setInt(Property::SrcBlend, toUnderlying(mode == RenderingMode::Fade ? BlendFactor::SrcAlpha : BlendFactor::One));
    setInt(Property::DstBlend, toUnderlying(isBlended ? BlendFactor::OneMinusSrcAlpha : BlendFactor::Zero));
    setInt(Property::ZWrite, isBlended ? 0 : 1);
    setKeyword(Keyword::AlphaTest, mode == RenderingMode::Cutout);
    setKeyword(Keyword::AlphaBlend, mode == RenderingMode::Fade);
    setKeyword(Keyword::AlphaPremultiply, mode == RenderingMode::Transparent);
    if (isBlended)
        _renderQueue = RenderQueue::Transparent;
    else
        _renderQueue = mode == RenderingMode::Cutout ? RenderQueue::AlphaTest : ShadersQueue;
}

void Material::describe(Fields& fields) {
    Asset::describe(fields);
    fields("shader", _authoredShader)("mode", _authoredMode)("queue", _authoredQueue);
    fields("properties", _authoredProperties);
}

bool Material::AuthoredProperties::parse(const Value& value) {
    values = value;
    return value.isObject();
}

void Material::onFieldsChanged() {
    // The shader comes first because applyProperty() looks names up in it. An unknown name is
    // reported and the former shader stays.
    if (const std::string name = std::exchange(_authoredShader, {}); !name.empty()) {
        if (const Shader* shader = Shader::find(name))
            _shader = shader;
        else
            Problems::report("material \"{}\": there is no shader \"{}\"", getName(), name);
    }
    // Each staged value is reset as it is taken, so a later call applies only what was authored
    // since. The mode sets a queue of its own, so the authored queue must follow it.
    setRenderingMode(std::exchange(_authoredMode, RenderingMode::None));
    _renderQueue = std::exchange(_authoredQueue, std::nullopt).value_or(_renderQueue);
    // Properties come last, so one that names a blend factor or depth writing overrides what the
    // mode chose.
    const Value properties = std::exchange(_authoredProperties.values, {});
    for (const auto& [name, value] : properties.members())
        applyProperty(name, value);
}

void Material::applyProperty(const std::string& name, const Value& value) {
    // The vector passed in supplies the fallback for each component: the list [0.5, 0.2] over {0,
    // 0, 0, 1} gives (0.5, 0.2, 0, 1).
    const auto vectorOf = [](const Value& list, Vec4 vector) {
        for (size_t i = 0; i < size_t(vector.length()); ++i)
            vector[int(i)] = list[i].asFloat(vector[int(i)]);
        return vector;
    };
    const bool isTexture = PropertyId(name) == Property::MainTex || PropertyId(name) == Property::EmissionMap;
    if (!hasProperty(name)) {
        Problems::report("material \"{}\": the shader \"{}\" has no \"{}\"", getName(), _shader->name, name);
    } else if (isTexture) {
        setTexture(name, Assets::load<Texture>((value.isObject() ? value["texture"] : value).asString()));
        setTextureOffset(name, vectorOf(value["offset"], Vec4(0)));
        setTextureScale(name, vectorOf(value["scale"], Vec4(1)));
    } else if (value.isNumber()) {
        setFloat(name, value.asFloat());
    } else if (value.isArray()) {
        setVector(name, vectorOf(value, {0, 0, 0, 1}));
    } else if (const auto color = Color::parse(value.asString())) {
        setColor(name, *color);
    } else {
        Problems::report("material \"{}\": \"{}\" must be a number, a list or a colour", getName(), name);
    }
}

}  // namespace tide
