/*
 * Builds every clip of a kind of animal from its gait. Each action is a function from phase, 0 to
 * 1 through the clip, to a `Moment`, and a `Choreographer` joins it with the gait's steady stroke.
 * The result is split in two: `animate` poses the bones from stroke, curl, lean, roll, pitch and
 * size, while `describePath` samples yaw and mouth position into curves of the clip list.
 * `makeMotionSet` runs both for each action under one clip name, which ties a list entry to its
 * clip.
 */
#include "bake/fish/motions.h"

#include <cmath>

#include "bake/fish/paint.h"
#include "bake/fish/rig.h"

namespace tide::bake::fish {
namespace {

// Clips get at least two strokes' worth of keys, so one with a single stroke has 16 and one with
// four has 32.
constexpr int KeysPerStroke = 8;
// Counts intervals, so a curve that varies has 25 keys, the first at time 0 and the last at the
// clip's end.
constexpr int PathKeys = 24;
// The game repeats the end of the catch clip, so that much of it must hold whole strokes.
constexpr float CatchLoop = 5.f / 6;
constexpr float LongCatchLoop = 4.f / 3;

/// What the animal does at one moment of a clip, beside its steady stroke. Distances are body lengths.
struct Moment {
    // The limbs follow it up to 1.2 and the spine without a limit.
    float effort = 1;  ///< Multiplies the stroke.
    float curl = 0;    ///< Towards its right; 1 is a tight turn.
    // The product with the gait's lean is capped at 88 degrees.
    float lean = 0;    ///< As a share of the gait's.
    float roll = 0;
    float pitch = 0;  ///< Nose down.
    float size = 1;   ///< Seen from straight above, depth only shows as size.
    // Degrees. Yaw and mouth go into the clip list's path and turn or move no bone.
    float yaw = 0;
    Vec3 mouth{0};
};

/// One clip, for any gait.
struct Action {
    std::string type;
    // Seconds. A looping clip is divided by the gait's tempo, while one that plays once keeps its
    // length and changes its number of strokes instead.
    float length;
    float strokes;  ///< In a second, at a tempo of 1.
    bool loops;
    std::function<Moment(float phase)> momentAt;
    std::optional<float> shakeAt{};  ///< The phase at which a monster shakes the phone.
};

float wave(float phase) {
    return std::sin(2 * Pi * phase);
}

/// 0 at both ends and 1 in the middle.
float arch(float phase) {
    // The clamp keeps it flat at 0 outside the range, which `charge` relies on when it passes
    // phases from before and after its leap.
    return std::sin(Pi * clamp01(phase));
}

/// From 0 to 1 between two phases.
float ramp(float phase, float from = 0, float to = 1) {
    // Eases in and out and holds its end values outside the range. Bounds beyond 0..1 start or end
    // a clip in mid-movement: `ramp(0, -1, 1)` is already 0.5. The two must differ, as their
    // distance is a divisor.
    return softStep(phase, (from + to) / 2, (to - from) / 2);
}

/// Where the mouth is when the animal has turned about its middle.
Vec3 swungBy(float yaw) {
    // The path is that of the mouth, so a turn about the middle has to move it. At 0 degrees the
    // shift is zero, and at 180 the mouth ends two `MiddleOfFish` behind its start.
    return (fromEuler(0, yaw, 0) * AxisForward - AxisForward) * MiddleOfFish;
}

// The length is one stroke exactly, and stays so at any tempo because length and rate change
// inversely. The moment is constant, so the path's curves shrink to single numbers.
Action steady(std::string type, float strokes, Moment moment) {
    return {std::move(type), 1 / strokes, strokes, true, [moment](float) { return moment; }};
}

Action turn(std::string type, float length, float degrees) {
    return {std::move(type), length, 2, false, [degrees](float phase) {
                const float yaw = degrees * ramp(phase);
                // Curls most halfway and is straight again at both ends. A turn of 45 degrees
                // peaks at 0.5, and one of 180 would give 2 but is held at 1.
                const float curl = arch(phase) * std::clamp(degrees / 90, -1.f, 1.f);
                return Moment{.effort = 0.7f, .curl = curl, .yaw = yaw, .mouth = swungBy(yaw)};
            }};
}

/// It leaps at the bite and whips round with the float in its mouth.
Action strike(std::string type, float degrees) {
    const auto momentAt = [degrees](float phase) {
        // Leaves `mouth` at zero, so the body swings about the mouth and not about its middle as
        // in `turn`.
        return Moment{.effort = 1.8f,
                      .curl = std::copysign(arch(phase), degrees) * 0.8f,
                      .lean = ramp(phase, 0, 0.4f),
                      .size = 1 + 0.25f * arch(phase),
                      .yaw = degrees * ramp(phase)};
    };
    return {std::move(type), 0.6f, 5, false, momentAt, 0.05f};
}

/// It throws its body from side to side, and rolls `twist` times over in each round.
Action struggle(std::string type, float strokes, float yaw, float twist) {
    // A round is four strokes long at any tempo. The waves below run a whole number of times in it
    // and `twist` must be whole too, or the loop would jump where it restarts.
    return {std::move(type), 4 / strokes, strokes, true, [=](float phase) {
                return Moment{.effort = 1.5f,
                              .curl = wave(phase + 0.25f) * yaw / 50,
                              .lean = 1 + 0.2f * wave(2 * phase),
                              .roll = twist * 360 * ramp(phase, 0.2f, 0.8f),
                              .size = 1 + 0.04f * wave(2 * phase),
                              .yaw = yaw * wave(phase)};
            }};
}

Action shock(std::string type, float length, float strength) {
    return {std::move(type), length, 8, false, [=](float phase) {
                // The arch is 0 at both ends, so curl, yaw and size start and finish neutral. The
                // lean stays at 1 throughout, so the fish remains on its side.
                const float jolt = arch(phase) * strength;
                return Moment{.effort = 1.2f,
                              .curl = jolt * wave(2 * phase),
                              .lean = 1,
                              .size = 1 + 0.2f * jolt,
                              .yaw = 14 * jolt * wave(3 * phase)};
            }};
}

Action flight(std::string type, float length, float yaw) {
    return {std::move(type), length, 5, false, [yaw](float phase) {
                // The distance grows with the square of the phase, so the fish speeds up to 1.8
                // body lengths. It moves along half of its current yaw, which bends the path
                // instead of making it slide sideways.
                return Moment{.effort = 1.5f,
                              .lean = 1 - ramp(phase, 0, 0.5f),
                              .pitch = 20 * phase,
                              .size = 1 - 0.3f * phase,
                              .yaw = yaw * phase,
                              .mouth = fromEuler(0, yaw * phase / 2, 0) * AxisForward * (1.8f * phase * phase)};
            }};
}

/// It comes from behind, towers over the middle, and dashes off ahead.
Moment charge(float phase) {
    // The leap lasts from phase 0.42 to 0.82 and peaks at 0.62, where the size reaches 1.35.
    const float leap = arch((phase - 0.42f) / 0.4f);
    // Both ramps reach past the clip, so it starts and ends in motion: travel is about -0.66 at
    // phase 0, 0.45 from phase 0.5 to 0.72, and about 3.1 at the end.
    const float travel = -1.6f + 2.05f * ramp(phase, -0.45f, 0.5f) + 2.8f * ramp(phase, 0.72f, 1.05f);
    return {.effort = 1 + leap / 2,
            .curl = 0.5f * leap * wave(3 * phase),
            .lean = 1.5f * leap,
            .pitch = -20 * leap,
            .size = 0.85f + 0.5f * leap,
            .mouth = AxisForward * travel};
}

/// It rises from the deep, circles once, and dashes off ahead.
Moment spiral(float phase) {
    // The added `MiddleOfFish` in the mouth's path puts the middle of the body at the origin,
    // where it stays while the fish circles. The dash begins at 0.72, just before the full turn is
    // complete at 0.8.
    const float yaw = 360 * ramp(phase, 0, 0.8f);
    const float risen = ramp(phase, 0, 0.6f);
    return {.effort = 1.2f,
            .curl = 0.7f * arch(phase / 0.8f),
            .lean = risen,
            .size = 0.4f + 0.8f * risen,
            .yaw = yaw,
            .mouth = swungBy(yaw) + AxisForward * (MiddleOfFish + 2.8f * ramp(phase, 0.72f, 1.05f))};
}

std::vector<Action> swimmingActions() {
    return {
        steady("Wait", 0.6f, {.effort = 0.45f}),
        steady("SwimA", 0.9f, {.effort = 0.75f}),
        steady("SwimB", 1.5f, {}),
        steady("SwimC", 2.6f, {.effort = 1.15f}),
        steady("SwimR", 1.5f, {.effort = 0.8f, .curl = 0.4f}),
        steady("SwimL", 1.5f, {.effort = 0.8f, .curl = -0.4f}),
        turn("TurnR45", 0.35f, 45),
        turn("TurnL45", 0.35f, -45),
        turn("TurnR180", 0.75f, 180),
        turn("TurnL180", 0.75f, -180),
        {"Up", 1, 2, false,
         [](float phase) {
             // Starts at 0.5 rather than 1, so the fish enters at size 0.6 with its nose 25
             // degrees up, and ends level at full size.
             const float left = 1 - ramp(phase, -1, 1);
             return Moment{.pitch = -50 * left, .size = 1 - 0.8f * left, .mouth = AxisForward * (0.5f * phase)};
         }},
        {"Down", 1.2f, 2, false,
         [](float phase) {
             return Moment{.pitch = 35 * ramp(phase), .size = 1 - 0.4f * phase, .mouth = AxisForward * (0.6f * phase)};
         }},
        {"Pick", 0.4f, 2.5f, true,
         [](float phase) { return Moment{.effort = 0.6f, .mouth = AxisForward * (-0.1f * arch(phase))}; }},
        {"Appear01", 4, 2, false, charge, 0.5f},
        {"Appear02", 4, 2, false, spiral, 0.5f},
    };
}

std::vector<Action> hookedActions(const Gait& gait) {
    const float catchLoop = gait.isMonster ? LongCatchLoop : CatchLoop;
    // Fits one slow or two quicker strokes into the repeated part. The clip below divides by the
    // tempo because the choreographer multiplies by it: at tempo 1 without a monster, 2.4 strokes
    // a second over 1.67 seconds make 4, two in each half.
    const float catchStrokes = (gait.tempo < 0.8f ? 1 : 2) / catchLoop;
    return {
        strike("HitR", 70),
        strike("HitL", -70),
        strike("HitRb", 140),
        strike("HitLb", -140),
        strike("HitLimit", 20),
        strike("HitIre", 20),
        struggle("Battle1", 4, 12, 0),
        struggle("Battle2", 3.4f, 24, 0),
        struggle("Battle1b", 3, 10, 1),
        struggle("Battle2b", 2.8f, 34, 0),
        struggle("Multi", 5, 16, 0),
        shock("DamageM", 0.5f, 0.7f),
        shock("DamageL", 0.85f, 1.2f),
        shock("DamageWake", 0.4f, 0.5f),
        shock("PreEscape", 0.5f, 0.9f),
        {"DamageSwim", 1.6f, 0.6f, true,
         [](float phase) {
             return Moment{.effort = 0.25f, .lean = 1.3f, .roll = 8 * wave(phase), .yaw = 5 * wave(phase)};
         }},
        flight("Escape", 0.9f, 25),
        flight("EscapeIre", 0.8f, -50),
        flight("Escape2", 1.4f, 40),
        // In the net the game already stands the fish on its side in the picture, its flank to the camera: it lies
        // there without leaning, or it would roll back onto its belly and show only its back.
        {"Catch", 2 * catchLoop, catchStrokes / gait.tempo, false,
         [](float phase) {
             return Moment{.effort = 0.9f,
                           .curl = 0.2f * wave(2 * phase),
                           .lean = 0,
                           .size = 1 + 0.03f * wave(4 * phase),
                           .mouth = AxisForward * 0.5f};
         }},
    };
}

/// Turns one action into the keys of a clip.
class Choreographer {
public:
    // Rounds the strokes to a whole number, at least one, so that the stroke ends at the point of
    // its wave where it began. A 0.35 second turn at 2 strokes a second has 0.7 and gets 1. Gait
    // and action are held by reference and must outlive this object.
    Choreographer(const Gait& gait, const Action& action)
        : _gait(gait),
          _action(action),
          _length(action.loops ? action.length / gait.tempo : action.length),
          _strokes(std::max(1.f, std::round(_length * action.strokes * gait.tempo))) {}

    ModelClip animate(const Rig& rig, std::string name) const {
        ModelClip clip{std::move(name), _length, _action.loops};
        const auto move = [&](NodeId bone, const std::function<Pose(const Moment&, float stroke)>& poseAt) {
            // Turns the clip's phase into a count of strokes, so the poses below can express their
            // delays as shares of a stroke.
            const auto atPhase = [&](float phase) { return poseAt(_action.momentAt(phase), phase * _strokes); };
            clip.animate(bone, atPhase, std::max(int(_strokes), 2) * KeysPerStroke);
        };
        move(rig.root, [&](const Moment& moment, float) {
            return Pose{.rotation = fromEuler(moment.pitch, 0, moment.roll - leanOf(moment)),
                        .scale = Vec3(moment.size)};
        });
        // The negative share turns the head against the spine, for the beat as well as the curl,
        // and the added lag lets it lead the first bone.
        move(rig.head, [&](const Moment& moment, float stroke) { return bend(moment, stroke + _gait.lag, -0.5f); });
        // The wave runs down the body: each bone is one more lag behind and swings wider, with a
        // share of 0.7 for the first and 1 for the third.
        for (size_t i = 0; i < rig.spine.size(); ++i) {
            move(rig.spine[i], [&](const Moment& moment, float stroke) {
                return bend(moment, stroke - _gait.lag * float(i), 0.7f + 0.15f * float(i));
            });
        }
        // Legs follow the fins by 0.4 of a stroke, and each tip follows its shoulder by 0.15. The
        // opposite signs mirror the two sides.
        for (const auto& [pair, delay] : {std::pair(rig.fins, 0.f), std::pair(rig.legs, 0.4f)}) {
            for (const auto& [side, sign] : {std::pair(pair[0], 1.f), std::pair(pair[1], -1.f)}) {
                for (const auto& [bone, lag] : {std::pair(side.shoulder, delay), std::pair(side.tip, delay + 0.15f)})
                    move(bone, std::bind_front(&Choreographer::paddle, this, sign, lag));
            }
        }
        // The event's time is in seconds, so the phase is scaled by the length after tempo.
        if (_gait.isMonster && _gait.shakes && _action.shakeAt)
            clip.events.push_back({.time = *_action.shakeAt * _length, .name = "vibrate", .number = 0.4f});
        return clip;
    }

    /// A `FishAnimationClip`.
    Value describePath(const std::string& clipPath) const {
        Value clip = Value::Members{{"_animationClip", clipPath}};
        const auto addCurve = [&](const char* field, const std::function<float(const Moment&)>& valueOf) {
            Value::Array keys;
            bool varies = false;
            for (int i = 0; i <= PathKeys; ++i) {
                const float phase = float(i) / PathKeys;
                const float value = valueOf(_action.momentAt(phase));
                // Compares exactly with the value at phase 0. A curve that stays constant is
                // written as one number instead of 25 equal keys.
                varies |= value != valueOf(_action.momentAt(0));
                keys.push_back(Value::Array{phase * _length, value});
            }
            clip.set(field, varies ? Value(std::move(keys)) : keys.front()[1]);
        };
        addCurve("_motionPositionX", [](const Moment& moment) { return moment.mouth.x; });
        addCurve("_motionPositionY", [](const Moment& moment) { return moment.mouth.y; });
        addCurve("_motionPositionZ", [](const Moment& moment) { return moment.mouth.z; });
        clip.set("_motionRotationX", 0);
        // With X and Z at zero, this and W form a quaternion about the vertical axis, which takes
        // half the angle. A full circle runs smoothly to Y 0 and W -1, the same heading as at the
        // start, without a jump.
        addCurve("_motionRotationY", [](const Moment& moment) { return std::sin(glm::radians(moment.yaw / 2)); });
        clip.set("_motionRotationZ", 0);
        addCurve("_motionRotationW", [](const Moment& moment) { return std::cos(glm::radians(moment.yaw / 2)); });
        return clip;
    }

private:
    float leanOf(const Moment& moment) const { return std::min(moment.lean * _gait.lean, 88.f); }

    // Pose of one bone of the spine or the head: the beat sways, heaves and pulses it, and the
    // curl adds a steady bend. At curl 1, supple 1 and share 0.7 that bend is 10.5 degrees. The
    // pulse widens the bone across but keeps its length.
    Pose bend(const Moment& moment, float stroke, float share) const {
        constexpr float TightCurl = 15;
        // A fish on its side would beat its tail straight at the camera: tilt the stroke back into view.
        const Vec3 axis = fromEuler(0, 0, leanOf(moment) / 2) * AxisUp;
        const float beat = wave(stroke) * moment.effort * share;
        const float sideways = _gait.sway * beat - TightCurl * _gait.supple * moment.curl * share;
        const float opening = 1 + _gait.pulse * beat;
        return {.rotation = angleAxis(sideways, axis) * fromEuler(_gait.heave * beat, 0, 0),
                .scale = {opening, opening, 1}};
    }

    // Rowing runs a quarter of a stroke ahead of flapping, so a limb circles instead of swinging
    // along one line. The cap keeps strong efforts, such as the 1.8 of a strike, from throwing the
    // limbs too far.
    Pose paddle(float side, float lag, const Moment& moment, float stroke) const {
        const float reach = side * std::min(moment.effort, 1.2f);
        return {.rotation = fromEuler(0, _gait.row * reach * wave(stroke - lag + 0.25f),
                                      _gait.flap * reach * wave(stroke - lag))};
    }

    const Gait& _gait;
    const Action& _action;
    // Must be declared before `_strokes`, whose initialiser reads it: members are initialised in
    // the order of declaration.
    float _length;
    float _strokes;
};

}  // namespace

// The strings are the keys of a gait in the source data, so renaming one changes the format. Note
// that `isMonster` is stored as "monster".
void Gait::describe(Fields& fields) {
    fields("tempo", tempo)("sway", sway)("heave", heave)("lag", lag)("supple", supple);
    fields("flap", flap)("row", row)("pulse", pulse)("lean", lean)("monster", isMonster)("shakes", shakes);
}

MotionSet makeMotionSet(const Gait& gait, const std::string& name, const std::string& modelPath) {
    MotionSet set;
    // One rig serves all the clips, so they animate the same bones of the one skeleton.
    const Rig rig(set.skeleton, 1, {});
    Value elements;
    for (const std::vector<Action>& actions : {swimmingActions(), hookedActions(gait)}) {
        for (const Action& action : actions) {
            const Choreographer choreographer(gait, action);
            // Used for the clip in the skeleton and, after the "#", for the reference to it in the
            // list. The two must stay identical, for example "Anim_SquidSwimA".
            const std::string clipName = "Anim_" + name + action.type;
            set.skeleton.addClip(choreographer.animate(rig, clipName));
            elements.push(Value::Members{{"_type", action.type},
                                         {"_clip", choreographer.describePath(modelPath + "#" + clipName)}});
        }
    }
    set.clipList = Value::Members{{"type", "FishAnimationClipList"}, {"_elements", elements}};
    return set;
}

}  // namespace tide::bake::fish
