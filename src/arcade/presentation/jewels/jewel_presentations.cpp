/*
 * Plays the jewel panels by stepping each running panel's state controller once per update. A
 * start method activates the panel, plays the first clip and sets the first state; the handlers
 * then wait for a clip or timer, start the next stage and send messages when other parts of the
 * game must follow. A won jewel ends by sending its place and index for the board. A complete set
 * announces its five lights in turn and, with the fifth, asks for the moving light. The child
 * effects come from the first listed prefab and may be null, in which case the sequence goes on
 * without them.
 */
#include "arcade/presentation/jewels/jewel_presentations.h"

#include <cmath>

#include "arcade/presentation/effect_uis.h"
#include "data/particles/particle_acc.h"
#include "data/sound/sound_acc.h"
#include "engine/ui/image.h"
#include "framework/ui/fw_panel_states.h"
#include "framework/ui/fw_ui_manager.h"
#include "framework/util/fw_easing.h"
#include "ui/panels/panel_templates.h"

namespace tide {

TIDE_TYPE(JewelGetUI);
TIDE_TYPE(JewelCompleteUI);
TIDE_TYPE(JewelLightMoveUI);
TIDE_TYPE(JewelSpinUI);
TIDE_TYPE(JewelNoticeTextUI);

namespace {

using Jewel = AppDef::JewelType;
using Complete = AppJewelCompleteUIStateMessage::CompleteState;
constexpr float DegreesToRadians = 3.14159265f / 180;

/// The trail that follows a won jewel, and those that follow the whirling ones, by colour.
constexpr std::array TRAIL_PARTICLE_IDS{ParticleId::JewelTwinkle0, ParticleId::JewelTwinkle1, ParticleId::JewelTwinkle2,
                                        ParticleId::JewelTwinkle3};

// Gives null for an empty list, a null first prefab or a missing place, which is why the callers
// test their child before each use. Prefabs after the first are ignored.
template <class T, class Template>
Ref<T> makeFirst(const std::vector<Template>& prefabs, const Ref<SceneObject>& place) {
    if (prefabs.empty() || !prefabs.front() || !place)
        return nullptr;
    return FwUIManager::Instance()->instantiate<T>(prefabs.front(), place);
}

Ref<SceneObject> firstOf(const std::vector<Ref<SceneObject>>& places) {
    return places.empty() ? nullptr : places.front();
}

}  // namespace

// A won jewel.

void JewelGetUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("prefabObjects", prefabObjects).required("posObjects", posObjects);
}

// End gets no handler here: it is the resting state, and isEnd only compares against it.
void JewelGetUI::processAwake() {
    FwAnimUIBase::processAwake();
    stateCtrl.registerState(State::GetMove, {this, &JewelGetUI::stateGetMove});
    stateCtrl.registerState(State::GetText, {this, &JewelGetUI::stateGetText});
    stateCtrl.registerState(State::CenterMove, {this, &JewelGetUI::stateCenterMove});
}

void JewelGetUI::processLoad() {
    FwAnimUIBase::processLoad();
    jewelUI = makeFirst<JewelUI>(prefabObjects, anchor());
}

// A jewel that could not be made does not hold up loading; one that was made must have its script
// ready first.
bool JewelGetUI::processLoadWait() {
    return FwAnimUIBase::processLoadWait() && (!jewelUI || jewelUI->isScriptReady());
}

void JewelGetUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

// Starts the chain GetMove, GetText, CenterMove, End. The param is stored whole because its index
// is needed for messages sent several states later.
void JewelGetUI::startGetMoveAnimation(const JewelGetParam& param) {
    setSceneObjectActive(true);
    playAnimation(AnimId::GetMove);
    jewelGetParam = param;
    if (jewelUI) {
        // The same JewelUI is used for each jewel won, so its scale and colour are set again on
        // each start.
        jewelUI->object().setLocalScale(1);
        jewelUI->changeJewel(param.jewelType);
        jewelUI->playLight0Animation();
    }
    stateCtrl.changeState(State::GetMove, 0);
    const auto colour = static_cast<size_t>(param.jewelType);
    // The trail is tied to the jewel's own object, so it follows both the clip and the later
    // circling. A type beyond the four listed ids simply gets no trail.
    if (jewelUI && colour < TRAIL_PARTICLE_IDS.size())
        trailParticleHandleId =
            ParticleAcc::playParticleByParticleId(TRAIL_PARTICLE_IDS[colour], Ref<SceneObject>(&jewelUI->object()));
    SoundAcc::playSE(SoundSe::arc_st_se_03_001);
}

// Polled on each update, it starts the text clip only once the GetMove clip is over. The step is
// not needed, as there is one thing to wait for.
void JewelGetUI::stateGetMove(int) {
    if (isPlayingAnimation())
        return;
    playAnimation(AnimId::GetText);
    stateCtrl.changeState(State::GetText);
}

void JewelGetUI::stateGetText(int) {
    if (isPlayingAnimation())
        return;
    stateCtrl.changeState(State::CenterMove);
    // The index goes out raised by one here, so index 0 is sent as 1, while
    // AppJewelEnterStartMessage below carries it unchanged. Receivers of the two messages must not
    // mix them up.
    AppJewelGetUIStateMessage(AppJewelGetUIStateMessage::JewelGetState::JeweSpinStart, jewelGetParam.jewelIndex + 1,
                              selfPlayerIndex)
        .send();
    SoundAcc::playSE(SoundSe::arc_se_02_000);
}

// Runs one step per update: prepare, circle for one second, stop the trail, wait for the jewel's
// own clip and hand over, then End. It moves the anchor rather than the jewel.
void JewelGetUI::stateCenterMove(int step) {
    const Ref<SceneObject> place = anchor();
    switch (step) {
        case 0:
            if (jewelUI)
                jewelUI->playLight1Animation();
            // The start is read once, since step 1 overwrites the anchor's position on each update
            // and needs a fixed point to work from.
            moveStartPos = place ? place->getLocalPosition() : Vec3{};
            timer.initTimer(1.0f);
            stateCtrl.nextStep();
            break;
        case 1: {
            const bool isOver = timer.update();
            const float t = timer.getElapsedRate();
            // The angle makes half a turn while the radius swells from 0 to 450 and shrinks back
            // to 0, so the curve joins the straight line at both ends. From a start of (0, 0), at
            // t = 0.5 the angle is -270 degrees and the radius 450, which adds (0, 450) to the
            // line's (0, 200) and gives (0, 650). At t = 1 the radius is 0 again and the jewel is
            // at (0, 400).
            degree = -180 - 180 * t;
            radius = 450 * std::sin(180 * t * DegreesToRadians);
            const Vec2 line = Vec2(moveStartPos.x, moveStartPos.y) + (Vec2(0, 400) - Vec2(moveStartPos)) * t;
            const Vec2 circle = Vec2(std::cos(degree * DegreesToRadians), std::sin(degree * DegreesToRadians)) * radius;
            // Depth fades to 0 along with the move, so the jewel ends in the plane of its parent.
            if (place)
                place->setLocalPosition(Vec3(line + circle, moveStartPos.z * (1 - t)));
            // Tested after the position is set, so the final frame is still placed before the step
            // changes.
            if (isOver) {
                stateCtrl.nextStep();
                SoundAcc::playSE(SoundSe::arc_se_02_001);
            }
            break;
        }
        case 2:
            // The exchange clears the stored handle as it stops the trail, so a finished trail's
            // handle is not kept.
            ParticleAcc::stopParticle(std::exchange(trailParticleHandleId, ParticleAcc::InvalidHandle), false);
            if (jewelUI)
                jewelUI->playLight2Animation();
            stateCtrl.nextStep();
            break;
        case 3:
            // The hand-over waits for the clip begun in step 2; without a jewel there is nothing
            // to wait for and it happens at once.
            if (jewelUI && jewelUI->isPlaying())
                break;
            // Sends getPosition, not the local position that the circling used, so the receiver
            // can place its own jewel without knowing this panel's parent.
            AppJewelEnterStartMessage(place ? place->getPosition() : Vec3{},
                                      jewelUI ? jewelUI->getJewelType() : jewelGetParam.jewelType,
                                      jewelGetParam.jewelIndex, selfPlayerIndex)
                .send();
            playAnimation(AnimId::Out);
            if (jewelUI)
                jewelUI->end();
            stateCtrl.nextStep();
            break;
        // Reached on the update after the Out clip was started, so isEnd can turn true while that
        // clip is still playing.
        default: stateCtrl.changeState(State::End); break;
    }
}

// A set of five.

void JewelCompleteUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields("jewelCompImage", jewelCompImage)("jewelCompSprites", jewelCompSprites);
    fields.required("prefabObjects", prefabObjects).required("posObjects", posObjects);
}

void JewelCompleteUI::processAwake() {
    FwAnimUIBase::processAwake();
    stateCtrl.registerState(State::In, {this, &JewelCompleteUI::stateIn});
    stateCtrl.registerState(State::Stay, {this, &JewelCompleteUI::stateStay});
    // One handler serves all five jewel states and works out from the current state which jewel it
    // is on.
    for (const State jewel :
         {State::StayJewel0, State::StayJewel1, State::StayJewel2, State::StayJewel3, State::StayJewel4})
        stateCtrl.registerState(jewel, {this, &JewelCompleteUI::stateStayJewel});
    stateCtrl.registerState(State::OutBefore, {this, &JewelCompleteUI::stateOutBefore});
    registerStateAfterClip(*this, stateCtrl, State::Out, State::End);
}

void JewelCompleteUI::processLoad() {
    FwAnimUIBase::processLoad();
    effectLightUI = makeFirst<EffectLight1UI>(prefabObjects, firstOf(posObjects));
}

bool JewelCompleteUI::processLoadWait() {
    return FwAnimUIBase::processLoadWait() && (!effectLightUI || effectLightUI->isScriptReady());
}

void JewelCompleteUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

void JewelCompleteUI::startIn(Jewel type) {
    setSceneObjectActive(true);
    playAnimation(AnimId::In);
    stateCtrl.changeState(State::In);
    jewelType = type;
    // The sprites must be listed in the order of JewelType, as the type's value is the index.
    setSpriteAt(jewelCompImage, jewelCompSprites, static_cast<size_t>(type));
    if (effectLightUI)
        effectLightUI->playLightPattern0Animation(type);
}

void JewelCompleteUI::sendJewelCompleteUIStateMessage(Complete state) const {
    AppJewelCompleteUIStateMessage(state, jewelType).send();
}

void JewelCompleteUI::stateIn() {
    if (isPlayingAnimation())
        return;
    playAnimation(AnimId::Stay);
    // Set here, but first updated in stateOutBefore, so the half second is counted after the fifth
    // jewel's clip and not during Stay.
    timeWaiter.setWaitTime(STAY_TIME);
    stateCtrl.changeState(State::Stay);
}

// Lights the first jewel; stateStayJewel takes over for the other four.
void JewelCompleteUI::stateStay() {
    if (isPlayingAnimation())
        return;
    playAnimation(AnimId::StayJewel0);
    sendJewelCompleteUIStateMessage(Complete::Jewel0Light);
    stateCtrl.changeState(State::StayJewel0);
    SoundAcc::playSE(SoundSe::arc_se_02_002);
}

void JewelCompleteUI::stateStayJewel() {
    if (isPlayingAnimation())
        return;
    // Distance from StayJewel0 gives the jewel whose clip has just ended. In StayJewel2 it is 2,
    // so clip StayJewel3 is played, the message value 3 is sent and the state becomes StayJewel3.
    // In StayJewel4 it is 4 and the lighting is over.
    const int jewel = toUnderlying(stateCtrl.getCurrentState()) - toUnderlying(State::StayJewel0);
    if (jewel >= 4) {
        stateCtrl.changeState(State::OutBefore);
        return;
    }
    playAnimation(toUnderlying(AnimId::StayJewel0) + jewel + 1);
    // The cast relies on CompleteState giving the second to fifth jewel lights the values 1 to 4.
    sendJewelCompleteUIStateMessage(static_cast<Complete>(jewel + 1));
    stateCtrl.changeState(static_cast<State>(toUnderlying(State::StayJewel0) + jewel + 1));
    // Sent as the fifth jewel starts to light, not when its clip ends, so the light's panel and
    // this one run side by side for a while.
    if (jewel + 1 == 4)
        AppJewelCompleteLightMoveUICtrlMessage(jewelType).send();
}

void JewelCompleteUI::stateOutBefore() {
    if (!timeWaiter.update())
        return;
    // Sent before the Out clip is played, so a listener can act while this panel is still leaving.
    sendJewelCompleteUIStateMessage(Complete::CompleteUIOutStart);
    playAnimation(AnimId::Out);
    stateCtrl.changeState(State::Out);
}

// The light of a set.

void JewelLightMoveUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("prefabObjects", prefabObjects).required("posObjects", posObjects);
}

void JewelLightMoveUI::processAwake() {
    FwAnimUIBase::processAwake();
    stateCtrl.registerState(State::In, {this, &JewelLightMoveUI::stateIn});
    stateCtrl.registerState(State::Move, {this, &JewelLightMoveUI::stateMove});
    stateCtrl.registerState(State::MoveStay, {this, &JewelLightMoveUI::stateMoveStay});
    registerStateAfterClipThenHide(*this, stateCtrl, State::Out, State::End);
}

void JewelLightMoveUI::processLoad() {
    FwAnimUIBase::processLoad();
    effLight1UI = makeFirst<EffectLight1UI>(prefabObjects, firstOf(posObjects));
}

bool JewelLightMoveUI::processLoadWait() {
    return FwAnimUIBase::processLoadWait() && (!effLight1UI || effLight1UI->isScriptReady());
}

void JewelLightMoveUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

// The panel itself is moved, so its light needs no positioning of its own. It rests at the start
// position for IN_STAY_TIME before the glide.
void JewelLightMoveUI::startIn(Jewel type, Vec3 startPosition) {
    setSceneObjectActive(true);
    playAnimation(AnimId::In);
    stateCtrl.changeState(State::In);
    jewelType = type;
    startPos = startPosition;
    timer.initTimer(IN_STAY_TIME);
    if (effLight1UI)
        effLight1UI->playLightPattern0Animation(type);
    object().setPosition(startPos);
}

void JewelLightMoveUI::stateIn() {
    if (!timer.update())
        return;
    timer.initTimer(MOVE_TIME);
    stateCtrl.changeState(State::Move);
}

void JewelLightMoveUI::stateMove() {
    const bool isThere = timer.update();
    const float e = FwEasing::easeInOutSine(timer.getElapsedTime(), timer.getLimiTime(), 1, 0);
    // Scaling the start position toward zero makes the origin the goal. With a start of (300,
    // -200, 0) and e = 0.5 the panel is at (150, -100, 0).
    object().setPosition(startPos * (1 - e));
    if (!isThere)
        return;
    if (effLight1UI)
        effLight1UI->playLightPattern1Animation();
    timer.initTimer(MOVE_STAY_TIME);
    stateCtrl.changeState(State::MoveStay);
}

void JewelLightMoveUI::stateMoveStay() {
    // The stay lasts as long as the light's pattern 1 animation; with no light the panel leaves on
    // the next update.
    if (effLight1UI && effLight1UI->isPlayingAnimation())
        return;
    playAnimation(AnimId::Out);
    stateCtrl.changeState(State::Out);
    // Tells listeners that the light has arrived and begins to fade, ahead of the end of the Out
    // clip.
    AppJewelCompleteUIStateMessage(Complete::JewelLightMoveEnd, jewelType).send();
}

// The whirl.

void JewelSpinUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("prefabObjects", prefabObjects).required("posObjects", posObjects);
}

void JewelSpinUI::processAwake() {
    FwAnimUIBase::processAwake();
    stateCtrl.registerState(State::In, {this, &JewelSpinUI::stateIn});
}

// Each of the five places gets its own jewel from the same prefab. An empty place leaves a null
// entry, which later loops pass over.
void JewelSpinUI::processLoad() {
    FwAnimUIBase::processLoad();
    for (int i = 0; i < JewelCount; ++i)
        jewelUIs[i] = makeFirst<JewelUI>(prefabObjects, posObjects[i]);
}

bool JewelSpinUI::processLoadWait() {
    return FwAnimUIBase::processLoadWait() && isScriptsReady(jewelUIs);
}

void JewelSpinUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

// The clip is started at once but held at speed 0 until the delay has passed, so the jewels wait
// in its opening pose.
void JewelSpinUI::startIn(Jewel type, float delay) {
    setSceneObjectActive(true);
    playAnimation(AnimId::In);
    timeWaiter.setWaitTime(delay);
    stateCtrl.changeState(State::In);
    setAnimSpeed(timeWaiter.isEnd() ? 1.0f : 0.0f);
    for (const auto& jewel : jewelUIs) {
        if (!jewel)
            continue;
        jewel->setSceneObjectActive(true);
        jewel->changeJewel(type);
    }
    // With no delay the waiter is already over and stateIn would not start the trails, so they
    // start here. This must follow changeJewel, because the trail's colour is read back from the
    // first jewel.
    if (timeWaiter.isEnd())
        playTrailParticle();
}

void JewelSpinUI::playTrailParticle() {
    if (!particleHandleIds) {
        particleHandleIds.emplace();
        particleHandleIds->fill(ParticleAcc::InvalidHandle);
    }
    const Jewel colour = jewelUIs[0] ? jewelUIs[0]->getJewelType() : Jewel::Blue;
    // Needs the trail ids to be consecutive and in the order of JewelType: a type of value 2 gives
    // JewelTrail0 + 2.
    const auto trail = static_cast<ParticleId>(rawId(ParticleId::JewelTrail0) + static_cast<uint32_t>(colour));
    for (int i = 0; i < JewelCount; ++i) {
        if (posObjects[i])
            (*particleHandleIds)[i] = ParticleAcc::playParticleByParticleId(trail, posObjects[i]);
    }
}

// Does nothing if no trail was ever played. Each handle is cleared as its trail is stopped.
void JewelSpinUI::stopTrailParticle() {
    if (!particleHandleIds)
        return;
    for (uint32_t& handle : *particleHandleIds)
        ParticleAcc::stopParticle(std::exchange(handle, ParticleAcc::InvalidHandle), true);
}

void JewelSpinUI::stateIn() {
    // True on just the one update in which the delay runs out, so the trails are started once.
    if (!timeWaiter.isEnd() && timeWaiter.update())
        playTrailParticle();
    setAnimSpeed(timeWaiter.isEnd() ? 1.0f : 0.0f);
    // The delay is tested as well as the clip, so that a panel without a clip does not finish
    // before its delay is over.
    if (!timeWaiter.isEnd() || isPlayingAnimation())
        return;
    stateCtrl.changeState(State::End);
    stopTrailParticle();
    setSceneObjectActive(false);
    // Sent last, when the state is End and the panel is hidden, so a receiver finds the whirl
    // fully finished.
    AppJewelCompleteUIStateMessage(Complete::JewelSpinEnd, jewelUIs[0] ? jewelUIs[0]->getJewelType() : Jewel::Blue)
        .send();
}

// The notice of jewels still missing.

void JewelNoticeTextUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields("textImage", textImage)("numImage", numImage)("textSprites", textSprites)("numSprites", numSprites);
    fields.required("prefabObjects", prefabObjects).required("posObjects", posObjects);
}

void JewelNoticeTextUI::processAwake() {
    FwAnimUIBase::processAwake();
    // Stay needs no work per update: the notice is set up once in startIn and then just stands.
    stateCtrl.registerState(State::Stay, {});
}

void JewelNoticeTextUI::processLoad() {
    FwAnimUIBase::processLoad();
    jewelUI = makeFirst<JewelUI>(prefabObjects, firstOf(posObjects));
}

bool JewelNoticeTextUI::processLoadWait() {
    return FwAnimUIBase::processLoadWait() && (!jewelUI || jewelUI->isScriptReady());
}

void JewelNoticeTextUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

void JewelNoticeTextUI::startIn(Jewel type, AppJewelNoticeUICtrlMessage::JewelCountType countType) {
    setSceneObjectActive(true);
    stateCtrl.changeState(State::Stay);
    const auto colour = static_cast<size_t>(type);
    setSpriteAt(textImage, textSprites, colour);
    // Number sprites lie in pairs, two counts for each colour. Colour 2 with count type 1 takes
    // sprite 2 * 2 + 1 = 5.
    setSpriteAt(numImage, numSprites, colour * 2 + static_cast<size_t>(countType));
    if (jewelUI) {
        jewelUI->changeJewel(type);
        jewelUI->playLight4Animation();
    }
}

}  // namespace tide
