/*
 * Turns window events into the state of fingers, keys, wheel and pads that the game polls. In each
 * frame Input::beginFrame() comes first, to empty the per-frame lists and apply the pad releases
 * held back; then Input::handle() passes each event to the InputState overload for its type.
 * Fingers, pad values and connections carry over between frames.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/global.h"
#include "engine/platform/platform.h"
#include "engine/platform/window.h"

namespace tide {
namespace {

/// A stick must be pushed this far before the pad counts as in use: a stick at rest may drift a little.
constexpr float PadUseThreshold = 0.5f;

struct InputState {
    // What lasts one frame.
    std::vector<Touch> touches;
    std::vector<Key> keys;
    std::string text;
    std::vector<Keystroke> keystrokes;
    WheelTurn wheel;

    // What lasts until it changes.
    std::map<int, Vec2> fingers;
    std::array<std::array<float, static_cast<size_t>(PadControl::Count)>, Input::MaxPads> pads{};
    std::array<bool, Input::MaxPads> connected{};
    std::array<bool, Input::MaxPads> inUse{};
    // A control that went down and up again between two frames, as a quick tap of a key does, is seen down for one
    // frame and let go at the next: else the press would be lost.
    std::array<std::bitset<static_cast<size_t>(PadControl::Count)>, Input::MaxPads> wentDown{};
    // Holds at most one release for each control, since a newer change of that control removes the
    // waiting one.
    std::vector<PadChange> releasesDue;

    Event<const Touch&> onTouch;

    // A finger counts from its Down on. Other changes of an unknown finger are dropped, such as
    // the real release after one made up on going to the background. The finger's state is updated
    // before onTouch is raised, so listeners already see it.
    void operator()(const Touch& touch) {
        if (touch.phase != Touch::Phase::Down && !fingers.contains(touch.finger))
            return;
        if (touch.phase == Touch::Phase::Down)
            inUse.fill(false);
        if (touch.phase == Touch::Phase::Up)
            fingers.erase(touch.finger);
        else
            fingers[touch.finger] = touch.position;
        touches.push_back(touch);
        onTouch(touch);
    }

    // Turns within a frame add up, 1 and 2 to 3 notches, at the latest position.
    void operator()(const WheelTurn& turn) { wheel = {wheel.notches + turn.notches, turn.position}; }
    void operator()(const KeyPress& press) {
        keys.push_back(press.key);
        keystrokes.emplace_back(press.key);
    }
    void operator()(const TextEntry& entry) {
        text += entry.text;
        keystrokes.emplace_back(entry.text);
    }

    void operator()(const PadChange& change) {
        if (change.pad < 0 || change.pad >= Input::MaxPads)
            return;
        const auto control = static_cast<size_t>(change.control);
        float& value = pads[change.pad][control];
        // After down, up and down again in one frame, this cancels the waiting release and the
        // control stays down.
        std::erase_if(releasesDue,
                      [&](const PadChange& due) { return due.pad == change.pad && due.control == change.control; });
        // If 1 and then 0 arrive in one frame, the 1 stays readable and the 0 waits for
        // beginFrame(). A control that went down in an earlier frame has no mark here and is let
        // go at once.
        if (change.value == 0 && wentDown[change.pad].test(control)) {
            releasesDue.push_back(change);
            return;
        }
        if (value == 0 && change.value != 0)
            wentDown[change.pad].set(control);
        value = change.value;
        // Either direction counts: -0.7 marks the pad as in use, 0.3 does not. Letting go does not
        // clear the mark; a finger coming down does.
        if (std::abs(change.value) >= PadUseThreshold)
            inUse[change.pad] = true;
    }

    void beginFrame() {
        for (auto& controls : wentDown)
            controls.reset();
        // The exchange empties the list, so each release is applied once, ahead of the new frame's
        // events, which may press the control again.
        for (const PadChange& due : std::exchange(releasesDue, {}))
            pads[due.pad][static_cast<size_t>(due.control)] = due.value;
    }

    void operator()(const PadConnection& connection) {
        if (connection.pad < 0 || connection.pad >= Input::MaxPads)
            return;
        connected[connection.pad] = connection.isConnected;
        inUse[connection.pad] = connection.isConnected;
    }

    // Each release made up here goes through the touch overload, which erases the finger, so the
    // loop ends and listeners hear of it like any other.
    void operator()(LifeCycleEvent event) {
        // The release of a finger that is down now would never arrive.
        while (event == LifeCycleEvent::Background && !fingers.empty())
            (*this)(Touch{Touch::Phase::Up, fingers.begin()->first, fingers.begin()->second});
    }
};

InputState& state() {
    return global<InputState>();
}

}  // namespace

std::span<const Touch> Input::touches() {
    return state().touches;
}

Event<const Touch&>& Input::onTouch() {
    return state().onTouch;
}

bool Input::isTouching(int finger) {
    return state().fingers.contains(finger);
}

Vec2 Input::fingerPosition(int finger) {
    return isTouching(finger) ? state().fingers.at(finger) : Vec2{};
}

WheelTurn Input::wheel() {
    return state().wheel;
}

bool Input::wasPressed(Key key) {
    // True only in a frame in which a press arrived, not for as long as the key is held.
    return std::ranges::count(state().keys, key) > 0;
}

std::span<const Key> Input::pressedKeys() {
    return state().keys;
}

const std::string& Input::typedText() {
    return state().text;
}

std::span<const Keystroke> Input::keystrokes() {
    return state().keystrokes;
}

void Input::setTextInput(bool enabled) {
    platform().window().setTextInput(enabled);
}

float Input::padValue(int pad, PadControl control) {
    return pad >= 0 && pad < MaxPads ? state().pads[pad][static_cast<size_t>(control)] : 0;
}

bool Input::isPadConnected(int pad) {
    return pad >= 0 && pad < MaxPads && state().connected[pad];
}

bool Input::isPadInUse(int pad) {
    return pad >= 0 && pad < MaxPads && state().inUse[pad];
}

void Input::beginFrame() {
    state().touches.clear();
    state().keys.clear();
    state().text.clear();
    state().keystrokes.clear();
    // Only the notches are cleared; the position of the last turn stays.
    state().wheel.notches = 0;
    state().beginFrame();
}

void Input::handle(const WindowEvent& event) {
    std::visit(state(), event);
}

}  // namespace tide
