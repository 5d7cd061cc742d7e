#pragma once

#include "play/pad/pad_analog_controll_base.h"

namespace tide {

/// Reel power, from 0 to 2, from a circling stick or a held button. It dies away when that stops.
class PadReelControll final : public PadAnalogControllBase {
public:
    explicit PadReelControll(PadId pad) : PadAnalogControllBase(pad) { refleshPad(); }

    void refleshPad() override;
    void update() override;
    /// One update, with this input.
    void feed(Vec2 stick, bool isButtonHeld, float seconds);
    void resetReel();
    float getReelPower() const { return _reelPower; }

private:
    void calcDecay(float seconds);

    bool _leftFlag = false;
    Vec2 _lastStick{0};
    float _reelPower = 0;
    float _waitBtnSec = 0;
};

}  // namespace tide
