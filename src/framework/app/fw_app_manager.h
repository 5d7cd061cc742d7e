#pragma once

#include <string>

#include "engine/core/async.h"
#include "framework/media/archive/fw_android_app_bundle.h"
#include "framework/scene/fw_scene_director_def.h"
#include "framework/script/fw_script_singleton_base.h"
#include "framework/script/fw_state_controller.h"
#include "framework/system/fw_lang.h"
#include "framework/util/fw_timer.h"

namespace tide {

/// The application root: the one script that the engine calls. It runs every other script, boots the game, changes
/// screens behind a mask, and hears the application go to the background and quit.
///
/// What the game loads and starts is left to the hooks whose names end in "App".
class FwAppManager : public FwScriptSingletonBase<FwAppManager> {
public:
    /// The phases of a screen change. Update is the time between two changes.
    TIDE_MEMBER_ENUM(AppState, int32_t, TransitionIn, Cleanup, SceneDirectorBuild, TransitionOut, Update);

    // The screens there are, and the first one; both can be changed until the boot has loaded.
    FwSceneDirectorDef& getSceneDirectorDef() { return _sceneDirectorDef; }
    void setSceneDirectorTypeForGameStart(FwSceneDirectorType type) { _sceneDirectorTypeForGameStart = type; }

    // The current screen. For a part of each change there is no director.
    bool isDirectorExist() const { return static_cast<bool>(_currentSceneDirector); }
    /// The first screen's type while there is no director.
    FwSceneDirectorType getCurrentSceneDirectorType() const;
    FwSceneDirectorType getPrevSceneDirectorType() const;
    bool isCurrentDummySceneDirector() const { return getCurrentSceneDirectorType() == SysSceneDirectorType::Dummy; }
    bool isInGame() const { return isDirectorExist() && isInGameApp(getCurrentSceneDirectorType()); }

    // The change that is running, or else the last one.
    AppState getAppState() const { return _stateCtrl.getCurrentState(); }
    FwSysDef::SceneMask getTransitionSceneMask() const;
    bool isImmediateTransitionSceneMask() const {
        return getTransitionSceneMask() == FwSysDef::SceneMask::StartingFade;
    }

    /// Switches to the stored text and voice languages over the next frames, if they are not the current ones.
    void applyLangSetting();
    bool isFinishApplyLang() const { return _isFinishApplyLang; }

    // The page that the web view last loaded, for the popup that waits for a callback address.
    const std::string& getNowURL() const { return _nowUrl; }
    void setNowURL(std::string url) { _nowUrl = std::move(url); }

    // The addresses of the legal pages, from the settings.
    static std::string getURL_TermsOfService();
    static std::string getURL_PrivacyPolicy();
    static std::string getURL_AddNotice();
    static std::string getURL_GlobalConsent();
    static std::string getURL_AgreeModuleCallback();

    FwAndroidAppBundle& getAndroidAppBundle() { return _androidAppBundle; }

    void describe(Fields& fields) override;

protected:
    struct Languages {
        FwLang::Lang text = FwLang::getCurrentLang();
        FwLang::Lang voice = FwLang::getCurrentVoiceLang();

        bool operator==(const Languages&) const = default;
    };

    // The boot, in order. A test that answers false is asked again next frame.
    virtual void processAwakeApp() = 0;
    /// Assets can be loaded from here on.
    virtual void processPreLoadApp() = 0;
    virtual bool processPreLoadWaitApp() = 0;
    virtual void processLoadApp() = 0;
    virtual bool processLoadWaitApp() = 0;
    virtual void processInitializeApp() = 0;
    /// Whether the covered screen may be taken down.
    virtual bool stateTransitionInApp() { return true; }

    /// Whether the screen is a play.
    virtual bool isInGameApp(FwSceneDirectorType type) const = 0;

    // The application's life cycle. Every singleton is still there when quitApp runs.
    virtual void changeBackGroundApp(bool isBackGround) = 0;
    virtual void quitApp() = 0;

    // A change of language, in order.
    virtual Languages getStoredLanguagesApp() const = 0;
    virtual void unloadLanguageApp(bool isVoiceChanged) = 0;
    /// The new languages are current and their archives are bound.
    virtual void reloadLanguageApp(bool isVoiceChanged) = 0;
    /// Called every frame until it answers true.
    virtual bool finishLanguageApp() = 0;

private:
    /// Seconds over which all sound fades when a screen is left, and after which it is unloaded.
    static constexpr float SoundStopTime = 0.25f;
    static constexpr float SoundUnloadTime = 0.35f;

    enum class PreLoadStep { AssetSystem, SoundArchive, Content, Done };

    void onUpdate() override;
    void onLateUpdate() override;
    void onFixedUpdate() override;
    void onApplicationFocus(bool hasFocus) override { changeBackGround(!hasFocus); }
    void onApplicationPause(bool isPaused) override { changeBackGround(isPaused); }
    /// The root stays available while the application quits.
    void onApplicationQuit() override {}

    void processAwake() override;
    bool processPreLoadWait() override;
    void processLoad() override;
    bool processLoadWait() override { return processLoadWaitApp(); }
    void processInitialize() override;
    void processUpdate() override { _stateCtrl.update(); }

    void initSceneDirectorObject();
    void startAssetPackCopy();
    void changeBackGround(bool isBackGround);
    Routine changeLanguage();

    // The screen change: fw_app_manager_transition.cpp.
    void registerTransitionStates();
    void stateTransitionIn(int step);
    void stateCleanup(int step);
    void stateSceneDirectorBuild(int step);
    void stateTransitionOut(int step);
    /// Whether the screen that is ready behind the mask may be uncovered, asked once a frame.
    bool isComingScreenWhole();
    void stateUpdate();
    void tearDownScreen();

    FwSceneDirectorDef _sceneDirectorDef;
    FwSceneDirectorType _sceneDirectorTypeForGameStart;
    FwStateController<AppState> _stateCtrl{AppState::SceneDirectorBuild};
    Ref<SceneObject> _sceneDirectorObject;
    Ref<FwSceneDirectorBase> _currentSceneDirector;
    FwSceneDirectorInitParam::Ptr _sceneDirectorInitParam;
    FwTimer _soundStopTimer;
    int _framesBehindMask = 0;           ///< Since the coming screen was ready behind the mask...
    int _framesWholeBehindMask = 0;      ///< ...and since it has been whole, in a row.
    int64_t _framesDrawnBehindMask = 0;  ///< The frames that the graphics had begun at the last look.

    Ref<SceneObject> _appMask;  ///< An optional cover, shown until the boot is over.
    FwAndroidAppBundle _androidAppBundle;
    PreLoadStep _preLoadStep = PreLoadStep::AssetSystem;
    bool _isBackGround = false;
    bool _isFinishApplyLang = true;
    std::string _nowUrl;
};

}  // namespace tide
