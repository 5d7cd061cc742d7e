/*
 * Samples the path of a clip's root from separate curves, works out how far the whole clip turns
 * it, and finds clips by motion type. The pose getters read the curves at the time they are given,
 * without wrapping it, so a caller that loops wraps the time first.
 */
#include "fish/model/fish_animation_clip.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "engine/core/types.h"
#include "fish/model/fish_math.h"

namespace tide {

using namespace FishMath;

TIDE_TYPE(FishAnimationClip);
TIDE_TYPE(FishAnimationClipList);

Vec3 FishAnimationClip::getMotionPosition(float time) const {
    using enum MotionCurveType;
    return {evaluate(PositionX, time), evaluate(PositionY, time), evaluate(PositionZ, time)};
}

Quat FishAnimationClip::getMotionRotation(float time) const {
    using enum MotionCurveType;
    // The X curve stands for all four: when it is empty, the others are not read.
    if (_motionCurves[toIndex(RotationX)].empty())
        return NoRotation;
    // The components are interpolated one by one, which does not keep the length at 1, hence the
    // normalizing. The constructor takes W first.
    return glm::normalize(Quat(evaluate(RotationW, time), evaluate(RotationX, time), evaluate(RotationY, time),
                               evaluate(RotationZ, time)));
}

void FishAnimationClip::setMotionCurve(MotionCurveType type, Curve curve) {
    if (toIndex(type) < _motionCurves.size())
        _motionCurves[toIndex(type)] = std::move(curve);
}

float FishAnimationClip::calcTotalRotateAngleY() const {
    const Quat first = getMotionRotation(0);
    const Quat last = getMotionRotation(getLength());
    const float turn = deltaAngle(yawOf(first), yawOf(last));

    // The two ends of an about-turn do not tell which way round it went; its middle does.
    constexpr float AboutTurnTolerance = 0.01f;
    if (180 - std::abs(turn) < AboutTurnTolerance)
        return deltaAngle(yawOf(first), yawOf(getMotionRotation(getLength() / 2))) >= 0 ? 180 : -180;

    // A quaternion and its negative are the same rotation, but curves that run on without a jump
    // reach the negative one past half a turn. A turn of 270 degrees ends at a dot product of cos
    // 135, about -0.71, while the yaws differ by only -90.
    const bool wentTheLongWay = glm::dot(first, last) < 0;
    return wentTheLongWay ? otherWayRound(turn) : turn;
}

void FishAnimationClip::describe(Fields& fields) {
    // Names and curves pair up by index, so this order must follow MotionCurveType.
    static constexpr std::string_view CurveNames[] = {"_motionPositionX", "_motionPositionY", "_motionPositionZ",
                                                      "_motionRotationX", "_motionRotationY", "_motionRotationZ",
                                                      "_motionRotationW"};
    Asset::describe(fields);
    fields("_animationClip", _animationClip);
    for (size_t i = 0; i < _motionCurves.size(); ++i)
        fields(CurveNames[i], _motionCurves[i]);
}

void FishAnimationClipList::Element::describe(Fields& fields) {
    fields("_type", _type)("_clip", _clip);
}

Ref<FishAnimationClip> FishAnimationClipList::operator[](FishAnimationType type) const {
    // If a type is listed twice, the first element wins.
    const auto found = std::ranges::find(_elements, type, &Element::_type);
    return found == _elements.end() ? nullptr : found->_clip;
}

void FishAnimationClipList::describe(Fields& fields) {
    Asset::describe(fields);
    fields("_elements", _elements);
}

}  // namespace tide
