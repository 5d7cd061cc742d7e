#include "home/frame/home_layout_ui.h"

#include "data/sound/sound_acc.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_mobile.h"
#include "framework/media/text/fw_rich_text_ui.h"
#include "home/home_ui_utility.h"
#include "menus/launcher/mobile_popup_utility.h"
#include "messages/home/home_layout_messages.h"
#include "player_data/packs/mobile_com_save_data.h"
#include "player_data/save/app_save_data_manager.h"
#include "ui/buttons/button_ui.h"

namespace tide {

TIDE_TYPE(HomeFooterButtonsUI);
TIDE_TYPE(HomeLayoutUI);

namespace {

TextGameMobile titleOf(HomeScreenType screen) {
    switch (screen) {
        case HomeScreenType::Roulette: return TextGameMobile::Mobile_HomeScreenTitle_Roulette;
        case HomeScreenType::Shop: return TextGameMobile::Mobile_HomeScreenTitle_Shop;
        case HomeScreenType::Book: return TextGameMobile::Mobile_HomeScreenTitle_Book;
        case HomeScreenType::FishingInfo: return TextGameMobile::Mobile_HomeScreenTitle_FishingInfo;
        default: return TextGameMobile::Mobile_HomeScreenTitle_Home;
    }
}

int savedMedals() {
    const MobileComSaveData* player = AppSaveDataManager::GetMobileComSaveData();
    return player ? player->getMedalNum() : 0;
}

}  // namespace

// The footer.

void HomeFooterButtonsUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_buttons", _buttons)("_badge", _badge);
}

void HomeFooterButtonsUI::processAwake() {
    FwAnimUIBase::processAwake();
    for (const Ref<SceneObject>& badge : _badge) {
        if (badge)
            badge->setActive(false);
    }
}

bool HomeFooterButtonsUI::processLoadWait() {
    return FwAnimUIBase::processLoadWait() && isScriptsReady(_buttons);
}

void HomeFooterButtonsUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    for (size_t index = 0; index < _buttons.size(); ++index) {
        _buttons[index]->setButtonId(static_cast<uint32_t>(index));
        _buttons[index]->addButtonEventClickListner({this, &HomeFooterButtonsUI::pushButton});
        _buttons[index]->setPressSE(SoundSe::se_system_decide);
    }
}

void HomeFooterButtonsUI::startIn() {
    for (size_t index = 0; index < _buttons.size(); ++index)
        _buttons[index]->startIn(0.03f * static_cast<float>(index));
}

void HomeFooterButtonsUI::startOut() {
    for (const Ref<ButtonUI>& button : _buttons)
        button->startOut();
}

void HomeFooterButtonsUI::setSelect(HomeScreenType screen) {
    _nowScreenType = screen;
    for (size_t index = 0; index < _buttons.size(); ++index) {
        const bool isSelected = HomeUIUtility::getFooterScreenType(static_cast<int>(index)) == screen;
        _buttons[index]->setButtonType(isSelected ? ButtonType::Payment : ButtonType::Home);
    }
}

void HomeFooterButtonsUI::setButtonsEnable(bool enable) {
    _isEnable = enable;
}

void HomeFooterButtonsUI::setActiveBadge(HomeScreenType screen, bool isActive) {
    for (size_t index = 0; index < _badge.size(); ++index) {
        if (_badge[index] && HomeUIUtility::getFooterScreenType(static_cast<int>(index)) == screen)
            _badge[index]->setActive(isActive);
    }
}

void HomeFooterButtonsUI::pushButton(uint32_t id, Ref<ButtonUIBase> /*button*/) {
    const HomeScreenType screen = HomeUIUtility::getFooterScreenType(static_cast<int>(id));
    // The tab that shows stays; a press during a change of tab, or under a popup, does nothing.
    if (!_isEnable || screen == _nowScreenType || !AppHomeScreenUICtrlMessage::sendMsg_IsInputable())
        return;
    AppHomeTransitionScreenUIMessage::sendMsg_transition(screen);
}

// The frame.

void HomeLayoutUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_titleText", _titleText)("_medalText", _medalText)("_medalBox", _medalBox);
    fields.required("_titleBox", _titleBox)("_menuButtonUI", _menuButtonUI)("_footerButtonsUI", _footerButtonsUI);
}

void HomeLayoutUI::processAwake() {
    FwAnimUIBase::processAwake();
    _stateCtrl.registerState(State::In, {this, &HomeLayoutUI::stateIn});
    listen(&HomeLayoutUI::onLayoutMessage);
    listen(&HomeLayoutUI::onButtonsMessage);
}

bool HomeLayoutUI::processLoadWait() {
    return FwAnimUIBase::processLoadWait() &&
           isScriptsReady(std::array<Ref<FwScriptBase>, 4>{_titleText, _medalText, _menuButtonUI, _footerButtonsUI});
}

void HomeLayoutUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    _menuButtonUI->addButtonEventClickListner({this, &HomeLayoutUI::onMenuClick});
    _menuButtonUI->setPressSE(SoundSe::se_system_window1_open);
    setSceneObjectActive(false);
    setUpdateFlag(UpdateType::Update, true);
}

void HomeLayoutUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void HomeLayoutUI::startIn(HomeScreenType screen) {
    setSceneObjectActive(true);
    updateMedal();
    transitionScreenIn(screen);
    playAnimation(AnimId::In);
    _menuButtonUI->startIn();
    _footerButtonsUI->startIn();
    _stateCtrl.changeState(State::In);
}

void HomeLayoutUI::stateIn() {
    if (!isPlayingAnimation())
        _stateCtrl.changeState(State::Stay);
}

void HomeLayoutUI::transitionScreenIn(HomeScreenType screen) {
    _nowScreenType = screen;
    setTitleText(screen);
    _footerButtonsUI->setSelect(screen);
}

void HomeLayoutUI::setTitleText(HomeScreenType screen) {
    _titleText->setText(localText(titleOf(screen)));
}

void HomeLayoutUI::updateMedal() {
    _shownMedal = savedMedals() - _addingMedal;
    _medalText->setText(HomeUIUtility::getCommaText(_shownMedal));
}

void HomeLayoutUI::onLayoutMessage(AppHomeLayoutCtrlMessage& message) {
    using MsgType = AppHomeLayoutCtrlMessage::MsgType;
    switch (message.msgType) {
        case MsgType::DispMedal: _medalBox->setActive(true); break;
        case MsgType::HideMedal: _medalBox->setActive(false); break;
        case MsgType::IsDispMedal: message.isDispMedal = _medalBox->isActive(); break;
        case MsgType::UpdateMedal:
        case MsgType::TutorialMedalSet: updateMedal(); break;
        // Medals that the save already holds, shown once their effect has reached the counter.
        case MsgType::AddMedal:
            _addingMedal += message.addMedal;
            updateMedal();
            break;
        case MsgType::EndAddMedal:
            _addingMedal = 0;
            updateMedal();
            break;
        case MsgType::DispTitle: _titleBox->setActive(true); break;
        case MsgType::HideTitle: _titleBox->setActive(false); break;
        case MsgType::DispMenuButton: _menuButtonUI->setSceneObjectActive(true); break;
        case MsgType::HideMenuButton: _menuButtonUI->setSceneObjectActive(false); break;
        case MsgType::DispFooterButtons: _footerButtonsUI->setSceneObjectActive(true); break;
        case MsgType::HideFooterButtons: _footerButtonsUI->setSceneObjectActive(false); break;
        case MsgType::ChangeTitle:
        case MsgType::ChangeTitleNow: setTitleText(message.screentype); break;
        case MsgType::ChangeTitleRanking:
            _titleText->setText(localText(TextGameMobile::Mobile_HomeScreenTitle_Ranking));
            break;
        case MsgType::TutorialMedalCanvasSet:
        case MsgType::TutorialMedalCanvasRevert: break;
    }
}

void HomeLayoutUI::onButtonsMessage(AppHomeLayoutButtonsMessage& message) {
    _menuButtonUI->setButtonEnable(message.enable);
    _footerButtonsUI->setButtonsEnable(message.enable);
}

void HomeLayoutUI::onMenuClick(uint32_t /*id*/, Ref<ButtonUIBase> /*button*/) {
    if (!AppHomeScreenUICtrlMessage::sendMsg_IsInputable())
        return;
    MobilePopupUtility::OpenHomeMenuPopup();
}

}  // namespace tide
