/*
 * Maps screen types to names and to the directors that run them. The constructor registers the
 * framework's own small screens. A change of screen passes its parameters to
 * addSceneDirectorComponent, which looks up their type, makes the director on the host object and
 * hands it the parameters.
 */
#include "framework/scene/fw_scene_director_def.h"

#include "engine/core/problems.h"
#include "framework/scene/fw_scene_controller_base.h"
#include "framework/scene/fw_scene_director_base.h"

namespace tide {

namespace {

/// A screen with nothing on it.
class FwDummySceneDirector final : public FwSceneDirectorBase {};

/// The least that a screen with a scene can be.
class FwSampleSceneDirector final : public FwSceneDirectorBase {
    void processLoad() override { loadScene("BuildScn_FwPlain"); }
};

/// Shows one localised panel.
class FwLocalizationTestSceneDirector final : public FwSceneDirectorBase {
    void processLoad() override { loadScene("BuildScn_FwLocalizationTest"); }
};

/// The controller of a scene that needs no logic.
class FwPlainSceneController final : public FwSceneControllerBase {};

}  // namespace

TIDE_TYPE(FwPlainSceneController);

// A type that is not added, here or elsewhere, gets no director.
FwSceneDirectorDef::FwSceneDirectorDef() {
    add<FwDummySceneDirector>(SysSceneDirectorType::Dummy);
    add<FwSampleSceneDirector>(SysSceneDirectorType::Sample);
    add<FwLocalizationTestSceneDirector>(SysSceneDirectorType::LocalizationTest);
}

std::string_view FwSceneDirectorDef::getName(FwSceneDirectorType type) const {
    const Screen* screen = find(type);
    // An unknown type gives an empty name, not a failure.
    return screen ? screen->name : "";
}

std::optional<FwSceneDirectorType> FwSceneDirectorDef::findByName(std::string_view name) const {
    const auto found = std::ranges::find(_screens, name, &Screen::name);
    return found == _screens.end() ? std::nullopt : std::optional(found->type);
}

Ref<FwSceneDirectorBase> FwSceneDirectorDef::addSceneDirectorComponent(
    SceneObject& host, const FwSceneDirectorInitParam::Ptr& param) const {
    const Screen* screen = find(param->getSceneDirectorType());
    if (!screen) {
        // The parameters themselves must not be null, as they are read before any check.
        Problems::report("screen {} has no director", param->getSceneDirectorType().number());
        return nullptr;
    }
    const Ref<FwSceneDirectorBase> director = screen->make(host);
    // The parameters are handed over only after the component has been made, so a director cannot
    // count on them in processAwake.
    director->setupSceneDirector(param);
    return director;
}

const FwSceneDirectorDef::Screen* FwSceneDirectorDef::find(FwSceneDirectorType type) const {
    // The first match wins if a type has been added twice. The pointer leads into _screens and is
    // meant for immediate use.
    const auto found = std::ranges::find(_screens, type, &Screen::type);
    return found == _screens.end() ? nullptr : &*found;
}

}  // namespace tide
