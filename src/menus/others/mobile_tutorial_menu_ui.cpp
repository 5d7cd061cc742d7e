/*
 * Offers the tutorial stages for replay and changes the scene once the menu has gone. A tap is
 * turned into a stage and remembered in onClick, the panel plays its closing clip, and onClosed
 * then hands the stage to setTutorialStage. That last step stores the progress of an unfinished
 * first tutorial, sets the replay flags and requests the fishing scene. Back and the back key open
 * the help popup instead.
 */
#include "menus/others/mobile_tutorial_menu_ui.h"

#include "data/app_def.h"
#include "data/sound/sound_acc.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_mobile.h"
#include "framework/input/fw_input_manager.h"
#include "framework/scene/fw_scene_director_message.h"
#include "menus/launcher/mobile_popup_utility.h"
#include "messages/home/home_layout_messages.h"
#include "messages/screens/director_params.h"
#include "messages/tutorial/app_mobile_tutorial_message.h"
#include "player_data/rules/gold_monster.h"
#include "player_data/tutorial_manager.h"

namespace tide {

TIDE_TYPE(MobileTutorialMenuUI);

using MobileText = TextGameMobile;
using ButtonId = MobileTutorialMenuUI::ButtonId;

ArcadeStageId MobileTutorialMenuUI::replayStageOf(int buttonId) {
    static constexpr AppDef::StageIdx Replays[] = {
        AppDef::StageIdx::Tutorial_Repley1, AppDef::StageIdx::Tutorial_Repley2, AppDef::StageIdx::Tutorial_Repley3,
        AppDef::StageIdx::Tutorial_Repley4};
    // TutorialPase1 is id 2, so button 2 gives index 0 and button 5 gives index 3, while Close
    // gives -2 and falls out as Invalid.
    const int index = buttonId - static_cast<int>(ButtonId::TutorialPase1);
    if (index < 0 || index >= static_cast<int>(std::size(Replays)))
        return ArcadeStageId::Invalid;
    return AppDef::changeStageIdx2ArcadeStageID(Replays[index]);
}

void MobileTutorialMenuUI::writeTexts() {
    FwInputManager::Instance()->setOnAndroidBackKeyPressedListener({this, &MobileTutorialMenuUI::onBackKey});
    setCloseSound(static_cast<int>(ButtonId::Close));
}

void MobileTutorialMenuUI::startIn(Action onClosed) {
    MobileMenuPanelUI::startIn(std::move(onClosed));
    // Both overloads write the texts again, so they are looked up at each opening and not just
    // once at initialisation.
    nameButtons();
}

void MobileTutorialMenuUI::startIn(PressCallback callback, bool isButtonSetting) {
    // Set before the panel starts, because onEnterStay reads it when the opening clip is over.
    _isHomeButtonSetting = isButtonSetting;
    MobileMenuPanelUI::startIn(std::move(callback));
    nameButtons();
}

void MobileTutorialMenuUI::nameButtons() {
    setText(TextType::Title, localText(MobileText::Mobile_TutorialMenu_Title));
    static constexpr MobileText Names[] = {
        MobileText::Mobile_TutorialMenu_Tutorial_01, MobileText::Mobile_TutorialMenu_Tutorial_02,
        MobileText::Mobile_TutorialMenu_Tutorial_03, MobileText::Mobile_TutorialMenu_Tutorial_04};
    for (int index = 0; index < static_cast<int>(std::size(Names)); ++index)
        setButtonName(static_cast<int>(ButtonId::TutorialPase1) + index, localText(Names[index]));
}

void MobileTutorialMenuUI::onEnterStay() {
    if (_isHomeButtonSetting) {
        AppHomeLayoutButtonsMessage::sendMsg_ButtonEnable(true);
        // Used up after one opening, so a later startIn(Action) does not enable home's buttons
        // again.
        _isHomeButtonSetting = false;
    }
}

void MobileTutorialMenuUI::onClick(int id) {
    // Only remembered here; onClosed acts on it after the opener has been told. Close and Back
    // store Invalid, so no scene change follows them.
    _arcadeId = replayStageOf(id);
    if (id == static_cast<int>(ButtonId::Back))
        MobilePopupUtility::OpenHelpPopup();
    press(id);
}

void MobileTutorialMenuUI::onBackKey() {
    // Only once: the help menu that it opens takes the back key over.
    if (_stateCtrl.checkCurrentState(State::Out) || isEnd())
        return;
    // Goes out without press, so onClick does not run and the help popup is opened once, by the
    // next line.
    startOut();
    MobilePopupUtility::OpenHelpPopup();
    SoundAcc::playSE(SoundSe::se_system_window0_close);
}

void MobileTutorialMenuUI::onClosed() {
    if (_arcadeId != ArcadeStageId::Invalid)
        setTutorialStage(_arcadeId);
}

void MobileTutorialMenuUI::setTutorialStage(ArcadeStageId stage) {
    if (stage == ArcadeStageId::tutorialInit)
        stage = ArcadeStageId::tutorial1;
    // Worked out after tutorialInit has been replaced, so it belongs to the stage that is really
    // played.
    const bool hasGoldMonster = CalcGoldMonsterAppear(stage);
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    // The step and guide state are stored before the replay and tutorial flags change below.
    if (tutorial && tutorial->isFirstTutorial()) {
        tutorial->storeTutorialStep();
        tutorial->storeGuideState();
    }
    AppMobileTutorialMessage::sendMsg_setup(AppMobileTutorialMessage::MsgType::StoreHomeScreenType);
    if (tutorial) {
        tutorial->setReplay(true);
        tutorial->setTutorialMode(true);
    }
    // Requested even without a tutorial manager; only the storing and the flags depend on it.
    FwSceneDirectorMessage::sendMsg_setupEndSceneDirector(
        AppFishingArcadeSceneDirectorInitParamExp(stage, hasGoldMonster, false));
}

}  // namespace tide
