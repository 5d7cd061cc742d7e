/*
 * Instantiates labelled objects under their parents in posted jobs. update must be called
 * repeatedly: it moves tasks from the queue into free slots, and finish frees a slot and records
 * the object for releaseAll.
 */
#include "framework/media/assets/fw_aas_async_instantiate.h"

#include "engine/assets/labels.h"
#include "engine/core/async.h"
#include "engine/core/problems.h"
#include "engine/scene/scene_object.h"

namespace tide {

void FwAASAsyncInstantiateTaskManager::update() {
    for (; _runningCount < AsyncInstCount && !_stanbyTaskQueue.empty(); _stanbyTaskQueue.pop_front()) {
        ++_runningCount;
        // The job takes a copy, because pop_front destroys the queued task.
        Async::post({this, [this, task = _stanbyTaskQueue.front()] { finish(task); }});
    }
}

void FwAASAsyncInstantiateTaskManager::releaseAll() {
    for (const Ref<SceneObject> made : std::exchange(_instantiated, {})) {
        if (made)
            made->destroy();
    }
}

void FwAASAsyncInstantiateTaskManager::finish(const FwAASAsyncInstantiateTask& task) {
    // Counted down before any return, so a vanished parent or a failed load cannot hold a slot.
    --_runningCount;
    // The parent went with its screen, and nobody waits for the object any more.
    if (!task.parent)
        return;
    for (const NamedObject& asset : Labels::load(task.aasLabel)) {
        if (const Ref<SceneObject> source = asset.object.as<SceneObject>()) {
            const Ref<SceneObject> made = _instantiated.emplace_back(source->instantiate(task.parent));
            made->setLayer(task.parent->getLayer());
            return task.onInstantiated(made);
        }
    }
    // onInstantiated is not called in this case.
    Problems::report("Faild InstantiateAsync: {}", task.label);
}

}  // namespace tide
