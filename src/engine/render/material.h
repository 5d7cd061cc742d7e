#pragma once

#include <memory>
#include <optional>

#include "engine/assets/assets.h"
#include "engine/core/named_enum.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace tide {

/// The blend set-ups of a material; the values are those of its "_Mode" property.
TIDE_ENUM(RenderingMode, int, None = -1, Opaque = 0, Cutout = 1, Fade = 2, Transparent = 3);

/// A shader and the values of its properties. Materials are shared: clone one before changing it for one object.
class Material final : public Asset {
public:
    explicit Material(const Shader& shader = Shader::unlit());
    /// A copy under the same name.
    std::unique_ptr<Material> clone() const;

    const Shader& shader() const { return *_shader; }
    void setShader(const Shader& shader) { _shader = &shader; }
    /// Whether the shader has the property.
    bool hasProperty(PropertyId id) const;

    // Values. One that was never set reads as the shader's default.
    float getFloat(PropertyId id) const { return getVector(id).x; }
    int getInt(PropertyId id) const { return int(getFloat(id)); }
    Vec4 getVector(PropertyId id) const;
    Color getColor(PropertyId id) const;
    Ref<Texture> getTexture(PropertyId id) const { return _values.getTexture(id); }
    Vec2 getTextureOffset(PropertyId id) const { return _values.getTextureOffset(id); }
    Vec2 getTextureScale(PropertyId id) const { return _values.getTextureScale(id); }
    void setFloat(PropertyId id, float value) { _values.setFloat(id, value); }
    void setInt(PropertyId id, int value) { _values.setFloat(id, float(value)); }
    void setVector(PropertyId id, const Vec4& value) { _values.setVector(id, value); }
    void setColor(PropertyId id, const Color& value) { _values.setColor(id, value); }
    void setTexture(PropertyId id, Ref<Texture> texture) { _values.setTexture(id, texture); }
    void setTextureOffset(PropertyId id, Vec2 offset) { _values.setTextureOffset(id, offset); }
    void setTextureScale(PropertyId id, Vec2 scale) { _values.setTextureScale(id, scale); }

    // Short forms for "_Color" and "_MainTex".
    Color color() const { return getColor(Property::Color); }
    void setColor(const Color& value) { setColor(Property::Color, value); }
    Ref<Texture> mainTexture() const { return getTexture(Property::MainTex); }
    void setMainTexture(Ref<Texture> texture) { setTexture(Property::MainTex, texture); }
    Vec2 mainTextureOffset() const { return getTextureOffset(Property::MainTex); }
    void setMainTextureOffset(Vec2 offset) { setTextureOffset(Property::MainTex, offset); }

    void setKeyword(std::string_view keyword, bool isEnabled);
    bool isKeywordEnabled(std::string_view keyword) const;

    /// The values set, without the shader's defaults, and the keywords enabled.
    const PropertyBlock& values() const { return _values; }
    const std::vector<std::string>& keywords() const { return _keywords; }

    // Blending.
    static constexpr int ShadersQueue = -1;
    int renderQueue() const { return _renderQueue == ShadersQueue ? _shader->renderQueue : _renderQueue; }
    void setRenderQueue(int queue) { _renderQueue = queue; }
    /// Sets the blend factors, depth writing, keywords and queue of a mode.
    void setRenderingMode(RenderingMode mode);

    /// Describes "name", "shader", "mode", "queue" and "properties" (docs/rendering.md).
    void describe(Fields& fields) override;
    void onFieldsChanged() override;

private:
    /// Property values by name, as they are authored.
    struct AuthoredProperties {
        Value values;

        bool parse(const Value& value);
    };

    void applyProperty(const std::string& name, const Value& value);

    // Authored settings, until onFieldsChanged() has applied them.
    std::string _authoredShader;
    RenderingMode _authoredMode = RenderingMode::None;
    std::optional<int> _authoredQueue;
    AuthoredProperties _authoredProperties;

    const Shader* _shader;
    PropertyBlock _values;
    std::vector<std::string> _keywords;
    int _renderQueue = ShadersQueue;
};

}  // namespace tide
