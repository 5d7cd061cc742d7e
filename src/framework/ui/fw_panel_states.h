#pragma once

#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"
#include "framework/util/fw_timer.h"

// The states that most panels with a state machine of their own share.
namespace tide {

/// Moves the panel on to `next` once the clip it is playing has ended: the usual way in.
template <class State>
void registerStateAfterClip(FwAnimUIBase& panel, FwStateSimpleController<State>& states, State state, State next) {
    states.registerState(state, {&panel, [&panel, &states, next] {
                                     if (!panel.isPlayingAnimation())
                                         states.changeState(next);
                                 }});
}

/// Calls `whenOver`, which moves the panel on, once the clip it is playing has ended.
template <class State>
void registerStateAfterClipThen(FwAnimUIBase& panel, FwStateSimpleController<State>& states, State state,
                                Action whenOver) {
    states.registerState(state, {&panel, [&panel, whenOver = std::move(whenOver)] {
                                     if (!panel.isPlayingAnimation())
                                         whenOver();
                                 }});
}

/// Moves the panel on to `next` once the clip has ended, and hides it: the usual way out.
template <class State>
void registerStateAfterClipThenHide(FwAnimUIBase& panel, FwStateSimpleController<State>& states, State state,
                                    State next) {
    states.registerState(state, {&panel, [&panel, &states, next] {
                                     if (panel.isPlayingAnimation())
                                         return;
                                     states.changeState(next);
                                     panel.setSceneObjectActive(false);
                                 }});
}

/// The usual way out of a panel whose owner hears that it has gone: `onGone` is called after the panel has been hidden,
/// and may destroy it. For either kind of state controller; the step of one with steps is not looked at.
template <class States, class State>
void registerStateAfterClipThenHideAndTell(FwAnimUIBase& panel, States& states, State state, State next,
                                           const Action& onGone) {
    states.registerState(state, {&panel, [&panel, &states, next, &onGone](auto... /*step*/) {
                                     if (panel.isPlayingAnimation())
                                         return;
                                     states.changeState(next);
                                     panel.setSceneObjectActive(false);
                                     // Copied first: the owner destroys the panel, and `onGone` with it, in the call.
                                     const Action tell = onGone;
                                     tell();
                                 }});
}

/// Moves the panel on to `next` once its clip has ended, and holds it there for `holdSeconds`: the way in of a banner.
template <class State>
void registerStateAfterClipThenHold(FwAnimUIBase& panel, FwStateSimpleController<State>& states, State state,
                                    State next, FwTimeWaiter& holdWaiter, float holdSeconds) {
    states.registerState(state, {&panel, [&panel, &states, next, &holdWaiter, holdSeconds] {
                                     if (panel.isPlayingAnimation())
                                         return;
                                     holdWaiter.setWaitTime(holdSeconds);
                                     states.changeState(next);
                                 }});
}

/// Holds the panel until the waiter is over, and then calls `whenOver`, which moves it on.
template <class State>
void registerStateHoldThen(FwAnimUIBase& panel, FwStateSimpleController<State>& states, State state,
                           FwTimeWaiter& holdWaiter, Action whenOver) {
    states.registerState(state, {&panel, [&holdWaiter, whenOver = std::move(whenOver)] {
                                     if (holdWaiter.update())
                                         whenOver();
                                 }});
}

}  // namespace tide
