/*
 * Drives the glow of the lights that follow fish. In update, the clocks for fading, breathing and
 * throbbing move on and leave their results in fields; in lateUpdate, the light moves to its
 * parent and calcAlpha, which each light defines for itself, is written into the materials.
 * Textures are filled in by setup or setColorTexture, so one of these has to come before
 * setColorType.
 */
#include "fish/model/fish_light_model.h"

#include <fmt/format.h>

#include "engine/core/types.h"
#include "engine/render/material.h"
#include "fish/model/fish_define.h"
#include "fish/model/fish_math.h"

namespace tide {

using namespace FishMath;

TIDE_TYPE(FishLightModelBase);
TIDE_TYPE(FishLightModel);
TIDE_TYPE(AnkoLightModel);

namespace {

/// A cycle's wave, each pass wrapped and held within the cycle.
float waveAt(float time, float cycle) {
    // A triangle from 0 up to 1 at mid-cycle and back to 0. With a cycle of 2, time 0.5 gives 0.5,
    // time 1 gives 1 and time 1.5 gives 0.5 again.
    const float into = std::clamp(repeat(time, cycle), 0.f, cycle);
    const float twice = into / cycle * 2;
    return 1 - std::abs(std::clamp(repeat(twice, 2), 0.f, 2.f) - 1);
}

float easeInOutQuad(float p) {
    // The two halves meet at p = 0.5, where both give 0.5.
    return p < 0.5f ? 2 * p * p : p * (4 - 2 * p) - 1;
}

}  // namespace

// Eased, so the glow lingers at both ends of its range. Yellow at 0.5 s: wave 0.5, eased 0.5,
// alpha 0.35 + 0.1 * 0.5 = 0.4.
float calcAnkoBlinkAlpha(float time, AnkoLightModel::ColorType colorType) {
    const AnkoLightModel::Range range = AnkoLightModel::BLINK_LIGHT_ALPHA_RANGE_ARRAY[toIndex(colorType)];
    return range._min +
           (range._max - range._min) * clamp01(easeInOutQuad(waveAt(time, AnkoLightModel::BLINK_LIGHT_CYCLE)));
}

// Not eased: the scale climbs evenly from 1 to 3 in half a cycle, about 0.083 s, and falls back as
// fast.
float calcAnkoDamageScale(float time) {
    const AnkoLightModel::Range range = AnkoLightModel::DAMAGE_SCALE_RANGE;
    return range._min + (range._max - range._min) * clamp01(waveAt(time, AnkoLightModel::DAMAGE_SCALE_CYCLE));
}

void FishLightModelBase::processAwake() {
    FishAttachModel::processAwake();
    // Each light is tinted and textured on its own.
    cloneAllMaterial();
    // Has to be read before updateAlpha first overwrites the materials' alpha. Only slot 0 counts,
    // the last renderer with the colour wins, and without one the default stays 1.
    for (FwRendererController& controller : _rendererList) {
        const Ref<Material> first = controller.getSharedMaterial(0);
        if (first && first->hasProperty(SHADER_COLOR_PROPERTY_ID))
            _defaultAlpha = first->getColor(SHADER_COLOR_PROPERTY_ID).a;
    }
}

void FishLightModelBase::setVisible(bool visibleFlag, float fadeDuration) {
    _visibleFlag = visibleFlag;
    // A timed fade only sets its clock here; the alpha changes from the next updateFade on.
    if (fadeDuration > 0) {
        _fadeDuration = fadeDuration;
        _fadeElapsedTime = 0;
        _fadeFlag = true;
    } else {
        _fadeFlag = false;
        _fadeAlpha = visibleFlag ? 1 : 0;
    }
}

void FishLightModelBase::resetFade() {
    _visibleFlag = false;
    _fadeFlag = false;
    _fadeAlpha = 0;
}

void FishLightModelBase::updateFade(float deltaTime) {
    if (!_fadeFlag)
        return;
    _fadeElapsedTime += deltaTime;
    // Tested before the division, so that the fade lands exactly on 0 or 1. Earlier, 0.2 s into a
    // fade of 0.5 s, the share is 0.4: alpha 0.4 when showing, 0.6 when hiding.
    if (_fadeElapsedTime >= _fadeDuration) {
        _fadeFlag = false;
        _fadeAlpha = _visibleFlag ? 1 : 0;
        return;
    }
    const float share = clamp01(_fadeElapsedTime / _fadeDuration);
    _fadeAlpha = _visibleFlag ? share : 1 - share;
}

void FishLightModelBase::lateUpdate(float /*deltaTime*/) {
    updatePosition();
    updateAlpha();
}

void FishLightModelBase::updateAlpha() {
    // Replaces only the alpha; the red, green and blue of each slot are kept.
    const float alpha = calcAlpha();
    for (FwRendererController& controller : _rendererList) {
        for (int slot = 0; slot < controller.getSharedMaterialCount(); ++slot)
            controller.setColor(slot, SHADER_COLOR_PROPERTY_ID,
                                controller.getColor(slot, SHADER_COLOR_PROPERTY_ID).withAlpha(alpha));
    }
}

void FishLightModelBase::setTextureOfAll(const Ref<Texture>& texture) {
    for (FwRendererController& controller : _rendererList) {
        for (int slot = 0; slot < controller.getSharedMaterialCount(); ++slot)
            controller.setTexture(slot, FishLightModel::SHADER_TEXTURE_PROPERTY_ID, texture);
    }
}

FishLightModel::FishLightModel() {
    // The base scale is read once, at construction, so a later setBaseScale leaves this light's
    // sizes alone. A base scale of 1 gives 16, 32 and 4.
    const float scale = FishDefine::FISH_MODEL_BASE_SCALE();
    SIZE_TYPE_SCALES = {scale, 2 * scale, 0.25f * scale};
}

void FishLightModel::setColorType(ColorType colorType) {
    setTextureOfAll(_colorTextures[toIndex(colorType)]);
}

void FishLightModel::setSizeType(SizeType sizeType) {
    setLocalScale(Vec3(SIZE_TYPE_SCALES[toIndex(sizeType)]));
}

void FishLightModel::setup(const FwAssetRequest* assetRequest) {
    if (!assetRequest)
        return;
    for (const ColorType type : {ColorType::Gold, ColorType::Red})
        _colorTextures[toIndex(type)] =
            assetRequest->getAsset<Texture>(fmt::format(fmt::runtime(COLOR_TEXTURE_NAME_FORMAT), toIndex(type)));
}

void AnkoLightModel::setColorType(ColorType colorType) {
    setTextureOfAll(_colorTextures[toIndex(colorType)]);
    // Kept because the range of the breathing depends on the colour.
    _colorType = colorType;
}

void AnkoLightModel::setup(const FwAssetRequest* assetRequest) {
    if (!assetRequest)
        return;
    for (const ColorType type : {ColorType::Yellow, ColorType::Orange})
        _colorTextures[toIndex(type)] =
            assetRequest->getAsset<Texture>(fmt::format(fmt::runtime(COLOR_TEXTURE_NAME_FORMAT), toIndex(type)));
}

void AnkoLightModel::setDamageScaleFlag(bool flag) {
    // Repeating the same flag changes nothing, so an owner can pass it every frame without
    // restarting the throb.
    if (flag == _damageScaleFlag)
        return;
    _damageScaleFlag = flag;
    if (flag)
        _damageScaleTime = 0;
    else
        _damageScale = 1;
}

void AnkoLightModel::resetDamageScale() {
    _damageScaleFlag = false;
    _damageScale = 1;
}

// The breathing clock is left running; only the fade and the throb go back to their start.
void AnkoLightModel::reset() {
    FishLightModelBase::reset();
    resetDamageScale();
}

void AnkoLightModel::update(float deltaTime) {
    updateFade(deltaTime);
    updateBlinkLight(deltaTime);
    updateDamageScale(deltaTime);
}

void AnkoLightModel::lateUpdate(float /*deltaTime*/) {
    updatePosition();
    updateAlpha();
    updateScale();
}

void AnkoLightModel::updateBlinkLight(float deltaTime) {
    // Wrapped at each step, so the clock stays within one cycle however long the light lives.
    _blinkLightTime = std::clamp(repeat(_blinkLightTime + deltaTime, BLINK_LIGHT_CYCLE), 0.f, BLINK_LIGHT_CYCLE);
    _blinkAlpha = calcAnkoBlinkAlpha(_blinkLightTime, _colorType);
}

void AnkoLightModel::updateDamageScale(float deltaTime) {
    if (!_damageScaleFlag)
        return;
    _damageScaleTime = std::clamp(repeat(_damageScaleTime + deltaTime, DAMAGE_SCALE_CYCLE), 0.f, DAMAGE_SCALE_CYCLE);
    _damageScale = calcAnkoDamageScale(_damageScaleTime);
}

void AnkoLightModel::updateScale() {
    float scale = _damageScale;
    // attach only stores the parent, so its size has to be multiplied in here: a parent scale of
    // 16 at a throb of 3 gives 48.
    if (_parent)
        scale *= _parent->getLossyScale().y;
    setLocalScale(Vec3(scale));
}

}  // namespace tide
