/*
 * Drives a small animated balloon in two modes, one for a wheel that can be turned and one for a
 * waiting reward. startIn picks the mode, plays the fade-in and sets a state. processUpdate runs
 * that state, which goes on to a loop clip and Stay once the fade-in has ended. In wheel mode
 * updateTime keeps asking the timer and the save data and switches the shown objects to match.
 */
#include "ui/widgets/home_roulette_text_ui.h"

#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_mobile.h"
#include "framework/media/text/fw_rich_text_ui.h"
#include "framework/ui/fw_panel_states.h"
#include "player_data/packs/mobile_com_save_data.h"
#include "player_data/save/app_save_data_manager.h"

namespace tide {

TIDE_TYPE(HomeRouletteTextUI);

void HomeRouletteTextUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_objectList", _objectList)("_textUIs", _textUIs);
    fields("_particle", _particle);
}

void HomeRouletteTextUI::processAwake() {
    FwAnimUIBase::processAwake();
    _stateCtrl.registerState(State::InRoulette, {this, &HomeRouletteTextUI::stateInRoulette});
    // A reward has no closed phase, so its loop is the On clip without asking isPlayable.
    registerStateAfterClipThen(*this, _stateCtrl, State::InReward, {this, [this] {
                                                                        _loop = AnimId::On_Loop;
                                                                        playAnimation(_loop);
                                                                        _stateCtrl.changeState(State::Stay);
                                                                    }});
    _stateCtrl.registerState(State::Stay, {this, &HomeRouletteTextUI::stateStay});
    registerStateAfterClipThenHide(*this, _stateCtrl, State::Out, State::End);
}

bool HomeRouletteTextUI::processLoadWait() {
    return FwAnimUIBase::processLoadWait() && isScriptsReady(_textUIs);
}

void HomeRouletteTextUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
    setUpdateFlag(UpdateType::Update, true);
}

void HomeRouletteTextUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

// Type::None matches neither branch and leaves the balloon as it was.
void HomeRouletteTextUI::startIn(Type type) {
    if (type == Type::Reward)
        startInReward();
    else if (type == Type::Roulette)
        startInRoulette();
}

bool HomeRouletteTextUI::isPlayable() {
    const MobileComSaveData* player = AppSaveDataManager::GetMobileComSaveData();
    // The timer is refreshed before it is read. A viewed ad opens the wheel before the timer ends;
    // without save data only the timer decides.
    _nextTimer.update();
    return _nextTimer.isTimerEnd() || (player && player->IsViewedAdRoulette());
}

void HomeRouletteTextUI::startInRoulette() {
    const MobileComSaveData* player = AppSaveDataManager::GetMobileComSaveData();
    // Has to come before isPlayable, which reads this timer. Without save data the target is the
    // present moment, so there is nothing to wait for.
    _nextTimer.initTimer(player ? player->getMedalRouletteEnableTime() : FwDateTimer::Now());
    _type = Type::Roulette;
    if (!isPlayable()) {
        startOut();
        return;
    }
    setSceneObjectActive(true);
    _stateCtrl.changeState(State::InRoulette);
    _textUIs[static_cast<size_t>(TextType::Remain)]->setText(
        localText(TextGameMobile::Mobile_Roulette_NextText_Remain));
    _textUIs[static_cast<size_t>(TextType::RoulettePlay)]->setText(
        localText(TextGameMobile::Mobile_Home_RoulettePlay_Text));
    showObjects(true, false);
    playAnimation(AnimId::On_FadeIn);
}

void HomeRouletteTextUI::startInReward() {
    _type = Type::Reward;
    setSceneObjectActive(true);
    showObjects(true, false);
    _textUIs[static_cast<size_t>(TextType::RoulettePlay)]->setText(
        localText(TextGameMobile::Mobile_FishBook_CanGetReward));
    playAnimation(AnimId::On_FadeIn);
    _stateCtrl.changeState(State::InReward);
}

void HomeRouletteTextUI::stateInRoulette() {
    updateTime();
    if (isPlayingAnimation())
        return;
    // Asked again here because the answer may have changed during the fade-in.
    _loop = isPlayable() ? AnimId::On_Loop : AnimId::Off_Loop;
    playAnimation(_loop);
    _stateCtrl.changeState(State::Stay);
}

void HomeRouletteTextUI::stateStay() {
    // Both modes rest in Stay. Without this test updateTime would hide a reward balloon while the
    // wheel cannot be turned.
    if (_type == Type::Roulette)
        updateTime();
}

void HomeRouletteTextUI::updateTime() {
    if (!isPlayable()) {
        // Both objects go, but the state stays, so the balloon can return as soon as the wheel
        // opens.
        showObjects(false, false);
        return;
    }
    showObjects(true, false);
    // Changing _loop makes this test fail on the next frame, so the On clip is started once and
    // not over and over.
    if (_loop == AnimId::Off_Loop) {
        _loop = AnimId::On_Loop;
        playAnimation(_loop);
    }
}

void HomeRouletteTextUI::startOut() {
    playAnimation(AnimId::On_FadeOut);
    _stateCtrl.changeState(State::Out);
}

void HomeRouletteTextUI::setParticleActive(bool isActive) {
    if (_particle)
        _particle->setActive(isActive);
}

void HomeRouletteTextUI::showObjects(bool isOn, bool isOff) {
    // The indexes follow ObjectType: 0 is On and 1 is Off.
    if (_objectList[0])
        _objectList[0]->setActive(isOn);
    if (_objectList[1])
        _objectList[1]->setActive(isOff);
}

}  // namespace tide
