#pragma once

#include <array>

#include "data/ids/fish_class_ids.h"
#include "data/ids/fish_escape_ids.h"
#include "data/sound/sound_acc.h"
#include "fish/units/hit_fish_base.h"
#include "framework/util/fw_easing.h"

namespace tide {

class FishAnimationClip;

/// The hooked fish of the arcade. Besides the fight of every hooked fish it has a battle timer, which decides when a
/// fish that may not be landed gets away, forced pulls, bursts in which it breaks away when reeled close before it may
/// be landed, a shortest fight, the critical hit, and splashes that sound by its size.
class HitFish final : public HitFishBase {
public:
    enum ArcadeTaskType : int { BattleForcePull = TaskCount, BattleTimer };
    /// The capture battle, numbered on from the ordinary states.
    enum CaptureStateType : int { CaptureHit = Count, CaptureBattle, CaptureDamage, CaptureStun };
    enum class BattleTimeType { Escape, Min, Max };

    /// One looping splash sound.
    class BattleSplashSE {
    public:
        void play(SoundSe soundSe);
        void stop();
        bool isPlaying() const;
        void setVolume(float volume);

    private:
        SoundHandle _handleId{};
        float _defaultVolume = 1;
    };

    /// The sounds of a size of fish: its bite, its swimming splash, and the splashes when it thrashes.
    struct FishSeSet {
        SoundSe _hitSeId;
        SoundSe _swimSplashSeId;
        std::array<SoundSe, 4> _rampageSplashSeIdArray;
    };
    static const std::array<FishSeSet, 4> FISH_SE_SET_LIST;

    static constexpr float BATTLE_NOT_REEL_ESCAPE_TIME = 2;
    /// A reel that has stood still this long before the fish gets away is called out: the sign comes after the short
    /// rests of a rubbing finger, and still leaves a moment to reel again.
    static constexpr float SLACK_WARNING_TIME = 1.25f;
    /// How near its end a fight that runs out is called out, as a share of its length, and the least and most.
    static constexpr float ESCAPE_WARNING_SHARE = 0.3f;
    static constexpr float ESCAPE_WARNING_TIME_MIN = 1;
    static constexpr float ESCAPE_WARNING_TIME_MAX = 3;
    static constexpr float DEFAULT_FORCE_PULL_DURATION = 0.5f;
    static constexpr float TUTORIAL_FORCE_PULL_DURATION = 0.1f;
    static constexpr float DIRECTION_RECOVER_START_DELTA_ANGLE = 20;
    static constexpr float DIRECTION_RECOVER_END_DELTA_ANGLE = 2;
    static constexpr float DEFAULT_DAMAGE_EXTEND_BATTLE_TIME = 2;
    static constexpr float DEFAULT_CRITICAL_REDUCE_BATTLE_TIME = 2;
    static constexpr float KNOCK_OUT_REEL_PULL_VELOCITY_RATE = 1.75f;
    static constexpr std::string_view CAPTURE_BATTLE_PARTICLE_NODE_NAME = "pos_uki";
    static constexpr FwEasingType CAPTURE_HIT_MOVE_EASING_TYPE = FwEasingType::InOutQuad;
    static constexpr float CAPTURE_BATTLE_PARTICLE_FIX_HEIGHT = -230;
    /// A capture held this long without an end is ended by the catch that the bite decided, so that the fish can
    /// always be landed or get away.
    static constexpr float CAPTURE_BATTLE_HOLD_TIME_MAX = 3;
    static constexpr int FORCE_WAKE_UP_PERCENT = 25;
    static constexpr Range<float> FORCE_PULL_START_DISTANCE_RANDOM_RANGE{-0.5f, 0.5f};
    static constexpr Range<float> FORCE_WAKE_UP_DISTANCE_RANDOM_RANGE{-0.25f, 0.25f};
    /// The fish whose catch is a dropped item, and whose skirt hides as it drops.
    static constexpr FishId KAPPA_ITEM_FISH_ID{0x300004F};

    static const LotteryList<float> FORCE_WAKE_UP_DISTANCE_LOTTERY_LIST;
    static const LotteryList<float> NORMAL_FORCE_PULL_START_DISTANCE_LOTTERY_LIST;
    static const LotteryList<float> BOSS_FORCE_PULL_START_DISTANCE_LOTTERY_LIST;

    HitFish();

    void reset() override;
    /// Reeling also keeps the fish from getting away for want of it.
    void setReelPullPower(float power) override;
    bool isCatchEnabled() const override;

    /// Cuts the shortest fight and cancels the forced pulls.
    void setCriticalFlag();
    bool getCriticalFlag() const { return _criticalFlag; }
    /// Not while the tutorial forbids escapes.
    void setForceEscapeFlag(bool flag);
    void setForceEscape(float time);
    bool getForceEscapeFlag() const { return _forceEscapeFlag; }
    void notForcePull(float battleDurationTimeMin);

    // The capture battle: the fish is drawn in one scripted move until its float point stands on a given place,
    // holds there, and is then knocked out (its catch granted), lying stunned until it is landed, or let go back
    // into the fight. Nothing in the arcade play starts one.
    /// Not under a forced escape, nor for a fish already knocked out; otherwise while it is hit by a skill or may be
    /// landed.
    bool isCaptureBattleStartEnabled() const;
    void startCaptureBattle(Vec3 position);
    /// Held at the capture place.
    bool isCaptureBattlePosition() const { return isState(CaptureBattle); }
    void endCaptureBattle(Vec3 ukiHomePosition, bool catchAllowed);
    void playCaptureBattleParticle();
    void stopCaptureBattleParticle();
    bool isStun() const override { return HitFishBase::isStun() || isState(CaptureStun); }
    bool isCaptureDamaged() const { return _captureDamaged; }
    Vec3 getCaptureBattlePosition() const { return _captureBattlePosition; }
    /// The time after which the fight is lost.
    float getEscapeTime() const;
    /// Why the fish got away, from the frame that its escape was decided; None while it fights on.
    FishEscapeReason getEscapeReason() const { return _escapeReason; }
    /// Why the fish is about to get away, while there is still time to stop it; None when it is not slipping.
    FishEscapeReason getEscapeWarning() const;
    bool isForcePull() const { return _forcePullFlag; }
    float getBattleElapsedTime() const { return _battleElapsedTime; }
    int getForcePullRemainingCount() const { return _forcePullRemainingCount; }

    /// The rule of the sign before an escape, from the battle timer: a fish gets away once the reel has stood still for
    /// `BATTLE_NOT_REEL_ESCAPE_TIME`, or once the fight has lasted `escapeTime`, for `timeReason`. Each is called out
    /// over its last stretch; when both are, the sooner is named.
    static FishEscapeReason calcEscapeWarning(float elapsed, float escapeTime, float sinceReel,
                                              FishEscapeReason timeReason);

    // Drawn for the class of fish from the battle-time rows.
    float randomBattleTime(BattleTimeType type) const;
    float getBattleTimeMin(BattleTimeType type) const;
    float getBattleTimeMax(BattleTimeType type) const;

    // What the fish manager keeps in the fish.
    uint32_t _stageFishAppearId = 0xFFFFFFFF;
    uint32_t _stageFishEntryId = 0xFFFFFFFF;
    int _storageMedal = 0;  ///< Medals it pays.
    float _scoreRate = 0;

private:
    void enterStateHit() override;
    void enterStateBattle() override;
    void enterStateDamage() override;
    void enterStateStun() override;
    void updateStateStun(float deltaTime) override;
    void enterStateCatch() override;
    void enterStateEscape() override;
    void enterStateItemDropEscape() override;
    void addCaptureStates();
    void enterStateCaptureHit();
    void updateStateCaptureHit(float deltaTime);
    void enterStateCaptureBattle();
    void updateStateCaptureBattle(float deltaTime);
    void enterStateCaptureDamage();
    void updateStateCaptureDamage(float deltaTime);
    void exitStateCaptureDamage();
    void enterStateCaptureStun();
    void exitStateCaptureStun();
    bool calcForceWakeUp() const override;
    bool isPullRotatable() const override;
    float getFishPullVelocity() const override;
    float getReelPullVelocity() const override;
    float getFishPullPower() const override;
    void disableBattlePullAngle() override { _directionRecoverFlag = false; }
    void updateBattlePullAngle(float deltaTime) override;
    bool isForcePullAngle() const override { return _escapeFlag || _directionRecoverFlag; }
    bool getBattlePullDirectionChangeEnabled() const override { return !_forcePullFlag; }
    void updateBattleSplash(float deltaTime) override;
    SoundSe getHitSeId() const override;
    SoundSe getBattleSplashSeId(bool rampage) const;

    void updateBattleForcePull(float deltaTime);
    void updateBattleTimer(float deltaTime);
    void resetBattleTimer();
    float randomForcePullStartDistance() const;
    int randomForcePullRemainingCount() const;
    float getForcePullDuration() const;
    float getDamageExtendBattleTime() const;
    float getCriticalReduceBattleTime() const;
    bool isForcePullFrozen() const;
    void stopBattleSplashSounds();
    void setEscapeUnlessTutorialForbids(FishEscapeReason reason);
    /// Why a fight that runs its time out is lost.
    FishEscapeReason getTimeEscapeReason() const;

    BattleSplashSE _battleSplashSE;
    BattleSplashSE _rampageBattleSplashSE;
    int _forcePullRemainingCount = 0;
    float _forcePullRemainingTime = 0;
    float _forcePullStartDistance = 0;
    bool _forcePullFlag = false;
    bool _directionRecoverFlag = false;
    float _battleEscapeTime = 0;
    float _battleDurationTimeMax = 0;
    float _battleDurationTimeMin = 0;
    float _battleElapsedTime = 0;
    float _battleNotReelInElapsedTime = 0;
    bool _forceWakeUpFlag = false;
    float _forceWakeUpDistance = 0;
    float _battleForceEscapeTime = 0;
    bool _forceEscapeFlag = false;
    Vec3 _captureBattlePosition{0};
    Vec3 _captureBattleStartPosition{0};
    Quat _captureBattleStartRotation{1, 0, 0, 0};
    Ref<FishAnimationClip> _captureBattleHitFishAnimationClip;
    uint32_t _captureBattleParticleHandleId = 0xFFFFFFFF;
    float _captureBattleHoldTime = 0;
    bool _captureDamaged = false;
    FishEscapeReason _escapeReason = FishEscapeReason::None;
};

}  // namespace tide
