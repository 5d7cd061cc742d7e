/*
 * Drives a fish's page as a small state machine, from opening through the touch viewer to closing.
 * In, Change and Out end when the page's animation stops, ViewerIn ends on a timer, and ViewerOut
 * ends when the fish unit is back at rest. While open, the page borrows the shared front camera
 * and swaps the book's light for its own, so startIn must be paired with startOut, which gives
 * both back. Touch messages turn the model and a per-frame pinch check scales it, both in Viewer
 * alone.
 */
#include "fish_book/detail/home_book_detail_ui.h"

#include "data/tables/home/fishbook_tables.h"
#include "engine/platform/screen.h"
#include "fish_book/detail/fish_book_detail_caption_ui.h"
#include "fish_book/detail/fish_book_detail_info_ui.h"
#include "fish_book/units/home_book_fish_unit_ui.h"
#include "framework/input/fw_touch_manager.h"
#include "framework/input/fw_touch_message.h"
#include "framework/media/render/fw_camera.h"
#include "framework/media/render/fw_camera_manager.h"
#include "framework/media/render/fw_light_manager.h"
#include "framework/system/fw_layer.h"

namespace tide {

TIDE_TYPE(HomeBookDetailUI);

namespace {

constexpr Vec3 DetailCameraPosition{0, 0, 90};
constexpr Vec3 DetailCameraRotation{0, 180, 0};
constexpr float DetailCameraFieldOfView = 20;
constexpr float DetailCameraNear = 0.2f;
constexpr Color ViewFishLightColor{1, 0.941f, 0.941f, 1};
constexpr Vec3 ViewFishLightRotation{125, 0, 0};
constexpr float ViewFishLightIntensity = 1;
/// A drag shorter than this has no direction.
constexpr float StillDrag = 0.00001f;
/// For a screen that does not say how fine it is (a window without a display does not): a phone's usual density.
constexpr float NominalDotsPerInch = 160;

// Keeps the divisor in the drag code above zero. A reported density of 0 becomes 160, so a drag of
// 80 pixels counts as 0.5.
float dotsPerInch() {
    const float dpi = Screen::dpi();
    return dpi > 0 ? dpi : NominalDotsPerInch;
}

}  // namespace

void HomeBookDetailUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    // The caption and the fish unit are used without a null check, so they must be bound. The info
    // panel may be absent, so its calls are guarded.
    fields.required("_fishBookDetailCaptionUI", _fishBookDetailCaptionUI)("_fishUnitUI", _fishUnitUI);
    fields("_fishBookDetailInfoUI", _fishBookDetailInfoUI);
}

void HomeBookDetailUI::processAwake() {
    FwAnimUIBase::processAwake();
    // Stay and End get no handler: the page rests there until one of the start methods moves it
    // on.
    _stateCtrl.registerState(State::In, {this, &HomeBookDetailUI::stateSettle});
    _stateCtrl.registerState(State::Change, {this, &HomeBookDetailUI::stateSettle});
    _stateCtrl.registerState(State::Out, {this, &HomeBookDetailUI::stateSettle});
    _stateCtrl.registerState(State::ViewerIn, {this, &HomeBookDetailUI::stateViewerIn});
    _stateCtrl.registerState(State::Viewer, {this, &HomeBookDetailUI::stateViewer});
    _stateCtrl.registerState(State::ViewerOut, {this, &HomeBookDetailUI::stateViewerOut});
    listen(&HomeBookDetailUI::onTouch);
}

bool HomeBookDetailUI::processLoadWait() {
    return FwAnimUIBase::processLoadWait() && _fishUnitUI->isScriptReady() &&
           _fishBookDetailCaptionUI->isScriptReady() && isScriptsReady(std::array{_fishBookDetailInfoUI});
}

void HomeBookDetailUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

void HomeBookDetailUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

// Opening and closing.

void HomeBookDetailUI::fillPanels(const FishBookUIParam::FishBookPageData& pageData, int slot) {
    _fishBookDetailCaptionUI->setInit(pageData, slot);
    if (_fishBookDetailInfoUI) {
        if (const FishBookUIParam::FishBookFishData* fish = pageData.getFishData(slot))
            _fishBookDetailInfoUI->setInit(*fish);
    }
}

void HomeBookDetailUI::startIn(const FishBookUIParam::FishBookPageData& pageData, int slot) {
    setSceneObjectActive(true);
    if (const FishBookUIParam::FishBookFishData* fish = pageData.getFishData(slot))
        _fishUnitUI->startIn(HomeBookFishUnitUI::ResourceType::Model, *fish);
    fillPanels(pageData, slot);
    if (const Ref<FwCamera> camera = FwCameraManager::findCamera(CameraType::Front)) {
        // Saved once per opening. A second startIn before startOut would otherwise record the
        // page's own settings, and closing would restore those instead of the earlier ones.
        if (!_isCameraSaved) {
            _camOrtho = camera->isCameraOrthographic();
            _camPos = camera->getCameraPosition();
            _camRot = camera->getCameraRotation();
            _camFov = camera->getCameraFOV();
            _camNear = camera->getCameraNear();
            _camActive = camera->getSceneObject()->isActive();
            _isCameraSaved = true;
        }
        // The active flag was read above, before this line changes it, so closing can switch the
        // camera off again.
        camera->getSceneObject()->setActive(true);
        camera->setCameraOrthographic(false);
        camera->setCameraPosition(DetailCameraPosition);
        camera->setCameraRotationByEuler(DetailCameraRotation);
        camera->setCameraFOV(DetailCameraFieldOfView);
        camera->setCameraNear(DetailCameraNear);
    }
    setupViewFishLight();
    // Reads the fish id back from the fish unit, so it has to come after the unit's startIn.
    setModelScaleParam();
    _stateCtrl.changeState(State::In);
}

void HomeBookDetailUI::startOut() {
    _fishUnitUI->startOut();
    _fishBookDetailCaptionUI->setOut();
    if (_fishBookDetailInfoUI)
        _fishBookDetailInfoUI->setOut();
    // Without a saved state the fields hold mere defaults, which must not be written to the
    // camera.
    if (const Ref<FwCamera> camera = FwCameraManager::findCamera(CameraType::Front); camera && _isCameraSaved) {
        camera->setCameraOrthographic(_camOrtho);
        camera->setCameraPosition(_camPos);
        camera->setCameraRotation(_camRot);
        camera->setCameraFOV(_camFov);
        camera->setCameraNear(_camNear);
        // As it was: the screen under the book may draw with it.
        camera->getSceneObject()->setActive(_camActive);
        _isCameraSaved = false;
    }
    removeViewFishLight();
    _stateCtrl.changeState(State::Out);
}

// Swaps the fish while the page stays open; the camera and light set by startIn remain in use.
void HomeBookDetailUI::startChange(const FishBookUIParam::FishBookPageData& pageData, int slot) {
    if (const FishBookUIParam::FishBookFishData* fish = pageData.getFishData(slot))
        _fishUnitUI->startIn(HomeBookFishUnitUI::ResourceType::Model, *fish);
    fillPanels(pageData, slot);
    _stateCtrl.changeState(State::Change);
}

// Shared by In, Change and Out. With no animation playing it moves on at the first update: Out
// goes to End, the other two to Stay.
void HomeBookDetailUI::stateSettle() {
    if (isPlayingAnimation())
        return;
    _stateCtrl.changeState(_stateCtrl.checkCurrentState(State::Out) ? State::End : State::Stay);
}

// The viewer.

bool HomeBookDetailUI::startViewer() {
    if (!_fishUnitUI->startViewer())
        return false;
    _fishBookDetailCaptionUI->setOut();
    if (_fishBookDetailInfoUI)
        _fishBookDetailInfoUI->setOut();
    _waitTimer.initTimer(WAIT_VIEWERIN_TIME);
    _stateCtrl.changeState(State::ViewerIn);
    return true;
}

void HomeBookDetailUI::startViewerOut(const FishBookUIParam::FishBookPageData& pageData, int slot) {
    _fishUnitUI->startViewerOut();
    fillPanels(pageData, slot);
    // Touch messages are ignored outside Viewer, so a later release would be missed. Clearing the
    // flag keeps the next viewer session from resuming the old drag at a stale position.
    _isTouch = false;
    _stateCtrl.changeState(State::ViewerOut);
}

void HomeBookDetailUI::stateViewerIn() {
    if (_waitTimer.update())
        _stateCtrl.changeState(State::Viewer);
}

void HomeBookDetailUI::stateViewer() {
    viewControl();
}

void HomeBookDetailUI::stateViewerOut() {
    if (_fishUnitUI->isStay())
        _stateCtrl.changeState(State::Stay);
}

// Adds to the current scale, so successive frames build up: a delta of 0.2 at scale 1 asks for 1 +
// 0.5 * 0.2 = 1.1.
void HomeBookDetailUI::viewControl() {
    const Ref<FwTouchManager> touches = FwTouchManager::Instance();
    if (touches && touches->isPinch())
        _fishUnitUI->setModelScale(_fishUnitUI->getModelScale() + SCALE_COEFF * touches->getPinchDelta());
}

// True means the message was used; onTouch drops the result. Moved works only after an accepted
// Touched, which sets both the start position and the flag.
bool HomeBookDetailUI::callbackTouchMessage(const FwTouchMessage& message) {
    const Ref<FwTouchManager> touches = FwTouchManager::Instance();
    if (!_stateCtrl.checkCurrentState(State::Viewer) || !touches)
        return false;
    switch (message.msgType) {
        case FwTouchMessage::MsgType::Touched:
            // A drag starts with the finger of index 0, and only when the raycast list has a hit.
            if (!message.finger || message.finger->getFingerIndex() != 0 || touches->getRaycastHitList(0).empty())
                return false;
            _prevTouchPos = message.finger->getTouchStartPosition();
            _fishUnitUI->setModelRotate(0, 0, 0, 0);
            _isTouch = true;
            return true;
        case FwTouchMessage::MsgType::Moved: {
            // With a second finger down the gesture belongs to the pinch in viewControl, so the
            // fish does not turn as well.
            if (touches->getFingerCount() != 1 || !_isTouch || !message.finger)
                return false;
            const Vec2 position = message.finger->getTouchPosition();
            // Splits the step since the last position into direction and length. From (100, 200)
            // to (130, 240) the drag is (30, 40), the length 50 and the direction (0.6, 0.8); at
            // 160 dots per inch the amount passed on is 50 / 160 = 0.3125. Dividing by the density
            // ties the turn to finger travel, not pixels.
            const Vec2 drag = position - _prevTouchPos;
            const float length = glm::length(drag);
            // A drag of zero length would divide 0 by 0 and hand NaN to the model.
            const Vec2 direction = length > StillDrag ? drag / length : Vec2(0);
            _prevTouchPos = position;
            _fishUnitUI->setModelRotate(direction.x, direction.y, 0, length / dotsPerInch());
            return true;
        }
        case FwTouchMessage::MsgType::Released: _isTouch = false; return true;
        case FwTouchMessage::MsgType::TouchResultJudged: return true;
    }
    return false;
}

// The fish's own light.

void HomeBookDetailUI::setupViewFishLight() {
    const Ref<FwLightManager> lights = FwLightManager::Instance();
    if (!lights)
        return;
    lights->setLightEnable(std::string(PICTUREBOOK_LIGHT_NAME), false);
    const Ref<FwLight> light = lights->createLight(std::string(VIEWFISH_LIGHT_NAME));
    if (!light)
        return;
    light->setLightType(LightType::Directional);
    light->setLightColor(ViewFishLightColor);
    light->setLightRotationByEuler(ViewFishLightRotation.x, ViewFishLightRotation.y, ViewFishLightRotation.z);
    light->setLightIntensity(ViewFishLightIntensity);
    // Limits the light to the front layer, where the book's fish models are made, so it does not
    // light other layers.
    light->setCullingMask(FwLayer::getLayerMask(FwLayer::Layer::FwFront));
}

void HomeBookDetailUI::removeViewFishLight() {
    const Ref<FwLightManager> lights = FwLightManager::Instance();
    if (!lights)
        return;
    lights->removeLight(std::string(VIEWFISH_LIGHT_NAME));
    lights->setLightEnable(std::string(PICTUREBOOK_LIGHT_NAME), true);
}

void HomeBookDetailUI::setModelScaleParam() {
    const FishId fish = _fishUnitUI->getFishId();
    if (const DataRecordArcadeFishbookFish* row =
            DataTableArcadeFishbookFish::findRecord(&DataRecordArcadeFishbookFish::fish_id, fish))
        _fishUnitUI->setModelScaleParam(row->model_scale_max, row->model_scale_min);
}

}  // namespace tide
