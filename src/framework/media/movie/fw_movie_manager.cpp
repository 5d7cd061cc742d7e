/*
 * Builds movie players and movie panels from templates that stay loaded, and lists them so that
 * they can be queried and cleared together. Once the asset manager is ready, processLoad requests
 * the templates and processLoadWait notes when they have arrived. The flag _isMiddleware picks
 * which kind of panel is made, and which kind of player createMovie makes. Panels pass through
 * track and players through createPlayer; isAnyMovie later walks both lists.
 */
#include "framework/media/movie/fw_movie_manager.h"

#include "engine/core/fields.h"
#include "engine/core/types.h"
#include "framework/media/assets/fw_aas_manager.h"
#include "framework/media/movie/fw_movie_render_texture.h"
#include "framework/media/movie/fw_movie_ui.h"
#include "framework/media/movie/fw_mw_movie_player.h"
#include "framework/ui/fw_ui_manager.h"

namespace tide {
namespace {

/// By ResType; all stay loaded from screen to screen.
const FwResourceLoadData ResourceDatas[] = {
    {"builtin/_res_/Fw/Movie/Prefabs/Pf_VideoPlayer", true}, {"builtin/_res_/Fw/Movie/Prefabs/Pf_MovieUI", true},
    {"builtin/_res_/Fw/Mw/Prefabs/Pf_MwMovie", true},        {"builtin/_res_/Fw/Mw/Prefabs/Pf_MwMovieUI", true},
    {"builtin/_res_/Fw/Movie/Textures/RTex_MovieS", true},   {"builtin/_res_/Fw/Movie/Textures/RTex_MovieL", true}};

}  // namespace

TIDE_TYPE(FwMovieManager);

void FwMovieManager::describe(Fields& fields) {
    FwScriptSingletonBase::describe(fields);
    fields("_videoPlayerParent", _videoPlayerParent)("_isMiddleware", _isMiddleware);
}

void FwMovieManager::processAwake() {
    FwScriptSingletonBase::processAwake();
    // Without an authored parent, players hang below the manager's own object.
    if (!_videoPlayerParent)
        _videoPlayerParent = getSceneObject();
    listen(&FwMovieManager::callbackMovieConnectMessage);
}

// False until the asset manager exists and is ready, because the templates are requested from
// processLoad.
bool FwMovieManager::processStart() {
    return FwAASManager::checkInstance() && FwAASManager::Instance()->isScriptReady();
}

void FwMovieManager::processLoad() {
    _assetRequestPack.setup(ResourceDatas);
}

bool FwMovieManager::processLoadWait() {
    _isLoadReady = _assetRequestPack.isDone();
    return _isLoadReady;
}

void FwMovieManager::processOnDestroy() {
    FwMwMoviePlayer::disposeBinder();
}

// Moves the object that the message names under the same parent as the players made here.
bool FwMovieManager::callbackMovieConnectMessage(FwMovieConnectMessage& message) {
    message.targetSceneObject->setParent(_videoPlayerParent, true);
    return true;
}

Ref<FwMovieUIBase> FwMovieManager::createMovieUI(CanvasType canvasType, bool isLowResolution) {
    return track(_assetRequestPack.instantiateUI<FwMovieUIBase>(panelType(), canvasType), isLowResolution);
}

Ref<FwMovieUIBase> FwMovieManager::createMovieUI(Ref<SceneObject> parent, bool isLowResolution) {
    return track(_assetRequestPack.instantiateUI<FwMovieUIBase>(panelType(), parent), isLowResolution);
}

// Hands over the resolution right after instantiation, because FwMovieUI::processLoad reads it to
// choose the small or the large texture. A null panel is passed back and not listed.
Ref<FwMovieUIBase> FwMovieManager::track(Ref<FwMovieUIBase> panel, bool isLowResolution) {
    if (panel) {
        panel->initialize(isLowResolution);
        _movieUIList.push_back(panel);
    }
    return panel;
}

Ref<FwMovieBase> FwMovieManager::createMovie(int layer) {
    const Ref<FwMovieBase> player = createPlayer(_isMiddleware ? ResType::MwMovie : ResType::VideoPlayer);
    if (player)
        player->setSceneObjectLayer(layer);
    return player;
}

Ref<FwMovieBase> FwMovieManager::createPlayer(ResType type) {
    const Ref<SceneObject> source = _assetRequestPack.getMainAsset<SceneObject>(type);
    if (!source)
        return nullptr;
    // Listed at once, so destroyAllVideoPlayer also reaches players that FwMovieUI got through
    // createVideoPlayer.
    return _videoPlayerList.emplace_back(source->instantiate(_videoPlayerParent, true)->getComponent<FwMovieBase>());
}

void FwMovieManager::destroyAllVideoPlayer() {
    // The member is emptied before the first player is destroyed, so the loop runs over its own
    // list even if a destruction leads back here.
    for (const Ref<FwMovieBase>& player : std::exchange(_videoPlayerList, {})) {
        if (player)
            player->destroySelfSceneObject();
    }
    // Panels are only forgotten, not destroyed.
    _movieUIList.clear();
}

// Makes a new texture on each call, so two movies do not draw into the same one. Null while the
// template is not there.
std::shared_ptr<FwMovieRenderTexture> FwMovieManager::createMovieRenderTexture(bool isSmallSize) const {
    const Ref<RenderTextureTemplate> original = getOriginalRenderTexture(isSmallSize);
    return original ? std::make_shared<FwMovieRenderTexture>(*original) : nullptr;
}

Ref<RenderTextureTemplate> FwMovieManager::getOriginalRenderTexture(bool isSmallSize) const {
    return _assetRequestPack.getMainAsset<RenderTextureTemplate>(isSmallSize ? ResType::RenderTextureS
                                                                             : ResType::RenderTextureL);
}

// Panels are asked as well because the player of an FwMwMovieUI belongs to the panel's template
// and never enters _videoPlayerList. The player of an FwMovieUI may be tested twice, which does
// not change the answer.
bool FwMovieManager::isAnyMovie(bool (FwMovieBase::*test)() const) const {
    const auto passes = [test](const Ref<FwMovieBase>& player) { return player && (*player.*test)(); };
    return std::ranges::any_of(_videoPlayerList, passes) ||
           std::ranges::any_of(_movieUIList, [&](const auto& panel) { return panel && passes(panel->getMovie()); });
}

bool FwMovieManager::isMovieLoading() const {
    return isAnyMovie(&FwMovieBase::isMovieLoading);
}

bool FwMovieManager::isMoviePreparing() const {
    return isAnyMovie(&FwMovieBase::isMoviePreparing);
}

}  // namespace tide
