#include "engine/render/graphics.h"

#include <gmock/gmock.h>

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>
#include <tuple>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/assets.h"
#include "engine/core/problems.h"
#include "engine/engine.h"
#include "engine/platform/headless/temporary_folder.h"
#include "engine/render/camera.h"
#include "engine/render/gl/gl_painter.h"
#include "engine/render/light.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/serial/json.h"
#include "engine/video/movie_file.h"
#include "engine/web/web_view.h"
#include "support/engine_test.h"
#include "support/sample_fish.h"

namespace tide {
namespace {

constexpr Rgba8 Black{0, 0, 0, 255};
constexpr Rgba8 Red{255, 0, 0, 255};
constexpr Rgba8 Green{0, 255, 0, 255};
constexpr Rgba8 Blue{0, 0, 255, 255};

/// Draws whatever a test tells it to.
struct Sketch final : Drawable {
    std::function<void(Painter&)> paint;
    SortKey key;

    SortKey sortKey(const Camera&) const override { return key; }
    void draw(Painter& painter) override { paint(painter); }
};

/// A screen of 100 x 100 pixels that shows x and y from -5 to 5.
class GraphicsTest : public EngineTest {
protected:
    GraphicsTest() : EngineTest({.width = 100, .height = 100}) {}
    void SetUp() override { ASSERT_TRUE(headless().window().openGraphics()); }

    static Ref<Camera> addCamera() {
        const auto camera = SceneObject::create("Camera")->addComponent<Camera>();
        camera->orthographic = true;
        camera->object().setPositionZ(-10);
        return camera;
    }

    static Ref<MeshRenderer> addQuad(std::string_view material, float z = 0) {
        const std::string layout = fmt::format(
            R"({{"scale": 4, "position": [0, 0, {}], "components": [{{"type": "MeshRenderer", "mesh": "quad", "materials": [{}]}}]}})",
            z, material);
        return Template::build(parseJson(layout).value(), "quad")->instantiate()->getComponent<MeshRenderer>();
    }

    static Rgba8 centre() { return Graphics::capture().at(50, 50); }

    struct Placed {
        Texture* texture;
        float x = 0;
    };
    /// A screen hidden behind a curtain, a quad for each picture, sent ahead after a frame drawn without it; returned
    /// once every picture is decoded and waits to be sent.
    static Ref<SceneObject> screenSentAhead(std::initializer_list<Placed> pictures) {
        const auto screen = SceneObject::create("Screen");
        for (const auto& [texture, x] : pictures) {
            const Ref<MeshRenderer> quad = addQuad(R"({"properties": {"_Cull": 2}})");
            quad->material()->setMainTexture(texture);
            quad->object().setPositionX(x);
            quad->object().setParent(screen);
        }
        screen->setActive(false);
        Graphics::drawFrame();
        Graphics::sendAhead(*screen);
        const auto isPrepared = [&] {
            return std::ranges::all_of(pictures, [](const Placed& placed) { return placed.texture->isPrepared(); });
        };
        for (int wait = 0; wait < 2000 && !isPrepared(); ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        EXPECT_TRUE(isPrepared());
        return screen;
    }

    /// 64 x 64 texels in columns of red and green a texel wide, which only a smaller copy of the picture mixes.
    static std::unique_ptr<Texture> stripes() {
        Bitmap bitmap(64, 64);
        for (int y = 0; y < bitmap.height; ++y)
            for (int x = 0; x < bitmap.width; ++x)
                bitmap.at(x, y) = x % 2 ? Green : Red;
        return Texture::fromFile(bitmap.encodePng());
    }

    Ref<Camera> _camera = addCamera();
};

TEST_F(GraphicsTest, OrdersByCameraThenSortingLayerThenOrderThenDistance) {
    const auto red = addQuad(R"({"properties": {"_Color": "#ff0000"}})", 1);
    const auto green = addQuad(R"({"properties": {"_Color": "#00ff00"}})", 2);
    EXPECT_EQ(centre(), Red);
    green->sortingOrder = 1;
    EXPECT_EQ(centre(), Green);
    red->sortingLayer = SortingLayer::Low;
    EXPECT_EQ(centre(), Red);

    const auto overlay = addCamera();
    overlay->renderType = CameraRenderType::Overlay;
    overlay->cullingMask = 1 << 15;
    _camera->cullingMask = 1;
    EXPECT_EQ(centre(), Red);
    green->object().setLayer(15);
    EXPECT_EQ(centre(), Green);
}

TEST_F(GraphicsTest, TheScreenIsClearedUnlessTheFirstCameraOnItClearsAllOfIt) {
    // Red left on the screen shows wherever nothing cleared it.
    const Texture red(Bitmap(4, 4, Red));
    const auto drawnOverRed = [&] {
        return Graphics::capture([&] {
            Graphics::drawOverlay(red, {0, 0, 100, 100});
            Graphics::drawFrame();
        });
    };
    _camera->backgroundColor = Color::rgb(0x0000ff);
    const struct {
        const char* what;
        Rect viewport;
        CameraRenderType type;
        Rgba8 left, right;
    } cases[] = {
        {"the whole screen", {0, 0, 1, 1}, CameraRenderType::Base, Blue, Blue},
        {"half of it", {0, 0, 0.5f, 1}, CameraRenderType::Base, Blue, Black},
        {"an overlay", {0, 0, 1, 1}, CameraRenderType::Overlay, Black, Black},
    };
    for (const auto& c : cases) {
        _camera->viewport = c.viewport;
        _camera->renderType = c.type;
        const Bitmap seen = drawnOverRed();
        EXPECT_EQ(seen.at(25, 50), c.left) << c.what;
        EXPECT_EQ(seen.at(75, 50), c.right) << c.what;
    }
}

TEST_F(GraphicsTest, ACameraThatReadsTheDepthFindsItClearedOfTheCamerasBefore) {
    // A near red quad on the first camera, which leaves its depth; on an overlay drawn after it, a green one farther
    // away, as a mesh and as a batch that tests the depth.
    addQuad(R"({"mode": "Opaque", "properties": {"_Color": "#ff0000"}})", 1);
    const auto overlay = addCamera();
    overlay->renderType = CameraRenderType::Overlay;
    overlay->cullingMask = 1 << 15;
    _camera->cullingMask = 1;
    const auto green = addQuad(R"({"properties": {"_Color": "#00ff00"}})", 2);
    green->object().setLayer(15);
    EXPECT_EQ(centre(), Green) << "a mesh";

    green->object().setActive(false);
    const Ref<SceneObject> sketch = SceneObject::create("Sketch");
    sketch->setLayer(15);
    sketch->addComponent<Sketch>()->paint = [](Painter& painter) {
        painter.drawQuads(
            {.testsDepth = true},
            std::array<BatchVertex, 4>{
                {{{-2, -2, 2}, {}, Green}, {{2, -2, 2}, {}, Green}, {{2, 2, 2}, {}, Green}, {{-2, 2, 2}, {}, Green}}});
    };
    EXPECT_EQ(centre(), Green) << "a batch";
}

TEST_F(GraphicsTest, ABatchThatTestsTheDepthIsHiddenByAMeshDrawnBeforeItInItsCameraAndWholeWithout) {
    // A near red mesh, and after it, on a later sorting layer, a green batch farther away that tests the depth.
    const auto red = addQuad(R"({"mode": "Opaque", "properties": {"_Color": "#ff0000"}})", 1);
    const auto sketch = SceneObject::create("Sketch")->addComponent<Sketch>();
    sketch->key = {SortingLayer::High};
    sketch->paint = [](Painter& painter) {
        painter.drawQuads(
            {.testsDepth = true},
            std::array<BatchVertex, 4>{
                {{{-2, -2, 2}, {}, Green}, {{2, -2, 2}, {}, Green}, {{2, 2, 2}, {}, Green}, {{-2, 2, 2}, {}, Green}}});
    };
    EXPECT_EQ(centre(), Red) << "behind the mesh";
    red->object().setActive(false);
    EXPECT_EQ(centre(), Green) << "with nothing in the depth";
}

TEST_F(GraphicsTest, BlendsAsTheMaterialSays) {
    _camera->backgroundColor = Color::rgb(0x0000C8);
    const struct {
        const char* material;
        Rgba8 expected;
    } cases[] = {
        {R"({"properties": {"_BaseColor": [1, 0, 0, 0.5]}})", {128, 0, 100}},
        {R"({"shader": "additive", "properties": {"_TintColor": [1, 0, 0, 0.5]}})", {128, 0, 200}},
        {R"({"mode": "Cutout", "properties": {"_Color": [1, 0, 0, 0.4]}})", {0, 0, 200}},
        {R"({"shader": "lit", "mode": "Fade", "properties": {"_Color": [0, 0, 0, 0.5], "_EmissionColor": "#00ff00"}})",
         {0, 128, 100}},
        {R"({"shader": "lit", "properties": {"_Dithering": 1, "_DitherStart": 50, "_DitherEnd": 60}})", {0, 0, 200}},
    };
    for (const auto& c : cases) {
        const auto quad = addQuad(c.material);
        const Rgba8 seen = centre();
        EXPECT_NEAR(seen.r, c.expected.r, 2) << c.material;
        EXPECT_NEAR(seen.g, c.expected.g, 2) << c.material;
        EXPECT_NEAR(seen.b, c.expected.b, 2) << c.material;
        quad->object().destroyImmediate();
    }
}

TEST_F(GraphicsTest, ALightReachesOnlyItsLayers) {
    addQuad(R"({"shader": "lit"})");
    const int unlit = centre().r;
    const auto light = SceneObject::create("Light")->addComponent<Light>();
    EXPECT_GT(centre().r, unlit + 80);
    light->cullingMask = 1 << 10;
    EXPECT_EQ(centre().r, unlit);
}

TEST_F(GraphicsTest, ASilhouetteIsEvenWhereItsPartsOverlap) {
    _camera->backgroundColor = {};
    const auto model = Model::fromGlb(makeSampleFish().toGlb(), "fish.glb");
    const auto fish = model->root()->instantiate();
    fish->setRotationByEuler(0, 90, 0);
    fish->setLocalScale(4);
    Material shadow(*Shader::find("silhouette"));
    shadow.setColor({0, 0, 0, 0.5f});
    fish->getComponentInChildren<Renderer>()->sharedMaterials = {&shadow, &shadow};

    EXPECT_NEAR(std::ranges::min(Graphics::capture().pixels, {}, &Rgba8::r).r, 127, 2);
}

TEST_F(GraphicsTest, ASilhouetteDrawnFromTheTrianglesThatTurnOneWayIsTheSameToThePixelAsDrawnWhole) {
    _camera->backgroundColor = {};
    const auto model = Model::fromGlb(makeSampleFish().toGlb(), "fish.glb");
    const auto fish = model->root()->instantiate();
    const Ref<SceneObject> spine = fish->findChildRecursion("Spine");
    const Ref<SceneObject> tail = fish->findChildRecursion("Tail");
    const auto renderer = fish->getComponentInChildren<SkinnedMeshRenderer>();
    int triangles = 0;
    for (const Mesh::Part& part : renderer->sharedMesh->geometry().parts)
        triangles += int(part.indexCount / 3);
    Material gathered(*Shader::find("silhouette"));
    gathered.setColor({0, 0, 0, 0.5f});
    // The same colour drawn alone and whole: an alpha test that passes everything takes it off the gathered way.
    Material whole(*Shader::find("silhouette"));
    whole.setColor({0, 0, 0, 0.5f});
    whole.setKeyword(Keyword::AlphaTest, true);
    whole.setFloat(Property::Cutoff, 0);
    // The eyes close on themselves; the body, open at its tail by a hair, and the fins, open sheets, are seen from
    // either side.
    const struct {
        const char* what;
        Vec3 turn;
        float bend;
        Vec3 scale;
    } cases[] = {
        {"from above", {90, 0, 0}, 0, Vec3(4)},
        {"from above, bent", {90, 0, 0}, 35, Vec3(4)},
        {"from the side", {0, 90, 0}, 20, Vec3(4)},
        {"from below, rolled", {-80, 30, 40}, -25, Vec3(4)},
        {"from behind, the tail towards the eye", {10, 170, 0}, 10, Vec3(5)},
        {"mirrored", {90, 0, 0}, 30, Vec3(-4, 4, 4)},
        {"small, across few pixels", {70, 20, 10}, 15, Vec3(0.7f)},
    };
    const auto dark = [](const Bitmap& picture) {
        return std::ranges::count_if(picture.pixels, [](Rgba8 pixel) { return pixel.r < 200; });
    };
    for (const auto& c : cases) {
        fish->setRotationByEuler(c.turn);
        fish->setLocalScale(c.scale);
        spine->setLocalRotation(fromEuler(0, c.bend, 0));
        tail->setLocalRotation(fromEuler(0, c.bend, 0));
        renderer->sharedMaterials = {&gathered, &gathered};
        const Bitmap fewer = Graphics::capture();
        EXPECT_LT(Graphics::statistics().triangles, triangles) << c.what;
        renderer->sharedMaterials = {&whole, &whole};
        const Bitmap all = Graphics::capture();
        EXPECT_TRUE(fewer.pixels == all.pixels) << c.what;
        EXPECT_GT(dark(all), 20) << c.what;
    }

    // In perspective the depth differs by its last bit from corner to corner, so that which triangles are drawn
    // counts: none is left out.
    _camera->orthographic = false;
    renderer->sharedMaterials = {&gathered, &gathered};
    Graphics::capture();
    int drawn = 0;
    for (size_t part = 0; part < renderer->sharedMesh->geometry().parts.size(); ++part)
        drawn += int(renderer->sharedMesh->silhouette(part).closed.size() +
                     renderer->sharedMesh->silhouette(part).open.size()) /
                 3;
    EXPECT_EQ(Graphics::statistics().triangles, drawn);
}

TEST_F(GraphicsTest, SilhouettesShareADrawCallAndLookAsEachDrawnAlone) {
    _camera->backgroundColor = {};
    Material shadow(*Shader::find("silhouette"));
    shadow.setColor({0, 0, 0, 0.5f});
    const Vec3 corners[] = {{0, 0, 0}, {0, 4, 0}, {4, 4, 0}, {4, 0, 0}};
    Mesh::Geometry geometry{.vertices = std::vector<MeshVertex>(4), .indices = {0, 1, 2, 0, 2, 3}, .parts = {{0, 6}}};
    for (size_t i = 0; i < geometry.vertices.size(); ++i)
        geometry.vertices[i].position = corners[i];
    const Mesh square(std::move(geometry));
    // Squares four units across that overlap in the middle of the screen, the one at `depth`: a skinned one where its
    // bones put it, or one placed in the world.
    struct Shadow {
        std::array<PosedVertex, 4> pose;
        MeshDraw draw;
    };
    // A shoal's few white shadows come among its tinted ones.
    Material white(*Shader::find("silhouette"));
    white.setColor({1, 1, 1, 0.5f});
    const auto shadowAt = [&](float left, float depth, bool isSkinned, const Material& material) {
        auto made = std::make_unique<Shadow>();
        const Vec3 place(left, -2, depth);
        made->draw = {.mesh = &square, .material = &material, .localToWorld = glm::translate(Mat4(1), place)};
        if (isSkinned) {
            for (size_t i = 0; i < made->pose.size(); ++i)
                made->pose[i] = {place + corners[i], {0, 0, -1}};
            made->draw.localToWorld = glm::translate(Mat4(1), {0, 0, depth});
            made->draw.pose = made->pose;
        }
        return made;
    };
    const auto sketch = SceneObject::create("Sketch")->addComponent<Sketch>();
    const auto draw = [&](const Shadow& first, const Shadow& second, bool isApart) {
        sketch->paint = [&, isApart](Painter& painter) {
            painter.drawMesh(first.draw);
            // Something that draws nothing, in between.
            if (isApart)
                painter.drawQuads(
                    {},
                    std::array<BatchVertex, 4>{
                        {{{-9, -9, 0}, {}, {}}, {{-8, -9, 0}, {}, {}}, {{-8, -8, 0}, {}, {}}, {{-9, -8, 0}, {}, {}}}});
            painter.drawMesh(second.draw);
        };
        return Graphics::capture();
    };
    for (const bool isSkinned : {true, false}) {
        const auto far = shadowAt(-3, 2, isSkinned, shadow);
        const auto near = shadowAt(-1, 1, isSkinned, shadow);
        const auto whiteNear = shadowAt(-1, 1, isSkinned, white);
        const struct {
            const char* what;
            const Shadow& first;
            const Shadow& second;
            int overlapRed;
        } cases[] = {
            // The nearer comes through where the farther lies already, and darkens it again.
            {"the farther first", *far, *near, 63},
            {"the nearer first", *near, *far, 127},
            // Half white over the half-darkened, or alone where it hides the farther.
            {"a white one nearer, second", *far, *whiteNear, 191},
            {"a white one nearer, first", *whiteNear, *far, 255},
        };
        for (const auto& c : cases) {
            const Bitmap together = draw(c.first, c.second, false);
            EXPECT_EQ(Graphics::statistics().drawCalls, 1) << c.what << (isSkinned ? ", skinned" : "");
            const Bitmap apart = draw(c.first, c.second, true);
            EXPECT_EQ(Graphics::statistics().drawCalls, 3) << c.what << (isSkinned ? ", skinned" : "");
            EXPECT_TRUE(together.pixels == apart.pixels) << c.what << (isSkinned ? ", skinned" : "");
            EXPECT_NEAR(together.at(50, 50).r, c.overlapRed, 2) << c.what << (isSkinned ? ", skinned" : "");
            EXPECT_NEAR(together.at(25, 50).r, 127, 2) << c.what << (isSkinned ? ", skinned" : "");
        }
    }
}

TEST_F(GraphicsTest, MoreSilhouettesThanOneDrawHoldsGoOnInTheNextAndLookAsEachDrawnAlone) {
    _camera->backgroundColor = {};
    Material dark(*Shader::find("silhouette"));
    dark.setColor({0, 0, 0, 0.5f});
    Material light(*Shader::find("silhouette"));
    light.setColor({0, 0, 0, 0.25f});
    Mesh::Geometry geometry{.vertices = std::vector<MeshVertex>(4), .indices = {0, 1, 2, 0, 2, 3}, .parts = {{0, 6}}};
    const Vec3 corners[] = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    for (size_t i = 0; i < geometry.vertices.size(); ++i)
        geometry.vertices[i].position = corners[i];
    const Mesh square(std::move(geometry));
    // A shoal of 130 squares 0.6 across in 13 columns, each at its own depth, dark and light in turn: two more than
    // one draw's table of casters holds.
    constexpr int Columns = 13;
    constexpr int Count = 130;
    std::vector<MeshDraw> shoal;
    for (int i = 0; i < Count; ++i) {
        const Vec3 place(-4.875f + 0.75f * float(i % Columns), -3.75f + 0.75f * float(i / Columns),
                         1 + 0.01f * float(i));
        shoal.push_back({.mesh = &square,
                         .material = i % 2 ? &light : &dark,
                         .localToWorld = glm::scale(glm::translate(Mat4(1), place), Vec3(0.6f))});
    }
    const auto sketch = SceneObject::create("Sketch")->addComponent<Sketch>();
    const auto draw = [&](bool isApart) {
        sketch->paint = [&, isApart](Painter& painter) {
            for (const MeshDraw& shadow : shoal) {
                painter.drawMesh(shadow);
                if (isApart)
                    painter.drawQuads({}, std::array<BatchVertex, 4>{{{{-9, -9, 0}, {}, {}},
                                                                      {{-8, -9, 0}, {}, {}},
                                                                      {{-8, -8, 0}, {}, {}},
                                                                      {{-9, -8, 0}, {}, {}}}});
            }
        };
        return Graphics::capture();
    };
    const Bitmap together = draw(false);
    EXPECT_EQ(Graphics::statistics().drawCalls, 2);
    const Bitmap apart = draw(true);
    EXPECT_EQ(Graphics::statistics().drawCalls, 2 * Count);
    EXPECT_TRUE(together.pixels == apart.pixels);
    // Each in its place and its own colour, the last two as the first.
    for (int i = 0; i < Count; ++i) {
        const int x = int(std::lround((-4.575f + 0.75f * float(i % Columns) + 5) * 10));
        const int y = int(std::lround((-3.45f + 0.75f * float(i / Columns) + 5) * 10));
        EXPECT_NEAR(together.at(x, 100 - y).r, i % 2 ? 191 : 127, 2) << "square " << i;
    }
}

TEST_F(GraphicsTest, AdditiveGeometryJoinsTheBlendedAroundItAndLooksAsDrawnAlone) {
    _camera->backgroundColor = Color::rgb(0x0000C8);
    constexpr Rgba8 Orange{255, 128, 0, 255};
    constexpr Rgba8 White{255, 255, 255, 255};
    Texture picture(Bitmap(8, 8, Orange));
    // The same, said to hide what is under it, as a movie's picture is.
    Texture opaque(8, 8);
    for (Rgba8& texel : std::span(reinterpret_cast<Rgba8*>(opaque.editPixels(true).data()), 64))
        texel = Orange;
    // Drawn additive alone: a material's is never gathered with others.
    Material additive(*Shader::find("additive"));
    const auto quad = [](float left, float right, float height, Rgba8 color) {
        return std::array<BatchVertex, 4>{{{{left, -height, 0}, {0, 1}, color},
                                           {{left, height, 0}, {0, 0}, color},
                                           {{right, height, 0}, {1, 0}, color},
                                           {{right, -height, 0}, {1, 1}, color}}};
    };
    const auto sketch = SceneObject::create("Sketch")->addComponent<Sketch>();
    // Blended on the left and the right, and a taller quad added between them, seen alone at the top.
    const auto draw = [&](Texture& texture, std::array<Rgba8, 3> colors, bool isAlone) {
        additive.setMainTexture(&texture);
        sketch->paint = [&, colors, isAlone](Painter& painter) {
            painter.drawQuads({.texture = &texture}, quad(-4, 0, 2, colors[0]));
            painter.drawQuads(isAlone ? BatchState{.material = &additive}
                                      : BatchState{.texture = &texture, .blend = BlendMode::Additive},
                              quad(-2, 2, 4, colors[1]));
            painter.drawQuads({.texture = &texture}, quad(0, 4, 2, colors[2]));
        };
        return Graphics::capture();
    };
    const struct {
        const char* what;
        Texture& texture;
        std::array<Rgba8, 3> colors;
    } cases[] = {
        {"tinted, over and under blended quads",
         picture,
         {{{255, 255, 255, 128}, {128, 255, 255, 150}, {50, 100, 255, 255}}}},
        // Untinted or unblended, the added quad would hide the background.
        {"white on a picture that hides what is under it", opaque, {{White, White, White}}},
    };
    for (const auto& c : cases) {
        const Bitmap together = draw(c.texture, c.colors, false);
        EXPECT_EQ(Graphics::statistics().drawCalls, 1) << c.what;
        const Bitmap alone = draw(c.texture, c.colors, true);
        EXPECT_EQ(Graphics::statistics().drawCalls, 3) << c.what;
        EXPECT_TRUE(together.pixels == alone.pixels) << c.what;
        EXPECT_GE(together.at(50, 12).b, 199) << c.what << ": the background shows through what is added";
    }
    const Rgba8 added = Graphics::capture().at(50, 12);
    EXPECT_EQ((Rgba8{added.r, added.g, added.b, 255}), (Rgba8{255, 128, 200, 255}));
}

TEST_F(GraphicsTest, APictureJoinsTheLastDrawOfItsAtlasPastDrawsThatDoNotTouchIt) {
    Texture red(Bitmap(8, 8, Red));
    Texture green(Bitmap(8, 8, Green));
    Texture blue(Bitmap(8, 8, Blue));
    struct Quad {
        Texture* texture;
        float left;
        float right;
    };
    const auto sketch = SceneObject::create("Sketch")->addComponent<Sketch>();
    const struct {
        const char* what;
        std::vector<Quad> quads;  // In the order given.
        int drawCalls;
        std::vector<std::pair<float, Rgba8>> seen;  // At these x, half way up.
    } cases[] = {
        {"a green between two reds that it does not touch",
         {{&red, -4, -2}, {&green, -1, 1}, {&red, 2, 4}},
         2,
         {{-3, Red}, {0, Green}, {3, Red}}},
        {"a green that both reds overlap",
         {{&red, -4, -1}, {&green, -2, 2}, {&red, 1, 4}},
         3,
         {{-1.5f, Green}, {1.5f, Red}}},
        {"a green and a red that share an edge",
         {{&red, -4, -2}, {&green, -2, 0}, {&red, 0, 2}},
         3,
         {{-2.5f, Red}, {-1, Green}, {1, Red}}},
        // Looking back from the second red, the blue does not touch it but the green does.
        {"a blue it does not touch after a green it does",
         {{&red, -4, -3}, {&green, -1, 1}, {&blue, 3.2f, 4}, {&red, 0.5f, 2.5f}},
         4,
         {{-3.5f, Red}, {0, Green}, {0.75f, Red}, {3.5f, Blue}}},
    };
    for (const auto& c : cases) {
        sketch->paint = [&](Painter& painter) {
            for (const Quad& quad : c.quads)
                painter.drawQuads({.texture = quad.texture},
                                  std::array<BatchVertex, 4>{{{{quad.left, -2, 0}, {0, 1}, {255, 255, 255, 255}},
                                                              {{quad.left, 2, 0}, {0, 0}, {255, 255, 255, 255}},
                                                              {{quad.right, 2, 0}, {1, 0}, {255, 255, 255, 255}},
                                                              {{quad.right, -2, 0}, {1, 1}, {255, 255, 255, 255}}}});
        };
        const Bitmap seen = Graphics::capture();
        EXPECT_EQ(Graphics::statistics().drawCalls, c.drawCalls) << c.what;
        for (const auto& [x, color] : c.seen)
            EXPECT_EQ(seen.at(int((x + 5) * 10), 50), color) << c.what << ", at " << x;
    }
}

TEST_F(GraphicsTest, TexturesStayUprightThroughUpdatesAndATargetCamera) {
    Texture picture(Bitmap(8, 8, Red));
    Texture target(64, 64, Texture::Format::Target);
    _camera->targetTexture = &target;
    _camera->orthographicSize = 2;
    addQuad(R"({"properties": {"_Cull": 2}})")->sharedMaterial()->setMainTexture(&picture);
    const auto draw = [&] {
        Graphics::drawFrame();
        Graphics::drawOverlay(target, {0, 0, 100, 100});
    };
    EXPECT_EQ(Graphics::capture(draw).at(25, 25), Red);

    picture.update(0, 0, 4, 4, Bitmap(4, 4, Green).bytes());
    const Bitmap seen = Graphics::capture(draw);
    EXPECT_EQ(seen.at(25, 25), Green);
    EXPECT_EQ(seen.at(75, 25), Red);
    EXPECT_EQ(seen.at(25, 75), Red);
}

TEST_F(GraphicsTest, APicturePaintedWholeAndLetGoOfOnceSentIsHeldByTheDeviceAloneAndShowsEachPainting) {
    // As a page is painted: whole each time, then drawn over the screen, or not drawn at all for a while.
    Texture page(100, 100);
    page.isLetGoOfOnceSent = true;
    for (const Rgba8 colour : {Red, Green, Blue}) {
        page.update(Bitmap(100, 100, colour).bytes());
        ASSERT_TRUE(page.hasPixels());
        const auto draw = [&] {
            Graphics::drawFrame();
            Graphics::drawOverlay(page, {0, 0, 100, 100});
        };
        EXPECT_EQ(Graphics::capture(draw).at(50, 50), colour);
        EXPECT_FALSE(page.hasPixels()) << "once sent";
        EXPECT_EQ(Graphics::capture(draw).at(50, 50), colour) << "drawn again from the device's copy";
    }
}

TEST_F(GraphicsTest, AFrameCountsThePixelsItSendsAPictureWholeAtFirstThenOnlyItsChangedRows) {
    Texture picture(Bitmap(16, 16, Red));
    addQuad(R"({"properties": {"_Cull": 2}})")->sharedMaterial()->setMainTexture(&picture);
    constexpr int64_t Row = 16 * 4;
    const struct {
        const char* frame;
        std::function<void()> change;
        int64_t sent;
    } cases[] = {
        {"first", [] {}, 16 * Row},
        {"unchanged", [] {}, 0},
        {"a block changed", [&] { picture.update(2, 5, 4, 3, Bitmap(4, 3, Green).bytes()); }, 3 * Row},
        {"two blocks changed",
         [&] {
             picture.update(0, 1, 2, 1, Bitmap(2, 1, Blue).bytes());
             picture.update(0, 9, 2, 2, Bitmap(2, 2, Blue).bytes());
         },
         10 * Row},
        {"unchanged again", [] {}, 0},
    };
    for (const auto& c : cases) {
        c.change();
        Graphics::drawFrame();
        EXPECT_EQ(Graphics::statistics().bytesSent, c.sent) << c.frame;
    }
}

TEST_F(GraphicsTest, APictureShrunkToLessThanHalfItsSizeIsReadFromItsSmallerCopies) {
    // Columns of red and green a texel wide. A third of its size, each pixel falls on the middle of one column, so
    // that only a smaller copy of the picture mixes them.
    const std::unique_ptr<Texture> picture = stripes();
    float side = 6.4f;  // 64 pixels
    SceneObject::create("Sketch")->addComponent<Sketch>()->paint = [&](Painter& painter) {
        painter.drawQuads({.texture = picture.get()}, std::array<BatchVertex, 4>{{{{-5, 5 - side, 0}, {0, 1}},
                                                                                  {{-5 + side, 5 - side, 0}, {1, 1}},
                                                                                  {{-5 + side, 5, 0}, {1, 0}},
                                                                                  {{-5, 5, 0}, {0, 0}}}});
    };
    const auto isOneColumn = [](Rgba8 seen) { return (seen.r > 240 && seen.g < 15) || (seen.g > 240 && seen.r < 15); };
    EXPECT_TRUE(isOneColumn(Graphics::capture().at(10, 10)));
    side = 6.4f / 3;
    const Rgba8 mixed = Graphics::capture().at(8, 8);
    EXPECT_NEAR(mixed.r, 128, 16);
    EXPECT_NEAR(mixed.g, 128, 16);
    side = 6.4f;
    EXPECT_TRUE(isOneColumn(Graphics::capture().at(10, 10)));
}

TEST_F(GraphicsTest, APictureShrunkBesideItselfAtItsSizeIsDrawnApartAndEachLooksAsAlone) {
    // The same columns, at their size on the left and at a third of it on the right, handed over in one batch's state.
    const std::unique_ptr<Texture> picture = stripes();
    const auto square = [](float left, float top, float side) {
        return std::array<BatchVertex, 4>{{{{left, top - side, 0}, {0, 1}},
                                           {{left + side, top - side, 0}, {1, 1}},
                                           {{left + side, top, 0}, {1, 0}},
                                           {{left, top, 0}, {0, 0}}}};
    };
    SceneObject::create("Sketch")->addComponent<Sketch>()->paint = [&](Painter& painter) {
        painter.drawQuads({.texture = picture.get()}, square(-5, 5, 6.4f));
        painter.drawQuads({.texture = picture.get()}, square(2, 5, 6.4f / 3));
    };
    const Bitmap seen = Graphics::capture();
    EXPECT_EQ(Graphics::statistics().drawCalls, 2);
    const Rgba8 atItsSize = seen.at(10, 10);
    EXPECT_TRUE((atItsSize.r > 240 && atItsSize.g < 15) || (atItsSize.g > 240 && atItsSize.r < 15));
    const Rgba8 shrunk = seen.at(78, 8);
    EXPECT_NEAR(shrunk.r, 128, 16);
    EXPECT_NEAR(shrunk.g, 128, 16);
}

TEST_F(GraphicsTest, AMeshOfAFewTrianglesIsReadFromTheSmallerCopiesOnlyWhereItIsShrunk) {
    // As above, on a mesh: a backdrop at its own size or larger is read from the largest copy alone, and shrunk it must
    // still mix the columns.
    const std::unique_ptr<Texture> picture = stripes();
    const auto quad = addQuad(R"({"properties": {"_Cull": 0}})");
    quad->sharedMaterial()->setMainTexture(picture.get());
    const auto isOneColumn = [](Rgba8 seen) { return (seen.r > 240 && seen.g < 15) || (seen.g > 240 && seen.r < 15); };
    const struct {
        float side;  ///< In pixels.
        bool isMixed;
    } cases[] = {{64, false}, {64.f / 3, true}, {64.f / 4, true}, {64, false}};
    for (const auto& c : cases) {
        quad->object().setLocalScale(c.side / 10);
        const Rgba8 seen = centre();
        if (c.isMixed) {
            EXPECT_NEAR(seen.r, 128, 16) << c.side;
            EXPECT_NEAR(seen.g, 128, 16) << c.side;
        } else {
            EXPECT_TRUE(isOneColumn(seen)) << c.side;
        }
    }
}

TEST_F(GraphicsTest, APictureAtOneTexelAPixelIsSeenTexelForTexel) {
    // Noise, so that any blend of neighbours, or a shift of a texel, shows.
    Bitmap noise(64, 64);
    uint32_t seed = 12345;
    for (Rgba8& pixel : noise.pixels) {
        seed = seed * 1664525 + 1013904223;
        pixel = {uint8_t(seed >> 24), uint8_t(seed >> 16), uint8_t(seed >> 8), 255};
    }
    const Texture picture(noise);
    // A pixel is a tenth of a unit; the picture's top left corner is at the screen's, moved by `shift` pixels.
    Vec2 shift(0);
    Rgba8 colour{255, 255, 255, 255};
    SceneObject::create("Sketch")->addComponent<Sketch>()->paint = [&](Painter& painter) {
        const Vec2 low = Vec2(-5, 5 - 6.4f) + shift * Vec2(0.1f, -0.1f);
        const Vec2 high = low + 6.4f;
        painter.drawQuads({.texture = &picture}, std::array<BatchVertex, 4>{{{{low.x, low.y, 0}, {0, 1}, colour},
                                                                             {{high.x, low.y, 0}, {1, 1}, colour},
                                                                             {{high.x, high.y, 0}, {1, 0}, colour},
                                                                             {{low.x, high.y, 0}, {0, 0}, colour}}});
    };
    const auto seenAsIs = [&](Vec2 moved) {
        const Bitmap seen = Graphics::capture();
        // Inside its edges, which a shift of part of a pixel leaves partly covered.
        for (int y = 1; y < 60; ++y)
            for (int x = 1; x < 60; ++x)
                if (seen.at(x + int(moved.x), y + int(moved.y)) != noise.at(x, y))
                    return false;
        return true;
    };
    EXPECT_TRUE(seenAsIs(shift));
    shift = {3, 2};
    EXPECT_TRUE(seenAsIs(shift));
    // A quarter of a pixel off, each pixel is a blend of texels, not the nearest.
    shift = {0.25f, 0};
    EXPECT_FALSE(seenAsIs({0, 0}));
    // Coloured, each texel is coloured alike.
    shift = {0, 0};
    colour = {255, 0, 255, 255};
    const Bitmap seen = Graphics::capture();
    EXPECT_EQ(seen.at(10, 20), (Rgba8{noise.at(10, 20).r, 0, noise.at(10, 20).b, 255}));
}

TEST_F(GraphicsTest, AGlowOnADiscLooksAsOnAPlaneAndLeavesTheCornersUndrawn) {
    // A round glow, clear outside its circle, as the fish's lights are, over a blue screen.
    Bitmap glow(96, 96);
    for (int y = 0; y < glow.height; ++y) {
        for (int x = 0; x < glow.width; ++x) {
            const float strength = std::clamp(1 - glm::length((Vec2(x, y) + 0.5f) / 48.f - 1.f), 0.f, 1.f);
            glow.at(x, y) = {255, 200, 50, uint8_t(strength * 255)};
        }
    }
    Texture picture(glow);
    _camera->backgroundColor = {0, 0, 1, 1};
    Graphics::countPixels(true);
    const auto seen = [&](std::string_view mesh) {
        const std::string layout = fmt::format(
            R"({{"scale": 8, "components": [{{"type": "MeshRenderer", "mesh": "{}", "materials": [{{"properties": {{"_Cull": 2}}}}]}}]}})",
            mesh);
        const auto renderer =
            Template::build(parseJson(layout).value(), "glow")->instantiate()->getComponent<MeshRenderer>();
        renderer->sharedMaterial()->setMainTexture(&picture);
        // Flat on the water, seen from above as the play's camera sees it.
        renderer->object().setLocalRotation(fromEuler(-90, 0, 0));
        const std::pair shot(Graphics::capture(Graphics::drawFrame, 1), Graphics::statistics().pixelsBlended);
        renderer->setEnabled(false);
        return shot;
    };
    const auto [onPlane, planePixels] = seen("plane");
    const auto [onDisc, discPixels] = seen("disc");
    Graphics::countPixels(false);
    EXPECT_NE(onPlane.at(50, 50), Blue);
    EXPECT_EQ(onDisc.pixels, onPlane.pixels);
    // The corners cut off outside the circle are a seventh of the square.
    EXPECT_NEAR(discPixels / planePixels, 0.86, 0.01);
}

TEST_F(GraphicsTest, AMoviesPlanesAreSeenInTheColoursThatTheCpuMakesOfThemToTheLevel) {
    // Planes of noise, odd in size, so that every level of each plane, the clamping of colours past white and black
    // and the colour samples of the last column and row are all met.
    constexpr int Width = 61;
    constexpr int Height = 47;
    Texture movie(1, 1);
    movie.resize(Width, Height, Texture::Format::Planes);
    Bytes planes(movie.byteCount());
    ASSERT_EQ(planes.size(), MovieFile::planesSize(Width, Height));
    uint32_t seed = 777;
    for (uint8_t& level : planes) {
        seed = seed * 1664525 + 1013904223;
        level = uint8_t(seed >> 24);
    }
    Bytes colours(size_t(Width) * Height * 4);
    MovieFile::planesToRgba(planes, Width, Height, colours);

    // Over a red screen, a pixel a tenth of a unit, the picture's top left corner at the screen's.
    _camera->backgroundColor = {1, 0, 0, 1};
    SceneObject::create("Sketch")->addComponent<Sketch>()->paint = [&](Painter& painter) {
        const Vec2 low(-5, 5 - Height * 0.1f);
        const Vec2 high = low + Vec2(Width, Height) * 0.1f;
        painter.drawQuads({.texture = &movie}, std::array<BatchVertex, 4>{{{{low.x, low.y, 0}, {0, 1}},
                                                                           {{high.x, low.y, 0}, {1, 1}},
                                                                           {{high.x, high.y, 0}, {1, 0}},
                                                                           {{low.x, high.y, 0}, {0, 0}}}});
    };
    // Before any planes are written, the picture is clear.
    EXPECT_EQ(Graphics::capture().at(10, 10), Red);

    std::ranges::copy(planes, movie.editPixels(true).begin());
    const Bitmap seen = Graphics::capture(Graphics::drawFrame, 1);
    int wrong = 0;
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            const uint8_t* made = &colours[(size_t(y) * Width + size_t(x)) * 4];
            wrong += seen.at(x, y) != Rgba8{made[0], made[1], made[2], made[3]};
        }
    }
    EXPECT_EQ(wrong, 0);
    // The planes went, not the colour, and drawn in full it hides what is under it, unblended.
    Graphics::countPixels(true);
    std::ranges::copy(planes, movie.editPixels(true).begin());
    Graphics::drawFrame();
    EXPECT_EQ(Graphics::statistics().bytesSent, int64_t(planes.size()));
    EXPECT_EQ(Graphics::statistics().pixelsBlended, 0);
    Graphics::countPixels(false);
}

// A picture's square of corners around a centre, in a flat world: `size` across, turned by `turn` radians, and read
// from right to left if mirrored. Two triangles cover it.
std::array<BatchVertex, 4> pictureSquare(Vec2 centre, Vec2 size, float turn = 0, bool isMirrored = false) {
    std::array<BatchVertex, 4> corners;
    const Vec2 uvs[] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec2 offset = (uvs[i] - 0.5f) * size;
        const Vec2 turned(offset.x * std::cos(turn) - offset.y * std::sin(turn),
                          offset.x * std::sin(turn) + offset.y * std::cos(turn));
        const Vec2 uv = isMirrored ? Vec2(1 - uvs[i].x, uvs[i].y) : uvs[i];
        corners[i] = {Vec3(centre + turned, 0), uv};
    }
    return corners;
}

constexpr std::array<uint32_t, 6> TwoTriangles{0, 1, 2, 0, 2, 3};

TEST(TexelForPixelTest, OnlyADrawOfOneTexelOnEachPixelCentreReadsTexelForPixel) {
    // A picture of 64 x 64 texels, in a view of 100 x 100 pixels whose world is its pixels.
    const Mat4 flat = glm::ortho(0.f, 100.f, 0.f, 100.f);
    // From its lower corner.
    const auto square = [](Vec2 low, Vec2 size, bool isMirrored = false, float turn = 0) {
        return pictureSquare(low + size * 0.5f, size, turn, isMirrored);
    };
    const struct {
        const char* what;
        std::array<BatchVertex, 4> corners;
        Vec2 texels;
        bool isTexelForPixel;
    } cases[] = {
        {"at its own size, on whole pixels", square({18, 18}, Vec2(64)), Vec2(64), true},
        {"moved by whole pixels", square({3, 30}, Vec2(64)), Vec2(64), true},
        {"mirrored", square({18, 18}, Vec2(64), true), Vec2(64), true},
        {"half a pixel off", square({18.5f, 18}, Vec2(64)), Vec2(64), false},
        {"a hundredth of a pixel off", square({18, 18.01f}, Vec2(64)), Vec2(64), false},
        {"three thousandths of a pixel off", square({18, 18.003f}, Vec2(64)), Vec2(64), true},
        {"six thousandths of a pixel off", square({18.006f, 18}, Vec2(64)), Vec2(64), false},
        {"a pixel wider", square({18, 18}, {65, 64}), Vec2(64), false},
        {"twice its size", square({18, 18}, Vec2(64)), Vec2(32), false},
        {"half its size", square({18, 18}, Vec2(64)), Vec2(128), false},
        {"turned a little", square({18, 18}, Vec2(64), false, 0.01f), Vec2(64), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(gl::readsTexelForPixel(c.corners, TwoTriangles, flat, Vec2(100), c.texels), c.isTexelForPixel)
            << c.what;

    // Drawn in perspective, it is not, even square to the eye.
    const Mat4 perspective = glm::perspective(1.f, 1.f, 1.f, 100.f);
    const std::array<BatchVertex, 4> ahead{
        {{{-2, -2, -5}, {0, 1}}, {{2, -2, -5}, {1, 1}}, {{2, 2, -5}, {1, 0}}, {{-2, 2, -5}, {0, 0}}}};
    EXPECT_FALSE(gl::readsTexelForPixel(ahead, TwoTriangles, perspective, Vec2(100), Vec2(64)));
}

/// A screen of the play's size, 1280 x 720 pixels.
class PlayScreenTest : public EngineTest {
protected:
    PlayScreenTest() : EngineTest({.width = 1280, .height = 720}) {}
};

TEST_F(PlayScreenTest, TheSeaMovieOverTheWaterCameraReadsTexelForPixel) {
    // The play's water camera looks straight down from above, its turn a little off a right angle in floats, and the
    // sea lies far below it over the whole view, where that puts it a few thousandths of a pixel off whole pixels.
    const auto camera = SceneObject::create("Camera")->addComponent<Camera>();
    camera->orthographic = true;
    camera->object().setPosition({0, 10, 0});
    camera->object().setRotation(fromEuler(90, 0, 0));
    const float halfWidth = 5 * camera->aspect();
    const std::array<BatchVertex, 4> sea{{{{-halfWidth, -555.55554f, -5}, {0, 1}},
                                          {{-halfWidth, -555.55554f, 5}, {0, 0}},
                                          {{halfWidth, -555.55554f, 5}, {1, 0}},
                                          {{halfWidth, -555.55554f, -5}, {1, 1}}}};
    const Mat4 viewProjection = camera->projection() * camera->worldToView();
    const Vec2 screen(1280, 720);
    EXPECT_TRUE(gl::readsTexelForPixel(sea, TwoTriangles, viewProjection, screen, screen));
    // A movie of another size is not.
    EXPECT_FALSE(gl::readsTexelForPixel(sea, TwoTriangles, viewProjection, screen, Vec2(960, 540)));
}

TEST(LargestCopyTest, APictureIsReadFromItsLargestCopyAloneOnlyWhereNoSmallerOneWouldBe) {
    // A picture of 64 x 64 texels on a square, in a view of 100 x 100 pixels whose world is its pixels.
    const Mat4 flat = glm::ortho(0.f, 100.f, 0.f, 100.f);
    const Mat4 perspective = glm::perspective(1.f, 1.f, 1.f, 100.f);
    // Two units across, five or eight away from an eye that looks down the z axis: some 70 pixels.
    const auto ahead = [](float lowZ, float highZ) {
        return std::array<BatchVertex, 4>{
            {{{-2, -2, lowZ}, {0, 1}}, {{2, -2, lowZ}, {1, 1}}, {{2, 2, highZ}, {1, 0}}, {{-2, 2, highZ}, {0, 0}}}};
    };
    // In the middle of the view.
    const auto square = [](float side, float turn = 0, Vec2 stretch = Vec2(1)) {
        return pictureSquare(Vec2(50), side * stretch, turn);
    };
    const struct {
        const char* what;
        std::array<BatchVertex, 4> corners;
        Mat4 viewProjection;
        Vec2 texels;
        bool isLargestOnly;
    } cases[] = {
        {"at its own size", square(64), flat, Vec2(64), true},
        {"four times its size", square(256), flat, Vec2(64), true},
        {"a little over half its size", square(36), flat, Vec2(64), true},
        {"half its size", square(32), flat, Vec2(64), false},
        {"a quarter of its size", square(16), flat, Vec2(64), false},
        {"turned at its own size", square(64, 0.7f), flat, Vec2(64), true},
        {"turned and shrunk", square(30, 0.7f), flat, Vec2(64), false},
        {"squeezed on one side", square(64, 0, {1, 0.4f}), flat, Vec2(64), false},
        {"repeated three times over", square(64), flat, Vec2(192), false},
        {"square to an eye in perspective", ahead(-5, -5), perspective, Vec2(64), true},
        {"leaning away in perspective", ahead(-5, -8), perspective, Vec2(64), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(gl::readsOnlyLargestCopy(c.corners, TwoTriangles, c.viewProjection, Vec2(100), c.texels),
                  c.isLargestOnly)
            << c.what;

    // A triangle with no area covers no pixel, however much of the picture its corners span.
    const std::array<BatchVertex, 3> line{{{{0, 0, 0}, {0, 0}}, {{50, 50, 0}, {1, 1}}, {{100, 100, 0}, {0, 1}}}};
    EXPECT_TRUE(gl::readsOnlyLargestCopy(line, std::array<uint32_t, 3>{0, 1, 2}, flat, Vec2(100), Vec2(4096)));
}

TEST(SmallerCopyTest, APictureShrunkEvenlyIsReadFromTheOneCopyThatTheDeviceWouldRead) {
    // A picture of 64 x 64 texels on a square in the middle of a view of 100 x 100 pixels whose world is its pixels,
    // with three smaller copies unless said.
    const Mat4 flat = glm::ortho(0.f, 100.f, 0.f, 100.f);
    const Mat4 perspective = glm::perspective(1.f, 1.f, 1.f, 100.f);
    const auto square = [](float side, float turn = 0, Vec2 stretch = Vec2(1)) {
        return pictureSquare(Vec2(50), side * stretch, turn);
    };
    const std::array<BatchVertex, 4> leaning{
        {{{-2, -2, -5}, {0, 1}}, {{2, -2, -5}, {1, 1}}, {{2, 2, -8}, {1, 0}}, {{-2, 2, -8}, {0, 0}}}};
    const struct {
        const char* what;
        std::array<BatchVertex, 4> corners;
        Mat4 viewProjection = glm::ortho(0.f, 100.f, 0.f, 100.f);
        int smallerCopies = 3;
        std::optional<int> copy;
    } cases[] = {
        {"at its own size", square(64), flat, 3, 0},
        {"a little over half its size", square(36), flat, 3, 0},
        {"half its size, where the device changes copies", square(32), flat, 3, std::nullopt},
        {"two fifths of its size", square(25.6f), flat, 3, 1},
        {"two fifths, turned", square(25.6f, 0.7f), flat, 3, 1},
        {"two fifths on one side only, by its longer step", square(64, 0, {1, 0.4f}), flat, 3, 1},
        {"a little over a quarter", square(17), flat, 3, 1},
        {"a quarter, where the device changes copies", square(16), flat, 3, std::nullopt},
        {"a fifth", square(12.8f), flat, 3, 2},
        {"a twelfth", square(64.f / 12), flat, 3, 3},
        {"a fortieth, past the smallest copy", square(1.6f), flat, 3, 3},
        {"a twelfth, of a picture with two smaller copies", square(64.f / 12), flat, 2, 2},
        {"leaning away in perspective", leaning, perspective, 3, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(gl::copyReadAlone(c.corners, TwoTriangles, c.viewProjection, Vec2(100), Vec2(64), c.smallerCopies),
                  c.copy)
            << c.what;

    // Two squares of one batch, one at its own size and one shrunk, read more than one copy.
    std::array<BatchVertex, 8> both;
    std::ranges::copy(pictureSquare(Vec2(30), Vec2(64)), both.begin());
    std::ranges::copy(pictureSquare(Vec2(80), Vec2(25.6f)), both.begin() + 4);
    EXPECT_EQ(gl::copyReadAlone(both, std::array<uint32_t, 12>{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}, flat, Vec2(100),
                                Vec2(64), 3),
              std::nullopt);
}

TEST_F(GraphicsTest, APictureReadFromOneSmallerCopyAloneLooksAsReadThroughThemAll) {
    // Noise, so that a copy read in the place of another, or blended with it, shows. Shrunk alone, a square reads one
    // copy; beside a speck of the picture at its own size in the same draw, it is read through all of them.
    Bitmap noise(128, 128);
    uint32_t seed = 4242;
    for (Rgba8& pixel : noise.pixels) {
        seed = seed * 1664525 + 1013904223;
        pixel = {uint8_t(seed >> 24), uint8_t(seed >> 16), uint8_t(seed >> 8), uint8_t(seed >> 4 | 128)};
    }
    const std::unique_ptr<Texture> picture = Texture::fromFile(noise.encodePng());
    float side = 0;  // In pixels.
    bool isBesideASpeck = false;
    SceneObject::create("Sketch")->addComponent<Sketch>()->paint = [&](Painter& painter) {
        // A pixel is a tenth of a unit; the square's top left corner is the screen's, and the speck at the bottom
        // right.
        const Vec2 low(-5, 5 - side * 0.1f);
        const Vec2 high(-5 + side * 0.1f, 5);
        std::vector<BatchVertex> corners{{{low.x, low.y, 0}, {0, 1}},
                                         {{high.x, low.y, 0}, {1, 1}},
                                         {{high.x, high.y, 0}, {1, 0}},
                                         {{low.x, high.y, 0}, {0, 0}}};
        if (isBesideASpeck)
            corners.insert(corners.end(), {{{4.8f, -5, 0}, {0, 1.f / 64}},
                                           {{5, -5, 0}, {1.f / 64, 1.f / 64}},
                                           {{5, -4.8f, 0}, {1.f / 64, 0}},
                                           {{4.8f, -4.8f, 0}, {0, 0}}});
        painter.drawQuads({.texture = picture.get()}, corners);
    };
    for (const float shrunk : {2.5f, 3.f, 5.f, 12.f}) {
        side = std::round(128 / shrunk);
        isBesideASpeck = false;
        const Bitmap alone = Graphics::capture(Graphics::drawFrame, 1);
        isBesideASpeck = true;
        const Bitmap throughAll = Graphics::capture(Graphics::drawFrame, 1);
        int differing = 0;
        for (int y = 0; y < int(side); ++y)
            for (int x = 0; x < int(side); ++x)
                differing += alone.at(x, y) != throughAll.at(x, y);
        EXPECT_EQ(differing, 0) << "shrunk " << shrunk << " times";
    }
}

TEST_F(GraphicsTest, APictureOfAnySizeHasAllItsSmallerCopies) {
    // A copy missing, or one too many asked for, leaves the picture unusable, and it draws black.
    const struct { int width, height; } sizes[] = {{1, 1}, {3, 1}, {1, 7}, {63, 33}, {100, 6}, {9, 128}};
    for (const auto& size : sizes) {
        const std::unique_ptr<Texture> picture = Texture::fromFile(Bitmap(size.width, size.height, Green).encodePng());
        const Ref<SceneObject> sketch = SceneObject::create("Sketch");
        sketch->addComponent<Sketch>()->paint = [&](Painter& painter) {
            painter.drawQuads({.texture = picture.get()}, std::array<BatchVertex, 4>{{{{-0.5f, -0.5f, 0}, {0, 1}},
                                                                                      {{0.5f, -0.5f, 0}, {1, 1}},
                                                                                      {{0.5f, 0.5f, 0}, {1, 0}},
                                                                                      {{-0.5f, 0.5f, 0}, {0, 0}}}});
        };
        EXPECT_EQ(centre(), Green) << size.width << " x " << size.height;
        sketch->destroyImmediate();
    }
}

TEST_F(GraphicsTest, QuadsOfOneStateShareADrawCallAndAreClipped) {
    SceneObject::create("Sketch")->addComponent<Sketch>()->paint = [](Painter& painter) {
        const BatchState state{.clip = painter.screenBounds({0, 0, 5, 5}, Mat4(1))};
        // Far beyond the far plane, which flat pictures ignore.
        for (float x = -5; x < 5; ++x)
            painter.drawQuads(state, std::array<BatchVertex, 4>{{{{x, -5, 9000}, {}, Red},
                                                                 {{x + 1, -5, 9000}, {}, Red},
                                                                 {{x + 1, 5, 9000}, {}, Red},
                                                                 {{x, 5, 9000}, {}, Red}}});
    };
    const Bitmap seen = Graphics::capture();
    EXPECT_EQ(Graphics::statistics().drawCalls, 1);
    EXPECT_EQ(seen.at(52, 48), Red);
    EXPECT_EQ(seen.at(48, 48), Black);
    EXPECT_EQ(seen.at(52, 52), Black);
}

TEST_F(GraphicsTest, WhatAnOpaquePictureOverTheWholeViewHidesIsNotDrawn) {
    // Red over the left half, then green over the whole view in the way each case says: only green that leaves nothing
    // of the red to be seen spares its draw.
    const auto square = [](Vec2 low, Vec2 high, Rgba8 color = {255, 255, 255, 255}) {
        return std::array<BatchVertex, 4>{{{{low.x, low.y, 0}, {0, 1}, color},
                                           {{high.x, low.y, 0}, {1, 1}, color},
                                           {{high.x, high.y, 0}, {1, 0}, color},
                                           {{low.x, high.y, 0}, {0, 0}, color}}};
    };
    const std::unique_ptr<Texture> green = Texture::fromFile(Bitmap(4, 4, Green).encodePng());
    const struct {
        const char* what;
        BatchState state;
        std::array<BatchVertex, 4> corners;
        bool hides;
    } cases[] = {
        {"opaque, over the whole view",
         {.texture = green.get(), .blend = BlendMode::Opaque},
         square({-5, -5}, {5, 5}),
         true},
        {"a picture with no transparency, blended in full colour",
         {.texture = green.get()},
         square({-6, -6}, {6, 6}),
         true},
        {"blended at half its colour", {.texture = green.get()}, square({-5, -5}, {5, 5}, {255, 255, 255, 128}), false},
        {"a pixel short of the left edge",
         {.texture = green.get(), .blend = BlendMode::Opaque},
         square({-4.9f, -5}, {5, 5}),
         false},
        {"cut by a clip",
         {.texture = green.get(), .blend = BlendMode::Opaque, .clip = Rect{0, 0, 50, 100}},
         square({-5, -5}, {5, 5}),
         false},
        {"added", {.texture = green.get(), .blend = BlendMode::Additive}, square({-5, -5}, {5, 5}), false},
    };
    for (const auto& c : cases) {
        const Ref<SceneObject> sketch = SceneObject::create("Sketch");
        sketch->addComponent<Sketch>()->paint = [&](Painter& painter) {
            painter.drawQuads({.blend = BlendMode::Opaque}, square({-5, -5}, {0, 5}, Red));
            painter.drawQuads(c.state, c.corners);
        };
        const Bitmap seen = Graphics::capture(Graphics::drawFrame, 1);
        EXPECT_EQ(Graphics::statistics().drawCalls, c.hides ? 1 : 2) << c.what;
        if (c.hides)
            EXPECT_EQ(seen.at(20, 50), Green) << c.what;
        sketch->destroyImmediate();
    }
}

TEST_F(GraphicsTest, CountedPixelsAreThoseFilledOnceForEachDrawAndThoseBlended) {
    // A pixel is a tenth of a unit. Half the screen blended, a quarter of it clipped to a tenth of the width and
    // drawn opaque, and a quad of 40 x 40 pixels of a mesh that blends, whose half past the edge is not seen.
    SceneObject::create("Sketch")->addComponent<Sketch>()->paint = [](Painter& painter) {
        const auto square = [](Vec2 low, Vec2 high) {
            return std::array<BatchVertex, 4>{
                {{{low.x, low.y, 0}}, {{high.x, low.y, 0}}, {{high.x, high.y, 0}}, {{low.x, high.y, 0}}}};
        };
        painter.drawQuads({}, square({-5, -5}, {0, 5}));
        painter.drawQuads({.blend = BlendMode::Opaque, .clip = Rect{0, 0, 10, 100}}, square({-5, -5}, {0, 0}));
    };
    const auto quad = addQuad("{}");
    quad->object().setPositionX(5);
    quad->object().setObjectName("Quad");
    const auto counted = [] {
        Graphics::capture();
        const Graphics::Statistics work = Graphics::statistics();
        return std::pair(work.pixelsFilled, work.pixelsBlended);
    };
    EXPECT_EQ(counted(), std::pair(0.0, 0.0)) << "counted only when asked";

    Graphics::countPixels(true);
    const auto [filled, blended] = counted();
    EXPECT_NEAR(filled, 5000 + 500 + 800, 1);
    EXPECT_NEAR(blended, 5000 + 800, 1);
    std::vector<Graphics::DrawnArea> areas = Graphics::drawnAreas();
    ASSERT_EQ(areas.size(), 3u);
    std::ranges::sort(areas, {}, &Graphics::DrawnArea::pixels);
    const auto pixelsOf = [](const Rect& box) { return glm::round(Vec4(box.x, box.y, box.width, box.height)); };
    EXPECT_EQ(areas[0].blend, BlendMode::Opaque);
    EXPECT_EQ(pixelsOf(areas[0].bounds), Vec4(0, 0, 10, 50));
    EXPECT_EQ(areas[1].object, "Quad");
    EXPECT_TRUE(areas[1].isMesh);
    EXPECT_EQ(pixelsOf(areas[1].bounds), Vec4(80, 30, 20, 40));
    Graphics::countPixels(false);
}

TEST_F(GraphicsTest, APageOverTheWholeScreenIsDrawnAlone) {
    addQuad(R"({"properties": {"_Color": "#ff0000"}})");
    WebView page;
    page.setFullScreen();
    page.loadHtml("<body style='background:#00ff00'></body>", "");
    page.show();
    EXPECT_EQ(Graphics::capture(Engine::draw).at(50, 50), Green);
    EXPECT_EQ(Graphics::statistics().drawCalls, 1);
    page.hide();
    EXPECT_EQ(Graphics::capture(Engine::draw).at(50, 50), Red);
}

TEST_F(GraphicsTest, WhatAnOpaquePictureOverTheWholeScreenHidesIsNotDrawn) {
    // A red square on the first camera, and on a camera drawn after it a green one over the screen, as a case makes it.
    int underPaints = 0;
    SceneObject::create("Under")->addComponent<Sketch>()->paint = [&](Painter& painter) {
        ++underPaints;
        painter.drawQuads(
            {}, std::array<BatchVertex, 4>{
                    {{{-3, -3, 0}, {}, Red}, {{3, -3, 0}, {}, Red}, {{3, 3, 0}, {}, Red}, {{-3, 3, 0}, {}, Red}}});
    };
    const auto front = addCamera();
    front->renderType = CameraRenderType::Overlay;
    front->depth = 1;
    front->cullingMask = 1 << 15;
    _camera->cullingMask = 1;

    // A picture's transparency is known once it has been sent to the graphics device.
    const std::unique_ptr<Texture> opaque = Texture::fromFile(Bitmap(4, 4, Green).encodePng());
    Bitmap holed(4, 4, Green);
    holed.at(1, 1) = {};
    const std::unique_ptr<Texture> seeThrough = Texture::fromFile(holed.encodePng());
    // Pixels written by code, as a movie's picture is: opaque only when the writer says so.
    const auto written = [](bool isOpaque) {
        auto texture = std::make_unique<Texture>(4, 4);
        std::ranges::fill(texture->editPixels(isOpaque), UINT8_MAX);
        return texture;
    };
    const std::unique_ptr<Texture> writtenOpaque = written(true);
    const std::unique_ptr<Texture> writtenPlain = written(false);
    const std::unique_ptr<Texture> updatedSince = written(true);
    updatedSince->update(0, 0, 1, 1, std::array<uint8_t, 4>{0, 255, 0, 0});
    const struct {
        const char* what;
        BatchState state;
        float half;  ///< Of the square, where the screen's is 5.
        uint8_t alpha;
        bool hides;
    } cases[] = {
        {"a plain colour", {}, 6, 255, true},
        {"an opaque picture", {.texture = opaque.get()}, 5, 255, true},
        {"drawn without blending", {.texture = seeThrough.get(), .blend = BlendMode::Opaque}, 5, 255, true},
        {"pixels written opaque", {.texture = writtenOpaque.get()}, 5, 255, true},
        {"pixels written with no word of opacity", {.texture = writtenPlain.get()}, 6, 255, false},
        {"opaque pixels changed since", {.texture = updatedSince.get()}, 6, 255, false},
        {"faded", {}, 6, 200, false},
        {"a picture with a hole", {.texture = seeThrough.get()}, 6, 255, false},
        {"added on", {.blend = BlendMode::Additive}, 6, 255, false},
        {"short of an edge", {}, 4.9f, 255, false},
        {"a thousandth of a pixel short of the edges", {}, 4.9999f, 255, true},
        {"clipped", {.clip = Rect{0, 0, 50, 100}}, 6, 255, false},
        {"tested against a depth that nothing wrote", {.testsDepth = true}, 6, 255, true},
    };
    for (const auto& c : cases) {
        underPaints = 0;
        const auto cover = SceneObject::create("Cover");
        cover->setLayer(15);
        cover->addComponent<Sketch>()->paint = [&](Painter& painter) {
            const Rgba8 colour{0, 255, 0, c.alpha};
            painter.drawQuads(c.state, std::array<BatchVertex, 4>{{{{-c.half, -c.half, 0}, {0, 1}, colour},
                                                                   {{c.half, -c.half, 0}, {1, 1}, colour},
                                                                   {{c.half, c.half, 0}, {1, 0}, colour},
                                                                   {{-c.half, c.half, 0}, {0, 0}, colour}}});
        };
        // The first frames find the cover; the next ones leave out what is under it.
        const Bitmap first = Graphics::capture();
        Graphics::capture();
        const Bitmap later = Graphics::capture();
        EXPECT_EQ(Graphics::statistics().drawCalls, c.hides ? 1 : 2) << c.what;
        EXPECT_EQ(later.pixels, first.pixels) << c.what;
        // A hidden drawable still goes through its drawing, so that a text asks for its glyphs as it would.
        EXPECT_EQ(underPaints, 3) << c.what;
        cover->destroyImmediate();
        EXPECT_EQ(centre(), Red) << c.what;
    }
    EXPECT_EQ(Graphics::statistics().drawCalls, 1);
}

TEST_F(GraphicsTest, WhatACurtainHidesHasItsPicturesSentAheadAndIsWholeInItsFirstFrameUncovered) {
    // A curtain over everything on an overlay camera; a screen comes below it once it has found itself there: a model
    // on the first camera, and a panel under the curtain on the curtain's own camera, each with a picture of its own.
    const auto square = [](float half, Rgba8 colour) {
        return std::array<BatchVertex, 4>{{{{-half, -half, 0}, {0, 1}, colour},
                                           {{half, -half, 0}, {1, 1}, colour},
                                           {{half, half, 0}, {1, 0}, colour},
                                           {{-half, half, 0}, {0, 0}, colour}}};
    };
    const auto front = addCamera();
    front->renderType = CameraRenderType::Overlay;
    front->depth = 1;
    front->cullingMask = 1 << 15;
    _camera->cullingMask = 1;
    const auto curtain = SceneObject::create("Curtain");
    curtain->setLayer(15);
    curtain->addComponent<Sketch>()->paint = [&](Painter& painter) { painter.drawQuads({}, square(6, Green)); };
    Graphics::capture();
    Graphics::capture();

    const std::unique_ptr<Texture> globe = Texture::fromFile(Bitmap(4, 4, Blue).encodePng());
    const std::unique_ptr<Texture> board = Texture::fromFile(Bitmap(4, 4, Red).encodePng());
    addQuad(R"({"properties": {"_Cull": 2}})")->material()->setMainTexture(globe.get());
    // A movie's picture on the panel as well, whose pixels are made only as it is about to be drawn.
    Texture movie(Bitmap(4, 4, Red));
    int moviePictures = 0;
    movie.beforeDrawing = Action::unowned([&] { ++moviePictures; });
    int boardPaints = 0;
    const auto panel = SceneObject::create("Board");
    panel->setLayer(15);
    const auto sketch = panel->addComponent<Sketch>();
    sketch->key.order = -1;
    sketch->paint = [&](Painter& painter) {
        ++boardPaints;
        painter.drawQuads({.texture = board.get()}, square(1, {255, 255, 255, 255}));
        painter.drawQuads({.texture = &movie}, square(0.5f, {255, 255, 255, 255}));
    };
    const Bitmap covered = Graphics::capture();
    for (int frame = 0; frame < 1000 && Graphics::isSendingAhead(); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        EXPECT_EQ(Graphics::capture().pixels, covered.pixels);
    }
    // Only the curtain is drawn; what it hides goes through its drawing each frame, and has its pictures sent.
    EXPECT_EQ(Graphics::statistics().drawCalls, 1);
    EXPECT_GE(boardPaints, 2);
    EXPECT_TRUE(Graphics::isSent(*globe) && Graphics::isSent(*board));
    // The movie's first picture is made and sent behind the curtain, once.
    EXPECT_TRUE(Graphics::isSent(movie));
    EXPECT_EQ(moviePictures, 1);

    // A long wait behind the curtain, then a change of screens: what it hides counts as drawn, and stays.
    for (int frame = 0; frame < 100; ++frame)
        Graphics::drawFrame();
    Graphics::releaseUnseenPictures();
    for (int frame = 0; frame < 31; ++frame)
        Graphics::drawFrame();
    EXPECT_TRUE(Graphics::isSent(*globe) && Graphics::isSent(*board));

    curtain->destroyImmediate();
    const Bitmap uncovered = Graphics::capture();
    EXPECT_EQ(Graphics::statistics().texturesSent, 0);
    EXPECT_EQ(uncovered.at(50, 50), Red);
    EXPECT_EQ(uncovered.at(35, 50), Blue);
}

TEST_F(GraphicsTest, PicturesSentAheadGoOneLargeOneAFrameWithTheSmallOnesBesideIt) {
    // A screen behind its curtain with three atlases, each more than half of what a frame sends, and two small
    // pictures.
    const auto picture = [](int side) { return Texture::fromFile(Bitmap(side, side, Blue).encodePng()); };
    std::vector<std::unique_ptr<Texture>> large, small;
    for (int count = 0; count < 3; ++count)
        large.push_back(picture(1500));
    for (int count = 0; count < 2; ++count)
        small.push_back(picture(8));
    const auto screen = SceneObject::create("Screen");
    for (const auto* pictures : {&large, &small}) {
        for (const auto& texture : *pictures) {
            const Ref<MeshRenderer> quad = addQuad(R"({"properties": {"_Cull": 2}})");
            quad->material()->setMainTexture(texture.get());
            quad->object().setParent(screen);
        }
    }
    screen->setActive(false);
    Graphics::drawFrame();
    Graphics::sendAhead(*screen);
    // All that were begun decoded before a frame would send them: the third waits for room among those decoded ahead.
    const auto isDecoded = [&] {
        return std::ranges::all_of(
            large, [](const auto& texture) { return texture->isPrepared() || !texture->isPreparing(); });
    };
    for (int wait = 0; wait < 2000 && !isDecoded(); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(isDecoded());

    const auto countSent = [](const auto& pictures) {
        return std::ranges::count_if(pictures, [](const auto& texture) { return Graphics::isSent(*texture); });
    };
    std::vector<std::ptrdiff_t> largeByFrame;
    for (int frame = 0; frame < 2000 && Graphics::isSendingAhead(); ++frame) {
        const std::ptrdiff_t before = countSent(large);
        Graphics::drawFrame();
        if (const std::ptrdiff_t sent = countSent(large) - before; sent > 0)
            largeByFrame.push_back(sent);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_THAT(largeByFrame, testing::ElementsAre(1, 1, 1));
    EXPECT_EQ(countSent(small), 2);
}

TEST_F(GraphicsTest, PicturesSentAheadAreDecodedOnlyAFewAtATimeAndAllCome) {
    // A screen behind its curtain with five atlases of 9 MB each, more than may wait decoded at once, and a small
    // picture larger than that room alone.
    std::vector<std::unique_ptr<Texture>> pictures;
    for (int count = 0; count < 5; ++count)
        pictures.push_back(Texture::fromFile(Bitmap(1500, 1500, Blue).encodePng()));
    const auto screen = SceneObject::create("Screen");
    for (const auto& texture : pictures) {
        const Ref<MeshRenderer> quad = addQuad(R"({"properties": {"_Cull": 2}})");
        quad->material()->setMainTexture(texture.get());
        quad->object().setParent(screen);
    }
    screen->setActive(false);
    Graphics::drawFrame();
    Graphics::sendAhead(*screen);
    const auto decodedAhead = [&] {
        return std::ranges::count_if(
            pictures, [](const auto& texture) { return texture->isPreparing() && !Graphics::isSent(*texture); });
    };
    std::ptrdiff_t most = 0;
    for (int frame = 0; frame < 4000 && Graphics::isSendingAhead(); ++frame) {
        most = std::max(most, decodedAhead());
        Graphics::drawFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(most, 2) << "two of them fit in the room";
    EXPECT_TRUE(std::ranges::all_of(pictures, [](const auto& texture) { return Graphics::isSent(*texture); }));

    // One larger than the room alone is still decoded ahead.
    const std::unique_ptr<Texture> huge = Texture::fromFile(Bitmap(2400, 2400, Blue).encodePng());
    const Ref<MeshRenderer> quad = addQuad(R"({"properties": {"_Cull": 2}})");
    quad->material()->setMainTexture(huge.get());
    quad->object().setActive(false);
    Graphics::sendAhead(quad->object());
    EXPECT_TRUE(huge->isPreparing());
}

TEST_F(GraphicsTest, PicturesSentAheadWaitOutAFrameThatHasWorkedLongButNotTwoInARow) {
    // Two atlases behind a curtain, decoded and waiting, then frames whose work before their drawing takes the game
    // thread a good part of a frame, as one that loads a screen's models, and a light one.
    const auto picture = [] { return Texture::fromFile(Bitmap(1500, 1500, Blue).encodePng()); };
    const std::unique_ptr<Texture> first = picture(), second = picture();
    [[maybe_unused]] const auto screen = screenSentAhead({{first.get()}, {second.get()}});
    ASSERT_TRUE(first->isPrepared() && second->isPrepared());

    const auto threadSeconds = [] {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
    };
    const auto frame = [&](double work) {
        Graphics::beginWork();
        for (const double began = threadSeconds(); threadSeconds() - began < work;) {
        }
        Graphics::drawFrame();
        return int(Graphics::isSent(*first)) + int(Graphics::isSent(*second));
    };
    // Two busy frames send nothing; the third sends what it can, but an atlas's storage waits for a light frame. Light
    // frames then send the first's rows in two bands (1398 and 102 rows), then the second's storage and rows; a busy
    // frame between holds a band back.
    const struct {
        double work;
        int sent;
    } frames[] = {{0.015, 0}, {0.015, 0}, {0.015, 0}, {0, 0}, {0, 0}, {0, 1}, {0.015, 1}, {0, 1}, {0, 1}, {0, 2}};
    for (size_t index = 0; index < std::size(frames); ++index)
        EXPECT_EQ(frame(frames[index].work), frames[index].sent) << "frame " << index;
    EXPECT_FALSE(Graphics::isSendingAhead());
}

TEST_F(GraphicsTest, APictureDrawnWhileItsBandsAreOnTheirWayIsSentWholeThereAndThen) {
    const std::unique_ptr<Texture> atlas = Texture::fromFile(Bitmap(1500, 1500, Blue).encodePng());
    const Ref<MeshRenderer> quad = addQuad(R"({"properties": {"_Cull": 2}})");
    quad->material()->setMainTexture(atlas.get());
    quad->object().setActive(false);
    Graphics::drawFrame();
    Graphics::sendAhead(quad->object());
    for (int wait = 0; wait < 2000 && !atlas->isPrepared(); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(atlas->isPrepared());
    Graphics::drawFrame();  // its storage
    Graphics::drawFrame();  // its first band
    ASSERT_FALSE(Graphics::isSent(*atlas));
    ASSERT_TRUE(Graphics::isSendingAhead());
    quad->object().setActive(true);
    EXPECT_EQ(centre(), Blue);
    EXPECT_TRUE(Graphics::isSent(*atlas));
    EXPECT_FALSE(Graphics::isSendingAhead());
    EXPECT_EQ(centre(), Blue) << "and drawn again from the copy that its bands filled";
}

TEST_F(GraphicsTest, PicturesSentAheadAreMadeAndFilledBesideTheGameThread) {
    // An atlas that goes in bands and a picture that goes whole, behind a curtain. The driver clears a copy's storage
    // as it makes it, and the system gives the thread that first touches it a fresh page for each 4 KB: for an atlas,
    // a good part of a frame of the game thread.
    const std::unique_ptr<Texture> atlas = Texture::fromFile(Bitmap(1500, 1500, Blue).encodePng());
    const std::unique_ptr<Texture> picture = Texture::fromFile(Bitmap(1000, 1000, Green).encodePng());
    const auto screen = screenSentAhead({{atlas.get(), -2.5f}, {picture.get(), 2.5f}});
    ASSERT_TRUE(atlas->isPrepared() && picture->isPrepared());

    const auto pageFaults = [] {
        rusage usage{};
        getrusage(RUSAGE_THREAD, &usage);
        return usage.ru_minflt + usage.ru_majflt;
    };
    const long before = pageFaults();
    for (int frame = 0; frame < 2000 && Graphics::isSendingAhead(); ++frame) {
        Graphics::drawFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const long faults = pageFaults() - before;
    ASSERT_FALSE(Graphics::isSendingAhead());
    ASSERT_TRUE(Graphics::isSent(*atlas) && Graphics::isSent(*picture));
    // The two copies with their smaller ones take some 4,200 pages.
    EXPECT_LT(faults, 400);

    screen->setActive(true);
    const Bitmap drawn = Graphics::capture();
    EXPECT_EQ(drawn.at(20, 50), Blue);
    EXPECT_EQ(drawn.at(80, 50), Green);
}

TEST_F(GraphicsTest, APictureOnlyAGoneScreenShowedLeavesTheGraphicsMemoryAndComesBackDecodedAhead) {
    // Two screens side by side, each a quad with a picture of its own; the right one stays.
    const auto picture = [](Rgba8 colour) { return Texture::fromFile(Bitmap(4, 4, colour).encodePng()); };
    const std::unique_ptr<Texture> reef = picture(Red), harbour = picture(Green);
    const auto layout = [](const char* name) {
        return Template::build(parseJson(R"({"children": [{"scale": [5, 10, 1], "components": [
            {"type": "MeshRenderer", "mesh": "quad", "materials": [{"properties": {"_Cull": 2}}]}]}]})")
                                   .value(),
                               name);
    };
    const auto reefLayout = layout("reef"), harbourLayout = layout("harbour");
    World& world = World::get();
    const auto open = [&](const SceneObject& screen, Texture& texture, float x) {
        const World::SceneId id = world.loadScene(screen, World::LoadMode::Additive);
        const Ref<SceneObject> root = world.getRoots(id).front();
        root->setPosition({x, 0, 0});
        root->getComponent<MeshRenderer>()->material()->setMainTexture(&texture);
        return id;
    };
    const auto isSent = Graphics::isSent;
    const auto draw = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame)
            Graphics::drawFrame();
    };

    // A game has drawn its first frame before its screens come.
    draw(1);
    const World::SceneId reefScreen = open(*reefLayout, *reef, -2.5f);
    open(*harbourLayout, *harbour, 2.5f);
    draw(1);
    EXPECT_TRUE(isSent(*reef) && isSent(*harbour));

    world.unloadScene(reefScreen);
    world.destroyDoomed();
    // The frame of the change may still show what is going; the two after it show what stays.
    draw(3);
    EXPECT_TRUE(isSent(*reef));
    draw(1);
    EXPECT_FALSE(isSent(*reef));
    EXPECT_TRUE(isSent(*harbour));
    EXPECT_FALSE(reef->isPrepared());

    // Coming back, the reef's picture is decoded on the decoder's threads before anything draws it.
    const World::SceneId reefAgain = open(*reefLayout, *reef, -2.5f);
    const auto waitUntilPrepared = [&] {
        for (int wait = 0; wait < 1000 && !reef->isPrepared(); ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return reef->isPrepared();
    };
    EXPECT_TRUE(waitUntilPrepared());
    const Bitmap seen = Graphics::capture();
    EXPECT_TRUE(isSent(*reef));
    EXPECT_FALSE(reef->isPrepared());
    EXPECT_EQ(seen.at(25, 50), Red);
    EXPECT_EQ(seen.at(75, 50), Green);

    // Come back behind a curtain, a picture sent ahead stays for its screen through the looks after the change.
    world.unloadScene(reefAgain);
    world.destroyDoomed();
    draw(5);
    ASSERT_FALSE(isSent(*reef));
    const World::SceneId behindACurtain = open(*reefLayout, *reef, -2.5f);
    const Ref<MeshRenderer> hidden = world.getRoots(behindACurtain).front()->getComponent<MeshRenderer>();
    hidden->setEnabled(false);
    EXPECT_TRUE(waitUntilPrepared());
    draw(40);
    EXPECT_TRUE(isSent(*reef));
    hidden->setEnabled(true);
    EXPECT_EQ(Graphics::capture().at(25, 50), Red);
}

TEST_F(GraphicsTest, APictureFromABakedFileIsNotHeldBeforeOrOnceSentAndIsReadAgainWhenItComesBack) {
    const TemporaryFolder baked;
    Assets::setRoot(baked.path());
    const auto bake = [&](Rgba8 colour) {
        ASSERT_TRUE(Bitmap(4, 4, colour).savePng((baked.path() / "reef.png").string()));
    };
    bake(Blue);
    const std::unique_ptr<Texture> reef = Texture::load("reef");
    // Loaded with its screen, its file is not held until it is drawn either: what is sent is what the file then holds.
    bake(Red);
    const auto screen = Template::build(parseJson(R"({"children": [{"scale": [10, 10, 1], "components": [
        {"type": "MeshRenderer", "mesh": "quad", "materials": [{"properties": {"_Cull": 2}}]}]}]})")
                                            .value(),
                                        "reef");
    World& world = World::get();
    const auto open = [&] {
        const World::SceneId id = world.loadScene(*screen, World::LoadMode::Additive);
        world.getRoots(id).front()->getComponent<MeshRenderer>()->material()->setMainTexture(reef.get());
        return id;
    };

    const World::SceneId first = open();
    EXPECT_EQ(Graphics::capture().at(50, 50), Red);
    // Once in the graphics memory, its file is not held: what is sent next is what the file then holds.
    bake(Green);
    world.unloadScene(first);
    world.destroyDoomed();
    Graphics::releaseUnseenPictures();
    for (int frame = 0; frame < 4; ++frame)
        Graphics::drawFrame();
    EXPECT_FALSE(Graphics::isSent(*reef));
    open();
    EXPECT_EQ(Graphics::capture().at(50, 50), Green);
}

TEST_F(GraphicsTest, AModelWaitingOutOfSightHasItsPictureSentAheadAndItsFirstFrameSendsNothing) {
    // Two models wait in a pool, hidden, as a play's fish do until one is hooked; only the first is sent ahead.
    const auto pooled = [](Rgba8 colour) {
        auto texture = Texture::fromFile(Bitmap(4, 4, colour).encodePng());
        const Ref<MeshRenderer> model = addQuad(R"({"properties": {"_Cull": 2}})");
        model->material()->setMainTexture(texture.get());
        model->object().setActive(false);
        return std::pair{std::move(texture), model};
    };
    const auto [reef, reefModel] = pooled(Red);
    const auto [rock, rockModel] = pooled(Green);
    Graphics::drawFrame();
    Graphics::sendAhead(reefModel->object());
    for (int frame = 0; frame < 1000 && !Graphics::isSent(*reef); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        Graphics::drawFrame();
    }
    ASSERT_TRUE(Graphics::isSent(*reef));
    EXPECT_FALSE(Graphics::isSent(*rock));

    // A change of screens in the meantime does not let it go before it is first shown.
    Graphics::releaseUnseenPictures();
    for (int frame = 0; frame < 31; ++frame)
        Graphics::drawFrame();
    EXPECT_TRUE(Graphics::isSent(*reef));

    const struct {
        const Ref<MeshRenderer>& model;
        Rgba8 seen;
        int sent;
    } shown[] = {{reefModel, Red, 0}, {rockModel, Green, 1}};
    for (const auto& c : shown) {
        c.model->object().setActive(true);
        EXPECT_EQ(centre(), c.seen);
        EXPECT_EQ(Graphics::statistics().texturesSent, c.sent) << c.sent;
        c.model->object().setActive(false);
    }
}

/// A camera that keeps what it draws below the High layer: a red quad, and a lit one at its left, over blue; and above
/// the kept layer a square in the bottom left corner, whose colour the test sets from frame to frame.
class KeptPictureTest : public GraphicsTest {
protected:
    KeptPictureTest() {
        _camera->keepsPictureBelow = SortingLayer::High;
        _camera->backgroundColor = Color::rgb(0x0000ff);
        _quad->sharedMaterial()->setMainTexture(Ref<Texture>(&_picture));
        _lit->object().setPositionX(-4);
        const auto beacon = SceneObject::create("Beacon")->addComponent<Sketch>();
        beacon->key.layer = SortingLayer::High;
        beacon->paint = [this](Painter& painter) {
            const Rgba8 colour = _beacon;
            painter.drawQuads({}, std::array<BatchVertex, 4>{{{{-5, -5, 0}, {}, colour},
                                                              {{-4, -5, 0}, {}, colour},
                                                              {{-4, -4, 0}, {}, colour},
                                                              {{-5, -4, 0}, {}, colour}}});
        };
    }

    /// A frame drawn as the window draws it, and how many kept pictures it showed.
    static std::pair<Bitmap, int> frame() {
        Bitmap seen = Graphics::capture(Graphics::drawFrame, 1);
        return {std::move(seen), Graphics::statistics().keptPicturesShown};
    }
    static Rgba8 beaconSeen(const Bitmap& seen) { return seen.at(5, 95); }

    Texture _picture{Bitmap(2, 2, {255, 255, 255, 255})};
    Ref<MeshRenderer> _quad = addQuad(R"({"properties": {"_Color": "#ff0000"}})");
    Ref<MeshRenderer> _lit = addQuad(R"({"shader": "lit"})");
    Ref<Light> _light = SceneObject::create("Light")->addComponent<Light>();
    Rgba8 _beacon = Red;
};

TEST_F(KeptPictureTest, IsShownWhileNothingThatItDrawsChangesAndDrawnAgainWhenAnythingDoes) {
    const Vec2 centre{50, 50}, lit{15, 50}, background{85, 50};
    const struct {
        const char* what;
        std::optional<Vec2> seenAt;  ///< Where the change shows.
        std::function<void()> change;
    } cases[] = {
        {"the pixels of a picture", centre, [&] { _picture.update(Bitmap(2, 2, Green).bytes()); }},
        {"a value of a material", centre,
         [&] {
             _quad->sharedMaterial()->setColor({0, 1, 0, 1});
         }},
        {"a renderer's colour", centre,
         [&] {
             _quad->color = {1, 0, 1, 1};
         }},
        {"the camera's background", background,
         [&] {
             _camera->backgroundColor = {0.5f, 0.5f, 0.5f, 1};
         }},
        {"the light", lit, [&] { _light->intensity = 0.2f; }},
        {"where the light comes from", lit, [&] { _light->object().setRotationByEuler(0, 60, 0); }},
        {"the ambient light", lit, [&] { global<RenderSettings>().ambientIntensity = 0.2f; }},
        {"a model that goes", lit, [&] { _lit->object().setActive(false); }},
        {"a model that comes", background, [&] { addQuad("{}")->object().setPositionX(4); }},
        {"where a model stands", centre, [&] { _quad->object().setPositionX(3); }},
        {"where the camera stands", centre, [&] { _camera->object().setPositionX(3); }},
        {"the camera's view", background, [&] { _camera->orthographicSize = 1; }},
        {"the screen's size", std::nullopt, [&] { headless().window().resize(120, 100); }},
        {"the graphics context", std::nullopt, [&] { Graphics::shutDown(); }},
    };
    const auto [first, shownFirst] = frame();
    const auto [second, shownSecond] = frame();
    EXPECT_EQ(std::pair(shownFirst, shownSecond), std::pair(0, 0)) << "taken once the same is drawn twice";
    EXPECT_EQ(second.pixels, first.pixels);
    for (const auto& c : cases) {
        const auto [kept, shownKept] = frame();
        const auto [keptAgain, shownAgain] = frame();
        EXPECT_EQ(std::pair(shownKept, shownAgain), std::pair(1, 1)) << "before " << c.what;
        EXPECT_EQ(keptAgain.pixels, kept.pixels) << "before " << c.what;

        c.change();
        const auto [changed, shownChanged] = frame();
        EXPECT_EQ(shownChanged, 0) << c.what;
        if (c.seenAt)
            EXPECT_NE(changed.at(int(c.seenAt->x), int(c.seenAt->y)), kept.at(int(c.seenAt->x), int(c.seenAt->y)))
                << c.what;
        EXPECT_EQ(frame().second, 0) << c.what << ": taken";
        const auto [keptChanged, shownKeptChanged] = frame();
        EXPECT_EQ(shownKeptChanged, 1) << c.what;
        EXPECT_EQ(keptChanged.pixels, changed.pixels) << c.what;
    }
}

TEST_F(KeptPictureTest, IsTheSameToThePixelWithWhatIsAboveItDrawnEachFrameAndIsNotUsedWhereSamplesAreSmoothed) {
    // Edges across pixels.
    _quad->object().setRotationByEuler(30, 40, 20);
    _lit->object().setRotationByEuler(-20, 10, 35);
    const auto onScreen = [] {
        Graphics::drawFrame();
        Bitmap seen(100, 100);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glReadPixels(0, 0, 100, 100, GL_RGBA, GL_UNSIGNED_BYTE, seen.pixels.data());
        // As a capture holds them: the top row first.
        for (int y = 0; y < 50; ++y)
            std::swap_ranges(&seen.at(0, y), &seen.at(0, y) + 100, &seen.at(0, 99 - y));
        return seen;
    };
    const auto sharp = [] { return Graphics::capture(Graphics::drawFrame, 1); };
    const auto smooth = [] { return Graphics::capture(); };
    const struct {
        const char* where;
        std::function<Bitmap()> draw;
        int shown;
    } cases[] = {{"on the screen", onScreen, 1}, {"in a sharp capture", sharp, 1}, {"in a smooth capture", smooth, 0}};
    for (const auto& c : cases) {
        _camera->keepsPictureBelow.reset();
        const Bitmap drawn = c.draw();
        _camera->keepsPictureBelow = SortingLayer::High;
        c.draw();
        c.draw();
        for (const Rgba8 colour : {Green, Blue, Red}) {
            _beacon = colour;
            const Bitmap kept = c.draw();
            EXPECT_EQ(Graphics::statistics().keptPicturesShown, c.shown) << c.where;
            EXPECT_EQ(beaconSeen(kept), colour) << c.where;
            if (colour == Red)
                EXPECT_EQ(kept.pixels, drawn.pixels) << c.where;
        }
    }
}

TEST_F(KeptPictureTest, IsNeverTakenOfAPictureThatACameraDraws) {
    // The red quad shows what a camera draws into a target, which nothing in the key can follow: its background.
    Texture target(8, 8, Texture::Format::Target);
    const auto painter = addCamera();
    painter->depth = -1;
    painter->cullingMask = 0;
    painter->targetTexture = &target;
    _quad->sharedMaterial()->setMainTexture(&target);
    _quad->sharedMaterial()->setColor({1, 1, 1, 1});
    for (const Rgba8 colour : {Red, Green, Blue, Red}) {
        painter->backgroundColor = Color{colour.r / 255.f, colour.g / 255.f, colour.b / 255.f, 1};
        const auto [seen, shown] = frame();
        EXPECT_EQ(shown, 0);
        EXPECT_EQ(seen.at(50, 50), colour);
    }
}

TEST_F(KeptPictureTest, IsNotShownUnderWhatReadsTheDepthAndGoesWhenNoCameraWantsIt) {
    // A green quad above the kept layer, behind an opaque red one below it: the depth hides it.
    addQuad(R"({"mode": "Opaque", "properties": {"_Color": "#ff0000"}})", 1);
    const auto behind = addQuad(R"({"properties": {"_Color": "#00ff00"}})", 2);
    behind->sortingLayer = SortingLayer::High;
    for (int times = 0; times < 3; ++times) {
        const auto [seen, shown] = frame();
        EXPECT_EQ(shown, 0);
        EXPECT_EQ(seen.at(50, 50), Red);
    }
    behind->object().setActive(false);
    for (int times = 0; times < 3; ++times)
        frame();
    EXPECT_EQ(frame().second, 1);
    EXPECT_EQ(Graphics::keptPictureMemory(), 100u * 100u * 4u);

    const struct {
        const char* what;
        std::function<void()> refuse, want;
    } cases[] = {
        {"no longer asked for", [&] { _camera->keepsPictureBelow.reset(); },
         [&] { _camera->keepsPictureBelow = SortingLayer::High; }},
        {"its camera off", [&] { _camera->setEnabled(false); }, [&] { _camera->setEnabled(true); }},
    };
    for (const auto& c : cases) {
        for (int times = 0; times < 3; ++times)
            frame();
        ASSERT_GT(Graphics::keptPictureMemory(), 0u) << c.what;
        c.refuse();
        frame();
        EXPECT_EQ(Graphics::keptPictureMemory(), 0u) << c.what;
        c.want();
    }
}

TEST_F(GraphicsTest, ABadMaterialIsAProblem) {
    Problems::setEcho(false);
    for (const char* material :
         {R"({"shader": "velvet"})", R"({"properties": {"_RimPower": 2}})", R"({"properties": {"_Color": "red"}})",
          R"({"properties": {"_MainTex": "nowhere"}})"}) {
        addQuad(material);
        EXPECT_EQ(Problems::take().size(), 1u) << material;
    }
}

}  // namespace
}  // namespace tide
