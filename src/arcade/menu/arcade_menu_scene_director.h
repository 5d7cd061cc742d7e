#pragma once

#include "engine/core/named_enum.h"
#include "framework/media/assets/fw_asset_request_pack.h"
#include "framework/scene/fw_scene_director_base.h"
#include "ui/ui_def.h"

namespace tide {

class ArcadeBGUI;
class ArcadeMainMenuUI;
class FwSceneDirectorDef;
class FwUIBase;
struct AppArcadeGameplayUIStateMessage;

/// The arcade menu on screens of its own, for developers: `--screen ArcadeMenu` opens the main menu, and
/// `--screen ArcadeMission` the mission menu alone. A machine decided in the menu is played, and the play comes
/// back to the menu; leaving goes back to the developer menu.
TIDE_ENUM(ArcadeMenuScreenType, int32_t, ArcadeMenu = 140, ArcadeMission);

/// Which item the main menu opens on.
struct ArcadeMenuSceneDirectorInitParam final : FwSceneDirectorInitParam {
    UIDef::ArcadeMenuType initMenuType = UIDef::ArcadeMenuType::GamePlay;

    explicit ArcadeMenuSceneDirectorInitParam(ArcadeMenuScreenType screen = ArcadeMenuScreenType::ArcadeMenu,
                                              UIDef::ArcadeMenuType item = UIDef::ArcadeMenuType::GamePlay)
        : FwSceneDirectorInitParam(screen), initMenuType(item) {}
};

class ArcadeMenuSceneDirector final : public FwSceneDirectorBase {
public:
    static void registerIn(FwSceneDirectorDef& directors);

private:
    void processAwake() override;
    void processPreLoad() override;
    bool processPreLoadWait() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;

    bool isMissionScreen() const;
    void onBackKey();
    void callbackGameplayUIStateMessage(AppArcadeGameplayUIStateMessage& message);

    FwAssetRequestPack _pack;
    Ref<FwUIBase> _menu;
    /// The mission menu alone brings the backdrop itself; the main menu places its own.
    Ref<ArcadeBGUI> _background;
    bool _isLeaving = false;
};

}  // namespace tide
