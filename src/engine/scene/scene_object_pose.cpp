#include <cstring>

#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_object.h"

namespace tide {
namespace {

/// Writes the value, and answers whether that changed a bit of it. The same pose written again, as a follower placed
/// where it already is, keeps what was worked out from it.
template <class T>
bool change(T& held, const T& value) {
    if (std::memcmp(&held, &value, sizeof(T)) == 0)
        return false;
    held = value;
    return true;
}

}  // namespace

Vec3 SceneObject::getLocalPosition() const {
    return _rect ? _position + Vec3(_rect->anchorPoint(), 0) : _position;
}

void SceneObject::setLocalPosition(Vec3 position) {
    if (change(_position, _rect ? position - Vec3(_rect->anchorPoint(), 0) : position))
        poseChanged();
}

void SceneObject::setLocalRotation(Quat rotation) {
    if (change(_rotation, rotation))
        poseChanged();
}

void SceneObject::setLocalScale(Vec3 scale) {
    if (change(_scale, scale))
        poseChanged();
}

void SceneObject::setPosition(Vec3 position) {
    setLocalPosition(_parent ? _parent->inverseTransformPoint(position) : position);
}

Quat SceneObject::getRotation() const {
    if (!(_kept & KeptRotation)) {
        _worldRotation = _parent ? _parent->getRotation() * _rotation : _rotation;
        _kept |= KeptRotation;
    }
    return _worldRotation;
}

Quat SceneObject::toLocalRotation(Quat rotation) const {
    return glm::normalize(_parent ? glm::inverse(_parent->getRotation()) * rotation : rotation);
}

Vec3 SceneObject::getLossyScale() const {
    const glm::mat3 unrotated = glm::mat3_cast(glm::inverse(getRotation())) * glm::mat3(localToWorld());
    return {unrotated[0].x, unrotated[1].y, unrotated[2].z};
}

const Mat4& SceneObject::localToWorld() const {
    if (!(_kept & KeptLocalToWorld)) {
        const Mat4 local = composeMatrix(getLocalPosition(), _rotation, _scale);
        _localToWorld = _parent ? _parent->localToWorld() * local : local;
        _kept |= KeptLocalToWorld;
    }
    return _localToWorld;
}

const Mat4& SceneObject::worldToLocal() const {
    if (!(_kept & KeptWorldToLocal)) {
        // Level by level rather than one inverse, so that an axis scaled to nothing gives zero and not NaN.
        const Vec3 shrink = glm::mix(1.f / _scale, Vec3(0), glm::equal(_scale, Vec3(0)));
        const Quat unrotate = glm::conjugate(_rotation);
        const Mat4 local = composeMatrix(Vec3(0), NoRotation, shrink) *
                           composeMatrix(unrotate * -getLocalPosition(), unrotate, Vec3(1));
        _worldToLocal = _parent ? local * _parent->worldToLocal() : local;
        _kept |= KeptWorldToLocal;
    }
    return _worldToLocal;
}

void SceneObject::setChangedTransform(bool hasChanged) {
    // A stale object would not be told of the next change.
    localToWorld();
    _hasChanged = hasChanged;
}

void SceneObject::poseChanged() {
    if (_kept == 0)
        return;
    _kept = 0;
    _hasChanged = true;
    for (const auto& child : _children)
        child->poseChanged();
}

}  // namespace tide
