#pragma once

#include <vector>

#include "home/shop/shop_purchase.h"
#include "menus/popups/mobile_common_popup_ui.h"

namespace tide {

class Image;
class Sprite;

/// The question before a purchase: the goods' picture, what it gives, its price against the player's medals, and
/// Cancel and Buy. Buy cannot be pressed while the medals fall short. A press on Buy buys the goods at once; the
/// popup then reports it and goes out, and destroys itself once it has.
class ShopPopupUI final : public MobileCommonPopupUI {
public:
    enum class State { In, Stay, Out, End };
    static constexpr int StageLevelMax = ShopStageLevelMax;
    /// Hears Button1 for Cancel, Cancel for the close button, the back key and the popup's end, and Button2 once the
    /// goods has been bought.
    using DecidedCallback = Callback<void(ButtonIndexType)>;

    static constexpr std::string_view ResourcePath =
        "download/_res_/ui/mobile/screenq/q_000/prefabs/pf_mobile_shoppopup_screenq";
    static constexpr std::string_view ResourceName = "Pf_Mobile_ShopPopup_ScreenQ";

    /// `stageId` is the select index of the card's stage, -1 for a rod. `endCallback` runs when the popup is destroyed.
    void startIn(ShopCategoryType categoryType, const DataRecordShop& goods, DecidedCallback decided,
                 Action endCallback, int stageId = -1);
    void callbackButtonClicked(uint32_t id, Ref<ButtonUIBase> button) override;
    State getState() const { return stateCtrl_.getCurrentState(); }

    void describe(Fields& fields) override;

private:
    void processAwake() override;
    void processUpdate() override;
    void processOnDestroy() override;
    void setLayout();
    void onBackKey();
    void report(ButtonIndexType index);
    void stateStay();
    void stateOut();
    void stateEnd();

    Ref<FwRichTextUI> _goodsName;
    Ref<FwRichTextUI> _goodsInfo;
    Ref<SceneObject> _medalObj;
    Ref<FwRichTextUI> _medalNum;
    Ref<FwRichTextUI> _medalAlert;
    Ref<FwRichTextUI> _medalAlertNum;
    Ref<FwRichTextUI> _haveMedalText;
    Ref<Image> _goodsImage;
    std::vector<Ref<Sprite>> _stageGoods;
    Ref<Sprite> _rodGoods;

    ShopCategoryType _categoryType = ShopCategoryType::Rod;
    const DataRecordShop* _goodsData = nullptr;
    int _stageId = -1;
    FwStateSimpleController<State> stateCtrl_{State::End};
    DecidedCallback callbackButtonDecided_;
    Action _endCallback;
    bool isHandleEnd = false;
    ButtonIndexType index_ = Cancel;
};

}  // namespace tide
