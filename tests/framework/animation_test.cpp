/*
 * Plays three small clips on an object with one child, "Arm", and checks the pose, the events
 * heard and the animator's state. The fixture builds the object from JSON, adds a listener for the
 * clip events and runs one frame before a test starts. Tests then start clips by index and advance
 * time in fixed steps, so poses can be compared as exact numbers.
 */
#include "engine/core/problems.h"
#include "engine/scene/template.h"
#include "engine/serial/json.h"
#include "framework/media/render/animation/fw_playable_animator.h"
#include "support/script_test.h"

namespace tide {
namespace {

struct EventLog : Component, AnimationEventReceiver {
    void onAnimationEvent(const AnimationEvent& event) override { heard += event.text; }
    std::string heard;
};

class Animation : public ScriptTest {
protected:
    enum Clip { Slide, Bob, Hold };

    Animation() {
        const auto layout = parseJson(R"({"components": [{"type": "FwPlayableAnimator", "_animClipList": [
            {"tracks": {"Arm:+position.x": [[0, 0], [1, 8]], "Arm:active": [[0, true], [0.9, false]]},
             "events": [{"time": 0, "text": "a"}, {"time": 1, "text": "z"}]},
            {"loop": true, "tracks": {"Arm:position.y": [[0, 0], [0.5, 4]]}, "events": [{"time": 0.25, "text": "b"}]},
            {"length": 2, "tracks": {"Arm:position.x": 0}}]}],
            "children": [{"name": "Arm", "position": [100, 0, 0]}]})");
        object = Template::build(*layout, "test")->instantiate();
        animator = object->getComponent<FwPlayableAnimator>();
        log = object->addComponent<EventLog>();
        runFrames(1);
    }

    // A step of 0.125 is exact in binary, so times add up without rounding. Pass multiples of it:
    // the cast drops any remainder.
    static void run(float seconds) { runFrames(static_cast<int>(seconds * 8), 0.125f); }
    Vec3 arm() const { return object->find("Arm")->getLocalPosition(); }

    Ref<SceneObject> object;
    Ref<FwPlayableAnimator> animator;
    Ref<EventLog> log;
};

TEST_F(Animation, AClipPlaysThroughWhileHiddenAndItsCallbackMayStartTheNext) {
    object->setActive(false);
    animator->setAnimationEndedCallback({object, [&](int ended) { animator->play(ended + 1); }});
    animator->play(Slide);
    run(0.5f);
    EXPECT_EQ(arm().x, 104);
    run(0.5f);
    EXPECT_FALSE(object->find("Arm")->isActive());
    run(1.5f);
    EXPECT_EQ(arm().x, 108);
    EXPECT_EQ(animator->getCurrentAnimIndex(), Bob);
    EXPECT_TRUE(animator->isPlayingAnimation());
    EXPECT_TRUE(animator->isOneLoopAnimationEnd());
    // Slide gives "a" and "z" once; Bob, looping every 0.5 s, gives "b" three times in 1.5 s.
    EXPECT_EQ(log->heard, "azbbb");
}

TEST_F(Animation, ACrossFadeSharesTheWeightAndAPauseFreezesIt) {
    animator->play(Slide, 1);
    animator->crossFade(Hold, 1.f);
    run(0.25f);
    animator->pauseScript(true);
    run(1);
    EXPECT_EQ(animator->getAnimationWeight(Hold), 0.25f);
    // Slide rests at its end, 108, with weight 0.75, and Hold gives 0: 108 * 0.75 = 81.
    EXPECT_EQ(arm().x, 81);
    animator->pauseScript(false);
    run(2.25f);
    EXPECT_EQ(arm().x, 0);
    EXPECT_FALSE(animator->isPlayingAnimation());
}

TEST_F(Animation, StoppingAtAFramePosesItAndAMissingClipIsAProblem) {
    animator->play(Slide);
    animator->stopAnimationFrame(0.25f);
    run(2);
    // A quarter into Slide: 100 + 8 * 0.25.
    EXPECT_EQ(arm().x, 102);
    EXPECT_TRUE(animator->isPlayingAnimation());
    Problems::setEcho(false);
    // Clips run from 0 to 2.
    animator->play(3);
    EXPECT_EQ(Problems::all().size(), 1u);
}

}  // namespace
}  // namespace tide
