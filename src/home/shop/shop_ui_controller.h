#pragma once

#include <vector>

#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"
#include "home/shop/shop_goods_lists.h"
#include "home/shop/shop_purchase.h"
#include "menus/popups/mobile_common_popup_ui.h"

namespace tide {

class ButtonUI;
class ButtonUIBase;
class ShopBuyEffectUI;
class ShopCategoryUI;
class ShopPopupUI;

/// The body of the shop tab: up to three rows of cards, made again after every purchase. It asks the player to
/// confirm a purchase, buys the goods once confirmed and starts the buy effect.
class ShopUIController final : public FwAnimUIBase {
public:
    enum class State { Start, Out, End, Stay, Tips };
    enum class AnimId { In, Out };

    void startIn();
    void startOut();
    void forceEnd() { _stateCtrl.changeState(State::End); }
    bool isStay() const { return _stateCtrl.checkCurrentState(State::Stay); }
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    /// Destroys the rows and makes them again from the goods as they now stand.
    void resetShopList();
    bool canBuyMedal() const;
    /// Plays the celebration of a purchase over the shop.
    void startBuyEffect(const ShopPurchaseInfo& info, const DataRecordShop& goods);
    const std::vector<Ref<ShopCategoryUI>>& getCategoryList() const { return _categoryList; }

    /// A press on a card on sale: asks the player to confirm, and once the popup has bought, celebrates.
    void requestPurchase(ShopCategoryType type, const DataRecordShop& goods, int stageId);

    void describe(Fields& fields) override;

private:
    void processAwake() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void stateTips();
    void stateStay();
    void setShopGoodsData();
    void createShopData();
    void openPopup(Ref<ShopPopupUI> popup, ShopCategoryType type, ShopId goodsId, int stageId);
    void setPurchaseInfo(const DataRecordShop& goods);
    void decidePurchase(ShopId goodsId, MobileCommonPopupUI::ButtonIndexType answer, bool& purchased);
    /// The link to the notice that the law asks of a shop, in the corner of the tab.
    void openTradeNotice(uint32_t id, Ref<ButtonUIBase> button);
    void onButtons(struct AppHomeLayoutButtonsMessage& message);

    Ref<ShopCategoryUI> _categoryUI;
    Ref<ShopCategoryUI> _baseCategoryObj;
    Ref<SceneObject> _basePos;
    Ref<ShopBuyEffectUI> _shopBuyEffectUI;
    Ref<SceneObject> _emptyObj;
    Ref<ButtonUI> _tradeNoticeButton;
    FwStateSimpleController<State> _stateCtrl{State::End};
    std::vector<Ref<ShopCategoryUI>> _categoryList;
    ShopGoodsLists _lists;
};

}  // namespace tide
