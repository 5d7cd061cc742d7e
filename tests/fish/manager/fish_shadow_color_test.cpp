/*
 * Checks the two halves of finding a fish shadow's colour. getFishShadowColorType() turns the fish
 * class, the stage and the state of the boss time into a colour type, and getColor() looks a type
 * up in a list that starts with defaults and can be replaced.
 */
#include <gtest/gtest.h>

#include "fish/manager/fish_shadow_color_parameter.h"

namespace tide {

using ColorType = FishShadowColorParameter::ColorType;

TEST(FishShadowColor, DefaultsLeaveTwoTypesWhiteAndTakeTheFirstOfAType) {
    FishShadowColorParameter colors;
    const Color white{1, 1, 1, 1};
    EXPECT_EQ(colors.getColor(ColorType::Mg01Stage), white);
    EXPECT_EQ(colors.getColor(ColorType::RockBossStage), white);
    EXPECT_EQ(colors.getColor(ColorType::KaichuStage), white);
    EXPECT_EQ(colors.getColor(ColorType::BlueholeStage), Color::rgb(0x002052));

    // With a type listed twice the first one counts, so the white that follows is not returned.
    colors.setColorItems({{ColorType::SangoStage, Color::rgb(0x102030)}, {ColorType::SangoStage, white}});
    EXPECT_EQ(colors.getColor(ColorType::SangoStage), Color::rgb(0x102030));
}

TEST(FishShadowColor, TypesFollowTheStageTheMonsterAndTheClass) {
    using S = ArcadeStageId;
    // The rows show what outranks what. Boss time alone turns RockStage into RockBossStage; with a
    // gold boss, stage 0x03000000 gives GoldBossPhase, but 0x03240000 keeps its own type. The
    // great class goes before the gold phase, and gold and monster fish get Count in place of a
    // type.
    const struct {
        FishClassId fishClass;
        uint32_t stage;
        bool bossTime, goldBoss;
        ColorType expected;
    } cases[] = {
        {FishClassId::NORMAL, 0x03000000, false, false, ColorType::SangoStage},
        {FishClassId::NORMAL, 0x03050000, false, false, ColorType::RockStage},
        {FishClassId::NORMAL, 0x03050000, true, false, ColorType::RockBossStage},
        {FishClassId::SMALL, 0x03310000, true, true, ColorType::GoldLumottoPhase},
        {FishClassId::SUPER, 0x03000000, true, true, ColorType::GoldBossPhase},
        {FishClassId::NORMAL, 0x03240000, true, true, ColorType::OtakaraStage},
        {FishClassId::GREAT, 0x03000000, true, true, ColorType::GreatClassSangoStage},
        {FishClassId::GREAT, 0x03250000, false, false, ColorType::GreatClass},
        {FishClassId::GOLD, 0x03000000, false, false, ColorType::Count},
        {FishClassId::MONSTER, 0x03000000, false, false, ColorType::Count},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FishShadowColorParameter::getFishShadowColorType(c.fishClass, S{c.stage}, c.bossTime, c.goldBoss),
                  c.expected)
            << enumName(c.fishClass) << " on " << std::hex << c.stage;
}

}  // namespace tide
