#pragma once

#include <algorithm>
#include <string_view>

#include "messages/screens/app_scene_director_base.h"

namespace tide {

class StartingSceneController;

/// The first screen of every run, and the one that a change of language returns to: it settles the language and
/// shows the caution, then hands over to the title.
class AppStartingSceneDirector final : public AppSceneDirectorBase {
private:
    void processLoad() override;
    void processUpdate() override;
    void callbackConnectedSceneController(Ref<FwSceneControllerBase> controller) override;
    void callbackMaskOutStarted() override;

    Ref<StartingSceneController> _startingSceneController;
    bool _isStartingEnd = false;
};

/// The title screen: its flow is the controller's, its popups the common UI scene's.
class AppTitleSceneDirector final : public AppSceneDirectorBase {
private:
    void processLoad() override;
    void callbackConnectedSceneController(Ref<FwSceneControllerBase> controller) override;

    Ref<FwSceneControllerBase> _titleSceneController;
    Ref<FwSceneControllerBase> _commonUISceneController;
};

/// The developers' menu, which ends into the screen that it names.
class AppDeveloperMenuSceneDirector final : public AppSceneDirectorBase {
private:
    void processAwake() override;
    void processLoad() override;
    void callbackMaskOutStarted() override;
    void onResult(FwDeveloperMenuResultMessage& message);
};

/// A scene's name, as a template argument.
template <size_t N>
struct SceneName {
    constexpr SceneName(const char (&literal)[N]) { std::copy_n(literal, N, text); }
    constexpr std::string_view view() const { return {text, N - 1}; }

    char text[N];
};

/// A developers' screen of one scene, which keeps the first controller that the scene brings. It ends when asked to.
template <SceneName Scene>
class AppDebugSceneDirector final : public AppSceneDirectorBase {
private:
    void processLoad() override { loadScene(Scene.view()); }
    void callbackConnectedSceneController(Ref<FwSceneControllerBase> controller) override {
        if (!_sceneController)
            _sceneController = controller;
    }

    Ref<FwSceneControllerBase> _sceneController;
};

using AppFishModelViewerSceneDirector = AppDebugSceneDirector<"BuildScn_FishModelViewer">;
using AppSoundTestSceneDirector = AppDebugSceneDirector<"BuildScn_SoundTest">;
using AppCatchFishViewerSceneDirector = AppDebugSceneDirector<"BuildScn_CatchFishViewer">;

}  // namespace tide
