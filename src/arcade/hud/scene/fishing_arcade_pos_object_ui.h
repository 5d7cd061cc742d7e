#pragma once

#include <array>

#include "framework/ui/fw_anim_ui_base.h"

namespace tide {

/// The anchors of a play's HUD on one canvas: where each seat, its rod, its tag and the shared pieces hang. The scene
/// holds four of them, one on each canvas that the HUD uses.
class FishingArcadePosObjectUI final : public FwAnimUIBase {
public:
    TIDE_MEMBER_ENUM(PosType, int32_t, JewelBoard_LT, JewelBoard_LB, JewelBoard_RT, JewelBoard_RB, Player_Solo,
                     Player_1P, Player_2P, Player_3P, Player_4P, Player_SoloTag, Player_1PTag, Player_2PTag,
                     Player_3PTag, Player_4PTag, Player_SoloRod, Player_1PRod, Player_2PRod, Player_3PRod, Player_4PRod,
                     FishHit, Center, TextGuide, StageTimer1, SkillButton, ReelButton, Count);

    /// Null, and a problem, when the layout left it out.
    Ref<SceneObject> getPosObject(PosType type) const;

    void describe(Fields& fields) override;

private:
    std::array<Ref<SceneObject>, toIndex(PosType::Count)> _posObjects;
};

}  // namespace tide
