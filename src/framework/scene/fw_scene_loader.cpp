/*
 * Keeps the scene tasks in order of request and steps each of them once per update. A task that
 * enters an empty list is the single one and starts at once; later ones are started by
 * processUpdate(). Ended tasks leave the list there too, and until then their names count as
 * existing.
 */
#include "framework/scene/fw_scene_loader.h"

namespace tide {

TIDE_TYPE(FwSceneLoader);

void FwSceneLoader::load(std::string_view sceneName) {
    if (sceneName.empty() || existsScene(sceneName))
        return;
    _lastSceneName = sceneName;
    // Tasks that are still unloading count as well: a scene requested before they are erased is
    // added, not single.
    const bool isSingle = _loadTasks.empty();
    FwSceneLoadTask& task = _loadTasks.emplace_back(_lastSceneName, isSingle);
    if (isSingle)
        task.startLoadScene();
}

void FwSceneLoader::unloadScene(std::string_view sceneName) {
    for (FwSceneLoadTask& task : _loadTasks) {
        if (task.getSceneName() == sceneName)
            task.unload();
    }
}

void FwSceneLoader::unloadAllScene() {
    for (FwSceneLoadTask& task : _loadTasks)
        task.unload();
}

void FwSceneLoader::setActiveScene(std::string_view sceneName) const {
    if (const FwSceneLoadTask* task = findTask(sceneName))
        task->setActiveScene();
}

bool FwSceneLoader::isLoaded(std::string_view sceneName) const {
    const FwSceneLoadTask* task = findTask(sceneName);
    return !task || task->isLoaded();
}

void FwSceneLoader::processUpdate() {
    // A scene added while the single one is still on its way would be replaced by it.
    bool isSingleComing = false;
    for (FwSceneLoadTask& task : _loadTasks) {
        if (!isSingleComing)
            task.startLoadScene();
        task.update();
        // With A single and B behind it, B starts in the same pass in which A becomes activated.
        isSingleComing |= task.isSingleScene() && !task.isActivated();
    }
    std::erase_if(_loadTasks, [](const FwSceneLoadTask& task) { return task.isEnd(); });
}

const FwSceneLoadTask* FwSceneLoader::findTask(std::string_view sceneName) const {
    const auto found = std::ranges::find(_loadTasks, sceneName, &FwSceneLoadTask::getSceneName);
    return found == _loadTasks.end() ? nullptr : &*found;
}

}  // namespace tide
