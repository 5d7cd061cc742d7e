#pragma once

#include <array>
#include <string_view>

#include "fish/model/fish_animation_type.h"

namespace tide::FishModelNames {

/// The points of a fish or its shadow that the game looks up by name; the baker refuses a model without any of them.
inline constexpr std::array<std::string_view, 8> REQUIRED_BONES{"Reference",   "bone_UKI_BASE", "bone_FISH_BASE",
                                                                "pos_uki",     "bone_EFF_01",   "bone_EFF_02",
                                                                "bone_EFF_03", "bone_Root"};
/// A fish of a shoal is not skinned: it turns over as one, on its group.
inline constexpr std::array<std::string_view, 8> REQUIRED_SHOAL_BONES{
    "Reference",   "bone_UKI_BASE", "bone_FISH_BASE", "pos_uki",
    "bone_EFF_01", "bone_EFF_02",   "bone_EFF_03",    "grp_fish_shoal01"};
/// The clips that a swimming, hooked or appearing fish plays and may wait for; every set of motions has them all.
inline constexpr std::array<FishAnimationType, 31> REQUIRED_CLIPS{
    FishAnimationType::Wait,       FishAnimationType::SwimA,      FishAnimationType::SwimB,
    FishAnimationType::SwimC,      FishAnimationType::SwimR,      FishAnimationType::SwimL,
    FishAnimationType::TurnR45,    FishAnimationType::TurnL45,    FishAnimationType::TurnR180,
    FishAnimationType::TurnL180,   FishAnimationType::Up,         FishAnimationType::Down,
    FishAnimationType::Pick,       FishAnimationType::HitR,       FishAnimationType::HitL,
    FishAnimationType::HitLimit,   FishAnimationType::Battle1,    FishAnimationType::Battle2,
    FishAnimationType::Multi,      FishAnimationType::PreEscape,  FishAnimationType::Escape,
    FishAnimationType::Catch,      FishAnimationType::DamageM,    FishAnimationType::DamageL,
    FishAnimationType::DamageSwim, FishAnimationType::DamageWake, FishAnimationType::HitIre,
    FishAnimationType::EscapeIre,  FishAnimationType::Escape2,    FishAnimationType::Appear01,
    FishAnimationType::Appear02};

}  // namespace tide::FishModelNames
