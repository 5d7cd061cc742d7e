/*
 * Carries a screen from loading to its end. Resources start in processPreLoad, controllers are
 * collected from connect messages, and processLoadWait holds until scenes, controllers and
 * resources are all in. callbackLoadFinish then releases the controllers together, and
 * processPreparation waits until they are ready before the director's own updates begin. Ending
 * only records the next screen's parameters and stops the updates; the change itself is left to
 * whoever reads them.
 */
#include "framework/scene/fw_scene_director_base.h"

#include "framework/media/assets/fw_resource_loader.h"
#include "framework/media/render/fw_camera_manager.h"
#include "framework/scene/fw_scene_controller_base.h"
#include "framework/scene/fw_scene_loader.h"

namespace tide {

namespace {

void switchCameras(std::initializer_list<CameraType> cameras, bool isOn) {
    for (const CameraType camera : cameras)
        FwCameraManager::Instance()->getFwCamera(camera)->setSceneObjectActive(isOn);
}

}  // namespace

void FwSceneDirectorBase::setupSceneDirector(FwSceneDirectorInitParam::Ptr initParam) {
    // A later call is ignored, so the screen's type cannot change while it runs.
    if (!_initParam)
        _initParam = std::move(initParam);
}

void FwSceneDirectorBase::endSceneDirector(FwSceneDirectorInitParam::Ptr next) {
    if (!next)
        return;
    // Stamps this screen's type on the next parameters, which is how the following director can
    // answer getPrevSceneDirectorType(). A second request before the change replaces the first.
    next->setPrevSceneDirectorType(getSceneDirectorType());
    _nextSceneDirectorInitParam = std::move(next);
    for (const UpdateType phase : {UpdateType::Update, UpdateType::LateUpdate, UpdateType::LastUpdate})
        setUpdateFlag(phase, false);
}

FwSceneDirectorType FwSceneDirectorBase::getSceneDirectorType() const {
    // Until setupSceneDirector() has run, the answer is a default type.
    return _initParam ? _initParam->getSceneDirectorType() : FwSceneDirectorType();
}

FwSceneDirectorType FwSceneDirectorBase::getPrevSceneDirectorType() const {
    return _initParam ? _initParam->getPrevSceneDirectorType() : FwSceneDirectorType();
}

void FwSceneDirectorBase::loadScene(std::string_view sceneName) {
    FwSceneLoader::Instance()->load(sceneName);
}

void FwSceneDirectorBase::loadScenes(std::initializer_list<std::string_view> sceneNames) {
    std::ranges::for_each(sceneNames, loadScene);
}

void FwSceneDirectorBase::unloadScene(std::string_view sceneName) {
    FwSceneLoader::Instance()->unloadScene(sceneName);
}

void FwSceneDirectorBase::unloadAllScene() {
    // Unlike its neighbours, this checks that the loader exists, so it may be called when there is
    // none.
    if (FwSceneLoader::checkInstance())
        FwSceneLoader::Instance()->unloadAllScene();
}

void FwSceneDirectorBase::changeActiveScene(std::string_view sceneName) {
    FwSceneLoader::Instance()->setActiveScene(sceneName);
}

bool FwSceneDirectorBase::isLoadSceneEnd(std::string_view sceneName) {
    return FwSceneLoader::Instance()->isLoaded(sceneName);
}

bool FwSceneDirectorBase::isAllSceneActivated() {
    return FwSceneLoader::Instance()->isAllActivated();
}

bool FwSceneDirectorBase::isAllSceneLoadTaskEnded() {
    return FwSceneLoader::Instance()->isAllTaskEnded();
}

bool FwSceneDirectorBase::isSceneControllerLoaded() const {
    // A null entry, as a destroyed controller may leave, counts as loaded, so it cannot hold the
    // screen back. With no controllers at all the answer is true.
    return std::ranges::all_of(_sceneControllerList,
                               [](const auto& controller) { return !controller || controller->isScriptLoadFinish(); });
}

bool FwSceneDirectorBase::isSceneControllerReady() const {
    return isScriptsReady(_sceneControllerList);
}

void FwSceneDirectorBase::callbackReadyBehindMask() {
    // What the mask hides is drawn to nowhere, which sends its pictures ahead and makes its glyphs.
    switchCameras({CameraType::Front, CameraType::UI}, true);
}

bool FwSceneDirectorBase::isReadyToUncover() const {
    return std::ranges::all_of(_sceneControllerList,
                               [](const auto& controller) { return !controller || controller->isReadyToUncover(); });
}

void FwSceneDirectorBase::callbackMaskOutStarted() {
    FwSysDef::Log("--- SceneMask Out Started ---");
    switchCameras({CameraType::Front, CameraType::UI}, true);
}

void FwSceneDirectorBase::callbackMaskOutEnded() {
    FwSysDef::Log("--- SceneMask Out Ended ---");
    for (const Ref<FwSceneControllerBase>& controller : _sceneControllerList) {
        if (controller)
            controller->callbackMaskOutEnded();
    }
}

void FwSceneDirectorBase::processAwake() {
    setScriptKind(ScriptKind::SceneDirector);
    listen(&FwSceneDirectorBase::callbackSceneDirectorMessage);
    listen(&FwSceneDirectorBase::callbackObjectConnectMessage);
    // The cameras are switched off while the screen loads. Front and UI come back on in
    // callbackReadyBehindMask; this class does not switch MainReflection on again.
    switchCameras({CameraType::MainReflection, CameraType::Front, CameraType::UI}, false);
}

void FwSceneDirectorBase::processPreLoad() {
    FwResourceLoader::Instance()->startLoadResource(getPreLoadResourceList());
}

void FwSceneDirectorBase::callbackLoadStarted() {
    FwSceneDirectorMessage(FwSceneDirectorMessage::MsgType::DirectorLoadStarted, _initParam).send();
}

bool FwSceneDirectorBase::processLoadWait() {
    // The controllers are looked at only once all scenes are activated, since a scene still
    // loading may have controllers that are not yet in the list.
    return isAllSceneActivated() && isSceneControllerLoaded() && FwResourceLoader::Instance()->isAllLoadEnded();
}

void FwSceneDirectorBase::callbackLoadFinish() {
    changeActiveScene(FwSceneLoader::Instance()->getLastSceneName());
    // Controllers wait in their processPreparation for this release, so none initializes before
    // every listed one has loaded.
    initializableSceneController();
}

void FwSceneDirectorBase::processInitialize() {
    FwQualitySettings::setQuality(getQualityLevel());
    // The end may have been requested while still loading. Without this check the update that
    // endSceneDirector() switched off would come back on.
    setUpdateFlag(UpdateType::Update, !isSceneDirectorEnd());
}

void FwSceneDirectorBase::callbackSceneDirectorMessage(FwSceneDirectorMessage& message) {
    using enum FwSceneDirectorMessage::MsgType;
    switch (message.msgType) {
        case RequestEndSceneDirector: endSceneDirector(message.sceneDirectorInitParam); break;
        case RequestSceneLoad: loadScene(message.sceneName); break;
        case MaskOutStarted: callbackMaskOutStarted(); break;
        case MaskOutEnded: callbackMaskOutEnded(); break;
        // Other kinds are ignored, among them DirectorLoadStarted, which this class sends itself.
        default: break;
    }
}

void FwSceneDirectorBase::callbackObjectConnectMessage(FwSceneControllerConnectMessage& message) {
    const Ref<FwSceneControllerBase> controller = message.getComponent();
    // Passed over silently, because FwSceneControllerManager reports the same message as a
    // problem.
    if (!controller)
        return;
    _sceneControllerList.push_back(controller);
    // A scene that is added to a running screen has nobody left to wait for.
    if (_hasReleasedControllers)
        controller->initializable();
    // Comes last, so an override finds the controller already listed and, on a running screen,
    // already released.
    callbackConnectedSceneController(controller);
}

void FwSceneDirectorBase::initializableSceneController() {
    // Stays set for the director's life, so that controllers connected from now on are released as
    // they arrive.
    _hasReleasedControllers = true;
    for (const Ref<FwSceneControllerBase>& controller : _sceneControllerList) {
        if (controller)
            controller->initializable();
    }
}

}  // namespace tide
