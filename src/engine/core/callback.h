#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/ref.h"

namespace tide {

template <class Signature>
class Callback;

/// A function together with the object it belongs to: `{this, &Popup::onClose}` or `{this, [this] { close(); }}`.
///
/// Calling one that is empty, or whose owner is gone, does nothing and answers R{}. The function may destroy its owner
/// or replace the callback while it runs. A member function may leave out all the arguments.
template <class R, class... Args>
class Callback<R(Args...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Owner, class F>
    Callback(Owner* owner, F function) : _owner(owner), _owned(true) {
        if constexpr (std::is_member_function_pointer_v<F>) {
            static_assert(sizeof function <= sizeof _method);
            std::memcpy(_method.data(), &function, sizeof function);
            _function = std::make_shared<Function>([owner, function]([[maybe_unused]] Args... args) -> R {
                if constexpr (std::is_invocable_v<F, Owner*, Args...>)
                    return static_cast<R>((owner->*function)(std::forward<Args>(args)...));
                else
                    return static_cast<R>((owner->*function)());
            });
        } else {
            _function = std::make_shared<Function>(std::move(function));
        }
    }
    template <class Owner, class F>
    Callback(const Ref<Owner>& owner, F function) : Callback(owner.get(), std::move(function)) {}

    /// For a function that depends on no object's life.
    template <class F>
    static Callback unowned(F function) {
        Callback callback;
        callback._function = std::make_shared<Function>(std::move(function));
        return callback;
    }

    explicit operator bool() const { return _function && (!_owned || _owner); }
    Ref<const Object> getOwner() const { return _owner; }

    R operator()(Args... args) const {
        if (!*this)
            return R();
        const auto running = _function;
        return (*running)(std::forward<Args>(args)...);
    }

    /// Equal when made from the same owner and member function, or copied from one another.
    bool operator==(const Callback& other) const {
        return _function == other._function ||
               (_method != Method{} && _method == other._method && _owner == other._owner);
    }

private:
    using Function = std::function<R(Args...)>;
    using Method = std::array<uintptr_t, 2>;

    std::shared_ptr<const Function> _function;
    Ref<const Object> _owner;
    Method _method{};
    bool _owned = false;
};

using Action = Callback<void()>;

/// A list of callbacks, called in the order they were added. One added during a call waits for the next call; one
/// removed during a call is not reached. A listener may destroy the event itself.
template <class... Args>
class Event {
public:
    using Listener = Callback<void(Args...)>;

    /// False when the listener is there already.
    bool add(Listener listener) {
        if (contains(listener))
            return false;
        rebuild([](const Entry&) { return true; });
        _entries->push_back(std::make_shared<Entry>(Entry{std::move(listener)}));
        return true;
    }
    /// False when the listener is not there.
    bool remove(const Listener& listener) {
        if (!contains(listener))
            return false;
        rebuild([&](const Entry& entry) { return entry.listener != listener; });
        return true;
    }
    void clear() {
        rebuild([](const Entry&) { return false; });
    }

    bool contains(const Listener& listener) const {
        return any([&](const Listener& held) { return held == listener; });
    }
    bool empty() const {
        return !any([](const Listener& held) { return static_cast<bool>(held); });
    }
    /// Whether a live listener passes the test.
    template <class Test>
    bool anyListener(Test test) const {
        return any([&](const Listener& held) { return held && test(held); });
    }

    void operator()(Args... args) const {
        if (const auto walked = _entries) {
            for (const auto& entry : *walked) {
                if (entry->attached)
                    entry->listener(args...);
            }
        }
    }

private:
    struct Entry {
        Listener listener;
        bool attached = true;
    };
    using Entries = std::vector<std::shared_ptr<Entry>>;

    template <class Test>
    bool any(Test test) const {
        if (_entries) {
            for (const auto& entry : *_entries) {
                if (test(entry->listener))
                    return true;
            }
        }
        return false;
    }

    /// A change makes a new list, so that a call walks the old one undisturbed and allocates nothing itself.
    template <class Keep>
    void rebuild(Keep keep) {
        auto kept = std::make_shared<Entries>();
        if (_entries) {
            for (const auto& entry : *_entries) {
                entry->attached = entry->listener && keep(*entry);
                if (entry->attached)
                    kept->push_back(entry);
            }
        }
        _entries = std::move(kept);
    }

    std::shared_ptr<Entries> _entries;
};

}  // namespace tide
