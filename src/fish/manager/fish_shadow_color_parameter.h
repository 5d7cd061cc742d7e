#pragma once

#include <vector>

#include "data/ids/fish_class_ids.h"
#include "data/ids/stage_ids.h"
#include "engine/assets/assets.h"
#include "engine/core/math.h"
#include "engine/core/named_enum.h"

namespace tide {

/// The tints of the fish shadows: one colour for each stage, for the great fish of each stage and for the gold
/// monster's time. Swimming fish are dark silhouettes in the colour of the water they swim in.
class FishShadowColorParameter final : public Asset {
public:
    TIDE_MEMBER_ENUM(ColorType, int, SangoStage, BlueholeStage, RuinsStage, ShipStage, DeepSeaStage, KodaiStage,
                     RyuguStage, MachineStage, DragonStage, KooriStage, KaichuStage, YoruStage, SpaceStage, TaikaiStage,
                     GoldBossPhase, GoldLumottoPhase, GreatClass, OtakaraStage, RockStage, CrystalStage, Mg01Stage,
                     RockBossStage, GreatClassSangoStage, GreatClassBlueholeStage, GreatClassRuinsStage,
                     GreatClassShipStage, GreatClassDeepSeaStage, GreatClassRockStage, Count);

    struct ColorItem {
        ColorType _colorType = ColorType::SangoStage;
        Color _color;

        void describe(Fields& fields);
    };

    /// Made with a dark tint for every type but two.
    FishShadowColorParameter();

    /// The colour of the first item of that type; white when there is none.
    Color getColor(ColorType colorType) const;

    void setColorItems(std::vector<ColorItem> items) { _colorItemArray = std::move(items); }
    void describe(Fields& fields) override;

    // Which type a fish's shadow takes.
    /// Small, normal and super fish take the stage's; great fish the great type of the stage; the others none (Count).
    static ColorType getFishShadowColorType(FishClassId fishClass, ArcadeStageId stage, bool isBossTime,
                                            bool isGoldBoss);
    static ColorType getStageFishShadowColorType(ArcadeStageId stage, bool isBossTime, bool isGoldBoss);
    static ColorType getGrateClassFishShadowColorType(ArcadeStageId stage);

private:
    std::vector<ColorItem> _colorItemArray;
};

}  // namespace tide
