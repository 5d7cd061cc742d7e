#pragma once

#include <functional>
#include <type_traits>

namespace tide {

// The actions that a fish's states and tasks are made of, taken from the fish's own methods. A null method gives an
// empty action, which the state or task skips.

template <class Owner>
using FishMethod = void (std::type_identity_t<Owner>::*)();
template <class Owner>
using FishUpdateMethod = void (std::type_identity_t<Owner>::*)(float deltaTime);

template <class Owner>
std::function<void()> fishAction(Owner* owner, FishMethod<Owner> method) {
    if (!method)
        return {};
    return [owner, method] { (owner->*method)(); };
}

template <class Owner>
std::function<void(float)> fishUpdateAction(Owner* owner, FishUpdateMethod<Owner> method) {
    if (!method)
        return {};
    return [owner, method](float deltaTime) { (owner->*method)(deltaTime); };
}

}  // namespace tide
