#pragma once

#include <span>
#include <string>

#include "data/app_def.h"
#include "tackle/tackle_assets.h"

namespace tide {

class LineCtrl;
class UkiUnit;

/// Loads the floats and the line of a play, and makes them.
class UkiLoader final : public TackleLoader {
public:
    /// Takes the floats of the first three rods; fewer are ignored.
    void setStoryStock(std::span<const RodId> rods);
    /// Only the first call counts.
    void InitPackLoad(bool storyMode);

    // Null until everything has loaded.
    Ref<UkiUnit> createUki(int playerIndex, AppDef::RodType type, bool gold);
    Ref<UkiUnit> createUki(int playerIndex, FloatId floatId, ModelLayerType layer);
    /// With one to four skill effects as its children.
    Ref<LineCtrl> createLine(int playerIndex, int effectCount, ModelLayerType layer) const;

    /// "FloatA" to "FloatF", and "FloatA_gold" for a gold one.
    static std::string makeUkiName(AppDef::RodType type, bool gold);
    /// 0 for a float that is not in stock.
    int getUkiID2TblIdx(FloatId id) const;
    const FwAssetRequestPack& getUkiAnimRequestPack() const { return _assetRequestPackAnimation; }

private:
    void startPacks() override { InitPackLoad(false); }
    bool arePacksDone() const override;
    void prepare(UkiUnit& uki, int playerIndex) const;

    std::vector<RodId> _storyRodStock{RodId::Rod002};
    FwAssetRequestPack _assetRequestPack;
    FwAssetRequestPack _assetRequestPackLine;
    FwAssetRequestPack _assetRequestPackAnimation;
};

}  // namespace tide
