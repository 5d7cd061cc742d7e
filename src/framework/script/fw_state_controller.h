#pragma once

#include <utility>
#include <vector>

#include "engine/core/callback.h"

namespace tide {

/// What both state machines share: the current and previous state, a step within the state, and a method per state.
template <class State, class Methods>
class FwStateControllerBase {
public:
    explicit FwStateControllerBase(State defaultState) : _preState(defaultState), _currentState(defaultState) {}

    State getCurrentState() const { return _currentState; }
    State getPreState() const { return _preState; }
    bool checkCurrentState(State state) const { return _currentState == state; }
    bool checkPreState(State state) const { return _preState == state; }

    int getStateStep() const { return _stateStep; }
    void setStep(int step) { _stateStep = step; }
    void nextStep(int addStep = 1) { _stateStep += addStep; }

protected:
    void add(State state, Methods methods) { _methods.emplace_back(state, std::move(methods)); }
    void moveTo(State state) { _preState = std::exchange(_currentState, state); }

    const Methods* currentMethods() const {
        for (const auto& [state, methods] : _methods) {
            if (state == _currentState)
                return &methods;
        }
        return nullptr;
    }

private:
    State _preState;
    State _currentState;
    int _stateStep = 0;
    std::vector<std::pair<State, Methods>> _methods;
};

/// A state machine whose states are methods, each with an optional method for entering it:
/// `_stateCtrl.registerState(State::In, {this, &Banner::stateIn});`. A state in which nothing happens needs no entry.
template <class State>
class FwStateSimpleController : public FwStateControllerBase<State, std::pair<Action, Callback<void(State)>>> {
public:
    using FwStateSimpleController::FwStateControllerBase::FwStateControllerBase;

    /// `enterStateMethod` may take the previous state.
    void registerState(State state, Action stateMethod, Callback<void(State)> enterStateMethod = {}) {
        this->add(state, {std::move(stateMethod), std::move(enterStateMethod)});
    }

    void update() {
        if (const auto* methods = this->currentMethods())
            methods->first();
    }

    /// Enters the state now, the current one too, and then resets the step. Its method runs at the next update.
    void changeState(State state) {
        this->moveTo(state);
        if (const auto* methods = this->currentMethods())
            methods->second(this->getPreState());
        this->setStep(0);
    }
};

/// A state machine that hands each state's method its step, and announces every change as (previous, new).
template <class State>
class FwStateController : public FwStateControllerBase<State, Callback<void(int)>> {
public:
    explicit FwStateController(State defaultState, Callback<void(State, State)> onStateChanged = {})
        : FwStateController::FwStateControllerBase(defaultState), _onStateChanged(std::move(onStateChanged)) {}

    void registerState(State state, Callback<void(int)> stateMethod) { this->add(state, std::move(stateMethod)); }

    void update() {
        if (const auto* method = this->currentMethods())
            (*method)(this->getStateStep());
    }

    void changeState(State state, int initStateStep = 0) {
        this->setStep(initStateStep);
        this->moveTo(state);
        _onStateChanged(this->getPreState(), state);
    }

private:
    Callback<void(State, State)> _onStateChanged;
};

}  // namespace tide
