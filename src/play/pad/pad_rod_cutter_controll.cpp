/*
 * Keeps the newest acceleration and turn samples of one pad in two rings and turns a hard enough
 * jerk into a signed flag. The feed method does this sample by sample, and isCutter answers for
 * the latest one alone, because the next feed clears the flag first.
 */
#include "play/pad/pad_rod_cutter_controll.h"

namespace tide {

void PadRodCutterControll::testSetRecogParam(float power, int count) {
    _powerRange = std::clamp(power, 1.5f, 7.f);
    _recognitionCount = std::clamp(count, 1, 100);
}

void PadRodCutterControll::resetParam() {
    _accelLoop.resetAll();
    _angVLoop.resetAll();
    _cutterFlag = 0;
}

void PadRodCutterControll::feed(const MotionSample& sample, bool sleeps) {
    _cutterFlag = 0;
    _accelLoop.add(sample.acceleration);
    _angVLoop.add(sample.angularVelocity);
    _quat = sample.orientation;
    const int peak = MotionSearch::serchAccel_distanceCount_BigNum(
        _accelLoop, _accelLoop.getStartTotalIndex(), _accelLoop.getLastTotalIndex(), _powerRange, _recognitionCount);
    if (sleeps || peak < 1)
        return;
    // Copied out first, since resetParam clears the ring and the flag. The stronger of x and z
    // gives the sign: x 2 and z -3 give -1.
    const Vec3 jerk = _accelLoop[peak];
    resetParam();
    _cutterFlag = (std::abs(jerk.x) > std::abs(jerk.z) ? jerk.x : jerk.z) < 0 ? -1 : 1;
}

int PadRodCutterControll::checkCutter(int first, int last, int count) const {
    const auto newestRoll = [&](float side) {
        const auto rolls = [&](Vec3 turn) { return turn.z * side >= _powerRange; };
        return MotionSearch::findNewestRun(_angVLoop, first + 1, last - 1, count, rolls).first;
    };
    // The side whose run began later wins; equal starts give 0.
    return glm::sign(newestRoll(1) - newestRoll(-1));
}

bool PadRodCutterControll::checkSlide(const MotionSearch::Ring& ring, int first, int last, Vec3 target,
                                      float threshold) {
    constexpr float SlidePowerMin = 1.8f;
    constexpr int SlideCountMax = 3;
    return MotionSearch::serchAccel_checkSlide(ring, first, last, target, threshold, SlidePowerMin, SlideCountMax + 1);
}

}  // namespace tide
