#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"
#include "framework/scene/fw_scene_director_init_param.h"

namespace tide {

class FwSceneDirectorBase;

/// Which class directs which screen. The framework's own screens are there from the start.
class FwSceneDirectorDef {
public:
    FwSceneDirectorDef();

    /// Takes the place of any class that the screen had.
    template <class Director, NamedEnum Type>
    void add(Type type) {
        const auto make = [](SceneObject& host) -> Ref<FwSceneDirectorBase> { return host.addComponent<Director>(); };
        _screens.insert(_screens.begin(), {type, enumName(type), make});
    }

    bool contains(FwSceneDirectorType type) const { return find(type) != nullptr; }
    /// Empty for a screen without a class.
    std::string_view getName(FwSceneDirectorType type) const;
    std::optional<FwSceneDirectorType> findByName(std::string_view name) const;
    /// Makes the director that the parameters ask for and gives them to it; null, with a problem, when there is none.
    Ref<FwSceneDirectorBase> addSceneDirectorComponent(SceneObject& host,
                                                       const FwSceneDirectorInitParam::Ptr& param) const;

private:
    struct Screen {
        FwSceneDirectorType type;
        std::string_view name;
        Ref<FwSceneDirectorBase> (*make)(SceneObject& host);
    };

    const Screen* find(FwSceneDirectorType type) const;

    std::vector<Screen> _screens;
};

}  // namespace tide
