/*
 * Runs a fish viewer through four states: ModelLoad or ShadowLoad waits for a request, LoadWait
 * waits for the made model's scripts and Select reads the controls. Stepping to another fish
 * removes the model at once but puts off the load until the controls have rested, so that a held
 * button runs through the list without loading each fish. _modelIndex and _animeIndex hold what is
 * chosen, and _nowModelIndex and _nowAnimeIndex what was last asked for; a difference starts the
 * load or the clip. _mvModel is the fish or shadow, _viewModel its box, and _modelBase the one of
 * them that is turned and zoomed.
 */
#include "debug/fish_viewer_scene_controller_base.h"

#include <cmath>

#include "data/text/data_table_text_manager.h"
#include "debug/fish_model_view_background_ui.h"
#include "engine/core/problems.h"
#include "engine/render/light.h"
#include "engine/ui/text.h"
#include "fish_book/model/fish_mv_base.h"
#include "fish_book/model/view_box_model.h"
#include "framework/data/fw_data_table_loader.h"
#include "framework/input/fw_input_manager.h"
#include "framework/media/render/fw_camera.h"
#include "framework/media/render/fw_camera_manager.h"
#include "framework/media/render/fw_light.h"
#include "framework/media/render/fw_light_manager.h"
#include "framework/script/fw_game_time.h"
#include "framework/system/fw_layer.h"
#include "framework/ui/fw_ui_base.h"
#include "messages/screens/developer_menu_return.h"

namespace tide {

namespace {
using Button = FwInputManager::Button;

constexpr float TURN_STEP = 0.5f;  ///< Degrees a frame.
// The scale is multiplied by these once a frame while the stick is held, so zooming goes by
// proportion: ten frames in make a model about 10% larger.
constexpr float ZOOM_IN = 1.01f;
constexpr float ZOOM_OUT = 0.99f;
constexpr float KEY_WAIT_SHRINK = 0.8f;
/// A shadow with no fish before it to take the size of.
constexpr float BARE_SHADOW_SCALE = 40;
/// A shadow stands this much nearer the camera than its fish did, so that a net behind the fish stays behind it.
constexpr float SHADOW_LIFT = 1;
constexpr Vec3 LIGHT_ANGLES{125, 0, 0};
const Color LIGHT_COLOUR{1, 0.941f, 0.941f, 1};

// True just for a new press, for the controls that must not repeat while held. Without an input
// manager nothing is pressed.
bool isPushed(Button button) {
    const Ref<FwInputManager> input = FwInputManager::Instance();
    return input && input->isAnyPushed(button);
}

/// Held down, or pressed in this frame: a tap that is let go within the frame still counts once.
bool isPressed(Button button) {
    const Ref<FwInputManager> input = FwInputManager::Instance();
    return input && (input->isAnyPressed(button) || input->isAnyPushed(button));
}

float positiveDegrees(float degrees) {
    // std::fmod keeps the sign of its first argument, so -370 gives -10, which is then brought to
    // 350.
    const float wrapped = std::fmod(degrees, 360.f);
    return wrapped < 0 ? wrapped + 360 : wrapped;
}
}  // namespace

void FishViewerSceneControllerBase::describe(Fields& fields) {
    FwSceneControllerBase::describe(fields);
}

void FishViewerSceneControllerBase::processAwake() {
    FwSceneControllerBase::processAwake();
    _stateCtrl.registerState(State::ModelLoad, {this, &FishViewerSceneControllerBase::stateModelLoad});
    _stateCtrl.registerState(State::ShadowLoad, {this, &FishViewerSceneControllerBase::stateShadowLoad});
    _stateCtrl.registerState(State::LoadWait, {this, &FishViewerSceneControllerBase::stateLoadWait});
    _stateCtrl.registerState(State::Select, {this, &FishViewerSceneControllerBase::stateSelect});
}

void FishViewerSceneControllerBase::processPreLoad() {
    FwSceneControllerBase::processPreLoad();
    _panelPack.setup({{panelLabel()}});
}

bool FishViewerSceneControllerBase::processPreLoadWait() {
    // The fish table is read at initialisation.
    const Ref<FwDataTableLoader> tables = FwDataTableLoader::Instance();
    // A missing table loader does not hold the scene back; the fish list is then whatever
    // loadRecord finds.
    return FwSceneControllerBase::processPreLoadWait() && _panelPack.isDone() && (!tables || tables->isLoadFinish());
}

void FishViewerSceneControllerBase::processLoad() {
    FwSceneControllerBase::processLoad();
    const Ref<FwUIBase> panel = _panelPack.instantiateUI<FwUIBase>(0, CanvasType::Main);
    if (!panel) {
        Problems::report("the fish viewer has no panel {}", panelLabel());
        return;
    }
    _panel = &panel->object();
    for (const std::string_view name : textNames()) {
        const Ref<SceneObject> found = _panel->find("Texts/" + std::string(name));
        const Ref<Text> text = found ? found->getComponent<Text>() : nullptr;
        if (!text)
            Problems::report("the fish viewer has no text {}", name);
        // A missing text is stored as null and not skipped, or the texts after it would move up
        // and no longer match their numbers. setText passes over the null.
        _textArray.push_back(text);
    }
    if (const Ref<SceneObject> background = _panel->find("Background"))
        _bgUI = background->getComponent<FishModelViewBackgroundUI>();
    if (!_bgUI)
        Problems::report("the fish viewer has no Background");
    // The cameras are set before anything is made on the world canvases, which face the camera as they are made.
    if ((_camera = FwCameraManager::findCamera(CameraType::Front)))
        setUpCamera(*_camera);
    // Reached only with a panel, after the texts, the background and the camera have been looked
    // up.
    onPanelMade(_panel);
}

void FishViewerSceneControllerBase::processInitialize() {
    FwSceneControllerBase::processInitialize();
    setUpdateFlag(UpdateType::Update, true);
    // Must come before the index count is set and the first load starts, since both read the lists
    // it fills.
    _modelLoader.loadRecord();
    setUpLight();
    _modelIndex.setIndexCount(_modelLoader.getFishCount());
    _animeIndex.setIndexCount(ANIMATION_COUNT);
    // The first fish is loaded directly below, so it is marked as asked for; otherwise stateSelect
    // could take it for a change.
    _nowModelIndex = _modelIndex.getIndex();
    _nowAnimeIndex = _animeIndex.getIndex();
    writeDataTexts(false);
    modelLoadStart();
    _keyWaitTime = KEY_WAITTIME;
}

void FishViewerSceneControllerBase::processUpdate() {
    FwSceneControllerBase::processUpdate();
    // While the return to the menu reports true, the viewer's own states are not run and its
    // controls do nothing.
    if (_menuReturn.update())
        return;
    _stateCtrl.update();
}

void FishViewerSceneControllerBase::setUpLight() {
    const Ref<FwLightManager> lights = FwLightManager::Instance();
    // A light that was already made is kept, so a second call adds no other.
    if (_stageLight || !lights)
        return;
    if (!(_stageLight = lights->createLight("FishingLight")))
        return;
    _stageLight->setLightType(LightType::Directional);
    _stageLight->setLightShadowType(LightShadows::None);
    _stageLight->setLightColor(LIGHT_COLOUR);
    _stageLight->setLightRotationByEuler(LIGHT_ANGLES.x, LIGHT_ANGLES.y, LIGHT_ANGLES.z);
    _stageLight->setLightIntensity(1);
    // The light reaches the main and front layers and leaves the others alone.
    _stageLight->setCullingMask(FwLayer::getLayerMask(FwLayer::Layer::FwMain) |
                                FwLayer::getLayerMask(FwLayer::Layer::FwFront));
}

// Texts.

void FishViewerSceneControllerBase::setText(int index, std::string text) {
    // An index outside the array or a text the panel lacks is passed over; processLoad has already
    // reported the missing ones.
    if (index >= 0 && index < static_cast<int>(_textArray.size()) && _textArray[static_cast<size_t>(index)])
        _textArray[static_cast<size_t>(index)]->text = std::move(text);
}

std::string FishViewerSceneControllerBase::fishNameText(int n) const {
    const DataRecordFish* fish = _modelLoader.getFishRecord(n);
    return fish ? DataTableTextManager::getDataText(fish->name_label) : std::string();
}

// Loading.

void FishViewerSceneControllerBase::destroyModels(bool isBoxToo) {
    // Cleared on each call, so that a shadow never takes the place of a fish that was shown before
    // the last one. It is filled again only when a fish is removed and its box stays.
    _fishPlacement.reset();
    if (_mvModel && _viewerMode == ViewerMode::Fish && !isBoxToo) {
        // Read before the fish is destroyed, and in world terms, since the shadow that takes its
        // place is set by world position and rotation. One number serves as the scale, taken from
        // x.
        const SceneObject& fish = *_mvModel->getSceneObject();
        _fishPlacement = Placement{fish.getPosition(), fish.getRotation(), fish.getLossyScale().x};
    }
    if (_mvModel)
        _mvModel->getSceneObject()->destroy();
    _mvModel = nullptr;
    // Cleared with the model it may point to. turn, zoom and reset check it, so they report a
    // missing model until the next load is ready.
    _modelBase = nullptr;
    if (isBoxToo && _viewModel)
        _viewModel->getSceneObject()->destroy();
    if (isBoxToo)
        _viewModel = nullptr;
}

void FishViewerSceneControllerBase::modelLoadStart() {
    const int n = _modelIndex.getIndex();
    // A fish without a known pack changes nothing: the state stays as it is.
    if (!_modelLoader.isExistFishModel(n))
        return;
    // The old models go before modelLoad replaces the request they were made from.
    destroyModels(true);
    _modelLoader.modelLoad(n);
    if (_modelLoader.isExistFishAnime(n))
        _modelLoader.animeLoad(n, false);
    _stateCtrl.changeState(State::ModelLoad);
}

void FishViewerSceneControllerBase::shadowLoadStart() {
    const int n = _modelIndex.getIndex();
    if (!_modelLoader.isExistFishShadow(n))
        return;
    // The box stays, so the fish's placement is kept for placeShadow to use.
    destroyModels(false);
    _modelLoader.shadowLoad(n);
    const size_t name = static_cast<size_t>(nameText());
    // Added to the end of the name already shown; the mark goes when writeDataTexts sets the name
    // afresh.
    if (name < _textArray.size() && _textArray[name])
        _textArray[name]->text += "(影)";
    if (_modelLoader.isExistFishAnime(n))
        _modelLoader.animeLoad(n, true);
    _stateCtrl.changeState(State::ShadowLoad);
}

void FishViewerSceneControllerBase::stateModelLoad() {
    if (!_modelLoader.isModelLoadFinish())
        return;
    if (_modelLoader.isModelLoadFailed()) {
        // Nothing came of the pack: the viewer goes on without a fish rather than wait for one.
        const DataRecordFish* fish = _modelLoader.getFishRecord(_modelIndex.getIndex());
        Problems::report("the fish viewer found no model of {}", fish ? fish->label : "?");
        _stateCtrl.changeState(State::Select);
        return;
    }
    // Null for a fish without a box, which is then made bare. With a box, the fish is the model
    // that the box was set up with, so a second one must not be made.
    _viewModel = _modelLoader.viewInstantiate(ModelLayerType::Front, isCatchScene());
    if (_viewModel)
        _mvModel = _viewModel->getSetupModel().as<FishMVBase>();
    else
        _mvModel = _modelLoader.instantiate(ModelLayerType::Front);
    // The model exists now, so the rows that read N/A during the load can be filled in.
    writeDataTexts(true);
    _viewerMode = ViewerMode::Fish;
    _stateCtrl.changeState(State::LoadWait);
}

void FishViewerSceneControllerBase::stateShadowLoad() {
    if (!_modelLoader.isShadowLoadFinish())
        return;
    // Null here means that the load finished without a usable model. The viewer goes back to
    // Select so that the controls keep working.
    if (!(_mvModel = _modelLoader.instantiateFishShadow(ModelLayerType::Front))) {
        Problems::report("the fish viewer found no shadow model of fish {}", _modelIndex.getIndex());
        _stateCtrl.changeState(State::Select);
        return;
    }
    _viewerMode = ViewerMode::Shadow;
    // Placed as soon as it is made. _modelBase is still empty at this point, so placeShadow works
    // on _mvModel.
    placeShadow();
    _stateCtrl.changeState(State::LoadWait);
}

void FishViewerSceneControllerBase::stateLoadWait() {
    // The model's script, and the box's if there is one, must be ready before a clip is set or the
    // placement changed.
    if (!_mvModel || !_mvModel->isScriptReady() || (_viewModel && !_viewModel->isScriptReady()))
        return;
    if (hasAnime() && _modelLoader.isAnimeLoadFinish()) {
        // The clips are handed over before playAnime asks for one of them.
        _mvModel->setFishAnimationClipList(_modelLoader.getFishAnimationClipList());
        playAnime();
    }
    // The box can still be there behind a shadow, so the mode is asked first: a shadow is turned
    // and zoomed by itself, a boxed fish together with its box.
    const bool isBare = _viewerMode == ViewerMode::Shadow || !_viewModel;
    _modelBase = isBare ? Ref<FwModelBase>(_mvModel) : Ref<FwModelBase>(_viewModel);
    // A shadow has been placed by placeShadow already, and resetPlacement would undo that.
    if (_viewerMode == ViewerMode::Fish)
        resetPlacement();
    _stateCtrl.changeState(State::Select);
}

void FishViewerSceneControllerBase::placeShadow() {
    if (!_mvModel)
        return;
    SceneObject& shadow = *_mvModel->getSceneObject();
    // Seen nose on or edge on, as it is made, a shadow is a speck: it is laid flat towards the camera instead.
    const Vec3 towardsCamera = _camera ? _camera->getCameraRotation(true) * -AxisForward : -AxisForward;
    if (!_fishPlacement) {
        shadow.setRotation(lookRotation(AxisRight, towardsCamera));
        shadow.setLocalScale(Vec3(BARE_SHADOW_SCALE));
        return;
    }
    const Vec3 along = _fishPlacement->rotation * AxisForward;
    // Takes out the part of the fish's heading that points at the camera, leaving what lies flat
    // in the view. With the camera towards (0, 0, 1), a heading of (0.6, 0, 0.8) becomes (0.6, 0,
    // 0), and (1, 0, 0) once normalised.
    Vec3 heading = along - glm::dot(along, towardsCamera) * towardsCamera;
    // A fish that points straight at the camera or away from it leaves almost nothing, and
    // normalising a zero vector would divide by zero; a sideways heading stands in.
    if (glm::length(heading) < 1e-4f)
        heading = AxisRight;
    shadow.setPosition(_fishPlacement->position + SHADOW_LIFT * towardsCamera);
    shadow.setRotation(lookRotation(glm::normalize(heading), towardsCamera));
    shadow.setLocalScale(Vec3(_fishPlacement->scale));
}

bool FishViewerSceneControllerBase::hasAnime() const {
    return _modelLoader.isExistFishAnime(_modelIndex.getIndex());
}

// Choosing.

void FishViewerSceneControllerBase::stateSelect() {
    const float delta = FwGameTime::getDeltaTime();
    _loadWaitTime += delta;
    _keyTime += delta;
    // Both clocks run on here and are set back by afterStep. A step is taken only once the wait
    // since the last one has passed.
    const bool isKeyFree = _keyTime > _keyWaitTime;
    // The position of the last fish, or 0 when the table is empty.
    const int last = std::max(_modelLoader.getFishCount() - 1, 0);

    // The stepping controls, one a frame.
    if (isKeyFree) {
        // The order of the tests is the order of precedence: with several controls down in one
        // frame, the first that matches is the one that counts.
        if (isPressed(Button::ZR)) {
            stepFish(10);
            afterStep(true);
        } else if (isPressed(Button::ZL)) {
            stepFish(-10);
            afterStep(true);
        } else if (isPushed(Button::Plus)) {
            // A step back by the whole index leads to the first fish: from 7, a step of -7 gives
            // 0. Minus goes to the last in the same way, by the distance that is left.
            stepFish(-_modelIndex.getIndex());
            modelLoadStart();
            // The load has just been started without the usual rest, so the fish is marked as
            // asked for and the check at the end does not load it again.
            _nowModelIndex = _modelIndex.getIndex();
            afterStep(false);
        } else if (isPushed(Button::Minus)) {
            stepFish(last - _modelIndex.getIndex());
            modelLoadStart();
            _nowModelIndex = _modelIndex.getIndex();
            afterStep(false);
        } else if (isPressed(Button::Right)) {
            stepFish(1);
            afterStep(true);
        } else if (isPressed(Button::Left)) {
            stepFish(-1);
            afterStep(true);
        } else if (isPushed(Button::Y)) {
            // Switches between the fish and its shadow. The load starts at once, since the choice
            // of fish has not changed and the check at the end would not notice it.
            if (_viewerMode == ViewerMode::Shadow)
                modelLoadStart();
            else
                shadowLoadStart();
            afterStep(true);
        } else if (isPressed(Button::A) || isPressed(Button::L)) {
            // The animations are only of use to a fish that has them.
            if (!_mvModel || !hasAnime())
                return;
            // A goes forward and L back; with both down, A wins.
            stepAnime(isPressed(Button::A) ? 1 : -1);
            afterStep(true);
        }
    }

    if (isPressed(Button::StickRUp))
        turn({TURN_STEP, 0, 0});
    if (isPressed(Button::StickRDown))
        turn({-TURN_STEP, 0, 0});
    if (isPressed(Button::StickRLeft))
        turn({0, TURN_STEP, 0});
    if (isPressed(Button::StickRRight))
        turn({0, -TURN_STEP, 0});
    // A shadow goes back to where its fish stood, or to its default size and turn when no fish
    // placement was kept.
    if (isPushed(Button::StickR) && checkModel("reset")) {
        if (_viewerMode == ViewerMode::Shadow)
            placeShadow();
        else
            resetPlacement();
    }
    if (isPushed(Button::X))
        playAnimeAgain();
    if (isPressed(Button::StickLUp))
        zoom(ZOOM_IN);
    if (isPressed(Button::StickLDown))
        zoom(ZOOM_OUT);
    if (isPushed(Button::StickL) && _bgUI)
        _bgUI->nextBackground();

    // _loadWaitTime starts again at each step, so this is reached once the controls have rested
    // for LOAD_WAITTIME. A new fish comes before a new animation, as stateLoadWait plays the
    // chosen animation for it anyway.
    if (_modelIndex.getIndex() != _nowModelIndex && _loadWaitTime > LOAD_WAITTIME) {
        modelLoadStart();
        _keyWaitTime = KEY_WAITTIME;
        // Set even when the fish has no pack and nothing was loaded, or the attempt would be made
        // again in each frame.
        _nowModelIndex = _modelIndex.getIndex();
    } else if (_animeIndex.getIndex() != _nowAnimeIndex && _loadWaitTime > LOAD_WAITTIME) {
        playAnime();
        _keyWaitTime = KEY_WAITTIME;
        _nowAnimeIndex = _animeIndex.getIndex();
    }
}

void FishViewerSceneControllerBase::afterStep(bool isShrinking) {
    _keyTime = 0;
    _loadWaitTime = 0;
    // A held control speeds up, from a quarter of a second to about a sixteenth.
    if (isShrinking && _keyWaitTime > KEY_WAITMIN)
        _keyWaitTime *= KEY_WAIT_SHRINK;
}

void FishViewerSceneControllerBase::stepFish(int step) {
    // A step of 0, as when Plus is pressed on the first fish, leaves the index alone, but the
    // texts and model are still cleared for the load that follows.
    if (step != 0)
        _modelIndex.next(step);
    writeDataTexts(false);
    // The box is left standing until modelLoadStart removes it.
    destroyModels(false);
}

void FishViewerSceneControllerBase::stepAnime(int step) {
    _animeIndex.next(step);
    onAnimeChanged();
}

bool FishViewerSceneControllerBase::checkModel(std::string_view control) const {
    // _modelBase is set at the end of a load, so a model that is still on its way counts as none.
    if (_modelBase)
        return true;
    Problems::report("the fish viewer has no model to {}", control);
    return false;
}

void FishViewerSceneControllerBase::turn(Vec3 degrees) {
    if (!checkModel("turn"))
        return;
    SceneObject& model = *_modelBase->getSceneObject();
    const Vec3 euler = toEuler(model.getLocalRotation());
    // The angles are brought into 0 to 360 before the step is added: -10 with a step of 0.5
    // becomes 350.5.
    const Vec3 turned{positiveDegrees(euler.x) + degrees.x, positiveDegrees(euler.y) + degrees.y,
                      positiveDegrees(euler.z) + degrees.z};
    model.setLocalRotation(fromEuler(turned));
}

void FishViewerSceneControllerBase::zoom(float rate) {
    if (!checkModel("zoom"))
        return;
    SceneObject& model = *_modelBase->getSceneObject();
    // Works on the present scale, so the bare size and the box's size zoom at the same rate.
    model.setLocalScale(model.getLocalScale() * rate);
}

void FishViewerSceneControllerBase::playAnimeAgain() {
    // Starts the chosen clip at once, without the rest that a change of animation waits for.
    if (_mvModel && hasAnime())
        playAnime();
}

}  // namespace tide
