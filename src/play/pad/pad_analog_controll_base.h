#pragma once

#include "engine/core/math.h"
#include "framework/input/fw_input_def.h"

namespace tide {

/// One reading of a pad's motion sensor. A phone's pads have none, so whoever has one hands the readings in.
struct MotionSample {
    Vec3 acceleration{0};
    Vec3 angularVelocity{0};
    Quat orientation = NoRotation;
};

/// Base of the controls that read one pad.
class PadAnalogControllBase {
public:
    using Button = FwInputDef::Button;
    using PadId = FwInputDef::PadId;
    using PadStyle = FwInputDef::PadStyle;

    virtual ~PadAnalogControllBase() = default;

    virtual void resetParam() {}
    virtual void update() {}
    /// Moves to the pad that a single player is using, if that can be told.
    virtual void refleshPad();
    virtual bool isValid() const { return isUsingCtrlPadId(_ctrlPadId); }

    /// `Invalid` when every control should keep its own.
    static PadId changeSinglePlayCtrlPadId();
    static bool isUsingCtrlPadId(PadId pad) { return pad <= PadId::No8 || pad == PadId::Handheld; }
    // From a pad's axes to the world's, for the two ways of holding it.
    static Quat getQuat2WQuat(Quat q) { return {-q.w, q.x, q.z, q.y}; }
    static Quat getQuat2WQuat2(Quat q) { return {-q.w, q.x, -q.z, -q.y}; }

protected:
    explicit PadAnalogControllBase(PadId pad) : _ctrlPadId(isUsingCtrlPadId(pad) ? pad : PadId::Invalid) {}

    PadId _ctrlPadId;
};

}  // namespace tide
