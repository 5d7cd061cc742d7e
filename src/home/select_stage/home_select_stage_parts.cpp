/*
 * Runs three small pieces of the stage selection screen: a news banner, a mark for new fish, and
 * the camera's receiver for the call that starts the fade to white. The banner and the mark begin
 * hidden in End; startIn shows the object, plays its clip and enters In, and the states registered
 * in processAwake lead on from there, stepped by processUpdate. The receiver waits for an
 * animation event, asks the UI manager for a white mask and then runs the callback it was given.
 */
#include "home/select_stage/home_select_stage_parts.h"

#include <utility>

#include "engine/ui/image.h"
#include "framework/ui/fw_panel_states.h"
#include "framework/ui/fw_ui_manager.h"
#include "services/platform_bridges.h"
#include "ui/buttons/button_ui.h"

namespace tide {

TIDE_TYPE(HomeSelectStageBannerUI);
TIDE_TYPE(HomeSelectStageNewFishIconUI);
TIDE_TYPE(HomeSelectStageCameraAnimationEvent);

// The banner.

void HomeSelectStageBannerUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields("_image", _image)("_button", _button)("_sprites", _sprites);
}

void HomeSelectStageBannerUI::processAwake() {
    FwAnimUIBase::processAwake();
    registerStateAfterClip(*this, _stateCtrl, State::In, State::Stay);
    registerStateAfterClipThenHide(*this, _stateCtrl, State::Out, State::End);
}

void HomeSelectStageBannerUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
    // English is the fallback: a news language without a case below keeps EN. ZhT and ZhT2 share
    // one picture.
    SpriteType type = SpriteType::EN;
    switch (CountryCodeUtility::GetNewsCountryTypeByCountryCode()) {
        case NewsLanguageId::Jp: type = SpriteType::JP; break;
        case NewsLanguageId::Ko: type = SpriteType::KO; break;
        case NewsLanguageId::ZhS: type = SpriteType::ZHS; break;
        case NewsLanguageId::ZhT:
        case NewsLanguageId::ZhT2: type = SpriteType::ZHT; break;
        default: break;
    }
    // The enum value is the index, so _sprites must be in the order JP, EN, KO, ZHS, ZHT. An empty
    // slot leaves the image as it is.
    if (_image && _sprites[static_cast<size_t>(type)])
        _image->sprite = _sprites[static_cast<size_t>(type)];
}

void HomeSelectStageBannerUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void HomeSelectStageBannerUI::startIn() {
    // A repeated call must not restart the clip. A call during Out does go through and brings the
    // banner back.
    if (_stateCtrl.checkCurrentState(State::In) || isStay())
        return;
    setSceneObjectActive(true);
    playAnimation(0);
    if (_button)
        _button->startIn();
    _stateCtrl.changeState(State::In);
}

void HomeSelectStageBannerUI::startOut() {
    if (_stateCtrl.checkCurrentState(State::Out) || isEnd())
        return;
    playAnimation(1);
    _stateCtrl.changeState(State::Out);
}

// The new-fish mark.

void HomeSelectStageNewFishIconUI::processAwake() {
    FwAnimUIBase::processAwake();
    // Unlike the banner, the mark needs another clip once In is over, so its callback starts Loop
    // and enters Stay together.
    registerStateAfterClipThen(*this, _stateCtrl, State::In, {this, [this] {
                                                                  playAnimation(AnimId::Loop);
                                                                  _stateCtrl.changeState(State::Stay);
                                                              }});
    registerStateAfterClipThenHide(*this, _stateCtrl, State::Out, State::End);
}

void HomeSelectStageNewFishIconUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

void HomeSelectStageNewFishIconUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void HomeSelectStageNewFishIconUI::startIn() {
    if (_stateCtrl.checkCurrentState(State::In) || isStay())
        return;
    setSceneObjectActive(true);
    playAnimation(AnimId::In);
    _stateCtrl.changeState(State::In);
}

void HomeSelectStageNewFishIconUI::startOut() {
    // End is also the state before the first startIn, so this does nothing for a mark that was
    // never shown.
    if (_stateCtrl.checkCurrentState(State::Out) || isEnd())
        return;
    playAnimation(AnimId::Out);
    _stateCtrl.changeState(State::Out);
}

// The call of the camera's flight.

void HomeSelectStageCameraAnimationEvent::StartFadeOut() {
    if (const Ref<FwUIManager> ui = FwUIManager::Instance())
        ui->startMaskIn(FwSysDef::SceneMask::White, false, _fadeTime, false);
    // Once only: the flight may be played again while home goes.
    std::exchange(_onFadeOut, {})();
}

void HomeSelectStageCameraAnimationEvent::onAnimationEvent(const AnimationEvent& event) {
    if (event.call == "StartFadeOut")
        StartFadeOut();
}

}  // namespace tide
