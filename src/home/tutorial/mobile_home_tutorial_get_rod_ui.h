#pragma once

#include "framework/script/fw_state_controller.h"
#include "home/shop/shop_celebration_ui_base.h"
#include "home/shop/shop_purchase.h"

namespace tide {

class Image;
class ShopGoodsPictureUI;
class Sprite;

/// The gift of the first rods in the home lesson: the shop's goods picture of the rods comes in, a ribbon with the
/// good news bursts over it, the picture plays its release and leaves, and the lesson is told that the gift is over.
/// It goes on while the game is paused.
class MobileHomeTutorialGetRodUI final : public ShopCelebrationUIBase {
public:
    enum class State { In, Stay, Out, DispEnd, End, Message, DetailText };

    void startIn();
    void startDispEnd();
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    State getState() const { return _stateCtrl.getCurrentState(); }

    void describe(Fields& fields) override;

private:
    enum class AnimId { In, Out };

    void processAwake() override;
    void processPreLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void stateIn();
    void stateDispEnd();
    void stateMessage();
    void stateDetailText();
    bool isGoodsPictureEnd() const;

    Ref<Image> _image;
    Ref<Sprite> _sprite;
    Ref<ShopGoodsPictureUI> _goodsPictureUI;
    Ref<SceneObject> _rootMessage;
    Ref<SceneObject> _rootParticle;
    FwStateSimpleController<State> _stateCtrl{State::End};
    ShopBuyImageType _imageType = ShopBuyImageType::Count;
};

}  // namespace tide
