#pragma once

#include <array>

#include "engine/animation/animation_clip.h"
#include "fish/model/fish_animation_type.h"

namespace tide {

/// A clip of the skeleton, and beside it the path that the fish's root takes meanwhile.
class FishAnimationClip final : public Asset {
public:
    enum class MotionCurveType { PositionX, PositionY, PositionZ, RotationX, RotationY, RotationZ, RotationW, Count };

    Ref<AnimationClip> getAnimationClip() const { return _animationClip; }
    void setAnimationClip(Ref<AnimationClip> clip) { _animationClip = clip; }
    /// 0 without a clip of the skeleton.
    float getLength() const { return _animationClip ? _animationClip->getLength() : 0; }

    // The root's pose at a time of the clip. Without rotation curves it does not turn.
    Vec3 getMotionPosition(float time) const;
    Quat getMotionRotation(float time) const;
    Vec3 getMotionEulerAngles(float time) const { return toEuler(getMotionRotation(time)); }
    void setMotionCurve(MotionCurveType type, Curve curve);
    /// The degrees by which the whole clip turns the root about the vertical; positive to the right.
    float calcTotalRotateAngleY() const;

    void describe(Fields& fields) override;

private:
    float evaluate(MotionCurveType type, float time) const { return _motionCurves[toIndex(type)].evaluate(time); }

    Ref<AnimationClip> _animationClip;
    std::array<Curve, toIndex(MotionCurveType::Count)> _motionCurves;
};

/// The clips of one set of motions, by what they act out.
class FishAnimationClipList final : public Asset {
public:
    struct Element {
        FishAnimationType _type = FishAnimationType::Invalid;
        Ref<FishAnimationClip> _clip;

        void describe(Fields& fields);
    };

    /// Null when the set has no such clip.
    Ref<FishAnimationClip> operator[](FishAnimationType type) const;
    void setElements(std::vector<Element> elements) { _elements = std::move(elements); }

    void describe(Fields& fields) override;

private:
    std::vector<Element> _elements;
};

}  // namespace tide
