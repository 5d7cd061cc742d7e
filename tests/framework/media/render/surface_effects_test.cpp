/*
 * Tests two effects on objects built from short JSON layouts: a scrolling image and a pulse that
 * fades an object out. Field names in the layouts must match the components' own spelling, odd as
 * it is. Frames are then stepped and the result is read from the material.
 */
#include "engine/scene/template.h"
#include "engine/serial/json.h"
#include "engine/ui/image.h"
#include "framework/media/render/pulse_shader_controller.h"
#include "support/script_test.h"

namespace tide {
namespace {

class SurfaceEffectsTest : public ScriptTest {
protected:
    static Ref<SceneObject> make(std::string_view layout) {
        return Template::build(parseJson(layout).value(), "test")->instantiate();
    }
};

TEST_F(SurfaceEffectsTest, AnImageThatScrollsWithoutRepeatStopsAtTheEdge) {
    const auto image = make(R"({"rect": {}, "components": [
        {"type": "Image"}, {"type": "FwUVScroll", "_scrollSpeed": [0.3, 0], "_isRepeat": false}]})");
    // At 0.3 a frame the fourth step would reach 1.2, so ten frames are enough to hit the edge and
    // show that the offset stays at 1.
    runFrames(10);
    EXPECT_EQ(image->getComponent<Image>()->material->mainTextureOffset(), Vec2(1, 0));
}

TEST_F(SurfaceEffectsTest, APulseHoldsFadesHidesAndCanBeRepeated) {
    const auto object = make(R"({"components": [
        {"type": "MeshRenderer", "mesh": "plane", "materials": [{"shader": "pulse"}]},
        {"type": "PulseShaderController", "_rendrer": "."}]})");
    const auto pulse = object->getComponent<PulseShaderController>();
    const auto alpha = [&] { return object->getComponent<Renderer>()->sharedMaterial()->getFloat("_Alpha"); };
    // A pulse that nobody has played hides its object by itself.
    runFrames(3);
    EXPECT_FALSE(object->isActive());

    pulse->play({.fadeTime = 1, .fadeEndTime = 1});
    // Ignored, because a pulse is already playing; with 100 seconds taken over, the rounds below
    // would not end in time.
    pulse->play({.fadeTime = 100});
    // The pulse holds for one second and fades for one. After 55 frames it still holds, after 91
    // it is about halfway through the fade, and after 126 it is over. The second round proves that
    // repeat uses the same times again.
    for (int round = 0; round < 2; ++round) {
        runFrames(55);
        EXPECT_EQ(alpha(), 1);
        runFrames(36);
        EXPECT_NEAR(alpha(), 0.5f, 0.03f);
        runFrames(35);
        EXPECT_FALSE(pulse->isPlaying());
        EXPECT_FALSE(object->isActive());
        pulse->repeat();
    }
}

}  // namespace
}  // namespace tide
