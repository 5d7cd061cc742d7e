#pragma once

#include <initializer_list>

#include "framework/media/assets/fw_resource_load_data.h"
#include "framework/media/render/fw_quality_settings.h"
#include "framework/scene/fw_connect_messages.h"
#include "framework/scene/fw_scene_director_message.h"
#include "framework/script/fw_script_base.h"

namespace tide {

/// Runs one screen: loads its scenes, collects their controllers, lets them initialize together, and names the next
/// screen when its own is over.
///
/// A director requests its scenes in processLoad. Its parameters are not there yet in processAwake. Every override
/// calls its base first.
class FwSceneDirectorBase : public FwScriptBase {
public:
    /// Only the first parameters count.
    void setupSceneDirector(FwSceneDirectorInitParam::Ptr initParam);
    /// Called just before the director is destroyed, while its screen is still whole.
    virtual void release() {}

    // Ending. The director's updates stop; the change begins once the screen has been fully shown.
    void endSceneDirector(FwSceneDirectorInitParam::Ptr next);
    template <std::derived_from<FwSceneDirectorInitParam> Param>
    void endSceneDirector(const Param& next) {
        endSceneDirector(std::make_shared<Param>(next));
    }
    void endSceneDirector(FwSceneDirectorType next) { endSceneDirector(FwSceneDirectorInitParam(next)); }
    bool isSceneDirectorEnd() const { return _nextSceneDirectorInitParam != nullptr; }
    const FwSceneDirectorInitParam::Ptr& getNextSceneDirectorInitParam() const { return _nextSceneDirectorInitParam; }

    /// Null when the parameters are of another class.
    template <class Param = FwSceneDirectorInitParam>
    std::shared_ptr<Param> getInitParam() const {
        return std::dynamic_pointer_cast<Param>(_initParam);
    }
    FwSceneDirectorType getSceneDirectorType() const;
    FwSceneDirectorType getPrevSceneDirectorType() const;

    // Scenes, by name: "BuildScn_Title".
    static void loadScene(std::string_view sceneName);
    static void loadScenes(std::initializer_list<std::string_view> sceneNames);
    static void unloadScene(std::string_view sceneName);
    static void unloadAllScene();
    static void changeActiveScene(std::string_view sceneName);
    static bool isLoadSceneEnd(std::string_view sceneName);
    static bool isAllSceneActivated();
    static bool isAllSceneLoadTaskEnded();

    // The controllers that have been connected.
    bool isSceneControllerLoaded() const;
    bool isSceneControllerReady() const;

    /// The screen is ready behind the mask: its cameras come on, so that what they see is made ready before it shows.
    virtual void callbackReadyBehindMask();
    /// Whether the screen is whole, for the mask to lift: by default, whether every controller is.
    virtual bool isReadyToUncover() const;

protected:
    /// Loaded before the scenes are requested, and waited for with them.
    virtual std::vector<FwResourceLoadData> getPreLoadResourceList() const { return {}; }
    virtual FwQualitySettings::QualityLevel getQualityLevel() const { return FwQualitySettings::QualityLevel::Default; }

    /// Called for each controller as its scene hands it over: `if (auto title = controller.as<TitleController>())`.
    virtual void callbackConnectedSceneController(Ref<FwSceneControllerBase> /*controller*/) {}
    virtual void callbackMaskOutStarted();
    virtual void callbackMaskOutEnded();

    void processAwake() override;
    void processPreLoad() override;
    void callbackLoadStarted() override;
    bool processLoadWait() override;
    void callbackLoadFinish() override;
    bool processPreparation() override { return isSceneControllerReady(); }
    void processInitialize() override;

private:
    void callbackSceneDirectorMessage(FwSceneDirectorMessage& message);
    void callbackObjectConnectMessage(FwSceneControllerConnectMessage& message);
    void initializableSceneController();

    FwSceneDirectorInitParam::Ptr _initParam;
    FwSceneDirectorInitParam::Ptr _nextSceneDirectorInitParam;
    std::vector<Ref<FwSceneControllerBase>> _sceneControllerList;
    bool _hasReleasedControllers = false;
};

}  // namespace tide
