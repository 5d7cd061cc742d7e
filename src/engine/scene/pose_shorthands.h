/*
 * Builds the convenience forms of a pose on the few whole-value accessors that the deriving class
 * supplies: position, rotation and scale, in the world and locally. The base holds no data and
 * makes no virtual calls of its own; self() casts to the deriving class, and the setters end in
 * that class's own setters, so any bookkeeping done there covers these forms too. A member of the
 * deriving class hides the overloads of the same name here, so that class has to bring them back
 * with using-declarations, as SceneObject does.
 */
#pragma once

#include "engine/core/math.h"

namespace tide {

/// The per-axis and Euler forms of a class's position, rotation and scale accessors. Each reads the whole value,
/// changes a part and writes it back.
template <class Posed>
class PoseShorthands {
public:
    void setPosition(float x, float y, float z) { self().setPosition(Vec3(x, y, z)); }
    // The axes are the world's: under a rotated parent, a change of world x alone can alter all
    // three local components.
    void setPositionX(float x) { self().setPosition(with(self().getPosition(), 0, x)); }
    void setPositionY(float y) { self().setPosition(with(self().getPosition(), 1, y)); }
    void setPositionZ(float z) { self().setPosition(with(self().getPosition(), 2, z)); }
    void addPosition(Vec3 offset) { self().setPosition(self().getPosition() + offset); }
    void addPosition(float x, float y, float z) { addPosition(Vec3(x, y, z)); }
    void addPositionX(float x) { addPosition(x, 0, 0); }
    void addPositionY(float y) { addPosition(0, y, 0); }
    void addPositionZ(float z) { addPosition(0, 0, z); }

    void setLocalPosition(float x, float y, float z) { self().setLocalPosition(Vec3(x, y, z)); }
    void setLocalPositionX(float x) { self().setLocalPosition(with(self().getLocalPosition(), 0, x)); }
    void setLocalPositionY(float y) { self().setLocalPosition(with(self().getLocalPosition(), 1, y)); }
    void setLocalPositionZ(float z) { self().setLocalPosition(with(self().getLocalPosition(), 2, z)); }
    // Both axes go through one call of the setter, with z read back unchanged.
    void setLocalPositionXY(float x, float y) { setLocalPosition(x, y, self().getLocalPosition().z); }
    void setLocalPositionXZ(float x, float z) { setLocalPosition(x, self().getLocalPosition().y, z); }
    void setLocalPositionYZ(float y, float z) { setLocalPosition(self().getLocalPosition().x, y, z); }
    void addLocalPosition(Vec3 offset) { self().setLocalPosition(self().getLocalPosition() + offset); }
    void addLocalPosition(float x, float y, float z) { addLocalPosition(Vec3(x, y, z)); }
    void addLocalPositionX(float x) { addLocalPosition(x, 0, 0); }
    void addLocalPositionY(float y) { addLocalPosition(0, y, 0); }
    void addLocalPositionZ(float z) { addLocalPosition(0, 0, z); }

    void setRotationByEuler(Vec3 degrees) { self().setRotation(fromEuler(degrees)); }
    void setRotationByEuler(float x, float y, float z) { setRotationByEuler(Vec3(x, y, z)); }
    void setLocalRotationByEuler(Vec3 degrees) { self().setLocalRotation(fromEuler(degrees)); }
    void setLocalRotationByEuler(float x, float y, float z) { setLocalRotationByEuler(Vec3(x, y, z)); }
    // Worked out from the quaternion, so the angles need not be those once set: a turn of 370
    // degrees about one axis is the same rotation as one of 10.
    Vec3 getEulerAngles() const { return toEuler(self().getRotation()); }
    Vec3 getLocalEulerAngles() const { return toEuler(self().getLocalRotation()); }

    Vec3 getTransformForward() const { return self().getRotation() * AxisForward; }
    Vec3 getTransformRight() const { return self().getRotation() * AxisRight; }
    Vec3 getTransformUp() const { return self().getRotation() * AxisUp; }
    void setTransformForward(Vec3 forward) { self().setRotation(lookRotation(forward)); }
    // The direction runs from this object to the target, so a target at the object's own position
    // leaves it zero.
    void lookAt(Vec3 target, Vec3 up = AxisUp) { self().setRotation(lookRotation(target - self().getPosition(), up)); }

    void setLocalScale(float scale) { self().setLocalScale(Vec3(scale)); }
    void setLocalScale(float x, float y, float z) { self().setLocalScale(Vec3(x, y, z)); }
    void setLocalScaleX(float x) { self().setLocalScale(with(self().getLocalScale(), 0, x)); }
    void setLocalScaleY(float y) { self().setLocalScale(with(self().getLocalScale(), 1, y)); }
    void setLocalScaleZ(float z) { self().setLocalScale(with(self().getLocalScale(), 2, z)); }
    void resetLocalScale() { setLocalScale(1.f); }

    /// Local position zero, no local rotation, local scale one.
    void resetTransform() {
        self().setLocalPosition(Vec3(0));
        self().setLocalRotation(NoRotation);
        resetLocalScale();
    }

private:
    Posed& self() { return static_cast<Posed&>(*this); }
    const Posed& self() const { return static_cast<const Posed&>(*this); }

    // Takes the vector by value, so the caller's own is untouched. The axis is 0, 1 or 2: with((1,
    // 2, 3), 1, 9) gives (1, 9, 3).
    static Vec3 with(Vec3 v, int axis, float value) {
        v[axis] = value;
        return v;
    }
};

}  // namespace tide
