/*
 * Runs the two panels that lead into a phantom stage. The keyhole goes through five clips, one
 * step at a time, with a line effect during the middle ones, then hides itself and sends a
 * message. The title plays a single clip and sprite chosen by the stage's place among the phantom
 * stages. Both load their particles ahead and stay inactive until startIn.
 */
#include "arcade/presentation/maboroshi_keyhole_ui.h"

#include "data/sound/sound_acc.h"
#include "engine/ui/image.h"
#include "framework/media/render/animation/fw_playable_animator.h"
#include "framework/ui/fw_panel_states.h"
#include "messages/hud/stage_overlay_messages.h"
#include "ui/panels/panel_templates.h"

namespace tide {

TIDE_TYPE(MaboroshiKeyholeUI);
TIDE_TYPE(MaboroshiTitleUI);

// The keyhole.

void MaboroshiKeyholeUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("keyFishOffset", keyFishOffset).required("keyFishTransform", keyFishTransform);
}

void MaboroshiKeyholeUI::processAwake() {
    FwAnimUIBase::processAwake();
    stateCtrl.registerState(State::In, {this, &MaboroshiKeyholeUI::stateIn});
    stateCtrl.registerState(State::End, {this, &MaboroshiKeyholeUI::stateEnd});
}

void MaboroshiKeyholeUI::processLoad() {
    FwAnimUIBase::processLoad();
    // Both effects are loaded with the panel, so the twinkle in startIn and the line at step 1
    // find them ready.
    ParticleAcc::load(std::array{ParticleId::MabKeyholeLine, ParticleId::KeyfishTwinkle_Ra});
}

void MaboroshiKeyholeUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

float MaboroshiKeyholeUI::getTotalAnimationTime() const {
    // A panel without an animator reports 0, so a caller that waits for this time does not wait at
    // all.
    const Ref<FwPlayableAnimator> animator = getPlayableAnimator();
    return animator ? animator->getTotalAnimLength() : 0;
}

void MaboroshiKeyholeUI::startIn(float x, float y, float z) {
    keyFishOffset->setPosition(Vec3(x, y, z));
    const Vec3 local = keyFishOffset->getLocalPosition();
    // The world position is set first so that the parent's transform turns it into a local one;
    // then only the sideways part is kept. A local result of (120, 45, 3) becomes (120, 0, 0),
    // which keeps the keyhole on its own row and depth.
    keyFishOffset->setLocalPosition(Vec3(local.x, 0, 0));
    setSceneObjectActive(true);
    playAnimation(AnimId::In0);
    stateCtrl.changeState(State::In, 0);
    // The pause is counted only after the first clip has ended, because stateIn returns before
    // updating the waiter while a clip plays.
    timeWaiter.setWaitTime(IN0_INTERVAL_TIME);
    ParticleAcc::playParticleByParticleId(ParticleId::KeyfishTwinkle_Ra, keyFishTransform, true, true);
    SoundAcc::playSE(SoundSe::arc_se_03_000);
}

// The step number is the clip that has just ended: step 0 starts In1, step 3 starts In4, and the
// default case runs when In4 is over.
void MaboroshiKeyholeUI::stateIn(int step) {
    // Each step waits for its clip, so a missing clip only shortens the show.
    if (isPlayingAnimation())
        return;
    switch (step) {
        case 0:
            // Returns without advancing, so step 0 is repeated on each update until the pause has
            // passed.
            if (!timeWaiter.update())
                return;
            playAnimation(AnimId::In1);
            SoundAcc::playSE(SoundSe::arc_se_03_001);
            break;
        case 1:
            playLineParticle();
            playAnimation(AnimId::In2);
            break;
        case 2: playAnimation(AnimId::In3); break;
        case 3:
            // The line was started with In2, so it has been running through In2 and In3 and is
            // stopped as the last clip begins.
            stopLineParticle();
            playAnimation(AnimId::In4);
            break;
        default:
            // The state is changed and the panel hidden before the message goes out, so a receiver
            // that asks isEnd gets true.
            stateCtrl.changeState(State::End, 0);
            setSceneObjectActive(false);
            sendEndMessage();
            // Skips the nextStep below, which is meant for the running steps and would otherwise
            // move the step of the End state.
            return;
    }
    stateCtrl.nextStep();
}

void MaboroshiKeyholeUI::sendEndMessage() {
    AppMaboroshiKeyholeUIStateMessage().send();
}

void MaboroshiKeyholeUI::playLineParticle() {
    // Stops a line from an earlier start before its handle is overwritten; otherwise nothing could
    // stop it any more.
    if (particleHandleId != ParticleAcc::InvalidHandle)
        ParticleAcc::stopParticle(std::exchange(particleHandleId, ParticleAcc::InvalidHandle), true);
    // Placed at the origin and turned 90 degrees about x, in the front layer, and not tied to the
    // key fish as the twinkle is.
    particleHandleId = ParticleAcc::playParticleByParticleId(ParticleId::MabKeyholeLine, Vec3(0), fromEuler(90, 0, 0),
                                                             FwLayer::Layer::FwFront);
}

void MaboroshiKeyholeUI::stopLineParticle() {
    if (particleHandleId != ParticleAcc::InvalidHandle)
        ParticleAcc::stopParticle(particleHandleId, false);
}

// The phantom stage's title.

std::optional<MaboroshiTitleUI::MaboroshiIndex> MaboroshiTitleUI::toMaboroshiIndex(AppDef::StageIdx stageIdx) {
    using S = AppDef::StageIdx;
    // Stages are matched by name, not by arithmetic, so the order of StageIdx may change freely.
    // The order of MaboroshiIndex may not, as it picks both clip and sprite.
    switch (stageIdx) {
        case S::Koori: return MaboroshiIndex::Koori;
        case S::Kaichu: return MaboroshiIndex::Kaichu;
        case S::Yoru: return MaboroshiIndex::Yoru;
        case S::Space: return MaboroshiIndex::Space;
        case S::Crystal: return MaboroshiIndex::Crystal;
        default: return std::nullopt;
    }
}

void MaboroshiTitleUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields("titleImages", titleImages)("titleSprites", titleSprites);
}

void MaboroshiTitleUI::processAwake() {
    FwAnimUIBase::processAwake();
    registerStateAfterClipThenHide(*this, stateCtrl, State::In, State::End);
    stateCtrl.registerState(State::End, {this, &MaboroshiTitleUI::stateEnd});
}

void MaboroshiTitleUI::processLoad() {
    FwAnimUIBase::processLoad();
    ParticleAcc::load(ParticleId::MabStageTitle);
}

void MaboroshiTitleUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

void MaboroshiTitleUI::startIn(AppDef::StageIdx stageIdx) {
    // For an ordinary stage nothing happens: the panel stays as it was and no sound is played.
    if (const auto index = toMaboroshiIndex(stageIdx)) {
        maboroshiIndex = *index;
        startIn(*index);
    }
}

void MaboroshiTitleUI::startIn(MaboroshiIndex index) {
    setSceneObjectActive(true);
    // The same index selects clip and sprite, so both lists must follow MaboroshiIndex. Yoru has
    // the value 2 and so plays StageTitle_2 with titleSprites[2].
    playAnimation(toIndex(index));
    stateCtrl.changeState(State::In);
    setSpriteAt(titleImages, titleSprites, toIndex(index));
    SoundAcc::playSE(SoundSe::arc_se_03_007);
    ParticleAcc::playParticleByParticleId(ParticleId::MabStageTitle, Ref<SceneObject>(&object()), true, true);
}

}  // namespace tide
