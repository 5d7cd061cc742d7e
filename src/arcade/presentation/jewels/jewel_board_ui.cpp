/*
 * Shows the jewels won on a machine and plays their arrival, their ripple of light and the
 * completion of a set. A jewel for each place is created at load and afterwards only shown or
 * hidden, so the active flags of those objects are the record of what has been won: counting and
 * the ripple both read them. A state controller runs the board's entrance, its rest, the flight of
 * a new jewel and its exit. Messages start the flight and the completion effects, and the board
 * answers a flight with two messages of its own, one on landing and one at the end.
 */
#include "arcade/presentation/jewels/jewel_board_ui.h"

#include "arcade/presentation/jewels/jewel_presentations.h"
#include "data/particles/particle_acc.h"
#include "engine/ui/image.h"
#include "framework/media/movie/fw_movie_manager.h"
#include "framework/media/movie/fw_movie_ui.h"
#include "framework/ui/fw_ui_manager.h"
#include "framework/util/fw_easing.h"
#include "messages/hud/stage_overlay_messages.h"
#include "ui/panels/panel_templates.h"

namespace tide {

TIDE_TYPE(JewelUI);
TIDE_TYPE(JewelBoardUI);

namespace {

using Jewel = AppDef::JewelType;

/// The worm hole's effect, by colour.
constexpr std::array WORMHOLE_PARTICLE_IDS{ParticleId::WormholeBubble, ParticleId::WormholeSmoke,
                                           ParticleId::WormholeThunder, ParticleId::WormholeBubble};

}  // namespace

// One jewel.

void JewelUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields("jewelImage", jewelImage)("eff00Image", eff00Image)("eff01Image", eff01Image)("eff03Image", eff03Image);
    fields("jewelSprites", jewelSprites)("eff00Sprites", eff00Sprites)("eff01Sprites", eff01Sprites);
}

void JewelUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

// The colour's number indexes every sprite list, so each list must follow the order of JewelType.
void JewelUI::changeJewel(Jewel type) {
    jewelType = type;
    const auto colour = static_cast<size_t>(type);
    setSpriteAt(jewelImage, jewelSprites, colour);
    setSpriteAt(eff00Image, eff00Sprites, colour);
    setSpriteAt(eff01Image, eff01Sprites, colour);
    // This image shares the sprites of eff00Image; it has no list of its own.
    setSpriteAt(eff03Image, eff00Sprites, colour);
}

void JewelUI::playWaitAnimation() {
    setSceneObjectActive(true);
    playAnimation(AnimId::Wait);
}

void JewelUI::playOutAnimation() {
    setSceneObjectActive(true);
    playAnimation(AnimId::Out);
}

void JewelUI::playLightAnimation(int light) {
    setSceneObjectActive(true);
    // The sum relies on Light0 to Light5 being consecutive in AnimId. Light0 is 3, so a light of 5
    // plays clip 8, and a light of 7 is clamped to 5 and plays the same one.
    playAnimation(toUnderlying(AnimId::Light0) + std::clamp(light, 0, 5));
}

// The board.

Ref<SceneObject> JewelBoardUI::JewelPosSet::getPosObject(int index) const {
    // The size is compared as a signed number, so a negative index is refused too. Null stands for
    // a place that the layout does not have.
    return index >= 0 && index < std::ssize(posObjects) ? posObjects[index] : nullptr;
}

void JewelBoardUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields("eff00Sprites", eff00Sprites)("jewelSets", jewelSets).required("jewelPrefab", jewelPrefab);
    fields.required("lightMovePrefab", lightMovePrefab)("eff01Image", eff01Image);
}

void JewelBoardUI::processAwake() {
    FwAnimUIBase::processAwake();
    stateCtrl.registerState(State::In, {this, &JewelBoardUI::stateIn});
    stateCtrl.registerState(State::Stay, {this, &JewelBoardUI::stateStay});
    stateCtrl.registerState(State::JewelEnter, {this, &JewelBoardUI::stateJewelEnter});
    stateCtrl.registerState(State::Out, {this, &JewelBoardUI::stateOut});
    listen(&JewelBoardUI::callbackJewelEnterStart);
    listen(&JewelBoardUI::callbackJewelCompleteLightMove);
    listen(&JewelBoardUI::callbackJewelCompleteState);
    listen(&JewelBoardUI::callbackScreenFadeState);
}

void JewelBoardUI::processLoad() {
    FwAnimUIBase::processLoad();
    const Ref<FwUIManager> ui = FwUIManager::Instance();
    for (int colour = 0; colour < ColourCount; ++colour) {
        for (int slot = 0; slot < JEWEL_POINT_COUNT_MAX; ++slot) {
            const Ref<SceneObject> place =
                colour < std::ssize(jewelSets) ? jewelSets[colour].getPosObject(slot) : nullptr;
            // The entry in jewelUIs stays null for a missing place, and the methods that go
            // through jewelAt skip it.
            if (!place || !jewelPrefab)
                continue;
            const Ref<JewelUI> jewel = ui->instantiate<JewelUI>(jewelPrefab, place);
            if (jewel) {
                jewel->changeJewel(static_cast<Jewel>(colour));
                jewel->end();
            }
            jewelUIs[colour][slot] = jewel;
        }
    }
    // The jewel that flies is a separate one, a child of the board itself, so it can move freely
    // while the jewels in the places stay put.
    enterJewelUI = jewelPrefab ? ui->instantiate<JewelUI>(jewelPrefab, this) : nullptr;
    lightMoveUI = lightMovePrefab ? ui->instantiate<JewelLightMoveUI>(lightMovePrefab, this) : nullptr;
    // The movie is created only here, so isFishing has to be set before loading. Without the
    // movie, the worm hole's particles are not played either.
    if (isFishing) {
        if (const Ref<FwMovieManager> movies = FwMovieManager::Instance())
            wormHoleMovie = movies->createMovieUI(CanvasType::WorldMain, false);
        if (wormHoleMovie) {
            wormHoleMovie->object().setObjectName("WormHoleMovie");
            wormHoleMovie->object().setLocalRotationByEuler(90, 0, 0);
        }
    }
}

bool JewelBoardUI::processLoadWait() {
    if (!FwAnimUIBase::processLoadWait())
        return false;
    // A null script counts as ready; otherwise a board without one of these prefabs would wait for
    // ever.
    const auto ready = [](const auto& script) { return !script || script->isScriptReady(); };
    for (const auto& colour : jewelUIs) {
        if (!isScriptsReady(colour))
            return false;
    }
    return ready(enterJewelUI) && ready(lightMoveUI);
}

void JewelBoardUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

void JewelBoardUI::processUpdate() {
    stateCtrl.update();
    // Fades the worm hole in by a fixed step for each update, whatever the board's state: from 0
    // it takes about a hundred updates to become opaque.
    if (wormHoleMovie && wormHoleMovie->isMoviePlaying() && wormHoleAlpha < 1) {
        wormHoleAlpha = std::min(wormHoleAlpha + 0.01f, 1.0f);
        wormHoleMovie->setAlpha(wormHoleAlpha);
    }
}

Ref<JewelUI> JewelBoardUI::jewelAt(Jewel type, int slot) const {
    const auto colour = static_cast<size_t>(type);
    // The cast turns a negative type into a huge number, so one comparison refuses both ends of
    // the range.
    if (colour >= jewelUIs.size() || slot < 0 || slot >= JEWEL_POINT_COUNT_MAX)
        return nullptr;
    return jewelUIs[colour][slot];
}

void JewelBoardUI::startIn() {
    setSceneObjectActive(true);
    // The entrance plays only from End. In any other state the call just makes the object active
    // and leaves the clip and the state alone.
    if (!stateCtrl.checkCurrentState(State::End))
        return;
    playAnimation(AnimId::In);
    stateCtrl.changeState(State::In);
}

void JewelBoardUI::startOut() {
    playAnimation(AnimId::Out);
    stateCtrl.changeState(State::Out);
}

void JewelBoardUI::setJewel(Jewel type, int count) {
    if (count < 0 || count > JEWEL_POINT_COUNT_MAX)
        return;
    // All five are hidden first, so a lower count than before also takes jewels away: going from 4
    // to 2 leaves places 0 and 1 shown. A count of 0 clears the colour.
    setJewelActive(type, false);
    for (int slot = 0; slot < count; ++slot) {
        if (const Ref<JewelUI> jewel = jewelAt(type, slot))
            jewel->playWaitAnimation();
    }
}

void JewelBoardUI::setJewelActive(Jewel type, bool isActive) {
    for (int slot = 0; slot < JEWEL_POINT_COUNT_MAX; ++slot) {
        if (const Ref<JewelUI> jewel = jewelAt(type, slot))
            jewel->setSceneObjectActive(isActive);
    }
}

int JewelBoardUI::countShownJewels(Jewel type) const {
    int shown = 0;
    for (int slot = 0; slot < JEWEL_POINT_COUNT_MAX; ++slot) {
        const Ref<JewelUI> jewel = jewelAt(type, slot);
        shown += jewel && jewel->isSceneObjectActive() ? 1 : 0;
    }
    return shown;
}

void JewelBoardUI::playJewelLight5Animation(Jewel type, int slot) {
    if (const Ref<JewelUI> jewel = jewelAt(type, slot))
        jewel->playLight5Animation();
}

Vec3 JewelBoardUI::getEnterPos(Jewel type, int slot) const {
    const auto colour = static_cast<size_t>(type);
    const Ref<SceneObject> place = colour < jewelSets.size() ? jewelSets[colour].getPosObject(slot) : nullptr;
    return place ? place->getPosition() : Vec3{};
}

void JewelBoardUI::startJewelGetAnimation(Jewel type, int count) {
    setJewel(type, count);
    // The flash over the board is coloured from the board's own eff00Sprites, again by the number
    // of the colour.
    setSpriteAt(eff01Image, eff00Sprites, static_cast<size_t>(type));
    playAnimation(AnimId::JewelGet);
}

void JewelBoardUI::sendJewelGetSatateMessage(AppJewelGetUIStateMessage::JewelGetState state) {
    // The index counts from 0 and the message carries a number from 1: a jewel for place 2 is
    // reported as 3. Index and player come from jewelEnterParam, which must therefore be set
    // before the first send.
    AppJewelGetUIStateMessage(state, jewelEnterParam.jewelIndex + 1, jewelEnterParam.playerIndex).send();
}

bool JewelBoardUI::checkJewelExist(int index) const {
    if (index < 0 || index >= JEWEL_POINT_COUNT_MAX)
        return false;
    for (int colour = 0; colour < ColourCount; ++colour) {
        const Ref<JewelUI> jewel = jewelAt(static_cast<Jewel>(colour), index);
        if (jewel && jewel->isSceneObjectActive())
            return true;
    }
    return false;
}

void JewelBoardUI::playWormHoleMovie(Jewel type) {
    // A board outside a play has no movie: the light that reached the middle is the end of it there.
    if (!wormHoleMovie)
        return;
    // Both the stored alpha and the movie's start at 0; processUpdate raises them together once
    // the movie is playing.
    wormHoleAlpha = 0;
    wormHoleMovie->playMovie("Movie/worm_hole.mp4", false, 0);
    wormHoleMovie->setAlpha(0);
    wormHoleMovie->object().setHierarchyIndex(-1);
    const auto colour = static_cast<size_t>(type);
    if (colour < WORMHOLE_PARTICLE_IDS.size())
        ParticleAcc::playParticleByParticleId(WORMHOLE_PARTICLE_IDS[colour], Vec3{}, FwLayer::Layer::FwMain);
}

void JewelBoardUI::stateIn(int) {
    if (!isPlayingAnimation())
        stateCtrl.changeState(State::Stay);
}

// Each pass flashes one place in all colours at once, then moves to the next. If the fullest
// colour has three jewels, places 0, 1 and 2 flash 0.1 apart, place 3 is found empty, and the
// ripple starts again after 4.
void JewelBoardUI::stateStay(int) {
    if (!flashTimer.update())
        return;
    for (int colour = 0; colour < ColourCount; ++colour) {
        const Ref<JewelUI> jewel = jewelAt(static_cast<Jewel>(colour), flashIndex);
        if (jewel && jewel->isSceneObjectActive())
            jewel->playFlashAnimation();
    }
    ++flashIndex;
    // An index of 5 also counts as empty, so the ripple wraps after the last place.
    if (!checkJewelExist(flashIndex))
        flashIndex = 0;
    flashTimer.initTimer(flashIndex == 0 ? FLASH_INTERVAL : FLASH_TIME);
}

// Step 0 flies the jewel to its place, step 1 shows the jewel that stays there and reports the
// landing, step 2 holds for half a second, and the last waits for the flown jewel's out clip
// before reporting the end.
void JewelBoardUI::stateJewelEnter(int step) {
    switch (step) {
        case 0: {
            const bool isThere = enterTimer.update();
            const float eased = FwEasing::easeOutQuint(enterTimer.getElapsedTime(), enterTimer.getLimiTime(), 1, 0);
            // With a limit of zero the flight counts as finished, and the eased value is not used.
            const float e = enterTimer.getLimiTime() > 0 ? eased : 1;
            if (enterJewelUI) {
                enterJewelUI->object().setPosition(jewelEnterParam.startPos +
                                                   (enterPos - jewelEnterParam.startPos) * e);
                // The jewel shrinks as it nears its place, from full size to 0.15; when e is 0.5
                // the scale is 0.575.
                enterJewelUI->object().setLocalScale(1 - 0.85f * e);
            }
            if (isThere)
                stateCtrl.nextStep();
            break;
        }
        case 1:
            // The count is the index plus one, so landing in place 2 shows places 0 to 2 and hides
            // any beyond.
            startJewelGetAnimation(jewelEnterParam.jewelType, jewelEnterParam.jewelIndex + 1);
            sendJewelGetSatateMessage(AppJewelGetUIStateMessage::JewelGetState::JewelEnter);
            enterTimer.initTimer(0.5f);
            stateCtrl.nextStep();
            break;
        case 2:
            if (!enterTimer.update())
                break;
            if (enterJewelUI)
                enterJewelUI->playOutAnimation();
            stateCtrl.nextStep();
            break;
        default:
            // Without a flying jewel there is no clip to wait for, and the end is reported at
            // once.
            if (enterJewelUI && enterJewelUI->isPlaying())
                break;
            sendJewelGetSatateMessage(AppJewelGetUIStateMessage::JewelGetState::JewelGetEnd);
            stateCtrl.changeState(State::Stay);
            break;
    }
}

void JewelBoardUI::stateOut(int) {
    if (isPlayingAnimation())
        return;
    // End is what lets startIn play the entrance again.
    stateCtrl.changeState(State::End);
    setSceneObjectActive(false);
}

void JewelBoardUI::callbackJewelEnterStart(AppJewelEnterStartMessage& message) {
    // Stored before the early return below, because both answers read the index and the player
    // from it.
    jewelEnterParam = message.jewelEnterParam;
    // A board that is not up yet has no jewel to fly: the seat that waits for its answer hears it at once.
    if (!isScriptReady() || !enterJewelUI) {
        sendJewelGetSatateMessage(AppJewelGetUIStateMessage::JewelGetState::JewelEnter);
        sendJewelGetSatateMessage(AppJewelGetUIStateMessage::JewelGetState::JewelGetEnd);
        return;
    }
    if (enterJewelUI) {
        enterJewelUI->object().setPosition(jewelEnterParam.startPos);
        // The last flight left this jewel at 0.15 of its size, so the scale is reset before it is
        // used again.
        enterJewelUI->object().setLocalScale(1);
        enterJewelUI->changeJewel(jewelEnterParam.jewelType);
        enterJewelUI->playLight3Animation();
    }
    // The goal is read once, so the flight does not follow a place that moves meanwhile.
    enterPos = getEnterPos(jewelEnterParam.jewelType, jewelEnterParam.jewelIndex);
    enterTimer.initTimer(0.5f);
    stateCtrl.changeState(State::JewelEnter, 0);
}

void JewelBoardUI::callbackJewelCompleteLightMove(AppJewelCompleteLightMoveUICtrlMessage& message) {
    if (!lightMoveUI)
        return;
    const auto colour = static_cast<size_t>(message.jewelType);
    // Index 4 is the last of a colour's five places. The world origin is passed on when the layout
    // lacks it.
    const Ref<SceneObject> last = colour < jewelSets.size() ? jewelSets[colour].getPosObject(4) : nullptr;
    lightMoveUI->startIn(message.jewelType, last ? last->getPosition() : Vec3{});
}

void JewelBoardUI::callbackJewelCompleteState(AppJewelCompleteUIStateMessage& message) {
    using Complete = AppJewelCompleteUIStateMessage::CompleteState;
    switch (message.completeState) {
        case Complete::Jewel0Light:
        case Complete::Jewel1Light:
        case Complete::Jewel2Light:
        case Complete::Jewel3Light:
        case Complete::Jewel4Light:
            // The state's own value serves as the slot, so the five light states must be numbered
            // 0 to 4 in order; jewelAt ignores a slot outside that range.
            playJewelLight5Animation(message.jewelType, toUnderlying(message.completeState));
            break;
        case Complete::CompleteUIOutStart: setJewelActive(message.jewelType, false); break;
        // The worm hole opens only when the moving light reports its end, which keeps the two
        // effects in sequence.
        case Complete::JewelLightMoveEnd: playWormHoleMovie(message.jewelType); break;
        case Complete::JewelSpinEnd: break;
    }
}

void JewelBoardUI::callbackScreenFadeState(AppScreenFadeUIStateMessage& message) {
    if (message.screenFadeState == AppScreenFadeUIStateMessage::ScreenFadeState::FadeOutStart && wormHoleMovie)
        wormHoleMovie->endMovie();
}

}  // namespace tide
