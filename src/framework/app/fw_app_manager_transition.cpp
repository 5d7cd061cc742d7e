/*
 * Changes screens with a state machine: cover the old screen, clean up, build the next director,
 * uncover it, then wait until that director reports its end. A state is a run of steps, and a step
 * that has to wait returns without advancing and is asked again later. _sceneDirectorInitParam
 * carries the request through the whole round, giving the mask, the assets to spare and the screen
 * to build, and is replaced only when the current director has ended. The controller starts at
 * SceneDirectorBuild, so the first screen skips the covering and the cleanup.
 */
#include "engine/platform/application.h"
#include "engine/platform/memory.h"
#include "engine/render/graphics.h"
#include "framework/app/fw_app_manager.h"
#include "framework/media/archive/fw_aas_file_loader.h"
#include "framework/media/assets/fw_aas_manager.h"
#include "framework/media/assets/fw_resource_loader.h"
#include "framework/media/movie/fw_movie_manager.h"
#include "framework/media/render/fw_camera_manager.h"
#include "framework/media/render/fw_light_manager.h"
#include "framework/media/render/fw_model_manager.h"
#include "framework/media/render/particles/fw_particle_manager.h"
#include "framework/media/sound/fw_mw_audio_manager.h"
#include "framework/scene/fw_scene_controller_manager.h"
#include "framework/scene/fw_scene_director_base.h"
#include "framework/scene/fw_scene_loader.h"
#include "framework/script/fw_game_time.h"
#include "framework/ui/fw_ui_manager.h"

namespace tide {

using enum FwSceneDirectorMessage::MsgType;

namespace {

/// The longest that a ready screen waits behind its mask to be whole: three seconds at 60 frames a second.
constexpr int MostFramesBehindMask = 180;
/// The frames in a row that it is whole before the mask lifts: a panel that has just come in is drawn once first.
constexpr int WholeFramesBehindMask = 2;

}  // namespace

// From tearDownScreen until the next Create there is no director, so this gives the game's first
// screen type, neither the screen being left nor the one coming.
FwSceneDirectorType FwAppManager::getCurrentSceneDirectorType() const {
    return _currentSceneDirector ? _currentSceneDirector->getSceneDirectorType() : _sceneDirectorTypeForGameStart;
}

FwSceneDirectorType FwAppManager::getPrevSceneDirectorType() const {
    return _currentSceneDirector ? _currentSceneDirector->getPrevSceneDirectorType() : FwSceneDirectorType();
}

// The parameter is null until processLoad makes the first one; Loading is the answer up to then.
FwSysDef::SceneMask FwAppManager::getTransitionSceneMask() const {
    return _sceneDirectorInitParam ? _sceneDirectorInitParam->getSceneMask() : FwSysDef::SceneMask::Loading;
}

void FwAppManager::registerTransitionStates() {
    _stateCtrl.registerState(AppState::TransitionIn, {this, &FwAppManager::stateTransitionIn});
    _stateCtrl.registerState(AppState::Cleanup, {this, &FwAppManager::stateCleanup});
    _stateCtrl.registerState(AppState::SceneDirectorBuild, {this, &FwAppManager::stateSceneDirectorBuild});
    _stateCtrl.registerState(AppState::TransitionOut, {this, &FwAppManager::stateTransitionOut});
    _stateCtrl.registerState(AppState::Update, {this, &FwAppManager::stateUpdate});
}

void FwAppManager::stateTransitionIn(int step) {
    enum { StartMask, WaitForMask, WaitForAssets };
    switch (step) {
        case StartMask:
            FwSceneDirectorMessage(MaskInStarted, _sceneDirectorInitParam).send();
            FwUIManager::Instance()->startMaskIn(getTransitionSceneMask(), isImmediateTransitionSceneMask(), 0,
                                                 _sceneDirectorInitParam->getForceMaskChange());
            return _stateCtrl.nextStep();
        case WaitForMask:
            if (FwUIManager::Instance()->isDuringMask())
                return;
            FwSceneDirectorMessage(MaskInEnded, _sceneDirectorInitParam).send();
            FwAASFileLoader::Instance()->revertDefaultMaxLoadinCount();
            return _stateCtrl.nextStep();
        case WaitForAssets:
            // The hook is asked only once no load is outstanding, and the old screen stays covered
            // but intact until both answer true.
            if (FwAASManager::Instance()->isAllLoaded() && stateTransitionInApp())
                _stateCtrl.changeState(AppState::Cleanup);
    }
}

void FwAppManager::stateCleanup(int step) {
    enum { ProtectAssets, TearDown, UnloadSound, UnloadAssets };
    switch (step) {
        case ProtectAssets:
            // Asked again here, as a load may have begun since the previous state looked.
            if (!FwAASManager::Instance()->isAllLoaded())
                return;
            // The paths have to be registered before UnloadAssets runs, which would otherwise be
            // free to drop what the next screen wants to keep.
            for (const std::string& path : _sceneDirectorInitParam->getTempDontDestroyPathList())
                FwAASManager::Instance()->addTempDontDestroyPath(path);
            return _stateCtrl.nextStep();
        case TearDown: tearDownScreen(); return _stateCtrl.nextStep();
        case UnloadSound:
            // The timer was started together with the fade in tearDownScreen: the sound is faded
            // out after 0.25 seconds and unloaded after 0.35, so it is silent for about 0.1
            // seconds first.
            if (!_soundStopTimer.update())
                return;
            FwMwAudioManager::Instance()->unload();
            return _stateCtrl.nextStep();
        case UnloadAssets:
            // The scenes must be gone first, since assets they still hold would not count as
            // unused.
            if (!FwSceneLoader::Instance()->isAllTaskEnded())
                return;
            FwResourceLoader::Instance()->unloadUnusedAssets();
            _stateCtrl.changeState(AppState::SceneDirectorBuild);
    }
}

void FwAppManager::stateSceneDirectorBuild(int step) {
    enum { Create, WaitForDirector, Finish };
    switch (step) {
        case Create:
            _currentSceneDirector =
                _sceneDirectorDef.addSceneDirectorComponent(*_sceneDirectorObject, _sceneDirectorInitParam);
            if (_currentSceneDirector)
                FwSceneDirectorMessage(CreatedDirector, _sceneDirectorInitParam).send();
            else
                Application::fail("The game asked for a screen that it does not have.");
            return _stateCtrl.nextStep();
        case WaitForDirector:
            // The pointer is tested as well, so without a director the machine stays in this step
            // and does not reach Finish, which dereferences it.
            if (_currentSceneDirector && _currentSceneDirector->isScriptReady())
                _stateCtrl.nextStep();
            return;
        case Finish:
            _currentSceneDirector->callbackReadyBehindMask();
            _framesBehindMask = 0;
            _framesWholeBehindMask = 0;
            // Taken as the baseline, so that the first look in isComingScreenWhole counts only
            // frames begun after this point.
            _framesDrawnBehindMask = Graphics::framesBegun();
            _stateCtrl.changeState(AppState::TransitionOut);
    }
}

// Calls that find the screen whole, not whole, whole, whole set the row to 1, 0, 1, 2, and the
// fourth answers true. A screen that is never whole is let through on the 180th call, and an
// immediate mask on the first. The longest-wait counter grows only on calls where the two tests
// before it fail.
bool FwAppManager::isComingScreenWhole() {
    // Its pictures are sent ahead only while frames are drawn.
    const int64_t drawn = Graphics::framesBegun();
    const bool isDrawing = std::exchange(_framesDrawnBehindMask, drawn) != drawn;
    // While no frames are drawn, pictures still waiting to be sent are disregarded; they could not
    // get any further, and the wait would run to its limit.
    const bool isWhole = _currentSceneDirector->isReadyToUncover() && !(isDrawing && Graphics::isSendingAhead());
    _framesWholeBehindMask = isWhole ? _framesWholeBehindMask + 1 : 0;
    return isImmediateTransitionSceneMask() || _framesWholeBehindMask >= WholeFramesBehindMask ||
           ++_framesBehindMask >= MostFramesBehindMask;
}

void FwAppManager::stateTransitionOut(int step) {
    enum { WaitUntilWhole, StartMask, WaitForMask, Finish };
    switch (step) {
        case WaitUntilWhole:
            // The screen is uncovered whole: its panels in, its pictures in the graphics memory.
            if (isComingScreenWhole())
                _stateCtrl.nextStep();
            return;
        case StartMask:
            // What the new screen's loading read and made for a moment (files, layouts being parsed) has been freed
            // below what it keeps: given back before the screen shows, it is not held for as long as the screen lasts.
            returnFreedMemory();
            FwUIManager::Instance()->startMaskOut(isImmediateTransitionSceneMask(), 0, false);
            FwSceneDirectorMessage(MaskOutStarted, _sceneDirectorInitParam).send();
            return _stateCtrl.nextStep();
        case WaitForMask:
            if (FwUIManager::Instance()->isDuringMask())
                return;
            FwSceneDirectorMessage(MaskOutEnded, _sceneDirectorInitParam).send();
            return _stateCtrl.nextStep();
        // Listeners to MaskOutEnded still see TransitionOut as the state, because Update begins
        // one step after that message.
        case Finish: _stateCtrl.changeState(AppState::Update);
    }
}

void FwAppManager::stateUpdate() {
    if (!_currentSceneDirector || !_currentSceneDirector->isSceneDirectorEnd())
        return;
    const FwSceneDirectorInitParam::Ptr requested = _currentSceneDirector->getNextSceneDirectorInitParam();
    // A request can carry another parameter that takes its place. The mask, the spared assets and
    // the screen then come from the carried one.
    _sceneDirectorInitParam =
        requested->existTransferSceneDirector() ? requested->getTransferSceneDirector() : requested;
    // The previous type is still taken from the request itself, so a transferred screen learns
    // which screen it really follows. Without a transfer this writes the parameter's own value
    // back.
    _sceneDirectorInitParam->setPrevSceneDirectorType(requested->getPrevSceneDirectorType());
    _stateCtrl.changeState(AppState::TransitionIn);
}

void FwAppManager::tearDownScreen() {
    _currentSceneDirector->release();
    // The member is null before the component is destroyed, so code that runs during the
    // destruction already finds no director.
    std::exchange(_currentSceneDirector, nullptr)->destroyComponent();
    FwGameTime::resumeGame();
    FwMwAudioManager::Instance()->stopAll(SoundStopTime);
    // Has to start with the fade above, as the UnloadSound step relies on this timer alone to know
    // that the fade is over.
    _soundStopTimer.initTimer(SoundUnloadTime);

    // Only starts the unloading; UnloadAssets waits for its tasks to end.
    FwSceneLoader::Instance()->unloadAllScene();
    FwSceneControllerManager::Instance()->clearObject();
    FwLightManager::Instance()->resetLight();
    FwUIManager::Instance()->clearObject();
    FwModelManager::Instance()->clearObject();
    FwParticleManager::Instance()->clearAllParticle();
    FwParticleManager::Instance()->unload();
    FwCameraManager::Instance()->resetCamera();
    FwMovieManager::Instance()->destroyAllVideoPlayer();
    FwGameTime::resumeGameAll();
}

}  // namespace tide
