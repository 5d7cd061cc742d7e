#include "arcade/extras/roulette/roulette_scene_director.h"

#include "arcade/extras/roulette/roulette_host_ui.h"
#include "framework/scene/fw_scene_director_def.h"

namespace tide {

void RouletteSceneDirector::registerIn(FwSceneDirectorDef& directors) {
    directors.add<RouletteSceneDirector>(RouletteScreenType::Roulette);
}

void RouletteSceneDirector::processAwake() {
    FwSceneDirectorBase::processAwake();
    _roulette = SceneObject::create("Roulette", Ref<SceneObject>(&object()))->addComponent<RouletteHostUI>();
}

bool RouletteSceneDirector::processLoadWait() {
    return FwSceneDirectorBase::processLoadWait() && (!_roulette || _roulette->isScriptReady());
}

void RouletteSceneDirector::processInitialize() {
    FwSceneDirectorBase::processInitialize();
    if (_roulette)
        _roulette->startIn();
}

}  // namespace tide
