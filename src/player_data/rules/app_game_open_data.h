#pragma once

#include "data/tables/home/shop_tables.h"
#include "data/tables/system/ad_tables.h"

#include <span>
#include <string>
#include <vector>

namespace tide {

struct DataRecordArcadeStageFishEntry;

/// Which stages, levels, fish and rods the player's shop goods have opened. Derived from the save, never stored.
class AppGameOpenData {
public:
    /// The current generations of the terms of service.
    struct DownloadCommonDatatable {
        int32_t _termsOfServiceGeneration = 0;
        int32_t _termsOfServiceGenerationJp = 0;
    };

    struct ShopItemPriceData {
        std::string _name;
        int64_t _price = 0;
        std::string _priceString;
    };

    // Stages and their levels. A stage without level rows is always open.
    bool isStageOpen(ArcadeStageId stageId) const;
    /// The highest open level; -1 when the stage has none.
    int getStageOpenLevel(ArcadeStageId stageId) const;
    static int getStageLevelMax(ArcadeStageId stageId);
    static bool isStageLevelMax(const DataRecordShopStageLevelType& level);
    static std::vector<const DataRecordShopStageLevelType*> getStageLevelType(ShopStageLevelTypeId levelId);
    static std::span<const DataRecordShopStageLevelType> getAllRecordShopStageLevelType();
    /// The good that sells a level of a stage.
    static ShopId getStageIdListByLevel(ArcadeStageId stageId, int level);

    // Fish. One that a level lists stays closed until that level is bought, even if the level is open by default.
    bool isFishOpen(FishId fishId) const;
    std::vector<FishId> getNotAppearFishIdList() const;
    static std::vector<const DataRecordShopStageLevelFish*> getRecordShopStageLevelFish(ShopStageLevelTypeId levelId);
    static std::span<const DataRecordShopStageLevelFish> getAllRecordShopStageLevelFishList();
    static std::vector<const DataRecordArcadeStageFishEntry*> getFishEntryList(StagePatternId stagePatternId);
    static int getFishBookMedal(FishId fishId);

    // Rods and goods.
    bool isRodOpen(ArcadeRodId rodId) const;
    /// Whether the goods that must be bought before this one have been.
    bool isShopItemActive(ShopId itemId) const;
    /// The first good's id is 0, which as a condition means "none", like `Invalid`.
    bool checkOpenCondition(ShopId conditionId) const;
    bool IsShopItemBuy(ShopId itemId) const;
    static const DataRecordShop* getShopGoods(ShopId itemId);
    static std::span<const DataRecordShop> getAllRecordShopList();
    static std::span<const DataRecordShopType> getAllRecordShopType();
    const std::vector<DataRecordShop>& getShopItemList() const { return _shopItemList; }
    void open(ShopId itemId);
    void close(ShopId itemId);

    // Prices. A label keeps the first price it is given.
    const ShopItemPriceData* GetShopItemPrice(std::string_view label) const;
    void AddShopItemPrice(const std::string& label, int64_t price);
    void ClearShopItemPrice() { _shopItemPriceDataList.clear(); }

    // The rows that decide on an advert after a play.
    const std::vector<DataRecordAdPlayLot>& getAllRecordAdLotList() const { return _dataRecordAdPlayLots; }
    const std::vector<DataRecordAdPlayCount>& getAllRecordAdCountList() const { return _dataRecordAdPlayCounts; }
    void setAllRecordAdLotList(std::vector<DataRecordAdPlayLot> rows) { _dataRecordAdPlayLots = std::move(rows); }
    void setAllRecordAdCountList(std::vector<DataRecordAdPlayCount> rows) { _dataRecordAdPlayCounts = std::move(rows); }

    // Other state of this run.
    bool IsTutorialEnd() const { return _isTutorialEnd; }
    void SetIsTutorialEnd(bool isEnd) { _isTutorialEnd = isEnd; }
    int GetNewsLatestWeight() const { return _newsLatestWeight; }
    void SetNewsLatestWeight(int weight) { _newsLatestWeight = weight; }
    int GetLoginIPNewsLatestWeight() const { return _loginIPNewsLatestWeight; }
    void SetLoginIPNewsLatestWeight(int weight) { _loginIPNewsLatestWeight = weight; }
    DownloadCommonDatatable GetDownloadCommonDataTable() const { return _downloadCommonDatatable; }
    void SetDownloadCommonDataTable(DownloadCommonDatatable table) { _downloadCommonDatatable = table; }

private:
    bool isLevelBought(ShopStageLevelTypeId levelId) const;

    std::vector<DataRecordAdPlayLot> _dataRecordAdPlayLots;
    std::vector<DataRecordAdPlayCount> _dataRecordAdPlayCounts;
    int32_t _newsLatestWeight = 0;
    int32_t _loginIPNewsLatestWeight = 0;
    DownloadCommonDatatable _downloadCommonDatatable;
    std::vector<DataRecordShop> _shopItemList;
    bool _isTutorialEnd = false;
    std::vector<ShopItemPriceData> _shopItemPriceDataList;
};

}  // namespace tide
