/*
 * Drives the frame that stands around home's pages: the title, the medal counter, the menu button
 * and the footer tabs. The frame starts hidden; startIn shows the parts, gives them the current
 * tab and, in the first tutorial, adds the footer's locks. After that other code reaches it
 * through three kinds of message, for the layout, the buttons and the medal counter, and the
 * handlers pass the work on to the part concerned. The tab last passed to transitionScreenIn is
 * remembered, so that a title replaced for a while can be put back.
 */
#include "home/frame/home_layout_ui.h"

#include "arcade/hud/stage/medal_counter_ui.h"
#include "data/sound/sound_acc.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_mobile.h"
#include "framework/media/text/fw_rich_text_ui.h"
#include "framework/ui/fw_panel_states.h"
#include "menus/launcher/mobile_popup_utility.h"
#include "messages/home/home_layout_messages.h"
#include "messages/hud/medal_messages.h"
#include "player_data/packs/mobile_com_save_data.h"
#include "player_data/save/app_save_data_manager.h"
#include "player_data/tutorial_manager.h"
#include "ui/buttons/button_ui.h"
#include "ui/tabs/home_ui_utility.h"

namespace tide {

TIDE_TYPE(HomeLayoutUI);

namespace {

/// The tabs that a new player's first visit of home keeps locked: only the stage board is open.
constexpr std::array FirstVisitLockedTabs{HomeScreenType::Shop, HomeScreenType::Book, HomeScreenType::FishingInfo,
                                          HomeScreenType::Roulette};

}  // namespace

// The frame.

void HomeLayoutUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_titleUI", _titleUI)("_medalUI", _medalUI);
    fields.required("_menuButtonUI", _menuButtonUI)("_footerButtonsUI", _footerButtonsUI);
}

void HomeLayoutUI::processAwake() {
    FwAnimUIBase::processAwake();
    registerStateAfterClip(*this, _stateCtrl, State::In, State::Stay);
    listen(&HomeLayoutUI::onLayoutMessage);
    listen(&HomeLayoutUI::onButtonsMessage);
    listen(&HomeLayoutUI::onUserMedalMessage);
}

// Initialization calls straight into the menu button, so the frame waits for its four parts as
// well as for its own base.
bool HomeLayoutUI::processLoadWait() {
    return FwAnimUIBase::processLoadWait() &&
           isScriptsReady(std::array<Ref<FwScriptBase>, 4>{_titleUI, _medalUI, _menuButtonUI, _footerButtonsUI});
}

void HomeLayoutUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    _menuButtonUI->addButtonEventClickListner({this, &HomeLayoutUI::onMenuClick});
    _menuButtonUI->setPressSE(SoundSe::se_system_window1_open);
    // Hidden until startIn, which therefore has to switch the object on before anything else.
    setSceneObjectActive(false);
    setUpdateFlag(UpdateType::Update, true);
}

void HomeLayoutUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void HomeLayoutUI::startIn(HomeScreenType screen) {
    setSceneObjectActive(true);
    _medalUI->startIn(true);
    _titleUI->startIn(screen);
    transitionScreenIn(screen);
    playAnimation(AnimId::In);
    _menuButtonUI->startIn();
    _footerButtonsUI->startIn(screen);
    _stateCtrl.changeState(State::In);
    // In the first tutorial the home lesson's phase decides the locks: only the stage board before its play, and
    // the locks already held after it.
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    if (!tutorial || !tutorial->isFirstTutorial())
        return;
    // A replayed tutorial takes its phase from the stored one, not from the running one.
    const TutorialPhase phase = tutorial->isReplay() ? tutorial->getStoreTutorialPhase() : tutorial->getTutorialPhase();
    // Phase5 locks the four listed tabs and leaves Home open. The footer skips a tab it already
    // holds, so a second visit in this phase adds no duplicates. In Phase6 to Phase8 the empty
    // list adds no lock, but the call still makes the footer apply again those it holds.
    if (phase == TutorialPhase::Phase5)
        addInactiveList(FirstVisitLockedTabs);
    else if (phase == TutorialPhase::Phase6 || phase == TutorialPhase::Phase7 || phase == TutorialPhase::Phase8)
        addInactiveList({});
}

void HomeLayoutUI::addInactiveList(std::span<const HomeScreenType> screens) {
    _footerButtonsUI->addInactiveList(screens);
}

// Locking a tab replaces its name and puts the lock on its badge, so the footer also restores the
// names and works out the badges anew once the list is empty.
void HomeLayoutUI::clearInactiveList() {
    _footerButtonsUI->clearInactiveList();
}

void HomeLayoutUI::setMedalUITutorialCanvas() {
    _medalUI->setTutorialCanvas();
}

void HomeLayoutUI::setRevertMedalUITutorialCanvas() {
    _medalUI->revertParent();
}

// Sets the title and the lit tab together, so the two agree. It asks for no page change: the
// footer's own switch sends that message.
void HomeLayoutUI::transitionScreenIn(HomeScreenType screen) {
    _nowScreenType = screen;
    setTitleText(screen);
    _footerButtonsUI->setScreen(screen);
}

void HomeLayoutUI::setTitleText(HomeScreenType screen) {
    _titleUI->setTitleText(screen);
}

void HomeLayoutUI::updateMedal() {
    _medalUI->userTextUpdate();
}

void HomeLayoutUI::playMedalEffect(int medals, bool isLayerHigh) {
    using Pos = MobileUserMedalUI::PosObjType;
    _medalUI->setMedalGetEffectActive(true);
    _medalUI->setMedalGetEffectAndAddMedal(_medalUI->getPos(Pos::Get), _medalUI->getPos(Pos::MedalBox), false, medals,
                                           isLayerHigh);
}

// Here the caller chooses where the medals start; they still end at the counter's box, and never
// on the high layer.
void HomeLayoutUI::playMedalEffect(int medals, Vec3 startPos) {
    _medalUI->setMedalGetEffectActive(true);
    _medalUI->setMedalGetEffectAndAddMedal(startPos, _medalUI->getPos(MobileUserMedalUI::PosObjType::MedalBox), false,
                                           medals, false);
}

// The reverse of a gain: the effect starts at the counter's box, and the number runs through
// startCountDownText instead of being added along with the effect.
void HomeLayoutUI::playMedalShopEffect(int medals) {
    const Vec3 box = _medalUI->getPos(MobileUserMedalUI::PosObjType::MedalBox);
    _medalUI->medalGetEffect();
    _medalUI->setMedalGetEffectActive(true);
    _medalUI->startCountDownText(medals);
    _medalUI->setMedalGetEffect(box, Vec3{}, false, medals, false);
}

Vec3 HomeLayoutUI::getMedalBoxWorldPos() const {
    return _medalUI->getWorldPos(MobileUserMedalUI::PosObjType::MedalBox);
}

Vec3 HomeLayoutUI::getMenuButtonPos() const {
    return _menuButtonUI->getPosition();
}

void HomeLayoutUI::onUserMedalMessage(AppUserMedalUICtrlMessage& message) {
    using CtrlType = AppUserMedalUICtrlMessage::CtrlType;
    if (message.ctrlType == CtrlType::FadeIn) {
        _medalUI->startIn(true);
        _medalUI->setFade(true);
    } else if (message.ctrlType == CtrlType::FadeChange) {
        // A fade change restarts the counter only when the sender asks for it, while FadeIn does
        // so each time.
        if (message.isUpdateMedalUI)
            _medalUI->startIn(true);
        _medalUI->setFade(message.fadeChange);
    }
}

void HomeLayoutUI::onLayoutMessage(AppHomeLayoutCtrlMessage& message) {
    using MsgType = AppHomeLayoutCtrlMessage::MsgType;
    switch (message.msgType) {
        case MsgType::DispMedal: _medalUI->startIn(true); break;
        case MsgType::HideMedal: _medalUI->startOut(); break;
        // The answer travels back in the message itself, so the sender reads it there after
        // sending.
        case MsgType::IsDispMedal: message.isDispMedal = _medalUI->isDisp(); break;
        case MsgType::UpdateMedal: updateMedal(); break;
        case MsgType::AddMedal: _medalUI->startAddMedal(message.addMedal); break;
        case MsgType::EndAddMedal: break;
        case MsgType::TutorialMedalSet: _medalUI->setIsTutorialMedalUpdate(message.tutorialMedalUpdate); break;
        case MsgType::DispTitle: _titleUI->startIn(_nowScreenType); break;
        case MsgType::HideTitle: _titleUI->startOut(); break;
        case MsgType::DispMenuButton: _menuButtonUI->setSceneObjectActive(true); break;
        case MsgType::HideMenuButton: _menuButtonUI->setSceneObjectActive(false); break;
        // Only the object is switched: the footer's startIn and startOut are not run, so its
        // state, tab and locks stay as they were.
        case MsgType::DispFooterButtons: _footerButtonsUI->setSceneObjectActive(true); break;
        case MsgType::HideFooterButtons: _footerButtonsUI->setSceneObjectActive(false); break;
        // The remembered tab is left alone here and for the ranking title, so ChangeTitleNow can
        // bring back the title of the tab that shows.
        case MsgType::ChangeTitle: _titleUI->startIn(message.screentype); break;
        case MsgType::ChangeTitleNow: _titleUI->startIn(_nowScreenType); break;
        case MsgType::ChangeTitleRanking: _titleUI->startInRanking(); break;
        case MsgType::TutorialMedalCanvasSet: setMedalUITutorialCanvas(); break;
        case MsgType::TutorialMedalCanvasRevert: setRevertMedalUITutorialCanvas(); break;
    }
}

void HomeLayoutUI::onButtonsMessage(AppHomeLayoutButtonsMessage& message) {
    _menuButtonUI->setButtonEnable(message.enable);
    _footerButtonsUI->setButtonsEnable(message.enable);
    // The footer decides what this means for its balloons: a rest sent during its own switch of
    // tab leaves them in sight, one sent for the menu hides them. Enabling brings them back unless
    // a guide is talking.
    _footerButtonsUI->setBalloonsSeen(message.enable);
}

void HomeLayoutUI::onMenuClosed() {
    AppHomeLayoutButtonsMessage::sendMsg_ButtonEnable(true);
}

void HomeLayoutUI::onMenuClick(uint32_t /*id*/, Ref<ButtonUIBase> /*button*/) {
    if (!AppHomeScreenUICtrlMessage::sendMsg_IsInputable())
        return;
    // While the lesson's hand points at the Harbour tab the menu would open under the guide's words.
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    if (tutorial && tutorial->isHandOnHarbour())
        return;
    // Resting the buttons also silences the footer's back key, which does nothing while a tab is
    // disabled. Only onMenuClosed undoes this here, so the popup has to be given that callback.
    AppHomeLayoutButtonsMessage::sendMsg_ButtonEnable(false);
    MobilePopupUtility::OpenHomeMenuPopup({this, &HomeLayoutUI::onMenuClosed});
}

}  // namespace tide
