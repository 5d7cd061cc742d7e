/*
 * Supplies the lists from which AppManager builds the game: the directors when it awakes, the
 * resident entries when its members are constructed, and the services at the end of its load step.
 * A resident entry pairs its resources with a function that ResidentContent calls with the loaded
 * pack. That function answers the object to destroy at unloading, or null when there is none.
 */
#include "app/start_up.h"

#include "arcade/extras/cards/card_scene_directors.h"
#include "arcade/extras/roulette/roulette_scene_director.h"
#include "arcade/menu/arcade_menu_scene_director.h"
#include "arcade/menu/machines/machine_select_ui.h"
#include "debug/fish_test_screen.h"
#include "debug/showcase_scene_director.h"
#include "debug/test_shop/test_shop_scene_director.h"
#include "flow/directors/app_scene_directors.h"
#include "flow/directors/pad_start_up_screens.h"
#include "flow/fishing/app_fishing_arcade_scene_director.h"
#include "home/app_home_scene_director.h"
#include "menus/launcher/mobile_popup_utility.h"
#include "menus/popups/cmn_message_ui.h"
#include "menus/popups/popup_window_host.h"
#include "menus/popups/system_popup_host.h"
#include "messages/screens/director_params.h"
#include "play/stage/bg_movie_manager_base.h"
#include "player_data/color_db.h"
#include "player_data/tutorial_manager.h"
#include "services/adverts/ad_manager.h"
#include "services/local_push_notification.h"
#include "services/marketing_reports.h"
#include "services/platform_bridges.h"
#include "services/web_request_manager.h"
#include "ui/loading/loading_screens.h"
#include "ui/overlays/half_fade.h"
#include "ui/overlays/tap_effect.h"

namespace tide::StartUp {

namespace {

// Makes no scene object: the loaded asset itself becomes the shared ColorDB, so the answer is null
// and unloading has nothing to destroy for this entry.
Ref<SceneObject> setupColorData(const FwAssetRequestPack& pack) {
    if (const Ref<ColorDB> colors = pack.getMainAsset<ColorDB>(0))
        ColorDB::initializeInstance(colors);
    return nullptr;
}

// Answers the scene object that carries the layer, not the component, because ResidentContent
// destroys whole objects. A layer that could not be made gives null.
Ref<SceneObject> setupAdvertLayer(const FwAssetRequestPack& pack) {
    const Ref<AdUI> layer = pack.instantiateUI<AdUI>(0, CanvasType::FrontMost);
    return layer ? Ref<SceneObject>(&layer->object()) : nullptr;
}

}  // namespace

// Has to run before the first screen is chosen. startOnScreen() searches the same list, so a
// screen that is not added here cannot be opened by name.
void addDirectors(FwSceneDirectorDef& directors) {
    directors.add<AppFishingArcadeSceneDirector>(AppSceneDirectorType::FishingArcade);
    ShowcaseSceneDirector::registerIn(directors);
    RouletteSceneDirector::registerIn(directors);
    TestShopSceneDirector::registerIn(directors);
    PadStartUpScreenDirector::registerIn(directors);
    registerCardScreens(directors);
    directors.add<AppDeveloperMenuSceneDirector>(AppSceneDirectorType::DeveloperMenu);
    directors.add<AppStartingSceneDirector>(AppSceneDirectorType::Starting);
    directors.add<AppTitleSceneDirector>(AppSceneDirectorType::Title);
    directors.add<AppHomeSceneDirector>(AppSceneDirectorType::Home);
    directors.add<AppFishModelViewerSceneDirector>(AppSceneDirectorType::FishModelViewer);
    directors.add<AppSoundTestSceneDirector>(AppSceneDirectorType::SoundTest);
    directors.add<AppCatchFishViewerSceneDirector>(AppSceneDirectorType::CatchFishViewer);
    // Its type comes from an enum of its own, not from AppSceneDirectorType like its neighbours.
    directors.add<AppFishTestSceneDirector>(FishTestScreenType::FishTest);
    ArcadeMenuSceneDirector::registerIn(directors);
    // Hands over a function, so that a name is made for whichever stage is asked about; it takes
    // the day movie for each of them.
    setStageMovieNamer([](ArcadeStageId stage) {
        return BgMovieManagerBase::createMovieFileName(stage, BgMovieManagerBase::FileType::day);
    });
}

// AppManager unloads these and sets them up again when the language changes, so their create
// functions have to work more than once in a session.
std::vector<ResidentContent::Entry> localisedResidents() {
    return {
        {MobileLoadingAUI::resources(), MobileLoadingAUI::create},
        {MobileLoadingCUI::resources(), MobileLoadingCUI::create},
        {MobileLoadingBUI::resources(), MobileLoadingBUI::create},
    };
}

// The entries are set up in this order, so the colours are in place before the layers and popup
// hosts that follow.
std::vector<ResidentContent::Entry> permanentResidents() {
    // The inner braces form a list of one resource, which is why the two setup functions above
    // read index 0.
    return {
        {{{"builtin/_res_/scriptableobject/sto_colordb"}}, setupColorData},
        {{{"builtin/_res_/ui/mobile/screenp/p_000/prefabs/pf_mobile_admanager_screenp"}}, setupAdvertLayer},
        {SystemPopupHost::resources(), SystemPopupHost::create},
        {PopupWindowHost::resources(), PopupWindowHost::create},
    };
}

void addServices(SceneObject& root) {
    root.addComponent<TapEffect>();
    root.addComponent<HalfFadeManager>();
    root.addComponent<TutorialManager>();
    // This host and the next are also permanent residents. Their create functions have run by now,
    // since processLoadApp() sets the residents up before it calls addServices().
    root.addComponent<SystemPopupHost>();
    root.addComponent<PopupWindowHost>();
    root.addComponent<CmnMessageHost>();
    root.addComponent<PopupLauncherHost>();
    root.addComponent<WebRequestManager>();
    root.addComponent<AppReviewUtility>();
    // These three are started by static calls and take no place on the root object.
    LocalPushNotification::initialize();
    AttributionController::initialize();
    AnalyticsController::initialize();
}

}  // namespace tide::StartUp
