/*
 * Carries out the steps that the framework's application root goes through. Resident content and
 * data tables are requested in the pre-load step and put to use in the load step; the player's
 * options are applied in the initialise step. From then on one save pack records the boot, sleep
 * and quit times, and a move to the background goes through the quit path so that a save is
 * attempted. A change of language is an unload, a reload and a polled finish, which share
 * _languageStep.
 */
#include "app/app_manager.h"

#include "app/tutorial_back_key.h"
#include "data/catalogue.h"
#include "data/resident_resource_loader.h"
#include "data/sound/mw_sound_acc.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_mobile.h"
#include "engine/platform/application.h"
#include "framework/data/fw_data_table_loader.h"
#include "framework/input/fw_input_manager.h"
#include "framework/media/assets/fw_aas_manager.h"
#include "framework/media/render/fw_quality_settings.h"
#include "framework/media/sound/fw_mw_def.h"
#include "framework/util/fw_file.h"
#include "messages/popup/popup_messages.h"
#include "messages/screens/director_params.h"
#include "messages/system/application_messages.h"
#include "player_data/save/app_save_data.h"
#include "player_data/save/app_save_data_manager.h"
#include "services/web_api/web_http.h"
#include "ui/ui_sd_def.h"

namespace tide {

TIDE_TYPE(AppManager);

namespace {

// Dereferences what it gets without a null check, so the save data has to exist by the time of the
// call; processLoadWaitApp() waits for the save manager before the boot date is written through
// here.
MobileApplicationSaveData& applicationPack() {
    return *AppSaveDataManager::getAppSaveData()->getMobileApplication();
}

/// Says what kept the save from the disk: no room, a folder that may not be written, or something in its place.
std::string storageFaultText(Storage::Fault fault) {
    // A fault without a case of its own, such as a full disk, falls to the default and gets the
    // shortage text.
    switch (fault) {
        case Storage::Fault::ReadOnly: return localText("Ui_Save_ReadOnly_Text");
        case Storage::Fault::NotAFile: return localText("Ui_Save_NotAFile_Text");
        case Storage::Fault::Other: return localText("Ui_Save_Failed_Text");
        default: return localText(TextGameMobile::Mobile_LackStorage_Text);
    }
}

void showStorageShortage() {
    // The title stays the same whatever the fault; the message follows the last write fault as it
    // stands when the popup is raised.
    AppMobileCommonPopupUICtrlMessage::startPopupIn({
        .titleText = localText(TextGameMobile::Mobile_LackStorage_Title),
        .msgText = storageFaultText(FwFile::lastWriteFault()),
        .action = Action::unowned(Application::quit),
        .mode = PopupParam::Mode::System,
    });
}

/// Once, as the new game is first saved: the old save was set aside, and where it is.
void showUnreadableSaveKept(const std::filesystem::path& kept) {
    AppMobileCommonPopupUICtrlMessage::startPopupIn({
        .titleText = localText("Ui_Save_Unreadable_Title"),
        .msgText = localText("Ui_Save_Unreadable_Text", kept.string()),
        .mode = PopupParam::Mode::System,
    });
}

}  // namespace

void AppManager::processAwakeApp() {
    addComponent<AppSaveDataManager>();
    // The list has to be filled before contains() looks for the start-up screen in it.
    StartUp::addDirectors(getSceneDirectorDef());
    // Until the game has a start-up screen, it opens on the framework's own.
    const bool hasStartingScreen = getSceneDirectorDef().contains(AppSceneDirectorType::Starting);
    // This is a default: startOnScreen() can still put another screen in its place.
    setSceneDirectorTypeForGameStart(hasStartingScreen ? FwSceneDirectorType(AppSceneDirectorType::Starting)
                                                       : SysSceneDirectorType::LocalizationTest);
}

void AppManager::processPreLoadApp() {
    _localisedResidents.load();
    _permanentResidents.load();
    addComponent<WebAPI::WebHttp>();
    DataTableCatalogue::loadAllData();
    FwMwDef::loadAcfFile();
}

bool AppManager::processPreLoadWaitApp() {
    // Once the loader has finished, tables that are still not loaded will not arrive, so the game
    // stops with a reason instead of waiting for ever.
    if (FwDataTableLoader::Instance()->isLoadFinish() && !DataTableCatalogue::isStartUpDataLoaded())
        Application::fail("Its tables are damaged. Start it with ./run, which bakes them again.");
    return DataTableCatalogue::isStartUpDataLoaded() && _localisedResidents.isLoaded() &&
           _permanentResidents.isLoaded() && WebAPI::WebHttp::Instance()->isScriptReady();
}

void AppManager::processLoadApp() {
    // The dictionary comes first, so that the residents and services set up below can look up
    // their words.
    DataTableTextManager::setupTextDict();
    _localisedResidents.setup();
    _permanentResidents.setup();
    FwFile::onStorageShortage().add({this, showStorageShortage});
    FwSaveDataManager::onUnreadableKept().add({this, showUnreadableSaveKept});
    FwInputManager::Instance()->setBackKeyGuard({this, swallowBackKeyInTutorial});
    StartUp::addServices(object());
}

// Holds the start back until the save manager is ready, since the next step writes the boot date
// into the save.
bool AppManager::processLoadWaitApp() {
    return AppSaveDataManager::Instance()->isScriptReady();
}

void AppManager::processInitializeApp() {
    UISDDef::sd_applyOptionSettingValue();
    FwQualitySettings::changeVSyncCountByFps(UISDDef::sd_getOptionFrameRate());
    applicationPack().updateBootDate();
}

bool AppManager::stateTransitionInApp() {
    return ResidentResourceLoader::isLoadEndCommon();
}

bool AppManager::isInGameApp(FwSceneDirectorType type) const {
    return type == AppSceneDirectorType::FishingArcade;
}

void AppManager::changeBackGroundApp(bool isBackGround) {
    if (isBackGround) {
        AppMobileApplicationStateMessage::sendMsg_ApplicationStateStartSleep();
        // The sleep is recorded before quitApp(), so that the save attempted there already holds
        // it.
        applicationPack().startSleep();
        // A phone may end a game in the background without another word.
        quitApp();
    } else {
        AppMobileApplicationStateMessage::sendMsg_ApplicationStateRecoverySleep();
        applicationPack().recoverySleep();
    }
}

// Runs at each move to the background too, so it can happen several times in one session and must
// leave the game able to go on. The quit date is set before trySave() so that it is part of what
// is written.
void AppManager::quitApp() {
    AppMobileApplicationStateMessage::sendMsg_ApplicationStateQuitApplication();
    applicationPack().updateQuitDate();
    AppSaveDataManager::trySave();
}

FwAppManager::Languages AppManager::getStoredLanguagesApp() const {
    return {UISDDef::sd_getLang(), UISDDef::sd_getVoiceLang()};
}

// The voice sheets stay loaded when only the text language changes.
void AppManager::unloadLanguageApp(bool isVoiceChanged) {
    _localisedResidents.unload();
    if (isVoiceChanged)
        MwSoundAcc::unloadLocalizedSheets();
}

// Only starts the loads. The step goes back to Texts so that finishLanguageApp(), polled
// afterwards, begins at the first one.
void AppManager::reloadLanguageApp(bool isVoiceChanged) {
    if (isVoiceChanged)
        MwSoundAcc::loadLocalizedSheets();
    DataTableCatalogue::reloadLocalisedData();
    _languageStep = LanguageStep::Texts;
}

// Polled until it answers true. The steps are separate tests, not else branches, so one call can
// pass through several of them when their loads are already done.
bool AppManager::finishLanguageApp() {
    if (_languageStep == LanguageStep::Texts && DataTableCatalogue::isTextLoaded()) {
        // Cleared before it is filled again, so that no entry of the former language is left
        // behind.
        DataTableTextManager::clearTextDict();
        DataTableTextManager::setupTextDict();
        // Sent after the dictionary is rebuilt, so that a receiver that looks up its words at once
        // gets the new language.
        AppChangeLangMessage().send();
        _languageStep = LanguageStep::OtherAssets;
    }
    if (_languageStep == LanguageStep::OtherAssets && FwAASManager::Instance()->isAllLoaded()) {
        _localisedResidents.load();
        _languageStep = LanguageStep::Residents;
    }
    // The step stays at Residents after the answer true, so the polling has to end there: another
    // call would set the residents up a second time.
    if (_languageStep != LanguageStep::Residents || !_localisedResidents.isLoaded())
        return false;
    _localisedResidents.setup();
    return true;
}

}  // namespace tide
