#pragma once

#include "fish/units/swim_fish_base.h"

namespace tide {

/// The swimming fish of the arcade: it knows the timetable line and the entry that brought it, and chases a gold
/// float, gliding straight to it in one second and holding it until it bites.
class SwimFish final : public SwimFishBase {
public:
    enum ArcadeStateType : int { GoldenUkiAim = SwimFishBase::Count, GoldenUkiPick };

    static constexpr float GOLDEN_UKI_AIM_MOVE_DURATION = 1.0f;
    static constexpr float GOLDEN_UKI_AIM_MOVE_ANGULAR_VELOCITY = 400;

    SwimFish();

    /// A boss takes it as an ordinary float; another fish starts the chase unless it is chasing already.
    void setGoldenUkiAim(Vec3 position);
    bool isUkiHitEnabled() const override;

    uint32_t _stageFishAppearId = 0xFFFFFFFF;  ///< The timetable line that brought it.
    uint32_t _stageFishEntryId = 0xFFFFFFFF;

private:
    void enterStateGoldenUkiAim();
    void updateStateGoldenUkiAim(float deltaTime);
    void updateStateGoldenUkiPick(float deltaTime);

    Vec3 _goldenUkiAimMoveStartPosition{};
    Vec3 _goldenUkiAimMoveEndPosition{};
    float _goldenUkiAimMoveEndAngleY = 0;
    float _goldenUkiAimMoveElapsedTime = 0;
};

}  // namespace tide
