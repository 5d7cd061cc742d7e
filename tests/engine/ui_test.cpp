/*
 * Exercises the interface end to end: scenes are built from JSON by show, driven by frames,
 * touches, keys and window sizes, and judged by raycasts, layout sizes, recorded quads or captured
 * pixels. Offsets given to at count from the middle of the view with y upwards, and an empty rect
 * is a square of 100 units there, so it reaches 50 to each side. Several tests walk a table of
 * cases over the same live objects, so the order of rows and the resets between them matter. Tests
 * that read pixels open the graphics before they capture.
 */
#include "support/ui_test.h"

#include <gmock/gmock.h>

#include "engine/core/problems.h"
#include "engine/render/graphics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"

namespace tide {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Keeps the order in which raycastAll gives its hits, front to back, because the tests compare the
// list as a sequence. An empty list means that the touch met nothing.
std::vector<std::string> namesUnder(Vec2 pixel) {
    std::vector<std::string> names;
    for (const RaycastHit& hit : EventSystem::raycastAll(pixel))
        names.push_back(hit.object->getObjectName());
    return names;
}

// Raised is an earlier child than Child yet comes before it, since its own canvas sorts it higher.
// Picture, Faded and Clipped show three ways of being passed over: no raycast target, an alpha of
// 0, and a mask that cuts the touch off.
TEST_F(UiTest, TouchesMeetWhatIsDrawnOnTopFirst) {
    show(R"({name: "Front", rect: {}, components: [{type: "Image"}]})", CanvasType::Front);
    show(R"({name: "Back", rect: {}, components: [{type: "Image"}], children: [
        {name: "Raised", rect: {}, components: [{type: "Canvas", overrideSorting: true, sortingLayer: "High"}, {type: "Image"}]},
        {name: "Child", rect: {}, components: [{type: "Image"}]},
        {name: "Picture", rect: {}, components: [{type: "Image", raycastTarget: false}]},
        {name: "Faded", rect: {}, components: [{type: "CanvasGroup", alpha: 0}, {type: "Image"}]},
        {name: "Mask", rect: {size: 10}, components: [{type: "RectMask"}], children: [
            {name: "Clipped", rect: {}, components: [{type: "Image"}]}]}]})");
    // The mask is 10 units wide and reaches 5 from the middle, so a point 30 away lies outside it,
    // although Clipped itself would reach 50.
    EXPECT_THAT(namesUnder(at(30, 30)), ElementsAre("Front", "Raised", "Child", "Back"));
    // At 60 across, the point is past the 50 that these squares reach, so even the two roots are
    // missed.
    EXPECT_THAT(namesUnder(at(60, 30)), ElementsAre());
}

TEST_F(UiTest, TouchesFollowTheTreeAsItChangesShape) {
    // What a touch meets is worked out from the trees once and kept while they keep their shape; each change below is
    // one that the kept trees must notice, each asked right after the change, within the frame.
    const Ref<SceneObject> front =
        show(R"({name: "Front", rect: {}, components: [{type: "Image"}]})", CanvasType::Front);
    const Ref<SceneObject> back = show(R"({name: "Back", rect: {}, components: [{type: "Image"}], children: [
        {name: "Raised", rect: {}, components: [{type: "Canvas", overrideSorting: true, sortingLayer: "High"}, {type: "Image"}]},
        {name: "Child", rect: {}, components: [{type: "Image"}]}]})");
    // Gives a bare object what it needs to be met by a touch: a rect to lie in, then an image to
    // be hit. It is used for the child made in code instead of from JSON.
    const auto image = [](SceneObject& object) {
        object.addComponent<RectTransform>();
        object.addComponent<Image>();
    };
    using Change = std::function<void()>;
    // The rows build on one another: New is made in the first, moved, faded, shown again, handed
    // to the other canvas and at last hidden. A row put elsewhere or taken out changes what the
    // later rows must expect. Raised keeps its place ahead of its siblings through the reordering,
    // because its canvas and not its index decides that.
    const std::vector<std::tuple<const char*, Change, std::vector<std::string>>> changes = {
        {"a child is added",
         [&] { image(*SceneObject::create("New", back)); },
         {"Front", "Raised", "New", "Child", "Back"}},
        {"children change places",
         [&] { back->find("New")->setHierarchyIndex(0); },
         {"Front", "Raised", "Child", "New", "Back"}},
        {"a picture goes",
         [&] {
             // The removal of a component is given one frame before the touch is asked about; the
             // other rows ask without running one.
             back->find("Child")->getComponent<Image>()->destroyComponent();
             runFrames(1);
         },
         {"Front", "Raised", "New", "Back"}},
        {"a group fades a child",
         [&] { back->find("New")->addComponent<CanvasGroup>()->alpha = 0; },
         {"Front", "Raised", "Back"}},
        {"the group is seen through again",
         [&] { back->find("New")->getComponent<CanvasGroup>()->alpha = 1; },
         {"Front", "Raised", "New", "Back"}},
        {"a child moves to the other canvas",
         [&] { back->find("New")->setParent(front); },
         {"New", "Front", "Raised", "Back"}},
        {"a canvas within is turned off",
         [&] { back->find("Raised")->getComponent<Canvas>()->setEnabled(false); },
         {"New", "Front", "Back"}},
        {"a child is hidden", [&] { front->find("New")->setActive(false); }, {"Front", "Back"}},
    };
    // The text of the row is printed with a failure, which matters here because one missed change
    // can also upset the rows after it.
    for (const auto& [what, change, names] : changes) {
        change();
        EXPECT_EQ(namesUnder(at(30, 30)), names) << what;
    }
}

// Moves and turns the main camera first, so a canvas left behind at its old place would fail the
// touch check. The sizes then show how the canvas grows beyond 1600 by 900 in one direction and
// does not cut the other.
TEST_F(UiTest, CanvasesFollowTheirCameraAndKeepTheReferenceAreaInView) {
    show(R"({name: "Corner", rect: {anchorMin: 1, anchorMax: 1, pivot: 1}, components: [{type: "Image"}]})");
    SceneObject& camera = ui().getCanvasRect(CanvasType::Main)->object().getComponent<Canvas>()->camera->object();
    camera.setPosition(3, 10, 0);
    camera.setRotationByEuler(90, 0, 0);
    // At 2100 by 900 the height sets the scale, one unit to a pixel, and the width is left with
    // 2100 units. At 800 by 600 the width needs 1600 / 800 = 2 units to a pixel and the height
    // only 900 / 600 = 1.5; the larger wins, which gives 1600 by 1200.
    const struct { Vec2 pixels, units; } cases[] = {{{2100, 900}, {2100, 900}}, {{800, 600}, {1600, 1200}}};
    for (const auto& c : cases) {
        headless().window().resize(static_cast<int>(c.pixels.x), static_cast<int>(c.pixels.y));
        runFrames(2);
        EXPECT_EQ(ui().getCanvasRect(CanvasType::WorldMain)->getSize(), c.units);
        // The pixel lies 5 in from the upper right corner. That is 5 units in the first case and
        // 10 in the second, both well within the square of 100 that is anchored there.
        EXPECT_THAT(namesUnder(c.pixels - 5.f), ElementsAre("Corner"));
    }
}

// Puts a blue sheet on the world canvas and a red bar over it, then reads single pixels of one
// capture. The bar combines three effects, so each pixel is chosen to tell one of them from the
// others.
TEST_F(UiTest, DrawsFilledClippedAndFadedOverTheWorldCanvas) {
    Camera& camera = *ui().getCanvasRect(CanvasType::WorldMain)->object().getComponent<Canvas>()->camera;
    // Without perspective the blue sheet keeps its size on screen however far down it lies, so it
    // can serve as the backdrop up to the corners of the picture.
    camera.orthographic = true;
    camera.object().setPosition(0, 10, 0);
    camera.object().setRotationByEuler(90, 0, 0);
    show(R"({rect: {size: [1600, 900]}, position: [0, -50000, 0], rotation: [90, 0, 0],
        components: [{type: "Image", color: "#0000ff"}]})",
         CanvasType::WorldMain);
    // The child is 400 wide and a quarter filled, which leaves red from -200 to -100. It is 400
    // high too, but the mask is 100 high and cuts it to 50 above and below the middle.
    show(R"({rect: {size: [400, 100]}, components: [{type: "RectMask"}, {type: "CanvasGroup", alpha: 0.5}], children: [
        {rect: {size: 400}, components: [{type: "Image", color: "#ff0000", fill: "Horizontal", fillAmount: 0.25}]}]})");
    ASSERT_TRUE(headless().window().openGraphics());
    const Bitmap picture = Graphics::capture();
    // Turns an offset from the middle into a place in the bitmap, whose rows run downwards; hence
    // the minus before y. The offset (795, 445) becomes column 1595 of row 5, close to the upper
    // right corner.
    const auto pixel = [&](int x, int y) { return picture.at(800 + x, 450 - y); };

    // This point is both filled and inside the mask. Half of red over blue gives about 128 in each
    // of the two channels, and the tolerance of 2 leaves room for rounding.
    EXPECT_NEAR(pixel(-150, 0).r, 128, 2);
    EXPECT_NEAR(pixel(-150, 0).b, 128, 2);
    // The first point is inside the mask but past the filled quarter, the second is level with the
    // filled part but 30 above the mask's edge, and the third is far from both. The backdrop must
    // come through exactly in all three.
    for (const Rgba8 backdrop : {pixel(-50, 0), pixel(-150, 80), pixel(795, 445)})
        EXPECT_EQ(backdrop, (Rgba8{0, 0, 255, 255}));
}

// Draws the same picture twice, once whole and once with its clear parts left out, and compares
// both the look and the number of pixels filled. One without the other would prove little: an
// unchanged look could mean that nothing was left out, and fewer pixels could mean that something
// visible was lost.
TEST_F(UiTest, APictureDrawnLargeLeavesOutWhatIsClearInItAndLooksTheSame) {
    // A disc that fades to nothing at its rim, as a glow does; the interface's glow, white falling off by its stops,
    // which may be worked out instead of read; and rays, fourteen wedges that fade as they go out, with soft edges.
    // Each is added over blue, upright and turned.
    constexpr int Size = 256;
    constexpr float Spread = 0.12f;
    // Builds a square texture of one colour whose alpha comes from a function of the place, and
    // passes it through PNG encoding and the loader. The function receives places from about -1 to
    // 1 with y upwards.
    const auto paint = [](auto alphaAt, Rgba8 colour = {255, 200, 100, 255}) {
        Bitmap bitmap(Size, Size);
        for (int y = 0; y < Size; ++y)
            for (int x = 0; x < Size; ++x) {
                // Takes the middle of the texel and flips the row, as row 0 is the top. Column 0
                // becomes (0.5 - 128) / 128, about -0.996, so the samples lie evenly about the
                // centre.
                const Vec2 fromCentre = (Vec2(x + 0.5f, Size - y - 0.5f) - Size / 2.f) / (Size / 2.f);
                // In the corners the distance from the centre exceeds 1 and 1 minus it is
                // negative. Clamping turns that into an alpha of 0 instead of letting it wrap
                // around in eight bits.
                colour.a = uint8_t(std::lround(255 * clamp01(alphaAt(fromCentre))));
                bitmap.at(x, y) = colour;
            }
        return Texture::fromFile(bitmap.encodePng());
    };
    const std::unique_ptr<Texture> disc = paint([](Vec2 at) { return 1 - glm::length(at); });
    const std::unique_ptr<Texture> glow = paint(
        [](Vec2 at) {
            const float far = glm::length(at);
            // Straight lines between the stops 1, 0.55, 0.13 and 0 at distances 0, 0.35, 0.7 and
            // 1. Halfway along the second stretch, at 0.525, the alpha is 0.34, stored as 87. The
            // clamp in the last stretch holds the corners at 0.
            return far < 0.35f  ? glm::mix(1.f, 0.55f, far / 0.35f)
                   : far < 0.7f ? glm::mix(0.55f, 0.13f, (far - 0.35f) / 0.35f)
                                : glm::mix(0.13f, 0.f, clamp01((far - 0.7f) / 0.3f));
        },
        {255, 255, 255, 255});
    // Folds the circle onto one wedge. The angle is taken from straight up, and rounding it to a
    // multiple of the period, about 0.449 radians, finds the nearest wedge's middle. What remains
    // is compared with half the wedge's width, atan(0.12) or about 0.119 radians.
    const std::unique_ptr<Texture> rays = paint([&](Vec2 at) {
        const float period = 2 * Pi / 14;
        const float turn = std::atan2(at.x, at.y);
        const float fromMiddle = std::abs(turn - period * std::round(turn / period));
        const float halfWidth = std::atan(Spread);
        // Soft across its edge over a texel and a half, as a drawn edge is.
        const float edge = (halfWidth - fromMiddle) * glm::length(at) * (Size / 2.f) / 1.5f + 0.5f;
        // The angle left to the edge times the distance in texels is a length in texels, so the
        // soft edge is equally wide near the centre and at the rim. On the edge itself the value
        // is 0.5; the second factor fades the ray outwards.
        return clamp01(edge) * (1 - glm::length(at));
    });
    Sprite discSprite(disc.get(), {0, 0, Size, Size});
    Sprite raysSprite(rays.get(), {0, 0, Size, Size});
    Sprite glowSprite(glow.get(), {0, 0, Size, Size});
    // The blue sheet is shown before the additive picture, so it is drawn first and there is
    // something to add to.
    show(R"({rect: {size: [1600, 900]}, components: [{type: "Image", color: "#0000ff"}]})");
    const Ref<SceneObject> shown = show(R"({rect: {size: 640}, components: [{type: "Image", blend: "Additive"}]})");
    Image& image = *shown->getComponent<Image>();
    ASSERT_TRUE(headless().window().openGraphics());
    // Counting is a setting of Graphics and not of this test, so it is switched off again at the
    // end. The checks after this point are EXPECTs, which do not return early and skip that.
    Graphics::countPixels(true);
    const struct {
        const char* name;
        Sprite* sprite;
        // A plain function pointer, so the lambdas in the table cannot capture. They get the image
        // as an argument, and Spread can still be read in them because it is a constant
        // expression.
        void (*leaveOut)(Image&, bool);
        // For a disc the corners outside the circle make up 1 - pi / 4, about 21 percent of the
        // square, so 15 percent leaves a margin. The rays also leave out the gaps between the
        // wedges, which allows a much higher bound.
        double leftOutAtLeast;  ///< Of the pixels that the whole square fills.
    } cases[] = {
        {"disc", &discSprite, [](Image& image, bool isOn) { image.round = isOn; }, 0.15},
        {"glow", &glowSprite, [](Image& image, bool isOn) { image.round = image.glowFalloff = isOn; }, 0.15},
        {"rays", &raysSprite,
         [](Image& image, bool isOn) {
             image.wedges = isOn ? 14 : 0;
             image.wedgeSpread = Spread;
         },
         0.38},
    };
    // One image serves for the three cases, and a row's leaveOut touches just its own settings.
    // The settings are therefore cleared here first, or the disc's round would still be on while
    // the rays are measured.
    for (const auto& c : cases) {
        image.sprite = c.sprite;
        image.round = false;
        image.glowFalloff = false;
        image.wedges = 0;
        // Captures with the clear parts kept or left out and returns the picture with its pixel
        // count. The count is read after the capture because it belongs to the drawing just done.
        const auto drawn = [&](bool isLeftOut) {
            c.leaveOut(image, isLeftOut);
            Bitmap seen = Graphics::capture();
            return std::pair(std::move(seen), Graphics::statistics().pixelsFilled);
        };
        for (const float turn : {0.f, 10.f}) {
            shown->setRotationByEuler(0, 0, turn);
            // The texture is 256 wide, so 640 and 320 enlarge it and 40 shrinks it. Both sides of
            // that limit are needed, as different results are expected of them.
            for (const float side : {640.f, 320.f, 40.f}) {
                shown->rect()->setSizeDelta(Vec2(side));
                // With the image's alpha at 0 the count is taken as that of the rest of the scene.
                // Subtracting it from the whole count leaves the pixels of the square itself, to
                // which the share is applied.
                image.color.a = 0;
                const double backdropPixels = drawn(false).second;
                image.color.a = 1;
                const auto [whole, wholePixels] = drawn(false);
                const auto [leaner, leanerPixels] = drawn(true);
                int largest = 0;
                for (size_t index = 0; index < whole.pixels.size(); ++index)
                    for (const auto channel : {&Rgba8::r, &Rgba8::g, &Rgba8::b})
                        largest =
                            std::max(largest, std::abs(whole.pixels[index].*channel - leaner.pixels[index].*channel));
                // A difference of 1 in 255 is let through for rounding. The largest difference
                // over red, green and blue of the whole picture is kept, so a single wrong pixel
                // is enough to fail.
                EXPECT_LE(largest, 1) << c.name << " at " << side << ", turned " << turn;
                // Shrunk to a third of its size, it is drawn whole: its smaller copies reach beyond what it shows.
                const double leftOut = wholePixels - leanerPixels;
                // At 640 the square fills about 640 * 640 = 409,600 pixels, of which the disc must
                // spare more than 61,440. At 40 the two counts must be equal to the pixel.
                if (side > Size)
                    EXPECT_GT(leftOut, c.leftOutAtLeast * (wholePixels - backdropPixels)) << c.name << " at " << side;
                else
                    EXPECT_EQ(leftOut, 0) << c.name << " at " << side;
            }
        }
    }
    Graphics::countPixels(false);
}

/// Takes what a graphic hands a painter, as it hands it.
class Recorder final : public Painter {
public:
    explicit Recorder(const Camera& camera) : _camera(camera) {}

    struct Call {
        BatchState state;
        std::vector<BatchVertex> corners;

        // Compares the batch state and then the corners field by field, including their number.
        // Exact equality is meant: quads handed on again must be the same, not merely close.
        bool operator==(const Call& other) const {
            return state == other.state && std::ranges::equal(corners, other.corners, [](const auto& a, const auto& b) {
                       return a.position == b.position && a.uv == b.uv && a.color == b.color &&
                              a.outlineColor == b.outlineColor && a.edge == b.edge && a.softness == b.softness;
                   });
        }
    };
    std::vector<Call> calls;

    const Camera& camera() const override { return _camera; }
    // The span just refers to the caller's corners, so they are copied; a recording must still
    // hold the old values after the graphic has been changed and painted again.
    void drawQuads(const BatchState& state, std::span<const BatchVertex> corners) override {
        calls.push_back({state, {corners.begin(), corners.end()}});
    }
    // Triangles and meshes are not recorded. A graphic painted through them would leave calls
    // empty, which the test below refuses before it compares anything.
    void drawTriangles(const BatchState&, std::span<const BatchVertex>, std::span<const uint16_t>) override {}
    void drawMesh(const MeshDraw&) override {}

private:
    // Held by reference, so the camera must outlive the recorder. In the test it belongs to the
    // main canvas, while a recorder lasts for one painting.
    const Camera& _camera;
};

TEST_F(UiTest, AGraphicPaintedAgainAfterAChangeHandsOnWhatAFreshOneWould) {
    // A graphic hands on the quads that it made the frame before while nothing that they are made from has changed.
    // After each change it must hand on what one made afresh does, and something else than before the change.
    Bitmap bitmap(8, 8);
    std::ranges::fill(bitmap.pixels, Rgba8{255, 255, 255, 255});
    const std::unique_ptr<Texture> texture = Texture::fromFile(bitmap.encodePng());
    Sprite plain(texture.get(), {0, 0, 8, 8});
    Sprite part(texture.get(), {2, 2, 4, 4});
    Sprite framed(texture.get(), {0, 0, 8, 8}, {2, 2, 2, 2});
    const Camera& camera = *ui().getCanvasRect(CanvasType::Main)->object().getComponent<Canvas>()->camera;
    // Paints one graphic into a new recorder and returns what it handed over. The alpha and the
    // clip are passed in as arguments, which lets the rows for a group and a mask do without
    // either in the scene.
    const auto painted = [&](SceneObject& shown, float alpha = 1, std::optional<Rect> clip = std::nullopt) {
        Recorder recorder(camera);
        GraphicBrush(recorder, false).paint(*shown.getComponent<Graphic>(), alpha, clip);
        return recorder.calls;
    };
    const char* const image = R"({rect: {size: [200, 100]}, components: [{type: "Image", color: "#ff8000"}]})";
    const char* const gauge =
        R"({rect: {size: [200, 100]}, components: [{type: "Image", fill: "Horizontal", fillAmount: 0.8}]})";
    const char* const text = R"({rect: {size: [400, 100]}, components: [{type: "Text", text: "Kept"}]})";
    // A row changes the object, or the alpha and clip used for the second painting, or both. The
    // two rows with an empty change rely on the latter alone. The changes set fixed values and do
    // not add to old ones, since each is applied to two objects.
    const struct {
        const char* name;
        const char* json;
        std::function<void(SceneObject&)> change;
        float alpha = 1;
        std::optional<Rect> clip;
    } cases[] = {
        {"colour", image, [](SceneObject& it) { it.getComponent<Image>()->color = Color::rgb(0x00ff00); }},
        {"alpha", image, [](SceneObject& it) { it.getComponent<Image>()->setAlpha(0.5f); }},
        {"gradient", image,
         [](SceneObject& it) {
             it.getComponent<Image>()->gradient = ColorGradient::vertical(Color::rgb(0xffffff), Color::rgb(0));
         }},
        {"fill", gauge, [](SceneObject& it) { it.getComponent<Image>()->fillAmount = 0.3f; }},
        {"radial fill", gauge,
         [](SceneObject& it) {
             it.getComponent<Image>()->fill = Image::Fill::Radial;
             it.getComponent<Image>()->fillAmount = 0.6f;
         }},
        {"fill reversed", gauge, [](SceneObject& it) { it.getComponent<Image>()->fillReversed = true; }},
        {"sprite", image, [&](SceneObject& it) { it.getComponent<Image>()->sprite = &part; }},
        {"border", image,
         [&](SceneObject& it) {
             it.getComponent<Image>()->sprite = &framed;
             it.getComponent<Image>()->borderScale = 3;
         }},
        {"aspect", image,
         [&](SceneObject& it) {
             it.getComponent<Image>()->sprite = &plain;
             it.getComponent<Image>()->preserveAspect = true;
         }},
        {"moved", image, [](SceneObject& it) { it.setLocalPosition(Vec3(30, -20, 0)); }},
        {"turned", image, [](SceneObject& it) { it.setRotationByEuler(0, 0, 15); }},
        {"resized", image,
         [](SceneObject& it) {
             it.rect()->setSizeDelta({120, 60});
         }},
        {"parent scaled", image, [](SceneObject& it) { it.getParent()->setLocalScale(Vec3(1.25f, 0.75f, 1)); }},
        {"faded by its group", image, [](SceneObject&) {}, 0.4f},
        {"clipped by its mask", image, [](SceneObject&) {}, 1, Rect{0, 0, 850, 470}},
        {"words", text, [](SceneObject& it) { it.getComponent<Text>()->text = "Changed"; }},
        {"font size", text, [](SceneObject& it) { it.getComponent<Text>()->fontSize = 20; }},
        {"text colour", text, [](SceneObject& it) { it.getComponent<Text>()->color = Color::rgb(0x102030); }},
    };
    for (const auto& c : cases) {
        const Ref<SceneObject> kept = show(c.json);
        // The row that scales the parent alters something that outlives the shown object and that
        // the next rows share. The scale is noted here and put back after the comparison.
        const Vec3 parentScale = kept->getParent()->getLocalScale();
        const auto before = painted(*kept);
        // Two empty recordings would be equal, so without this check a graphic that draws nothing
        // could pass the comparison that follows.
        ASSERT_FALSE(before.empty()) << c.name;
        EXPECT_EQ(painted(*kept), before) << c.name << ": unchanged, it hands on the same";
        c.change(*kept);
        const auto after = painted(*kept, c.alpha, c.clip);
        // Guards the row itself: if the change made no difference to the quads, the comparison
        // with a fresh object would hold even for quads that were wrongly kept.
        EXPECT_NE(after, before) << c.name;
        const Ref<SceneObject> fresh = show(c.json);
        // The fresh object is changed before it is painted for the first time, so it has no
        // earlier quads to hand on. It hangs from the same parent at the same place, which is why
        // even the positions must match.
        c.change(*fresh);
        EXPECT_EQ(after, painted(*fresh, c.alpha, c.clip)) << c.name;
        kept->getParent()->setLocalScale(parentScale);
        kept->destroy();
        fresh->destroy();
        runFrames(1);
    }
}

// Covered lies under an image shown after it, and the last text stands 2000 units to the right
// where the view ends at 800. Ok is moved 200 to the side, so the covering image, which reaches to
// 50, leaves it free.
TEST_F(UiTest, QueriesListOnlyWhatAPlayerCouldReachAndRead) {
    show(R"({rect: {}, children: [
        {name: "Ok", rect: {}, position: [200, 0, 0], children: [
            {rect: {}, components: [{type: "Text", text: "<b>Yes</b>"}]},
            {name: "Touch", rect: {}, components: [{type: "FwUIButton"}]}]},
        {name: "Covered", rect: {}, components: [{type: "Button"}]},
        {rect: {}, components: [{type: "Image"}]},
        {rect: {}, position: [2000, 0, 0], components: [{type: "Text", text: "Away"}]}]})");
    const std::vector<ReachableButton> buttons = reachableButtons();
    ASSERT_EQ(buttons.size(), 1u);
    // The button component sits on the child Touch, yet the query answers with the name of its
    // parent. The text is reported without its bold tags, as a player reads it.
    EXPECT_EQ(buttons[0].name, "Ok");
    EXPECT_EQ(buttons[0].text, "Yes");
    EXPECT_EQ(buttons[0].center, at(200, 0));
    EXPECT_THAT(visibleTexts(), ElementsAre("Yes"));
}

// A stage's name running under its level, a note left over a window's words, a label over buttons that still answer:
// each is a text drawn over another, or over a control, that nothing hides.
TEST_F(UiTest, FindsATextOverAnotherOrOverAControlWhereNothingHidesIt) {
    constexpr std::string_view Name = R"({name: "Name", rect: {size: [400, 60]}, components: [
        {type: "Text", text: "Galleon Wreck"}]})";
    // Gives a label 200 wide centred at x. At 120 it spans 20 to 220 and meets the name, which
    // ends at 200; at 400 it starts at 300 and stays clear. Braces are doubled because fmt reads
    // single ones as its own.
    const auto level = [](int x) {
        return fmt::format(R"({{name: "Level", rect: {{size: [200, 60]}}, position: [{}, 0, 0], components: [
            {{type: "Text", text: "Lv.MAX"}}]}})",
                           x);
    };
    constexpr std::string_view Panel = R"({name: "Panel", rect: {size: [600, 200]}, components: [{type: "Image"}]})";
    constexpr std::string_view Pages = R"({name: "Pages", rect: {size: [600, 200]}, components: [{type: "Button"}]})";
    constexpr std::string_view Button = R"({name: "Go", rect: {size: [300, 100]},
        components: [{type: "Image"}, {type: "Button"}],
        children: [{rect: {size: [300, 100]}, components: [{type: "Text", text: "Go fishing"}]}]})";
    // A fish's picture in the book answers a touch a little beyond the round window that it draws.
    constexpr std::string_view Touch = R"({name: "Fish", rect: {size: [300, 100]}, components: [{type: "Button"}]})";
    // A fish's cell in a book: its button, and its name under it, half on the button.
    const std::string Cell = fmt::format(R"({{name: "Cell", rect: {{size: [300, 100]}}, children: [{}]}})", Button);
    // The name spans -80 to -20 in height and the button -50 to 50, so the upper 30 of the name's
    // 60 units lie on the button.
    const std::string NamedCell = fmt::format(
        R"({{name: "Cell", rect: {{size: [300, 100]}}, children: [{}, {{rect: {{size: [300, 60]}}, position: [0, -50, 0],
            components: [{{type: "Text", text: "Clownfish"}}]}}]}})",
        Button);
    // Children later in the list are drawn over earlier ones, so the order within a row decides
    // what is upper and what hides what. A panel between two texts hides the lower one and a panel
    // after them hides both; neither leaves an overlap to report.
    const struct {
        const char* what;
        std::vector<std::string> children;
        std::vector<std::string> overlaps;  ///< "upper over lower"
    } cases[] = {
        {"a level over the name", {std::string(Name), level(120)}, {"Lv.MAX over Galleon Wreck"}},
        {"a panel between them", {std::string(Name), std::string(Panel), level(120)}, {}},
        {"a panel over both", {std::string(Name), level(120), std::string(Panel)}, {}},
        {"side by side", {std::string(Name), level(400)}, {}},
        {"a shadow under its own words", {std::string(Name), std::string(Name)}, {}},
        {"a button and its own label", {std::string(Button)}, {}},
        {"words over another's button", {std::string(Cell), level(150)}, {"Lv.MAX over Go"}},
        {"a cell's own name over its button's edge", {std::string(Cell), std::string(NamedCell)}, {}},
        {"words on a touch area's face", {std::string(Pages), level(0)}, {}},
        {"words over a touch that draws nothing", {std::string(Touch), level(150)}, {}},
    };
    for (const auto& c : cases) {
        // Each row's pieces hang from one root, so destroying it clears them together. The frame
        // after that comes before the next row is shown, and so the texts of two rows do not meet.
        const Ref<SceneObject> shown =
            show(fmt::format(R"({{rect: {{}}, children: [{}]}})", fmt::join(c.children, ", ")));
        std::vector<std::string> found;
        for (const TextOverlap& overlap : overlappingTexts())
            found.push_back(overlap.upper + " over " + overlap.lower);
        EXPECT_EQ(found, c.overlaps) << c.what;
        shown->destroy();
        runFrames(1);
    }
}

// The window's Dim fills the view and its group is switched between answering and not. Dim must
// keep stopping touches in both states, or a tap on a window on its way in would fall through to
// the button below.
TEST_F(UiTest, AWindowThatIsNotInteractableCoversWhatIsBelowAndAnswersNothing) {
    const Ref<SceneObject> below = show(R"({rect: {}, components: [{type: "Button"}]})");
    const Ref<SceneObject> window = show(R"({rect: {}, components: [{type: "CanvasGroup", interactable: false}],
        children: [{name: "Dim", rect: {size: [1600, 900]}, components: [{type: "Image"}]},
                   {name: "Ok", rect: {size: 100}, components: [{type: "Button"}]}]})",
                                         CanvasType::Front);
    int belowClicks = 0, okClicks = 0;
    below->getComponent<Button>()->onClick.add({below, [&] { ++belowClicks; }});
    window->find("Ok")->getComponent<Button>()->onClick.add({window, [&] { ++okClicks; }});
    CanvasGroup& group = *window->getComponent<CanvasGroup>();
    const struct {
        bool interactable, goesOutWhileHeld;
        int ok;
        size_t reachable;
    } cases[] = {
        {false, false, 0, 0},  // coming in: a tap reaches neither the window's button nor what it covers
        {true, false, 1, 1},   // in: its own button answers
        {true, true, 0, 1},    // a press that outlasts the window's going gives no click
    };
    for (const auto& c : cases) {
        group.interactable = c.interactable;
        okClicks = 0;
        // Asked before the press, so the last row still finds one button although the window stops
        // answering a moment later.
        EXPECT_EQ(reachableButtons().size(), c.reachable) << c.interactable;
        touchDown(at(0, 0));
        if (c.goesOutWhileHeld)
            group.interactable = false;
        touchUp();
        EXPECT_EQ(okClicks, c.ok) << c.interactable << c.goesOutWhileHeld;
        // The point is 300 to the left, clear of the Ok button that reaches to 50, so it is Dim
        // itself that is seen to take the touch.
        EXPECT_THAT(namesUnder(at(-300, 0)), testing::Contains("Dim"));
    }
    // This count is not reset between the rows, so one check at the end covers all three.
    EXPECT_EQ(belowClicks, 0);
}

// The two buttons are of the same size in the same place, with the window's in front. The finger
// does not move, so what differs between the rows is just which button was there when it came
// down.
TEST_F(UiTest, APressBegunBeforeAButtonCameIsNotItsClick) {
    // A finger that came down for what was there before (the water, a rod) and lifts once a window has come over it
    // presses nothing; a press begun on the window's button after it came does.
    const Ref<SceneObject> below = show(R"({rect: {}, components: [{type: "Button"}]})");
    const Ref<SceneObject> window = show(R"({rect: {}, children: [
        {name: "Ok", rect: {size: 100}, components: [{type: "Button"}]}]})",
                                         CanvasType::Front);
    int belowClicks = 0, okClicks = 0;
    below->getComponent<Button>()->onClick.add({below, [&] { ++belowClicks; }});
    window->find("Ok")->getComponent<Button>()->onClick.add({window, [&] { ++okClicks; }});
    const struct {
        bool belowShown, windowShownAtPress;
        int below, ok;
    } cases[] = {
        {false, false, 0, 0},  // the press met nothing
        {true, false, 0, 0},   // the press was for the button below
        {true, true, 0, 1},    // the window was there first
    };
    for (const auto& c : cases) {
        belowClicks = okClicks = 0;
        below->setActive(c.belowShown);
        window->setActive(c.windowShownAtPress);
        // The frame lets the new visibility take hold before the press. The window is then shown,
        // with another frame, while the finger is still down, so the lift meets Ok in all the
        // rows.
        runFrames(1);
        touchDown(at(0, 0));
        window->setActive(true);
        runFrames(1);
        touchUp();
        EXPECT_EQ(belowClicks, c.below) << c.belowShown << c.windowShownAtPress;
        EXPECT_EQ(okClicks, c.ok) << c.belowShown << c.windowShownAtPress;
    }
}

// The text holds a glyph that is missing and is also too long for its square of 100. After five
// frames each problem is still listed once, so drawing on does not repeat them.
TEST_F(UiTest, OverflowAndMissingGlyphsAreProblems) {
    show(R"({rect: {}, components: [{type: "Text", text: "Far too long 🐟"}]})");
    runFrames(5);
    EXPECT_THAT(Problems::take(), ElementsAre(HasSubstr("U+1F41F"), HasSubstr("overflows")));
}

// The heights depend on each other in turn: the column's width decides how Words wraps, that
// decides its height, and that decides the column's own height and where Last stands. All of it
// must be right after a single frame.
TEST_F(UiTest, NestedLayoutsSettleInOneFrame) {
    const Ref<SceneObject> column = show(R"({rect: {size: [300, 0]}, components: [
        {type: "VerticalLayoutGroup", spacing: 10, padding: {top: 40}, stretchChildren: true},
        {type: "ContentSizeFitter", height: true}], children: [
        {name: "Words", rect: {}, components: [{type: "Text", fontSize: 20, wrap: true}, {type: "ContentSizeFitter", height: true}]},
        {name: "Hidden", active: false, rect: {}},
        {name: "Last", rect: {}}]})");
    column->find("Words")->getComponent<Text>()->text = "A line that is too long for one row of this column";
    runFrames(1);
    const float twoLines = 52;
    EXPECT_NEAR(column->rect()->getSize().y, 40 + twoLines + 10 + 100, 0.1f);
    // Last's middle is 40 + 52 + 10 + 50 = 152 below the top of the column, and negative because y
    // runs upwards.
    EXPECT_NEAR(column->find("Last")->rect()->getAnchoredPosition().y, -(40 + twoLines + 10 + 50), 0.1f);
}

TEST_F(UiTest, ABackdropCoversTheScreenAtEveryShapeKeepingItsOwn) {
    const Ref<SceneObject> sea = show(R"({rect: {size: [2200, 1240]}, components: [{type: "CoverFitter"}]})");
    const Ref<SceneObject> small = show(R"({rect: {size: [800, 450]}, components: [{type: "CoverFitter"}]})");
    // The window, then what each backdrop becomes: back at 16:9 the sea is as drawn again.
    const struct {
        Vec2 pixels, sea, small;
    } cases[] = {{{1280, 720}, {2200, 1240}, {1600, 900}},
                 {{900, 860}, {2712.5f, 1528.9f}, {2718.0f, 1528.9f}},
                 {{1024, 768}, {2200, 1240}, {2133.3f, 1200}},
                 {{1680, 720}, {2200, 1240}, {2100, 1181.3f}},
                 {{1600, 900}, {2200, 1240}, {1600, 900}}};
    for (const auto& c : cases) {
        headless().window().resize(static_cast<int>(c.pixels.x), static_cast<int>(c.pixels.y));
        runFrames(2);
        for (const auto& [backdrop, expected] : {std::pair{sea, c.sea}, std::pair{small, c.small}}) {
            const Vec2 size = backdrop->rect()->getSize();
            EXPECT_NEAR(size.x, expected.x, 0.5f) << c.pixels.x << "x" << c.pixels.y;
            EXPECT_NEAR(size.y, expected.y, 0.5f) << c.pixels.x << "x" << c.pixels.y;
        }
    }
}

// Shows a window of 400 units on a content of 2000, which leaves 1600 to scroll. The content is
// itself a button, so the tests can tell a tap from a drag by the clicks.
class ScrollTest : public UiTest {
protected:
    ScrollTest() {
        _view->find("Content")->getComponent<Button>()->onClick.add({_view, [this] { ++_clicks; }});
    }

    // The content hangs by its top edge from the top of the view, so its position is the distance
    // scrolled: 0 at the start and 1600 at the end.
    float scrolled() const { return _scroll->content->getAnchoredPosition().y; }

    const Ref<SceneObject> _view = show(R"({rect: {size: 400}, components: [{type: "RectMask"},
        {type: "ScrollRect", content: "Content", scrollbar: "Bar"}], children: [
        {name: "Content", rect: {anchorMin: [0.5, 1], anchorMax: [0.5, 1], pivot: [0.5, 1], size: [400, 2000]},
         components: [{type: "Button"}]},
        {name: "Bar", rect: {size: [20, 400]}, position: [190, 0, 0], components: [{type: "Scrollbar"}]}]})");
    // Members are initialised in the order of their declaration, so the view must stay above this
    // line, which looks it up. The constructor's body runs after both.
    const Ref<ScrollRect> _scroll = _view->getComponent<ScrollRect>();
    int _clicks = 0;
};

TEST_F(ScrollTest, FollowsTheFingerThroughAButtonAndCoastsOn) {
    tap(at(0, 0));
    EXPECT_EQ(_clicks, 1);
    // The finger goes up by 200 and the content follows by as much. The click count is checked
    // again later to show that the button gave up the press once it became a drag.
    drag(at(0, -100), at(0, 100));
    EXPECT_NEAR(scrolled(), 200, 0.1f);
    touchUp();
    runFrames(10);
    EXPECT_GT(scrolled(), 250);
    EXPECT_EQ(_clicks, 1);
}

TEST_F(ScrollTest, SpringsBackFromItsLimit) {
    drag(at(0, 100), at(0, -100));
    // The content is already at its top, so pulling it 200 further down meets resistance: it gives
    // way by more than 20 but by less than 150. After the finger lifts it must return to 0.
    EXPECT_THAT(scrolled(), testing::AllOf(testing::Lt(-20), testing::Gt(-150)));
    touchUp();
    runSeconds(1.5f);
    EXPECT_NEAR(scrolled(), 0, 0.1f);
}

TEST_F(ScrollTest, MovesByWheelScrollbarAndCode) {
    send(WheelTurn{-1, at(0, 0)});
    EXPECT_NEAR(scrolled(), _scroll->wheelStep, 0.1f);
    // The bar is 400 high, from -200 to 200, so this tap is 5 units from its lower end and takes
    // the content to the end of its 1600.
    tap(at(190, -195));
    EXPECT_NEAR(scrolled(), 1600, 0.1f);
    _scroll->setVerticalNormalizedPosition(0.75f);
    runFrames(1);
    // The normalised position counts from the bottom and the bar's value from the top, so 0.75
    // reads as 1 - 0.75 = 0.25. The bar is read after a frame has run.
    EXPECT_NEAR(_scroll->scrollbar->getValue(), 0.25f, 1e-3f);
}

// Setting 2 is held to the upper limit and heard as 1; setting 1 after that changes nothing and is
// not heard. The tap lies 100 along a slider of 400, which gives 0.25 and a fill 100 wide.
TEST_F(UiTest, SliderNotifiesAtOnceOfEveryRealChange) {
    const Ref<Slider> slider = show(R"({rect: {size: [400, 80]}, components: [{type: "Slider", fill: "Fill"}],
        children: [{name: "Fill", rect: {size: 0}}]})")
                                   ->getComponent<Slider>();
    std::vector<float> heard;
    slider->onValueChanged.add({slider, [&](float value) { heard.push_back(value); }});
    slider->setValue(2);
    slider->setValue(1);
    tap(at(-100, 0));
    EXPECT_THAT(heard, ElementsAre(1, testing::FloatNear(0.25f, 1e-3f)));
    EXPECT_NEAR(slider->fill->getSize().x, 100, 0.1f);
}

// The limit of 5 cuts the six typed characters to "<b>魚た". Left puts the caret before the last of
// them and Backspace takes away the one before it. The tap 300 above is outside the field, whose
// half height is 40, and ends the typing, so neither "no" nor "x" arrives.
TEST_F(UiTest, InputFieldTakesTypingOnlyWhileFocused) {
    const Ref<InputField> field = show(R"({rect: {size: [600, 80]}, components: [{type: "Text"},
        {type: "InputField", textComponent: ".", characterLimit: 5}]})")
                                      ->getComponent<InputField>();
    field->textComponent->raycastTarget = true;
    send(TextEntry{"no"});
    tap(at(0, 0));
    send(TextEntry{"<b>魚たち"});
    send(KeyPress{Key::Left});
    send(KeyPress{Key::Backspace});
    tap(at(0, 300));
    send(TextEntry{"x"});
    EXPECT_EQ(field->getText(), "<b>た");
    EXPECT_THAT(visibleTexts(), ElementsAre("<b>た"));
    EXPECT_FALSE(headless().window().isTakingText());
}

TEST_F(UiTest, InputFieldKeepsTheOrderOfKeysAndLettersWithinAFrame) {
    // A quick hand, or a slow frame, brings a letter and the keys around it together.
    const Ref<InputField> field = show(R"({rect: {size: [600, 80]}, components: [{type: "Text"},
        {type: "InputField", textComponent: "."}]})")
                                      ->getComponent<InputField>();
    field->textComponent->raycastTarget = true;
    tap(at(0, 0));
    // The events go to the window with no frame between them. Step by step: Angler becomes Angl,
    // then AnglW; Home and x give xAnglW, Delete takes the A, and End puts the mark last. Handling
    // letters and keys in separate passes would give something else.
    for (const WindowEvent& event : std::initializer_list<WindowEvent>{
             TextEntry{"Angler"}, KeyPress{Key::Backspace}, KeyPress{Key::Backspace}, TextEntry{"W"},
             KeyPress{Key::Home}, TextEntry{"x"}, KeyPress{Key::Delete}, KeyPress{Key::End}, TextEntry{"!"}})
        headless().window().send(event);
    runFrames();
    EXPECT_EQ(field->getText(), "xnglW!");
}

// Once a character is refused as not fitting, the rest of that typing goes too, so a text ends where it stopped
// fitting; the player's next edit, a key or a touch, lets typing in again. The caret shows steadily all the while.
TEST_F(UiTest, InputFieldTakesNothingMoreOnceFullUntilThePlayerEdits) {
    const Ref<InputField> field = show(R"({rect: {size: [600, 80]}, components: [{type: "Text"},
        {type: "InputField", textComponent: "."}]})")
                                      ->getComponent<InputField>();
    field->textComponent->raycastTarget = true;
    // Room for five: a space takes two, an asterisk no room at all.
    field->accepts = {field, [](std::u32string_view text) {
                          if (text.find(U'*') != std::u32string_view::npos)
                              return InputField::Verdict::Drop;
                          const auto width = std::ssize(text) + std::ranges::count(text, U' ');
                          return width > 5 ? InputField::Verdict::Full : InputField::Verdict::Take;
                      }};
    tap(at(0, 0));
    // The steps share one field, so the text, the caret and the state of being full carry over.
    // Step three is refused though "abcdf" would have room. In the last step the caret is still at
    // the start, where Delete makes room by removing the a; z fits in its place and q does not.
    const struct {
        std::vector<WindowEvent> events;
        const char* text;
    } steps[] = {
        {{TextEntry{"a*b*c"}}, "abc"},  // a character dropped alone lets the next one in
        {{TextEntry{"d e"}}, "abcd"},   // the space does not fit, and the "e" after it is not taken
        {{TextEntry{"f"}}, "abcd"},     // nor is anything typed later
        {{KeyPress{Key::Backspace}, TextEntry{"xy"}}, "abcxy"},  // an edit lets typing in again
        {{KeyPress{Key::Home}, TextEntry{"zq"}}, "abcxy"},
        {{KeyPress{Key::Delete}, TextEntry{"zq"}}, "zbcxy"},
    };
    for (const auto& step : steps) {
        for (const WindowEvent& event : step.events)
            headless().window().send(event);
        runFrames(45);
        EXPECT_EQ(field->getText(), step.text);
        EXPECT_TRUE(field->textComponent->caret.has_value()) << "the caret never blinks out while typing is taken";
    }
    tap(at(0, 300));
    EXPECT_FALSE(field->textComponent->caret.has_value());
}

// Finds the caret by its colour in a captured picture and compares its middle with the left edge
// of the second letter.
TEST_F(UiTest, TheCaretStandsOnTheSeamBetweenLettersInItsOwnColour) {
    const Ref<Text> text = show(R"({rect: {size: [800, 300]}, components: [
        {type: "Text", text: "HH", fontSize: 200, alignment: "Center", caretColor: "#ff0000"}]})")
                               ->getComponent<Text>();
    text->caret = 1;
    runFrames(1);
    ASSERT_TRUE(headless().window().openGraphics());
    const Bitmap picture = Graphics::capture();
    // The canvas is drawn a unit to a pixel, about the picture's centre.
    const float seam = 800 + text->getCharacterBounds(1).x;
    // The limits start crossed over, so if no red pixel is found right stays below left and the
    // assertion below stops the test before the average is used.
    int left = picture.width, right = -1;
    for (int x = 0; x < picture.width; ++x) {
        // Row 450 is the middle of the picture, where the centred text and its caret stand. Asking
        // for little green and blue keeps a light letter from being taken for the red caret.
        const Rgba8 pixel = picture.at(x, 450);
        if (pixel.r > 200 && pixel.g < 60 && pixel.b < 60) {
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    ASSERT_GE(right, left) << "no caret of its own colour";
    EXPECT_NEAR((left + right) / 2.f, seam, 2);
}

}  // namespace
}  // namespace tide
