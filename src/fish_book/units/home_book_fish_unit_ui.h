#pragma once

#include <array>

#include "fish_book/book/fish_book_ui_param.h"
#include "fish_book/model/fish_book_fish_model_loader.h"
#include "fish_book/model/view_box_model_controller.h"
#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"
#include "framework/util/fw_timer.h"
#include "ui/buttons/button_ui_base.h"

namespace tide {

class ButtonUI;
class Image;
class Sprite;

/// The light over a fish slot that marks it as the one chosen. Hidden until asked for.
class FishBookFishUnitEffUI final : public FwAnimUIBase {
public:
    enum class AnimId { Eff };

    /// Shows or hides the light, and plays it from its start.
    void setActive(bool isActive);

private:
    void processInitialize() override;
};

/// The dark outline of a fish that is not in the book yet, under its unseen picture.
class FishBookFishUnitShadowUI final : public FwAnimUIBase {
public:
    void startIn();
    void startOut();
    void setSprite(Ref<Sprite> sprite);
    bool hasSprite() const;

    void describe(Fields& fields) override;

private:
    Ref<Image> _shadowImage;
};

class HomeBookFishMedalUI;

/// A fish slot of a spread: the fish's picture when it is caught, a dim silhouette when not, a medal while its first
/// catch's reward waits and a lock for a fish that the shop has yet to sell. Its button's id is the fish id.
/// On a detail page the same slot shows the fish's 3D model instead, grows it in, and turns and zooms it in the viewer.
class HomeBookFishUnitUI final : public FwAnimUIBase {
public:
    enum class IconType { Medal, Unused, Lock };
    enum class ResourceType { Model, Sprite };
    enum class PrefabType { UnitEff, Count };
    enum class PosObjType { UnitEff, Count };

    static constexpr float MODEL_DELAY_TIME = 0.1f;   ///< Seconds before a model is asked for, unless the layout says.
    static constexpr float MODEL_APPEAR_TIME = 0.1f;  ///< Seconds in which it grows in.
    /// A fish without a view box is drawn at this scale, which is what its box would have given it.
    static constexpr float BARE_MODEL_SCALE = 40;
    static constexpr float ROTATE_DEGREES_PER_INCH = 50;
    /// The zoom that the viewer brings the fish to as it opens, within the fish's own limits, and the seconds that
    /// the fish takes to come that close: "Look closer" is seen to bring the fish nearer before a finger has moved.
    static constexpr float VIEWER_ZOOM = 1.4f;
    static constexpr float VIEWER_ZOOM_TIME = 0.3f;

    /// Shows the fish; the picture follows once the spread hands it over.
    void startIn(ResourceType type, const FishBookUIParam::FishBookFishData& fishData,
                 ButtonUIBase::ClickListener listener = {});
    void startOut();
    bool isStay() const { return _stateCtrl.checkCurrentState(State::Stay); }
    bool isViewer() const { return _stateCtrl.checkCurrentState(State::Viewer); }
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

    // The model, on a detail page.
    /// Only once the model has grown in; the fish then comes closer, to `VIEWER_ZOOM`.
    bool startViewer();
    /// Resets the turn and zoom, and grows the model in again.
    void startViewerOut();
    float getModelScale() const { return _viewBoxModelController.getCurrentScale(); }
    void setModelScale(float scale) { _viewBoxModelController.setScale(scale); }
    void setModelScaleParam(float max, float min) { _viewBoxModelController.setModelScaleNum(max, min); }
    /// Turns the model by `speed` x 50 degrees about the axis across the drag direction, after its present turn.
    void setModelRotate(float x, float y, float z, float speed);
    void modelDestroy();
    void viewReset();
    Ref<FwModelBase> getShownModel() const { return _viewBoxModelController.getModel(); }
    const FishBookFishModelLoader& getModelLoader() const { return _fishModelLoader; }

    /// The fish's picture; null leaves the slot empty.
    void setSprite(Ref<Sprite> sprite);
    void setIconSprite(IconType type);
    Vec3 getIconWorldPos() const;
    void setActiveIcon(bool isActive);
    void imageOff();
    void imageOn();
    /// Lights the slot as the chosen one, or puts the light out.
    void setEffect(bool isActive);
    FishId getFishId() const { return _fishData._fishId; }
    /// Marks the fish's reward as taken, in the book's picture only.
    void setGetReward() { _fishData.finishGetReward(); }
    bool canGetReward() const { return _fishData.canGetReward(); }

    void describe(Fields& fields) override;

private:
    enum class State { InputWait, Loading, Instantiating, SpriteWait, Appearing, Stay, Viewer, Out, End };

    void processAwake() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void processOnDestroy() override;
    void stateSpriteWait();
    void stateInputWait();
    void stateLoading();
    void stateInstantiating();
    void stateAppearing();
    void stateViewer();
    void stateOut();
    void showModelAt(float rate);
    void setShadow(bool isActive);

    std::array<Ref<SceneObject>, static_cast<size_t>(PrefabType::Count)> _prefabs;
    std::array<Ref<SceneObject>, static_cast<size_t>(PosObjType::Count)> _posObjects;
    Ref<Image> _image;
    Ref<FishBookFishUnitShadowUI> _fishShadow;  ///< The fish's own outline, dark, for a fish not yet caught.
    Ref<Image> _imageIcon;
    Ref<ButtonUI> _button;
    std::array<Ref<Sprite>, 3> _spriteIcons;
    Ref<HomeBookFishMedalUI> _medalEff;
    Ref<FishBookFishUnitEffUI> _fishUnitEff;
    ResourceType _resourceType = ResourceType::Sprite;
    Ref<Sprite> _fishSprite;
    bool _isSpriteSet = false;
    FishBookUIParam::FishBookFishData _fishData;
    FishBookFishModelLoader _fishModelLoader;
    ViewBoxModelController _viewBoxModelController;
    FwTimer _waitTimer;
    float _modelDelayTime = MODEL_DELAY_TIME;
    float _viewerZoomLeft = 0;  ///< The zoom still to add as the viewer opens.
    FwStateSimpleController<State> _stateCtrl{State::End};
};

/// The shine on a slot's medal while its reward waits; a lock has none.
class HomeBookFishMedalUI final : public FwAnimUIBase {
public:
    enum class AnimId { Loop };

    /// Only a medal shines.
    void startIn(HomeBookFishUnitUI::IconType type);
    void startOut();
    bool isStay() const { return _stateCtrl.checkCurrentState(State::Stay); }
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

    void describe(Fields& fields) override;

private:
    enum class State { In, Stay, Out, End };

    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override;
    void stateIn();
    void stateOut();

    Ref<SceneObject> _medalEffect;
    FwStateSimpleController<State> _stateCtrl{State::End};
};

}  // namespace tide
