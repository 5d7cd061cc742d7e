#pragma once

#include <span>

#include "data/app_def.h"
#include "tackle/tackle_assets.h"

namespace tide {

class RodUnit;

/// Loads the rods and reels of a play, and puts them together.
class RodLoader final : public TackleLoader {
public:
    /// One id for each rod type, of an arcade rod or a story rod.
    void setArcadeStock(std::span<const uint32_t> rodIds);
    /// Takes the first three; fewer are ignored.
    void setStoryStock(std::span<const RodId> rods);
    /// Outside the arcade, the stock is loaded.
    void InitPackLoad(bool arcade);

    // Null until everything has loaded.
    Ref<RodUnit> createRod(int playerIndex, AppDef::RodType type);
    Ref<RodUnit> createRod(int playerIndex, RodId rodId);

    /// 0xFFFFFFFF when the stock has none.
    uint32_t getRodType2RodID(AppDef::RodType type) const;
    /// 0 for a rod that is not in stock.
    int getRodID2TblIdx(uint32_t id) const;
    const FwAssetRequestPack& getRodAnimRequestPack() const { return _assetRodAnimRequestPack; }

    static FwResourceLoadData createRodResLoadData(uint32_t rodId);
    static FwResourceLoadData createReelResLoadData(uint32_t rodId);

private:
    void startPacks() override { InitPackLoad(_arcadeMode); }
    bool arePacksDone() const override;
    void initRodUnit(RodUnit& rod, int index) const;

    std::vector<uint32_t> _stock{rawId(RodId::Rod000), rawId(RodId::Rod001), rawId(RodId::Rod002)};
    bool _arcadeMode = false;
    FwAssetRequestPack _assetRodRequestPack;
    FwAssetRequestPack _assetReelRequestPack;
    FwAssetRequestPack _assetRodAnimRequestPack;
};

}  // namespace tide
