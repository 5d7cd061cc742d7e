/*
 * Runs a panel's life from the frame update: a start method sets the state and may play a clip,
 * and processUpdate moves on once that clip is over.
 */
#include "ui/panels/app_panel_ui.h"

namespace tide {

TIDE_TYPE(AppPanelUI);
TIDE_TYPE(AppOneShotUI);
TIDE_TYPE(AppBadgeUI);

void AppPanelUI::processInitialize() {
    AppAnimUIBase::processInitialize();
    if (isEnd())
        setSceneObjectActive(false);
}

void AppPanelUI::play(int clip) {
    // With NoClip, isClipOver is true at once, so the next update moves the state on.
    _awaitsClip = clip != NoClip;
    if (_awaitsClip)
        playAnimation(clip);
}

void AppPanelUI::startInWithClip(int clip) {
    setSceneObjectActive(true);
    play(clip);
    _state = PanelState::In;
}

void AppPanelUI::startOutWithClip(int clip) {
    play(clip);
    _state = PanelState::Out;
}

void AppPanelUI::forceEnd() {
    _state = PanelState::End;
    setSceneObjectActive(false);
}

void AppPanelUI::processUpdate() {
    AppAnimUIBase::processUpdate();
    if (isIn() && isClipOver()) {
        _state = PanelState::Stay;
        _stayWaiter.setWaitTime(_stayTime);
        onStay();
    } else if (isStay()) {
        stateStay();
        // Tested again because stateStay may itself have started the way out, whose clip would
        // otherwise be started twice.
        if (isStay() && _stayTime >= 0 && _stayWaiter.update())
            startOut();
    } else if (isOut() && isClipOver()) {
        // Hidden before onEnd, so that an onEnd which starts the panel again leaves it showing.
        forceEnd();
        onEnd();
    }
}

void AppOneShotUI::onStay() {
    forceEnd();
    onEnd();
}

void AppBadgeUI::processInitialize() {
    AppAnimUIBase::processInitialize();
    setSceneObjectActive(_isShown);
}

void AppBadgeUI::startIn() {
    _isShown = true;
    setSceneObjectActive(true);
    playAnimation(0);
}

void AppBadgeUI::startOut() {
    _isShown = false;
    setSceneObjectActive(false);
}

}  // namespace tide
