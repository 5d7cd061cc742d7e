/*
 * Builds the skeleton and ties the pieces to it. Anchors makes the named nodes, then Rig hangs
 * root, head and a chain of spine bones below the mouth, and places the limb bones by measuring
 * the first piece of each limb. Bind later spreads a piece's vertices over those bones, along the
 * body or outwards to the sides. Pieces are measured at unit length, and `size` is applied only
 * when bones are placed.
 */
#include "bake/fish/rig.h"

#include <fmt/format.h>

#include <algorithm>

namespace tide::bake::fish {
namespace {

constexpr float NeckAt = 0.25f;
constexpr float SpineStart = 0.34f;
constexpr float SpineStep = 0.13f;

/// Where a pair of limbs leaves the body, and how far out it ends.
struct Reach {
    // These defaults serve an animal without such a limb, so that its bones exist all the same.
    Vec3 shoulder{0.1f, 0, -NeckAt};
    float tipX = 0.2f;

    float xAt(float share) const { return std::lerp(shoulder.x, tipX, share); }
};

// Finds the vertices nearest to and farthest from the middle plane, on whichever side, so the
// shape must not be empty. The shoulder is kept at least 0.1 behind the mouth.
Reach reachOf(const Piece& piece) {
    const auto outwards = [](const ShapeVertex& vertex) { return std::abs(vertex.position.x); };
    const auto [inner, outer] = std::ranges::minmax(piece.shape.vertices, {}, outwards);
    return {{outwards(inner), inner.position.y, std::min(inner.position.z, -0.1f)}, outwards(outer)};
}

}  // namespace

Anchors::Anchors(ModelWriter& model, float size) {
    mouth = model.addNode("bone_UKI_BASE", model.addNode("Reference", NoNode, {.scale = Vec3(size)}));
    const std::pair<const char*, float> places[] = {
        {"pos_uki", 0},        {"bone_FISH_BASE", MiddleOfFish}, {"bone_EFF_01", 0.4f}, {"bone_EFF_02", 0.15f},
        {"bone_EFF_03", 0.3f}, {"bone_EFF_03_null", 0.4f},       {"bone_Wake", 0.8f}};
    for (const auto& [name, back] : places)
        model.addNode(name, mouth, {.position = {0, 0, -back}});
}

Rig::Rig(ModelWriter& model, float size, std::span<const Piece> pieces) : _size(size) {
    const auto onAxis = [size](float back) { return Vec3(0, 0, -back * size); };
    // Bones get places already multiplied by `size`, while the nodes of Anchors get unit places
    // under a scaled parent.
    root = model.addBone("bone_Root", Anchors(model, size).mouth, onAxis(NeckAt));
    head = model.addBone("bone_Head", root, onAxis(NeckAt));
    for (size_t i = 0; i < spine.size(); ++i)
        spine[i] = model.addBone(fmt::format("bone_Spine{}", i + 1), i == 0 ? root : spine[i - 1],
                                 onAxis(SpineStart + SpineStep * float(i)));
    // Limbs must come after head, root and spine, because spineBoneAt reads those to choose a
    // parent.
    fins = addLimbs(model, "Fin", Limb::Fin, pieces);
    legs = addLimbs(model, "Leg", Limb::Leg, pieces);

    if (const auto lure = std::ranges::find(pieces, "lure", &Piece::name); lure != pieces.end())
        model.addBone("bone_add_swing_light_null", head, lure->shape.vertices.front().position * size);
}

// Only the first piece with this limb sets the places; later ones share its bones. With the
// default reach, the two bones of a side lie at x = 0.105 and 0.15, times the size.
Rig::Pair Rig::addLimbs(ModelWriter& model, const std::string& name, Limb limb, std::span<const Piece> pieces) const {
    const auto first = std::ranges::find(pieces, limb, &Piece::limb);
    const Reach reach = first == pieces.end() ? Reach{} : reachOf(*first);
    const auto addSide = [&](const char* letter, float side) {
        const auto placeAt = [&](float share) {
            return Vec3(side * reach.xAt(share), reach.shoulder.y, reach.shoulder.z) * _size;
        };
        const std::string bone = "bone_" + name + letter;
        const NodeId shoulder = model.addBone(bone, spineBoneAt(reach.shoulder.z), placeAt(0.05f));
        return Side{shoulder, model.addBone(bone + "2", shoulder, placeAt(0.5f))};
    };
    return {addSide("R", 1), addSide("L", -1)};
}

// Each spine joint sits in the middle of its bone's stretch, not at its start: the first bone
// starts at -0.34 and its joint is at -0.405.
std::vector<Shape::Joint> Rig::spineJoints() const {
    std::vector<Shape::Joint> joints{{head, -NeckAt / 2}, {root, -NeckAt}};
    for (size_t i = 0; i < spine.size(); ++i)
        joints.push_back({spine[i], -SpineStart - SpineStep * (float(i) + 0.5f)});
    return joints;
}

// For z = -0.3 the root, 0.05 away, wins over the first spine bone, 0.105 away.
NodeId Rig::spineBoneAt(float z) const {
    return std::ranges::min(spineJoints(), {}, [z](const Shape::Joint& joint) { return std::abs(joint.at - z); }).bone;
}

void Rig::bind(Piece& piece) const {
    if (piece.limb == Limb::Head) {
        piece.shape.bindTo(head);
        return;
    }
    if (piece.limb == Limb::Spine) {
        piece.shape.bindAlong(AxisForward, spineJoints());
        return;
    }
    // Measured from this piece, not from the one that placed the bones, so each piece bends at its
    // own proportions.
    const Reach reach = reachOf(piece);
    const Pair& pair = piece.limb == Limb::Fin ? fins : legs;
    std::vector<Shape::Joint> joints;
    for (const auto& [side, sign] : {std::pair(pair[0], 1.f), std::pair(pair[1], -1.f)}) {
        // The innermost joint belongs to the trunk, so the limb's root follows the body while the
        // rest follows the limb's own bones.
        joints.push_back({spineBoneAt(reach.shoulder.z), sign * reach.xAt(0.05f)});
        joints.push_back({side.shoulder, sign * reach.xAt(0.35f)});
        joints.push_back({side.tip, sign * reach.xAt(0.85f)});
    }
    piece.shape.bindAlong(AxisRight, joints);
}

}  // namespace tide::bake::fish
