/*
 * Keeps a list of shadow tints and decides which of them a fish takes. A caller gets a type from
 * getFishShadowColorType, which chooses by class, stage and the two phase flags, and hands it to
 * getColor for the tint. The constructor fills the list with defaults, which setColorItems can
 * replace and describe exposes as a field. Count serves as the answer for no type; the defaults
 * hold no item for it, so it comes out white.
 */
#include "fish/manager/fish_shadow_color_parameter.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "engine/core/types.h"

namespace tide {

TIDE_TYPE(FishShadowColorParameter);

using ColorType = FishShadowColorParameter::ColorType;

void FishShadowColorParameter::ColorItem::describe(Fields& fields) {
    fields("_colorType", _colorType)("_color", _color);
}

FishShadowColorParameter::FishShadowColorParameter() {
    // Deep water greens and blues; the tide stage's own is white, and two types have none.
    const auto rgb = [](int r, int g, int b) { return Color{r / 255.f, g / 255.f, b / 255.f, 1}; };
    // Runs over the enum itself, so a type added before Count gets an item even without a case
    // below.
    for (size_t index = 0; index < toIndex(ColorType::Count); ++index) {
        const auto type = static_cast<ColorType>(index);
        // The tint of the types not named in the switch, such as SangoStage, DeepSeaStage and
        // GoldLumottoPhase.
        Color color = rgb(0, 29, 29);
        switch (type) {
            case ColorType::BlueholeStage:
            case ColorType::GreatClassBlueholeStage: color = rgb(0, 32, 82); break;
            case ColorType::RuinsStage:
            case ColorType::GreatClassRuinsStage: color = rgb(0, 27, 28); break;
            case ColorType::ShipStage:
            case ColorType::GoldBossPhase:
            case ColorType::GreatClassShipStage: color = rgb(0, 27, 27); break;
            case ColorType::KodaiStage: color = rgb(42, 26, 36); break;
            case ColorType::RyuguStage: color = rgb(32, 0, 26); break;
            case ColorType::MachineStage: color = rgb(35, 35, 41); break;
            case ColorType::DragonStage: color = rgb(61, 56, 68); break;
            case ColorType::KaichuStage: color = rgb(255, 255, 255); break;
            case ColorType::GreatClass: color = rgb(10, 0, 20); break;
            case ColorType::Mg01Stage:
            // This continues the for loop, not the switch, and so skips the push_back: these two
            // types get no item and getColor answers white for them.
            case ColorType::RockBossStage: continue;
            default: break;
        }
        _colorItemArray.push_back({type, color});
    }
}

Color FishShadowColorParameter::getColor(ColorType colorType) const {
    // A linear search that stops at the first match, so a later item of the same type has no
    // effect.
    const auto found = std::ranges::find(_colorItemArray, colorType, &ColorItem::_colorType);
    return found == _colorItemArray.end() ? Color{1, 1, 1, 1} : found->_color;
}

void FishShadowColorParameter::describe(Fields& fields) {
    // The base class describes its own fields first.
    Asset::describe(fields);
    fields("_colorItemArray", _colorItemArray);
}

ColorType FishShadowColorParameter::getFishShadowColorType(FishClassId fishClass, ArcadeStageId stage, bool isBossTime,
                                                           bool isGoldBoss) {
    switch (fishClass) {
        case FishClassId::SMALL:
        case FishClassId::NORMAL:
        case FishClassId::SUPER: return getStageFishShadowColorType(stage, isBossTime, isGoldBoss);
        // The two phase flags are not passed on here: a great fish keeps its tint through boss
        // time and the gold boss.
        case FishClassId::GREAT:
        case FishClassId::LUMOTTO: return getGrateClassFishShadowColorType(stage);
        default: return ColorType::Count;
    }
}

ColorType FishShadowColorParameter::getStageFishShadowColorType(ArcadeStageId stage, bool isBossTime, bool isGoldBoss) {
    const auto id = static_cast<uint32_t>(stage);
    // Tested before the gold boss, so these stages keep their own type while it is there. Moving
    // them into the second switch would let the gold types override them.
    switch (id) {
        case 0x03200000: return ColorType::KooriStage;
        case 0x03210000: return ColorType::KaichuStage;
        case 0x03220000: return ColorType::YoruStage;
        case 0x03240000: return ColorType::OtakaraStage;
        case 0x03400000:
        case 0x03410000:
        case 0x03420000: return ColorType::TaikaiStage;
        default: break;
    }
    if (isGoldBoss) {
        // True for the five ids 0x03300000, 0x03310000 and so on up to 0x03340000. The mask
        // rejects ids in between such as 0x03310001, and 0x03350000 lies above the range, so it
        // takes GoldBossPhase.
        const bool lumotto = id >= 0x03300000 && id <= 0x03340000 && (id & 0xFFFF) == 0;
        // Returns for every stage that gets this far, even one the switch below doesn't list.
        return lumotto ? ColorType::GoldLumottoPhase : ColorType::GoldBossPhase;
    }
    // Ids 0x0300 to 0x0305 in the upper half share their type with 0x0330 to 0x0335, so a change
    // to one of a pair usually concerns the other.
    switch (id) {
        case 0x03000000:
        case 0x03300000:
        case 0x03500000:
        case 0x03510000:
        case 0x03520000:
        case 0x03530000:
        case 0x03540000: return ColorType::SangoStage;
        case 0x03010000:
        case 0x03310000: return ColorType::BlueholeStage;
        case 0x03020000:
        case 0x03320000: return ColorType::RuinsStage;
        case 0x03030000:
        case 0x03330000: return ColorType::ShipStage;
        case 0x03040000:
        case 0x03340000: return ColorType::DeepSeaStage;
        case 0x03050000:
        // The one place where isBossTime counts. RockBossStage has no default item, so by default
        // the shadows turn from dark to white here.
        case 0x03350000: return isBossTime ? ColorType::RockBossStage : ColorType::RockStage;
        case 0x03100000: return ColorType::KodaiStage;
        case 0x03110000: return ColorType::RyuguStage;
        case 0x03120000: return ColorType::MachineStage;
        case 0x03130000: return ColorType::DragonStage;
        case 0x03230000: return ColorType::SpaceStage;
        case 0x03250000: return ColorType::CrystalStage;
        default: return ColorType::Count;
    }
}

ColorType FishShadowColorParameter::getGrateClassFishShadowColorType(ArcadeStageId stage) {
    switch (static_cast<uint32_t>(stage)) {
        case 0x03000000:
        case 0x03300000:
        case 0x03500000:
        case 0x03510000:
        case 0x03520000:
        case 0x03530000:
        case 0x03540000: return ColorType::GreatClassSangoStage;
        case 0x03010000:
        case 0x03310000: return ColorType::GreatClassBlueholeStage;
        case 0x03020000:
        case 0x03320000: return ColorType::GreatClassRuinsStage;
        case 0x03030000:
        case 0x03330000: return ColorType::GreatClassShipStage;
        case 0x03040000:
        case 0x03340000: return ColorType::GreatClassDeepSeaStage;
        case 0x03050000:
        case 0x03350000: return ColorType::GreatClassRockStage;
        // Unlike the stage lookup, this never answers Count: a stage without a great type of its
        // own shares the common one.
        default: return ColorType::GreatClass;
    }
}

}  // namespace tide
