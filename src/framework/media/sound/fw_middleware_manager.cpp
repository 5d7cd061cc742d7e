/*
 * Adds the bind request updater on waking, then holds loading back until the app's required files
 * are copied and the audio manager is ready.
 */
#include "framework/media/sound/fw_middleware_manager.h"

#include "engine/core/types.h"
#include "framework/app/fw_app_manager.h"
#include "framework/media/archive/fw_mw_bind_request.h"
#include "framework/media/sound/fw_mw_audio_manager.h"

namespace tide {

TIDE_TYPE(FwMiddlewareManager);

void FwMiddlewareManager::processAwake() {
    FwScriptSingletonBase::processAwake();
    safeAddComponent<FwMwBindRequestUpdater>();
}

bool FwMiddlewareManager::processLoadWait() {
    const auto root = FwAppManager::Instance();
    // With no app manager, there is no copy to wait for.
    if (root && !root->getAndroidAppBundle().IsCopyEndRequireFiles())
        return false;
    const auto audio = FwMwAudioManager::Instance();
    return audio && audio->isScriptReady();
}

}  // namespace tide
