/*
 * Latches the first press of Escape or B and sends the request for the developer menu once,
 * however many frames `update` is still called.
 */
#include "messages/screens/developer_menu_return.h"

#include "engine/input/input.h"
#include "framework/input/fw_input_manager.h"
#include "framework/scene/fw_scene_director_message.h"
#include "messages/screens/director_params.h"

namespace tide {

bool DeveloperMenuReturn::update() {
    if (!_isLeaving && isBackPressed()) {
        _isLeaving = true;
        returnToMenu();
    }
    return _isLeaving;
}

bool DeveloperMenuReturn::isBackPressed() {
    const Ref<FwInputManager> input = FwInputManager::Instance();
    // The key is read without the manager, so Escape works even while no input manager exists.
    return Input::wasPressed(Key::Escape) || (input && input->isAnyPushed(FwInputDef::Button::B));
}

void DeveloperMenuReturn::returnToMenu() {
    FwSceneDirectorMessage::sendMsg_setupEndSceneDirector(AppDeveloperMenuSceneDirectorInitParam());
}

}  // namespace tide
