/*
 * Opens the option window on the tab last chosen, swaps tabs while it stays open and tells the
 * opener when it has closed. The state decides what a press may do: In lasts until the opening
 * clip ends, Stay accepts the buttons and tabs, MessageWindow blocks them while a notice is up,
 * and Out waits for the closing animation before stateOut reports the result. Tabs reach the menu
 * through AppMobileOptionMenuUICtrlMessage, handled in onCtrl. The number of a tab serves as its
 * OptionType, its button id and its place in TabTexts.
 */
#include "menus/options/mobile_option_menu_ui.h"

#include "data/sound/sound_acc.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_mobile.h"
#include "framework/input/fw_input_manager.h"
#include "framework/media/text/fw_rich_text_ui.h"
#include "framework/ui/fw_panel_states.h"
#include "framework/ui/fw_ui_manager.h"
#include "menus/options/mobile_option_menu_graphic_ui.h"
#include "menus/options/mobile_option_menu_language_ui.h"
#include "menus/options/mobile_option_menu_operation_ui.h"
#include "menus/options/mobile_option_menu_sound_ui.h"
#include "messages/menus/menu_messages.h"
#include "player_data/save_data.h"

namespace tide {

TIDE_TYPE(MobileOptionMenuContentUI);
TIDE_TYPE(MobileOptionMenuUI);

namespace {

// The order matters, since the position is the OptionType value. The length also sets how many tab
// buttons processLoad makes and which stored tabs storedTab accepts.
constexpr TextGameMobile TabTexts[] = {
    TextGameMobile::Mobile_Option_Sound_Text, TextGameMobile::Mobile_Option_Operation_Text,
    TextGameMobile::Mobile_Option_Graphic_Text, TextGameMobile::Mobile_Option_Language_Text};

// Falls back to Sound when there is no save data or the stored number has no tab: with four texts,
// 0 to 3 pass and 4 does not.
OptionType storedTab() {
    const MobileComSaveData* player = AppSaveDataManager::GetMobileComSaveData();
    const OptionType tab = player ? player->getSelectOptionType() : OptionType::Sound;
    return toIndex(tab) < std::size(TabTexts) ? tab : OptionType::Sound;
}

}  // namespace

// The content area.

void MobileOptionMenuContentUI::describe(Fields& fields) {
    FwUIBase::describe(fields);
    fields.required("_soundTab", _soundTab).required("_operationTab", _operationTab);
    fields.required("_graphicTab", _graphicTab).required("_languageTab", _languageTab);
}

void MobileOptionMenuContentUI::resetTab() {
    for (FwUIBase* tab :
         std::initializer_list<FwUIBase*>{_soundTab.get(), _operationTab.get(), _graphicTab.get(), _languageTab.get()})
        if (tab)
            tab->setSceneObjectActive(false);
}

void MobileOptionMenuContentUI::startIn(OptionType type, bool isInGame) {
    setSceneObjectActive(true);
    // Hides the old tab before the new one shows itself. This only switches the objects off; the
    // state of the hidden tab stays as it was.
    resetTab();
    switch (type) {
        case OptionType::Sound: _soundTab->startIn(); break;
        case OptionType::Operation: _operationTab->startIn(); break;
        // The Graphic and Language tabs are told whether a play is on; the startIn of the two
        // above takes no argument.
        case OptionType::Graphic: _graphicTab->startIn(isInGame); break;
        case OptionType::Language: _languageTab->startIn(isInGame); break;
        default: break;
    }
}

// The menu.

void MobileOptionMenuUI::describe(Fields& fields) {
    LauncherMenuUI::describe(fields);
    fields.required("_buttons", _buttons).required("_titleText", _titleText);
    fields.required("_tabButtonBase", _tabButtonBase).required("_contentUI", _contentUI);
}

void MobileOptionMenuUI::processAwake() {
    LauncherMenuUI::processAwake();
    setScriptKind(ScriptKind::UI);
    // Stay begins only after the opening clip, so the isStay checks keep buttons and tabs from
    // acting before then. The back key does not wait for it.
    registerStateAfterClipThen(*this, _stateCtrl, State::In, {this, [this] {
                                                                  setTouchable(true);
                                                                  _stateCtrl.changeState(State::Stay);
                                                              }});
    _stateCtrl.registerState(State::Out, {this, &MobileOptionMenuUI::stateOut});
    listenButtonClicksByIndex(_buttons, {this, &MobileOptionMenuUI::onButton});
    // Close is the first ButtonId, so a list that is not empty has its slot, though the slot
    // itself may hold nothing.
    if (!_buttons.empty() && _buttons[toIndex(ButtonId::Close)])
        _buttons[toIndex(ButtonId::Close)]->setPressSE(SoundSe::se_system_window0_close);
}

void MobileOptionMenuUI::processLoad() {
    LauncherMenuUI::processLoad();
    // The tab buttons are copies of one, in the order of the tabs.
    _tabButtonBase->setSceneObjectActive(true);
    for (int tab = 0; tab < static_cast<int>(std::size(TabTexts)); ++tab) {
        const Ref<ButtonUI> button = FwUIManager::Instance()->instantiate<ButtonUI>(_tabButtonBase->getSceneObject(),
                                                                                    _tabButtonBase->getParent());
        if (!button)
            continue;
        button->setSceneObjectName(std::string(enumName(static_cast<OptionType>(tab))) + "Tab");
        // onTab gets this id back and uses it both as list index and as OptionType.
        button->setButtonId(static_cast<uint32_t>(tab));
        button->addButtonEventClickListner({this, &MobileOptionMenuUI::onTab});
        button->setSceneObjectActive(true);
        button->setButtonType(ButtonUI::ButtonType::SubNegative);
        _tabButtonList.push_back(button);
    }
}

bool MobileOptionMenuUI::processLoadWait() {
    // The copies made in processLoad have to become ready too, so they are waited for along with
    // the menu's own buttons.
    return LauncherMenuUI::processLoadWait() && isScriptsReady(_buttons) && isScriptsReady(_tabButtonList);
}

void MobileOptionMenuUI::processInitialize() {
    LauncherMenuUI::processInitialize();
    setSceneObjectActive(false);
    setUpdateFlag(UpdateType::Update, true);
    listen(&MobileOptionMenuUI::onCtrl);
}

void MobileOptionMenuUI::processUpdate() {
    LauncherMenuUI::processUpdate();
    _stateCtrl.update();
}

void MobileOptionMenuUI::startIn(Action onClosed) {
    _onClosed = std::move(onClosed);
    // Opened this way the menu counts as not in game and has no CloseCallback; the button that
    // closed it can still be read through getAnswer.
    startIn(false, {});
}

void MobileOptionMenuUI::startIn(bool isInGame, CloseCallback callback) {
    _isInGame = isInGame;
    _callback = std::move(callback);
    // Clears the answer of the last opening, so that an end without a press reports Count.
    _pressButton = ButtonId::Count;
    showComingIn();
    _stateCtrl.changeState(State::In);
    for (const Ref<ButtonUI>& button : _buttons)
        if (button)
            button->startIn();
    const OptionType tab = storedTab();
    for (size_t index = 0; index < _tabButtonList.size(); ++index) {
        _tabButtonList[index]->startIn();
        _tabButtonList[index]->setButtonName(localText(TabTexts[index]));
    }
    if (toIndex(tab) < _tabButtonList.size())
        _tabButtonList[toIndex(tab)]->setButtonType(ButtonUI::ButtonType::SubPositive);
    _contentUI->startIn(tab, _isInGame);
    _tabButtonBase->setSceneObjectActive(false);
    _titleText->setText(localText(TextGameMobile::Mobile_HomeMenu_Option));
    FwInputManager::Instance()->setOnAndroidBackKeyPressedListener({this, &MobileOptionMenuUI::onBackKey});
}

void MobileOptionMenuUI::startOut() {
    showGoingOut();
    _stateCtrl.changeState(State::Out);
}

void MobileOptionMenuUI::setOpenWindow(bool isOpen) {
    // Only a menu that stays opens a notice, and only one under a notice goes back to staying: a notice that closes
    // after the menu has begun to leave must not hold the menu back from ending, and its opener with it.
    const State from = isOpen ? State::Stay : State::MessageWindow;
    if (_stateCtrl.checkCurrentState(from))
        _stateCtrl.changeState(isOpen ? State::MessageWindow : State::Stay);
}

void MobileOptionMenuUI::onBackKey() {
    // Also while a notice is up; a second press while going out changes nothing.
    if (_stateCtrl.checkCurrentState(State::Out) || isEnd())
        return;
    // Recorded before startOut, so that stateOut has it to report; onButton keeps the same order.
    _pressButton = ButtonId::Back;
    startOut();
    SoundAcc::playSE(SoundSe::se_system_decide);
}

void MobileOptionMenuUI::onButton(uint32_t id, Ref<ButtonUIBase> /*button*/) {
    if (!isStay() || id >= toIndex(ButtonId::Count))
        return;
    _pressButton = static_cast<ButtonId>(id);
    startOut();
}

// A tap on the tab that is already open starts it afresh as well, since the old and the new choice
// are not compared.
void MobileOptionMenuUI::onTab(uint32_t id, Ref<ButtonUIBase> /*button*/) {
    if (!isStay() || id >= _tabButtonList.size())
        return;
    for (size_t index = 0; index < _tabButtonList.size(); ++index)
        _tabButtonList[index]->setButtonType(index == id ? ButtonUI::ButtonType::SubPositive
                                                         : ButtonUI::ButtonType::SubNegative);
    const auto tab = static_cast<OptionType>(id);
    // Without save data the tab still opens, but the choice is not remembered.
    if (MobileComSaveData* player = AppSaveDataManager::GetMobileComSaveData())
        player->setSelectOptionType(tab);
    _contentUI->startIn(tab, _isInGame);
}

void MobileOptionMenuUI::onCtrl(AppMobileOptionMenuUICtrlMessage& message) {
    using CtrlType = AppMobileOptionMenuUICtrlMessage::CtrlType;
    switch (message.ctrlType) {
        case CtrlType::Stay: setOpenWindow(false); break;
        case CtrlType::MessageWindow: setOpenWindow(true); break;
        // Goes to the closing step without startOut, so the state never passes through Out. The
        // opener gets Count if no button was pressed.
        case CtrlType::End: stateOut(); break;
    }
}

void MobileOptionMenuUI::stateOut() {
    // While the state is Out, each update comes here again until the clip has finished.
    if (isPlayingAnimation())
        return;
    _stateCtrl.changeState(State::End);
    setSceneObjectActive(false);
    // Comes last, so that an opener which opens the menu again from its callback is not undone by
    // the hiding above.
    tellClosed(_callback, _onClosed, _pressButton);
}

}  // namespace tide
