/*
 * Plays the entrance of one collection monster and the celebration of a full collection. Both
 * panels hide themselves on initialize and start in the End state; startIn() activates the object,
 * starts its animation and puts the state controller in In. processUpdate() then drives the
 * controller, which takes a monster on to Stay and the celebration through Out to End.
 */
#include "fish_book/monsters/home_monster_ui.h"

#include "data/sound/sound_acc.h"
#include "engine/ui/image.h"
#include "framework/media/render/animation/fw_playable_animator.h"
#include "framework/media/render/particles/fw_particle.h"
#include "framework/ui/fw_panel_states.h"

namespace tide {

TIDE_TYPE(HomeMonsterUI);
TIDE_TYPE(HomeMonsterCompleteUI);

namespace {

constexpr SoundSe RevealSe = SoundSe::se_arcademenu_stage_release;

}  // namespace

// One monster.

void HomeMonsterUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields("_unknown", _unknown)("_picture", _picture)("_pictureFrame", _pictureFrame);
}

Ref<Sprite> HomeMonsterUI::getPicture() const {
    return _picture ? _picture->sprite : nullptr;
}

Ref<Sprite> HomeMonsterUI::getPictureFrame() const {
    return _pictureFrame ? _pictureFrame->sprite : nullptr;
}

void HomeMonsterUI::processAwake() {
    FwAnimUIBase::processAwake();
    // Stay follows In through this registration, and isStay() depends on it.
    registerStateAfterClip(*this, _stateCtrl, State::In, State::Stay);
}

void HomeMonsterUI::processLoad() {
    FwAnimUIBase::processLoad();
    // Loaded ahead of time so that startIn() can play it at once.
    SoundAcc::loadSE({RevealSe});
}

void HomeMonsterUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

void HomeMonsterUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void HomeMonsterUI::show() {
    setSceneObjectActive(true);
    if (_unknown)
        _unknown->setActive(false);
}

void HomeMonsterUI::startIn() {
    show();
    playAnimation(AnimId::In);
    SoundAcc::playSE(RevealSe);
    _stateCtrl.changeState(State::In);
}

void HomeMonsterUI::playAnimationLastFrame() {
    show();
    playAnimation(AnimId::In);
    // The In clip is started only to be put on its last frame, and the state skips In, so isStay()
    // is true at once.
    stopAnimationLastFrame();
    _stateCtrl.changeState(State::Stay);
}

// The celebration.

void HomeMonsterCompleteUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields("_characters", _characters)("_particle", _particle);
}

void HomeMonsterCompleteUI::processAwake() {
    FwAnimUIBase::processAwake();
    registerStateAfterClip(*this, _stateCtrl, State::In, State::Out);
    _stateCtrl.registerState(State::Out, {this, &HomeMonsterCompleteUI::stateOut});
}

void HomeMonsterCompleteUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    // isEnd() is already true here, because End is also the starting state; it tells something
    // only after startIn().
    setSceneObjectActive(false);
}

void HomeMonsterCompleteUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void HomeMonsterCompleteUI::startIn() {
    setSceneObjectActive(true);
    if (_particle)
        _particle->playParticle();
    playAnimation(WindowAnimId::In);
    for (const Ref<FwPlayableAnimator>& character : _characters) {
        // Places in the array may be empty; those guides are passed over and the others still
        // cheer.
        if (!character)
            continue;
        character->getSceneObject()->setActive(true);
        character->play(static_cast<int>(CharaAnimId::In));
    }
    _stateCtrl.changeState(State::In);
}

void HomeMonsterCompleteUI::stateOut() {
    // It stays on screen: the completed collection shows behind it from now on.
    _stateCtrl.changeState(State::End);
}

}  // namespace tide
