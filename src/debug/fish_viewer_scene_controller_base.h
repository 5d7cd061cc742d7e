#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "debug/fish_model_viewer_model_loader.h"
#include "framework/media/assets/fw_asset_request_pack.h"
#include "framework/scene/fw_scene_controller_base.h"
#include "framework/script/fw_state_controller.h"
#include "framework/util/fw_index.h"
#include "messages/screens/developer_menu_return.h"

namespace tide {

class FishModelViewBackgroundUI;
class FishMVBase;
class FwCamera;
class FwLight;
class FwModelBase;
class Text;
class ViewBoxModel;

/// What both developers' fish viewers share: they step through every row of the fish table by pad, load and show
/// the fish (or its shadow), play its animations, and turn and zoom it. The back key or B returns to the developer
/// menu. Each viewer says where its camera stands, which texts it writes and how the fish is placed.
///
/// | Pad | Does |
/// |---|---|
/// | Right, Left (held) | the next, the last fish; ZR, ZL ten at a time; Plus, Minus the first and the last |
/// | Y | the fish or its shadow, seen from above where the fish was |
/// | A, L (held) | the next, the last animation; X plays it again |
/// | right stick (held) | turns it; its click puts it back |
/// | left stick up, down (held) | zooms; its click changes the picture behind |
class FishViewerSceneControllerBase : public FwSceneControllerBase {
public:
    static constexpr float KEY_WAITTIME = 0.25f;   ///< The key wait after a load or an animation's start.
    static constexpr float KEY_WAITMIN = 0.08f;    ///< The key wait stops shrinking at or below this.
    static constexpr float LOAD_WAITTIME = 0.25f;  ///< The quiet time before a changed choice is loaded.
    /// As many as `FishAnimationType` has members.
    static constexpr int ANIMATION_COUNT = 76;

    enum class ViewerMode { Fish, Shadow };

    // For tests and the driver's eyes.
    int getModelIndex() const { return _modelIndex.getIndex(); }
    int getAnimeIndex() const { return _animeIndex.getIndex(); }
    bool isSelecting() const { return _stateCtrl.checkCurrentState(State::Select); }
    ViewerMode getViewerMode() const { return _viewerMode; }
    Ref<FwModelBase> getControlledModel() const { return _modelBase; }
    Ref<FishMVBase> getFishModel() const { return _mvModel; }
    Ref<ViewBoxModel> getViewModel() const { return _viewModel; }
    const FishModelViewerModelLoader& getModelLoader() const { return _modelLoader; }
    Ref<FishModelViewBackgroundUI> getBackgroundUI() const { return _bgUI; }

    void describe(Fields& fields) override;

protected:
    enum class State { ModelLoad, ShadowLoad, LoadWait, Select };

    void processAwake() override;
    void processPreLoad() override;
    bool processPreLoadWait() override;
    void processLoad() override;
    void processInitialize() override;
    void processUpdate() override;

    // What each viewer adds.
    /// The panel of its texts and backdrop.
    virtual std::string_view panelLabel() const = 0;
    /// The names of its texts under the panel's "Texts", in the order of its TextList.
    virtual std::vector<std::string_view> textNames() const = 0;
    virtual bool isCatchScene() const = 0;
    /// The place of its Name text.
    virtual int nameText() const = 0;
    virtual void setUpCamera(FwCamera& camera) = 0;
    virtual void onPanelMade(Ref<SceneObject> /*panel*/) {}
    virtual void writeDataTexts(bool hasData) = 0;
    virtual void playAnime() = 0;
    /// Puts the controlled model back where it starts.
    virtual void resetPlacement() = 0;
    /// The stepped-to animation, before it plays.
    virtual void onAnimeChanged() {}

    void setText(int index, std::string text);
    /// Its name, as the fish's own text says it.
    std::string fishNameText(int n) const;

    FishModelViewerModelLoader _modelLoader;
    FwStateSimpleController<State> _stateCtrl{State::Select};
    ViewerMode _viewerMode = ViewerMode::Fish;
    FwIndex _modelIndex{0, true};
    FwIndex _animeIndex{0, true};
    Ref<FwModelBase> _modelBase;
    Ref<ViewBoxModel> _viewModel;
    Ref<FishMVBase> _mvModel;
    Ref<FwCamera> _camera;
    Ref<FwLight> _stageLight;
    std::vector<Ref<Text>> _textArray;
    Ref<FishModelViewBackgroundUI> _bgUI;
    int _nowModelIndex = 0;
    int _nowAnimeIndex = 0;

private:
    void stateModelLoad();
    void stateShadowLoad();
    void stateLoadWait();
    void stateSelect();

    void setUpLight();
    /// The shadow lies where the fish was, at its size and heading, its back to the camera as the water shows it.
    void placeShadow();
    void modelLoadStart();
    void shadowLoadStart();
    void destroyModels(bool isBoxToo);
    /// A fish step: moves the choice, shows it has no data yet and lets the model go.
    void stepFish(int step);
    void stepAnime(int step);
    bool hasAnime() const;
    /// Whether a control that needs a model has one; a problem when it has not.
    bool checkModel(std::string_view control) const;
    void turn(Vec3 degrees);
    void zoom(float rate);
    void playAnimeAgain();
    void afterStep(bool isShrinking);

    /// Where the fish last stood, for its shadow.
    struct Placement {
        Vec3 position{0};
        Quat rotation = NoRotation;
        float scale = 0;
    };
    std::optional<Placement> _fishPlacement;
    FwAssetRequestPack _panelPack;
    Ref<SceneObject> _panel;
    float _loadWaitTime = 0;
    float _keyTime = 0;
    float _keyWaitTime = KEY_WAITTIME;
    DeveloperMenuReturn _menuReturn;
};

}  // namespace tide
