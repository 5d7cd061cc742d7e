/*
 * Runs a fish's detail page: opening it, changing to another fish, entering and leaving a closer
 * viewer, and closing. Each start method plays a clip and sets a state, and processUpdate()
 * carries that state on, so the page takes button clicks only in Stay or Viewer. The page data and
 * slot last given are kept for the way out of the viewer. The Android back key is rebound as the
 * page moves between detail and viewer, and messages tell other objects when the page opens and
 * closes. Two small helpers show the stage name and hide the background.
 */
#include "fish_book/detail/home_book_detail_layout_ui.h"

#include "data/sound/sound_acc.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_mobile.h"
#include "fish_book/detail/home_book_detail_ui.h"
#include "fish_book/model/picturebook_model.h"
#include "framework/input/fw_input_manager.h"
#include "framework/media/render/fw_camera.h"
#include "framework/media/render/fw_camera_manager.h"
#include "framework/media/text/fw_text_ui_base.h"
#include "framework/ui/fw_panel_states.h"
#include "messages/home/home_book_messages.h"
#include "messages/tutorial/tutorial_messages.h"
#include "player_data/packs/arcade_com_save_data.h"
#include "ui/buttons/button_ui.h"
#include "ui/ui_sd_def.h"

namespace tide {

TIDE_TYPE(HomeBookDetailLayoutUI);
TIDE_TYPE(HomeBookDetailStageUI);
TIDE_TYPE(HomeBookDetailBgUI);

namespace {

// Does nothing when there is no front camera.
void setFrontFieldOfView(float degrees) {
    if (const Ref<FwCamera> camera = FwCameraManager::findCamera(CameraType::Front))
        camera->setCameraFOV(degrees);
}

}  // namespace

// The stage's name.

void HomeBookDetailStageUI::describe(Fields& fields) {
    FwUIBase::describe(fields);
    fields.required("_stageText", _stageText);
}

void HomeBookDetailStageUI::processInitialize() {
    FwUIBase::processInitialize();
    setSceneObjectActive(false);
}

void HomeBookDetailStageUI::startIn(std::string_view stageName) {
    setSceneObjectActive(true);
    _stageText->setText(stageName);
}

// What lies behind.

void HomeBookDetailBgUI::processAwake() {
    FwUIBase::processAwake();
    listen(&HomeBookDetailBgUI::callbackHomeBookCtrlMessage);
}

void HomeBookDetailBgUI::processInitialize() {
    FwUIBase::processInitialize();
    setSceneObjectActive(false);
}

void HomeBookDetailBgUI::callbackHomeBookCtrlMessage(AppHomeBookCtrlMessage& message) {
    // This message class carries other kinds too, so the type is checked. startOut() of the layout
    // sends the one that hides this background.
    if (message.getMsgType() == AppHomeBookCtrlMessage::MsgType::DetailStartOut)
        setSceneObjectActive(false);
}

// The page.

void HomeBookDetailLayoutUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_detailUI", _detailUI)("_buttons", _buttons)("_fishBookStageUI", _fishBookStageUI);
    fields("_textUIs", _textUIs);
}

void HomeBookDetailLayoutUI::processAwake() {
    FwAnimUIBase::processAwake();
    registerStateAfterClip(*this, _stateCtrl, State::In, State::Stay);
    // Follows the InDetail clip that startChange() plays. Stay is set in the same call that starts
    // OutDetail, so buttons work again while that clip is still running.
    registerStateAfterClipThen(*this, _stateCtrl, State::Change, {this, [this] {
                                                                      playAnimation(AnimId::OutDetail);
                                                                      _stateCtrl.changeState(State::Stay);
                                                                  }});
    _stateCtrl.registerState(State::ViewerIn, {this, &HomeBookDetailLayoutUI::stateViewerIn});
    _stateCtrl.registerState(State::ViewerOut, {this, &HomeBookDetailLayoutUI::stateViewerOut});
    registerStateAfterClipThenHide(*this, _stateCtrl, State::Out, State::End);
    listen(&HomeBookDetailLayoutUI::onWayBack);
}

bool HomeBookDetailLayoutUI::processLoadWait() {
    return FwAnimUIBase::processLoadWait() && _detailUI->isScriptReady() && isScriptsReady(_textUIs) &&
           isScriptsReady(_buttons) && _fishBookStageUI->isScriptReady();
}

void HomeBookDetailLayoutUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    // A click arrives as the button's index and is cast to ButtonId, so the order of _buttons has
    // to match that enum.
    listenButtonClicksByIndex(_buttons, {this, &HomeBookDetailLayoutUI::callbackButtonClick});
    setSceneObjectActive(false);
}

void HomeBookDetailLayoutUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void HomeBookDetailLayoutUI::startIn(FishBookUIParam::FishBookPageData& pageData, int slot,
                                     std::string_view stageLabel) {
    // Only the address is kept, and leaving the viewer reads it later. The caller's page data has
    // to stay alive and in place until the page is closed or given other data.
    _pageData = &pageData;
    _effectNumber = slot;
    setSceneObjectActive(true);
    _detailUI->startIn(pageData, slot);
    for (const Ref<ButtonUI>& button : _buttons) {
        button->setButtonEnable(true);
        button->startIn(0, false);
    }
    _fishBookStageUI->startIn(localText(stageLabel));
    playAnimation(AnimId::In);
    updateSaveData(pageData, slot);
    // The book's own camera and light, looking closer.
    PicturebookModel::setupPicturebookCamera();
    PicturebookModel::setupPicturebookLight();
    // startOut() puts ClosedFieldOfView back, so a close that bypassed it would leave the front
    // camera at this angle.
    setFrontFieldOfView(OpenFieldOfView);
    setText(TextType::Rotate, localText(TextGameMobile::Mobile_Book_GuideText_Rotate));
    setText(TextType::Scale, localText(TextGameMobile::Mobile_Book_GuideText_Scale));
    setDetailBackKey();
    _stateCtrl.changeState(State::In);
    AppHomeBookCtrlMessage::sendMsg_DetailStartIn();
}

// Buttons, stage name, camera and back key stay as startIn() left them; only the fish and its slot
// change.
void HomeBookDetailLayoutUI::startChange(FishBookUIParam::FishBookPageData& pageData, int slot) {
    _pageData = &pageData;
    _effectNumber = slot;
    playAnimation(AnimId::InDetail);
    updateSaveData(pageData, slot);
    _detailUI->startChange(pageData, slot);
    _stateCtrl.changeState(State::Change);
}

// The back key is not handed on here, so each caller in this class sends SetBackKey right after
// it.
void HomeBookDetailLayoutUI::startOut() {
    _detailUI->startOut();
    playAnimation(AnimId::Out);
    setFrontFieldOfView(ClosedFieldOfView);
    _stateCtrl.changeState(State::Out);
    AppHomeBookCtrlMessage::sendMsg_DetailStartOut();
}

// Marks the fish as seen. The flag is cleared in the save and in the page data alike, because the
// page data is a separate copy that would otherwise still call the fish new. An empty slot, or no
// arcade save, changes neither.
void HomeBookDetailLayoutUI::updateSaveData(FishBookUIParam::FishBookPageData& pageData, int slot) {
    ArcadeComSaveData* arcade = UISDDef::getArcadeSaveData();
    FishBookUIParam::FishBookFishData* fish = pageData.getFishData(slot);
    if (!arcade || !fish)
        return;
    arcade->suplyFishBookNewFlag(fish->getfishId(), false);
    fish->setNewFlag(false);
}

void HomeBookDetailLayoutUI::setText(TextType type, std::string_view text) {
    if (const Ref<FwTextUIBase>& widget = _textUIs[toIndex(type)])
        widget->setText(text);
}

// The viewer.

bool HomeBookDetailLayoutUI::startViewer() {
    // Asked first, so that a refusal leaves the clip, state, back key and Zoom button untouched.
    if (!_detailUI->startViewer())
        return false;
    playAnimation(AnimId::OutDetail);
    // The wait is counted from here, alongside the OutDetail and InView clips and not after them.
    _waitTimer.initTimer(WAIT_VIEWERIN_TIME);
    _stateCtrl.changeState(State::ViewerIn);
    setViewerBackKey();
    // Back stays enabled, since it is the button that leaves the viewer.
    _buttons[toIndex(ButtonId::Zoom)]->setButtonEnable(false);
    return true;
}

// Step 0 waits for OutDetail to end and starts InView; step 1 waits for InView and the timer.
// Viewer is therefore reached at the later of the two: if the clips end before the timer does, the
// page holds in ViewerIn until the time is up.
void HomeBookDetailLayoutUI::stateViewerIn() {
    _waitTimer.update();
    if (_stateCtrl.getStateStep() == 0) {
        if (isPlayingAnimation())
            return;
        playAnimation(AnimId::InView);
        _stateCtrl.setStep(1);
    } else if (!isPlayingAnimation() && _waitTimer.isTimerEnd()) {
        _stateCtrl.changeState(State::Viewer);
    }
}

void HomeBookDetailLayoutUI::startViewerOut(const FishBookUIParam::FishBookPageData& pageData, int slot) {
    _detailUI->startViewerOut(pageData, slot);
    playAnimation(AnimId::OutView);
    _stateCtrl.changeState(State::ViewerOut);
    _buttons[toIndex(ButtonId::Zoom)]->setButtonEnable(true);
}

// Plays the way in backwards: once OutView has ended, InDetail starts, and when that ends too the
// page is back in Stay. No timer is involved.
void HomeBookDetailLayoutUI::stateViewerOut() {
    if (isPlayingAnimation())
        return;
    if (_stateCtrl.getStateStep() == 0) {
        playAnimation(AnimId::InDetail);
        _stateCtrl.setStep(1);
    } else {
        _stateCtrl.changeState(State::Stay);
    }
}

// Buttons and the back key.

void HomeBookDetailLayoutUI::callbackButtonClick(uint32_t id, Ref<ButtonUIBase> /*button*/) {
    switch (static_cast<ButtonId>(id)) {
        case ButtonId::Zoom:
            // A press during a transition is dropped, so a second tap cannot restart the way into
            // the viewer.
            if (isStay())
                startViewer();
            break;
        case ButtonId::Back:
            // Back closes the page from Stay but only leaves the viewer from Viewer. In the states
            // between, it does nothing.
            if (isStay()) {
                startOut();
                AppHomeBookCtrlMessage::sendMsg_SetBackKey();
            } else if (isViewer()) {
                startViewerOut(*_pageData, _effectNumber);
                setDetailBackKey();
            }
            break;
        case ButtonId::Count: break;
    }
}

void HomeBookDetailLayoutUI::setDetailBackKey() {
    FwInputManager::Instance()->setOnAndroidBackKeyPressedListener({this, &HomeBookDetailLayoutUI::closeByBack});
}

// startViewer() installs this as the way in begins, so the key can leave the closer look before
// Viewer is reached, when the Back button is still ignored.
void HomeBookDetailLayoutUI::setViewerBackKey() {
    FwInputManager::Instance()->setOnAndroidBackKeyPressedListener({this, &HomeBookDetailLayoutUI::leaveViewerByBack});
}

void HomeBookDetailLayoutUI::closeByBack() {
    // Whatever the page is doing: a page still coming in closes at once.
    startOut();
    AppHomeBookCtrlMessage::sendMsg_SetBackKey();
    SoundAcc::playSE(SoundSe::se_system_decide);
}

// Goes back one level only: the next press of the key runs closeByBack(), which setDetailBackKey()
// installs here.
void HomeBookDetailLayoutUI::leaveViewerByBack() {
    startViewerOut(*_pageData, _effectNumber);
    setDetailBackKey();
    SoundAcc::playSE(SoundSe::se_system_decide);
}

// The flag is only raised, never lowered, so a true set by another listener survives. While the
// page is hidden or between states, the message passes through unchanged.
void HomeBookDetailLayoutUI::onWayBack(AppTutorialWayBackMessage& message) {
    // A fish's page is a step inside the open book, never a way out of the harbour's lesson: the back key closes it,
    // or leaves its closer look, as the page's own back button does.
    message.isWayBack = message.isWayBack || (isSceneObjectActive() && (isStay() || isViewer()));
}

// Forwarded whatever the page's state; the caller decides when to set the light up and when to
// remove it.
void HomeBookDetailLayoutUI::setupViewFishLight() {
    _detailUI->setupViewFishLight();
}

void HomeBookDetailLayoutUI::removeViewFishLight() {
    _detailUI->removeViewFishLight();
}

}  // namespace tide
