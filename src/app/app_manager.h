/*
 * Declares the game's overrides of the framework's application steps, with the resident content
 * split in two so that a change of language replaces just the part that has words in it.
 */
#pragma once

#include "app/start_up.h"
#include "framework/app/fw_app_manager.h"

namespace tide {

/// Tidecast's application root: what the game loads, starts and saves at each of the framework's steps.
class AppManager final : public FwAppManager {
private:
    // In the order in which finishLanguageApp() passes through them.
    enum class LanguageStep { Texts, OtherAssets, Residents };

    void processAwakeApp() override;
    void processPreLoadApp() override;
    bool processPreLoadWaitApp() override;
    void processLoadApp() override;
    bool processLoadWaitApp() override;
    void processInitializeApp() override;
    bool stateTransitionInApp() override;

    bool isInGameApp(FwSceneDirectorType type) const override;
    void changeBackGroundApp(bool isBackGround) override;
    void quitApp() override;

    Languages getStoredLanguagesApp() const override;
    void unloadLanguageApp(bool isVoiceChanged) override;
    void reloadLanguageApp(bool isVoiceChanged) override;
    bool finishLanguageApp() override;

    // Built with the application root from the StartUp lists; nothing is requested before load().
    ResidentContent _localisedResidents{StartUp::localisedResidents()};
    ResidentContent _permanentResidents{StartUp::permanentResidents()};
    // Has a meaning only from reloadLanguageApp() until finishLanguageApp() answers true.
    LanguageStep _languageStep = LanguageStep::Texts;
};

}  // namespace tide
