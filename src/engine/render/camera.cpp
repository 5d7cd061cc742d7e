/*
 * Turns a camera's settings and its object's position and rotation into matrices, a visibility
 * test and conversions between world, viewport and screen points. Culling and the conversions rest
 * on viewSizeAt, which takes its shape from aspect and its perspective angle from
 * drawnFieldOfView; the perspective projection uses the same two, so drawing and picking agree.
 * Nothing is cached, so a changed field counts from the next call. Enabling and disabling keep the
 * shared list that all() sorts by depth.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/platform/screen.h"
#include "engine/render/enabled_list.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"

namespace tide {

TIDE_TYPE(Camera);

Snapshot<Camera*> Camera::all() {
    Snapshot<Camera*> cameras = EnabledList<Camera>::all();
    // Sorted in place, keeping the order of enabling among equal depths: a stable sort would take a buffer each frame.
    for (auto next = cameras.begin(); next != cameras.end(); ++next)
        std::rotate(std::upper_bound(cameras.begin(), next, *next,
                                     [](const Camera* one, const Camera* other) { return one->depth < other->depth; }),
                    next, next + 1);
    return cameras;
}

Rect Camera::pixelRect() const {
    const Vec2 size = targetTexture ? Vec2(targetTexture->width(), targetTexture->height()) : Screen::size();
    return Rect::fromMinMax(viewport.min() * size, viewport.max() * size);
}

// An empty rectangle gives 1, so that drawnFieldOfView does not divide by zero.
float Camera::aspect() const {
    const Rect pixels = pixelRect();
    return pixels.width > 0 && pixels.height > 0 ? pixels.width / pixels.height : 1;
}

float Camera::drawnFieldOfView() const {
    const float taller = fitWidthBelowAspect / aspect();
    if (taller <= 1)
        return fieldOfView;
    // The seen width grows with the tangent of half the angle, so the tangent is scaled and not
    // the angle: 40 degrees fitted to 16:9 but drawn at 4:3 becomes about 51.8.
    return 2 * glm::degrees(std::atan(std::tan(glm::radians(fieldOfView) / 2) * taller));
}

Vec2 Camera::viewSizeAt(float distance) const {
    const float halfHeight =
        orthographic ? orthographicSize : distance * std::tan(glm::radians(drawnFieldOfView()) / 2);
    return Vec2(aspect(), 1) * (2 * halfHeight);
}

// The inverse of the object's turn and move, its scale left out; in view space, z is the distance
// in front.
Mat4 Camera::worldToView() const {
    const Quat unturn = glm::conjugate(object().getRotation());
    return composeMatrix(unturn * -object().getPosition(), unturn, Vec3(1));
}

Mat4 Camera::projection() const {
    if (!orthographic)
        return glm::perspectiveLH_NO(glm::radians(drawnFieldOfView()), aspect(), nearClipPlane, farClipPlane);
    const Vec2 half = viewSizeAt(0) / 2.f;
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane);
}

float Camera::distanceTo(const Vec3& position) const {
    return glm::dot(position - object().getPosition(), object().getTransformForward());
}

bool Camera::sees(const Bounds& worldBounds) const {
    const Bounds box = worldBounds.transformed(worldToView());
    if (box.max().z < nearClipPlane || box.min().z > farClipPlane)
        return false;
    // How far the box's nearest side lies from the view's axis, negative when the box spans it. It
    // is held against the view at the box's far face, the widest in perspective, so a box just
    // outside a slanted side may still pass, but one in view is not dropped.
    const Vec2 gap = glm::abs(Vec2(box.center)) - Vec2(box.extents());
    return glm::all(glm::lessThanEqual(gap, viewSizeAt(box.max().z) / 2.f));
}

Vec3 Camera::worldToViewportPoint(const Vec3& position) const {
    const Vec3 seen = worldToView() * Vec4(position, 1);
    const Vec2 size = viewSizeAt(seen.z);
    // In perspective the view has no size at the camera's own plane, where x and y are given as 0.
    // Behind it the size is negative and mirrors them, so check z first.
    return {size.y == 0 ? Vec2(0) : Vec2(seen) / size + 0.5f, seen.z};
}

Vec3 Camera::worldToScreenPoint(const Vec3& position) const {
    const Vec3 point = worldToViewportPoint(position);
    const Rect pixels = pixelRect();
    return {pixels.min() + Vec2(point) * pixels.size(), point.z};
}

Vec3 Camera::screenToViewportPoint(const Vec3& point) const {
    const Rect pixels = pixelRect();
    return {(Vec2(point) - pixels.min()) / glm::max(pixels.size(), 1.f), point.z};
}

Vec3 Camera::viewportToWorldPoint(const Vec3& point) const {
    const Vec3 seen((Vec2(point) - 0.5f) * viewSizeAt(point.z), point.z);
    return object().getPosition() + object().getRotation() * seen;
}

Vec3 Camera::screenToWorldPoint(const Vec3& point) const {
    return viewportToWorldPoint(screenToViewportPoint(point));
}

Ray Camera::screenPointToRay(const Vec2& point) const {
    const Vec2 offset = Vec2(screenToViewportPoint({point, 0})) - 0.5f;
    const Vec3 heading = orthographic ? AxisForward : glm::normalize(Vec3(offset * viewSizeAt(1), 1));
    // The ray starts on the near plane, so distances along it are not counted from the camera.
    return {screenToWorldPoint({point, nearClipPlane}), object().getRotation() * heading};
}

std::optional<Vec2> Camera::screenPointToLocalPoint(const SceneObject& plane, const Vec2& point) const {
    // Solves origin + x * right + y * up = the ray at some distance, which holds for a plane of no depth too.
    const Ray ray = screenPointToRay(point);
    const Mat4 toWorld = plane.localToWorld();
    // The unknowns are x, y and the distance along the ray, hence the negated direction as third
    // column. The determinant is 0 when the ray runs along the plane or an axis is scaled to
    // nothing.
    const glm::mat3 axes{Vec3(toWorld[0]), Vec3(toWorld[1]), -ray.direction};
    if (glm::determinant(axes) == 0)
        return std::nullopt;
    return Vec2(glm::inverse(axes) * (ray.origin - Vec3(toWorld[3])));
}

void Camera::describe(Fields& fields) {
    Component::describe(fields);
    fields("orthographic", orthographic)("orthographicSize", orthographicSize)("fieldOfView", fieldOfView);
    fields("fitWidthBelowAspect", fitWidthBelowAspect);
    fields("nearClipPlane", nearClipPlane)("farClipPlane", farClipPlane);
    fields("depth", depth)("cullingMask", cullingMask)("viewport", viewport);
    fields("renderType", renderType)("clearFlags", clearFlags)("backgroundColor", backgroundColor);
    fields("renderShadows", renderShadows)("renderPostProcessing", renderPostProcessing);
}

void Camera::onEnable() {
    EnabledList<Camera>::add(*this);
}

void Camera::onDisable() {
    EnabledList<Camera>::remove(*this);
}

}  // namespace tide
