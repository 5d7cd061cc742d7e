#pragma once

#include <optional>

#include "play/pad/pad_swing_controll.h"
#include "play/seat/player_base.h"

namespace tide {

/// An angler's casting controls: what sets a cast off, and how hard it is.
class PlayerCtrlBase : public PlayerBase {
public:
    /// Controls that can be switched off.
    enum CtrlBitType : uint32_t {
        SelectCut = 0x1,
        ThrowCut = 0x2,
        ReelCut = 0x4,
        PowerReelCut = 0x8,
        SkillCut = 0x10,
        SummonCut = 0x20,
        SonerCut = 0x40,
        LineBreak = 0x80,
        CriticalCut = 0x100,
        TutoSummon = 0x10000000,
        TutoRodSel = 0x20000000,
        TutoLineBreak = 0x40000000,
        TutoCtrl = 0x80000000,
        AllCut = TutoCtrl | 0x1FF,
    };

    // The range of a cast's power. Ends given in the wrong order change places.
    float getThrowPowerThresholdMin() const { return _throwPowerMin; }
    float getThrowPowerThresholdMax() const { return _throwPowerMax; }
    void setThrowPowerThresholdMin(float value) { setThresholds(value, _throwPowerMax); }
    void setThrowPowerThresholdMax(float value) { setThresholds(_throwPowerMin, value); }

    void setThrowTrig(bool isTriggered) { _isThrowTrig = isTriggered; }
    bool isTrigAnalogThrow() const;
    /// From the power gauge once that is fixed, or else from the swing.
    float getAnalogThrowParamAll() const;
    static bool isTutorialThrow();

    // The power gauge, which a pad works.
    bool isPlayPowerGaugeUI() const { return _powerGauge.isShown || isThrowPwoerGauge(); }
    bool isThrowPwoerGauge() const { return _powerGauge.decision.has_value(); }
    void initPowerGaugeUI() { _powerGauge = {}; }

    virtual void refleshPad();
    void researchSinglePlayerPad();

    void changeCtrlCut(uint32_t bits) { _playerCtrlBit = bits; }
    void setCtrlCut(uint32_t bits, bool isOn) {
        _playerCtrlBit = isOn ? _playerCtrlBit | bits : _playerCtrlBit & ~bits;
    }
    bool isCtrlCut(uint32_t bits) const { return (_playerCtrlBit & bits) != 0; }

protected:
    struct PowerGauge {
        bool isShown = false;
        int presses = 0;
        std::optional<float> decision;  ///< From 0 to 1.
    };

    using PlayerBase::PlayerBase;

    void createAnalogThrow(int padNum);
    void resetAnalogThrow();
    void updateAnalogThrow() { forEachSwing(&PadSwingControll::update); }
    /// Fixes the power and the direction of the cast.
    void initAnalogThrowParam();

    int _padNum = -1;
    PowerGauge _powerGauge;
    std::optional<PadSwingControll> _padSwing;
    float _throwPower = 0;
    float _throwPowerN = 0;     ///< The power's place in its range, from 0.1 to 1.
    float _throwSidwPower = 0;  ///< The aim, in radians to the right.
    bool _isThrowTrig = false;
    bool _requestTutorialThrow = false;

private:
    void setThresholds(float first, float second);
    void forEachSwing(void (PadSwingControll::*operation)());

    std::optional<PadSwingControll> _padSwing2;  ///< The second hand.
    float _throwPowerMin = 2;
    float _throwPowerMax = 5;
    uint32_t _playerCtrlBit = 0;
};

}  // namespace tide
