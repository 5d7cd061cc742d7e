/*
 * Runs the arcade's main menu as a state machine: the item list comes in, an item is decided, the
 * menu plays itself out, and the chosen sub-menu or screen takes over until the menu comes back on
 * the same item. The pieces are built in processLoad, waited for in processLoadWait and wired up
 * in processInitialize; after that startIn picks the first state and processUpdate drives the
 * handlers. _decideButtonIndex carries the decision between states: stateOut ends the menu when it
 * is negative and otherwise opens the sub-menu it names. The background is changed once when a
 * sub-menu opens and once more when it ends, so these two requests have to stay paired. Leaving
 * goes through a Yes/No popup whose result is polled by two states of its own.
 */
#include "arcade/menu/main/arcade_main_menu_ui.h"

#include "arcade/extras/cards/card_album_menu_ui.h"
#include "arcade/extras/roulette/roulette_host_ui.h"
#include "arcade/menu/arcade_menu_input.h"
#include "arcade/menu/arcade_menu_scene_director.h"
#include "arcade/menu/machines/gameplay_menu_ui.h"
#include "arcade/menu/missions/arcade_mission_param.h"
#include "arcade/menu/missions/arcade_mission_ui.h"
#include "data/tables/home/roulette_tables.h"
#include "data/text/data_table_text_manager.h"
#include "framework/app/fw_app_manager.h"
#include "framework/scene/fw_scene_director_message.h"
#include "framework/system/fw_lang.h"
#include "framework/util/fw_date_timer.h"
#include "messages/menus/guide_messages.h"
#include "messages/popup/popup_window_request.h"
#include "messages/screens/arcade_extra_screens.h"
#include "messages/tutorial/help_messages.h"
#include "player_data/save_data.h"
#include "ui/panels/panel_templates.h"
#include "ui/ui_input_def.h"

namespace tide {

TIDE_TYPE(ArcadeMainMenuUI);

namespace {

using MenuType = UIDef::ArcadeMenuType;
using NoticeType = UIDef::ArcadeMenuNoticeType;
using Guide = AppBottomGuideUICtrlMessage;

void showBottomGuide() {
    Guide::sendMsg_setupIn(toUnderlying(UIDef::BottomGuidePreset::Decide_Back_Select_Help));
}

/// Minutes between free spins, from the roulette's settings; 1 without them.
float rouletteCoolTimeMinutes() {
    // Only the first row counts; further rows of the table are ignored.
    const auto rows = DataTableArcadeRouletteSetting::getAllRecord();
    return rows.empty() ? 1.0f : static_cast<float>(rows.front().cool_time);
}

/// Opens the screen of an item when the build has it, to come back to the menu with the item chosen.
template <ArcadeExtraScreenType Screen>
bool openScreenOf(MenuType item) {
    // False means that nothing was sent and the caller may fall back to a sub-menu of its own.
    // True means that the current scene director has been asked to end, with the way back packed
    // into the parameter of the new screen.
    const Ref<FwAppManager> app = FwAppManager::Instance();
    if (!app || !app->getSceneDirectorDef().contains(Screen))
        return false;
    auto back = std::make_shared<ArcadeMenuSceneDirectorInitParam>(ArcadeMenuScreenType::ArcadeMenu, item);
    FwSceneDirectorMessage::sendMsg_setupEndSceneDirector(ArcadeExtraSceneDirectorInitParam<Screen>(std::move(back)));
    return true;
}

// Turns the item, known only at run time, into the template argument of the overload above. A
// plain call without angle brackets lands here, because Screen cannot be deduced from the
// arguments. Items without a screen of their own give false.
bool openScreenOf(MenuType item) {
    switch (item) {
        case MenuType::CardPackShop: return openScreenOf<ArcadeExtraScreenType::CardPacks>(item);
        case MenuType::FishCard: return openScreenOf<ArcadeExtraScreenType::CardAlbum>(item);
        case MenuType::FishPictureBook: return openScreenOf<ArcadeExtraScreenType::ArcadeFishBook>(item);
        default: return false;
    }
}

// Guards each use of an index as a button slot or list item: -1, which stands for no decision, and
// NormalListBtnCountMax itself are both refused.
bool isValidItem(int index) {
    return index >= 0 && index < ArcadeMainMenuUI::NormalListBtnCountMax;
}

}  // namespace

void ArcadeMainMenuUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields("_prefabObjects", _prefabObjects)("_posObjects", _posObjects)("_buttonUISelector", _buttonUISelector);
    fields.required("_mainMenuPictureUI", _mainMenuPictureUI);
}

template <class T>
Ref<T> ArcadeMainMenuUI::instantiate(PrefabType prefab, PosObjType place) {
    return instantiateUnder<T>(_prefabObjects, _posObjects, prefab, place);
}

template <class T>
Ref<T> ArcadeMainMenuUI::instantiate(PrefabType prefab, CanvasType canvas) {
    // A prefab slot left empty gives null rather than an error, which is why the users of the made
    // pieces check them first.
    const auto& made = _prefabObjects[toIndex(prefab)];
    return made ? FwUIManager::Instance()->instantiate<T>(made, canvas) : nullptr;
}

void ArcadeMainMenuUI::initScript(std::optional<HandPadSettingResult>, bool fromTitle) {
    isFromTitle = fromTitle;
}

Ref<ArcadeMainMenuButtonUI> ArcadeMainMenuUI::getButtonUI(int index) const {
    return isValidItem(index) ? _buttonUIs[index] : nullptr;
}

Ref<ButtonUISelector> ArcadeMainMenuUI::getBtnSelector(BtnSelectorType type) const {
    // The type is clamped to the slots there are, so one past the end gets the last selector. With
    // a single selector the upper bound is 0 and every type leads to it.
    return _buttonUISelector[std::clamp<size_t>(toIndex(type), 0, _buttonUISelector.size() - 1)];
}

UIDef::ArcadeMenuType ArcadeMainMenuUI::getSelectedItem() const {
    const Ref<ButtonUISelector> selector = getBtnSelector();
    // The selector's index is cast straight to the item, so the buttons must be registered in the
    // order of the menu types.
    return selector ? static_cast<MenuType>(selector->getCurrentSelectIndex()) : MenuType::Invalid;
}

bool ArcadeMainMenuUI::isRouletteFree() {
    // The wheel's own rule: free from its enable time on, or while an advert has granted a spin.
    const MobileComSaveData* player = AppSaveDataManager::GetMobileComSaveData();
    // The enable time itself already counts as free: with 12:00:00 the wheel is locked at 11:59:59
    // and free at 12:00:00. Without save data it is free as well.
    return !player || player->IsViewedAdRoulette() || FwDateTimer::Now() >= player->getMedalRouletteEnableTime();
}

// Loading.

void ArcadeMainMenuUI::processAwake() {
    FwAnimUIBase::processAwake();
    // Each handler is bound to its state here, before any startIn can change to it. State::End
    // gets no handler, as nothing is left to do once the menu has ended.
    _stateCtrl.registerState(State::In, {this, &ArcadeMainMenuUI::stateIn});
    _stateCtrl.registerState(State::Select, {this, &ArcadeMainMenuUI::stateSelect});
    _stateCtrl.registerState(State::Decide, {this, &ArcadeMainMenuUI::stateDecide});
    _stateCtrl.registerState(State::Out, {this, &ArcadeMainMenuUI::stateOut});
    _stateCtrl.registerState(State::NextMenuIn, {this, &ArcadeMainMenuUI::stateNextMenuIn});
    _stateCtrl.registerState(State::NextMenuUpdate, {this, &ArcadeMainMenuUI::stateNextMenuUpdate});
    _stateCtrl.registerState(State::NextMenuOut, {this, &ArcadeMainMenuUI::stateNextMenuOut});
    _stateCtrl.registerState(State::ArcadeMenuEndPopup, {this, &ArcadeMainMenuUI::stateArcadeMenuEndPopup});
    _stateCtrl.registerState(State::ArcadeMenuEndPopupOut, {this, &ArcadeMainMenuUI::stateArcadeMenuEndPopupOut});
    _pmcTimer.initTimer(PMC_WAIT_TIME);
}

void ArcadeMainMenuUI::processLoad() {
    FwAnimUIBase::processLoad();
    // The background lies on the main canvas under everything, the sub-menus' screens included.
    _backgroundUI = instantiate<ArcadeBGUI>(PrefabType::Background, CanvasType::Main);
    if (_backgroundUI)
        _backgroundUI->object().setHierarchyIndex(0);
    for (int i = 0; i < NormalListBtnCountMax; ++i) {
        // Button i goes to the place i steps after MenuButton0, so button 2 takes MenuButton0 + 2.
        // The MenuButton places must therefore stay consecutive and in item order, as must
        // BUTTON_NAMES.
        _buttonUIs[i] = instantiate<ArcadeMainMenuButtonUI>(
            PrefabType::MenuButton, static_cast<PosObjType>(toUnderlying(PosObjType::MenuButton0) + i));
        // The driver and the tests call a button by its item.
        if (_buttonUIs[i])
            _buttonUIs[i]->object().setObjectName(std::string(BUTTON_NAMES[i]));
    }
    _mainMenuExplainUI = instantiate<ArcadeMainMenuExplainUI>(PrefabType::Explain, PosObjType::Explain);
    _gameplayUI = instantiate<GameplayMenuUI>(PrefabType::Gameplay, PosObjType::Gameplay);
    // These four are held by their common base, which lets contentOf hand out any of them and the
    // start and end checks treat them alike.
    _albumMenuUI = instantiate<ArcadeMainMenuContentUIBase>(PrefabType::Album, PosObjType::Album);
    _missionUI = instantiate<ArcadeMainMenuContentUIBase>(PrefabType::Mission, PosObjType::Mission);
    _fishBookUI = instantiate<ArcadeMainMenuContentUIBase>(PrefabType::FishBook, PosObjType::FishBook);
    _cardPackShopUI = instantiate<ArcadeMainMenuContentUIBase>(PrefabType::CardPackShop, PosObjType::CardPackShop);
    // The wheel has no prefab: its object is created here under its place and given the component.
    // Without the place there is no wheel, and its item then counts as ended at once.
    if (const Ref<SceneObject> place = _posObjects[toIndex(PosObjType::Roulette)])
        _rouletteUI = SceneObject::create("Roulette", place)->addComponent<RouletteHostUI>();
    _infoTimerUI = instantiate<ArcadeMainMenuInfoTimerUI>(PrefabType::InfoTimer, PosObjType::InfoTimer);
    _infoMedalUI = instantiate<ArcadeMainMenuInfoMedalUI>(PrefabType::InfoMedal, PosObjType::InfoMedal);
    _pmContentUI = instantiate<ArcadeMainMenuPMCUI>(PrefabType::PopupMsgContent, PosObjType::PopupMsgContent);
    _handPadSettingSingleIcon =
        instantiate<HandPadSettingIconUI>(PrefabType::HandPadSettingSingle, PosObjType::HandPadSettingSingle);
    // All of these icons share one prefab and one place; they are told apart only by the player
    // number handed over in startHandPadSettingIconIn.
    for (auto& icon : _handPadSettingIconUIs)
        icon = instantiate<HandPadSettingIconUI>(PrefabType::HandPadSettingMulti, PosObjType::HandPadSettingMulti);
}

bool ArcadeMainMenuUI::processLoadWait() {
    // A piece that was not made counts as ready, since waiting for it would keep the menu loading
    // forever.
    const auto ready = [](const auto& script) { return !script || script->isScriptReady(); };
    return FwAnimUIBase::processLoadWait() && ready(getBtnSelector()) && ready(_mainMenuExplainUI) &&
           ready(_gameplayUI) && ready(_missionUI) && ready(_rouletteUI) && ready(_fishBookUI) &&
           ready(_mainMenuPictureUI) && ready(_cardPackShopUI) && ready(_albumMenuUI) && ready(_infoTimerUI) &&
           ready(_infoMedalUI) && ready(_pmContentUI) && ready(_handPadSettingSingleIcon) &&
           isScriptsReady(_handPadSettingIconUIs) && isScriptsReady(_buttonUIs);
}

void ArcadeMainMenuUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    if (const Ref<ButtonUISelector> selector = getBtnSelector(BtnSelectorType::List7)) {
        selector->initScript({this, &ArcadeMainMenuUI::callbackButtonSelect},
                             {this, &ArcadeMainMenuUI::callbackButtonClicked});
        selector->setCtrlVertical(true);
        // The order of registration gives the indices that come back through the callbacks,
        // getCurrentSelectIndex and decideButton, and all of them are read as menu types.
        selector->registerButton({_buttonUIs.begin(), _buttonUIs.end()});
    }
    for (int i = 0; i < NormalListBtnCountMax; ++i) {
        if (const auto& button = _buttonUIs[i]) {
            button->setButtonName(localText(UIDef::ARCADE_MENU_NAME_TEXT_IDS[i]));
            button->changeIcon(static_cast<MenuType>(i));
            button->changeNotice(NoticeType::Invalid);
        }
    }
    if (_pmContentUI) {
        _pmContentUI->setup(ArcadeMainMenuPMCSetupParam::createDummy(), _pmContentUI->getParent());
        _pmContentUI->setSceneObjectActive(false);
    }
    // The menu stays hidden after loading until startInUI, or startIn on its direct way to the
    // machines, switches it on.
    setSceneObjectActive(false);
}

void ArcadeMainMenuUI::processUpdate() {
    _stateCtrl.update();
    // Starts the change that startBackgroundChange had to put off, as soon as the running one has
    // ended. The flag is cleared first so that it is started only once.
    if (_isBackgroundChangeWaiting && _backgroundUI && !_backgroundUI->isChanging()) {
        _isBackgroundChangeWaiting = false;
        _backgroundUI->startBGChange();
    }
}

void ArcadeMainMenuUI::processOnDestroy() {
    FwAnimUIBase::processOnDestroy();
}

// Coming in.

void ArcadeMainMenuUI::startIn(MenuType type) {
    initMenuType = type;
    // Once in, the background stays: coming back from a sub-menu must not cut short its change back to clear.
    if (_backgroundUI && _backgroundUI->isEnd())
        _backgroundUI->startIn();
    // Skips the list and goes straight to the machines. The index is set as if GamePlay had been
    // decided, since stateNextMenuOut reads it to know which sub-menu to wait for. When that ends,
    // the ordinary startIn brings the list in with GamePlay chosen.
    if (type == MenuType::DirectMachineSelect) {
        setSceneObjectActive(true);
        if (const Ref<ButtonUISelector> selector = getBtnSelector())
            selector->setSceneObjectActive(false);
        _decideButtonIndex = toUnderlying(MenuType::GamePlay);
        playAnimation(AnimId::Out, 1);
        startBackgroundChange();
        startSubMenu(MenuType::GamePlay);
        _stateCtrl.changeState(State::NextMenuIn);
        return;
    }
    _stateCtrl.changeState(State::In);
}

void ArcadeMainMenuUI::startOut() {
    // Whether this ends the menu or opens a sub-menu is left to _decideButtonIndex, which
    // startInUI has set to -1, so from a menu with nothing decided it leads to State::End.
    playOut();
}

void ArcadeMainMenuUI::startInUI() {
    // Forgets the last decision, so that playing out without a new one ends the menu instead of
    // opening the former sub-menu again.
    _decideButtonIndex = -1;
    setSceneObjectActive(true);
    playAnimation(AnimId::In);
    const Ref<ButtonUISelector> selector = getBtnSelector();
    if (selector)
        selector->setSceneObjectActive(true);
    for (const auto& button : _buttonUIs) {
        if (button)
            button->startIn(0, false);
    }
    // The wheel's countdown is armed before the item is chosen: choosing the wheel shows it, and a countdown shown
    // before it is armed would read 00:00:00 and never run.
    const MobileComSaveData* player = AppSaveDataManager::GetMobileComSaveData();
    _rouletteTimer.initTimer(player ? player->getMedalRouletteEnableTime() : FwDateTimer::Now(),
                             rouletteCoolTimeMinutes());
    // A type outside the list falls back to the first item; one inside it, such as the item of a
    // sub-menu just left, is chosen again.
    const int item = isValidItem(toUnderlying(initMenuType)) ? toUnderlying(initMenuType) : 0;
    if (selector)
        selector->selectAnyButton(item, false);
    // Called directly so that the explanation, the picture and the countdown fit the first item
    // even when there is no selector to report the choice.
    callbackButtonSelect(item);
    if (_mainMenuExplainUI)
        _mainMenuExplainUI->startIn();
    if (_mainMenuPictureUI)
        _mainMenuPictureUI->startIn(static_cast<MenuType>(item));
    showRouletteTimer(item == toUnderlying(MenuType::Roulette));
    AppScreenTitleUICtrlMessage::sendMsg_setupIn(UIDef::getScreenTitleNames(UIDef::ScreenTitleType::Arcade));
    if (const auto& develop = getButtonUI(MenuType::MachineDevelop))
        develop->changeNotice(NoticeType::Invalid);
    if (const auto& missions = getButtonUI(MenuType::Mission))
        missions->changeNotice(
            ArcadeMissionParamGroup::existsMissionCleared(ArcadeMissionParamGroup::createParamAllCategory())
                ? NoticeType::MissionClear
                : NoticeType::Invalid);
    // The look is worked out anew at each entry, as a spin in the sub-menu or the time that has
    // passed may have changed whether the wheel is free.
    refreshRouletteButton();
}

void ArcadeMainMenuUI::refreshRouletteButton() {
    const Ref<ArcadeMainMenuButtonUI> roulette = getButtonUI(MenuType::Roulette);
    if (!roulette)
        return;
    if (isRouletteFree()) {
        roulette->toneUp();
        roulette->changeNotice(NoticeType::RouletteOK);
    } else {
        roulette->toneDown();
        roulette->changeNotice(NoticeType::Invalid);
    }
}

void ArcadeMainMenuUI::showRouletteTimer(bool isShown) {
    if (!_infoTimerUI)
        return;
    // The countdown is shown only while there is something to wait for. Choosing the wheel when it
    // is free takes the countdown away, just as choosing another item does.
    if (isShown && !isRouletteFree())
        _infoTimerUI->startIn(localText(TextGameArcade::Arc_NextRoulette_Timer), _rouletteTimer.getTargetDateTime(),
                              _rouletteTimer.getTargetThresholdMin());
    else
        _infoTimerUI->startOut();
}

// Step 0 sets everything going and the later step waits for the In animation. Input is read only
// in Select, so nothing can be decided while the list is still coming in.
void ArcadeMainMenuUI::stateIn(int step) {
    if (step == 0) {
        // With no controller to assign, the count of players is settled at once.
        startInUI();
        _stateCtrl.nextStep();
        return;
    }
    if (isPlayingAnimation())
        return;
    showBottomGuide();
    _stateCtrl.changeState(State::Select);
    const bool isJapanese = FwLang::getCurrentLang() == FwLang::Lang::Japanese;
    AppTutorialCtrlMessage::sendMsg_setupTutorialHelpStart(
        isJapanese ? std::vector<HelpId>(MainMenuHelpJaTbl.begin(), MainMenuHelpJaTbl.end())
                   : std::vector<HelpId>(MainMenuHelpTbl.begin(), MainMenuHelpTbl.end()),
        false, true);
}

// Choosing.

void ArcadeMainMenuUI::callbackButtonSelect(int index) {
    // Reached from the selector and from startInUI; an index outside the list leaves the
    // explanation, picture and countdown as they are.
    if (!isValidItem(index))
        return;
    const auto item = static_cast<MenuType>(index);
    if (_mainMenuExplainUI)
        _mainMenuExplainUI->setExplainText(UIDef::getArcadeMenuExplanation(item));
    if (_mainMenuPictureUI)
        _mainMenuPictureUI->startIn(item);
    if (_infoMedalUI)
        _infoMedalUI->startOut();
    showRouletteTimer(item == MenuType::Roulette);
}

void ArcadeMainMenuUI::callbackButtonClicked(int) {
    // A click can arrive in any state. Without this check one during the press, the way out or the
    // popup would start a second decision.
    if (isIn(State::Select))
        decide();
}

void ArcadeMainMenuUI::stateSelect(int) {
    // Once the countdown has ended it is no longer updated, so the button is refreshed when update
    // reports true and not on each pass afterwards. This lights the wheel up while the player is
    // still in the list.
    if (!_rouletteTimer.isTimerEnd() && _rouletteTimer.update())
        refreshRouletteButton();
    const Ref<ButtonUISelector> selector = getBtnSelector();
    // A pass in which the selector reports a change takes no other input, so moving and deciding
    // do not happen together.
    if (selector && selector->updateButtonSelecting())
        return;
    // Decide goes before cancel: with both pressed in the same pass the item is taken and the
    // leave question is not asked.
    if (UIInputDef::isDecide())
        decide();
    else if (ArcadeMenuInput::isCancel())
        askToLeave();
}

void ArcadeMainMenuUI::decide() {
    const Ref<ButtonUISelector> selector = getBtnSelector(BtnSelectorType::List7);
    // The selector has the last word: when it gives a negative index the menu stays in Select and
    // the press has no effect.
    _decideButtonIndex = selector ? selector->decideButton() : -1;
    if (_decideButtonIndex >= 0)
        _stateCtrl.changeState(State::Decide);
}

void ArcadeMainMenuUI::stateDecide(int) {
    const Ref<ButtonUISelector> selector = getBtnSelector(BtnSelectorType::List7);
    // The menu waits until the selector reports the button as pushed, so that the press is seen
    // before the list goes out.
    if (selector && !selector->isPushed()) {
        // A finger that slid onto another item while the press played took the choice with it: the pressed item
        // will never settle, so the menu waits for the next decision instead.
        if (selector->getCurrentSelectIndex() != _decideButtonIndex) {
            _decideButtonIndex = -1;
            _stateCtrl.changeState(State::Select);
        }
        return;
    }
    playOut();
}

// Shared by a decided item, a confirmed leave and startOut. It only sets the pieces going out;
// what follows is settled in stateOut after the animation, so callers must have _decideButtonIndex
// right before they call.
void ArcadeMainMenuUI::playOut() {
    playAnimation(AnimId::Out);
    _stateCtrl.changeState(State::Out);
    if (_mainMenuExplainUI)
        _mainMenuExplainUI->startOut();
    if (_mainMenuPictureUI)
        _mainMenuPictureUI->startOut();
    if (_infoTimerUI)
        _infoTimerUI->startOut();
    startHandPadSettingIconOut();
    AppScreenTitleUICtrlMessage::sendMsg_setupOut();
    Guide::sendMsg_setupOut();
}

void ArcadeMainMenuUI::stateOut(int) {
    if (isPlayingAnimation())
        return;
    if (const Ref<ButtonUISelector> selector = getBtnSelector())
        selector->setSceneObjectActive(false);
    for (const auto& button : _buttonUIs) {
        if (button)
            button->forceEnd();
    }
    // For example, index -1 after a Yes in the leave popup hides the object and ends here, while
    // the index of GamePlay keeps it active and goes on to the machines.
    if (_decideButtonIndex < 0) {
        // Left for good.
        setSceneObjectActive(false);
        _stateCtrl.changeState(State::End);
        return;
    }
    startBackgroundChange();
    // The sub-menu is started before the state changes, because stateNextMenuOut takes one that is
    // not running for one that has ended and would bring the list back.
    startSubMenu(static_cast<MenuType>(_decideButtonIndex));
    _stateCtrl.changeState(State::NextMenuIn);
}

// The sub-menus.

void ArcadeMainMenuUI::startSubMenu(MenuType type) {
    switch (type) {
        case MenuType::GamePlay:
            if (_gameplayUI)
                _gameplayUI->startIn();
            break;
        case MenuType::Roulette:
            if (_rouletteUI)
                _rouletteUI->startIn();
            break;
        // Nothing is started here. isSubMenuEnd finds no content for this item either, so the list
        // comes straight back with it chosen.
        case MenuType::MachineDevelop: break;
        default:
            // An item whose screen stands in this build opens it; the others say that it is on its way.
            if (openScreenOf(type))
                break;
            if (const Ref<ArcadeMainMenuContentUIBase> content = contentOf(type))
                content->startIn();
            break;
    }
}

// GamePlay and the wheel are not of this base type; callers handle them first, and they give null
// here like any item without content.
Ref<ArcadeMainMenuContentUIBase> ArcadeMainMenuUI::contentOf(MenuType type) const {
    switch (type) {
        case MenuType::Mission: return _missionUI;
        case MenuType::CardPackShop: return _cardPackShopUI;
        case MenuType::FishCard: return _albumMenuUI;
        case MenuType::FishPictureBook: return _fishBookUI;
        default: return nullptr;
    }
}

// Polled on each pass of stateNextMenuOut. For the wheel it does more than ask: it also reads the
// cancel input and sends the wheel out. A sub-menu that was never made counts as ended, so the
// menu cannot get stuck waiting for it.
bool ArcadeMainMenuUI::isSubMenuEnd(MenuType type) const {
    switch (type) {
        case MenuType::GamePlay: return !_gameplayUI || _gameplayUI->isEnd();
        case MenuType::Roulette:
            // The wheel hands back between spins, on back or B.
            if (_rouletteUI && !_rouletteUI->isEnd() && _rouletteUI->canLeave() && ArcadeMenuInput::isCancelAndSE())
                _rouletteUI->startOut();
            return !_rouletteUI || _rouletteUI->isEnd();
        default: {
            const Ref<ArcadeMainMenuContentUIBase> content = contentOf(type);
            return !content || content->isEnd();
        }
    }
}

// This state and the next have nothing to wait for, since the sub-menu was started before they
// were entered; the real waiting is done in stateNextMenuOut.
void ArcadeMainMenuUI::stateNextMenuIn(int) {
    _stateCtrl.changeState(State::NextMenuUpdate);
}

void ArcadeMainMenuUI::stateNextMenuUpdate(int) {
    _stateCtrl.changeState(State::NextMenuOut);
}

void ArcadeMainMenuUI::stateNextMenuOut(int) {
    const auto item = static_cast<MenuType>(_decideButtonIndex);
    if (!isSubMenuEnd(item))
        return;
    // startIn only notes the item and changes the state, so _decideButtonIndex is still intact up
    // to here; startInUI clears it when the In state first runs.
    startIn(item);
    startBackgroundChange();
}

// Asks for one switch between the clear and the blurred look. If a sub-menu ends while the first
// change still runs, the second request sets the flag and processUpdate starts it later, which
// brings the clear look back. A third request in that time clears the flag again, as two switches
// would cancel out.
void ArcadeMainMenuUI::startBackgroundChange() {
    if (!_backgroundUI)
        return;
    // A change always starts from the end of the look the background has, so one asked for while the last still runs
    // would repeat it instead of undoing it: the background would stay blurred over the menu after the machine's
    // upgrades, which come back at once. It waits for the last to end; two that wait undo each other.
    if (_backgroundUI->isChanging())
        _isBackgroundChangeWaiting = !_isBackgroundChangeWaiting;
    else
        _backgroundUI->startBGChange();
}

// Leaving.

void ArcadeMainMenuUI::askToLeave() {
    Popups::PopupTextContentParam question(localText(TextGameArcade::Arc_ArcadeEndTitle),
                                           localText(TextGameArcade::Arc_ArcadeEndConfirm), false);
    question.setupButton_Yes();
    question.setupButton_No();
    // No is chosen at first, so pressing decide once more by habit keeps the player in the menu.
    question.setFirstSelectedButtonType(Popups::ButtonType::No);
    _popupResult = AppPopupWindowRequest::sendMsg_open(question);
    // Without a window to ask in, the press is not taken.
    if (!_popupResult)
        return;
    // The guide goes only once the window is known to exist; otherwise the menu would stay in
    // Select without its key help.
    Guide::sendMsg_setupOut();
    _stateCtrl.changeState(State::ArcadeMenuEndPopup);
}

void ArcadeMainMenuUI::stateArcadeMenuEndPopup(int) {
    // The comparison relies on the order of the popup statuses: ButtonDecided and whatever comes
    // after it count as answered. A lost result counts as answered too, so the menu does not hang.
    if (!_popupResult || _popupResult->getPopupStatus() >= Popups::PopupStatus::ButtonDecided)
        _stateCtrl.changeState(State::ArcadeMenuEndPopupOut);
}

// Waits for the window to be gone completely before acting, so the list neither goes out nor takes
// input underneath it. Without a result this is read as staying.
void ArcadeMainMenuUI::stateArcadeMenuEndPopupOut(int) {
    if (_popupResult && _popupResult->getPopupStatus() != Popups::PopupStatus::Ended)
        return;
    // Only Yes leaves: No, the back key and B all stay.
    const bool isLeaving = _popupResult && _popupResult->getDecidedButton() == Popups::ButtonType::Yes;
    // The answer has been read just above, because the result is let go here and is null until the
    // next question.
    _popupResult = nullptr;
    if (isLeaving) {
        // Marks the way out as final: stateOut sees the negative index and ends the menu.
        _decideButtonIndex = -1;
        playOut();
        return;
    }
    showBottomGuide();
    _stateCtrl.changeState(State::Select);
}

// Acts only when no messages are left: with 2 or 1 still to come it returns, and at 0 the key help
// and the choosing come back.
void ArcadeMainMenuUI::callbackPopupMsgEnded(int restCount) {
    if (restCount != 0)
        return;
    showBottomGuide();
    _stateCtrl.changeState(State::Select);
}

void ArcadeMainMenuUI::startHandPadSettingIconIn(std::optional<HandPadSettingResult> result) {
    if (!result)
        return;
    // Icons still showing from an earlier result are sent out first, the single one included,
    // before those for each player come in.
    startHandPadSettingIconOut();
    for (int player = 0; player < std::ssize(_handPadSettingIconUIs); ++player) {
        if (const auto& icon = _handPadSettingIconUIs[player])
            icon->startIn(player);
    }
}

void ArcadeMainMenuUI::startHandPadSettingIconOut() {
    if (_handPadSettingSingleIcon)
        _handPadSettingSingleIcon->startOut();
    for (const auto& icon : _handPadSettingIconUIs) {
        if (icon)
            icon->startOut();
    }
}

}  // namespace tide
