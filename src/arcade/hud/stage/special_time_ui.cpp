/*
 * Plays special time for one seat: the controller builds five panels from templates and drives an
 * opening, a flash, a ring, a caption and a finish banner. A panel starts a clip, enters a state,
 * and its update polls until the clip ends. The opening hands control back through three
 * callbacks, which start the flash, swap it for the ring and bring in the caption. A caller runs
 * startSPTime, then startMiddle and startLow, then endSPTime, while forceEnd cuts the show short.
 */
#include "arcade/hud/stage/special_time_ui.h"

#include "data/sound/sound_acc.h"
#include "data/sound/voice_priority_player.h"
#include "engine/ui/canvas.h"
#include "framework/media/render/animation/fw_playable_animator.h"
#include "framework/ui/fw_panel_states.h"
#include "framework/ui/fw_ui_manager.h"
#include "messages/hud/special_messages.h"
#include "ui/ui_def.h"

namespace tide {

TIDE_TYPE(SpecialTimeCircleUI);
TIDE_TYPE(SpecialTimeEffUI);
TIDE_TYPE(SpecialTimeGetUI);
TIDE_TYPE(SpecialTimeTextIconUI);
TIDE_TYPE(SpecialTimeTextUI);
TIDE_TYPE(SpecialTimeFinishUI);
TIDE_TYPE(SpecialTimeUIController);

namespace {

// One entry per SpecialTimeCircleUI::Level, looked up by the enumerator's value, so the order of
// the table must follow the order of the enum.
struct CircleLevel {
    SoundSe se;
    float delay;
};
// Each loop of a level sounds once; the later the level, the sooner in the loop.
constexpr CircleLevel CircleLevels[] = {
    {SoundSe::arc_st_se_00_040, 0.8f},
    {SoundSe::arc_st_se_00_041, 0.25f},
    {SoundSe::arc_st_se_00_042, 0},
};

constexpr float SoundFade = 0.25f;

}  // namespace

// The ring.

void SpecialTimeCircleUI::processAwake() {
    AppAnimUIBase::processAwake();
    _stateCtrl.registerState(State::In, {this, [this] {
                                             if (!isPlayingAnimation())
                                                 startLevelAnimation(Level::Level0);
                                         }});
    // Each level's state restarts its own level when the clip runs out, which replays clip and
    // sound together. The ring stays on a level until the controller picks another or ends it. The
    // level is captured by value because the handler outlives this loop.
    for (const Level level : {Level::Level0, Level::Level1, Level::Level2}) {
        _stateCtrl.registerState(static_cast<State>(static_cast<int>(level) + 1), {this, [this, level] {
                                                                                       if (!isPlayingAnimation())
                                                                                           startLevelAnimation(level);
                                                                                   }});
    }
    // forceEnd also closes the normal Out clip, so both ways out leave the same frame, state and
    // hidden object.
    registerStateAfterClipThen(*this, _stateCtrl, State::Out, {this, &SpecialTimeCircleUI::forceEnd});
}

void SpecialTimeCircleUI::processInitialize() {
    AppAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

void SpecialTimeCircleUI::processUpdate() {
    AppAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void SpecialTimeCircleUI::startIn() {
    setSceneObjectActive(true);
    playAnimation(AnimId::In);
    _stateCtrl.changeState(State::In);
}

// Cuts into whatever clip is running, so the controller can change the level in mid-loop. In is 0
// in both State and AnimId and the levels follow it in order, hence the + 1: Level2 has index 2,
// plays clip 3 and enters state 3. A value inserted into only one of the enums would break that
// match.
void SpecialTimeCircleUI::startLevelAnimation(Level level) {
    const int index = static_cast<int>(level);
    playAnimation(index + 1);
    SoundAcc::playSE(CircleLevels[index].se, 0, CircleLevels[index].delay);
    _stateCtrl.changeState(static_cast<State>(index + 1));
}

void SpecialTimeCircleUI::startOut() {
    playAnimation(AnimId::Out);
    _stateCtrl.changeState(State::Out);
}

// Jumps to the closing frame of Out instead of playing it. Entering End also keeps the level
// handlers from starting another loop.
void SpecialTimeCircleUI::forceEnd() {
    playAnimation(AnimId::Out, 1);
    stopAnimationLastFrame();
    _stateCtrl.changeState(State::End);
    setSceneObjectActive(false);
}

// The flash of light.

void SpecialTimeEffUI::describe(Fields& fields) {
    HudStatePanelUI::describe(fields);
    fields("_effLight", _effLight);
}

// No handler is registered here for Stay, so the flash holds there until the controller calls
// startOut as the opening's third clip begins.
void SpecialTimeEffUI::processAwake() {
    HudStatePanelUI::processAwake();
    registerStateAfterClip(*this, _stateCtrl, State::In, State::Stay);
    registerStateAfterClipThenHide(*this, _stateCtrl, State::Out, State::End);
}

void SpecialTimeEffUI::startIn() {
    setSceneObjectActive(true);
    playAnimation(AnimId::In);
    _stateCtrl.changeState(State::In);
    if (_effLight) {
        _effLight->setSceneObjectActive(true);
        _effLight->play(0);
    }
}

void SpecialTimeEffUI::startOut() {
    playAnimation(AnimId::Out);
    _stateCtrl.changeState(State::Out);
}

void SpecialTimeEffUI::forceEnd() {
    _stateCtrl.changeState(State::End);
    playAnimation(AnimId::Out, 1);
    stopAnimationLastFrame();
    setSceneObjectActive(false);
}

// The opening.

void SpecialTimeGetUI::initScript(Action get1Start, Action get2Start, Action getEnd) {
    // Must run before startIn, because stateIn calls the three actions without testing them.
    _callbackGet1Start = std::move(get1Start);
    _callbackGet2Start = std::move(get2Start);
    _callbackGetEnd = std::move(getEnd);
}

void SpecialTimeGetUI::processAwake() {
    AppAnimUIBase::processAwake();
    _stateCtrl.registerState(State::In, {this, &SpecialTimeGetUI::stateIn});
}

void SpecialTimeGetUI::processInitialize() {
    AppAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

void SpecialTimeGetUI::processUpdate() {
    AppAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void SpecialTimeGetUI::startIn() {
    setSceneObjectActive(true);
    playAnimation(AnimId::Get0);
    _stateCtrl.changeState(State::In);
    SoundAcc::playSE(SoundSe::arc_st_se_00_037);
    VoicePriorityPlayer::playVoice(SoundVoice::vo_arc_fish_skill_specialtime_get);
}

// Acts only when a clip has ended, and step counts those ends: after Get0 (step 0) it starts Get1
// and the flash, after Get1 (step 1) it starts Get2 and the ring, and after Get2 it reports the
// end. Without nextStep the same clip would start over.
void SpecialTimeGetUI::stateIn(int step) {
    if (isPlayingAnimation())
        return;
    switch (step) {
        case 0:
            playAnimation(AnimId::Get1);
            _callbackGet1Start();
            _stateCtrl.nextStep();
            SoundAcc::playSE(SoundSe::arc_st_se_00_038);
            break;
        case 1:
            playAnimation(AnimId::Get2);
            _callbackGet2Start();
            _stateCtrl.nextStep();
            SoundAcc::playSE(SoundSe::arc_st_se_00_039);
            break;
        default:
            // It stays on the last frame until it is ended.
            _callbackGetEnd();
            _stateCtrl.changeState(State::End);
    }
}

// Cuts the opening short without running the callbacks still to come, so neither the caption nor
// the start message follows from here.
void SpecialTimeGetUI::forceEnd() {
    playAnimation(AnimId::Get2, 1);
    stopAnimationLastFrame();
    _stateCtrl.changeState(State::End);
    setSceneObjectActive(false);
}

// The caption and its warning sign.

void SpecialTimeTextIconUI::describe(Fields& fields) {
    AppAnimUIBase::describe(fields);
    fields("_iconObj", _iconObj);
}

void SpecialTimeTextIconUI::processAwake() {
    AppAnimUIBase::processAwake();
    _stateCtrl.registerState(State::In, {this, [this] {
                                             if (!isPlayingAnimation()) {
                                                 playAnimation(AnimId::Stay);
                                                 _stateCtrl.changeState(State::Stay);
                                             }
                                         }});
}

void SpecialTimeTextIconUI::processUpdate() {
    AppAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void SpecialTimeTextIconUI::startIn() {
    setSceneObjectActive(true);
    if (_iconObj)
        _iconObj->setActive(true);
    playAnimation(AnimId::In);
    _stateCtrl.changeState(State::In);
}

// The caption calls this whenever it leaves, even if the sign was not shown because the show ended
// before startLow; the early return turns such a call into a no-op.
void SpecialTimeTextIconUI::end() {
    if (isEnd())
        return;
    _stateCtrl.changeState(State::End);
    if (_iconObj)
        _iconObj->setActive(false);
}

void SpecialTimeTextUI::describe(Fields& fields) {
    HudStatePanelUI::describe(fields);
    fields("_textIconUI", _textIconUI);
}

void SpecialTimeTextUI::processAwake() {
    HudStatePanelUI::processAwake();
    // The caption then holds on Stay with no handler to lead out of it, until startOut or forceEnd
    // is called.
    _stateCtrl.registerState(State::In, {this, [this] {
                                             if (!isPlayingAnimation()) {
                                                 playAnimation(AnimId::Stay);
                                                 _stateCtrl.changeState(State::Stay);
                                             }
                                         }});
    registerStateAfterClipThenHide(*this, _stateCtrl, State::Out, State::End);
}

void SpecialTimeTextUI::startIn() {
    setSceneObjectActive(true);
    playAnimation(AnimId::In);
    _stateCtrl.changeState(State::In);
}

void SpecialTimeTextUI::startIconAnimation() {
    if (_textIconUI)
        _textIconUI->startIn();
}

// The sign goes at once, while the caption still plays its Out clip and is hidden after it.
void SpecialTimeTextUI::startOut() {
    playAnimation(AnimId::Out);
    if (_textIconUI)
        _textIconUI->end();
    _stateCtrl.changeState(State::Out);
}

void SpecialTimeTextUI::forceEnd() {
    playAnimation(AnimId::Out, 1);
    stopAnimationLastFrame();
    if (_textIconUI)
        _textIconUI->end();
    _stateCtrl.changeState(State::End);
    setSceneObjectActive(false);
}

// The finish banner.

void SpecialTimeFinishUI::processAwake() {
    AppAnimUIBase::processAwake();
    // The end of this single clip is what the controller's stateOut waits for before it reports
    // SPTimeEnd.
    registerStateAfterClipThenHide(*this, _stateCtrl, State::In, State::End);
}

void SpecialTimeFinishUI::processInitialize() {
    AppAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

void SpecialTimeFinishUI::processUpdate() {
    AppAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void SpecialTimeFinishUI::startIn() {
    setSceneObjectActive(true);
    playAnimation(0);
    _stateCtrl.changeState(State::In);
    SoundAcc::playSE(SoundSe::arc_st_se_00_043);
    SoundAcc::playSE(SoundSe::arc_st_se_00_044);
}

void SpecialTimeFinishUI::forceEnd() {
    playAnimation(0, 1);
    stopAnimationLastFrame();
    setSceneObjectActive(false);
    _stateCtrl.changeState(State::End);
}

// The controller.

void SpecialTimeUIController::describe(Fields& fields) {
    AppAnimUIBase::describe(fields);
    fields("_prefabObjects", _prefabObjects);
}

void SpecialTimeUIController::processAwake() {
    AppAnimUIBase::processAwake();
    // Only Out needs a handler: In lasts until endSPTime or forceEnd is called, as the panels run
    // by themselves meanwhile.
    _stateCtrl.registerState(State::Out, {this, &SpecialTimeUIController::stateOut});
}

void SpecialTimeUIController::processLoad() {
    AppAnimUIBase::processLoad();
    FwUIManager& ui = *FwUIManager::Instance();
    // PrefabType doubles as the index into the template array, so the templates must be stored in
    // the order of that enum.
    const auto part = [&](PrefabType type) { return _prefabObjects[static_cast<size_t>(type)]; };

    // The ring and the light lie under the seat's other panels, among the controller's siblings.
    _spCircleUI = ui.instantiate<SpecialTimeCircleUI>(part(PrefabType::SpecialTimeCircle), getParent(), 0);
    if (_spCircleUI) {
        // The ring gets a sorting of its own, layer Low with order -1, so its depth does not rest
        // on its place among the siblings alone.
        const auto canvas = _spCircleUI->safeAddComponent<Canvas>();
        canvas->overrideSorting = true;
        canvas->sortingLayer = SortingLayer::Low;
        canvas->sortingOrder = -1;
        Vec3 place = _spCircleUI->getLocalPosition();
        place.z = UIDef::UI_FAR_POSITION;
        _spCircleUI->setLocalPosition(place);
    }
    _spEffUI = ui.instantiate<SpecialTimeEffUI>(part(PrefabType::SpecialTimeEffect), getParent(), 0);
    _spGetUI = ui.instantiate<SpecialTimeGetUI>(part(PrefabType::SpecialTimeGet), this);
    if (_spGetUI) {
        _spGetUI->initScript({this, &SpecialTimeUIController::callbackGet1Start},
                             {this, &SpecialTimeUIController::callbackGet2Start},
                             {this, &SpecialTimeUIController::callbackGetEnd});
    }
    _spTextUI = ui.instantiate<SpecialTimeTextUI>(part(PrefabType::SpecialTimeText), this);
    _spFinishUI = ui.instantiate<SpecialTimeFinishUI>(part(PrefabType::SpecialTimeFinish), this);
    // A missing template is reported but does not stop the load, since the calls that drive the
    // show test each panel first. The number in the report is the PrefabType value, so part 2 is
    // the opening.
    for (size_t type = 0; type < _prefabObjects.size(); ++type) {
        if (!_prefabObjects[type])
            Problems::report("{} has no template for part {} of special time", getSceneObjectName(), type);
    }
}

bool SpecialTimeUIController::processLoadWait() {
    return AppAnimUIBase::processLoadWait() &&
           isScriptsReady(std::array<Ref<AppAnimUIBase>, 5>{_spCircleUI, _spEffUI, _spGetUI, _spTextUI, _spFinishUI});
}

void SpecialTimeUIController::processInitialize() {
    AppAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

void SpecialTimeUIController::processUpdate() {
    AppAnimUIBase::processUpdate();
    _stateCtrl.update();
}

// The new handle replaces the old one, so the next change or the end of the show stops the sound
// that is playing now.
void SpecialTimeUIController::restartSound(SoundSe cue) {
    SoundAcc::stopSE(_seHandle, SoundFade);
    _seHandle = SoundAcc::playSE(cue);
}

// A skip starts the ring and caption directly and sends no SPTimeStartProductEnd message.
// Otherwise only the opening is started here, and its callbacks bring in the other panels in step
// with its clips.
void SpecialTimeUIController::startSPTime(bool isSkip) {
    setSceneObjectActive(true);
    if (isSkip) {
        if (_spCircleUI)
            _spCircleUI->startIn();
        if (_spTextUI)
            _spTextUI->startIn();
    } else if (_spGetUI) {
        _spGetUI->startIn();
    } else {
        // Without its opening the show goes straight to its ring and caption, and the seat still hears that it may go
        // on.
        callbackGet2Start();
        callbackGetEnd();
    }
    _stateCtrl.changeState(State::In);
}

void SpecialTimeUIController::startMiddle() {
    if (_spCircleUI)
        _spCircleUI->startLevelAnimation(SpecialTimeCircleUI::Level::Level1);
    restartSound(SoundSe::arc_st_se_00_041);
}

void SpecialTimeUIController::startLow() {
    if (_spCircleUI)
        _spCircleUI->startLevelAnimation(SpecialTimeCircleUI::Level::Level2);
    if (_spTextUI)
        _spTextUI->startIconAnimation();
    restartSound(SoundSe::arc_st_se_00_042);
}

// The ring and caption leave while the banner comes in. Out then lasts until the banner is done,
// so the seat hears of the end from stateOut and not from here.
void SpecialTimeUIController::endSPTime() {
    if (_spTextUI)
        _spTextUI->startOut();
    if (_spCircleUI)
        _spCircleUI->startOut();
    if (_spFinishUI)
        _spFinishUI->startIn();
    _stateCtrl.changeState(State::Out);
    SoundAcc::stopSE(_seHandle, SoundFade);
    SoundAcc::playSE(SoundSe::arc_st_se_00_044);
}

// Sends no message to the seat, so a caller must not wait for SPTimeEnd after it. The tracked
// sound is stopped without the fade used elsewhere.
void SpecialTimeUIController::forceEnd() {
    if (_spCircleUI)
        _spCircleUI->forceEnd();
    if (_spEffUI)
        _spEffUI->forceEnd();
    if (_spGetUI)
        _spGetUI->forceEnd();
    if (_spTextUI)
        _spTextUI->forceEnd();
    if (_spFinishUI)
        _spFinishUI->forceEnd();
    _stateCtrl.changeState(State::End);
    setSceneObjectActive(false);
    SoundAcc::stopSE(_seHandle);
}

// The ring and flash are the controller's siblings, so they do not follow it to a new parent as
// its child panels do. The index is read afresh for each part, because placing the first can shift
// the controller's own.
void SpecialTimeUIController::changePlayerCount() {
    for (const Ref<AppAnimUIBase> part : {Ref<AppAnimUIBase>(_spCircleUI), Ref<AppAnimUIBase>(_spEffUI)}) {
        if (part) {
            part->setParent(getParent());
            part->setHierarchyIndex(getHierarchyIndex());
        }
    }
}

// Without a banner there is nothing to wait for, and the message goes out at the first update in
// Out. Leaving Out first means that it is sent once, and that a receiver finds isEnd() true.
void SpecialTimeUIController::stateOut() {
    if (_spFinishUI && !_spFinishUI->isEnd())
        return;
    _stateCtrl.changeState(State::End);
    AppSpetialTimeUIStateMessage(_selfPlayerIndex, AppSpetialTimeUIStateMessage::SpecialTimeState::SPTimeEnd).send();
}

void SpecialTimeUIController::callbackGet1Start() {
    if (_spEffUI)
        _spEffUI->startIn();
}

// The flash gives way to the ring here. The handle is kept so that startMiddle or endSPTime can
// fade this sound out.
void SpecialTimeUIController::callbackGet2Start() {
    if (_spEffUI)
        _spEffUI->startOut();
    if (_spCircleUI)
        _spCircleUI->startIn();
    _seHandle = SoundAcc::playSE(SoundSe::arc_st_se_00_040);
}

void SpecialTimeUIController::callbackGetEnd() {
    if (_spTextUI)
        _spTextUI->startIn();
    AppSpetialTimeUIStateMessage(_selfPlayerIndex,
                                 AppSpetialTimeUIStateMessage::SpecialTimeState::SPTimeStartProductEnd)
        .send();
}

}  // namespace tide
