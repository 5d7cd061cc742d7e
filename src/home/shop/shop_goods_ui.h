#pragma once

#include <array>
#include <vector>

#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"
#include "home/shop/shop_goods_lists.h"

namespace tide {

class ButtonUIBase;
class ButtonUIForScrollRect;
class FwPlayableAnimator;
class FwRichTextUI;
class Image;
class Sprite;
class ShopUIController;

/// One card of the shop: the goods' picture, name, what it gives and its price in gold, or a lock and what opens it.
/// A press on a card on sale asks the player to confirm the purchase; a locked or owned card only plays its sound.
class ShopGoodsUI final : public FwAnimUIBase {
public:
    using FrameType = ShopCardLook::FrameType;
    static constexpr int StageLevelMax = ShopStageLevelMax;

    /// Lays the card out for its row; `entry.stageId` is the select index of the goods' stage, -1 for a rod.
    void setGoodsLayout(ShopCategoryType type, const ShopCardEntry& entry);
    void setShopUIController(Ref<ShopUIController> controller) { _shopUIController = controller; }

    bool canBuyMedal() const { return _canBuyMedal; }
    ShopCategoryType getCategoryType() const { return _categoryType; }
    const DataRecordShop* getGoods() const { return _data; }
    int getStageId() const { return _stageId; }
    /// The price as its entry writes it; empty when the goods has none.
    static std::string getPrice(std::string_view label);
    static bool isBuyItem(int64_t price);

    void describe(Fields& fields) override;

private:
    enum class State { In, End };

    void processAwake() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void applyLook(const ShopCardLook& look);
    void callbackButtonClick(uint32_t id, Ref<ButtonUIBase> button);
    void onButtons(struct AppHomeLayoutButtonsMessage& message);

    std::array<Ref<Sprite>, 2> _frame;
    std::vector<Ref<Sprite>> _stageGoods;
    std::vector<Ref<Sprite>> _rodGoods;
    Ref<Sprite> _noImage;
    Ref<Image> _frameImage;
    Ref<FwRichTextUI> _titleText;
    Ref<FwRichTextUI> _titleInfoText;
    Ref<Image> _goodsImage;
    Ref<FwRichTextUI> _conditionalText;
    Ref<SceneObject> _conditionalObj;
    Ref<SceneObject> _conditionalTextBG;
    Ref<FwRichTextUI> _addFishText;
    Ref<SceneObject> _fishIconObj;
    Ref<FwRichTextUI> _medalText;
    Ref<SceneObject> _medalObj;
    Ref<FwRichTextUI> _stateText;
    Ref<SceneObject> _bonusUpObj;
    Ref<SceneObject> _lockIconObj;
    Ref<SceneObject> _buyIconObj;
    Ref<FwPlayableAnimator> _buyIconAnim;
    Ref<ButtonUIForScrollRect> _buttionUI;
    Ref<SceneObject> _toneDownObj;

    Ref<ShopUIController> _shopUIController;
    Color _waitListTextColor = ShopWaitListTextColor;
    Color _saleTextColor = ShopSaleTextColor;
    Color _canPurchaseTextColor = ShopCanPurchaseTextColor;
    FwStateSimpleController<State> _stateCtrl{State::End};
    ShopCategoryType _categoryType = ShopCategoryType::Rod;
    const DataRecordShop* _data = nullptr;
    int _stageId = -1;
    bool _isToneDown = false;
    bool _canBuyMedal = false;
    bool _isButtonIn = false;
    bool _isBuyBadge = false;
};

}  // namespace tide
