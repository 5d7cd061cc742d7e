/*
 * Checks how a mesh sorts the triangles of a part into its silhouette shape: how many corners are
 * left once vertices are joined, and how many triangles land among the closed and the open. Boxes
 * and sheets are put together face by face, handed to a mesh as its one part, and the shape of
 * part 0 is counted. Both lists hold three entries to a triangle, hence the divisions by three.
 */
#include "engine/render/mesh.h"

#include <gtest/gtest.h>

#include <functional>

namespace tide {
namespace {

/// The corners of a unit box, x, y and z by the bits of their number, and its faces, turning the same way seen from
/// outside.
constexpr uint32_t BoxFaces[6][4] = {{0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                     {2, 6, 7, 3}, {0, 2, 3, 1}, {4, 5, 7, 6}};

Vec3 boxCorner(uint32_t corner) {
    return {float(corner & 1), float(corner >> 1 & 1), float(corner >> 2 & 1)};
}

/// Each face with four vertices of its own, as a model's seams give them; `faces` of the six.
void addBox(Mesh::Geometry& geometry, size_t faces, Vec3 offset = Vec3(0), bool isEachFaceOnItsOwnBone = false) {
    for (size_t face = 0; face < faces; ++face) {
        const auto first = uint32_t(geometry.vertices.size());
        for (uint32_t corner : BoxFaces[face]) {
            MeshVertex& vertex = geometry.vertices.emplace_back();
            vertex.position = boxCorner(corner) + offset;
            if (isEachFaceOnItsOwnBone)
                vertex.bones[0] = uint8_t(face);
        }
        // Two triangles fan out from the face's first vertex and keep its turning. Counting from
        // `first` lets a sheet added after a whole box use its own vertices, 24 to 27.
        geometry.indices.insert(geometry.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
}

// A box has 24 vertices but 8 places, so 8 corners are left; with a bone for each face, vertices
// in one place differ and all 24 stay, leaving no face joined to another. In the last case
// vertices 0 and 8 both stand on box corner 0, so the added triangle has no area and must count
// neither as closed nor as open.
TEST(SilhouetteShapeTest, CornersInOnePlaceThatBendAlikeAreOneAndOnlySurfacesThatCloseOnThemselvesCountAsClosed) {
    const struct {
        const char* what;
        std::function<void(Mesh::Geometry&)> make;
        size_t corners;
        size_t closed;
        size_t open;
    } cases[] = {
        {"a box", [](Mesh::Geometry& box) { addBox(box, 6); }, 8, 12, 0},
        {"a box without its last face", [](Mesh::Geometry& box) { addBox(box, 5); }, 8, 0, 10},
        {"a sheet", [](Mesh::Geometry& sheet) { addBox(sheet, 1); }, 4, 0, 2},
        {"a box and a sheet apart",
         [](Mesh::Geometry& both) {
             addBox(both, 6);
             addBox(both, 1, {3, 0, 0});
         },
         12, 12, 2},
        {"a box whose faces bend with bones of their own", [](Mesh::Geometry& box) { addBox(box, 6, {}, true); }, 24, 0,
         12},
        {"a box with a triangle of two corners in one place",
         [](Mesh::Geometry& box) {
             addBox(box, 6);
             box.indices.insert(box.indices.end(), {0, 8, 5});
         },
         8, 12, 0},
    };
    for (const auto& c : cases) {
        Mesh::Geometry geometry;
        c.make(geometry);
        // Set before the move below, while the index count can still be read from the geometry.
        geometry.parts = {{0, geometry.indices.size()}};
        const Mesh mesh(std::move(geometry));
        const SilhouetteShape& shape = mesh.silhouette(0);
        EXPECT_EQ(shape.corners.size(), c.corners) << c.what;
        EXPECT_EQ(shape.closed.size() / 3, c.closed) << c.what;
        EXPECT_EQ(shape.open.size() / 3, c.open) << c.what;
    }
}

}  // namespace
}  // namespace tide
