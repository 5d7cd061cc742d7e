/*
 * Works out where a fish lies in a net by starting from the caller's offset, then applying the
 * table's shift and turn, the half turn, and last the net's own transform. Each step builds on the
 * result of the one before.
 */
#include "fish/units/catch_net_placement.h"

#include "engine/scene/scene_object.h"
#include "fish/manager/fish_parameter_table.h"
#include "fish/units/hit_fish_base.h"

namespace tide {

namespace {
/// With the parameter scale, storage positions are in ten-thousandths of the fish's size.
constexpr float PARAMETER_SCALE = 0.1f;
}  // namespace

float convStoragePosition(int storagePosition, float modelScale) {
    return static_cast<float>(storagePosition) * HitFishBase::STORAGE_POSITION_PARAMETER_SCALE * PARAMETER_SCALE *
           modelScale;
}

CatchNetPlacement calcCatchNetPlacement(const FishParameter* parameter, float modelScale, float catchScale,
                                        bool isTurnedUp, Vec3 offset, const SceneObject* net) {
    CatchNetPlacement placement{offset, NoRotation, catchScale};
    if (parameter) {
        placement.position.x -= convStoragePosition(parameter->storagePositionX, modelScale);
        placement.position.z -= convStoragePosition(parameter->storagePositionZ, modelScale);
        // The rightmost turn acts first: about the up axis, then right, then forward.
        placement.rotation = angleAxis(static_cast<float>(parameter->storageRotationZ), -AxisForward) *
                             angleAxis(static_cast<float>(parameter->storageRotationX), -AxisRight) *
                             angleAxis(static_cast<float>(parameter->storageRotationY), AxisUp);
    }
    // Multiplied from the left, so the half turn follows the table's turn; the position stays as
    // it is.
    if (isTurnedUp)
        placement.rotation = angleAxis(180, AxisUp) * placement.rotation;
    if (net) {
        const Quat turn = net->getRotation();
        // The net turns and moves the place but does not scale it; its x scale changes only the
        // fish's size.
        placement.position = net->getPosition() + turn * placement.position;
        placement.rotation = turn * placement.rotation;
        placement.scale *= net->getLocalScale().x;
    }
    return placement;
}

}  // namespace tide
