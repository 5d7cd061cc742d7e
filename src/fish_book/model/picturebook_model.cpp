/*
 * Drives the 3D book as a small state machine and sets up the camera, the light and the asset load
 * that go with it. A start method plays a clip and changes state; the update then polls the
 * animator and moves on when the clip has ended. In and Close lead to Wait, Open leads to Stay,
 * and Out leads to End and hides the object. The loader hands a new model its clips right after
 * making it, since they are played by their position in AnimId.
 */
#include "fish_book/model/picturebook_model.h"

#include "data/sound/sound_acc.h"
#include "framework/media/render/animation/fw_playable_animator.h"
#include "framework/media/render/fw_camera.h"
#include "framework/media/render/fw_camera_manager.h"
#include "framework/media/render/fw_light_manager.h"
#include "framework/system/fw_layer.h"
#include "framework/system/fw_sys_def.h"

namespace tide {

TIDE_TYPE(PicturebookModel);
TIDE_TYPE(CardalbumModel);

namespace {

constexpr Vec3 BookCameraPosition{0, 0, 35};
constexpr Vec3 BookCameraRotation{0, 180, 0};
constexpr float BookCameraFieldOfView = 20;
constexpr float BookCameraNear = 0.2f;
constexpr Vec3 BookLightRotation{50, -150, 0};
constexpr float BookLightIntensity = 3;

}  // namespace

void PicturebookModel::processAwake() {
    FwModelBase::processAwake();
    _playableAnimator = getSceneObject()->safeAddComponent<FwPlayableAnimator>();
    _playableAnimator->setBlendDisable();
    // Wait, Stay and End get no handler: the book rests in them until a start method changes the
    // state.
    _stateCtrl.registerState(State::In, {this, &PicturebookModel::stateIn});
    _stateCtrl.registerState(State::Open, {this, &PicturebookModel::stateOpen});
    _stateCtrl.registerState(State::Close, {this, &PicturebookModel::stateClose});
    _stateCtrl.registerState(State::Out, {this, &PicturebookModel::stateOut});
}

void PicturebookModel::processInitialize() {
    FwModelBase::processInitialize();
    setUpdateFlag(UpdateType::Update, true);
    // Hidden until startIn; the controller begins in End, so isEnd is already true before the
    // first showing.
    setSceneObjectActive(false);
}

void PicturebookModel::processUpdate() {
    FwModelBase::processUpdate();
    _stateCtrl.update();
}

// Clips reach the animator that processAwake adds, so a call before that drops them silently.
// Their order must match AnimId, as play passes the enum value as an index: Open is 2 and
// therefore plays the third clip.
void PicturebookModel::initScript(std::span<const Ref<AnimationClip>> clips) {
    if (_playableAnimator)
        _playableAnimator->setAnimClips({clips.begin(), clips.end()}, -1);
}

void PicturebookModel::play(AnimId id) {
    if (_playableAnimator)
        _playableAnimator->play(static_cast<int>(id));
}

void PicturebookModel::startIn() {
    setSceneObjectActive(true);
    play(AnimId::In);
    _stateCtrl.changeState(State::In);
}

void PicturebookModel::startOpen() {
    play(AnimId::Open);
    _stateCtrl.changeState(State::Open);
    SoundAcc::playSE(SoundSe::se_arcademenu_album_open);
}

void PicturebookModel::startClose() {
    play(AnimId::Close);
    _stateCtrl.changeState(State::Close);
    SoundAcc::playSE(SoundSe::se_arcademenu_album_close);
}

void PicturebookModel::startOut() {
    play(AnimId::Out);
    _stateCtrl.changeState(State::Out);
}

// Waits out the current clip, then starts the idle one. Without an animator it moves on at the
// next update, so callers that poll isWait are not left hanging.
void PicturebookModel::stateIn() {
    if (_playableAnimator && _playableAnimator->isPlayingAnimation())
        return;
    play(AnimId::Wait);
    _stateCtrl.changeState(State::Wait);
}

void PicturebookModel::stateOpen() {
    // No clip follows the opening one, unlike after In, so nothing here replaces it while the book
    // stays open.
    if (!_playableAnimator || !_playableAnimator->isPlayingAnimation())
        _stateCtrl.changeState(State::Stay);
}

void PicturebookModel::stateClose() {
    // A closed book idles just as one that has come in, so closing shares the wait for the clip
    // and the change to Wait.
    stateIn();
}

void PicturebookModel::stateOut() {
    if (_playableAnimator && _playableAnimator->isPlayingAnimation())
        return;
    // Reached only once the clip has ended; hiding the book any earlier would cut its exit short.
    _stateCtrl.changeState(State::End);
    setSceneObjectActive(false);
}

void PicturebookModel::setupPicturebookCamera() {
    const Ref<FwCamera> camera = FwCameraManager::findCamera(CameraType::Front);
    if (!camera)
        return;
    camera->setCameraOrthographic(false);
    camera->setCameraPosition(BookCameraPosition);
    camera->setCameraRotationByEuler(BookCameraRotation);
    camera->setCameraFOV(BookCameraFieldOfView);
    // The pages over the book keep their width in a window narrower than 16:9, and so does the book under them.
    camera->setCameraFitWidthBelowAspect(FwSysDef::DefaultResolution.x / FwSysDef::DefaultResolution.y);
    camera->setCameraNear(BookCameraNear);
}

void PicturebookModel::setupPicturebookLight() {
    const Ref<FwLightManager> lights = FwLightManager::Instance();
    if (!lights)
        return;
    const std::string name(PICTUREBOOK_LIGHT_NAME);
    // Removing the light by name first lets the set-up run again without piling up a second light
    // over the book.
    lights->removeLight(name);
    const Ref<FwLight> light = lights->createLight(name);
    if (!light)
        return;
    light->setLightType(LightType::Directional);
    light->setLightColor({1, 1, 1, 1});
    light->setLightRotationByEuler(BookLightRotation.x, BookLightRotation.y, BookLightRotation.z);
    light->setLightIntensity(BookLightIntensity);
    light->setCullingMask(FwLayer::getLayerMask(FwLayer::Layer::FwFront));
}

void PicturebookModel::removePicturebookLight() {
    if (const Ref<FwLightManager> lights = FwLightManager::Instance())
        lights->removeLight(std::string(PICTUREBOOK_LIGHT_NAME));
}

// The type indexes two parallel arrays, paths and main object names, which must keep the order of
// BookType. Count is not a valid argument: its value, 2, is one past the end of both.
void PicturebookModelLoader::startLoad(BookType type) {
    _assetRequestPack.reset();
    _assetRequestPack.emplace(FwResourceLoadData(MODEL_PATHS[toIndex(type)], MAIN_OBJECT_NAMES[toIndex(type)], false));
}

// Needs a started load, because the pack is dereferenced unchecked; instantiate ensures this by
// testing isLoadEnd first. Request 0 is the one that the model itself is made from.
void PicturebookModelLoader::giveClips(PicturebookModel& model) const {
    const auto request = _assetRequestPack->getAssetRequest(0);
    const std::vector<Ref<AnimationClip>> clips =
        request ? request->getAllAssets<AnimationClip>() : std::vector<Ref<AnimationClip>>{};
    // A missing request or a bundle without clips leaves the model's animator as it was.
    if (!clips.empty())
        model.initScript(clips);
}

}  // namespace tide
