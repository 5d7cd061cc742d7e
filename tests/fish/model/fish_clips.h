#pragma once

#include "engine/assets/assets.h"
#include "engine/scene/scene_object.h"
#include "fish/model/fish_animation_clip.h"

namespace tide {

/// A clip of `length` seconds whose root goes straight ahead from `from` to `to` and turns by `yaw` degrees meanwhile.
inline Ref<FishAnimationClip> makeFishClip(float length, bool loops, Vec3 from, Vec3 to, float yaw = 0) {
    const Ref<AnimationClip> skeleton = Assets::make<AnimationClip>();
    skeleton->setLength(length);
    skeleton->setLooping(loops);
    const Ref<FishAnimationClip> clip = Assets::make<FishAnimationClip>();
    clip->setAnimationClip(skeleton);
    using enum FishAnimationClip::MotionCurveType;
    const auto line = [&](float start, float end) { return Curve({{0, start}, {length, end}}); };
    clip->setMotionCurve(PositionX, line(from.x, to.x));
    clip->setMotionCurve(PositionY, line(from.y, to.y));
    clip->setMotionCurve(PositionZ, line(from.z, to.z));
    if (yaw != 0) {
        // Keys close enough together that the quaternion's parts, drawn as straight lines, stay a turn about y.
        std::vector<Curve::Key> sines;
        std::vector<Curve::Key> cosines;
        for (int i = 0; i <= 64; ++i) {
            const float share = float(i) / 64;
            sines.push_back({share * length, std::sin(glm::radians(yaw * share / 2))});
            cosines.push_back({share * length, std::cos(glm::radians(yaw * share / 2))});
        }
        clip->setMotionCurve(RotationX, Curve(0));
        clip->setMotionCurve(RotationY, Curve(sines));
        clip->setMotionCurve(RotationZ, Curve(0));
        clip->setMotionCurve(RotationW, Curve(cosines));
    }
    return clip;
}

/// An empty fish: the root and the points that the game names, with the fish's middle half a unit behind the mouth.
inline Ref<SceneObject> makeFishSkeleton() {
    const Ref<SceneObject> fish = SceneObject::create("Fish");
    const Ref<SceneObject> mouth = SceneObject::create("bone_UKI_BASE", SceneObject::create("Reference", fish));
    SceneObject::create("pos_uki", mouth);
    SceneObject::create("bone_FISH_BASE", mouth)->setLocalPosition({0, 0, -0.5f});
    return fish;
}

}  // namespace tide
