#pragma once

#include "play/pad/motion_search.h"
#include "play/pad/pad_analog_controll_base.h"

namespace tide {

/// Recognises a sharp jerk of a pad, and tells its side: -1 or 1, and 0 for none.
class PadRodCutterControll final : public PadAnalogControllBase {
public:
    explicit PadRodCutterControll(PadId pad) : PadAnalogControllBase(pad <= PadId::No8 ? pad : PadId::Handheld) {}

    bool isValid() const override { return _ctrlPadId <= PadId::No8; }
    /// How hard a jerk must be, and for how many samples.
    void testSetRecogParam(float power, int count);
    void resetParam() override;
    /// While it sleeps, it only keeps the sample.
    void feed(const MotionSample& sample, bool sleeps);

    int isCutter() const { return _cutterFlag; }
    /// The same by the pad's roll, between two samples.
    int checkCutter(int first, int last, int count) const;
    static bool checkSlide(const MotionSearch::Ring& ring, int first, int last, Vec3 target, float threshold);
    Quat getQuat() const { return getQuat2WQuat2(_quat); }

private:
    MotionSearch::Ring _accelLoop{40};
    MotionSearch::Ring _angVLoop{10};
    Quat _quat = NoRotation;
    int _cutterFlag = 0;
    float _powerRange = 1.5f;
    int _recognitionCount = 3;
};

}  // namespace tide
