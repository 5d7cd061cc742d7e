/*
 * Brings a script through its loading states in process(), then has FwScriptManager file it under
 * its update phases. Changes of kind or flags before that are only recorded, since the last
 * loading step files the script with all its flags; later ones refile it at once.
 */
#include "framework/script/fw_script_base.h"

#include <bit>
#include <utility>

#include "framework/script/fw_script_manager.h"

namespace tide {

void FwScriptBase::onAwake() {
    _scriptUniqueId = FwScriptManager::Instance().addScript(*this);
    processAwake();
}

void FwScriptBase::onDestroy() {
    processOnDestroy();
}

bool FwScriptBase::process() {
    using enum ScriptProcess;
    // Each test looks at the state that the one before may have set, so a script whose tests all
    // answer true goes from Started to Update in one call. A false answer leaves the state as it
    // is, and the next call resumes there.
    if (_scriptProcess == Started && processStart()) {
        _scriptProcess = PreLoad;
        processPreLoad();
        _scriptProcess = PreLoadWait;
    }
    if (_scriptProcess == PreLoadWait && processPreLoadWait()) {
        _scriptProcess = Load;
        processLoad();
        callbackLoadStarted();
        _scriptProcess = LoadWait;
    }
    if (_scriptProcess == LoadWait && processLoadWait()) {
        callbackLoadFinish();
        _scriptProcess = Preparation;
    }
    if (_scriptProcess == Preparation && processPreparation()) {
        _scriptProcess = Initialize;
        processInitialize();
        _scriptProcess = Update;
        FwScriptManager::Instance().refile(*this, _updateFlag);
    }
    return isScriptReady();
}

void FwScriptBase::setScriptKind(ScriptKind kind) {
    // The exchange stores the new kind in either case; refiling is left out if it is unchanged or
    // the script is still loading.
    if (kind != std::exchange(_scriptKind, kind) && isScriptReady())
        FwScriptManager::Instance().refile(*this, _updateFlag);
}

void FwScriptBase::setUpdateFlag(UpdateType type, bool isOn) {
    if (isOn == isUpdateFlagOn(type))
        return;
    _updateFlag ^= FwScriptDef::updateTypeToFlag(type);
    if (isScriptReady())
        FwScriptManager::Instance().refile(*this, FwScriptDef::updateTypeToFlag(type));
}

int FwScriptBase::getRegisterUpdateMethodCount() const {
    return std::popcount(_updateFlag);
}

void FwScriptBase::pauseScript(bool isPause) {
    if (_isPauseNG)
        return;
    if (isPause) {
        // The callback marks only the first pause and the last resume: two pauses and two resumes
        // call it once with true and once with false.
        if (_pauseCount == 0)
            callbackPauseScript(true);
        ++_pauseCount;
    } else if (_pauseCount > 0 && --_pauseCount == 0) {
        callbackPauseScript(false);
    }
}

bool FwScriptBase::forceResumePause() {
    if (std::exchange(_pauseCount, 0) == 0)
        return false;
    callbackPauseScript(false);
    return true;
}

void FwScriptBase::setPauseNG(bool isNG) {
    // pauseScript() now ignores resumes too, so a count left standing would keep the script
    // paused; forceResumePause() clears it.
    _isPauseNG = isNG;
    if (isNG)
        forceResumePause();
}

void FwScriptBase::setSceneObjectActive(bool isActive) {
    object().setActive(isActive);
    callbackActiveChanged(isActive);
}

}  // namespace tide
