/*
 * Runs the card pack shop as a screen: it requests the prefabs and particles, creates the stage
 * and the shop once they have arrived, starts the shop and then polls it until it has ended. Each
 * wait step holds back the next phase, so the prefabs are there when processLoad instantiates them
 * and the shop's script is ready when processInitialize calls startIn.
 */
#include "arcade/extras/cards/card_pack_scene_director.h"

#include "arcade/extras/cards/card_pack_shop_ui.h"
#include "arcade/extras/cards/card_screens.h"
#include "data/particles/particle_acc.h"
#include "engine/core/problems.h"
#include "framework/scene/fw_scene_director_def.h"
#include "framework/ui/fw_ui_base.h"

namespace tide {

namespace {

// These values index the request pack, so their order has to match the list of paths given to
// _pack.setup.
enum Layout { Stage, Shop };
constexpr std::array CARD_OPEN_PARTICLES{ParticleId::ArcShopCardOpen0, ParticleId::ArcShopCardOpen1,
                                         ParticleId::ArcShopCardOpen2};

}  // namespace

void CardPackSceneDirector::registerIn(FwSceneDirectorDef& directors) {
    directors.add<CardPackSceneDirector>(ArcadeExtraScreenType::CardPacks);
}

void CardPackSceneDirector::processPreLoad() {
    FwSceneDirectorBase::processPreLoad();
    acceptSaveWhenOpenedAlone(getInitParam<CardPacksSceneDirectorInitParam>());
    _pack.setup({{"download/_res_/ui/arcade/cardpack/prefabs/Pf_CardPackStage"},
                 {"download/_res_/ui/arcade/cardpack/prefabs/Pf_CardPackShop"}});
    ParticleAcc::load(CARD_OPEN_PARTICLES);
}

bool CardPackSceneDirector::processPreLoadWait() {
    return FwSceneDirectorBase::processPreLoadWait() && _pack.isDone() && ParticleAcc::isParticleLoadFinish();
}

void CardPackSceneDirector::processLoad() {
    FwSceneDirectorBase::processLoad();
    _pack.instantiateUI<FwUIBase>(Stage, CanvasType::Main);
    _shop = _pack.instantiateUI<CardPackShopUI>(Shop, CanvasType::Main);
    if (!_shop)
        Problems::report("The card pack screen has no shop");
}

bool CardPackSceneDirector::processLoadWait() {
    // A missing shop counts as ready; otherwise the wait would never finish.
    return FwSceneDirectorBase::processLoadWait() && (!_shop || _shop->isScriptReady());
}

void CardPackSceneDirector::processInitialize() {
    FwSceneDirectorBase::processInitialize();
    setUpdateFlag(UpdateType::Update, true);
    if (_shop)
        _shop->startIn();
}

void CardPackSceneDirector::processUpdate() {
    if (_isLeaving || !_shop || !_shop->isEnd())
        return;
    // Set before the screen is ended, so that later updates return early and endSceneDirector is
    // called only once.
    _isLeaving = true;
    endSceneDirector(leavingTo(getInitParam<CardPacksSceneDirectorInitParam>()));
}

void CardPackSceneDirector::processOnDestroy() {
    // The cards are read again from the save when a card screen next opens.
    FishCardParam::destroyAllFishCardParams();
    FwSceneDirectorBase::processOnDestroy();
}

}  // namespace tide
