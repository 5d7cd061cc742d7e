/*
 * Checks how a seat's controls turn raw pad changes into roles with held, repeat and long-press
 * states. The fixture sends a change through the engine, then updates the seat, which counts in
 * updates and not in seconds. A test must therefore pair each further frame with one seat update,
 * and a role repeats or reads as a long press only after it has been registered for that.
 */
#include <gtest/gtest.h>

#include "framework/input/fw_input_manager.h"
#include "framework/script/fw_script_manager.h"
#include "play/pad/pad_player_controll.h"
#include "support/engine_test.h"

namespace tide {
namespace {

using Pad = PadPlayerControll::Pad;
using FwInputDef::PadId;

/// Steps the scripts, as the application root does.
class ScriptPump final : public Component {
    void onAwake() override { requestFrameCalls(); }
    void onUpdate() override {
        FwScriptManager::Instance().registerReserveScript();
        FwScriptManager::Instance().updateScriptPrepare();
        FwScriptManager::Instance().callUpdate(UpdateType::Update);
    }
};

/// The first pad of the machine, read by a seat's controls once a frame.
class PadPlayerControllTest : public EngineTest {
protected:
    PadPlayerControllTest() {
        root->addComponent<ScriptPump>();
        input = root->addComponent<FwInputManager>();
        runFrames(3);
    }

    /// Holds a control down, or lets it go, and runs a frame.
    void set(PadControl control, float value) {
        send(PadChange{0, control, value});
        seat.update();
    }
    /// The updates, counted from the first held one, in which the role pulsed.
    std::vector<int> pulses(Pad role, int frames) {
        // Call this straight after set(), which has already made the first held update. Frame 0 is
        // read as it stands; another update there would shift every number by one.
        std::vector<int> found;
        for (int frame = 0; frame < frames; ++frame) {
            if (frame > 0) {
                runFrames(1);
                seat.update();
            }
            if (seat.isPadRepTrig(role))
                found.push_back(frame);
        }
        return found;
    }

    Ref<SceneObject> root = SceneObject::create("Root");
    Ref<FwInputManager> input;
    // Members are built before the constructor's body runs, so this seat exists before the input
    // manager is added to the root.
    PadPlayerControll seat{PadId::No1};
};

TEST_F(PadPlayerControllTest, AHeldRepeatRolePulsesAtOnceAfterTwentyAndThenEveryEighth) {
    seat.addKeyRepButton(Pad::SelLeft);
    set(PadControl::LeftStickX, -1);
    // The first repeat comes at 20 and then every 8 updates: 28, 36, 44. The next would be 52,
    // past the 45 watched.
    EXPECT_EQ(pulses(Pad::SelLeft, 45), (std::vector<int>{0, 20, 28, 36, 44}));
    EXPECT_FALSE(seat.isPadRepTrig(Pad::SelRight));

    // Let go for one update, and the count starts again.
    set(PadControl::LeftStickX, 0);
    EXPECT_FALSE(seat.isPadRepTrig(Pad::SelLeft));
    set(PadControl::LeftStickX, -1);
    EXPECT_EQ(pulses(Pad::SelLeft, 21), (std::vector<int>{0, 20}));
}

TEST_F(PadPlayerControllTest, TheDecisionButtonNeverRepeatsThoughItsStandInDoes) {
    // South and Right both drive this role. South reads as held but gives no pulse, not even on
    // its first update, while Right pulses at 0 and 20 like other repeat roles.
    seat.addKeyRepButton(Pad::RodDecision);
    set(PadControl::South, 1);
    EXPECT_TRUE(seat.isPad(Pad::RodDecision));
    EXPECT_TRUE(pulses(Pad::RodDecision, 30).empty());
    set(PadControl::South, 0);
    set(PadControl::Right, 1);
    EXPECT_EQ(pulses(Pad::RodDecision, 21), (std::vector<int>{0, 20}));
}

TEST_F(PadPlayerControllTest, ALongPressLastsFromTheTwentiethUpdateToTheOneAfterTheRelease) {
    seat.addLongPressButtorn(Pad::Cansel);
    set(PadControl::East, 1);
    // The set() above was held update 1. Each pass checks one update and then makes the next, so
    // the loop checks 1 to 19 and leaves the seat on the twentieth.
    for (int held = 1; held < 20; ++held) {
        EXPECT_FALSE(seat.isLongPress(Pad::Cansel)) << held;
        runFrames(1);
        seat.update();
    }
    EXPECT_TRUE(seat.isLongPress(Pad::Cansel));
    set(PadControl::East, 0);
    // The set() above has already updated the seat with the button up, so the long press ends one
    // update later than the hold.
    EXPECT_TRUE(seat.isLongPress(Pad::Cansel)) << "the update of the release still reads as long";
    runFrames(1);
    seat.update();
    EXPECT_FALSE(seat.isLongPress(Pad::Cansel));
    EXPECT_FALSE(seat.isLongPress(Pad::Medal)) << "a role that was never asked for";
}

TEST_F(PadPlayerControllTest, ASeatWithoutAPadHearsNothing) {
    PadPlayerControll nobody(PadId::Invalid);
    set(PadControl::East, 1);
    // The first seat hears the press, which shows that the button did reach the machine's pad.
    EXPECT_TRUE(seat.isPadTrig(Pad::Cansel));
    EXPECT_FALSE(nobody.isValid());
    EXPECT_FALSE(nobody.isPadTrig(Pad::Cansel));
    EXPECT_FALSE(nobody.isPad(Pad::Cansel));
}

}  // namespace
}  // namespace tide
