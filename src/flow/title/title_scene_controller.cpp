/*
 * Carries the player from the title screen through the first-start questions to the next scene.
 * Panels, film and sound are loaded first, then a state machine pumped by processUpdate waits for
 * a tap and runs through save reset, terms, consent, default name, login day and loading. Most
 * states finish within one or two updates, while those that ask something sit on a step until a
 * callback moves them. Answers live in the save data, so a later start passes over what is already
 * settled. The last state ends the scene toward a tutorial stage or home.
 */
#include "flow/title/title_scene_controller.h"

#include "data/sound/sound_acc.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_mobile.h"
#include "data/text/labels/text_game_title.h"
#include "engine/platform/application.h"
#include "engine/platform/platform.h"
#include "engine/platform/services/adverts.h"
#include "flow/title/mobile_title_ui.h"
#include "flow/title/title_terms_of_service_popup_ui.h"
#include "flow/title/title_tracking_popups.h"
#include "framework/input/fw_input_manager.h"
#include "framework/media/movie/fw_movie_manager.h"
#include "framework/media/movie/fw_movie_ui.h"
#include "framework/media/render/fw_quality_settings.h"
#include "framework/util/fw_date_timer.h"
#include "menus/popups/mobile_maintenance_popup_ui.h"
#include "messages/menus/title_messages.h"
#include "messages/popup/popup_messages.h"
#include "messages/screens/director_params.h"
#include "messages/ui/overlay_messages.h"
#include "player_data/packs/arcade_com_save_data.h"
#include "player_data/save_data.h"
#include "player_data/tutorial_manager.h"
#include "ui/overlays/mobile_common_transition_ui.h"
#include "ui/ui_sd_def.h"

namespace tide {

TIDE_TYPE(TitleSceneController);

namespace {

using AgreeModule::AgreeModuleSet;

// processLoad picks entries by toIndex(ResType), so their order must follow that enum.
const std::array<FwResourceLoadData, 6> ResourceDatas{{
    {"builtin/_res_/ui/mobile/screenc/c_000/prefabs/pf_mobile_title_screenc"},
    {"Builtin/_Res_/UI/Mobile/ScreenC/C_010/Prefabs/Pf_Mobile_Policy_ScreenC"},
    {"Builtin/_Res_/UI/Mobile/ScreenD/D_000/Prefabs/Pf_Mobile_First_ScreenD"},
    {"Builtin/_Res_/UI/Mobile/ScreenD/D_010/Prefabs/Pf_Mobile_Tracking_ScreenD"},
    {"Builtin/_Res_/UI/Mobile/ScreenD/D_000/Prefabs/Pf_Mobile_Mainte_ScreenD"},
    {"Builtin/_Res_/UI/Mobile/Common/Prefabs/Pf_Mobile_Transition"},
}};
constexpr const char* TitleFilm = "Movie/title.mp4";
constexpr Vec2 SeaFilmSize{2200, 1240};
constexpr std::array VOICE_IDS{SoundVoice::vo_arc_title_decide_000, SoundVoice::vo_arc_title_decide_001,
                               SoundVoice::vo_arc_title_decide_002};

/// The pause between two stages of the tutorial's first play.
constexpr uint32_t TutorialStageStep = 0x10000;
// Inclusive: phases 0 to 3 each lead to a stage, and phase 4 is the first that does not.
constexpr uint32_t LastPlayingPhase = 3;

// The save data can be null, which is why the callers test the result before using it.
MobileComSaveData* player() {
    return AppSaveDataManager::GetMobileComSaveData();
}

bool isJapaneseText() {
    const OptionComSaveData* options = AppSaveDataManager::GetOptionComSaveData();
    return options && options->isJapanese();
}

}  // namespace

std::optional<ArcadeStageId> tutorialStageOfPhase(bool isFirstTutorial, TutorialPhase phase) {
    // A phase of none is a very large number here, as it is wherever phases are compared.
    const auto number = static_cast<uint32_t>(phase);
    // Being unsigned, the number needs just this upper bound. Phase 0 gives tutorial1 itself,
    // phase 2 gives tutorial1 + 0x20000, and phase 4 or none gives no stage, which sends the
    // player home.
    if (!isFirstTutorial || number > LastPlayingPhase)
        return std::nullopt;
    return ArcadeStageId{rawId(ArcadeStageId::tutorial1) + number * TutorialStageStep};
}

TitlePopupWaitAnswer titlePopupWaitAnswer(const Popups::PopupResult& result) {
    // Only Yes leaves: a push of No is as decided as one of Yes, and must not quit the game.
    const Popups::ButtonType decided = result.getDecidedButton();
    if (decided == Popups::ButtonType::No)
        return TitlePopupWaitAnswer::TitleWait;
    // Yes counts only once the popup has a status; until then the answer is Wait and the caller
    // asks again on its next update. No was dealt with above, whatever the status.
    const bool isPushed = result.getPopupStatus() != Popups::PopupStatus::None;
    return isPushed && decided == Popups::ButtonType::Yes ? TitlePopupWaitAnswer::Quit : TitlePopupWaitAnswer::Wait;
}

// Japanese and other texts carry separate generations. After a change of language the stored
// number is compared with the other table's, so the terms may be asked again. Without open data
// the generation is 0.
int TitleSceneController::GetDataTableTermsOfServiceGeneration() {
    const AppGameOpenData* open = AppSaveDataManager::getAppGameOpenData();
    if (!open)
        return 0;
    const auto table = open->GetDownloadCommonDataTable();
    return isJapaneseText() ? table._termsOfServiceGenerationJp : table._termsOfServiceGeneration;
}

void TitleSceneController::processAwake() {
    FwSceneControllerBase::processAwake();
    _stateCtrl.registerState(State::TitleWait, {this, &TitleSceneController::stateTitleWait});
    _stateCtrl.registerState(State::LoadServerDataFirst, {this, &TitleSceneController::stateLoadServerDataFirst});
    _stateCtrl.registerState(State::FirstStart, {this, &TitleSceneController::stateFirstStart});
    _stateCtrl.registerState(State::TermsOfService, {this, &TitleSceneController::stateTermsOfService});
    _stateCtrl.registerState(State::AppTrackingTransparency,
                             {this, &TitleSceneController::stateAppTrackingTransparency});
    _stateCtrl.registerState(State::Agreement, {this, &TitleSceneController::stateAgreement});
    _stateCtrl.registerState(State::UserNameRegistration, {this, &TitleSceneController::stateUserNameRegistration});
    _stateCtrl.registerState(State::CheckVersion, {this, &TitleSceneController::stateCheckVersion});
    _stateCtrl.registerState(State::LoadData, {this, &TitleSceneController::stateLoadData});
    _stateCtrl.registerState(State::End, {this, &TitleSceneController::stateEnd});
    _stateCtrl.registerState(State::PopupWait, {this, &TitleSceneController::statePopupWait});
    // These two subscriptions are undone in processOnDestroy; one added here needs its counterpart
    // there.
    listen(&TitleSceneController::onTap);
    listen(&TitleSceneController::onBackKeyMessage);
    FwQualitySettings::changeVSyncCountByFps(UISDDef::sd_getOptionFrameRate());
    AppHalfFadeMessage::sendMsg_setupRequestAllHide();
}

void TitleSceneController::processPreLoad() {
    FwSceneControllerBase::processPreLoad();
    // The prefabs are requested here and made into panels in processLoad, so processPreLoadWait
    // has to hold until the pack is done.
    _assetRequestPack.setup(ResourceDatas);
    SoundAcc::loadVoice(VOICE_IDS);
    SoundAcc::loadBGM({SoundBgm::bgm_title});
}

bool TitleSceneController::processPreLoadWait() {
    return FwSceneControllerBase::processPreLoadWait() && _assetRequestPack.isDone() && SoundAcc::isLoadFinish();
}

void TitleSceneController::processLoad() {
    FwSceneControllerBase::processLoad();
    // The last parameter is there to name the panel type: its null pointer lets T be deduced and
    // is not otherwise used.
    const auto make = [this]<class T>(ResType type, CanvasType canvas, T*) {
        return _assetRequestPack.instantiateUI<T>(toIndex(type), canvas);
    };
    _titleUI = make(ResType::Title, CanvasType::Main, static_cast<MobileTitleUI*>(nullptr));
    _termsOfServicePopupUI =
        make(ResType::TermsOfService, CanvasType::Main, static_cast<TitleTermsOfServicePopupUI*>(nullptr));
    _takeOverUIPopupUI = make(ResType::TakeOver, CanvasType::Main, static_cast<TitleTakeOverUI*>(nullptr));
    _trackingPopupUI = make(ResType::Tracking, CanvasType::Front, static_cast<TitleTrackingPopupUI*>(nullptr));
    _maintenancePopupUI =
        make(ResType::Maintenance, CanvasType::System, static_cast<MobileMaintenancePopupUI*>(nullptr));
    // Hidden as soon as it is made, because it sits on the System canvas and should not show over
    // the title.
    if (_maintenancePopupUI)
        _maintenancePopupUI->setSceneObjectActive(false);
    _transitionUI = make(ResType::Transition, CanvasType::FrontMost, static_cast<MobileCommonTransitionUI*>(nullptr));
}

bool TitleSceneController::processLoadWait() {
    const std::array<Ref<FwScriptBase>, 5> panels{_titleUI, _termsOfServicePopupUI, _takeOverUIPopupUI,
                                                  _trackingPopupUI, _maintenancePopupUI};
    // The film manager is waited for as well, since processInitialize starts the film straight
    // away.
    return FwSceneControllerBase::processLoadWait() && SoundAcc::isLoadFinish() && isScriptsReady(panels) &&
           FwMovieManager::Instance()->isLoadReady();
}

void TitleSceneController::processInitialize() {
    FwSceneControllerBase::processInitialize();
    // The film is created on the title panel's own object, so without that panel there is no film,
    // while the music plays regardless.
    if (_titleUI) {
        _titleUI->startIn();
        playSeaFilm();
    }
    SoundAcc::playBGM(SoundBgm::bgm_title);
}

void TitleSceneController::playSeaFilm() {
    const Ref<FwMovieUIBase> film = FwMovieManager::Instance()->createMovieUI(_titleUI->getSceneObject());
    if (!film)
        return;
    // Behind the name, and large enough for a screen of any shape.
    film->setHierarchyIndex(1);
    film->setRectTransSize(SeaFilmSize.x, SeaFilmSize.y);
    film->playMovie(TitleFilm, true);
}

void TitleSceneController::processUpdate() {
    FwSceneControllerBase::processUpdate();
    _stateCtrl.update();
}

void TitleSceneController::processOnDestroy() {
    stopListening(&TitleSceneController::onTap);
    stopListening(&TitleSceneController::onBackKeyMessage);
    FwSceneControllerBase::processOnDestroy();
}

// Taps are taken from here on, not from processInitialize: onTap ignores them until the title has
// entered TitleWait.
void TitleSceneController::callbackMaskOutEnded() {
    FwSceneControllerBase::callbackMaskOutEnded();
    startTitle();
}

void TitleSceneController::startTitle() {
    enterTitleWait();
}

// Adds to enterTitleWait a request to set up the logo display again; the refusal of the terms and
// the No of the quit popup return without it.
void TitleSceneController::toTitleWait() {
    enterTitleWait();
    AppTitleLogoUICtrlMessage::sendMsg_setupDisplay();
}

void TitleSceneController::enterTitleWait() {
    // The title takes the back key as it comes back, not a frame later: a popup opened with the change (the warning
    // after the terms were refused) binds the key over the title's and keeps it until it closes.
    setBackKey();
    _stateCtrl.changeState(State::TitleWait);
}

void TitleSceneController::setBackKey() {
    FwInputManager::Instance()->setOnAndroidBackKeyPressedListener({this, &TitleSceneController::onBackKey});
}

void TitleSceneController::onBackKey() {
    // Quitting saves the game, but only once a file was read or the first Start was pressed: before that the words
    // say that there is nothing to keep, rather than promise a save that never comes.
    const auto saves = AppSaveDataManager::Instance();
    // A missing save manager counts as nothing saved. stateLoadServerDataFirst sets this same flag
    // on the first Start, which is what changes the words of the question.
    const bool isSaved = saves && saves->IsLoadSuccess();
    AppMobileCommonPopupUICtrlMessage::startPopupIn({
        .buttontype = PopupParam::ButtonType::YesNo,
        .isCloseButton = true,
        // The title is not the harbour yet: the question names the game.
        .titleText = localText(TextGameMobile::Mobile_Title_AppEndTitle_Game),
        .msgText = localText(isSaved ? TextGameMobile::Mobile_Title_AppEndSubtitle
                                     : TextGameMobile::Mobile_Title_AppEndSubtitle_NothingSaved),
        .action = {this, &TitleSceneController::commonPopupDecide},
        .cancelAction = {this, &TitleSceneController::commonPopupCancel},
    });
}

void TitleSceneController::commonPopupDecide() {
    Application::quit();
}

// The popup has held the back key while open, so it is handed back here; otherwise the next press
// would not reach onBackKey.
void TitleSceneController::commonPopupCancel() {
    setBackKey();
}

// Lets other panels return the back key to the title without knowing this controller.
void TitleSceneController::onBackKeyMessage(AppTitleBackKeyCtrlMessage& message) {
    if (message.msgType == AppTitleBackKeyCtrlMessage::MsgType::SetBackKey)
        setBackKey();
}

void TitleSceneController::onTap(AppTitleTapMessage& /*message*/) {
    // A tap counts only on step 1 of the wait. The first one moves the step to 2, so a second
    // before the next update is ignored, and the sound and the start happen once.
    if (!_stateCtrl.checkCurrentState(State::TitleWait) || _stateCtrl.getStateStep() != 1)
        return;
    SoundAcc::playSE(SoundSe::se_title_decide);
    _stateCtrl.nextStep();
}

// Step 0 passes to 1, where the title rests. A tap makes it 2, and the next update leaves through
// the default case.
void TitleSceneController::stateTitleWait() {
    switch (_stateCtrl.getStateStep()) {
        case 0: _stateCtrl.nextStep(); break;
        case 1: break;
        default: _stateCtrl.changeState(State::LoadServerDataFirst); break;
    }
}

void TitleSceneController::stateLoadServerDataFirst() {
    // Saves are written from the first Start on, even when no file could be read.
    if (!_isLoadServerData)
        AppSaveDataManager::Instance()->SetIsLoadSuccess(true);
    _stateCtrl.changeState(State::FirstStart);
}

void TitleSceneController::stateFirstStart() {
    if (_stateCtrl.getStateStep() == 0) {
        // A valid user name is the mark of a player who has started before;
        // stateUserNameRegistration gives one at the end of the questions. Giving up at the terms
        // leaves the name unset, so the next Start resets again.
        if (player() && player()->isValidUserName()) {
            _stateCtrl.changeState(State::TermsOfService);
            return;
        }
        // A first start: everything but the options, the country and the terms begins anew.
        const std::string countryCode = player() ? player()->getCountryCode() : "";
        const AppGameOpenData* open = AppSaveDataManager::getAppGameOpenData();
        const auto terms = open ? open->GetDownloadCommonDataTable() : AppGameOpenData::DownloadCommonDatatable{};
        AppSaveDataManager::reInitialize();
        UISDDef::sd_applyOptionSettingValue();
        // The save objects are fetched again after the reset rather than reusing earlier pointers,
        // and the kept values go back before trySave so that the written data includes them.
        if (MobileComSaveData* fresh = player())
            fresh->setCountryCode(countryCode);
        if (AppGameOpenData* freshOpen = AppSaveDataManager::getAppGameOpenData())
            freshOpen->SetDownloadCommonDataTable(terms);
        AppSaveDataManager::trySave();
        if (MobileComSaveData* fresh = player())
            fresh->legendRodV2Omit(false);
        _stateCtrl.nextStep();
        return;
    }
    _stateCtrl.changeState(State::TermsOfService);
}

void TitleSceneController::stateTermsOfService() {
    switch (_stateCtrl.getStateStep()) {
        case 0:
            // Both the acceptance and its generation must match. A player who accepted generation
            // 2 is asked again when the table says 3.
            if (player() && player()->isTermsOfServiceDecide() &&
                player()->getTermsOfServiceGeneration() == GetDataTableTermsOfServiceGeneration()) {
                stepConsentAgreementInfo({true, true, true});
                return;
            }
            _stateCtrl.nextStep();
            break;
        case 1:
            _termsOfServicePopupUI->startPopupWebviewWindow({
                .buttontype = PopupParam::ButtonType::YesNo,
                .titleText = localText(TextGameMobile::Mobile_Title_TermsOfService_Title),
                .msgText =
                    localText(isJapaneseText()
                                  ? TextGameMobile::Mobile_Title_TermsOfService_Text
                                  : TextGameMobile::Mobile_Title_TermsOfService_Text_WithoutParentalAndGlobalCensent),
                .action = {this, &TitleSceneController::onTermsAnswered},
            });
            // Moving on keeps the popup from being opened again on the next update; the state then
            // idles until onTermsAnswered.
            _stateCtrl.nextStep();
            break;
        default: break;
    }
}

void TitleSceneController::onTermsAnswered() {
    // One callback serves both answers, so the popup's own flag tells them apart. A refusal stores
    // nothing, and the next Start brings the question back.
    if (!_termsOfServicePopupUI->_isDecide) {
        enterTitleWait();
        return;
    }
    if (MobileComSaveData* accepted = player()) {
        accepted->setTermsOfServiceDecide(true);
        // The generation is stored with the acceptance, read by the same function that the next
        // start compares against.
        accepted->setTermsOfServiceGeneration(GetDataTableTermsOfServiceGeneration());
    }
    stepConsentAgreementInfo({true, true, true});
}

// The implied consent is set before the change to Agreement, so that the player's own answer,
// applied there, has the last word.
void TitleSceneController::stepConsentAgreementInfo(const AgreeModuleSet::ConsentAgreementInfo& info) {
    AgreeModuleSet::SetAdGDPR(info);
    _stateCtrl.changeState(State::Agreement);
}

void TitleSceneController::stateAppTrackingTransparency() {
    if (_stateCtrl.getStateStep() != 0)
        return;
    // The second wording depends on a flag that stateUserNameRegistration sets whether or not this
    // question was shown.
    const bool isSeen = player() && player()->isAppTrackingTransparencyFlowCheck();
    _trackingPopupUI->startPopupUIWindow({
        .buttontype = PopupParam::ButtonType::YesNo,
        .titleText = localText(TextGameMobile::Mobile_Title_Tracking_Title),
        .msgText = localText(isSeen ? TextGameMobile::Mobile_Title_Tracking_Second_Text
                                    : TextGameMobile::Mobile_Title_Tracking_Text),
        .action = {this, &TitleSceneController::onTrackingAnswered},
    });
    _stateCtrl.nextStep();
}

void TitleSceneController::onTrackingAnswered() {
    // This platform has no permission to ask for.
    _stateCtrl.changeState(State::UserNameRegistration);
}

// The step carries the answer: 1 waits on the popup, 2 means yes and 3 means no. The answer is
// saved together with a mark that it was given, so a no is remembered as well and is not asked
// again.
void TitleSceneController::stateAgreement() {
    MobileComSaveData* answer = player();
    switch (_stateCtrl.getStateStep()) {
        case 0:
            if (answer && answer->isSetTitleAgreementGDPR()) {
                // Asked before: the player's own answer stands, over the consent that the terms implied.
                platform().adverts().setConsent(answer->isAgreementGDPR());
                _stateCtrl.changeState(State::UserNameRegistration);
                return;
            }
            AppMobileCommonPopupUICtrlMessage::startPopupIn({
                .buttontype = PopupParam::ButtonType::YesNo,
                .titleText = localText(TextGameTitle::Title_AgreementWindow_Title),
                .msgText = localText(TextGameTitle::Title_AgreementWindow_MainText),
                .action = {this, &TitleSceneController::onAgreementYes},
                .cancelAction = {this, &TitleSceneController::onAgreementNo},
                .buttonTextOK = localText(TextGameTitle::Title_AgreementWindow_Button_OK),
                .buttonTextCancel = localText(TextGameTitle::Title_AgreementWindow_Button_NO),
            });
            _stateCtrl.nextStep();
            break;
        case 2:
        case 3: {
            const bool isAgreed = _stateCtrl.getStateStep() == 2;
            if (answer) {
                answer->setTitleAgreementGDPR(true);
                answer->setAgreementGDPR(isAgreed);
            }
            // Applied outside the check for save data, so the choice holds for this run even when
            // there is nowhere to store it.
            platform().adverts().setConsent(isAgreed);
            _stateCtrl.changeState(State::UserNameRegistration);
            break;
        }
        default: break;
    }
}

void TitleSceneController::stateUserNameRegistration() {
    if (MobileComSaveData* named = player()) {
        named->setAppTrackingTransparencyFlowCheck(true);
        // An existing name is kept. The default fills an empty place without asking the player,
        // and by it stateFirstStart knows later that the first start is over.
        if (!named->isValidUserName())
            named->setUserName(localText(TextGameMobile::Mobile_Title_UserName_DefaultName));
    }
    _stateCtrl.changeState(State::CheckVersion);
}

void TitleSceneController::stateCheckVersion() {
    if (_stateCtrl.getStateStep() == 0) {
        // A start on a later calendar day is one more day at sea; home shows its once-a-day notice by it.
        if (ArcadeComSaveData* arcade = AppSaveDataManager::GetArcadeComSaveData())
            arcade->RenewLoginDayCounter(FwDateTimer::Now());
        if (_transitionUI)
            _transitionUI->startIn();
        // The transition is started on one update and loading begins on a later one, so the change
        // of states does not run straight from here into LoadData.
        _stateCtrl.nextStep();
        return;
    }
    _stateCtrl.changeState(State::LoadData);
}

void TitleSceneController::stateLoadData() {
    // Loads once in the life of this controller; coming back through the title and starting again
    // goes directly to End.
    if (!_isLoadServerData) {
        AppSaveDataManager::LoadData();
        _isLoadServerData = true;
    }
    _stateCtrl.changeState(State::End);
}

void TitleSceneController::stateEnd() {
    switch (_stateCtrl.getStateStep()) {
        case 0:
            // The tutorial manager is set up after LoadData and before transitionNextStage, which
            // asks it for the phase.
            TutorialManager::Instance()->initialize();
            _stateCtrl.nextStep();
            break;
        case 1:
            transitionNextStage();
            // Step 2 does nothing, so the request to end the scene is sent once although this
            // state goes on being updated.
            _stateCtrl.nextStep();
            break;
        default: break;
    }
}

// The result is shared with the popup that fills it in. It is stored before the state changes, as
// statePopupWait does nothing without it.
void TitleSceneController::waitGameEndPopup(std::shared_ptr<Popups::PopupResult> result) {
    _popupGameEndResult = std::move(result);
    _stateCtrl.changeState(State::PopupWait);
}

void TitleSceneController::statePopupWait() {
    // Past step 0 the answer is no longer read, which keeps quit from being called on each further
    // update while the application closes.
    if (_stateCtrl.getStateStep() != 0 || !_popupGameEndResult)
        return;
    switch (titlePopupWaitAnswer(*_popupGameEndResult)) {
        case TitlePopupWaitAnswer::Quit:
            Application::quit();
            _stateCtrl.nextStep();
            break;
        case TitlePopupWaitAnswer::TitleWait: enterTitleWait(); break;
        case TitlePopupWaitAnswer::Wait: break;
    }
}

void TitleSceneController::transitionNextStage() {
    TutorialManager& tutorial = *TutorialManager::Instance();
    if (const auto stage = tutorialStageOfPhase(tutorial.isFirstTutorial(), tutorial.getTutorialPhase())) {
        // The mode is switched on before the scene is asked to end, so it is already set when the
        // tutorial stage begins. The return keeps the home request from following.
        tutorial.setTutorialMode(true);
        FwSceneDirectorMessage::sendMsg_setupEndSceneDirector(AppFishingArcadeSceneDirectorInitParamExp(*stage));
        return;
    }
    FwSceneDirectorMessage::sendMsg_setupEndSceneDirector(AppHomeSceneDirectorInitParam());
}

}  // namespace tide
