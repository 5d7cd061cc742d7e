#pragma once

#include <array>

#include "data/ids/particle_id.h"
#include "framework/media/render/fw_model_base.h"
#include "framework/script/fw_state_controller.h"
#include "tackle/curve_math.h"

namespace tide {

// The shape of the item box over time; `share` is the part of a step's time gone, 0 to 1.
namespace ItemBox {
inline constexpr float ScaleDef = 15;
/// Popping up, to a little over its size.
float calcInScale(float share);
/// Wobbling down to its size.
float calcSettleScale(float share);
/// Shrinking away.
float calcOutScale(float share);
/// An angle kept within one turn either way.
float checkRadi(float angle);
/// Where a box at rest at `home` bobs to, for its two sway angles.
Vec3 calcSwayPos(Vec3 home, std::array<float, 2> radi);
}  // namespace ItemBox

/// A spare box that floats on the water and sways until it is picked up or its life runs out. It grows in with an
/// effect, wears a second one while it waits, and shrinks away.
class MdlItemTBUnit final : public FwModelBase {
public:
    enum class State { In, Stay, Out, End };

    void setPos(Vec3 position);
    /// A life of 0 or less lasts until it is sent out.
    void startIn(float lifeSeconds);
    /// Only a box that is coming in or waiting goes out.
    void startOut();
    bool canBePickUP() const { return _stateCtrl.checkCurrentState(State::Stay); }
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    State getState() const { return _stateCtrl.getCurrentState(); }
    void setScale(float scale) { setLocalScale(Vec3(scale)); }
    void setUserParam(int info) { _userInfo = info; }
    int getUserParam() const { return _userInfo; }
    void playEffect(ParticleId particle);
    /// Replaces the effect that it wears.
    void playConnectEffect(ParticleId particle);
    void stopConnectEffect(bool clear);

private:
    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override;

    void stateIn(int step);
    void stateStay(int step);
    void stateOut(int step);
    /// True once the step's time is over; `share` is how much of it has gone.
    bool runTimer(float& share);

    FwStateController<State> _stateCtrl{State::End};
    int _userInfo = -1;
    std::array<float, 2> _radi{};
    std::array<float, 2> _radiD{};
    Vec3 _defPos{0};
    float _timer = 0;
    bool _notTimerOut = false;
    float _eveTimer = 0;
    float _eveTimerMax = 0;
    uint32_t _effHdl = 0xFFFFFFFF;
};

}  // namespace tide
