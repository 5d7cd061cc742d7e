#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/scene/fw_scene_load_task.h"
#include "framework/script/fw_script_singleton_base.h"

namespace tide {

/// Loads the scenes of a screen. The first replaces those of the last screen; the others wait for it and are added.
class FwSceneLoader final : public FwScriptSingletonBase<FwSceneLoader> {
public:
    static std::string getSceneLabel(std::string_view sceneName) { return "BuildScenes/" + std::string(sceneName); }

    /// An empty name, and one that is loaded or on its way, is ignored.
    void load(std::string_view sceneName);
    void unloadScene(std::string_view sceneName);
    void unloadAllScene();
    void setActiveScene(std::string_view sceneName) const;

    // Each is true when there is no scene to ask about.
    bool isLoaded(std::string_view sceneName) const;
    bool isAllLoaded() const { return std::ranges::all_of(_loadTasks, &FwSceneLoadTask::isLoaded); }
    bool isAllActivated() const { return std::ranges::all_of(_loadTasks, &FwSceneLoadTask::isActivated); }
    bool isAllTaskEnded() const { return std::ranges::all_of(_loadTasks, &FwSceneLoadTask::isEnd); }

    bool existsScene(std::string_view sceneName) const { return findTask(sceneName) != nullptr; }
    bool existsActivated() const { return std::ranges::any_of(_loadTasks, &FwSceneLoadTask::isActivated); }
    bool isSceneLoading() const { return std::ranges::any_of(_loadTasks, &FwSceneLoadTask::isLoading); }
    bool isActivating() const { return std::ranges::any_of(_loadTasks, &FwSceneLoadTask::isActivating); }
    const std::string& getLastSceneName() const { return _lastSceneName; }
    const std::vector<FwSceneLoadTask>& getTasks() const { return _loadTasks; }

private:
    void processInitialize() override { setUpdateFlag(UpdateType::Update, true); }
    void processUpdate() override;

    const FwSceneLoadTask* findTask(std::string_view sceneName) const;

    std::vector<FwSceneLoadTask> _loadTasks;
    std::string _lastSceneName;
};

}  // namespace tide
