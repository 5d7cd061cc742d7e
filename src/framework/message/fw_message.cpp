/*
 * Keeps a global table with one channel per message class and hands each message to its channel. A
 * channel outlives its handlers, so sending can succeed with nobody listening.
 */
#include "framework/message/fw_message.h"

#include <typeindex>
#include <unordered_map>

#include "engine/core/global.h"

namespace tide {

struct FwMessagingSystemManager::Bus {
    std::unordered_map<std::type_index, std::unique_ptr<Channel>> listenerDict;
    bool isClosed = false;
};

bool FwMessage::sendMessage(FwMessage& message) {
    // Through the reference, typeid gives the object's real class, as FwMessage has virtual
    // functions.
    auto* channel = FwMessagingSystemManager::find(typeid(message));
    if (!channel || global<FwMessagingSystemManager::Bus>().isClosed)
        return false;
    channel->deliver(message);
    return true;
}

void FwMessagingSystemManager::close() {
    global<Bus>().isClosed = true;
}

FwMessagingSystemManager::Channel* FwMessagingSystemManager::find(const std::type_info& type) {
    const auto& channels = global<Bus>().listenerDict;
    const auto found = channels.find(type);
    return found == channels.end() ? nullptr : found->second.get();
}

FwMessagingSystemManager::Channel* FwMessagingSystemManager::open(const std::type_info& type,
                                                                  std::unique_ptr<Channel> channel) {
    // Meant for a class that has no channel yet: an existing one would be destroyed along with its
    // handlers.
    return (global<Bus>().listenerDict[type] = std::move(channel)).get();
}

}  // namespace tide
