/*
 * Runs the detail screen of one fish in the book: its model, caption, info card, backdrop and
 * button guide. The start methods fill the panels, start clips and choose a state; the state
 * callbacks then wait for a clip, a timer or a child panel before moving on. processUpdate drives
 * those callbacks, so nothing advances without it. What startIn changes outside the screen, namely
 * the front camera, the fish light and the backdrop's canvas, is put back on the way out.
 */
#include "fish_book/arcade/arcade_book_detail_ui.h"

#include "data/sound/sound_acc.h"
#include "fish_book/arcade/arcade_book_ui.h"
#include "fish_book/detail/fish_book_detail_bg_ui.h"
#include "fish_book/detail/fish_book_detail_caption_ui.h"
#include "fish_book/detail/fish_book_detail_info_ui.h"
#include "fish_book/detail/home_book_detail_ui.h"
#include "fish_book/units/home_book_fish_unit_ui.h"
#include "framework/media/render/fw_camera.h"
#include "framework/media/render/fw_camera_manager.h"
#include "framework/ui/fw_panel_states.h"
#include "framework/ui/fw_ui_manager.h"
#include "messages/menus/guide_messages.h"
#include "ui/ui_def.h"

namespace tide {

TIDE_TYPE(FishBookDetailUI);

namespace {

// Does nothing when there is no front camera.
void setFrontFieldOfView(float degrees) {
    if (const Ref<FwCamera> camera = FwCameraManager::findCamera(CameraType::Front))
        camera->setCameraFOV(degrees);
}

}  // namespace

// Keeps the bottom guide and the screen's own guide object in step. The rotation and zoom preset
// selects the viewer's object, and any other preset selects the detail one.
void FishBookDetailUI::guideIn(UIDef::BottomGuidePreset preset) {
    AppBottomGuideUICtrlMessage::sendMsg_setupIn(static_cast<int>(preset));
    const bool isViewer = preset == UIDef::BottomGuidePreset::Back_Rotation_Zoom_Help;
    showGuide(isViewer ? GuideType::Viewer : GuideType::Detail);
}

void FishBookDetailUI::guideOut() {
    AppBottomGuideUICtrlMessage::sendMsg_setupOut();
    // Count serves as the value for no guide, so every object is switched off.
    showGuide(GuideType::Count);
}

// Switches off all but the chosen object, so two guides do not show together. Empty entries are
// skipped.
void FishBookDetailUI::showGuide(GuideType shown) {
    for (size_t i = 0; i < _guideObjects.size(); ++i) {
        if (_guideObjects[i])
            _guideObjects[i]->setActive(i == toIndex(shown));
    }
}

void FishBookDetailUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    // Required because later code uses the caption without testing it for null.
    fields.required("_fishBookDetailCaptionUI", _fishBookDetailCaptionUI);
    // The fish and the info card are made from their templates unless the screen's own template holds them.
    fields("_prefabs", _prefabs)("_posObjects", _posObjects)("_fishBookFishUnitUI", _fishBookFishUnitUI);
    fields("_fishBookDetailInfoUI", _fishBookDetailInfoUI)("_guideObjects", _guideObjects);
}

void FishBookDetailUI::processAwake() {
    FwAnimUIBase::processAwake();
    // Once the opening clip has played, the detail guide appears and the screen comes to rest in
    // Stay.
    registerStateAfterClipThen(*this, _stateCtrl, State::In, {this, [this] {
                                                                  showGuide(GuideType::Detail);
                                                                  _stateCtrl.changeState(State::Stay);
                                                              }});
    // Waits for the In1 clip begun by startChange, then starts Out1 and enters Stay without
    // waiting for Out1 to finish.
    registerStateAfterClipThen(*this, _stateCtrl, State::Change, {this, [this] {
                                                                      playAnimation(AnimId::Out1);
                                                                      _stateCtrl.changeState(State::Stay);
                                                                  }});
    _stateCtrl.registerState(State::ViewerIn, {this, &FishBookDetailUI::stateViewerIn});
    _stateCtrl.registerState(State::ViewerOut, {this, &FishBookDetailUI::stateViewerOut});
    _stateCtrl.registerState(State::Out, {this, &FishBookDetailUI::stateOut});
}

void FishBookDetailUI::processLoad() {
    FwAnimUIBase::processLoad();
    FwUIManager& ui = *FwUIManager::Instance();
    // Created only when the field is still empty, so a unit placed in the template is not doubled.
    if (!_fishBookFishUnitUI)
        _fishBookFishUnitUI = ui.instantiate<HomeBookFishUnitUI>(_prefabs[toIndex(PrefabType::FishUnit)],
                                                                 _posObjects[toIndex(PosObjType::FishUnit)]);
    if (!_fishBookDetailInfoUI)
        _fishBookDetailInfoUI = ui.instantiate<FishBookDetailInfoUI>(_prefabs[toIndex(PrefabType::Info)],
                                                                     _posObjects[toIndex(PosObjType::Info)]);
    // The backdrop waits on the front canvas, and stands behind the fish, on the main one, while the detail is open.
    _fishBookDetailBGUI =
        ui.instantiate<FishBookDetailBGUI>(_prefabs[toIndex(PrefabType::DetailBG)], CanvasType::Front);
}

// Each created part is tested for null before it is asked whether it is ready. Loading is held
// back until all four parts are, since the start methods call them directly.
bool FishBookDetailUI::processLoadWait() {
    return FwAnimUIBase::processLoadWait() && _fishBookFishUnitUI && _fishBookFishUnitUI->isScriptReady() &&
           _fishBookDetailInfoUI && _fishBookDetailInfoUI->isScriptReady() && _fishBookDetailBGUI &&
           _fishBookDetailBGUI->isScriptReady() && _fishBookDetailCaptionUI->isScriptReady();
}

void FishBookDetailUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    // Stays hidden until startIn switches it on.
    setSceneObjectActive(false);
    setUpdateFlag(UpdateType::Update, true);
    showGuide(GuideType::Count);
}

void FishBookDetailUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

// The caption is given the slot even when it holds no fish, while the info card then keeps its
// earlier content.
void FishBookDetailUI::fillPanels(const FishBookUIParam::FishBookPageData& pageData, int slot) {
    _fishBookDetailCaptionUI->setInit(pageData, slot);
    if (const FishBookUIParam::FishBookFishData* fish = pageData.getFishData(slot))
        _fishBookDetailInfoUI->setInit(*fish);
}

// Loads the model as well as the texts. Leaving the viewer calls fillPanels alone, because the
// model is already on show.
void FishBookDetailUI::showFish(FishBookUIParam::FishBookPageData& pageData, int slot) {
    if (const FishBookUIParam::FishBookFishData* fish = pageData.getFishData(slot))
        _fishBookFishUnitUI->startIn(HomeBookFishUnitUI::ResourceType::Model, *fish);
    fillPanels(pageData, slot);
}

void FishBookDetailUI::startIn(FishBookUIParam::FishBookPageData& pageData, int slot) {
    setSceneObjectActive(true);
    showFish(pageData, slot);
    _fishBookDetailBGUI->startIn();
    // Undone in stateOut, once the backdrop has finished closing.
    FwUIManager::Instance()->changeTree(_fishBookDetailBGUI->getSceneObject(), CanvasType::Main);
    playAnimation(AnimId::In0);
    clearFishBookNewMark(pageData.getFishData(slot));
    setFrontFieldOfView(OPEN_FIELD_OF_VIEW);
    HomeBookDetailUI::setupViewFishLight();
    _stateCtrl.changeState(State::In);
}

// Swaps the fish while the screen stays open, so the backdrop, camera and light are left as
// startIn set them.
void FishBookDetailUI::startChange(FishBookUIParam::FishBookPageData& pageData, int slot) {
    showFish(pageData, slot);
    playAnimation(AnimId::In1);
    clearFishBookNewMark(pageData.getFishData(slot));
    _stateCtrl.changeState(State::Change);
}

// Answers false, with no sound and no panel touched, when the fish unit cannot enter its viewer.
// Otherwise the panels and guide go out, and the viewer's own guide follows only after the wait.
bool FishBookDetailUI::startViewer() {
    if (!_fishBookFishUnitUI->startViewer())
        return false;
    SoundAcc::playSE(SoundSe::se_system_decide);
    // The caption steps aside for the model; its next filling brings it back.
    _fishBookDetailCaptionUI->setOut();
    _fishBookDetailCaptionUI->setSceneObjectActive(false);
    _fishBookDetailInfoUI->setOut();
    guideOut();
    _waitTimer.initTimer(WAIT_VIEWERIN_TIME);
    _stateCtrl.changeState(State::ViewerIn);
    return true;
}

// Brings in the viewer's guide when the timer set by startViewer runs out; until then no guide is
// shown.
void FishBookDetailUI::stateViewerIn() {
    if (!_waitTimer.update())
        return;
    guideIn(UIDef::BottomGuidePreset::Back_Rotation_Zoom_Help);
    _stateCtrl.changeState(State::Viewer);
}

void FishBookDetailUI::startViewerOut(const FishBookUIParam::FishBookPageData& pageData, int slot) {
    _fishBookFishUnitUI->startViewerOut();
    // Brings back the caption and info card that startViewer put away.
    fillPanels(pageData, slot);
    guideOut();
    _stateCtrl.changeState(State::ViewerOut);
}

void FishBookDetailUI::stateViewerOut() {
    // The detail guide waits until the fish unit has settled back, so it does not appear while the
    // model is still returning.
    if (!_fishBookFishUnitUI->isStay())
        return;
    guideIn(UIDef::BottomGuidePreset::Back_Check_Help);
    _stateCtrl.changeState(State::Stay);
}

// Starts every part closing at once. The field of view and light are restored immediately, while
// hiding the screen is left to stateOut.
void FishBookDetailUI::startOut() {
    _fishBookFishUnitUI->startOut();
    _fishBookDetailCaptionUI->setOut();
    _fishBookDetailInfoUI->setOut();
    _fishBookDetailBGUI->startOut();
    showGuide(GuideType::Count);
    playAnimation(AnimId::Out0);
    setFrontFieldOfView(CLOSED_FIELD_OF_VIEW);
    HomeBookDetailUI::removeViewFishLight();
    _stateCtrl.changeState(State::Out);
}

void FishBookDetailUI::stateOut() {
    // Both the closing clip and the backdrop must be done, since hiding the screen earlier would
    // cut off whichever is still running.
    if (isPlayingAnimation() || !_fishBookDetailBGUI->isEnd())
        return;
    // Returns the backdrop to the canvas where it waits, ready for the next startIn to move it
    // again.
    FwUIManager::Instance()->changeTree(_fishBookDetailBGUI->getSceneObject(), CanvasType::Front, 0);
    setSceneObjectActive(false);
    _stateCtrl.changeState(State::End);
}

}  // namespace tide
