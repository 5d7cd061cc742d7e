/*
 * Runs the stage selection from loading to the flight into a play. Loading brings in the tables,
 * the camera flights, the sounds and the globe; after that the scene rests and passes messages on
 * to the globe. A press of the stage button stores the stage and enters State::StartStage, which
 * moves on by the update of each frame and by the ends of the camera flights. When the dive allows
 * it, leaveHome hands the stored stage to startStagePlay and tells home to end.
 */
#include "home/select_stage/select_stage_scene_controller.h"

#include "data/particles/particle_acc.h"
#include "data/sound/sound_acc.h"
#include "engine/animation/animation_clip.h"
#include "engine/core/problems.h"
#include "framework/data/fw_data_table_loader.h"
#include "framework/media/assets/fw_resource_loader.h"
#include "framework/media/render/fw_camera.h"
#include "framework/media/render/fw_camera_manager.h"
#include "framework/scene/fw_scene_director_message.h"
#include "framework/ui/fw_ui_manager.h"
#include "home/select_stage/home_select_stage_parts.h"
#include "home/select_stage/stage_play_start.h"
#include "home/select_stage/world_model.h"
#include "messages/home/select_stage_messages.h"
#include "ui/ui_sd_def.h"

namespace tide {

TIDE_TYPE(SelectStageSceneController);

namespace {

/// The digits of the play's counters, asked for early so that the play that follows finds them loaded.
const std::array<FwResourceLoadData, 2> OTHER_RESOURCE_DATA{{
    {"download/_res_/ui/shared/arcade/arcadenumber/prefabs/pf_arcadenumber"},
    {"download/_res_/ui/shared/arcade/arcadenumber/textures/atlas_number00"},
}};

/// The camera's flights: in when home opens, and down to the globe in two legs once a stage is chosen.
const std::array<FwResourceLoadData, 3> CAMERA_RESOURCE_DATA{{
    {"download/_res_/model/world/cameraanimation/homecamera00"},
    {"download/_res_/model/world/cameraanimation/homecamera01"},
    {"download/_res_/model/world/cameraanimation/homecamera02"},
}};

// What the screens of home play, loaded with the scene so that nothing waits on a press.
constexpr std::array SeIds{
    SoundSe::se_system_move,
    SoundSe::se_system_decide,
    SoundSe::se_system_cancel,
    SoundSe::se_system_beep,
    SoundSe::se_system_window1_open,
    SoundSe::se_system_window1_close,
    SoundSe::se_arcademenu_album_open,
    SoundSe::se_arcademenu_album_close,
    SoundSe::se_arcademenu_album_page,
    SoundSe::se_arcademenu_machinemodify,
    SoundSe::se_arcademenu_roulette_rotate,
    SoundSe::se_arcademenu_roulette_stop,
    SoundSe::se_arcademenu_roulette_get000,
    SoundSe::se_arcademenu_roulette_get001,
    SoundSe::se_arcademenu_roulette_get002,
    SoundSe::se_tbattlemenu_drumroll,
    SoundSe::se_arcademenu_card_select,
    SoundSe::se_arcademenu_card_drop,
    SoundSe::se_arcademenu_card_cut,
    SoundSe::se_arcademenu_card_align,
    SoundSe::se_arcademenu_card_get000,
    SoundSe::se_arcademenu_card_get001,
    SoundSe::se_arcademenu_card_get002,
    SoundSe::se_arcademenu_album_page,
    SoundSe::se_arcademenu_stage_release,
    SoundSe::se_arcademenu_card_turn,
    SoundSe::se_arcademenu_card_medal_count,
    SoundSe::se_arcademenu_card_medal_disp,
    SoundSe::se_arcademenu_clear,
    SoundSe::se_arcademenu_levelup,
    SoundSe::se_arcademenu_picture_in,
    SoundSe::se_arcademenu_mission_turn,
};
constexpr std::array VoiceIds{SoundVoice::vo_arc_title_decide_000, SoundVoice::vo_arc_title_decide_001,
                              SoundVoice::vo_arc_title_decide_002};
constexpr std::array ParticleIds{
    ParticleId::RouletteGetMedal0,   ParticleId::RouletteGetMedal1, ParticleId::RouletteGetMedal2,
    ParticleId::RouletteGetMedal2,   ParticleId::ArcMenuDevLoading, ParticleId::ArcMenuDevComplete0,
    ParticleId::ArcMenuDevComplete1, ParticleId::ArcShopSelected0,  ParticleId::ArcShopBackGround0,
    ParticleId::ArcShopCardOpen0,    ParticleId::ArcShopCardOpen1,  ParticleId::ArcShopCardOpen2,
    ParticleId::ArcMissionClear,     ParticleId::ArcMissionLevelUp,
};

}  // namespace

// The globe's controller gets two empty callbacks, because this scene needs no word when a turn
// starts or ends. StartStage alone is given a step function: in Stay and End the update has
// nothing of this class to run.
void SelectStageSceneController::processAwake() {
    FwSceneControllerBase::processAwake();
    listen(&SelectStageSceneController::callbackHomeStartSelectUIMessage);
    listen(&SelectStageSceneController::callbackAppHomeWorldModelCtrlMessage);
    listen(&SelectStageSceneController::callbackHomeSelectStageUICtrlMessage);
    _worldModelCtrl = object().addComponent<WorldModelController>();
    _worldModelCtrl->initScript({}, {});
    _stateCtrl.registerState(State::StartStage, {this, &SelectStageSceneController::stateStartStage});
}

void SelectStageSceneController::processPreLoad() {
    FwSceneControllerBase::processPreLoad();
    // Nothing waits for the digits: a play without them only loads them itself.
    if (const Ref<FwResourceLoader> loader = FwResourceLoader::Instance())
        loader->startLoadResource(OTHER_RESOURCE_DATA);
    // The requests keep the order of CameraClip: homecamera00 is Enter, 01 is Descend and 02 is
    // Dive. processLoad and playCameraClip both index by that order, so a flight added to one list
    // needs its place in the other.
    _cameraAssetRequestPack.setup(CAMERA_RESOURCE_DATA);
    loadSound();
    loadParticle();
}

bool SelectStageSceneController::processPreLoadWait() {
    return FwSceneControllerBase::processPreLoadWait() &&
           (!FwDataTableLoader::Instance() || FwDataTableLoader::Instance()->isLoadFinish()) &&
           _cameraAssetRequestPack.isDone();
}

void SelectStageSceneController::processLoad() {
    FwSceneControllerBase::processLoad();
    UISDDef::sd_checkDailyTime();
    for (size_t index = 0; index < _cameraAnims.size(); ++index) {
        const std::shared_ptr<FwAssetRequest> request = _cameraAssetRequestPack.getAssetRequest(index);
        _cameraAnims[index] = request ? request->getAsset<AnimationClip>() : nullptr;
        // A flight that failed to load leaves its slot null and is reported; playCameraClip then
        // skips it and the choice of a stage goes on.
        if (!_cameraAnims[index])
            Problems::report("The stage selection has no camera flight {}", CAMERA_RESOURCE_DATA[index]._filePath);
    }
}

bool SelectStageSceneController::processLoadWait() {
    return FwSceneControllerBase::processLoadWait() && (!_worldModelCtrl || _worldModelCtrl->isScriptReady()) &&
           SoundAcc::isLoadFinish();
}

void SelectStageSceneController::processInitialize() {
    FwSceneControllerBase::processInitialize();
    setUpdateFlag(UpdateType::Update, true);
    // Forced, so that the globe already faces stage 0 in the first frame rather than turning to it
    // in view.
    if (_worldModelCtrl && _worldModelCtrl->getWorldModel())
        _worldModelCtrl->getWorldModel()->jumpStage(0, true);
    _mainCamera = FwCameraManager::findCamera(CameraType::Main);
    playCameraClip(CameraClip::Enter, true);
    // The dive's call is looked for first, so that a camera that already carries one does not get
    // a second.
    if (_mainCamera && !_mainCamera->object().getComponent<HomeSelectStageCameraAnimationEvent>())
        _mainCamera->object().addComponent<HomeSelectStageCameraAnimationEvent>();
    _stateCtrl.changeState(State::Stay);
}

void SelectStageSceneController::processUpdate() {
    FwSceneControllerBase::processUpdate();
    _stateCtrl.update();
}

void SelectStageSceneController::processOnDestroy() {
    // The main camera goes on to other screens, so a flight still running on it is ended and the
    // dive's call is taken off. After leaveHome the call may already be gone, hence the test.
    if (_mainCamera) {
        _mainCamera->endCameraAnimation();
        if (const Ref<HomeSelectStageCameraAnimationEvent> call = cameraCall())
            call->destroyComponent();
    }
    FwSceneControllerBase::processOnDestroy();
}

void SelectStageSceneController::loadSound() {
    SoundAcc::loadSE(SeIds);
    SoundAcc::loadVoice(VoiceIds);
}

void SelectStageSceneController::loadParticle() {
    ParticleAcc::load(ParticleIds);
}

// Descend and Dive move the state on by one step when they end. Enter plays while the scene rests
// in Stay, where no step waits for it, so its end is left without a callback.
void SelectStageSceneController::playCameraClip(CameraClip clip, bool isAutoEnd) {
    const Ref<AnimationClip>& animation = _cameraAnims[static_cast<size_t>(clip)];
    const bool waits = clip != CameraClip::Enter;
    if (!_mainCamera || !animation) {
        // Without its flight the choice still goes on.
        if (waits)
            _stateCtrl.nextStep();
        return;
    }
    Action ended;
    if (waits)
        ended = {this, [this] { _stateCtrl.nextStep(); }};
    _mainCamera->startCameraAnimation(animation, ended, isAutoEnd);
}

// Steps 0 and 2 start a flight, and steps 1 and 3 last while it runs. With both flights present
// the end of Descend takes step 1 to 2 and the end of Dive takes 3 to 4, unless the white has let
// leaveHome run during step 3.
void SelectStageSceneController::stateStartStage(int step) {
    switch (step) {
        case 0:
            // Set before the flight starts, because playCameraClip calls nextStep at once when the
            // flight is missing: 1 becomes 2 and the dive follows. The other way round, the step
            // would go from 0 to 1 and be set to 1 again, and nothing would move it on.
            _stateCtrl.setStep(1);
            // On the way down the globe grows past the ring of twinkles: no more are born, and those out fade.
            if (_worldModelCtrl)
                _worldModelCtrl->stopWorldModelParticle();
            playCameraClip(CameraClip::Descend, false);
            break;
        case 2:
            _stateCtrl.setStep(3);
            // Home goes once the white of the call has covered the screen, and the loading card takes over from it.
            if (const Ref<HomeSelectStageCameraAnimationEvent> call = cameraCall())
                call->setOnFadeOut({this, [this] { _isWhitening = true; }});
            // The camera stays down at the dive's end, under the card that is coming in, until home goes.
            playCameraClip(CameraClip::Dive, false);
            break;
        case 3:
            if (_isWhitening && !FwUIManager::Instance()->isDuringMask())
                leaveHome();
            break;
        // Runs in each update until leaveHome changes the state, so a mask still under way only
        // delays the leaving.
        case 4:
            // A dive without its call leaves home at its end; one whose call has begun the white waits for it.
            if (!_isWhitening || !FwUIManager::Instance()->isDuringMask())
                leaveHome();
            break;
        default: break;
    }
}

Ref<HomeSelectStageCameraAnimationEvent> SelectStageSceneController::cameraCall() const {
    return _mainCamera ? _mainCamera->object().getComponent<HomeSelectStageCameraAnimationEvent>() : nullptr;
}

// The state is the guard: the first call moves it to End, so a later one returns before a second
// play could be started.
void SelectStageSceneController::leaveHome() {
    if (!_stateCtrl.checkCurrentState(State::StartStage))
        return;
    _isWhitening = false;
    selectStagetDecided();
    AppHomeStartSelectUIMessage(AppHomeStartSelectUIMessage::Type::End).send();
    _isSceneEnd = true;
    _stateCtrl.changeState(State::End);
    if (const Ref<HomeSelectStageCameraAnimationEvent> call = cameraCall())
        call->destroyComponent();
}

// _stageInfo is filled by a press of the stage button alone, so this relies on
// callbackHomeSelectStageUICtrlMessage having run before. The play wants a stage id, which is why
// the stage index is converted.
void SelectStageSceneController::selectStagetDecided() {
    startStagePlay(AppDef::changeStageIdx2ArcadeStageID(_stageInfo.stageIndex));
}

void SelectStageSceneController::callbackHomeSelectStageUICtrlMessage(AppHomeSelectStageUICtrlMessage& message) {
    if (message.msgType != AppHomeSelectStageUICtrlMessage::MsgType::PushStageButton)
        return;
    // A copy is kept: the play is set up only after the flights, and whatever happens to the
    // carousel's list meanwhile does not change the choice.
    _stageInfo = message.stageInfo;
    _stateCtrl.changeState(State::StartStage);
}

void SelectStageSceneController::callbackAppHomeWorldModelCtrlMessage(AppHomeWorldModelCtrlMessage& message) {
    // Messages that arrive before the globe has been made are dropped. A change of stage is not
    // forced, so the globe eases over to it.
    const Ref<WorldModel> globe = _worldModelCtrl ? _worldModelCtrl->getWorldModel() : nullptr;
    if (!globe)
        return;
    if (message.msgType == AppHomeWorldModelCtrlMessage::MsgType::ChangeStageIndex)
        globe->jumpStage(message.index, false);
    else if (message.msgType == AppHomeWorldModelCtrlMessage::MsgType::disablePin)
        globe->disablePin(message.index);
}

void SelectStageSceneController::callbackHomeStartSelectUIMessage(AppHomeStartSelectUIMessage& message) {
    // Home opening again clears the end that leaveHome set; other kinds of this message leave it
    // as it is.
    if (message.IsStart())
        _isSceneEnd = false;
}

}  // namespace tide
