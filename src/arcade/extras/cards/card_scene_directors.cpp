/*
 * Runs the three arcade extras from one template, CardSceneDirector, with a screen type giving the
 * panel, layouts, canvas and preload. Loading goes in stages, each with its wait: layouts and
 * effects, then the panel's script, then the panel's start. From there every update watches the
 * panel, and the panel's end closes the director. Cards and face loaders are dropped on
 * destruction, whichever of the three screens it was.
 */
#include "arcade/extras/cards/card_scene_directors.h"

#include "arcade/extras/cards/card_album_menu_ui.h"
#include "arcade/extras/cards/card_pack_shop_ui.h"
#include "data/particles/particle_acc.h"
#include "engine/core/problems.h"
#include "fish_book/arcade/arcade_book_stage_list.h"
#include "framework/scene/fw_scene_director_def.h"
#include "framework/ui/fw_ui_base.h"

namespace tide {

namespace {

constexpr std::array CARD_OPEN_PARTICLES{ParticleId::ArcShopCardOpen0, ParticleId::ArcShopCardOpen1,
                                         ParticleId::ArcShopCardOpen2};

}  // namespace

void CardPacksScreen::preload() {
    ParticleAcc::load(CARD_OPEN_PARTICLES);
}

bool CardPacksScreen::isPreloaded() {
    return ParticleAcc::isParticleLoadFinish();
}

template <class Screen>
void CardSceneDirector<Screen>::processPreLoad() {
    FwSceneDirectorBase::processPreLoad();
    acceptSaveWhenOpenedAlone(getInitParam<typename Screen::InitParam>());
    // The order must follow the Layout enum, Stage = 0 and Main = 1, since processLoad picks each
    // layout by that index.
    _pack.setup({{Screen::STAGE}, {Screen::PANEL}});
    Screen::preload();
}

template <class Screen>
bool CardSceneDirector<Screen>::processPreLoadWait() {
    return FwSceneDirectorBase::processPreLoadWait() && _pack.isDone() && Screen::isPreloaded();
}

template <class Screen>
void CardSceneDirector<Screen>::processLoad() {
    FwSceneDirectorBase::processLoad();
    _pack.template instantiateUI<FwUIBase>(Stage, CanvasType::Main);
    _panel = _pack.template instantiateUI<Panel>(Main, Screen::CANVAS);
    // A missing panel is reported, not fatal: the later steps each test for it and pass over it.
    if (!_panel)
        Problems::report("The screen {} has nothing to show", Screen::PANEL);
}

template <class Screen>
bool CardSceneDirector<Screen>::processLoadWait() {
    return FwSceneDirectorBase::processLoadWait() && (!_panel || _panel->isScriptReady());
}

template <class Screen>
void CardSceneDirector<Screen>::processInitialize() {
    FwSceneDirectorBase::processInitialize();
    setUpdateFlag(UpdateType::Update, true);
    if (_panel)
        _panel->startIn();
}

template <class Screen>
void CardSceneDirector<Screen>::processUpdate() {
    if (_isLeaving || !_panel || !_panel->isEnd())
        return;
    // Set before the end is asked for, so later updates cannot ask a second time.
    _isLeaving = true;
    endSceneDirector(leavingTo(getInitParam<typename Screen::InitParam>()));
}

template <class Screen>
void CardSceneDirector<Screen>::processOnDestroy() {
    // The cards are read again from the save when a card screen next opens.
    FishCardParam::destroyAllFishCardParams();
    FwSceneDirectorBase::processOnDestroy();
}

// The template's bodies live in this file, so a new screen needs its line here or its director
// will not link.
template class CardSceneDirector<CardPacksScreen>;
template class CardSceneDirector<CardAlbumScreen>;
template class CardSceneDirector<ArcadeFishBookScreen>;

void registerCardScreens(FwSceneDirectorDef& directors) {
    directors.add<CardPackSceneDirector>(ArcadeExtraScreenType::CardPacks);
    directors.add<CardAlbumSceneDirector>(ArcadeExtraScreenType::CardAlbum);
    directors.add<ArcadeFishBookSceneDirector>(ArcadeExtraScreenType::ArcadeFishBook);
}

}  // namespace tide
