#pragma once

#include "data/app_def.h"
#include "data/ids/particle_id.h"
#include "framework/media/assets/fw_asset_request_pack.h"
#include "framework/media/render/fw_model_base.h"
#include "tackle/curve_math.h"

namespace tide {

class FwPlayableAnimator;

/// The reel on a rod, which shows and hides it.
class ReelUnit final : public FwModelBase {};

/// The springy joint halfway along a rod. Angles are degrees.
struct RodBend {
    float power = 0;  ///< Pushes at every step until it is changed.
    float speed = 0;
    float angle = 0;

    void step();
};

/// A seat's rod: it slides in, turns with the aim, swings, and slides out. It is modelled along +y, facing +z.
class RodUnit final : public FwModelBase {
public:
    enum class TryType { None, In, ReadySwing, Swing, Restore, Out, Cutter, CutterWait };
    enum class ReqEffect { CastOn, CastOff };

    // Setting up. The seat and the clips can be given only once.
    int getPlayerIndex() const { return _playerIndex; }
    void setPlayerIndex(int index) { _playerIndex = _playerIndex < 0 ? index : _playerIndex; }
    void setRod(AppDef::RodType type, uint32_t id);
    AppDef::RodType getRodType() const { return _rodType; }
    uint32_t getRodID() const { return _rodID; }
    void setReelUnitPtr(Ref<ReelUnit> reel);
    void setJntTrns(Ref<SceneObject> joint);
    void setRodAnimRequestPack(const FwAssetRequestPack& pack);
    /// Before it is initialised.
    void adjustScale(float scale) { _adjustScale = std::max(scale, 0.01f); }
    /// A place beyond the middle of the water turns the rod round.
    void setBasePosition(Vec3 position);

    // Movements. A request waits until the running movement has reached its last step.
    void tryStateType(TryType type, bool lrCutter = false);
    void changeType(TryType type);
    TryType getPlayType() const { return _playType; }

    // Aiming, in degrees.
    void setRotTurnEuler(float yaw);
    void setPosture(Vec3 direction);
    void setQuat(Quat rotation);
    void setBendPower(float power) { _bend.power = power; }

    // It is drawn while either its own movements or its owner want that.
    void setDispRod(bool isShown);
    void setDrawRender(bool isShown);
    bool isRodDispFlag() const { return _isInside || _isOutside; }
    void setDrawFlag(bool isDraw) override;
    void tryEffect(ReqEffect effect);

private:
    enum class Anim { Cast, SlashLeft, SlashRight, Wait };

    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override;

    void driveIn();
    void driveSwing();
    void driveRestore();
    void driveOut();
    void driveCutter();
    void driveCutterWait();
    void takeTry() { changeType(std::exchange(_tryType, TryType::None)); }

    bool calcMovePos(bool reverse);
    void calcBend();
    void turn(float pitch, float yaw);
    void playAnim(Anim anim);
    bool isFinishAnim() const;
    void playEffect(ParticleId particle);

    int _playerIndex = -1;
    AppDef::RodType _rodType = AppDef::RodType::Normal;
    uint32_t _rodID = 0xFFFFFFFF;
    float _adjustScale = 1;

    TryType _tryType = TryType::None;
    TryType _playType = TryType::None;
    int _phase = 0;
    math::FrameTimer _timer;
    bool _lrCutter = false;

    bool _reverseFlag = false;
    Vec3 _targetPos{0};  ///< At the seat.
    Vec3 _basePos{0};    ///< Out of view.
    float _pitch = 0;
    float _yaw = 0;
    float _posturePitch = 0;
    bool _isInside = false;
    bool _isOutside = false;

    RodBend _bend;
    Ref<SceneObject> _jntTrns;
    Vec3 _jntRotDef{0};
    Ref<ReelUnit> _reelUnit;
    FwAssetRequestPack _assetRodAnimRequestPack;
    Ref<FwPlayableAnimator> _playAnim;
};

}  // namespace tide
