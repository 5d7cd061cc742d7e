#pragma once

#include <vector>

#include "data/app_def.h"
#include "data/particles/particle_acc.h"
#include "data/sound/sound_acc.h"
#include "data/sound/sound_ids.h"
#include "framework/media/assets/fw_asset_request_pack.h"
#include "framework/media/render/fw_model_base.h"
#include "tackle/uki_flight.h"

namespace tide {

class FwPlayableAnimator;
class LineCtrl;

/// The float ("uki"): it is cast, lies on the water for the fish to find, and is reeled home or fades away.
/// Positions are local to its model layer. While a fish is hooked, the fish moves it.
class UkiBase : public FwModelBase {
public:
    enum class State { Standby, Move, Put, Pull, Attack, Catch, PutAway, Lost, Max };

    // Setting up. The seat and the rod can be given only once.
    int getPlayerIndex() const { return _playerIndex; }
    void setPlayerIndex(int index);
    AppDef::RodType getRodType() const { return _rotType; }
    void setRodType(AppDef::RodType type);
    FloatId getFloatType() const { return _floatType; }
    void setFloatType(FloatId id);
    bool isLumottoRod() const { return _floatType == MascotFloat; }
    RodId getStoryRodID() const;
    bool isGold() const { return _isGold; }
    void setGold(bool isGold) { _isGold = isGold; }
    bool isCpu() const { return _isCpu; }
    bool isBattleMode() const { return _isBattleMode; }
    void setBattleMode(bool isOn) { _isBattleMode = isOn; }
    void setUkiAnimAssetRequestPack(FwAssetRequestPack pack) { _assetRequestPack = std::move(pack); }
    void setLineCtrl(Ref<LineCtrl> line) { _lineCtrl = line; }
    /// The translucent twins of its materials. The first form adds only to an empty list.
    void setAlphaMat(Ref<Material> material);
    void addAlphaMat(Ref<Material> material);
    /// Back to Standby, ready for a cast.
    void setPlayMode();
    virtual void CallDestroy() {}

    // Where it is.
    Vec3 getUkiPos() const { return getLocalPosition(); }
    /// The line follows at once.
    void setUkiPos(Vec3 position);
    Vec3 getHomePos() const { return _homePos; }
    void setHomePos(Vec3 position) { _homePos = position; }
    Vec3 getTargetPos() const { return _targetPos; }
    bool isBounce() const { return _bounceFlag; }
    Vec3 getBouncePos(bool clear);

    // What it is doing.
    State getState() const { return _state; }
    void setState(State state) { _state = state; }
    bool followMeLine() const;
    bool waitUntilCaught() const { return _state == State::Put || _state == State::Pull; }
    bool isLost() const { return _lostFlag; }
    /// Its reel ended with a landed fish.
    bool isStrage() const { return _isStrage; }

    // The angler's side.
    /// `angle` is in radians from +z towards +x. False unless it stands by.
    bool setThrow(float power, float angle);
    /// Both last for one frame.
    void reelPower(float power, bool powerful);
    void reelAnimeSpeed(float speed);
    float getForceVal() const { return _forceVal; }
    void setLostUki();

    // The fish's side.
    bool isHit() const { return _isHit; }
    void setIsHit(bool isHit);
    bool canEat() const { return _canEat && _canEatSubFlag; }
    void setCanEat(bool canEat) { _canEat = canEat; }
    void setCanEatSubFlag(bool canEat) { _canEatSubFlag = canEat; }
    /// No more bites, unless a fish is hooked.
    void forceCutEat() { _canEat = _canEat && _isHit; }
    /// While a shoal picks at it, it is not taken out of the water.
    bool isShoalPick() const { return _shoalPick; }
    void setShoalPick(bool isPicked) { _shoalPick = isPicked; }
    /// Bobs, as when a fish nibbles.
    void meddle();
    /// Only a float that was never put in play answers this.
    void Dbg_Lost();

    // One effect and one sound at a time.
    void playEffectJoint(ParticleId particle, bool notFollowScale = false);
    void stopEffect(bool clear);
    void stopGoldEffect();
    void playSE(SoundSe se);
    void stopSE() { SoundAcc::stopSE(_sehdl); }

protected:
    void processAwake() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void processOnDestroy() override;

    virtual void driveEffect() {}
    virtual void trigHit() { stopGoldEffect(); }
    /// Whether the hooked fish may be landed now.
    virtual bool sendCheckFishMessage() { return true; }

    bool _isCpu = false;
    bool _debugModeFlag = true;

private:
    enum class Anim { Cut, Land, LandRev, MoveL, MoveR, Pick, SparkL, SparkM, Stancepose, Throw, Wait, Count };

    static constexpr FloatId MascotFloat{0x8000019};

    // Each answers whether its movement is over.
    bool driveThrow();
    bool driveReel();
    bool drivePutAway();

    void land();
    void finishReel();
    void fadeOut();
    void calcReelSE(float power);
    void changeAlpha(float alpha);
    void changeRendMode(bool isTranslucent);
    void playAnim(Anim anim);
    void checkAnimWait();

    State _state = State::Standby;
    int _playerIndex = -1;
    AppDef::RodType _rotType = AppDef::RodType::Count;
    FloatId _floatType = FloatId::Invalid;
    bool _isGold = false;
    bool _isBattleMode = false;

    bool _isHit = false;
    bool _canEat = false;
    bool _canEatSubFlag = true;
    bool _shoalPick = false;
    bool _lostFlag = false;
    bool _isStrage = false;

    Vec2 _dispArea{0};
    Vec3 _homePos{0};
    Vec3 _targetPos{0};
    UkiFlight _flight;
    bool _bounceFlag = false;
    Ref<LineCtrl> _lineCtrl;

    float _reelPower = 0;
    float _reelAnimeSpeed = 0;
    float _forceVal = 0;
    bool _reelPowerfulFlag = false;
    int _reelSETime = 0;

    float _alpha = 1;
    std::vector<Ref<Material>> _defMat;  ///< By renderer, then by slot.
    std::vector<Ref<Material>> _alphaMat;
    FwAssetRequestPack _assetRequestPack;
    Ref<FwPlayableAnimator> _playAnim;
    Ref<SceneObject> _boneRoot;
    Anim _animNum = Anim::Count;
    uint32_t _effHdl = ParticleAcc::InvalidHandle;
    SoundHandle _sehdl;
};

}  // namespace tide
