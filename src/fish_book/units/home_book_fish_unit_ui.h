#pragma once

#include <array>

#include "fish_book/book/fish_book_ui_param.h"
#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"
#include "ui/buttons/button_ui_base.h"

namespace tide {

class ButtonUI;
class Image;
class Sprite;

/// A fish slot of a spread: the fish's picture when it is caught, a dim silhouette when not, a medal while its first
/// catch's reward waits and a lock for a fish that the shop has yet to sell. Its button's id is the fish id.
class HomeBookFishUnitUI final : public FwAnimUIBase {
public:
    enum class IconType { Medal, Unused, Lock };
    enum class ResourceType { Model, Sprite };

    /// Shows the fish; the picture follows once the spread hands it over.
    void startIn(ResourceType type, const FishBookUIParam::FishBookFishData& fishData,
                 ButtonUIBase::ClickListener listener = {});
    void startOut();
    bool isStay() const { return _stateCtrl.checkCurrentState(State::Stay); }

    /// The fish's picture; null leaves the slot empty.
    void setSprite(Ref<Sprite> sprite);
    void setIconSprite(IconType type);
    Vec3 getIconWorldPos() const;
    void setActiveIcon(bool isActive);
    void imageOff();
    void imageOn();
    FishId getFishId() const { return _fishData._fishId; }

    void describe(Fields& fields) override;

private:
    enum class State { InputWait, Loading, Instantiating, SpriteWait, Appearing, Stay, Viewer, Out, End };

    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override;
    void stateSpriteWait();
    void stateOut();
    void setShadow(bool isActive);

    Ref<Image> _image;
    Ref<Image> _fishShadow;  ///< The fish's own outline, dark, for a fish not yet caught.
    Ref<Image> _imageIcon;
    Ref<ButtonUI> _button;
    std::array<Ref<Sprite>, 3> _spriteIcons;
    Ref<SceneObject> _medalEff;
    ResourceType _resourceType = ResourceType::Sprite;
    Ref<Sprite> _fishSprite;
    bool _isSpriteSet = false;
    FishBookUIParam::FishBookFishData _fishData;
    FwStateSimpleController<State> _stateCtrl{State::End};
};

}  // namespace tide
