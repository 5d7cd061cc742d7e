#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/app_def.h"
#include "data/ids/fish_id.h"
#include "data/sound/sound_ids.h"
#include "fish/units/fish_base.h"
#include "fish/units/fish_state_machine.h"
#include "fish/units/fish_task_controller.h"

namespace tide {

struct DataRecordFishClass;
struct FishParameter;
struct FishTypeParameter;

/// The two switches by which the tutorial forces a catch or a getaway.
struct TutorialFlg {
    bool _isNotEscape = false;  ///< No escape can be set on the fish.
    bool _isEscape = false;     ///< The fish escapes as soon as its battle timer starts.

    bool isNotEscape() const { return _isNotEscape; }
    bool isEscape() const { return _isEscape; }
    void initTutorialFlg() { *this = {}; }
};

/// A fish on the line, from the bite until it is landed in the net or gets away. It pulls against the reel, turns
/// from side to side, is stunned by skills, and decides when it may be landed and when it escapes; the fish manager
/// feeds it the reel's power every frame and turns what it decides into fish-state messages.
///
/// A shoal bite hooks several at once: one parent drives the fight and its children follow it, get away one by one as
/// the reel gains line, and follow it into the net.
class HitFishBase : public FishBase {
public:
    enum StateType : int {
        Standby,
        Hit,
        Battle,
        Damage,
        Stun,
        WakeUp,
        Catch,
        PreEscape,
        Escape,
        PreItemDropEscape,
        ItemDropEscape,
        End,
        Count
    };
    enum TaskType : int {
        BattleMove,
        BattleAreaBounce,
        BattlePullAngle,
        BattleSplash,
        PullAnimaiton,
        SpecialUseControl,
        DamageMaterialAnimation,
        PlayShoalHitSe,
        TaskCount
    };
    enum class ShoalType { NotShoal, Parent, Child };
    enum class BattleMoveType { Small, Medium, Large };
    enum class FishSizeType { Small, Medium, Large, Monster };
    enum class BattlePullDirectionType { Center, Left, Right };

    using SkillType = AppDef::SkillType;

    template <class T>
    struct Range {
        T Min;
        T Max;
    };

    // Timing of the states.
    static constexpr float BATTLE_SPECIAL_INTERVAL = 0.5f;
    static constexpr float HIT_FLASH_DURATION = 0.5f;
    static constexpr float ANIMATION_TRANSITION_DURATION = 0.25f;
    static constexpr float KAPPA_ITEM_DROP_TIMING = 0.5f;
    static constexpr const char* KAPPA_SKIRT_NODE_NAME = "grp_skirts";
    static constexpr Range<float> BATTLE_STUN_DURATION_RANDOM_RANGE{-0.25f, 0.25f};

    // The battle.
    static constexpr float PULL_DIRECTION_DEFLECTION_ANGLE_MAX = 12;
    static constexpr float NORMAL_BATTLE_PULL_ANGLE = 35;
    static constexpr float BOSS_BATTLE_PULL_ANGLE = 35;
    static constexpr float DEFAULT_PULL_POWER = 1;
    static constexpr float DEFAULT_MOVE_VELOCITY = 0.28f;
    static constexpr float TUTORIAL_DEFAULT_MOVE_VELOCITY_RATE = 0.5f;
    static constexpr float WAKE_UP_MOVE_VELOCITY_RATE = 0.5f;
    static constexpr float PRE_ESCAPE_MOVE_VELOCITY_RATE = 0.5f;
    static constexpr float BATTLE_ANGULAR_VELOCITY = 200;
    static constexpr float WAKE_UP_ANGULAR_VELOCITY_RATE = 0.5f;
    static constexpr float BATTLE_AREA_BOUNCE_RATE = 0.15f;
    static constexpr float STUN_FISH_REEL_WEIGHT = 0.8f;
    static constexpr float REEL_WEIGHT_MIN = 0.01f;
    static constexpr float PULL_ROTATE_ANGULAR_VELOCITY_MAX = 270;
    static constexpr float PULL_ROTATE_ANGULAR_DECELERATION = -810;
    static constexpr float PULL_ROTATE_STOP_REQUIRED_ANGLE = 45;
    /// How near the float's home a fish that may be landed is let go by the open water: wider than a big fish's body
    /// leans to the side of its float point as the reel brings it in tail first.
    static constexpr float OPEN_WATER_LANDING_ROOM = 2;

    // Shoals and the net.
    static constexpr float SHOAL_PREESCAPE_INTERVAL = 0.1f;
    static constexpr float SHOAL_CATCH_INTERVAL = 0.05f;
    static constexpr float SHOAL_ESCAPE_PULL_END_DISTANCE = 2.5f;
    static constexpr float SHOAL_ESCAPE_PULL_INTERVAL_MAX = 1.5f;
    static constexpr float SHOAL_CATCH_OFFSET_POSITION_INTERVAL_WIDTH = 0.126f;
    static constexpr float SHOAL_CATCH_OFFSET_POSITION_INTERVAL_HEIGHT = 0.075f;
    static constexpr float SHOAL_CATCH_OFFSET_POSITION_OFFSET_X = 0.0154f;
    static constexpr float CATCH_MOVE_DURATION = 0.25f;
    static constexpr float STORAGE_POSITION_PARAMETER_SCALE = 0.001f;
    static constexpr float CATCH_ANIMATION_LOOP_BACK_TIME = 0.8333333f;
    static constexpr float LONG_CATCH_ANIMATION_LOOP_BACK_TIME = 1.3333334f;
    static constexpr float CATCH_FISH_THICKNESS_MAX = 20;

    // Effects.
    static constexpr const char* SPLASH_NODE_NAME = "bone_FISH_BASE";
    static constexpr const char* SPLASH_LENS_NODE_NAME = "bone_EFF_01";
    static constexpr const char* BATTLE_STUN_PARTICLE_NODE_NAME = "bone_EFF_02";
    static constexpr const char* HIT_PARTICLE_NODE_NAME = "bone_EFF_03";
    static constexpr const char* SPECIAL_DAMAGE_LIGHTNING_PARTICLE_NODE_NAME = "pos_uki";
    static constexpr const char* ULT_SPECIAL_DAMAGE_PARTICLE_NODE_NAME = "bone_EFF_03";
    static constexpr float BATTLE_SPLASH_PARTICLE_INTERVAL = 0.5f;
    static constexpr float BATTLE_SPLASH_PARTICLE_POSITION_RADIUS = 0.05f;
    static constexpr float SHOAL_HIT_SE_PLAY_INTERVAL = 0.1833f;
    static constexpr float DAMAGE_MATERIAL_ANIMATION_DURATION = 0.33f;
    static constexpr float DAMAGE_MATERIAL_ANIMATION_DURATION_HALF = 0.165f;
    static constexpr float DAMAGE_MATERIAL_BRIGHTNESS_RATE_MIN = 0.3f;
    static constexpr float DAMAGE_MATERIAL_RIM_POWER_MAX = 0.15f;
    static constexpr float DAMAGE_MATERIAL_GLOSSINESS_RATE = 0.5f;
    static constexpr float ULTRA_DAMAGE_MATERIAL_BRIGHTNESS_RATE = 0.3f;
    static constexpr float ULTRA_DAMAGE_MATERIAL_GLOSSINESS_RATE = 0.25f;
    static constexpr float BOSS_STUN_PARTICLE_SCALE = 1.3f;
    static constexpr float BATTLE_DISADV_ANIMATION_DURATION = 1.0f;
    static constexpr float BATTLE_ADV_ANIMATION_DURATION_MIN = 0.25f;

    static const LotteryList<float> BATTLE_STUN_DURATION_LOTTERY_LIST;

    HitFishBase();

    // Set-up by the manager.
    /// Also reads the catch pose and the splash bones of the fish's motion.
    void setParameter(const FishParameter* fishParameter, const FishTypeParameter* fishTypeParameter);
    const FishParameter* getFishParameter() const { return _fishParameter; }
    void setBattleArea(const Rect& area) { _battleArea = area; }
    /// The water that the screen shows. While the fish may not be landed, its body is kept within its depth.
    void setSightArea(const std::optional<Rect>& area) { _sightArea = area; }
    /// Whether the foot of the screen stopped the fish in its last update.
    bool isHeldInSight() const { return _heldInSight; }
    /// The water between the boards and buttons of the play. While the fish is on the line, the middle of its body is
    /// drawn back into it across and below the top, unless it may be landed and is already close to the net.
    void setOpenWater(const std::optional<Rect>& area) { _openWater = area; }
    /// Back to standby. Every task is switched off, so that nothing of the last fight carries over.
    void reset() override;
    /// The state, then the tasks in order, then the hold in sight, then the shoal's children following their parent.
    void update(float deltaTime) override;
    void setTutorialFlg(const TutorialFlg& flags) { _tutorialFlg = flags; }

    // The bite.
    void setUkiHit(Vec3 ukiHomePosition, bool catchAllowed, bool forceHitFlag);
    /// This fish leads; the children, fresh hooked fish, follow it. `shoalChildFishCatchCount` counts the parent.
    void setUkiHitShoal(Vec3 ukiHomePosition, bool catchAllowed, std::vector<HitFishBase*> shoalChildFishArray,
                        int shoalChildFishCatchCount);
    void setUkiHitShoalChild();

    // During the fight.
    virtual void setReelPullPower(float power) { _reelPullPower = power; }
    float getReelPullPower() const { return _reelPullPower; }
    bool isSpecialEnabled() const;
    void setSpecialDamage(SkillType specialType, bool isSpTime);
    float getSpecialDamageAnimationLength(SkillType specialType) const;
    void catchAllow() { _catchAllowed = true; }
    bool isCatchAllowed() const { return _catchAllowed; }
    /// Whether the float may land the fish now.
    virtual bool isCatchEnabled() const;
    bool isCatchTiming() const { return _catchTiming; }
    void setCatchTiming(bool flag) { _catchTiming = flag; }
    bool getEscapeFlag() const { return _escapeFlag; }
    /// From the first frame of the escape, before its animation has played.
    bool isEscape() const;
    bool isEnd() const override { return _stateMachine.isCurrent(End); }
    virtual bool isStun() const { return _stateMachine.isCurrent(Stun); }
    int getCurrentState() const { return _stateMachine.getCurrentStateTag(); }

    // The end of the fight.
    void setCatch(Ref<SceneObject> netTransform, int catchSwimHeightPriority);
    void setCatchEnd();
    void setItemDropEscape(std::function<void()> callbackItemDrop);

    // Queries.
    FishId getFishId() const;
    FishId getFishIdByUint() const;
    FishClassId getFishClassId() const;
    bool isSmallClass() const;
    bool isBossClass() const;
    bool isMonsterClass() const;
    bool isShoalParent() const { return _shoalType == ShoalType::Parent; }
    ShoalType getShoalType() const { return _shoalType; }
    void setShoalType(ShoalType type) { _shoalType = type; }
    const std::vector<HitFishBase*>& getShoalChildren() const { return _shoalChildFishArray; }
    int getShoalChildRemainCount() const { return _shoalChildRemainCount; }
    /// 0 is the parent itself, k the child k - 1; null past the ends.
    HitFishBase* getShoalFishModel(int index);
    void setShoalChildEscape();
    bool getSpTimeFlag() const { return _isSPTime; }
    bool isMoveAdvantaged() const { return _moveAdvantaged; }
    FishSizeType getFishSizeType() const;
    BattleMoveType getBattleMoveType() const { return _battleMoveType; }
    virtual FishAnimationType getCatchAnimationType() const { return FishAnimationType::Catch; }
    float getCatchAnimationLoopBackTime() const;

    // What the fish manager keeps in the fish.
    int _playerIndex = -1;
    float _inputReelPowerRate = 0;  ///< Reel input of this frame, 0 to 1.
    bool _catchFlag = false;        ///< The catch decision of the bite, or of a special attack.
    bool _battleEndFlag = false;    ///< The manager has finished with the fight.
    FishStageShadowId _fishStageShadowId = FishStageShadowId::Invalid;
    bool _criticalFlag = false;
    float _fishLength = 0;
    float _fishWeight = 0;

    // Rules that are arithmetic.
    struct BattleMoves {
        Vec3 fish{0};
        Vec3 reel{0};
        bool advantaged = true;
    };
    /// One frame of the tug of war, before the velocity rate and the frame time: `heading` is the fish's, `pull` its
    /// pull direction, `toHome` the line from its mouth toward the angler, all flat and of length 1.
    static BattleMoves calcBattleMoves(float fishPower, float reelPower, Vec3 heading, Vec3 pull, Vec3 toHome,
                                       float fishVelocity, float reelVelocity, float reelWeight);
    /// How far the reel turns the fish this frame toward an angle `delta` away: fast, braking over the last degrees.
    static float calcPullRotateDeltaAngle(float delta, float deltaTime);
    /// Where the fish of a landed shoal lie in the net, by index, for a fish model scale.
    static std::vector<Vec3> calcShoalCatchOffsets(int count, float modelScale);
    /// The flicker of a damaged fish: albedo grey and rim power at a time of its cycle.
    static std::pair<float, float> calcDamageMaterial(float time);

protected:
    bool isChild() const { return _shoalType == ShoalType::Child; }
    void changeState(int state) { _stateMachine.changeState(state); }
    /// Skills are refused for this long; 0 lifts the lock at once.
    void setSpecialLockout(float seconds) {
        _specialIntervalRemainingTime = seconds;
        _specialIntervalCountDownFlag = seconds > 0;
    }
    void setTask(int task, bool enabled) { _taskController.setTaskEnabled(task, enabled); }
    bool isState(int state) const { return _stateMachine.isCurrent(state); }

    // States.
    virtual void enterStateHit();
    virtual void updateStateHit(float deltaTime);
    virtual void exitStateHit();
    virtual void enterStateBattle();
    virtual void updateStateBattle(float deltaTime);
    virtual void exitStateBattle();
    virtual void enterStateDamage();
    virtual void updateStateDamage(float deltaTime);
    virtual void exitStateDamage();
    virtual void enterStateStun();
    virtual void updateStateStun(float deltaTime);
    virtual void exitStateStun();
    virtual float randomStunDuration() const;
    virtual bool calcForceWakeUp() const { return _escapeFlag; }
    virtual void enterStateWakeUp();
    virtual void updateStateWakeUp(float deltaTime);
    virtual void enterStateCatch();
    virtual void updateStateCatch(float deltaTime);
    virtual void exitStateCatch();
    virtual void enterStatePreEscape();
    virtual void updateStatePreEscape(float deltaTime);
    virtual void enterStateEscape();
    virtual void updateStateEscape(float deltaTime);
    virtual void enterStatePreItemDropEscape();
    virtual void updateStatePreItemDropEscape(float deltaTime);
    virtual void exitStatePreItemDropEscape();
    virtual void enterStateItemDropEscape();
    virtual void updateStateItemDropEscape(float deltaTime);
    virtual void exitStateItemDropEscape();
    virtual void enterStateEnd();

    // The battle.
    virtual bool isPullRotatable() const;
    void setBattleMoveVector(Vec3 move);
    virtual float getFishPullVelocity() const;
    virtual float getReelPullVelocity() const { return DEFAULT_MOVE_VELOCITY; }
    float getFishReelWeight() const;
    float calcMoveVelocityRate() const;
    float calcMoveVelocityChangeRate() const;
    virtual float getFishPullPower() const { return DEFAULT_PULL_POWER; }
    /// A stunned fish cannot pull; the reel has no hold on a fish that is waking or about to get away.
    float calcFishPullPowerRate() const { return isStun() ? 0.f : 1.f; }
    float calcReelPullPowerRate() const;
    float calcFishPullPower() const { return getFishPullPower() * calcFishPullPowerRate(); }
    float calcReelPullPower() const { return _reelPullPower * calcReelPullPowerRate(); }
    virtual bool isForcePullAngle() const { return _escapeFlag; }
    virtual bool getBattlePullDirectionChangeEnabled() const { return true; }
    float getBattlePullAngle(BattlePullDirectionType type) const;
    Vec3 calcPullVector() const;
    Vec3 calcBasePullVector() const;
    float getBattlePullAngleChangeDuration(BattlePullDirectionType type) const;
    void changeBattlePullDirection();
    BattlePullDirectionType calcEscapeBattlePullDirectionType() const;
    void drawPullDirection(bool deflect);
    void updateBattleMove(float deltaTime);
    void updateBattleAreaBounce(float deltaTime);
    void holdBodyInSight();
    void keepBodyInOpenWater();
    virtual void enableBattlePullAngle();
    virtual void disableBattlePullAngle() {}
    virtual void updateBattlePullAngle(float deltaTime);
    void baseUpdateBattlePullAngle(float deltaTime);
    void updateSpecialUseControl(float deltaTime);
    const DataRecordFishClass* getFishClassRecord() const;
    float yawOfHeading() const;

    // Shoals and the net.
    void enableBattleMoveShoal();
    void countShoalPull(Vec3 move);
    void followShoalChildren();
    void letSurplusChildrenEscape();
    float calcCatchSwimHeightPriority() const;
    float calcCatchFishModelScale() const;
    /// The net's offsets are in thousandths of a tenth of the fish.
    float convStoragePosition(int storagePosition) const;

    // Effects, sounds and animation.
    void playAwakeSplash();
    void setMonsterSplashLensEnabled(bool enabled);
    void playHitParticle();
    void playDamageParticle(SkillType damageSpecialType);
    void playDamageSpParticle(SkillType damageSpecialType);
    void playStunParticle();
    ParticleId getStunParticleId() const { return ParticleId::Faint; }
    ParticleId getBattleSplashParticleId() const;
    float getBattleSplashParticleInterval() const { return BATTLE_SPLASH_PARTICLE_INTERVAL; }
    void playBattleSplashParticle(std::string_view parentNodeName, Vec3 offset);
    void setUltraDamageMaterial();
    void resetUltraDamageMaterial();
    void stopStunParticle();
    static bool isUltraDamage(SkillType specialType);
    static FishAnimationType getDamageFishAnimationType(SkillType specialType);
    FishAnimationType calcHitFishAnimationType(float deltaAngle) const;
    void playHitAnimation();
    void playPullAnimaiton(bool disadv);
    void updatePullAnimation(float deltaTime);
    virtual void enableBattleSplash();
    virtual void disableBattleSplash() {}
    virtual void updateBattleSplash(float deltaTime);
    void enableDamageMaterialAnimation();
    void updateDamageMaterialAnimation(float deltaTime);
    void disableDamageMaterialAnimation();
    void updatePlayShoalHitSe(float deltaTime);
    virtual SoundSe getHitSeId() const { return SoundSe::Invalid; }
    Vec3 randomPosition(float radius) const;
    std::string getSpecialDamageParticleParentNodeName() const;

    FishStateMachine<int> _stateMachine;
    FishTaskController<int> _taskController;
    const FishParameter* _fishParameter = nullptr;
    const FishTypeParameter* _fishTypeParameter = nullptr;
    Rect _battleArea;
    std::optional<Rect> _sightArea;  ///< None: the fish may go wherever its fight takes it.
    std::optional<Rect> _openWater;  ///< None: the boards and buttons leave the fish alone.
    Vec3 _ukiHomePosition{0};
    Vec3 _pullDirection{0};
    float _reelPullPower = 0;
    bool _catchAllowed = false;
    bool _catchTiming = false;
    bool _heldInSight = false;
    bool _escapeFlag = false;
    bool _forceHitFlag = false;
    bool _moveAdvantaged = true;
    ShoalType _shoalType = ShoalType::NotShoal;
    BattlePullDirectionType _battlePullDirectionType = BattlePullDirectionType::Center;
    SkillType _damageSpecialType = SkillType::Normal;
    bool _isSPTime = false;
    TutorialFlg _tutorialFlg;

private:
    Ref<SceneObject> _catchNetTransform;
    Vec3 _catchMoveStartPosition{0};
    Quat _catchMoveStartRotation = NoRotation;
    float _catchMoveStartLocalScale = 1;
    float _catchMoveTime = 0;
    int _catchSwimHeightPriority = 0;
    float _specialIntervalRemainingTime = 0;
    bool _specialIntervalCountDownFlag = false;
    BattleMoveType _battleMoveType = BattleMoveType::Medium;
    float _battlePullAngleChangeRemainingTime = 0;
    float _battleSplashParticleRemainingTime = 0;
    bool _monsterSplashLensEnabled = false;
    uint32_t _monsterSplashLensHandleId = InvalidHandle;
    bool _disadvPullAnimationPlaying = false;
    float _pullAnimationSwitchElapsedTime = 0;
    std::vector<HitFishBase*> _shoalChildFishArray;
    int _shoalChildRemainCount = 0;
    int _shoalFishCatchCount = 0;
    float _shoalEscapePullInterval = 0;
    float _shoalEscapeRemainPullDistance = 0;
    float _shoalPreEscapeElapsedTime = 0;
    int _shoalChildFishCatchIndex = 0;
    float _shoalChildFishCatchElapsedTime = 0;
    Vec3 _shoalCatchOffsetPosition{0};
    float _hitFlashElapsedTime = 0;
    float _damageMaterialTime = 0;
    float _playShoalHitSeElapsedTime = 0;
    int _playShoalHitSeCount = 0;
    float _itemDropEscapeElapsedTime = 0;
    std::function<void()> _callbackItemDrop;
    float _stunRemainingTime = 0;
    uint32_t _stunParticleHandleId = InvalidHandle;
    bool _catchAnimationTurnUp = false;
    bool _catchAnimationLoopLong = false;
    std::vector<std::string> _battleSplashParticleBoneNameArray;
    uint32_t _specialDamageLightningParticleHandleId = InvalidHandle;
};

}  // namespace tide
