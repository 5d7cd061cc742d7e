#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/global.h"
#include "engine/scene/component.h"
#include "framework/message/fw_message.h"

namespace tide {

class SceneObject;

/// Aids for looking into the fish while developing them. The logs say nothing in a build for players.
namespace FishDebug {

// Each of these does nothing here.
template <class... Args>
void log(std::string_view, const Args&...) {}
template <class... Args>
void logWarning(std::string_view, const Args&...) {}
template <class... Args>
void logError(std::string_view, const Args&...) {}
template <class... Args>
void logSync(std::string_view, const Args&...) {}
template <class... Args>
void logFormat(std::string_view, const Args&...) {}
template <class... Args>
void logWarningFormat(std::string_view, const Args&...) {}
template <class... Args>
void logErrorFormat(std::string_view, const Args&...) {}
template <class... Args>
void logSyncFormat(std::string_view, const Args&...) {}

inline void invoke(const std::function<void()>& action) {
    action();
}

/// One T for the whole run, made on first use.
template <class T>
struct Singleton {
    static void invoke(const std::function<void(T&)>& action) { action(global<T>()); }
};

/// Sends a message once a delay on the game's clock has passed, unless it is cancelled first.
class TimeOutMessage final : public Component {
public:
    static void reserve(SceneObject* sceneObject, std::shared_ptr<FwMessage> message, float time,
                        std::string consoleLog = {});
    static void cancel(SceneObject* sceneObject);
    bool isWaiting() const { return static_cast<bool>(_msg); }

private:
    void onAwake() override { requestFrameCalls(); }
    void onUpdate() override;

    std::shared_ptr<FwMessage> _msg;
    float _remainingTime = 5;
    std::string _consoleLog;
};

}  // namespace FishDebug
}  // namespace tide
