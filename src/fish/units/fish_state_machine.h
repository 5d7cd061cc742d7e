#pragma once

#include <functional>
#include <map>

#include "engine/core/problems.h"
#include "fish/units/fish_unit_actions.h"

namespace tide {

/// What a fish is doing: one of a set of states, each with optional enter, exit and per-frame actions.
///
/// A change runs the old state's exit and the new state's enter at once, inside `changeState`; the caller then goes
/// on. Before the first change the current tag is the default value of T, which every owner uses as its idle state.
template <class T>
class FishStateMachine {
public:
    using Action = std::function<void()>;
    using UpdateAction = std::function<void(float deltaTime)>;

    /// A second state under the same tag is refused.
    void addState(T stateTag, Action enter, Action exit, UpdateAction update) {
        if (_stateList.contains(stateTag)) {
            Problems::report("a fish state is registered twice: {}", static_cast<int>(stateTag));
            return;
        }
        _stateList.emplace(stateTag, State{std::move(enter), std::move(exit), std::move(update)});
    }
    /// The same from the owner's methods, any of them null:
    /// `addState(Hit, this, &Fish::enterStateHit, nullptr, &Fish::updateStateHit)`.
    template <class Owner>
    void addState(T stateTag, Owner* owner, FishMethod<Owner> enter, FishMethod<Owner> exit,
                  FishUpdateMethod<Owner> update) {
        addState(stateTag, fishAction(owner, enter), fishAction(owner, exit), fishUpdateAction(owner, update));
    }

    /// Changing to the current tag leaves and enters it again. An unknown tag leaves no state running.
    void changeState(T stateTag) {
        if (const State* leaving = _currentState) {
            _currentState = nullptr;
            if (leaving->exit)
                leaving->exit();
        }
        _prevStateTag = _currentStateTag;
        _currentStateTag = stateTag;
        const auto found = _stateList.find(stateTag);
        _currentState = found == _stateList.end() ? nullptr : &found->second;
        if (_currentState && _currentState->enter)
            _currentState->enter();
    }

    void update(float deltaTime) {
        if (_currentState && _currentState->update)
            _currentState->update(deltaTime);
    }

    T getCurrentStateTag() const { return _currentStateTag; }
    T getPrevStateTag() const { return _prevStateTag; }
    bool isCurrent(T stateTag) const { return _currentStateTag == stateTag; }

private:
    struct State {
        Action enter;
        Action exit;
        UpdateAction update;
    };

    std::map<T, State> _stateList;
    const State* _currentState = nullptr;
    T _currentStateTag{};
    T _prevStateTag{};
};

}  // namespace tide
