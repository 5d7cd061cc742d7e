#pragma once

#include <array>
#include <memory>

#include "arcade/menu/machines/machine_select_widgets.h"
#include "framework/media/assets/fw_asset_request_pack.h"

namespace tide {

class CanvasGroup;
class FwMovieBase;
class FwMovieRenderTexture;
class RawImage;
class Texture;

/// The screen of one machine as a play on it begins: a movie drawn into the panel's own texture, the machine's
/// jewel board, and whether its stage goes on or is new. Its owner hands it the movie, the captions and the jewels.
/// In a layout: `{use: "layouts/arcade_menu/gameplay_machine"}`.
class GameplayMachineUI final : public FwAnimUIBase {
public:
    enum class State { Stay, End };
    enum class PrefabType { JewelBoard0, JewelBoard1, JewelBoard2, JewelBoard3, Count };
    enum class PosObjType { Movie, JewelBoard, Count };
    enum class TextType { Continue, New, Count };
    enum class RootObjectType { Continue, New, Count };
    using StageStatus = MachineStageStatus;
    static constexpr std::string_view RenderTextureLabel = "builtin/_res_/Fw/Movie/Textures/RTex_MovieS";

    static StageStatus convCreateTypeToStageStatus(ArcadeMachineStageInfo::CreateType type) {
        return tide::convCreateTypeToStageStatus(type);
    }

    void startIn();
    void startOut();
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    void setAlpha(float alpha);
    void setText(TextType type, std::string_view text);
    void setMovie(Ref<FwMovieBase> movie, StageStatus status);
    void setJewel(AppDef::JewelType type, int count);
    Ref<JewelBoardUI> getJewelBoard() const { return _jewelBoardUI; }
    Ref<Texture> getRenderTexture() const;

    void describe(Fields& fields) override;

private:
    void processAwake() override;
    void processPreLoad() override;
    bool processPreLoadWait() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override { _stateCtrl.update(); }
    void processOnDestroy() override;
    void callbackActiveChanged(bool isActive) override;

    std::array<Ref<SceneObject>, toIndex(PrefabType::Count)> _prefabs;
    std::array<Ref<SceneObject>, toIndex(PosObjType::Count)> _posObjects;
    std::array<Ref<FwTextUIBase>, toIndex(TextType::Count)> _textUIs;
    std::array<Ref<SceneObject>, toIndex(RootObjectType::Count)> _rootObjects;
    FwStateSimpleController<State> _stateCtrl{State::End};
    Ref<CanvasGroup> _canvasGroup;
    Ref<FwMovieBase> movie;
    Ref<JewelBoardUI> _jewelBoardUI;
    int _enableJewelCount = 0;
    FwAssetRequestPack _movieRTexRequest;
    std::unique_ptr<FwMovieRenderTexture> _movieRTex;
    Ref<RawImage> _movieRawImage;
};

}  // namespace tide
