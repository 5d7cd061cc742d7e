#pragma once

#include <array>

#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"
#include "home/shop/shop_purchase.h"

namespace tide {

class FwRichTextUI;
class Image;
class Sprite;
struct AppCmnMedalRankUICtrlMessage;

/// The celebration of a purchase over the whole shop: the medals fly out of the counter, the goods' picture comes in,
/// a banner says what was bought, and the home controls come back at the end. A touch skips to the end.
class ShopBuyEffectUI final : public FwAnimUIBase {
public:
    using ImageType = ShopBuyImageType;
    enum class State { In, Stay, Out, DispEnd, End, MoveMedal, Message, DetailText };
    enum class AnimId { In, Out };

    void startIn(const ShopPurchaseInfo& info, const DataRecordShop& goods);
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

    void describe(Fields& fields) override;

private:
    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override;
    void stateIn();
    void stateMessage();
    void stateDetailText();
    void stateDispEnd();
    void startDispEnd();
    void onMedalCounter(AppCmnMedalRankUICtrlMessage& message);
    bool isTouched() const;

    std::array<Ref<Sprite>, 4> _imageList;
    std::vector<Ref<Sprite>> _stageGoods;
    Ref<Sprite> _rodGoods;
    Ref<Image> _image;
    Ref<Image> _goodsImage;
    Ref<FwRichTextUI> _textRelease;
    Ref<FwRichTextUI> _textDetail;
    Ref<SceneObject> _rootMessage;
    Ref<SceneObject> _rootParticle;
    FwStateSimpleController<State> _stateCtrl{State::End};
    ShopPurchaseInfo _info;
    float _waitTime = 0;
};

}  // namespace tide
