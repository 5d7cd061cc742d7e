#pragma once

#include <array>

#include "framework/script/fw_state_controller.h"
#include "home/shop/shop_celebration_ui_base.h"
#include "home/shop/shop_purchase.h"

namespace tide {

class FwRichTextUI;
class Image;
class ShopGoodsPictureUI;
class Sprite;
struct AppCmnMedalRankUICtrlMessage;

/// The celebration of a purchase over the whole shop: the goods' picture comes in, the medals fly out of the counter,
/// a banner says what was bought, the picture plays its release or level-up, and the home controls come back at the
/// end. A touch during the banner skips to the end of the picture.
class ShopBuyEffectUI final : public ShopCelebrationUIBase {
public:
    using ImageType = ShopBuyImageType;
    enum class State { In, Stay, Out, DispEnd, End, MoveMedal, Message, DetailText };
    enum class AnimId { In, Out };

    void startIn(const ShopPurchaseInfo& info, const DataRecordShop& goods);
    /// Takes the banner out and ends without waiting for the rest; a purchase never needs it.
    void startOut();
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

    void describe(Fields& fields) override;

private:
    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override;
    bool processLoadWait() override;
    void stateIn();
    void startMessage();
    void stateMessage();
    void stateDetailText();
    void stateDispEnd();
    void startDispEnd();
    void onMedalCounter(AppCmnMedalRankUICtrlMessage& message);
    bool isTouched() const;

    std::array<Ref<Sprite>, 4> _imageList;
    Ref<Image> _image;
    Ref<FwRichTextUI> _imageText;
    Ref<ShopGoodsPictureUI> _goodsPictureUI;
    Ref<SceneObject> _rootMessage;
    Ref<SceneObject> _rootParticle;
    FwStateSimpleController<State> _stateCtrl{State::End};
    ShopPurchaseInfo _info;
    float _waitTime = 0;
};

}  // namespace tide
