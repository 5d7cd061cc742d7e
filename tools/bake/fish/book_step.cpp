// The 3D book that stands behind the book screens, bound for the fish book and for the card album: it comes in,
// idles closed, opens its front cover over a spread of pages, closes again and goes out.

#include "bake/models/model_output.h"

namespace tide::bake::fish {
namespace {

struct BookLook {
    std::string name;   ///< Of the template, and of the model's file.
    std::string label;  ///< Of its pack.
    Color cover;
    Color trim;
};

const BookLook looks[] = {
    {"Mdl_Picturebook", "download/_res_/model/picturebook_abpack", Color::rgb(0xe8404a), Color::rgb(0xffc933)},
    {"Mdl_Cardalbum", "download/_res_/model/cardalbum_abpack", Color::rgb(0x1d4f8f), Color::rgb(0x9bf7d3)},
};

// In the game's units, for a camera 35 units away with a field of view of 20 degrees.
constexpr Vec3 CoverSize{4.2f, 5.8f, 0.2f};
constexpr Vec3 PagesSize{4.0f, 5.5f, 0.45f};
constexpr float OpenAngle = -172;  ///< The front cover's turn about the spine, lying open.
/// Where the spine stands from the middle of the closed book; the open book slides over by as much, so that it lies
/// centred on its spine, under the fold between the pages laid over it.
constexpr float SpineX = -CoverSize.x / 2 - 0.1f;

const Color paper = Color::rgb(0xfffaf0);
const Color paperEdge = Color::rgb(0xf3e2b8);

float easeOut(float t) {
    return 1 - (1 - t) * (1 - t);
}

float easeInOut(float t) {
    return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
}

/// A cover: a board in the book's colour with a gold frame and a medal on its face.
Shape coverShape(const BookLook& look, float facing) {
    Shape cover = Shape::box(CoverSize).paint(look.cover);
    const float face = facing * (CoverSize.z / 2 + 0.01f);
    cover.append(Shape::box({CoverSize.x - 0.6f, CoverSize.y - 0.6f, 0.02f}).move({0, 0, face}).paint(look.trim));
    cover.append(
        Shape::box({CoverSize.x - 0.8f, CoverSize.y - 0.8f, 0.03f}).move({0, 0, face * 1.1f}).paint(look.cover));
    cover.append(Shape::torus(0.7f, 0.12f, 28).rotate({90, 0, 0}).move({0, 0.4f, face * 1.3f}).paint(look.trim));
    cover.append(Shape::sphere(0.55f, 18).scale({1, 1, 0.25f}).move({0, 0.4f, face * 1.3f}).paint(look.trim));
    return cover;
}

Shape pagesShape(Vec3 size) {
    return Shape::box(size).paint([&](const ShapeVertex& vertex) {
        // The edges of the leaves are a shade darker than their faces.
        return std::abs(vertex.normal.z) > 0.5f ? paper : paperEdge;
    });
}

void bakeBook(Job& job, const BookLook& look) {
    ModelWriter model;
    const NodeId root = model.addNode("BookRoot");
    const NodeId hinge = model.addNode("Hinge", root, {.position = {-CoverSize.x / 2, 0, 0}});
    const auto material = model.addMaterial(
        {.name = look.name + "_mat", .color = Color::rgb(0xffffff), .glossiness = 0.55f, .rim = Color::rgb(0x24404a)});
    const float depth = PagesSize.z / 2 + CoverSize.z / 2;
    model.addMesh("BackCover", {{coverShape(look, -1).move({0, 0, -depth}), material}}, root);
    model.addMesh("Pages", {{pagesShape(PagesSize), material}}, root);
    Shape spine = Shape::box({0.35f, CoverSize.y, PagesSize.z + 2 * CoverSize.z}).paint(look.cover);
    spine.append(Shape::box({0.37f, 0.2f, PagesSize.z + 2 * CoverSize.z + 0.02f}).move({0, 2.2f, 0}).paint(look.trim));
    spine.append(Shape::box({0.37f, 0.2f, PagesSize.z + 2 * CoverSize.z + 0.02f}).move({0, -2.2f, 0}).paint(look.trim));
    model.addMesh("Spine", {{spine.move({SpineX, 0, 0}), material}}, root);
    // The front cover and the first leaves turn together about the spine.
    Shape front = coverShape(look, 1).move({CoverSize.x / 2, 0, depth});
    front.append(
        pagesShape({PagesSize.x, PagesSize.y, 0.12f}).move({PagesSize.x / 2 + 0.1f, 0, PagesSize.z / 2 - 0.02f}));
    model.addMesh("FrontCover", {{front, material}}, hinge);

    const auto turn = [](float from, float to, float (*ease)(float)) {
        return [=](float phase) { return Pose{.rotation = fromEuler({0, from + (to - from) * ease(phase), 0})}; };
    };
    // In the order in which the game numbers them, which is also the order of their names.
    const auto slide = [](float from, float to) {
        return [=](float phase) { return Pose{.position = {from + (to - from) * easeInOut(phase), 0, 0}}; };
    };
    model.addClip(
        ModelClip{"Close", 0.45f}.animate(hinge, turn(OpenAngle, 0, easeInOut)).animate(root, slide(-SpineX, 0)));
    model.addClip(ModelClip{"In", 0.4f}.animate(root, [](float phase) {
        const float grown = easeOut(phase);
        return Pose{.position = {0, -2 * (1 - grown), 0}, .scale = Vec3(std::max(grown, 0.001f))};
    }));
    model.addClip(
        ModelClip{"Open", 0.5f}.animate(hinge, turn(0, OpenAngle, easeInOut)).animate(root, slide(0, -SpineX)));
    model.addClip(ModelClip{"Out", 0.3f}.animate(
        root, [](float phase) { return Pose{.scale = Vec3(std::max(1 - easeInOut(phase), 0.001f))}; }));
    model.addClip(ModelClip{"Wait", 2.4f, true}.animate(
        root,
        [](float phase) {
            return Pose{.position = {0, 0.08f * std::sin(phase * 6.2831853f), 0}};
        },
        24));

    const std::string path = "models/book/" + toLowerAscii(look.name) + ".glb";
    writeModel(job, path, model, look.label, look.name);
}

void planBooks(Plan& plan) {
    for (const BookLook& look : looks)
        plan.add(look.name, [&look](Job& job) { bakeBook(job, look); });
}

const Step books("book", Stage::Sources, planBooks, {.sources = {"tools/bake/models"}});

}  // namespace
}  // namespace tide::bake::fish
