/*
 * Plays the panels of the treasure stage: the door, the target alert and the stage title. In each,
 * startIn shows the object, starts a clip and sets a state, and the state handlers move on when
 * the clip is over. The door and the alert ask for their particles in processPreLoad and hold back
 * preloading until these are ready, as their later steps play them without asking again. The title
 * builds its text panel from a template while loading, and also works without one.
 */
#include "arcade/hud/stage/treasure_ui.h"

#include "arcade/hud/stage/arcade_number_ui.h"
#include "data/particles/particle_acc.h"
#include "data/sound/sound_acc.h"
#include "data/sound/voice_priority_player.h"
#include "framework/ui/fw_panel_states.h"
#include "framework/ui/fw_ui_manager.h"
#include "messages/home/select_stage_messages.h"

namespace tide {

TIDE_TYPE(TreasureDoorUI);
TIDE_TYPE(TreasureTargetUI);
TIDE_TYPE(TreasureTitleTextUI);
TIDE_TYPE(TreasureTitleUI);

// The door.

void TreasureDoorUI::processAwake() {
    HudStatePanelUI::processAwake();
    // The state changes before the effects, so this handler, which is polled, runs them once per
    // opening. The particle and the message have to wait for the end of the clip.
    _stateCtrl.registerState(State::In, {this, [this] {
                                             if (isPlayingAnimation())
                                                 return;
                                             _stateCtrl.changeState(State::Stay);
                                             ParticleAcc::playParticleByParticleId(ParticleId::TreasureStageDoor1,
                                                                                   getSceneObject());
                                             AppHomeWorldModelCtrlMessage::sendMsg_treasureMode();
                                         }});
    // Stay waits for nothing: its first pass starts the closing clip and the music. The door thus
    // closes by itself, without a call of startOut.
    _stateCtrl.registerState(State::Stay, {this, [this] {
                                               playAnimation(AnimId::Out);
                                               _stateCtrl.changeState(State::Out);
                                               SoundAcc::playBGM(SoundBgm::bgm_menu_tournament);
                                           }});
    registerStateAfterClipThenHide(*this, _stateCtrl, State::Out, State::End);
}

void TreasureDoorUI::processPreLoad() {
    HudStatePanelUI::processPreLoad();
    ParticleAcc::load(std::array{ParticleId::TreasureStageDoor0, ParticleId::TreasureStageDoor1});
    SoundAcc::loadSE({SoundSe::arc_se_03_005, SoundBgm::bgm_menu_tournament});
}

// Holds the panel back until both loaders report that they are done; the music requested here is
// first played in the Stay state.
bool TreasureDoorUI::processPreLoadWait() {
    return HudStatePanelUI::processPreLoadWait() && ParticleAcc::isParticleLoadFinish() && SoundAcc::isLoadFinish();
}

void TreasureDoorUI::startIn() {
    setSceneObjectActive(true);
    playAnimation(AnimId::In);
    _stateCtrl.changeState(State::In);
    ParticleAcc::playParticleByParticleId(ParticleId::TreasureStageDoor0, getSceneObject());
}

// Called during the opening clip, this takes the door out of In, so the second particle, the
// message and the music of the later steps are left out.
void TreasureDoorUI::startOut() {
    playAnimation(AnimId::Out);
    _stateCtrl.changeState(State::Out);
}

// The target alert.

void TreasureTargetUI::processAwake() {
    AppAnimUIBase::processAwake();
    // The natural end takes the same path as a forced one, so both leave the panel in the same
    // condition.
    _stateCtrl.registerState(State::In, {this, [this] {
                                             if (!isPlayingAnimation())
                                                 forceEndAlert();
                                         }});
}

void TreasureTargetUI::processPreLoad() {
    AppAnimUIBase::processPreLoad();
    ParticleAcc::load(ParticleId::StageTarget);
}

// Asks about this panel's own particle by its id, so it does not wait by name for the door's.
bool TreasureTargetUI::processPreLoadWait() {
    return AppAnimUIBase::processPreLoadWait() && ParticleAcc::isParticleLoadFinish(ParticleId::StageTarget);
}

void TreasureTargetUI::processInitialize() {
    AppAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

void TreasureTargetUI::processUpdate() {
    AppAnimUIBase::processUpdate();
    _stateCtrl.update();
}

// The object is shown first because processInitialize and forceEndAlert leave it hidden. The clip
// must be running when the In handler is next polled, or the alert would end at once.
void TreasureTargetUI::startIn() {
    setSceneObjectActive(true);
    playAnimation(0);
    _stateCtrl.changeState(State::In);
    ParticleAcc::playParticleByParticleId(ParticleId::StageTarget, getSceneObject());
    VoicePriorityPlayer::playVoice(SoundVoice::vo_arc_fish_warning_tkra00);
}

// Checks neither the state nor the clip, so it can cut the alert short at any moment.
void TreasureTargetUI::forceEndAlert() {
    _stateCtrl.changeState(State::End);
    setSceneObjectActive(false);
}

// The title.

void TreasureTitleTextUI::describe(Fields& fields) {
    FwUIBase::describe(fields);
    fields("_numberScoreUI", _numberScoreUI);
}

void TreasureTitleTextUI::processInitialize() {
    FwUIBase::processInitialize();
    // This panel is hidden on its own account, so showing the title is not enough: the title's
    // startIn has to call startIn here too.
    setSceneObjectActive(false);
}

void TreasureTitleTextUI::startIn() {
    setSceneObjectActive(true);
    _isEnd = false;
}

void TreasureTitleTextUI::setMedalCount(int count) {
    if (_numberScoreUI)
        _numberScoreUI->setScore(count);
}

void TreasureTitleUI::describe(Fields& fields) {
    StageTitleUIBase::describe(fields);
    fields("_titleTextTemplate", _titleTextTemplate)("_titleTextPlace", _titleTextPlace);
}

void TreasureTitleUI::processAwake() {
    StageTitleUIBase::processAwake();
    // The title is two clips in a row. The rule call belongs to the second, which keeps it behind
    // the stage call that startIn plays with the first.
    _stateCtrl.registerState(State::In0, {this, [this] {
                                              if (isPlayingAnimation())
                                                  return;
                                              playAnimation(AnimId::StageTitle_1);
                                              _stateCtrl.changeState(State::In1);
                                              VoicePriorityPlayer::playVoice(SoundVoice::vo_arc_fish_rulecall_otakara);
                                          }});
    registerStateAfterClipThenHide(*this, _stateCtrl, State::In1, State::End);
}

void TreasureTitleUI::processLoad() {
    StageTitleUIBase::processLoad();
    // The text is placed under _titleTextPlace, or under the title itself if no place is set.
    // Without a template _titleTextUI stays null, which is why each use of it is checked.
    if (_titleTextTemplate) {
        _titleTextUI = FwUIManager::Instance()->instantiate<TreasureTitleTextUI>(
            _titleTextTemplate, _titleTextPlace ? _titleTextPlace : getSceneObject());
    }
}

// The text panel's readiness is asked only after the base class is ready; with no text panel, the
// base class alone decides.
bool TreasureTitleUI::processLoadWait() {
    return StageTitleUIBase::processLoadWait() && (!_titleTextUI || _titleTextUI->isScriptReady());
}

void TreasureTitleUI::processInitialize() {
    StageTitleUIBase::processInitialize();
    setSceneObjectActive(false);
}

void TreasureTitleUI::processUpdate() {
    StageTitleUIBase::processUpdate();
    _stateCtrl.update();
}

// For another stage the call has no effect at all: the panel stays as it is, and no clip or voice
// starts.
void TreasureTitleUI::startIn(AppDef::StageIdx stageIndex) {
    if (stageIndex != AppDef::StageIdx::Otakara)
        return;
    setSceneObjectActive(true);
    playAnimation(AnimId::StageTitle_0);
    if (_titleTextUI)
        _titleTextUI->startIn();
    _stateCtrl.changeState(State::In0);
    VoicePriorityPlayer::playVoice(SoundVoice::vo_arc_fish_stagecall_otakara);
    // The continuing sound is started only if the first one, which the door loads, is no longer
    // playing, so the two are not started on top of each other.
    if (!SoundAcc::isPlayingSE(SoundSe::arc_se_03_005))
        SoundAcc::playSE(SoundSe::arc_se_03_005_continue);
}

// The text panel is created in processLoad, so a count given before that is dropped and not kept
// for later.
void TreasureTitleUI::setMedalCount(int count) {
    if (_titleTextUI)
        _titleTextUI->setMedalCount(count);
}

}  // namespace tide
