#include "home/select_stage/home_select_stage_ui.h"

#include <array>

#include "data/sound/sound_acc.h"
#include "data/tables/home/stage_tables.h"
#include "data/text/data_table_text_manager.h"
#include "home/home_ui_utility.h"
#include "messages/home/home_layout_messages.h"
#include "messages/home/select_stage_messages.h"
#include "player_data/rules/app_game_open_data.h"
#include "player_data/save/app_save_data_manager.h"
#include "ui/buttons/button_ui.h"

namespace tide {

TIDE_TYPE(HomeSelectStageUI);

namespace {

/// The stages' names, by select index.
constexpr std::array<std::string_view, HomeSelectStageUI::StageCount> StageNameLabels{
    "Stage_Sango", "Stage_Bluehole", "Stage_Ruins", "Stage_Ship", "Stage_Deepsea", "Stage_Rock", "Stage_Otakara"};

}  // namespace

StageInfo HomeSelectStageUI::makeStageInfo(int selectIndex) {
    StageInfo info;
    info.stageIndex = HomeUIUtility::getStageIdx(selectIndex);
    if (info.stageIndex == AppDef::StageIdx::Invalid)
        return info;
    info.worldPinIndex = selectIndex;
    info.machineIndex = selectIndex;
    info.arcadeStage = AppDef::changeStageIdx2ArcadeStageID(info.stageIndex);
    info.isTreasure = info.stageIndex == AppDef::StageIdx::Otakara;
    const AppGameOpenData* open = AppSaveDataManager::getAppGameOpenData();
    // A stage without its row cannot be played: it shows, closed and unnamed. The treasure stage opens from its stamp
    // card, which this board does not show.
    const bool hasRow = DataTableStageInfo::find(info.arcadeStage) != nullptr;
    info.isEnable = hasRow && !info.isTreasure && open && open->isStageOpen(info.arcadeStage);
    info.name = info.isEnable ? localText(StageNameLabels[static_cast<size_t>(selectIndex)])
                              : HomeUIUtility::getUnknownStageName(selectIndex);
    return info;
}

void HomeSelectStageUI::describe(Fields& fields) {
    HomeScreenBaseUI::describe(fields);
    fields.required("_stageButtons", _stageButtons);
}

void HomeSelectStageUI::processAwake() {
    HomeScreenBaseUI::processAwake();
    _stateCtrl.registerState(State::In, {this, &HomeSelectStageUI::stateIn});
    _stateCtrl.registerState(State::Out, {this, &HomeSelectStageUI::stateOut});
}

bool HomeSelectStageUI::processLoadWait() {
    return HomeScreenBaseUI::processLoadWait() && isScriptsReady(_stageButtons);
}

void HomeSelectStageUI::processInitialize() {
    HomeScreenBaseUI::processInitialize();
    setSceneObjectActive(false);
    for (size_t index = 0; index < _stageButtons.size(); ++index) {
        _stageButtons[index]->setButtonId(static_cast<uint32_t>(index));
        _stageButtons[index]->addButtonEventClickListner({this, &HomeSelectStageUI::callbackButtonClick});
        _stageButtons[index]->setPressSE(SoundSe::se_system_decide);
        _stageButtons[index]->setFailSE(SoundSe::se_system_beep);
    }
    setUpdateFlag(UpdateType::Update, true);
}

void HomeSelectStageUI::processUpdate() {
    HomeScreenBaseUI::processUpdate();
    _stateCtrl.update();
}

void HomeSelectStageUI::startIn() {
    setSceneObjectActive(true);
    playAnimation(AnimId::In);
    _stateCtrl.changeState(State::In);
    AppHomeLayoutCtrlMessage::sendMsg_DispMedal();
    for (size_t index = 0; index < _stageButtons.size(); ++index) {
        const StageInfo info = makeStageInfo(static_cast<int>(index));
        const Ref<ButtonUI>& button = _stageButtons[index];
        button->setSceneObjectActive(true);
        button->setButtonName(info.name);
        button->setButtonType(info.isEnable ? ButtonType::Positive : ButtonType::Inactive);
        button->startIn(0.04f * static_cast<float>(index));
    }
}

void HomeSelectStageUI::startOut() {
    playAnimation(AnimId::Out);
    _stateCtrl.changeState(State::Out);
    for (const Ref<ButtonUI>& button : _stageButtons)
        button->startOut();
}

void HomeSelectStageUI::stateIn() {
    if (!isPlayingAnimation())
        _stateCtrl.changeState(State::Stay);
}

void HomeSelectStageUI::stateOut() {
    if (isPlayingAnimation())
        return;
    _stateCtrl.changeState(State::End);
    setSceneObjectActive(false);
}

void HomeSelectStageUI::callbackButtonClick(uint32_t id, Ref<ButtonUIBase> /*button*/) {
    // One stage a visit: a second press while the first is being handed over does nothing.
    if (_isDecided || !isStay() || isInputLocked() || !AppHomeScreenUICtrlMessage::sendMsg_IsInputable())
        return;
    const StageInfo info = makeStageInfo(static_cast<int>(id));
    if (!info.isEnable)
        return;
    _isDecided = true;
    AppHomeLayoutButtonsMessage::sendMsg_ButtonEnable(false);
    AppHomeSelectStageUICtrlMessage::sendMsg_pushStageButton(info);
}

}  // namespace tide
