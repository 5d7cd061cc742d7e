#pragma once

#include <map>

#include "play/pad/pad_analog_controll_base.h"

namespace tide {

/// A seat's buttons, by what they are for.
class PadPlayerControll final : public PadAnalogControllBase {
public:
    enum class Pad {
        SelLeft,
        SelRight,
        RodDecision,
        Attack,
        Medal,
        DepoditMedal,
        GoldFloat,
        Cansel,
        PowerGauge,
        SummonArcade
    };

    explicit PadPlayerControll(PadId pad);

    void refleshPad() override;
    /// Works out repeats and long presses.
    void update() override;

    Button getPad2CtrlPadButton(Pad role) const;
    bool isPad(Pad role) const;
    bool isPadTrig(Pad role) const;
    bool isPadReleaseTrig(Pad role) const;

    // A repeating role pulses when pressed, 20 updates later, and then at every eighth.
    void addKeyRepButton(Pad role) { _repeat.keys |= toUnderlying(getPad2CtrlPadButton(role)); }
    bool isPadRepTrig(Pad role) const { return hasAny(Button(_repeat.pulse), getPad2CtrlPadButton(role)); }
    void initKeyRepBuffer() { _repeat = {.keys = _repeat.keys}; }
    void clearKeyRepBuffer() { _repeat = {}; }

    // A long press lasts from the twentieth update until the one after the release.
    void addLongPressButtorn(Pad role) { _lPress.emplace(getPad2CtrlPadButton(role), 0); }
    bool isLongPress(Pad role) const;

private:
    struct Repeat {
        uint64_t keys = 0;
        uint64_t held = 0;
        uint64_t pulse = 0;
        int count = 0;
    };

    void driveRepProc();
    void driveLongPress();

    bool _bothFlag = false;  ///< Held in both hands, where the direction buttons do not stand in for the others.
    Repeat _repeat;
    std::map<Button, int> _lPress;
};

}  // namespace tide
