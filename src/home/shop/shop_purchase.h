#pragma once

#include <string>

#include "home/shop/shop_goods_lists.h"

namespace tide {

/// What the purchase confirmation says: what the goods gives, its price, and whether it can be bought.
struct ShopPopupLook {
    std::string title, goodsName, goodsInfo, cancelName, buyName, medalNum, medalAlert, medalAlertNum, haveMedal;
    bool canBuy = false;
};

ShopPopupLook makeShopPopupLook(ShopCategoryType type, const DataRecordShop& goods, int stageId,
                                const AppGameOpenData& open, int64_t medals);

/// Buys a goods with medals. The stage of a bought first level is marked new and any bought stage gets its badge;
/// a refused purchase (owned already, or too few medals) changes nothing and answers false.
bool buyShopGoods(const DataRecordShop& goods);

/// How the buy effect announces a purchase.
enum class ShopBuyImageType { Rod = 1, StageOpen = 2, StageLevel = 3, Count = 4 };

struct ShopPurchaseInfo {
    ShopBuyImageType imageType = ShopBuyImageType::Rod;
    int medalNum = 0;
    ArcadeStageId stageId = ArcadeStageId::Invalid;
    int stageLevel = 0;
    bool isStageLevelMax = false;
};

/// In the first tutorial, once the shop has nothing more the player can pay for, points the player to the fishing.
void guideShopToFishing();

/// The buy effect's arguments for a bought goods.
ShopPurchaseInfo makeShopPurchaseInfo(const DataRecordShop& goods);

}  // namespace tide
