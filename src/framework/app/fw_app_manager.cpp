/*
 * Drives the other scripts from the engine's frame callbacks and takes the game through its boot.
 * The boot prepares the screen-change states and the object that carries the directors, waits for
 * assets and sound archives in fixed steps, then leaves the first screen's parameter in
 * _sceneDirectorInitParam, where the state machine run by processUpdate picks it up. Beside the
 * boot, focus and pause are folded into one background flag, and a language change runs as a
 * routine over several frames.
 */
#include "framework/app/fw_app_manager.h"

#include "engine/platform/application.h"
#include "engine/platform/platform.h"
#include "engine/platform/settings.h"
#include "framework/media/archive/fw_aas_file_loader.h"
#include "framework/media/assets/fw_aas_manager.h"
#include "framework/media/sound/fw_mw_audio_manager.h"
#include "framework/script/fw_game_time.h"
#include "framework/script/fw_script_manager.h"
#include "framework/ui/fw_ui_manager.h"

namespace tide {

void FwAppManager::applyLangSetting() {
    // The flag is also the lock: a call during a change finds it false and starts no second
    // routine. The running one reads the stored languages again before it ends, with no wait
    // between that last look and setting the flag, so the later choice is still applied.
    if (std::exchange(_isFinishApplyLang, false))
        Routine::start(this, changeLanguage());
}

std::string FwAppManager::getURL_TermsOfService() {
    return platform().settings().text("termsUrl");
}

std::string FwAppManager::getURL_PrivacyPolicy() {
    return platform().settings().text("privacyUrl");
}

std::string FwAppManager::getURL_AddNotice() {
    return platform().settings().text("advertNoticeUrl");
}

std::string FwAppManager::getURL_GlobalConsent() {
    return platform().settings().text("globalConsentUrl");
}

std::string FwAppManager::getURL_AgreeModuleCallback() {
    return platform().settings().text("consentCallbackUrl");
}

void FwAppManager::describe(Fields& fields) {
    FwScriptSingletonBase::describe(fields);
    fields("_appMask", _appMask);
}

void FwAppManager::onUpdate() {
    FwGameTime::update();
    FwScriptManager& scripts = FwScriptManager::Instance();
    scripts.registerReserveScript();
    scripts.updateScriptPrepare();
    scripts.callUpdate(UpdateType::Update);
}

void FwAppManager::onLateUpdate() {
    FwScriptManager::Instance().callUpdate(UpdateType::LateUpdate);
    FwScriptManager::Instance().callUpdate(UpdateType::LastUpdate);
}

void FwAppManager::onFixedUpdate() {
    FwScriptManager::Instance().callUpdate(UpdateType::FixedUpdate);
}

void FwAppManager::processAwake() {
    FwScriptSingletonBase::processAwake();
    // The base may have condemned this instance, which then must not ask for frame calls or hook
    // the quit event.
    if (isBeingDestroyed())
        return;
    setScriptKind(ScriptKind::AppManager);
    requestFrameCalls();
    // This event comes before any component hears of the quit, so the save does not depend on their order.
    Application::onQuit().add({this, &FwAppManager::quitApp});
    object().keepAcrossScenes();
    if (_appMask)
        _appMask->setActive(true);

    FwSysDef::awake();
    registerTransitionStates();
    initSceneDirectorObject();
    processAwakeApp();
    startAssetPackCopy();
}

// Moves at most one step per call and answers true only from Done, so even with everything ready
// it takes four calls. The sound archives are bound only after the asset system is ready, and
// processPreLoadApp runs once, on leaving SoundArchive.
bool FwAppManager::processPreLoadWait() {
    switch (_preLoadStep) {
        case PreLoadStep::AssetSystem:
            if (FwAASManager::Instance()->isScriptReady()) {
                FwMwAudioManager::Instance()->startPakBind();
                _preLoadStep = PreLoadStep::SoundArchive;
            }
            return false;
        case PreLoadStep::SoundArchive:
            if (FwMwAudioManager::Instance()->isPakBinded()) {
                processPreLoadApp();
                _preLoadStep = PreLoadStep::Content;
            }
            return false;
        case PreLoadStep::Content:
            if (processPreLoadWaitApp())
                _preLoadStep = PreLoadStep::Done;
            return false;
        case PreLoadStep::Done: break;
    }
    return true;
}

void FwAppManager::processLoad() {
    _sceneDirectorInitParam = std::make_shared<FwSceneDirectorInitParam>(_sceneDirectorTypeForGameStart);
    processLoadApp();
}

void FwAppManager::processInitialize() {
    processInitializeApp();
    // Without the object the updates stay off, because the build state dereferences it to add a
    // director.
    setUpdateFlag(UpdateType::Update, static_cast<bool>(_sceneDirectorObject));
    // The black mask goes up at once and before the boot cover is destroyed, so nothing shows
    // between them. The first screen's TransitionOut lifts it.
    FwUIManager::Instance()->startMaskIn(FwSysDef::SceneMask::Black, true, 0, false);
    if (_appMask)
        _appMask->destroy();
}

void FwAppManager::initSceneDirectorObject() {
    _sceneDirectorObject = World::get().findWithTag("SceneDirector");
    // Each screen's director is added to this one object, so it has to outlive the unloading of
    // all scenes in tearDownScreen.
    if (_sceneDirectorObject)
        _sceneDirectorObject->keepAcrossScenes();
    else
        Application::fail("The entry scene has no object tagged \"SceneDirector\".");
}

void FwAppManager::startAssetPackCopy() {
    if (!FwAndroidAppBundle::IsNeedExtFileCheck())
        return _androidAppBundle.SkipCopyRequireFiles();
    Routine::start(&_androidAppBundle, _androidAppBundle.ExtractAssetPackDatasets());
    FwAndroidAppBundle::UnneedExtFileCheck();
}

void FwAppManager::changeBackGround(bool isBackGround) {
    // Losing the focus and being paused usually come together, and are one event to the game.
    if (std::exchange(_isBackGround, isBackGround) != isBackGround)
        changeBackGroundApp(isBackGround);
}

// A default Languages holds the current pair, so the loop runs until the stored pair equals it.
Routine FwAppManager::changeLanguage() {
    // The stored languages may change again while a change runs.
    for (Languages wanted = getStoredLanguagesApp(); wanted != Languages{}; wanted = getStoredLanguagesApp()) {
        // Compared before the voice language is set below; afterwards the two would be equal and
        // the voices would not count as changed.
        const bool isVoiceChanged = wanted.voice != FwLang::getCurrentVoiceLang();
        unloadLanguageApp(isVoiceChanged);
        FwLang::setCurrentLang(wanted.text);
        FwLang::setCurrentVoiceLang(wanted.voice);
        FwAASManager::Instance()->clearAASLabelCache();

        FwAASFileLoader::Instance()->reBindLocalize();
        while (!FwAASFileLoader::Instance()->isAllBinded())
            co_await NextFrame;
        reloadLanguageApp(isVoiceChanged);
        while (!finishLanguageApp())
            co_await NextFrame;
    }
    _isFinishApplyLang = true;
}

}  // namespace tide
