/*
 * Turns a polyline into one triangle ribbon, rebuilt at each draw because its sideways direction
 * and soft edges depend on the camera. Points are brought into world space first, for the bounds
 * and the drawing alike. Each then gives a row of four vertices, and the indices rely on that
 * order.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/scene/scene_object.h"

namespace tide {
namespace {

/// A clear edge, two solid vertices and another clear edge cross the ribbon at each point.
constexpr size_t VerticesAcross = 4;

// Joins each row to the next with three quads of two triangles: the first quad is 0, 1, 4 and 1,
// 5, 4, and three points give 36 indices. Being 16 bits wide, the indices can number the vertices
// of at most 16384 points.
std::vector<uint16_t> ribbonIndices(size_t pointCount) {
    std::vector<uint16_t> indices;
    for (size_t point = 0; point + 1 < pointCount; ++point)
        for (size_t lane = 0; lane + 1 < VerticesAcross; ++lane)
            for (size_t corner : {size_t{0}, size_t{1}, VerticesAcross, size_t{1}, VerticesAcross + 1, VerticesAcross})
                indices.push_back(uint16_t(point * VerticesAcross + lane + corner));
    return indices;
}

}  // namespace

TIDE_TYPE(LineRenderer);

std::vector<Vec3> LineRenderer::worldPositions() const {
    std::vector<Vec3> points = positions;
    if (!useWorldSpace)
        for (Vec3& point : points)
            point = object().localToWorld() * Vec4(point, 1);
    return points;
}

std::optional<Bounds> LineRenderer::bounds() const {
    const std::vector<Vec3> points = worldPositions();
    Bounds box{points.empty() ? object().getPosition() : points.front()};
    for (const Vec3& point : points)
        box.encapsulate(point);
    box.size += std::max(startWidth, endWidth);
    return box;
}

void LineRenderer::draw(Painter& painter) {
    const std::vector<Vec3> points = worldPositions();
    // One point has no heading, and would make `along` divide by zero.
    if (points.size() < 2)
        return;
    const Camera& camera = painter.camera();
    const Vec3 viewAxis = camera.object().getTransformForward();

    std::vector<BatchVertex> vertices;
    for (size_t i = 0; i < points.size(); ++i) {
        const float along = float(i) / float(points.size() - 1);
        // Inner points take their heading from both neighbours, so the ribbon turns evenly at a
        // bend; the end points use their single segment.
        const Vec3 heading = points[std::min(i + 1, points.size() - 1)] - points[i == 0 ? 0 : i - 1];
        const Vec3 side = normalized(glm::cross(heading, viewAxis));
        const float pixel = camera.viewSizeAt(camera.distanceTo(points[i])).y / camera.pixelRect().height;
        // The fade is a pixel wide and centred on the nominal edge: with a width of 0.03 and a
        // pixel of 0.01, it runs from 0.01 to 0.02 off the middle.
        const float solid = std::max((glm::mix(startWidth, endWidth, along) - pixel) / 2, 0.f);
        const Color tint = lerpClamped(startColor, endColor, along) * color;
        vertices.push_back({points[i] - side * (solid + pixel), {along, 0}, toRgba8(tint.withAlpha(0))});
        vertices.push_back({points[i] - side * solid, {along, 0}, toRgba8(tint)});
        vertices.push_back({points[i] + side * solid, {along, 1}, toRgba8(tint)});
        vertices.push_back({points[i] + side * (solid + pixel), {along, 1}, toRgba8(tint.withAlpha(0))});
    }
    painter.drawTriangles({.material = sharedMaterial().get(), .testsDepth = true}, vertices,
                          ribbonIndices(points.size()));
}

void LineRenderer::describe(Fields& fields) {
    Renderer::describe(fields);
    fields("positions", positions)("useWorldSpace", useWorldSpace);
    fields("startWidth", startWidth)("endWidth", endWidth)("startColor", startColor)("endColor", endColor);
}

}  // namespace tide
