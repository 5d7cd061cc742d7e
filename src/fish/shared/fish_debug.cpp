/*
 * Holds a message in a component on a scene object, counts its delay down by game time on each
 * update, then sends it; a null message means nothing is pending.
 */
#include "fish/shared/fish_debug.h"

#include "engine/core/types.h"
#include "engine/scene/scene_object.h"
#include "framework/script/fw_game_time.h"

namespace tide::FishDebug {

TIDE_TYPE(TimeOutMessage);

void TimeOutMessage::reserve(SceneObject* sceneObject, std::shared_ptr<FwMessage> message, float time,
                             std::string consoleLog) {
    if (!sceneObject)
        return;
    const Ref<TimeOutMessage> timer = sceneObject->safeAddComponent<TimeOutMessage>();
    timer->_msg = std::move(message);
    timer->_remainingTime = time;
    timer->_consoleLog = std::move(consoleLog);
}

void TimeOutMessage::cancel(SceneObject* sceneObject) {
    if (const Ref<TimeOutMessage> timer = sceneObject ? sceneObject->getComponent<TimeOutMessage>() : nullptr)
        timer->_msg.reset();
}

void TimeOutMessage::onUpdate() {
    if (!_msg)
        return;
    _remainingTime -= FwGameTime::getDeltaTime();
    if (_remainingTime < 0) {
        // Moving the pointer out leaves _msg null before the send, so isWaiting is already false
        // while the message is handled.
        const std::shared_ptr<FwMessage> due = std::move(_msg);
        due->send();
    }
}

}  // namespace tide::FishDebug
