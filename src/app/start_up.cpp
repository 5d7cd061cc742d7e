#include "app/start_up.h"

#include "messages/screens/director_params.h"
#include "player_data/color_db.h"
#include "player_data/tutorial_manager.h"

namespace tide::StartUp {

namespace {

Ref<SceneObject> setupColorData(const FwAssetRequestPack& pack) {
    if (const Ref<ColorDB> colors = pack.getMainAsset<ColorDB>(0))
        ColorDB::initializeInstance(colors);
    return nullptr;
}

}  // namespace

void addDirectors([[maybe_unused]] FwSceneDirectorDef& directors) {}

std::vector<ResidentContent::Entry> localisedResidents() {
    return {};
}

std::vector<ResidentContent::Entry> permanentResidents() {
    return {
        {{{"builtin/_res_/scriptableobject/sto_colordb"}}, setupColorData},
    };
}

void addServices(SceneObject& root) {
    root.addComponent<TutorialManager>();
}

}  // namespace tide::StartUp
