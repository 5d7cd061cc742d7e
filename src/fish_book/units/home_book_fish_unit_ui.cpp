/*
 * Shows one fish slot of the book, either as a flat picture with an outline and an icon or as a
 * live model that can be turned and zoomed. startIn picks the path: a picture waits in SpriteWait
 * for setSprite, while a model passes through InputWait, Loading, Instantiating and Appearing;
 * both settle in Stay. startViewer takes a settled model into the zoomed view and startViewerOut
 * brings it back. Small helper panels supply the slot's light, outline and medal shine.
 */
#include "fish_book/units/home_book_fish_unit_ui.h"

#include <algorithm>

#include "engine/core/problems.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "fish/model/fish_model.h"
#include "fish_book/model/view_box_model.h"
#include "framework/script/fw_game_time.h"
#include "framework/ui/fw_ui_manager.h"
#include "ui/buttons/button_ui.h"

namespace tide {

TIDE_TYPE(FishBookFishUnitEffUI);
TIDE_TYPE(FishBookFishUnitShadowUI);
TIDE_TYPE(HomeBookFishMedalUI);
TIDE_TYPE(HomeBookFishUnitUI);

// The light of a chosen slot.

void FishBookFishUnitEffUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

void FishBookFishUnitEffUI::setActive(bool isActive) {
    setSceneObjectActive(isActive);
    if (isActive)
        playAnimation(AnimId::Eff);
}

// The outline of a fish not yet in.

void FishBookFishUnitShadowUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_shadowImage", _shadowImage);
}

void FishBookFishUnitShadowUI::startIn() {
    setSceneObjectActive(true);
}

void FishBookFishUnitShadowUI::startOut() {
    setSceneObjectActive(false);
}

void FishBookFishUnitShadowUI::setSprite(Ref<Sprite> sprite) {
    _shadowImage->sprite = std::move(sprite);
}

// setShadow asks this before it shows the outline, so the sprite has to be set before the shadow
// is switched on.
bool FishBookFishUnitShadowUI::hasSprite() const {
    return _shadowImage->sprite != nullptr;
}

// The shine of a waiting medal.

void HomeBookFishMedalUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_medalEffect", _medalEffect);
}

void HomeBookFishMedalUI::processAwake() {
    FwAnimUIBase::processAwake();
    _stateCtrl.registerState(State::In, {this, &HomeBookFishMedalUI::stateIn});
    _stateCtrl.registerState(State::Out, {this, &HomeBookFishMedalUI::stateOut});
}

void HomeBookFishMedalUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setUpdateFlag(UpdateType::Update, true);
}

void HomeBookFishMedalUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

// A lock comes through here as well but gets neither the loop nor the effect, so a slot that
// changes from medal to lock loses its shine.
void HomeBookFishMedalUI::startIn(HomeBookFishUnitUI::IconType type) {
    setSceneObjectActive(true);
    const bool isMedal = type == HomeBookFishUnitUI::IconType::Medal;
    if (isMedal)
        playAnimation(AnimId::Loop);
    _medalEffect->setActive(isMedal);
    _stateCtrl.changeState(State::In);
}

// Hiding is left to stateOut on a later update. A startIn that comes first replaces Out with In,
// and the panel stays visible.
void HomeBookFishMedalUI::startOut() {
    _stateCtrl.changeState(State::Out);
}

void HomeBookFishMedalUI::stateIn() {
    _stateCtrl.changeState(State::Stay);
}

void HomeBookFishMedalUI::stateOut() {
    setSceneObjectActive(false);
    _stateCtrl.changeState(State::End);
}

// The slot.

void HomeBookFishUnitUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields("_prefabs", _prefabs)("_posObjects", _posObjects);
    fields.required("_image", _image)("_fishShadow", _fishShadow)("_imageIcon", _imageIcon);
    fields("_button", _button)("_spriteIcons", _spriteIcons)("_medalEff", _medalEff)("_modelDelayTime",
                                                                                     _modelDelayTime);
}

// The light is made only if both its prefab and its place are set. Otherwise _fishUnitEff stays
// null, which processLoadWait and setEffect allow for.
void HomeBookFishUnitUI::processLoad() {
    FwAnimUIBase::processLoad();
    const Ref<SceneObject>& effect = _prefabs[toIndex(PrefabType::UnitEff)];
    const Ref<SceneObject>& place = _posObjects[toIndex(PosObjType::UnitEff)];
    if (effect && place)
        _fishUnitEff = FwUIManager::Instance()->instantiate<FishBookFishUnitEffUI>(effect, place);
}

bool HomeBookFishUnitUI::processLoadWait() {
    return FwAnimUIBase::processLoadWait() && (!_fishUnitEff || _fishUnitEff->isScriptReady());
}

void HomeBookFishUnitUI::processAwake() {
    FwAnimUIBase::processAwake();
    _stateCtrl.registerState(State::SpriteWait, {this, &HomeBookFishUnitUI::stateSpriteWait});
    _stateCtrl.registerState(State::InputWait, {this, &HomeBookFishUnitUI::stateInputWait});
    _stateCtrl.registerState(State::Loading, {this, &HomeBookFishUnitUI::stateLoading});
    _stateCtrl.registerState(State::Instantiating, {this, &HomeBookFishUnitUI::stateInstantiating});
    _stateCtrl.registerState(State::Appearing, {this, &HomeBookFishUnitUI::stateAppearing});
    _stateCtrl.registerState(State::Viewer, {this, &HomeBookFishUnitUI::stateViewer});
    _stateCtrl.registerState(State::Out, {this, &HomeBookFishUnitUI::stateOut});
}

void HomeBookFishUnitUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    // Hides the slot whatever its state, so startIn has to come after initialization.
    setSceneObjectActive(false);
    setUpdateFlag(UpdateType::Update, true);
}

void HomeBookFishUnitUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void HomeBookFishUnitUI::processOnDestroy() {
    FwAnimUIBase::processOnDestroy();
    modelDestroy();
}

// Can be called again to reuse the slot for another fish: the previous model is destroyed, and the
// icon and picture are hidden, before the new path begins. A null listener leaves the button's
// listeners as they are.
void HomeBookFishUnitUI::startIn(ResourceType type, const FishBookUIParam::FishBookFishData& fishData,
                                 ButtonUIBase::ClickListener listener) {
    setSceneObjectActive(true);
    _resourceType = type;
    _fishData = fishData;
    modelDestroy();
    if (_button) {
        // The fish id doubles as the button id, so a listener can tell from it which fish was
        // pressed.
        _button->setButtonId(rawId(fishData._fishId));
        if (listener)
            _button->addButtonEventClickListner(std::move(listener));
        _button->startIn();
    }
    setActiveIcon(false);
    _image->getSceneObject()->setActive(false);
    if (type == ResourceType::Model) {
        setShadow(false);
        // The load waits for _modelDelayTime. A slot closed within that time moves to Out, so its
        // model is not requested at all.
        _waitTimer.initTimer(_modelDelayTime);
        _stateCtrl.changeState(State::InputWait);
        return;
    }
    playAnimation(0);
    _stateCtrl.changeState(State::SpriteWait);
}

// Hides the slot and drops its model at once, whichever path it was on; stateOut then takes the
// state to End on an update.
void HomeBookFishUnitUI::startOut() {
    setSceneObjectActive(false);
    modelDestroy();
    setShadow(false);
    _stateCtrl.changeState(State::Out);
}

// The model, on a detail page.

void HomeBookFishUnitUI::stateInputWait() {
    if (!_waitTimer.update())
        return;
    _fishModelLoader.modelLoad(_fishData._fishId);
    _stateCtrl.changeState(State::Loading);
}

void HomeBookFishUnitUI::stateLoading() {
    // A fish that cannot be shown leaves its slot empty, and no page waits for it.
    if (_fishModelLoader.isFailed()) {
        _stateCtrl.changeState(State::End);
        return;
    }
    if (!_fishModelLoader.isLoadEnd())
        return;
    _fishModelLoader.modelInstance(_fishData._fishId);
    // Making the model can fail even after a good load, so failure is tested again before
    // getFishModel is dereferenced below.
    if (_fishModelLoader.isFailed()) {
        _stateCtrl.changeState(State::End);
        return;
    }
    // A turned fish may leave the screen's edge for a moment; it goes on moving meanwhile.
    for (const Ref<SkinnedMeshRenderer>& skin :
         _fishModelLoader.getFishModel()->getSceneObject()->getComponentsInChildren<SkinnedMeshRenderer>(true))
        skin->updateWhenOffscreen = true;
    _stateCtrl.changeState(State::Instantiating);
}

// The animation and the view are set up only when the model's scripts report ready, so the state
// simply repeats until then.
void HomeBookFishUnitUI::stateInstantiating() {
    if (!_fishModelLoader.isModelScriptReady())
        return;
    _fishModelLoader.setupAnimation();
    const Ref<ViewBoxModel> box = _fishModelLoader.getViewBoxModel();
    // Where there is a view box, the box is scaled and turned in place of the fish. Without one
    // the fish itself is handled, and showModelAt takes BARE_MODEL_SCALE as its full size.
    _viewBoxModelController.setModel(box ? Ref<FwModelBase>(box) : Ref<FwModelBase>(_fishModelLoader.getFishModel()));
    // Puts the scale at 0 before Appearing, so the model grows from nothing instead of flashing up
    // at its own size.
    viewReset();
    _waitTimer.initTimer(MODEL_APPEAR_TIME);
    _stateCtrl.changeState(State::Appearing);
}

void HomeBookFishUnitUI::stateAppearing() {
    // The timer's answer is kept until after showModelAt, so the last update still applies its
    // size before the state changes to Stay.
    const bool isEnd = _waitTimer.update();
    showModelAt(_waitTimer.getElapsedRate());
    if (isEnd)
        _stateCtrl.changeState(State::Stay);
}

void HomeBookFishUnitUI::showModelAt(float rate) {
    const Ref<FwModelBase> model = _viewBoxModelController.getModel();
    if (!model)
        return;
    // At a rate of 0.25 a boxed model has the scale 0.25 and a bare one a quarter of
    // BARE_MODEL_SCALE.
    const float full = _fishModelLoader.getViewBoxModel() ? 1 : BARE_MODEL_SCALE;
    model->getSceneObject()->setLocalScale(Vec3(full * rate));
    // A zoom of 1 is the grown size, so the first pinch starts from what is seen.
    _viewBoxModelController.setModelInitScale(Vec3(full));
}

void HomeBookFishUnitUI::stateViewer() {
    // The zoom is added a step a frame rather than set, so that a pinch or the wheel meanwhile counts too.
    if (_viewerZoomLeft > 0) {
        // The step is the frame's share of the whole zoom, capped by what is left so that the sum
        // does not overshoot. If a frame's share were 0.2 with 0.05 left, only 0.05 would be added
        // and the zoom would end there.
        const float step = std::min(_viewerZoomLeft, (VIEWER_ZOOM - 1) * FwGameTime::getDeltaTime() / VIEWER_ZOOM_TIME);
        _viewBoxModelController.setScale(_viewBoxModelController.getCurrentScale() + step);
        _viewerZoomLeft -= step;
    }
    _viewBoxModelController.viewUpdate();
}

// Enters the zoomed view only for a model slot that has settled. A false answer means nothing was
// changed.
bool HomeBookFishUnitUI::startViewer() {
    if (_resourceType != ResourceType::Model || !isStay())
        return false;
    // The target is limited by the controller's largest scale. If the target were 1.5 and the
    // player had already pinched to 1.2, 0.3 would remain; at 1.8 the difference is negative and
    // becomes 0, so the view does not shrink.
    const float zoom = std::min(VIEWER_ZOOM, _viewBoxModelController.getScaleMax());
    _viewerZoomLeft = std::max(zoom - _viewBoxModelController.getCurrentScale(), 0.0f);
    _stateCtrl.changeState(State::Viewer);
    return true;
}

// Returns by shrinking the model to nothing and letting Appearing grow it again, which ends in
// Stay. Any zoom still pending is dropped, and the turn made by the player is undone.
void HomeBookFishUnitUI::startViewerOut() {
    _viewerZoomLeft = 0;
    viewReset();
    _waitTimer.initTimer(MODEL_APPEAR_TIME);
    _stateCtrl.changeState(State::Appearing);
}

// Turns the model by a drag. x, y and z give only the direction of the axis, since it is
// normalized; the angle comes from speed alone. With x = 1 and y = z = 0 the axis is (0, -1, 0),
// so a sideways drag turns the fish about the vertical.
void HomeBookFishUnitUI::setModelRotate(float x, float y, float z, float speed) {
    const Ref<FwModelBase> model = _viewBoxModelController.getModel();
    const Vec3 axis(-y, -x, z);
    // A zero axis has no direction, and normalizing it would divide by zero and spoil the
    // rotation.
    if (!model || glm::length(axis) <= 0)
        return;
    SceneObject& object = *model->getSceneObject();
    const Quat turn = glm::angleAxis(glm::radians(speed * ROTATE_DEGREES_PER_INCH), glm::normalize(axis));
    // The new turn is multiplied from the left, so it acts about the world's axes however the fish
    // is already turned.
    object.setRotation(turn * object.getRotation());
}

// The controller is cleared last, so that no later turn or zoom reaches a destroyed model. In a
// slot without a model both tests fail and only the controller is cleared.
void HomeBookFishUnitUI::modelDestroy() {
    if (const Ref<FishModel> fish = _fishModelLoader.getFishModel())
        fish->getSceneObject()->destroy();
    if (const Ref<ViewBoxModel> box = _fishModelLoader.getViewBoxModel())
        box->getSceneObject()->destroy();
    _viewBoxModelController.setModel(nullptr);
}

// Quat takes w first, so (1, 0, 0, 0) means no rotation. The controller's scale is reset even when
// there is no model.
void HomeBookFishUnitUI::viewReset() {
    if (const Ref<FwModelBase> model = _viewBoxModelController.getModel()) {
        model->getSceneObject()->setLocalScale(Vec3(0));
        model->getSceneObject()->setLocalRotation(Quat(1, 0, 0, 0));
    }
    _viewBoxModelController.resetScale();
}

// A null sprite is a valid answer meaning no picture, so a separate flag tells stateSpriteWait
// that the answer has come.
void HomeBookFishUnitUI::setSprite(Ref<Sprite> sprite) {
    _fishSprite = std::move(sprite);
    _isSpriteSet = true;
}

void HomeBookFishUnitUI::stateSpriteWait() {
    if (!_isSpriteSet)
        return;
    _image->sprite = _fishSprite;
    // The outline shares the picture's sprite and must get it before the switch, because setShadow
    // shows no outline without one. With a null sprite both stay hidden, yet the slot still
    // reaches Stay.
    _fishShadow->setSprite(_fishSprite);
    _image->getSceneObject()->setActive(_fishSprite != nullptr);
    using FishState = FishBookUIParam::FishBookFishData::State;
    switch (_fishData.getState()) {
        case FishState::Normal:
            setShadow(false);
            imageOn();
            setActiveIcon(_fishData.isDispMedal());
            if (_fishData.isDispMedal())
                setIconSprite(IconType::Medal);
            break;
        case FishState::NotGet:
            setShadow(true);
            imageOff();
            setActiveIcon(false);
            break;
        // These states add the lock icon to the outline that NotGet shows alone.
        case FishState::NotBuy:
        case FishState::NotYetShop:
        case FishState::Count:
            setShadow(true);
            imageOff();
            setActiveIcon(true);
            setIconSprite(IconType::Lock);
            break;
    }
    _stateCtrl.changeState(State::Stay);
}

void HomeBookFishUnitUI::stateOut() {
    _stateCtrl.changeState(State::End);
}

void HomeBookFishUnitUI::setShadow(bool isActive) {
    // A slot without a picture has no outline to show either.
    if (isActive && _fishShadow->hasSprite())
        _fishShadow->startIn();
    else
        _fishShadow->startOut();
}

void HomeBookFishUnitUI::setIconSprite(IconType type) {
    _imageIcon->sprite = _spriteIcons[static_cast<size_t>(type)];
    if (_medalEff)
        _medalEff->startIn(type);
}

void HomeBookFishUnitUI::setEffect(bool isActive) {
    if (_fishUnitEff)
        _fishUnitEff->setActive(isActive);
}

Vec3 HomeBookFishUnitUI::getIconWorldPos() const {
    return _imageIcon->getSceneObject()->getPosition();
}

// Only hiding is passed on to the shine. Showing it is left to setIconSprite, which knows whether
// the icon is a medal or a lock.
void HomeBookFishUnitUI::setActiveIcon(bool isActive) {
    _imageIcon->getSceneObject()->setActive(isActive);
    if (_medalEff && !isActive)
        _medalEff->startOut();
}

// A fish not yet caught shows only its silhouette, drawn by the shadow below the picture.
void HomeBookFishUnitUI::imageOff() {
    // Alpha hides the picture without deactivating its object. imageOn has to set it back to 1
    // when the slot is reused for a fish in the Normal state.
    _image->setAlpha(0);
    if (_button)
        _button->toneDown();
}

void HomeBookFishUnitUI::imageOn() {
    _image->setAlpha(1);
    if (_button)
        _button->toneUp();
}

}  // namespace tide
