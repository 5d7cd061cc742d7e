#pragma once

#include "play/pad/motion_search.h"
#include "play/pad/pad_analog_controll_base.h"

namespace tide {

/// A seat's cast control. It recognises the swing of a pad; on a touch screen its owner writes the power instead.
class PadSwingControll final : public PadAnalogControllBase {
public:
    PadSwingControll(PadId pad, bool isSecondHand);

    bool isValid() const override { return _ctrlPadId <= PadId::No8; }
    void refleshPad() override;
    void resetParam() override;
    /// Looks for a tap, or for a quick turn of the wrist that has ended.
    void update() override;
    /// Which of the pad's sensors it follows.
    int getSensorIndex() const;
    void updateList(const MotionSample& sample);

    /// For this update only.
    bool isThrowTrig() const { return _throwTrigFlag; }
    float getThrowPower() const { return _throwPower; }
    void setThrowPower(float power) { _throwPower = power; }

    // The other way to see a swing, by acceleration: first the pad goes over the shoulder, then it comes to rest.
    bool checkThrow();
    /// True once the swing has been judged, whichever way.
    bool checkNext();

private:
    static constexpr int ListCount = 100;

    struct Swing {
        int start = -1;
        int top = -1;
        size_t tilt = 0;
    };

    void checkThrow2();
    MotionSearch::Run checkVEC3Loop_continuingAll() const;
    Swing serchAccel_nearVecAll(int first, int top) const;
    bool isStillRising(int top) const;
    bool keepsItsPlane(const Swing& swing) const;
    /// Drops the samples up to this one; all of them for -1.
    void resetArray(int last = -1);

    bool _dualRightFlag;
    MotionSearch::Ring _accelLoop{ListCount};
    MotionSearch::Ring _angVLoop{ListCount};
    FwValueLoop<Quat> _quatLoop{ListCount};
    Swing _swing;
    float _throwPower = 0;
    bool _throwTrigFlag = false;
};

/// Recognises the swing of a rod by how fast the pad turned, and aims it by where the pad came to rest.
class FwMotionPadSwingBattleFishingRod {
public:
    void update(const MotionSample& sample);
    void resetArray();

    bool isThrowTrig() const { return _isThrowTrig; }
    float getThrowPower() const { return _throwPower; }
    /// In radians.
    float getThrowAngle() const { return _throwAngle; }
    /// The pad's heading, from -180 to 180 degrees.
    float getRotY() const { return deltaAngle(0, toEuler(_quat).y); }

private:
    static constexpr int ListCount = 60;

    float checkThrowPower(int first, int last) const;

    MotionSearch::Ring _angVLoop{ListCount};
    FwValueLoop<Quat> _quatLoop{ListCount};
    Quat _quat = NoRotation;
    bool _isThrowTrig = false;
    float _throwPower = 0;
    float _throwAngle = 0;
};

}  // namespace tide
