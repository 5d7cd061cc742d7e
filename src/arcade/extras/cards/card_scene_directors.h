#pragma once

#include "arcade/extras/cards/card_screens.h"
#include "framework/media/assets/fw_asset_request_pack.h"
#include "framework/scene/fw_scene_director_base.h"

namespace tide {

class CardAlbumMenuUI;
class CardPackShopUI;
class FishBookUIController;
class FwSceneDirectorDef;

/// One of the arcade menu's extras (the card packs, the album, the fish book) on a screen of its own: a sea behind,
/// and the screen's panel over it, started at once. It ends, when the player leaves the panel, into the screen that
/// opened it. `Screen` names the panel, its layouts and the canvas it stands on.
template <class Screen>
class CardSceneDirector final : public FwSceneDirectorBase {
private:
    using Panel = typename Screen::Panel;
    enum Layout { Stage, Main };

    void processPreLoad() override;
    bool processPreLoadWait() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void processOnDestroy() override;

    FwAssetRequestPack _pack;
    Ref<Panel> _panel;
    bool _isLeaving = false;
};

/// What a screen with nothing to load before its layouts says of its preloading.
struct ScreenWithoutPreload {
    static void preload() {}
    static bool isPreloaded() { return true; }
};

/// `--screen CardPacks`: the card pack shop, with the effects of its openings.
struct CardPacksScreen {
    using Panel = CardPackShopUI;
    using InitParam = CardPacksSceneDirectorInitParam;
    static constexpr std::string_view STAGE = "download/_res_/ui/arcade/cardpack/prefabs/Pf_CardPackStage";
    static constexpr std::string_view PANEL = "download/_res_/ui/arcade/cardpack/prefabs/Pf_CardPackShop";
    static constexpr CanvasType CANVAS = CanvasType::Main;
    static void preload();
    static bool isPreloaded();
};

/// `--screen CardAlbum`: the card album, whose pages lie over the 3D book in front of the main canvas.
struct CardAlbumScreen : ScreenWithoutPreload {
    using Panel = CardAlbumMenuUI;
    using InitParam = CardAlbumSceneDirectorInitParam;
    static constexpr std::string_view STAGE = "download/_res_/ui/arcade/cardalbum/prefabs/Pf_CardAlbumStage";
    static constexpr std::string_view PANEL = "download/_res_/ui/arcade/cardalbum/prefabs/Pf_CardAlbum";
    static constexpr CanvasType CANVAS = CanvasType::Front;
};

/// `--screen ArcadeFishBook`: the book of every stage, whose pages lie over the 3D book in front of the main canvas.
struct ArcadeFishBookScreen : ScreenWithoutPreload {
    using Panel = FishBookUIController;
    using InitParam = ArcadeFishBookSceneDirectorInitParam;
    static constexpr std::string_view STAGE = "download/_res_/ui/arcade/fishbook/prefabs/Pf_ArcadeFishBookStage";
    static constexpr std::string_view PANEL = "download/_res_/ui/arcade/fishbook/prefabs/Pf_ArcadeFishBook";
    static constexpr CanvasType CANVAS = CanvasType::Front;
};

using CardPackSceneDirector = CardSceneDirector<CardPacksScreen>;
using CardAlbumSceneDirector = CardSceneDirector<CardAlbumScreen>;
using ArcadeFishBookSceneDirector = CardSceneDirector<ArcadeFishBookScreen>;

/// Enters the three screens under their names.
void registerCardScreens(FwSceneDirectorDef& directors);

}  // namespace tide
