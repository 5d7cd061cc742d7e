#pragma once

#include <array>

#include "data/ids/fish_class_ids.h"
#include "engine/core/global.h"

namespace tide {

/// The placement numbers that the whole fish side shares. Heights are those of the water's layers, from the top down.
struct FishDefine {
    /// One slice of the water, in which the fish of one kind of stage shadow swim.
    struct FishStageShadowLayer {
        FishStageShadowId _fishStageShadowId;
        float _thickness;
    };
    /// Where a presentation fish swims: in front, in the middle or at the back.
    enum class Priority { Front, Middle, Back };

    /// The unit of the fish side: distances and speeds elsewhere are multiplied by it.
    static float BASE_SCALE() { return global<BaseScale>().value; }
    static void setBaseScale(float scale) { global<BaseScale>().value = scale; }
    /// Fish models are made at a sixteenth of their size.
    static float FISH_MODEL_BASE_SCALE() { return BASE_SCALE() * 16; }

    static constexpr std::string_view ROOT_NODE_PATH = "Reference/bone_UKI_BASE";
    static constexpr float PERFORMANCE_FISH_LAYER_THICKNESS = 30;
    static constexpr float FISH_SWIM_HEIGHT_OFFSET = -100;
    static constexpr float FISH_SWIM_HEIGHT_TOP = -130;
    static constexpr float FISH_SWIM_HEIGHT_BOTTOM = -230;
    static constexpr float ULTRA_SP_MASK_HEIGHT = -240;
    static constexpr float SHADOW_FISH_SWIM_HEIGHT_TOP = -250;
    static constexpr float SHADOW_FISH_SWIM_HEIGHT_BOTTOM = -400;
    static constexpr float EVENT_FISH_SWIM_HEIGHT = -30;
    static constexpr float EVENT_FISH_SWIM_FRONT_HEIGHT = -10;
    static constexpr float EVENT_FISH_SWIM_BACK_HEIGHT = -50;
    static constexpr int FISH_SHOAL_MOTION_TYPE_COUNT = 5;

    /// Stacked from the top down: the shoal above all, the monsters deepest.
    static constexpr std::array<FishStageShadowLayer, 10> FISH_STAGE_SHADOW_LAYERS{{
        {FishStageShadowId::SHOAL, 26},
        {FishStageShadowId::NML, 2},
        {FishStageShadowId::SUPER, 4},
        {FishStageShadowId::OWN, 4},
        {FishStageShadowId::MSUB, 4},
        {FishStageShadowId::GOLD, 4},
        {FishStageShadowId::KEY, 4},
        {FishStageShadowId::GREAT, 8},
        {FishStageShadowId::MONS, 20},
        {FishStageShadowId::GMONS, 20},
    }};

    /// The swim height of a presentation fish of that priority; any other number swims in front.
    static constexpr float convSwimHeight(int priority) {
        return priority == int(Priority::Back)     ? SHADOW_FISH_SWIM_HEIGHT_BOTTOM
               : priority == int(Priority::Middle) ? FISH_SWIM_HEIGHT_BOTTOM
                                                   : FISH_SWIM_HEIGHT_TOP;
    }

private:
    struct BaseScale {
        float value = 1;
    };
};

}  // namespace tide
