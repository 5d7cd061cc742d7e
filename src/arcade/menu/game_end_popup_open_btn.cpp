/*
 * Takes a play into its menu and back out. A press or the back key leads to OpenPopupUI, which
 * pauses the game and requests the menu; the menu's answer comes to callbackMobileFishingMenu,
 * which destroys the menu and goes on, opens a further screen, or leaves the quit question to
 * statePopupOutWait. Each window takes a pause of its own and gives it back once answered. The
 * flags isMenuRequested, isSubMenuOpen and isGameEndPromptOpen, together with fishingMenuUI, keep
 * a second window from opening over the first. A small second type plays one clip as soon as it is
 * initialized.
 */
#include "arcade/menu/game_end_popup_open_btn.h"

#include "arcade/menu/mobile_fishing_menu_ui.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_mobile.h"
#include "data/text/labels/text_game_system.h"
#include "engine/core/problems.h"
#include "engine/core/strings.h"
#include "framework/input/fw_input_manager.h"
#include "framework/media/assets/fw_aas_manager.h"
#include "framework/media/assets/fw_ui_inst_manager.h"
#include "framework/media/render/animation/fw_playable_animator.h"
#include "framework/script/fw_game_time.h"
#include "framework/ui/fw_panel_states.h"
#include "messages/home/home_layout_messages.h"
#include "messages/hud/button_messages.h"
#include "messages/hud/flow_messages.h"
#include "messages/hud/notice_messages.h"
#include "messages/popup/popup_messages.h"
#include "ui/buttons/button_ui.h"
#include "ui/ui_def.h"

namespace tide {

TIDE_TYPE(GameEndPopupOpenBtn);
TIDE_TYPE(CmnPopupLightEff0UI);

namespace {

constexpr std::string_view MenuPath = "download/_res_/ui/mobile/screenm/m_000/prefabs/pf_mobile_menu_fishlist_screenm";
constexpr std::string_view MenuName = "Pf_Mobile_Menu_FishList_ScreenM";

}  // namespace

void GameEndPopupOpenBtn::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("button", button)("newEffect", newEffect);
}

void GameEndPopupOpenBtn::processAwake() {
    FwAnimUIBase::processAwake();
    stateCtrl.registerState(State::In, {this, &GameEndPopupOpenBtn::stateIn});
    // Wait, PopupWait and End have no work per frame. They mark what is allowed, and a callback or
    // a call from outside moves the button on from them.
    stateCtrl.registerState(State::Wait, {this, &GameEndPopupOpenBtn::stateNone});
    stateCtrl.registerState(State::PopupWait, {this, &GameEndPopupOpenBtn::stateNone});
    registerStateAfterClipThenHide(*this, stateCtrl, State::Out, State::End);
    stateCtrl.registerState(State::End, {this, &GameEndPopupOpenBtn::stateNone});
    stateCtrl.registerState(State::PopupOutWait, {this, &GameEndPopupOpenBtn::statePopupOutWait});
    button->addButtonEventClickListner({this, &GameEndPopupOpenBtn::callbackMenuButton});
    listen(&GameEndPopupOpenBtn::callbackOpenGameEndPopup);
}

void GameEndPopupOpenBtn::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

void GameEndPopupOpenBtn::startIn(ArcadeStageId stage) {
    stageId = stage;
    setSceneObjectActive(true);
    if (newEffect) {
        // stopNewEffect leaves the effect paused, so the pause is lifted before asking whether a
        // clip still plays. An effect with nothing to play is hidden instead of standing still on
        // the screen.
        newEffect->forceResumePause();
        newEffect->setSceneObjectActive(newEffect->isPlayingAnimation());
    }
    stateCtrl.changeState(State::In);
    button->startIn();
}

void GameEndPopupOpenBtn::startOut() {
    playAnimation(AnimId::Out);
    stateCtrl.changeState(State::End);
}

void GameEndPopupOpenBtn::setButtonEnable(bool isEnable) {
    button->setButtonEnable(isEnable);
}

void GameEndPopupOpenBtn::playNewEffect() {
    if (!newEffect)
        return;
    newEffect->setSceneObjectActive(true);
    newEffect->play(toUnderlying(NewEffectAnimId::In));
}

void GameEndPopupOpenBtn::stopNewEffect() {
    if (newEffect)
        newEffect->pauseScript(true);
}

void GameEndPopupOpenBtn::takeBackKey() {
    if (const auto input = FwInputManager::Instance())
        input->setOnAndroidBackKeyPressedListener({this, &GameEndPopupOpenBtn::callbackAndroidBackKey});
}

void GameEndPopupOpenBtn::pause() {
    FwGameTime::pauseGame(UIDef::PAUSEMENU_SCRIPT_KINDS, 1.0f);
}

// The menu button is ignored until the In clip is over, because callbackMenuButton asks for
// State::Wait. The back key is taken at the same moment.
void GameEndPopupOpenBtn::stateIn() {
    if (isPlayingAnimation())
        return;
    stateCtrl.changeState(State::Wait);
    takeBackKey();
}

// Reached after Quit. The question waits until the menu is gone and no request for one is pending,
// then takes its own pause, which either answer of the prompt gives back.
void GameEndPopupOpenBtn::statePopupOutWait() {
    if (fishingMenuUI || isMenuRequested)
        return;
    pause();
    openGameEndPrompt();
    stateCtrl.changeState(State::Wait);
}

void GameEndPopupOpenBtn::OpenPopupUI() {
    // A second menu over the lessons or the options would pause them for good, with the play behind them. Over the
    // question that ends a play, still on its way out once answered, it would stop the question halfway, and the
    // question's own pause would never be undone.
    if (fishingMenuUI || isMenuRequested || isSubMenuOpen || isGameEndPromptOpen ||
        stateCtrl.checkCurrentState(State::PopupWait))
        return;
    // A menu that cannot come would leave the play paused for good.
    if (const auto assets = FwAASManager::Instance(); assets && !assets->existsLabel(toLowerAscii(MenuPath))) {
        Problems::report("the play's menu {} is missing", MenuPath);
        return;
    }
    AppOpenGameEndPopupMessage(AppOpenGameEndPopupMessage::State::OpenPopup).send();
    stateCtrl.changeState(State::PopupWait);
    if (newEffect && newEffect->isSceneObjectActive())
        newEffect->setSceneObjectActive(false);
    pause();
    button->setPauseNG(true);
    // Set before the request goes out, since its callback clears it. It covers the time in which
    // the menu is still being made and fishingMenuUI is empty, so a second press then asks for no
    // second menu.
    isMenuRequested = true;
    FwUIInstManager::Instance()->startRequest<MobileFishingMenuUI>(
        {{std::string(MenuPath), std::string(MenuName)},
         CanvasType::System,
         {this, [this](Ref<MobileFishingMenuUI> menu) {
              isMenuRequested = false;
              fishingMenuUI = menu;
              if (!menu) {
                  // Without its menu the play would stay paused for good.
                  Problems::report("the play's menu could not be made from {}", MenuPath);
                  // Answering Close in the menu's place runs the usual way back: the pause is
                  // undone, the back key taken, and PopupWait becomes Wait. There is no menu to
                  // destroy, and that step is skipped.
                  callbackMobileFishingMenu(toUnderlying(MobileFishingMenuUI::ButtonId::Close));
                  return;
              }
              menu->startIn(stageId, {this, [this](MobileFishingMenuUI::ButtonId id) {
                                          callbackMobileFishingMenu(toUnderlying(id));
                                      }});
          }}});
    forceResumePause();
}

// Unlike the button, the back key is not held to State::Wait here; the checks at the top of
// OpenPopupUI turn away a press that comes while another window is up.
void GameEndPopupOpenBtn::callbackAndroidBackKey() {
    if (button->isEnable())
        OpenPopupUI();
}

void GameEndPopupOpenBtn::callbackMenuButton(uint32_t, Ref<ButtonUIBase>) {
    if (stateCtrl.checkCurrentState(State::Wait) && AppHomeScreenUICtrlMessage::sendMsg_IsInputable())
        OpenPopupUI();
}

void GameEndPopupOpenBtn::callbackMobileFishingMenu(int buttonId) {
    using Id = MobileFishingMenuUI::ButtonId;
    const auto id = static_cast<Id>(buttonId);
    switch (id) {
        // openSubMenu takes its pause before the menu's is given back below. Counted through: the
        // menu pauses (1), the lessons pause (2), the resume below leaves 1, and callbackSubMenu
        // brings it to 0.
        case Id::Help: openSubMenu(AppInGameMenuOpenMessage::Screen::FishingLesson); break;
        case Id::Option: openSubMenu(AppInGameMenuOpenMessage::Screen::OptionMenu); break;
        case Id::Quit: stateCtrl.changeState(State::PopupOutWait); break;
        default: break;
    }
    FwGameTime::resumeGame();
    takeBackKey();
    // The member is emptied before the menu is destroyed, so from here on isMenuOpen() is false
    // and statePopupOutWait may go on to the question.
    if (const Ref<MobileFishingMenuUI> menu = std::exchange(fishingMenuUI, nullptr))
        FwUIInstManager::Instance()->destroyRequest(menu->getSceneObject());
    // Quit has already chosen PopupOutWait as its next state, which must stand, or the question
    // would not be asked. The other answers return the button to Wait.
    if (id != Id::Quit && stateCtrl.checkCurrentState(State::PopupWait))
        stateCtrl.changeState(State::Wait);
}

void GameEndPopupOpenBtn::openSubMenu(AppInGameMenuOpenMessage::Screen screen) {
    pause();
    // Set before the message is sent, because a receiver may answer while send() is still running,
    // and callbackSubMenu has to find the flag set in order to clear it for good.
    isSubMenuOpen = true;
    AppInGameMenuOpenMessage request(screen, {this, &GameEndPopupOpenBtn::callbackSubMenu});
    request.send();
    forceResumePause();
    if (!request.isOpened) {
        Problems::report("nobody opens the play's {} screen",
                         screen == AppInGameMenuOpenMessage::Screen::OptionMenu ? "option" : "lesson");
        // With nobody to answer, Close is answered here. Without it isSubMenuOpen would stay set,
        // OpenPopupUI would refuse from then on, and the pause taken above would remain.
        callbackSubMenu(AppInGameMenuOpenMessage::Answer::Close);
    }
}

void GameEndPopupOpenBtn::callbackSubMenu(AppInGameMenuOpenMessage::Answer answer) {
    // Cleared first: while it is set, OpenPopupUI returns at once and a SetBackKey message is
    // ignored, so both branches below depend on it.
    isSubMenuOpen = false;
    if (answer == AppInGameMenuOpenMessage::Answer::Back)
        OpenPopupUI();
    else
        AppOpenGameEndPopupMessage::sendMsg_setBackKey();
    // Comes after OpenPopupUI, so that on Back the new menu's pause is in place before the sub
    // menu's is given back and the play does not run in between.
    FwGameTime::resumeGame();
}

void GameEndPopupOpenBtn::openGameEndPrompt() {
    // The home screen's input stays barred while the question stands. Each call that adds to this
    // count needs one that takes it off again, which both answers below do.
    AppHomeScreenUICtrlMessage::sendMsg_AddProhibitInputCount();
    PopupParam param;
    param.buttontype = PopupParam::ButtonType::YesNo;
    param.titleText = localText(TextGameSystem::Sys_Confirm);
    param.msgText = localText(TextGameMobile::Mobile_FishingMenu_ReturnHome_Text);
    param.buttonTextOK = localText(TextGameMobile::Mobile_FishingMenu_ReturnHome_Button);
    param.buttonTextCancel = localText(TextGameMobile::Mobile_FishingMenu_FishingContinue_Button);
    isGameEndPromptOpen = true;
    param.action = {this, [this] {
                        isGameEndPromptOpen = false;
                        AppOpenGameEndPopupMessage::sendMsg_setupRequestGameEnd();
                        FwGameTime::resumeGame();
                        AppOpenGameEndPopupMessage::sendMsg_setupHide();
                        AppTipsIconUICtrlMessage(0, AppTipsIconUICtrlMessage::CtrlType::Out).send();
                        AppHomeScreenUICtrlMessage::sendMsg_SubProhibitInputCount();
                        AppFishingReelButtonUIMessage(AppFishingReelButtonUIMessage::MsgType::RequestHide).send();
                        AppFishingSkillButtonUIMessage(AppFishingSkillButtonUIMessage::MsgType::RequestHide).send();
                    }};
    param.cancelAction = {this, [this] {
                              isGameEndPromptOpen = false;
                              FwGameTime::resumeGame();
                              AppHomeScreenUICtrlMessage::sendMsg_SubProhibitInputCount();
                          }};
    // Copied now, because param is moved into the message and its own callbacks can't be relied on
    // afterwards.
    const Callback<void()> cancel = param.cancelAction;
    if (!AppMobileCommonPopupUICtrlMessage(AppMobileCommonPopupUICtrlMessage::CtrlType::StartPopup, std::move(param))
             .send()) {
        Problems::report("nobody opens the prompt that ends a play");
        // An unopened prompt counts as cancelled: the flag, the pause taken in statePopupOutWait
        // and the barred input are all undone, and the play goes on.
        cancel();
    }
}

void GameEndPopupOpenBtn::callbackOpenGameEndPopup(AppOpenGameEndPopupMessage& message) {
    // The lessons or the options keep the back key while they are open, even when a lesson read from the list hands
    // it to the play as its pages close.
    if (message.state == AppOpenGameEndPopupMessage::State::SetBackKey && !isSubMenuOpen)
        takeBackKey();
}

// No call to start it is needed: initializing shows the object and plays its clip 0.
void CmnPopupLightEff0UI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setUpdateFlag(UpdateType::Update, true);
    setSceneObjectActive(true);
    playAnimation(0);
}

}  // namespace tide
