#pragma once

#include "framework/media/assets/fw_asset_request_pack.h"
#include "framework/scene/fw_scene_director_base.h"

namespace tide {

class CardPackShopUI;
class FwSceneDirectorDef;

/// The card pack shop on a screen of its own: `--screen CardPacks`, or from the arcade menu with
/// CardPacksSceneDirectorInitParam. It ends, when the player leaves the shop, into the screen that opened it.
class CardPackSceneDirector final : public FwSceneDirectorBase {
public:
    static void registerIn(FwSceneDirectorDef& directors);

private:
    void processPreLoad() override;
    bool processPreLoadWait() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void processOnDestroy() override;

    FwAssetRequestPack _pack;
    Ref<CardPackShopUI> _shop;
    bool _isLeaving = false;
};

}  // namespace tide
