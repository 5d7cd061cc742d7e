/*
 * Runs an event as a two-state machine inside a paused game. Waking pauses the listed script kinds
 * and the sound effects, initializing enters the main state, and each update asks `eventMain`
 * whether the event is over. The end lifts both pauses, destroys the scene object and enters the
 * last state. The camera and light methods stand outside that path as pairs: what the first saves,
 * the second gives back.
 */
#include "play/story/fishing_event.h"

#include "data/sound/sound_acc.h"
#include "engine/core/global.h"
#include "framework/media/render/fw_camera_manager.h"
#include "framework/script/fw_game_time.h"

namespace tide {

TIDE_TYPE(FishingEvent);

void FishingEvent::processAwake() {
    FwScriptBase::processAwake();
    // This kind is absent from PAUSED_SCRIPT_KINDS, so the event is not among what it pauses.
    setScriptKind(ScriptKind::Model_1);
    _stateCtrl.registerState(State::EventMain, {this, &FishingEvent::stateEventMain});
    _stateCtrl.registerState(State::End, {});
    FwGameTime::pauseGame(PAUSED_SCRIPT_KINDS, 1);
    _isPausing = true;
    SoundAcc::pauseAllSE();
}

void FishingEvent::processInitialize() {
    FwScriptBase::processInitialize();
    setUpdateFlag(UpdateType::Update, true);
    eventStart();
    _stateCtrl.changeState(State::EventMain);
}

void FishingEvent::processUpdate() {
    FwScriptBase::processUpdate();
    _stateCtrl.update();
}

void FishingEvent::stateEventMain() {
    if (!eventMain())
        return;
    eventEnd();
    if (std::exchange(_isPausing, false))
        FwGameTime::resumeGame();
    getSceneObject()->destroy();
    _stateCtrl.changeState(State::End);
}

// An override has to call this one, or the sound effects stay paused.
void FishingEvent::eventEnd() {
    SoundAcc::unpauseAllSE();
}

void FishingEvent::startEventCamera() {
    // A second start would save the parameters of a camera already moved away, and the way back
    // would be lost.
    if (_eventCameras[0])
        return;
    const CameraType types[] = {CameraType::Main, CameraType::Front};
    for (size_t i = 0; i < _eventCameras.size(); ++i) {
        const Ref<FwCamera> camera = FwCameraManager::findCamera(types[i]);
        if (!camera)
            continue;
        _eventCameras[i] = camera;
        _eventCameraParams[i] = camera->createCameraParameter();
        camera->setCameraPosition(EVENT_CAMERA_BASE_POSITION, true);
        camera->setPauseNG(true);
    }
}

void FishingEvent::endEventCamera() {
    for (size_t i = 0; i < _eventCameras.size(); ++i) {
        const Ref<FwCamera> camera = std::exchange(_eventCameras[i], nullptr);
        if (!camera)
            continue;
        camera->endCameraAnimation();
        if (_eventCameraParams[i])
            camera->setupCamera(*_eventCameraParams[i]);
        camera->setPauseNG(false);
        _eventCameraParams[i].reset();
    }
}

void FishingEvent::saveEnvLight() {
    _envLightParameter = global<RenderSettings>();
}

void FishingEvent::revertEnvLight() {
    // The saved light is used up here, so a second call changes nothing until the next save.
    if (_envLightParameter)
        global<RenderSettings>() = *std::exchange(_envLightParameter, std::nullopt);
}

}  // namespace tide
