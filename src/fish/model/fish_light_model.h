#pragma once

#include <array>

#include "engine/render/shader.h"
#include "fish/model/fish_attach_model.h"

namespace tide {

/// A glow that rides with a fish, faded in and out, tinted through "_TintColor" of its own copies of its materials.
class FishLightModelBase : public FishAttachModel {
public:
    /// The fade that owners ask for, in seconds.
    static constexpr float FADE_DURATION = 0.5f;
    static constexpr PropertyId SHADER_COLOR_PROPERTY_ID = Property::TintColor;

    /// Fades to shown or hidden over the duration; at once when it is 0.
    void setVisible(bool visibleFlag, float fadeDuration);
    bool getVisibleFlag() const { return _visibleFlag; }
    bool isFadeEnd() const { return !_fadeFlag; }
    float getDefaultAlpha() const { return _defaultAlpha; }
    void resetFade();

    void reset() override { resetFade(); }
    void update(float deltaTime) override { updateFade(deltaTime); }
    void lateUpdate(float deltaTime) override;
    /// The alpha written into the materials.
    virtual float calcAlpha() const { return _fadeAlpha; }

protected:
    void processAwake() override;
    void updateFade(float deltaTime);
    void updateAlpha();
    void setTextureOfAll(const Ref<Texture>& texture);

    float _defaultAlpha = 1;
    float _fadeAlpha = 0;
    bool _visibleFlag = false;
    bool _fadeFlag = false;
    float _fadeElapsedTime = 0;
    float _fadeDuration = 0;
};

/// The glow over special fish and the gold fish of a shoal: gold or red, in three sizes.
class FishLightModel final : public FishLightModelBase {
public:
    TIDE_MEMBER_ENUM(ColorType, int32_t, Gold, Red);
    TIDE_MEMBER_ENUM(SizeType, int32_t, Normal, Large, Small);
    static constexpr std::string_view COLOR_TEXTURE_NAME_FORMAT = "TexFcm_FishLight{}";
    static constexpr PropertyId SHADER_TEXTURE_PROPERTY_ID = Property::MainTex;

    FishLightModel();

    void setColorType(ColorType colorType);
    void setSizeType(SizeType sizeType);
    void setColorTexture(ColorType colorType, Ref<Texture> texture) { _colorTextures[toIndex(colorType)] = texture; }
    void setup(const FwAssetRequest* assetRequest) override;
    float calcAlpha() const override { return _fadeAlpha * _defaultAlpha; }

private:
    std::array<float, 3> SIZE_TYPE_SCALES{};
    std::array<Ref<Texture>, 2> _colorTextures;
};

/// The lure light that hangs before an anglerfish: it breathes, and throbs while the fish is hurt.
class AnkoLightModel final : public FishLightModelBase {
public:
    TIDE_MEMBER_ENUM(ColorType, int32_t, Yellow, Orange);
    struct Range {
        float _min, _max;
    };
    static constexpr std::string_view COLOR_TEXTURE_NAME_FORMAT = "Tex_AnkoLight{}";
    static constexpr PropertyId SHADER_TEXTURE_PROPERTY_ID = Property::MainTex;
    static constexpr float BLINK_LIGHT_CYCLE = 2.0f;
    static constexpr std::array<Range, 2> BLINK_LIGHT_ALPHA_RANGE_ARRAY{{{0.35f, 0.45f}, {0.35f, 0.6f}}};
    static constexpr float DAMAGE_SCALE_CYCLE = 0.1667f;
    static constexpr Range DAMAGE_SCALE_RANGE{1.0f, 3.0f};

    void setColorType(ColorType colorType);
    void setColorTexture(ColorType colorType, Ref<Texture> texture) { _colorTextures[toIndex(colorType)] = texture; }
    void setDamageScaleFlag(bool flag);
    void resetDamageScale();
    float getBlinkAlpha() const { return _blinkAlpha; }
    float getDamageScale() const { return _damageScale; }

    void reset() override;
    void update(float deltaTime) override;
    void lateUpdate(float deltaTime) override;
    void setup(const FwAssetRequest* assetRequest) override;
    float calcAlpha() const override { return _fadeAlpha * _blinkAlpha; }

private:
    void updateBlinkLight(float deltaTime);
    void updateDamageScale(float deltaTime);
    void updateScale();

    std::array<Ref<Texture>, 2> _colorTextures;
    ColorType _colorType = ColorType::Yellow;
    float _blinkAlpha = 1;
    float _blinkLightTime = 0;
    bool _damageScaleFlag = false;
    float _damageScaleTime = 0;
    float _damageScale = 1;
};

// The waves of the lure light, over the time into a cycle.
float calcAnkoBlinkAlpha(float time, AnkoLightModel::ColorType colorType);
float calcAnkoDamageScale(float time);

}  // namespace tide
