/*
 * Stretches a model between two points and runs its texture along it. Each update does nothing
 * until setPos has given the ends and a material is found; then it advances the clock, fits the
 * pose and sets the texture's repeat and offset.
 */
#include "tackle/mdl_capture_line_object_unit.h"

#include "framework/script/fw_game_time.h"
#include "tackle/curve_math.h"

namespace tide {

namespace {
constexpr float TimeWrap = 1000;
constexpr float ShortestLength = 0.1f;
constexpr float ScrollPerSecond = 2;
}  // namespace

TIDE_TYPE(MdlCaptureLineObjectUnit);

void MdlCaptureLineObjectUnit::setDisp(bool isShown) {
    setSceneObjectActive(isShown);
    if (isShown && isPaused())
        pauseScript(false);
}

void MdlCaptureLineObjectUnit::processInitialize() {
    FwModelBase::processInitialize();
    _scaleDef = getLocalScale();
    // Ends set before this point are dropped, so setPos has to come after initialization.
    _pos.reset();
    setSceneObjectActive(false);
}

Material* MdlCaptureLineObjectUnit::material() const {
    const Ref<Renderer> renderer = object().getComponentInChildren<Renderer>(true);
    return renderer && !renderer->sharedMaterials.empty() ? renderer->sharedMaterials.front().get() : nullptr;
}

void MdlCaptureLineObjectUnit::processUpdate() {
    FwModelBase::processUpdate();
    Material* texture = material();
    if (!texture || !_pos)
        return;
    _timeSec += FwGameTime::getDeltaTime();
    // Wrapping by 1000 seconds moves the offset by 2000 whole repeats, so a repeating texture does
    // not jump.
    if (_timeSec > TimeWrap)
        _timeSec -= TimeWrap;
    const auto [start, end] = *_pos;
    const Vec3 span = end - start;
    const float length = glm::length(span);
    if (!math::isZero(span)) {
        setLocalScale(_scaleDef.x, _scaleDef.y, length);
        setLocalRotationByEuler(0, math::yawOf(span), 0);
        setLocalPosition(start + span * 0.5f);
    }
    // Length 10 gives 2 repeats; the minimum keeps the repeat above zero when the ends meet.
    texture->setTextureScale(Property::MainTex, {texture->getTextureScale(Property::MainTex).x,
                                                 std::max(length, ShortestLength) / ScaleZDef});
    texture->setMainTextureOffset({texture->mainTextureOffset().x, _timeSec * ScrollPerSecond});
}

}  // namespace tide
