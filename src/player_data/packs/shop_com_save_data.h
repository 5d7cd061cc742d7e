#pragma once

#include "data/ids/shop_ids.h"
#include "data/ids/stage_ids.h"
#include "player_data/packs/app_save_data_pack_base.h"

namespace tide {

/// The goods that the player has bought.
class ShopComSaveData final : public AppSaveDataPackBase {
public:
    static constexpr int _ShopItemNumMax = 31;

    struct Item {
        ShopId _id{};
        bool _purchased = false;

        void describe(Fields& fields);
    };

    ShopComSaveData();

    bool IsShopItemBuy(ShopId id) const;
    const std::vector<Item>& GetShopItemAll() const { return _items; }
    /// Charges the price and opens what the good sells; nothing happens when it is owned or cannot be paid for.
    void BuyItem(ShopId id);

    // Grants without a charge.
    /// Every level of the stage, if it has ever been played.
    void stageOpenLevelMaxV2OmmitUpdate(ArcadeStageId stageId);
    void legendRodGetV2OmmitUpdate() { grant(ShopId::Shop_Item_Rod0000); }

    void describe(Fields& fields);

private:
    /// False when the good is owned already, or is not one of this save or of the shop.
    bool grant(ShopId id);

    std::vector<Item> _items;
};

}  // namespace tide
