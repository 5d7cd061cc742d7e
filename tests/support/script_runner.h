#pragma once

#include "engine/scene/component.h"
#include "framework/script/fw_game_time.h"
#include "framework/script/fw_script_manager.h"

namespace tide {

/// Steps the scripts of a test's world each frame, as the application root does in the game.
class ScriptRunner final : public Component {
    void onAwake() override { requestFrameCalls(); }
    void onUpdate() override {
        FwGameTime::update();
        FwScriptManager::Instance().registerReserveScript();
        FwScriptManager::Instance().updateScriptPrepare();
        FwScriptManager::Instance().callUpdate(UpdateType::Update);
    }
    void onLateUpdate() override {
        FwScriptManager::Instance().callUpdate(UpdateType::LateUpdate);
        FwScriptManager::Instance().callUpdate(UpdateType::LastUpdate);
    }
};

}  // namespace tide
