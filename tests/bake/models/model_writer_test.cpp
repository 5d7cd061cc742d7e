/*
 * Checks solids by their geometry, a sample fish by writing it to GLB and loading it back through
 * Assets, and a portrait by its pixels. Broken variants of the fish go straight to Model::fromGlb,
 * where each must give one reported problem and no model.
 */
#include "bake/models/model_writer.h"

#include "bake/core/files.h"
#include "bake/models/portrait.h"
#include "engine/animation/animator.h"
#include "engine/core/problems.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"
#include "support/near.h"
#include "support/sample_fish.h"

namespace tide::bake {
namespace {

using ModelTest = EngineTest;

TEST(Shape, SolidsFaceOutwardsAndEncloseTheirVolume) {
    // mirrorX keeps the original beside its mirror image, hence 2 * 6 = 12. The torus fits 2 *
    // Pi^2 * R * r^2 with R = 2 and r = 0.5, so its second argument is the full thickness of the
    // ring, whereas the tube's 1 is a radius.
    const struct {
        const char* name;
        Shape shape;
        float volume;
    } cases[] = {
        {"box", Shape::box({1, 2, 3}), 6},
        {"mirrored box", Shape::box({1, 2, 3}).move({2, 0, 0}).mirrorX(), 12},
        {"sphere", Shape::sphere(1, 64), 4 * Pi / 3},
        {"cone", Shape::lathe({{0, 3}, {1, 0}, {1, 0}, {0, 0}}, 64), Pi},
        {"tube", Shape::tube({{0, 0, 0}, {0, 1, 0}, {0, 2, 0}}, 1, 64), 2 * Pi},
        {"torus", Shape::torus(2, 1, 96), Pi * Pi},
    };
    for (const auto& c : cases) {
        float volume = 0;
        for (size_t i = 0; i < c.shape.indices.size(); i += 3) {
            const auto corner = [&](size_t k) { return c.shape.vertices[c.shape.indices[i + k]]; };
            // Corner 2 comes before corner 1 to suit the winding of the shapes. Swapped, outward
            // faces would count as inward and the volumes would turn negative.
            const Vec3 area =
                glm::cross(corner(2).position - corner(0).position, corner(1).position - corner(0).position);
            // Each triangle spans a tetrahedron with the origin, whose signed volume this is. Over
            // a closed surface the parts outside the solid cancel, so a flipped triangle or a hole
            // upsets the sum.
            volume += glm::dot(area, corner(0).position) / 6;
            // The stored normal must lie on the same side as the winding. The margin lets
            // triangles of no area pass despite rounding.
            ASSERT_GE(glm::dot(area, corner(0).normal), -1e-6f) << c.name;
        }
        EXPECT_NEAR(volume, c.volume, c.volume * 0.02f) << c.name;
    }
}

TEST_F(ModelTest, AWrittenModelLoadsAsATemplateWhoseSkinFollowsItsClips) {
    const TemporaryFolder folder;
    writeFile(folder.path() / "fish.glb", asText(makeSampleFish().toGlb()));
    Assets::setRoot(folder.path());

    Animator animator;
    animator.root = Assets::load<Template>("fish.glb")->root()->instantiate();
    const auto body = animator.root->find("Body")->getComponent<SkinnedMeshRenderer>();
    EXPECT_TRUE(isNear(animator.root->find("Root/Mouth")->getPosition(), {0.1f, 0, 1}));
    // The bounds are relative to the root bone, so its matrix brings them into world space first.
    EXPECT_TRUE(isNear(body->localBounds.transformed(body->rootBone->localToWorld()).max(), {0.55f, 0.62f, 1}));
    // A part of a file is loaded as path#name and must be the very object the renderer shares, not
    // a second copy.
    EXPECT_EQ(body->sharedMaterial(0), Assets::load<Material>("fish.glb#skin"));
    EXPECT_NEAR(body->sharedMaterial(0)->getFloat("_Glossiness"), 0.6f, 1e-5f);
    EXPECT_EQ(toRgba8(body->sharedMaterial(0)->getColor("_RimColor")), (Rgba8{0x0B, 0x25, 0x50, 255}));
    EXPECT_EQ(Assets::load<Material>("fish.glb#skin_fade")->renderQueue(), RenderQueue::Transparent);
    EXPECT_TRUE(Assets::load<AnimationClip>("fish.glb#Swim")->isLooping());

    const auto bend = Assets::load<AnimationClip>("fish.glb#Bend");
    EXPECT_EQ(bend->events().at(0).call, "vibrate");
    animator.layers = {{bend, 1}};
    animator.evaluate(0);
    // Posed by Bend alone, the vertex furthest along x should be the tail's tip. The abs below
    // accepts either sign of y.
    const auto rightmost = std::ranges::max(body->pose(), {}, [](const PosedVertex& v) { return v.position.x; });
    EXPECT_TRUE(isNear(glm::abs(rightmost.position), {1, 0.35f, 0})) << "the tip of the tail";
}

TEST_F(ModelTest, ADamagedFileGivesOneProblemThatNamesIt) {
    Problems::setEcho(false);
    const Bytes sound = makeSampleFish().toGlb();
    // Replacements keep the length of the text, padded with spaces where needed, because GLB
    // stores byte lengths. Otherwise the container would break before the changed value is read.
    const auto changed = [&](std::string_view from, std::string_view to) {
        return replaceAll(asText(sound), from, to);
    };
    for (const std::string& file :
         {std::string("not a model"), std::string(asText(sound).substr(0, sound.size() / 2)),
          changed(R"("children":[2])", R"("children":[0])"), changed(R"("joints":[0,1,2])", R"("joints":[0,1]  )"),
          changed(R"("type":"SCALAR")", R"("type":"MAT4"  )"), changed(R"("material":1)", R"("material":9)")}) {
        EXPECT_FALSE(Model::fromGlb(asBytes(file), "cod.glb"));
        // Taking the problems also empties the list, so the count of 1 is this file's own.
        const auto problems = Problems::take();
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_TRUE(problems[0].starts_with("cod.glb: ")) << problems[0];
    }
}

TEST_F(ModelTest, APortraitShowsTheModelInItsOwnColoursOnAClearBackground) {
    ModelWriter model;
    Bitmap map(8, 8, {200, 100, 0, 255});
    // The first four of the eight rows turn blue and the rest stay orange, so the portrait also
    // shows which way up the map lies.
    std::fill_n(map.pixels.begin(), map.pixels.size() / 2, Rgba8{0, 0, 200, 255});
    const auto paint = model.addMaterial({.name = "globe", .shader = "unlit", .texture = map});
    model.addMesh("Globe", {{Shape::sphere(7).move({3, 0, 0}).paint(Color{1, 0.5f, 1}), paint}});

    const Bitmap picture = takePortrait(model.toGlb(), {64, 64}).value();
    EXPECT_EQ(picture.at(32, 14), (Rgba8{0, 0, 200, 255}));
    // The vertex colour multiplies the texture: 100 * 0.5 = 50 in green.
    EXPECT_NEAR(picture.at(32, 50).g, 50, 1);
    // The sphere lies off centre at x = 3, yet it must be framed in the middle with a narrow clear
    // margin.
    EXPECT_EQ(picture.at(5, 32).a, 255);
    EXPECT_EQ(picture.at(1, 32).a, 0);
}

}  // namespace
}  // namespace tide::bake
