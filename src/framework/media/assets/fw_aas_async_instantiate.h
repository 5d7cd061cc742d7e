#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/callback.h"

namespace tide {

class SceneObject;

struct FwAASAsyncInstantiateTask {
    std::string label;  ///< As the caller wrote it, for messages.
    std::string aasLabel;
    Ref<SceneObject> parent;
    Callback<void(Ref<SceneObject>)> onInstantiated;
};

/// Spreads instantiations over frames, a few at a time and in the order they were asked for.
class FwAASAsyncInstantiateTaskManager : public Object {
public:
    static constexpr int AsyncInstCount = 5;

    void instantiateAsync(FwAASAsyncInstantiateTask task) { _stanbyTaskQueue.push_back(std::move(task)); }
    void update();
    /// Destroys the objects made so far. Tasks that have not finished go on.
    void releaseAll();

private:
    void finish(const FwAASAsyncInstantiateTask& task);

    std::deque<FwAASAsyncInstantiateTask> _stanbyTaskQueue;
    int _runningCount = 0;
    std::vector<Ref<SceneObject>> _instantiated;
};

}  // namespace tide
