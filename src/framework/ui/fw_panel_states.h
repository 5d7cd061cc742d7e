#pragma once

#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"

// The two states that most panels with a state machine of their own share.
namespace tide {

/// Moves the panel on to `next` once the clip it is playing has ended: the usual way in.
template <class State>
void registerStateAfterClip(FwAnimUIBase& panel, FwStateSimpleController<State>& states, State state, State next) {
    states.registerState(state, {&panel, [&panel, &states, next] {
                                     if (!panel.isPlayingAnimation())
                                         states.changeState(next);
                                 }});
}

/// The same, and hides the panel: the usual way out.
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

}  // namespace tide
