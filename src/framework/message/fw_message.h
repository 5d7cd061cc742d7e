#pragma once

#include <algorithm>
#include <span>
#include <type_traits>
#include <typeinfo>

#include "engine/core/callback.h"

namespace tide {

/// Base of all messages. A message goes to the handlers of its exact class, at once, in the order they were attached.
/// It is passed by reference, so a handler can write an answer into it.
struct FwMessage {
    FwMessage() = default;
    FwMessage(const FwMessage&) = default;
    FwMessage& operator=(const FwMessage&) = default;
    virtual ~FwMessage() = default;

    /// False when no handler was ever attached for the class, or the application is quitting.
    static bool sendMessage(FwMessage& message);
    static bool sendMessage(FwMessage&& message) { return sendMessage(message); }
    bool send() { return sendMessage(*this); }

    /// Sends a question and hands it back with its answer.
    template <class Message>
    static Message ask(Message question) {
        question.send();
        return question;
    }
};

/// The message bus. A handler is dropped when its owner goes; scripts attach theirs with FwScriptBase::listen.
/// A handler attached during a delivery first hears the next message; one detached during it is not called.
class FwMessagingSystemManager {
public:
    /// False when this owner's method is attached already.
    template <class Owner, class Class, class R, class Message>
    static bool attachListener(Owner* owner, R (Class::*handler)(Message&)) {
        return attachListener<std::remove_const_t<Message>>({owner, handler});
    }
    template <class Owner, class Class, class R, class Message>
    static bool detachListener(Owner* owner, R (Class::*handler)(Message&)) {
        return detachListener<std::remove_const_t<Message>>({owner, handler});
    }

    /// For any callback: `attachListener<TimeUpMessage>({this, [](TimeUpMessage&) {}})`.
    template <class Message>
    static bool attachListener(const Callback<void(Message&)>& handler) {
        Channel* channel = find(typeid(Message));
        if (!channel)
            channel = open(typeid(Message), std::make_unique<ChannelOf<Message>>());
        return static_cast<ChannelOf<Message>*>(channel)->handlers.add(handler);
    }
    template <class Message>
    static bool detachListener(const Callback<void(Message&)>& handler) {
        Channel* channel = find(typeid(Message));
        return channel && static_cast<ChannelOf<Message>*>(channel)->handlers.remove(handler);
    }

    /// Whether anyone listens for the class now: a panel that a sender waits for may not be there.
    template <class Message>
    static bool hasListener() {
        const Channel* channel = find(typeid(Message));
        return channel && !static_cast<const ChannelOf<Message>*>(channel)->handlers.empty();
    }

    /// The same, leaving out the handlers of these owners: whether anybody else would hear a message.
    template <class Message>
    static bool hasListenerBesides(std::span<const Object* const> owners) {
        const Channel* channel = find(typeid(Message));
        return channel && static_cast<const ChannelOf<Message>*>(channel)->handlers.anyListener([&](const auto& held) {
            return std::ranges::find(owners, held.getOwner().get()) == owners.end();
        });
    }

    /// Nothing is delivered from here on: the application is quitting.
    static void close();

private:
    friend struct FwMessage;
    struct Bus;

    struct Channel {
        virtual ~Channel() = default;
        virtual void deliver(FwMessage& message) = 0;
    };
    template <class Message>
    struct ChannelOf final : Channel {
        void deliver(FwMessage& message) override { handlers(static_cast<Message&>(message)); }
        Event<Message&> handlers;
    };

    static Channel* find(const std::type_info& type);
    static Channel* open(const std::type_info& type, std::unique_ptr<Channel> channel);
};

}  // namespace tide
