#pragma once

#include "framework/media/assets/fw_asset_request_pack.h"
#include "framework/scene/fw_scene_director_base.h"

namespace tide {

class CardAlbumMenuUI;
class FwSceneDirectorDef;

/// The card album on a screen of its own: `--screen CardAlbum`, or from the arcade menu with
/// CardAlbumSceneDirectorInitParam. It ends, when the player leaves the album, into the screen that opened it.
class CardAlbumSceneDirector final : public FwSceneDirectorBase {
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
    Ref<CardAlbumMenuUI> _album;
    bool _isLeaving = false;
};

}  // namespace tide
