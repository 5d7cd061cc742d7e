#pragma once

#include "framework/media/assets/fw_asset_request_pack.h"
#include "framework/scene/fw_connect_messages.h"
#include "framework/script/fw_script_singleton_base.h"
#include "framework/system/fw_placement.h"

namespace tide {

class FwMovieBase;
class FwMovieRenderTexture;
class FwMovieUIBase;
struct RenderTextureTemplate;

/// Makes movie players and panels from its resident templates, and knows whether any of them is still getting ready.
class FwMovieManager final : public FwScriptSingletonBase<FwMovieManager> {
public:
    enum class ResType { VideoPlayer, MovieUI, MwMovie, MwMovieUI, RenderTextureS, RenderTextureL, Count };

    /// Until then, whatever is asked for below is null.
    bool isLoadReady() const { return _isLoadReady; }

    // Panels, last among their siblings. They go with their canvas.
    Ref<FwMovieUIBase> createMovieUI(CanvasType canvasType, bool isLowResolution = false);
    Ref<FwMovieUIBase> createMovieUI(Ref<SceneObject> parent, bool isLowResolution = false);

    // Bare players, which go at the next change of screen.
    Ref<FwMovieBase> createMovie(int layer);
    /// An FwMoviePlayer.
    Ref<FwMovieBase> createVideoPlayer() { return createPlayer(ResType::VideoPlayer); }
    /// The clean-up between screens.
    void destroyAllVideoPlayer();

    std::shared_ptr<FwMovieRenderTexture> createMovieRenderTexture(bool isSmallSize) const;
    Ref<RenderTextureTemplate> getOriginalRenderTexture(bool isSmallSize) const;
    std::shared_ptr<FwAssetRequest> getAssetRequest(ResType type) const {
        return _assetRequestPack.getAssetRequest(type);
    }

    // Of any player or panel.
    bool isMovieLoading() const;
    bool isMoviePreparing() const;

    void describe(Fields& fields) override;

private:
    void processAwake() override;
    bool processStart() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processOnDestroy() override;

    bool callbackMovieConnectMessage(FwMovieConnectMessage& message);
    Ref<FwMovieBase> createPlayer(ResType type);
    Ref<FwMovieUIBase> track(Ref<FwMovieUIBase> panel, bool isLowResolution);
    bool isAnyMovie(bool (FwMovieBase::*test)() const) const;
    ResType panelType() const { return _isMiddleware ? ResType::MwMovieUI : ResType::MovieUI; }

    Ref<SceneObject> _videoPlayerParent;
    FwAssetRequestPack _assetRequestPack;
    std::vector<Ref<FwMovieBase>> _videoPlayerList;
    std::vector<Ref<FwMovieUIBase>> _movieUIList;
    /// Whether players are FwMwMoviePlayers rather than FwMoviePlayers.
    bool _isMiddleware = true;
    bool _isLoadReady = false;
};

}  // namespace tide
