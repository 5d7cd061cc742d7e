#pragma once

#include <functional>
#include <map>

#include "engine/core/problems.h"
#include "fish/units/fish_unit_actions.h"

namespace tide {

/// What a fish does in every state: tasks side by side, switched on and off, run in ascending order of their tags.
template <class T>
class FishTaskController {
public:
    using Action = std::function<void()>;
    using UpdateAction = std::function<void(float deltaTime)>;

    /// Registered switched off. A second task under the same tag is refused.
    void addTask(T taskTag, Action enable, Action disable, UpdateAction update) {
        if (_taskList.contains(taskTag)) {
            Problems::report("a fish task is registered twice: {}", static_cast<int>(taskTag));
            return;
        }
        _taskList.emplace(taskTag, Task{std::move(enable), std::move(disable), std::move(update)});
    }
    /// The same from the owner's methods, any of them null.
    template <class Owner>
    void addTask(T taskTag, Owner* owner, FishMethod<Owner> enable, FishMethod<Owner> disable,
                 FishUpdateMethod<Owner> update) {
        addTask(taskTag, fishAction(owner, enable), fishAction(owner, disable), fishUpdateAction(owner, update));
    }

    /// False for an unknown tag.
    bool getTaskEnabled(T taskTag) const {
        const auto found = _taskList.find(taskTag);
        return found != _taskList.end() && found->second.enabled;
    }

    /// Runs the task's enable or disable action only when the switch really changes. An unknown tag is ignored.
    void setTaskEnabled(T taskTag, bool enabled) {
        const auto found = _taskList.find(taskTag);
        if (found == _taskList.end() || found->second.enabled == enabled)
            return;
        Task& task = found->second;
        task.enabled = enabled;
        const Action& action = enabled ? task.enable : task.disable;
        if (action)
            action();
    }

    /// Switches every task off, running the disable actions of those that were on.
    void disableAll() {
        for (auto& [tag, task] : _taskList)
            setTaskEnabled(tag, false);
    }

    /// A task switched on or off during the pass counts from the next task on.
    void update(float deltaTime) {
        for (auto& [tag, task] : _taskList) {
            if (task.enabled && task.update)
                task.update(deltaTime);
        }
    }

private:
    struct Task {
        Action enable;
        Action disable;
        UpdateAction update;
        bool enabled = false;
    };

    std::map<T, Task> _taskList;
};

}  // namespace tide
