/*
 * Loads the stage and the album as two prefabs, starts the album once the loading waits have
 * passed, and ends the screen when the album has ended. The album runs through its own states; the
 * director just polls isEnd on its updates.
 */
#include "arcade/extras/cards/card_album_scene_director.h"

#include "arcade/extras/cards/card_album_menu_ui.h"
#include "arcade/extras/cards/card_screens.h"
#include "engine/core/problems.h"
#include "framework/scene/fw_scene_director_def.h"
#include "framework/ui/fw_ui_base.h"

namespace tide {

namespace {

// These values index the prefab list given to _pack.setup, so the two must keep the same order.
enum Layout { Stage, Album };

}  // namespace

void CardAlbumSceneDirector::registerIn(FwSceneDirectorDef& directors) {
    directors.add<CardAlbumSceneDirector>(ArcadeExtraScreenType::CardAlbum);
}

void CardAlbumSceneDirector::processPreLoad() {
    FwSceneDirectorBase::processPreLoad();
    acceptSaveWhenOpenedAlone(getInitParam<CardAlbumSceneDirectorInitParam>());
    _pack.setup({{"download/_res_/ui/arcade/cardalbum/prefabs/Pf_CardAlbumStage"},
                 {"download/_res_/ui/arcade/cardalbum/prefabs/Pf_CardAlbum"}});
}

bool CardAlbumSceneDirector::processPreLoadWait() {
    return FwSceneDirectorBase::processPreLoadWait() && _pack.isDone();
}

void CardAlbumSceneDirector::processLoad() {
    FwSceneDirectorBase::processLoad();
    _pack.instantiateUI<FwUIBase>(Stage, CanvasType::Main);
    // The album's pages lie over the 3D book, which stands in front of the main canvas.
    _album = _pack.instantiateUI<CardAlbumMenuUI>(Album, CanvasType::Front);
    if (!_album)
        Problems::report("The card album screen has no album");
}

bool CardAlbumSceneDirector::processLoadWait() {
    // A missing album counts as loaded, so that the wait can still finish.
    return FwSceneDirectorBase::processLoadWait() && (!_album || _album->isScriptReady());
}

void CardAlbumSceneDirector::processInitialize() {
    FwSceneDirectorBase::processInitialize();
    setUpdateFlag(UpdateType::Update, true);
    if (_album)
        _album->startIn();
}

void CardAlbumSceneDirector::processUpdate() {
    // isEnd can stay true over several updates; _isLeaving keeps endSceneDirector to a single
    // call.
    if (_isLeaving || !_album || !_album->isEnd())
        return;
    _isLeaving = true;
    endSceneDirector(leavingTo(getInitParam<CardAlbumSceneDirectorInitParam>()));
}

void CardAlbumSceneDirector::processOnDestroy() {
    FishCardParam::destroyAllFishCardParams();
    FwSceneDirectorBase::processOnDestroy();
}

}  // namespace tide
