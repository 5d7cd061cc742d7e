#include "app/start_up.h"

#include "flow/fishing/app_fishing_arcade_scene_director.h"
#include "messages/screens/director_params.h"
#include "player_data/color_db.h"
#include "player_data/tutorial_manager.h"
#include "services/local_push_notification.h"
#include "services/marketing_reports.h"
#include "services/platform_bridges.h"
#include "services/web_request_manager.h"
#include "ui/loading/loading_screens.h"
#include "ui/overlays/half_fade.h"
#include "ui/overlays/tap_effect.h"

namespace tide::StartUp {

namespace {

Ref<SceneObject> setupColorData(const FwAssetRequestPack& pack) {
    if (const Ref<ColorDB> colors = pack.getMainAsset<ColorDB>(0))
        ColorDB::initializeInstance(colors);
    return nullptr;
}

}  // namespace

void addDirectors(FwSceneDirectorDef& directors) {
    directors.add<AppFishingArcadeSceneDirector>(AppSceneDirectorType::FishingArcade);
}

std::vector<ResidentContent::Entry> localisedResidents() {
    return {
        {MobileLoadingAUI::resources(), MobileLoadingAUI::create},
        {MobileLoadingCUI::resources(), MobileLoadingCUI::create},
        {MobileLoadingBUI::resources(), MobileLoadingBUI::create},
    };
}

std::vector<ResidentContent::Entry> permanentResidents() {
    return {
        {{{"builtin/_res_/scriptableobject/sto_colordb"}}, setupColorData},
    };
}

void addServices(SceneObject& root) {
    root.addComponent<TapEffect>();
    root.addComponent<HalfFadeManager>();
    root.addComponent<TutorialManager>();
    root.addComponent<WebRequestManager>();
    root.addComponent<AppReviewUtility>();
    LocalPushNotification::initialize();
    AttributionController::initialize();
    AnalyticsController::initialize();
}

}  // namespace tide::StartUp
