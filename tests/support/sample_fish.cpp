/*
 * Builds a small fish in code: a striped body with eyes, flat fins, four bones and two clips. The
 * shapes are made first, then bound along the forward axis to three of the bones, which the clips
 * turn.
 */
#include "support/sample_fish.h"

namespace tide {

using namespace bake;

namespace {

constexpr Color Orange = Color::rgb(0xF08A12);
constexpr Color Gold = Color::rgb(0xFFC933);
constexpr Color Navy = Color::rgb(0x0B2550);

Shape makeBody() {
    std::vector<Vec2> profile;
    for (int i = 0; i <= 32; ++i) {
        const float along = float(i) / 32;
        // The radius is zero at both ends and widest, 0.42, about a third of the way along; the
        // length runs from 1 down to -0.6.
        profile.emplace_back(0.42f * std::sin(Pi * std::pow(along, 0.62f)), 1 - 1.6f * along);
    }
    Shape body = Shape::lathe(profile, 20).rotate({90, 0, 0}).scale({0.6f, 1, 1});
    // The stripes follow z, so the paint comes after the turn that lays the body along z, and
    // before the eyes are added, which it would cover.
    body.paint([](const ShapeVertex& vertex) { return std::sin(vertex.position.z * 11) > 0.6f ? Color{} : Orange; });
    // The pupil's centre is 0.04 out and its radius 0.045, so it reaches past the eyeball's 0.07
    // and shows.
    const Shape pupil = Shape::sphere(0.045f).move({0.04f, 0, 0.01f}).paint(Navy);
    return body.append(Shape::sphere(0.07f).append(pupil).move({0.18f, 0.1f, 0.78f}).mirrorX());
}

Shape makeFins() {
    Shape fins = Shape::fan({0, 0, -0.45f}, {{0, 0.35f, -1}, {0, 0, -0.85f}, {0, -0.35f, -1}});
    fins.append(Shape::fan({0, 0.2f, 0.2f}, {{0, 0.4f, 0.55f}, {0, 0.62f, 0.15f}, {0, 0.25f, -0.2f}}));
    fins.append(Shape::fan({0.2f, -0.1f, 0.5f}, {{0.55f, -0.2f, 0.3f}, {0.35f, -0.2f, 0.1f}}).mirrorX());
    return fins.paint(Gold);
}

}  // namespace

ModelWriter makeSampleFish() {
    ModelWriter model;
    const NodeId root = model.addBone("Root", NoNode, {0, 0, 0.5f});
    const NodeId spine = model.addBone("Spine", root, {0, 0, 0});
    const NodeId tail = model.addBone("Tail", spine, {0, 0, -0.5f});
    model.addBone("Mouth", root, {0.1f, 0, 1});

    const std::vector<Shape::Joint> joints{{root, 0.3f}, {spine, -0.2f}, {tail, -0.7f}};
    const auto skin = model.addMaterial({.name = "skin", .glossiness = 0.6f, .rim = Navy, .hasFadeVariant = true});
    const auto fin = model.addMaterial({.name = "fin", .isDoubleSided = true});
    model.addMesh(
        "Body", {{makeBody().bindAlong(AxisForward, joints), skin}, {makeFins().bindAlong(AxisForward, joints), fin}});

    // The turn is 20 degrees at phase 0.25, -20 at 0.75 and back to 0 at 1, so a repeat joins
    // without a jump. The tail hangs from the spine, so the two turns add up.
    const auto sway = [](float phase) { return Pose{.rotation = fromEuler(0, 20 * std::sin(2 * Pi * phase), 0)}; };
    model.addClip(ModelClip{"Swim", 0.8f, true}.animate(spine, sway).animate(tail, sway));
    ModelClip bend{.name = "Bend", .events = {{0.5f, "vibrate", "short"}}};
    // This one does not come back: it is at -45 degrees halfway and ends at -90.
    model.addClip(bend.animate(spine, [](float phase) { return Pose{.rotation = fromEuler(0, -90 * phase, 0)}; }));
    return model;
}

}  // namespace tide
