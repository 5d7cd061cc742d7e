/*
 * Shows the globe with its sky, pins and light, and turns it to the stage that is chosen.
 * WorldModelController loads and shows the models, owns the light and the ring of particles, and
 * scales sky and globe by its state; WorldModel finds the stages' bones, sets pins on them and
 * moves between stages by easing its own rotation and the camera's distance. A tap on a pin only
 * sends a message, and the turn itself starts in jumpStage. The bones are measured during loading,
 * before the first turn, and the later rotations rest on those positions.
 */
#include "home/select_stage/world_model.h"

#include <cmath>

#include "data/particles/particle_acc.h"
#include "data/sound/sound_acc.h"
#include "engine/core/time.h"
#include "engine/platform/screen.h"
#include "engine/render/bounds.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/ui/event_system.h"
#include "engine/ui/pointer_handler.h"
#include "framework/input/fw_touch_message.h"
#include "framework/media/render/animation/fw_playable_animator.h"
#include "framework/media/render/fw_camera.h"
#include "framework/media/render/fw_camera_manager.h"
#include "framework/media/render/fw_light.h"
#include "framework/media/render/fw_light_manager.h"
#include "framework/system/fw_layer.h"
#include "framework/util/fw_easing.h"
#include "messages/home/select_stage_messages.h"

namespace tide {

TIDE_TYPE(WorldPinModel);
TIDE_TYPE(WorldSkyModel);
TIDE_TYPE(WorldModel);
TIDE_TYPE(WorldModelController);

namespace {

constexpr const char* PinLabel = "download/_res_/model/world/pin/mdl_pin";
constexpr const char* SkyLabel = "download/_res_/model/world/worldstarrysky/mdl_world_sky";
constexpr const char* GlobeLabel = "download/_res_/model/world/world/mdl_world";
constexpr const char* PinBallName = "Obj_Pin_Ball";
/// How far a finger may travel and still have tapped a pin, in pixels.
constexpr float TapSlop = 12;

// The camera that looks at the globe.
constexpr float CameraFieldOfView = 10;
/// The shape that the canvas shows at least.
constexpr float CanvasAspect = 1600.f / 900.f;
constexpr float CameraNear = 1;
constexpr float CameraFar = 1000;
/// What the camera draws below this layer, the sky, the globe and its pins, is kept from frame to frame while it rests:
/// drawn by the CPU, it is most of the board's frame. The beacon of the chosen pin pulses on this layer, over it.
constexpr SortingLayer KeptBelow = SortingLayer::High;

// The light of the globe: a warm sun from above and a little behind the camera.
constexpr Color LightColor{1, 0.956f, 0.839f, 1};
constexpr float LightIntensity = 0.65f;
constexpr Vec3 LightEuler{110, 0, 0};

}  // namespace

// Gives the turn that undoes the stage's direction on the unturned globe: the look rotation
// carries the forward axis to the stage, so its inverse carries the stage to the forward axis. A
// position of about zero has no direction to normalize; getStagePosition gives zero for an unknown
// stage, which leaves the globe unturned.
Quat rotationFacing(Vec3 unturnedPosition) {
    if (glm::length(unturnedPosition) < 1e-6f)
        return NoRotation;
    return glm::inverse(lookRotation(glm::normalize(unturnedPosition)));
}

float fieldOfViewFor(int width, int height) {
    // A screen narrower than the canvas's least shape shows more height: the globe keeps its size on the canvas.
    const float aspect = height > 0 ? float(width) / float(height) : CanvasAspect;
    const float taller = std::max(1.f, CanvasAspect / aspect);
    // The tangent is scaled rather than the angle, since the height seen at a distance grows with
    // the tangent of half the angle. At 1600 by 900 `taller` is 1 and the view stays at 10
    // degrees; at 1200 by 900 the aspect is 1.33, `taller` is 1.33 and the view becomes about 13.3
    // degrees.
    return 2 * glm::degrees(std::atan(std::tan(glm::radians(CameraFieldOfView / 2)) * taller));
}

float turnEase(float elapsed, float total) {
    const float t = total > 0 ? std::clamp(elapsed / total, 0.f, 1.f) : 1.f;
    // Fast at first and slow at the end: a tenth of the time gives 0.41 of the way, half of it
    // gives about 0.97. A total of zero counts as a finished turn and gives 1.
    return 1 - std::pow(1 - t, 5.f);
}

// A pin.

void WorldPinModel::initScript(bool isSpace, int index, bool isTreasure) {
    _isSpace = isSpace;
    _index = index;
    _isTreasure = isTreasure;
    _ball = object().findChildRecursion(PinBallName);
    if (!_ball)
        Problems::report("{}: the pin has no {}", object().getPath(), PinBallName);
    // The treasure stage has no place on the map: it is found by chance.
    if (_isTreasure) {
        object().setActive(false);
        object().setLocalScale(TreasureScale);
    }
}

void WorldPinModel::processPreLoad() {
    FwModelBase::processPreLoad();
    ParticleAcc::load(std::array{ParticleId::WorldMapPoint, ParticleId::WorldMapPointTreasure});
}

bool WorldPinModel::processLoadWait() {
    return FwModelBase::processLoadWait() && ParticleAcc::isParticleLoadFinish(ParticleId::WorldMapPoint);
}

void WorldPinModel::processInitialize() {
    FwModelBase::processInitialize();
    if (_isSpace)
        setDrawFlag(false);
}

bool WorldPinModel::isPlayingPointParticle() const {
    return !ParticleAcc::isParticleEnd(_pointParticleHandleId);
}

void WorldPinModel::playPointParticle() {
    if (isPlayingPointParticle())
        return;
    const ParticleId point = _isTreasure ? ParticleId::WorldMapPointTreasure : ParticleId::WorldMapPoint;
    _pointParticleHandleId = ParticleAcc::playParticleByParticleId(point, getSceneObject(), true, true);
}

void WorldPinModel::stopPointParticle() {
    // jumpStage calls this for each pin but the chosen one, so the handle is often invalid
    // already. Dropping the handle lets the next playPointParticle start a new beacon at once.
    ParticleAcc::stopParticle(_pointParticleHandleId, true);
    _pointParticleHandleId = ParticleAcc::InvalidHandle;
}

void WorldPinModel::OnClick() {
    AppHomeSelectStageUIMessage(AppHomeSelectStageUIMessage::Type::Selecting, _index).send();
}

// The globe.

void WorldModel::initScript(int stageCount, Callback<void(int)> onMoveStarted, Callback<void(int)> onMoveEnded) {
    _stageCount = stageCount;
    _onMoveStarted = std::move(onMoveStarted);
    _onMoveEnded = std::move(onMoveEnded);
}

void WorldModel::processAwake() {
    FwModelBase::processAwake();
    listen(&WorldModel::callbackTouchMessage);
}

void WorldModel::callbackTouchMessage(FwTouchMessage& message) {
    if (message.msgType != FwTouchMessage::MsgType::Released || !message.finger)
        return;
    const FwFinger& finger = *message.finger;
    // Only the straight distance between touch and release counts: 13 pixels apart is a drag,
    // while a finger that wandered and came back still taps.
    if (glm::distance(finger.getTouchPosition(), finger.getTouchStartPosition()) > TapSlop)
        return;
    // A control of the screen in front takes the touch.
    for (const RaycastHit& hit : EventSystem::raycastAll(finger.getTouchPosition())) {
        if (PointerHandler::findReceiver(hit.object, PointerEventType::Click))
            return;
    }
    const Ref<FwCamera> camera = FwCameraManager::findCamera(CameraType::Main);
    if (!camera || !camera->getCamera())
        return;
    const Ray ray = camera->getCamera()->screenPointToRay(finger.getTouchPosition());
    for (const Ref<WorldPinModel>& pin : _worldPinModels) {
        const Ref<SceneObject> ball = pin ? pin->getBall() : nullptr;
        // The radius follows the ball's scale in the world, so the target grows and shrinks with
        // the globe, and a hidden pin is passed over. Returning at the first hit keeps one tap to
        // one message.
        if (ball && ball->isActiveInHierarchy() &&
            ray.hitSphere(ball->getPosition(), WorldPinModel::SphereRadius * ball->getLossyScale().x))
            return pin->OnClick();
    }
}

void WorldModel::processPreLoad() {
    FwModelBase::processPreLoad();
    _assetRequestPack.setup({{PinLabel}});
}

bool WorldModel::processPreLoadWait() {
    return FwModelBase::processPreLoadWait() && _assetRequestPack.isDone();
}

void WorldModel::processLoad() {
    FwModelBase::processLoad();
    _playableAnimator = object().getComponent<FwPlayableAnimator>();
    const std::shared_ptr<FwAssetRequest> request = _assetRequestPack.getAssetRequest(0);
    const Ref<SceneObject> pin = request ? request->getAsset<SceneObject>() : nullptr;
    if (!pin)
        Problems::report("The globe has no pin model ({})", PinLabel);
    for (int index = 0; index < _stageCount && index < std::ssize(StagePosNames); ++index) {
        const std::string_view name = StagePosNames[static_cast<size_t>(index)];
        const Ref<SceneObject> bone = getBone(name);
        if (!bone) {
            Problems::report("{}: the globe has no bone {}", object().getPath(), name);
            continue;
        }
        _stagePosObjects.push_back(bone);
        // Positions are kept by stage index even when a bone is missing. If stage 2 has none,
        // stage 3 grows the list to 4 entries and entry 2 stays zero.
        _stagePositions.resize(static_cast<size_t>(index) + 1, Vec3(0));
        // Taken from the globe's centre while the globe has not been turned yet; rotationFacing
        // relies on that. Measured after a turn, the same bone would give another direction and
        // jumpStage would miss the stage.
        _stagePositions[static_cast<size_t>(index)] = bone->getPosition() - object().getPosition();
        if (!pin)
            continue;
        if (const Ref<WorldPinModel> made = instantiateModel<WorldPinModel>(pin, name)) {
            made->initScript(false, index, isTreasureIndex(index));
            _worldPinModels.push_back(made);
        }
    }
}

bool WorldModel::processLoadWait() {
    return FwModelBase::processLoadWait() && isScriptsReady(_worldPinModels);
}

void WorldModel::processInitialize() {
    FwModelBase::processInitialize();
    setUpdateFlag(UpdateType::Update, true);
    _mainCamera = FwCameraManager::findCamera(CameraType::Main);
    if (_mainCamera) {
        _mainCamera->setLookAtTarget(nullptr);
        _mainCamera->setCameraOrthographic(false);
        _mainCamera->setCameraPosition(0, 0, _curCameraDist);
        _mainCamera->setCameraRotationByEuler(0, 180, 0);
        _mainCamera->setCameraNear(CameraNear);
        _mainCamera->setCameraFar(CameraFar);
        if (const Ref<Camera> camera = _mainCamera->getCamera())
            camera->keepsPictureBelow = KeptBelow;
    }
    fitCameraToScreen();
    // Puts the globe on stage 0 without a visible turn: jumpStage sets the goal, ending the timer
    // makes it due, and the forced move takes it over whole. The order matters, as jumpStage
    // starts the timer anew.
    jumpStage(0, false);
    _moveTimer.end();
    moveWorldMap(true);
}

void WorldModel::processUpdate() {
    FwModelBase::processUpdate();
    fitCameraToScreen();
    moveWorldMap(false);
    rotateWorldMap();
}

void WorldModel::fitCameraToScreen() {
    const std::pair<int, int> screen{Screen::width(), Screen::height()};
    if (!_mainCamera || screen == _fittedScreen)
        return;
    _fittedScreen = screen;
    _mainCamera->setCameraFOV(fieldOfViewFor(screen.first, screen.second));
}

void WorldModel::processOnDestroy() {
    // The camera goes on to other screens; the picture that it kept of the globe goes with home.
    if (const Ref<Camera> camera = _mainCamera ? _mainCamera->getCamera() : nullptr)
        camera->keepsPictureBelow.reset();
    FwModelBase::processOnDestroy();
}

Vec3 WorldModel::getStagePosition(int index) const {
    return index >= 0 && index < std::ssize(_stagePositions) ? _stagePositions[static_cast<size_t>(index)] : Vec3(0);
}

void WorldModel::jumpStage(int stageIndex, bool force) {
    if (stageIndex < 0 || stageIndex >= _stageCount)
        return;
    _prevStageIndex = std::exchange(_stageIndex, stageIndex);
    // The turn starts from where the globe and the camera stand now, so a jump in the middle of
    // another turn goes on without a leap. The overtaken turn does not report its end: the flag
    // and the timer start over, and one report comes for the newest stage.
    _curQuaternion = object().getLocalRotation();
    _tarQuaternion = rotationFacing(getStagePosition(stageIndex));
    _moveTimer.initTimer(MoveTime);
    _isMoveEndCalled = false;
    _curCameraDist = _mainCamera ? _mainCamera->getCameraPosition().z : CameraDist;
    _tarCameraDist = CameraDist;
    for (const Ref<WorldPinModel>& pin : _worldPinModels) {
        if (!pin)
            continue;
        if (pin->getIndex() == stageIndex)
            pin->playPointParticle();
        else
            pin->stopPointParticle();
    }
    _onMoveStarted(_prevStageIndex);
    if (force) {
        _moveTimer.end();
        moveWorldMap(true);
    }
}

void WorldModel::disablePin(int index) {
    // A pin whose object is off also stops taking taps, since the touch test asks for an active
    // ball.
    if (index >= 0 && index < std::ssize(_worldPinModels) && _worldPinModels[static_cast<size_t>(index)])
        _worldPinModels[static_cast<size_t>(index)]->object().setActive(false);
}

void WorldModel::moveWorldMap(bool force) {
    // A finished timer leaves nothing to move; only an end not yet reported is caught up on.
    // `force` goes past this so that jumpStage can apply a goal whose timer it has just ended.
    if (_moveTimer.isTimerEnd() && !force) {
        if (!_isMoveEndCalled) {
            _isMoveEndCalled = true;
            _onMoveEnded(_stageIndex);
        }
        return;
    }
    _moveTimer.update();
    const float eased = turnEase(_moveTimer.getElapsedTime(), MoveTime);
    // At the timer's end the goal is set outright instead of the eased value, because a timer cut
    // short by end() need not have run for MoveTime. The rotation and the distance then land
    // exactly.
    object().setLocalRotation(glm::slerp(_curQuaternion, _tarQuaternion, _moveTimer.isTimerEnd() ? 1.f : eased));
    const float distance = _curCameraDist + eased * (_tarCameraDist - _curCameraDist);
    if (_mainCamera)
        _mainCamera->setCameraPosition(0, 0, _moveTimer.isTimerEnd() ? _tarCameraDist : distance);
    if (_moveTimer.isTimerEnd() && !_isMoveEndCalled) {
        _isMoveEndCalled = true;
        _onMoveEnded(_stageIndex);
    }
}

void WorldModel::setRotate(Vec3 direction, float speed, bool isFlick) {
    // A drag along x has to turn the globe about y and one along y about x, so the two are swapped
    // and negated: (1, 0, 0) becomes the axis (0, -1, 0).
    rotateDir = {-direction.y, -direction.x, direction.z};
    rotateSpeed = speed * (isFlick ? FrickRotateValue : 1) * BaseRotateValue;
    isFrick = isFlick;
}

void WorldModel::stopRotate() {
    rotateDir = Vec3(0);
    rotateSpeed = 0;
    isFrick = false;
}

void WorldModel::rotateWorldMap() {
    if (rotateSpeed <= 0 || glm::length(rotateDir) < 1e-6f)
        return;
    const Vec3 axis = glm::normalize(rotateDir);
    if (isFrick) {
        // After a flick the speed is in degrees per second, and friction wears it down to 0 but
        // not below. With 90 left after friction, a frame of 0.02 seconds turns the globe by 1.8
        // degrees. The turn is multiplied from the left, so its axis is fixed in the surroundings
        // and does not turn with the globe.
        rotateSpeed = std::max(0.f, rotateSpeed - frictionValue * Time::deltaTime());
        object().setLocalRotation(glm::angleAxis(glm::radians(Time::deltaTime() * rotateSpeed), axis) *
                                  object().getLocalRotation());
    } else {
        // While dragging, the speed is the angle itself, in degrees, and is used up in one frame:
        // each setRotate turns the globe once, and it rests until the next.
        object().setLocalRotation(glm::angleAxis(glm::radians(rotateSpeed), axis) * object().getLocalRotation());
        rotateSpeed = 0;
    }
}

// The controller.

void WorldModelController::initScript(Callback<void(int)> onMoveStarted, Callback<void(int)> onMoveEnded) {
    _onWorldModelMoveStarted = std::move(onMoveStarted);
    _onWorldModelMoveEnded = std::move(onMoveEnded);
}

void WorldModelController::processAwake() {
    FwScriptBase::processAwake();
    // Wait and StageSelecting run the same scaling in opposite directions. WorldModelOut has no
    // movement of its own and passes on to WorldModelEnd as soon as it is run.
    _stateCtrl.registerState(State::Wait, {this, [this] { stateScale(AfterScale, DefaultScale); }});
    _stateCtrl.registerState(State::StageSelecting, {this, [this] { stateScale(DefaultScale, AfterScale); }});
    _stateCtrl.registerState(State::WorldModelOut, {this, [this] { _stateCtrl.changeState(State::WorldModelEnd); }});
    listen(&WorldModelController::callbackSelectStageUIMessage);
}

void WorldModelController::processPreLoad() {
    FwScriptBase::processPreLoad();
    // processLoad picks the models out of this pack by ResType, so the order here has to agree
    // with it.
    _assetRequestPack.setup({{SkyLabel}, {GlobeLabel}});
}

bool WorldModelController::processPreLoadWait() {
    return FwScriptBase::processPreLoadWait() && _assetRequestPack.isDone();
}

void WorldModelController::processLoad() {
    FwScriptBase::processLoad();
    ParticleAcc::load(std::array{ParticleId::WorldMap, ParticleId::WorldMapPoint});
    _worldSkyModel =
        _assetRequestPack.safeInstantiateModel<WorldSkyModel>(ResType::WorldSkyModel, ModelLayerType::Main);
    _worldModel = _assetRequestPack.safeInstantiateModel<WorldModel>(ResType::WorldModel, ModelLayerType::Main);
    if (!_worldModel)
        return Problems::report("The stage selection has no globe ({})", GlobeLabel);
    _worldModel->initScript(StageCount, {this, &WorldModelController::onWorldModelMoveStarted},
                            {this, &WorldModelController::onWorldModelMoveEnded});
}

bool WorldModelController::processLoadWait() {
    return FwScriptBase::processLoadWait() && (!_worldSkyModel || _worldSkyModel->isScriptReady()) &&
           (!_worldModel || _worldModel->isScriptReady()) && SoundAcc::isLoadFinish() &&
           ParticleAcc::isParticleLoadFinish(ParticleId::WorldMap);
}

void WorldModelController::processInitialize() {
    FwScriptBase::processInitialize();
    if (const Ref<FwLightManager> lights = FwLightManager::Instance())
        _light = lights->createLight("WorldMapLight");
    if (_light) {
        _light->setLightType(LightType::Directional);
        _light->setLightColor(LightColor);
        _light->setLightIntensity(LightIntensity);
        _light->setLocalRotation(fromEuler(LightEuler));
        _light->setCullingMask(FwLayer::getLayerMask(FwLayer::Layer::FwMain) |
                               FwLayer::getLayerMask(FwLayer::Layer::FwFront));
    }
    setUpdateFlag(UpdateType::Update, true);
    for (FwScriptBase* model :
         {static_cast<FwScriptBase*>(_worldSkyModel.get()), static_cast<FwScriptBase*>(_worldModel.get())}) {
        if (model)
            model->setSceneObjectActive(false);
    }
    startWorldModel();
}

void WorldModelController::processUpdate() {
    FwScriptBase::processUpdate();
    _stateCtrl.update();
}

void WorldModelController::processOnDestroy() {
    if (_light)
        _light->getSceneObject()->destroy();
    FwScriptBase::processOnDestroy();
}

void WorldModelController::startWorldModel() {
    if (_worldSkyModel)
        _worldSkyModel->setSceneObjectActive(true);
    if (_worldModel)
        _worldModel->setSceneObjectActive(true);
    playWorldModelParticle();
    _stateCtrl.changeState(State::WorldModelIn);
}

void WorldModelController::playWorldModelParticle() {
    if (!ParticleAcc::isParticleEnd(_particleHandle))
        return;
    // Placed in the world rather than on the globe, so that they neither turn nor shrink with it. They draw on the
    // beacon's layer, over the sky and the globe that the camera keeps, and keep away from the globe on their own.
    _particleHandle = ParticleAcc::playParticleByParticleId(ParticleId::WorldMap, Vec3(0), FwLayer::Layer::FwMain);
}

void WorldModelController::stopWorldModelParticle() {
    // With false the particles already out may finish, where a pin's beacon is stopped with true.
    // The handle is dropped at once all the same, so a new ring can start while the old one fades.
    ParticleAcc::stopParticle(_particleHandle, false);
    _particleHandle = ParticleAcc::InvalidHandle;
}

void WorldModelController::jumpState(int stageIndex, bool force) {
    if (_worldModel)
        _worldModel->jumpStage(stageIndex, force);
}

void WorldModelController::disablePin(int index) {
    if (_worldModel)
        _worldModel->disablePin(index);
}

void WorldModelController::stateScale(Vec3 from, Vec3 to) {
    // Step 0 means that this state has not set a scale yet. One pass is made even when the timer
    // has already ended, so a scale is set at least once; after that an ended timer means there is
    // nothing left to do.
    if (_scaleTimer.isTimerEnd() && _stateCtrl.getStateStep() > 0)
        return;
    _stateCtrl.setStep(1);
    _scaleTimer.update();
    const float rate = std::clamp(_scaleTimer.getElapsedRate(), 0.f, 1.f);
    const Vec3 scale = from + rate * (to - from);
    for (FwScriptBase* model :
         {static_cast<FwScriptBase*>(_worldSkyModel.get()), static_cast<FwScriptBase*>(_worldModel.get())}) {
        if (model)
            model->object().setLocalScale(scale);
    }
}

void WorldModelController::callbackSelectStageUIMessage(AppHomeSelectStageUIMessage& message) {
    using Type = AppHomeSelectStageUIMessage::Type;
    // Choosing a stage leads back to the default scale, and what is left of a flick is stopped so
    // that it does not push against the turn that follows. The timer restarts with the state
    // because stateScale takes its progress from it.
    if (message.type == Type::Selecting) {
        _stateCtrl.changeState(State::Wait);
        _scaleTimer.initTimer(AnimeTime);
        if (_worldModel)
            _worldModel->stopRotate();
    } else if (message.type == Type::SelectingAtWorldModel) {
        _stateCtrl.changeState(State::StageSelecting);
        _scaleTimer.initTimer(AnimeTime);
    }
}

}  // namespace tide
