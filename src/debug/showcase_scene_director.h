#pragma once

#include <memory>

#include "engine/core/named_enum.h"
#include "engine/web/web_view.h"
#include "framework/media/assets/fw_asset_request_pack.h"
#include "framework/scene/fw_scene_director_base.h"

namespace tide {

class Animator;
class FwMovieUIBase;
class FwSceneDirectorDef;

/// A developer's screen that shows the engine at work: a lit, skinned fish that swims, an effect that keeps
/// bursting, a movie, a list that scrolls, a bundled web page and words in the five scripts the game is written in.
/// `--screen Showcase` opens the game on it.
TIDE_ENUM(DebugScreenType, int32_t, Showcase = 100);

class ShowcaseSceneDirector final : public FwSceneDirectorBase {
public:
    /// Enters the screen under its name.
    static void registerIn(FwSceneDirectorDef& directors);

    ShowcaseSceneDirector();
    ~ShowcaseSceneDirector() override;

private:
    void processPreLoad() override;
    bool processPreLoadWait() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void processOnDestroy() override;

    void placeFish();
    void placePage();

    FwAssetRequestPack _pack;
    Ref<SceneObject> _panel;
    Ref<SceneObject> _fish;
    std::unique_ptr<Animator> _swim;
    Ref<SceneObject> _light;
    Ref<FwMovieUIBase> _movie;
    WebView _page;
    uint32_t _effect = 0;
    float _effectWait = 0;
};

}  // namespace tide
