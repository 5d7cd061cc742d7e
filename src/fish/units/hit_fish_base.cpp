/*
 * Runs the fight of a hooked fish as a state machine, with a task controller beside it for
 * movement, pull angle, splashes and skill timing. Entering and leaving a state mostly means
 * switching tasks on or off, so what the fish does in a frame depends on both. A normal fight goes
 * from Hit to Battle; a skill takes it through Damage, usually Stun, then WakeUp and back to
 * Battle. Once _escapeFlag is set, Battle leads to PreEscape, Escape and End, while the manager's
 * calls lead to Catch or the item drop. In a shoal the parent makes these decisions and hands them
 * to its children, which mostly just animate.
 */
#include "fish/units/hit_fish_base.h"

#include "data/sound/sound_acc.h"
#include "data/tables/fish/fish_class_tables.h"
#include "data/tables/fish/fish_movement_tables.h"
#include "engine/core/problems.h"
#include "engine/scene/scene_object.h"
#include "fish/manager/fish_parameter_table.h"
#include "fish/model/fish_light_model.h"
#include "fish/model/fish_math.h"
#include "player_data/tutorial_manager.h"

namespace tide {
namespace {

using Root = FishBase::RootMotionType;

bool isTutorialMode() {
    // Without a tutorial manager instance the game counts as being outside the tutorial.
    const auto tutorial = TutorialManager::Instance();
    return tutorial && tutorial->isTutorialMode();
}

}  // namespace

// Each pair is a duration in seconds and its share in the draw; the shares add up to 100.
// randomStunDuration spreads the drawn value a little.
const FishBase::LotteryList<float> HitFishBase::BATTLE_STUN_DURATION_LOTTERY_LIST{
    {2.0f, 15}, {1.5f, 20}, {1.0f, 45}, {0.5f, 20}};

// The callbacks hold this object's address, so a copied or moved fish would still call back into
// the old one. The handlers are bound once here, and the virtual ones reach a subclass's override
// through the member pointer.
HitFishBase::HitFishBase() {
    _stateMachine.addState(Standby, nullptr, nullptr, nullptr);
    _stateMachine.addState(Hit, this, &HitFishBase::enterStateHit, &HitFishBase::exitStateHit,
                           &HitFishBase::updateStateHit);
    _stateMachine.addState(Battle, this, &HitFishBase::enterStateBattle, &HitFishBase::exitStateBattle,
                           &HitFishBase::updateStateBattle);
    _stateMachine.addState(Damage, this, &HitFishBase::enterStateDamage, &HitFishBase::exitStateDamage,
                           &HitFishBase::updateStateDamage);
    _stateMachine.addState(Stun, this, &HitFishBase::enterStateStun, &HitFishBase::exitStateStun,
                           &HitFishBase::updateStateStun);
    _stateMachine.addState(WakeUp, this, &HitFishBase::enterStateWakeUp, nullptr, &HitFishBase::updateStateWakeUp);
    _stateMachine.addState(Catch, this, &HitFishBase::enterStateCatch, &HitFishBase::exitStateCatch,
                           &HitFishBase::updateStateCatch);
    _stateMachine.addState(PreEscape, this, &HitFishBase::enterStatePreEscape, nullptr,
                           &HitFishBase::updateStatePreEscape);
    _stateMachine.addState(Escape, this, &HitFishBase::enterStateEscape, nullptr, &HitFishBase::updateStateEscape);
    _stateMachine.addState(PreItemDropEscape, this, &HitFishBase::enterStatePreItemDropEscape,
                           &HitFishBase::exitStatePreItemDropEscape, &HitFishBase::updateStatePreItemDropEscape);
    _stateMachine.addState(ItemDropEscape, this, &HitFishBase::enterStateItemDropEscape,
                           &HitFishBase::exitStateItemDropEscape, &HitFishBase::updateStateItemDropEscape);
    _stateMachine.addState(End, this, &HitFishBase::enterStateEnd, nullptr, nullptr);

    _taskController.addTask(
        BattleMove,
        [this] {
            // This runs each time the task is switched on, so the fish starts every spell of
            // movement counted as having the advantage.
            enableBattleMoveShoal();
            _moveAdvantaged = true;
        },
        nullptr, [this](float dt) { updateBattleMove(dt); });
    _taskController.addTask(BattleAreaBounce, this, nullptr, nullptr, &HitFishBase::updateBattleAreaBounce);
    _taskController.addTask(BattlePullAngle, this, &HitFishBase::enableBattlePullAngle,
                            &HitFishBase::disableBattlePullAngle, &HitFishBase::updateBattlePullAngle);
    _taskController.addTask(BattleSplash, this, &HitFishBase::enableBattleSplash, &HitFishBase::disableBattleSplash,
                            &HitFishBase::updateBattleSplash);
    _taskController.addTask(
        PullAnimaiton,
        [this] {
            setAnimationSpeed(getFishScaleAdjustAnimationSpeed());
            playPullAnimaiton(false);
        },
        nullptr, [this](float dt) { updatePullAnimation(dt); });
    _taskController.addTask(SpecialUseControl, this, nullptr, nullptr, &HitFishBase::updateSpecialUseControl);
    _taskController.addTask(DamageMaterialAnimation, this, &HitFishBase::enableDamageMaterialAnimation,
                            &HitFishBase::disableDamageMaterialAnimation, &HitFishBase::updateDamageMaterialAnimation);
    _taskController.addTask(
        PlayShoalHitSe,
        [this] {
            _playShoalHitSeElapsedTime = 0;
            _playShoalHitSeCount = 0;
        },
        nullptr, [this](float dt) { updatePlayShoalHitSe(dt); });
}

// Set-up.

void HitFishBase::setParameter(const FishParameter* fishParameter, const FishTypeParameter* fishTypeParameter) {
    _fishParameter = fishParameter;
    _fishTypeParameter = fishTypeParameter;
    _catchAnimationTurnUp = false;
    _catchAnimationLoopLong = false;
    // Cleared before the null check, because a reused fish would otherwise keep the splash bones
    // of its previous species and add the new ones to them.
    _battleSplashParticleBoneNameArray.clear();
    if (fishParameter) {
        if (const FishMotionParameter* motion =
                FishParameterTable::instance().getFishMotionParameter(fishParameter->fishMotionId)) {
            _catchAnimationTurnUp = motion->getCatchTurnUp();
            _catchAnimationLoopLong = motion->getCatchLoopLong();
        }
        for (const DataRecordFishSplash& splash : DataTableFishSplash::getAllRecord()) {
            // One motion may have several splash records, and each match adds a bone. No match
            // leaves the list empty.
            if (splash.fish_motion_id == fishParameter->fishMotionId) {
                _battleSplashParticleBoneNameArray.push_back(splash.target_bone_name);
            }
        }
    }
    // The great fish and the monsters fight hardest; the small and ordinary ones least.
    const FishClassId fishClass = getFishClassId();
    if (fishClass == FishClassId::SMALL || fishClass == FishClassId::NORMAL)
        _battleMoveType = BattleMoveType::Small;
    else if (FishBase::isBossClass(fishClass))
        _battleMoveType = BattleMoveType::Large;
    else
        _battleMoveType = BattleMoveType::Medium;
}

void HitFishBase::reset() {
    FishBase::reset();
    // The state changes before the tasks are disabled because leaving a state can switch tasks on:
    // exitStateDamage enables BattleMove, BattleAreaBounce and SpecialUseControl. In the other
    // order those would survive the reset.
    changeState(Standby);
    // A pooled fish starts its next fight with nothing running from the last.
    _taskController.disableAll();
    _reelPullPower = 0;
    _heldInSight = false;
    _escapeFlag = false;
    // The tutorial switches go back to false here too, so setTutorialFlg has to be called after
    // reset, not before it.
    _tutorialFlg.initTutorialFlg();
    _shoalType = ShoalType::NotShoal;
    _shoalChildFishArray.clear();
    _shoalChildRemainCount = 0;
    _shoalFishCatchCount = 0;
    _catchNetTransform = nullptr;
    _callbackItemDrop = nullptr;
}

// The bite.

void HitFishBase::setUkiHit(Vec3 ukiHomePosition, bool catchAllowed, bool forceHitFlag) {
    // Unseen, the fight still runs and ends, so that the seat hears how it went.
    if (!getFishModel())
        Problems::report("the hooked fish {} has no model", rawId(getFishIdByUint()));
    _shoalType = ShoalType::NotShoal;
    _forceHitFlag = forceHitFlag;
    // In the tutorial the fish may be landed whatever the caller passes. The shoal version takes
    // the caller's value unchanged.
    _catchAllowed = catchAllowed || isTutorialMode();
    _ukiHomePosition = ukiHomePosition;
    drawPullDirection(true);
    // The state change comes last because entering Hit already reads the shoal role, to choose
    // between the full bite effects and a child's silent one.
    changeState(Hit);
}

void HitFishBase::setUkiHitShoal(Vec3 ukiHomePosition, bool catchAllowed, std::vector<HitFishBase*> children,
                                 int shoalChildFishCatchCount) {
    _shoalType = ShoalType::Parent;
    _shoalChildFishArray = std::move(children);
    _shoalFishCatchCount = shoalChildFishCatchCount;
    // Null entries count as well: three entries with one null give 3. From here on, the first
    // _shoalChildRemainCount entries are the children still on the line, and the count may not
    // exceed the array's size, since several loops index by it without a further check.
    _shoalChildRemainCount = static_cast<int>(_shoalChildFishArray.size());
    for (HitFishBase* child : _shoalChildFishArray) {
        if (child)
            child->setUkiHitShoalChild();
    }
    _ukiHomePosition = ukiHomePosition;
    _catchAllowed = catchAllowed;
    drawPullDirection(false);
    changeState(Hit);
}

void HitFishBase::setUkiHitShoalChild() {
    _shoalType = ShoalType::Child;
    changeState(Hit);
}

// During the fight.

bool HitFishBase::isSpecialEnabled() const {
    // The lock runs down only while SpecialUseControl is enabled, and Damage switches that task
    // off. The 0.5 seconds therefore begin after the damage animation: if that lasts 1.2 seconds,
    // the next skill is accepted about 1.7 seconds after the strike.
    if (_specialIntervalCountDownFlag || _escapeFlag)
        return false;
    return _taskController.getTaskEnabled(SpecialUseControl);
}

void HitFishBase::setSpecialDamage(SkillType specialType, bool isSpTime) {
    // Children skip the test because Hit disables their SpecialUseControl and Battle does not
    // enable it again, so it would refuse them. Their strike comes from the parent, which has
    // passed the test itself.
    if (!isSpecialEnabled() && !isChild())
        return;
    _damageSpecialType = specialType;
    _isSPTime = isSpTime;
    changeState(Damage);
}

float HitFishBase::getSpecialDamageAnimationLength(SkillType specialType) const {
    // Uses the same mapping from skill to animation as enterStateDamage, which plays it at speed
    // 1, so the length matches the time the fish spends in Damage.
    return getAnimationLength(getDamageFishAnimationType(specialType));
}

bool HitFishBase::isCatchEnabled() const {
    // All three parts must hold: a shoal parent needs a catch count of at least 1, the current
    // state must have opened _catchTiming, and the bite or catchAllow() must have permitted
    // landing. Damage and PreEscape close the timing, so a fish being struck or leaving cannot be
    // landed.
    return (_shoalType != ShoalType::Parent || _shoalFishCatchCount >= 1) && _catchTiming && _catchAllowed;
}

bool HitFishBase::isEscape() const {
    // PreEscape and the two item-drop states do not count yet. End counts however the fight
    // reached it, including through setCatchEnd.
    return isState(Escape) || isState(End);
}

void HitFishBase::updateSpecialUseControl(float deltaTime) {
    if (!_specialIntervalCountDownFlag)
        return;
    // Comparing before subtracting keeps the remaining time from going negative. With frames of
    // 0.2 seconds, a lock of 0.5 goes to 0.3, then 0.1, and the third frame ends it.
    if (deltaTime >= _specialIntervalRemainingTime) {
        _specialIntervalRemainingTime = 0;
        _specialIntervalCountDownFlag = false;
    } else {
        _specialIntervalRemainingTime -= deltaTime;
    }
}

// The end of the fight.

void HitFishBase::setCatch(Ref<SceneObject> netTransform, int catchSwimHeightPriority) {
    // The decision to land is the caller's; isCatchEnabled is not consulted here. The net and the
    // priority are stored before the state change so that entering Catch can use them.
    _catchNetTransform = netTransform;
    _catchSwimHeightPriority = catchSwimHeightPriority;
    changeState(Catch);
}

void HitFishBase::setCatchEnd() {
    if (isShoalParent()) {
        // Stops at the remaining count, because children past it have already been sent away and
        // reach End through their own Escape. A child is not a parent, so the recursion is one
        // level deep.
        for (int k = 0; k < _shoalChildRemainCount && k < static_cast<int>(_shoalChildFishArray.size()); ++k) {
            if (HitFishBase* child = _shoalChildFishArray[static_cast<size_t>(k)])
                child->setCatchEnd();
        }
    }
    changeState(End);
}

void HitFishBase::setItemDropEscape(std::function<void()> callbackItemDrop) {
    _callbackItemDrop = std::move(callbackItemDrop);
    changeState(PreItemDropEscape);
}

// Queries.

FishId HitFishBase::getFishId() const {
    return _fishParameter ? _fishParameter->id : FishId{0};
}

// Differs from getFishId only when no parameter is set: this returns FishId::Invalid, the other an
// id of 0.
FishId HitFishBase::getFishIdByUint() const {
    return _fishParameter ? _fishParameter->id : FishId::Invalid;
}

FishClassId HitFishBase::getFishClassId() const {
    return _fishParameter ? _fishParameter->fishClassId : FishClassId::Invalid;
}

bool HitFishBase::isSmallClass() const {
    return _fishParameter && (getFishClassId() == FishClassId::SMALL || getFishClassId() == FishClassId::NORMAL);
}

bool HitFishBase::isBossClass() const {
    return _fishParameter && FishBase::isBossClass(getFishClassId());
}

bool HitFishBase::isMonsterClass() const {
    return _fishParameter && FishBase::isMonsterClass(getFishClassId());
}

HitFishBase::FishSizeType HitFishBase::getFishSizeType() const {
    using enum FishClassId;
    // This list is separate from the boss and monster tests, so a new class comes out as Medium
    // until it is added here. A fish without parameters has the class Invalid and also falls to
    // the default.
    switch (getFishClassId()) {
        case SMALL:
        case NORMAL: return FishSizeType::Small;
        case SUPER:
        case GREAT: return FishSizeType::Large;
        case MONSTER:
        case GOLD_MONSTER:
        case LEGEND:
        case GOLD_LEGEND:
        case MABOROSI:
        case GOLD_MABOROSI:
        case OTAKARA:
        case SHACHIHOKO:
        case LUMOTTO:
        case GOLD_LUMOTTO:
        case GOLD_BERILLO: return FishSizeType::Monster;
        default: return FishSizeType::Medium;
    }
}

const DataRecordFishClass* HitFishBase::getFishClassRecord() const {
    // Null when the fish has no parameter, so callers have to check the result.
    return _fishParameter ? DataTableFishClass::find(_fishParameter->fishClassId) : nullptr;
}

// Frame.

void HitFishBase::update(float deltaTime) {
    FishBase::update(deltaTime);
    // The state runs before the tasks, so a task that a state change switches off no longer moves
    // the fish in that same frame.
    _stateMachine.update(deltaTime);
    _taskController.update(deltaTime);
    // After every task that moves the fish: a turn toward the pull swings its tail too.
    if (_taskController.getTaskEnabled(BattleAreaBounce))
        holdBodyInSight();
    else
        _heldInSight = false;
    keepBodyInOpenWater();
    // The children are placed last, once the parent's position for the frame is final. In Catch
    // the parent stops leading them this way.
    if (isShoalParent() && !isState(Catch))
        followShoalChildren();
}

// Hit: the bite, a flash, and the turn toward the pull.

void HitFishBase::enterStateHit() {
    setAnimationSpeed(1);
    playHitAnimation();
    resetFade();
    // The fish makes no fight of its own until the bite animation has played; entering Battle
    // switches these tasks on.
    for (int task : {BattleMove, BattleAreaBounce, BattlePullAngle, BattleSplash, SpecialUseControl}) {
        setTask(task, false);
    }
    // reset() does not touch the skill lock, so one left from an earlier fight would otherwise
    // carry over and refuse skills in this one.
    _specialIntervalRemainingTime = 0;
    _specialIntervalCountDownFlag = false;
    _catchTiming = false;
    // Splash, particle and sound belong to the bite as a whole, so the children skip them. A shoal
    // parent starts PlayShoalHitSe to sound the rest.
    if (!isChild()) {
        playAwakeSplash();
        playHitParticle();
        if (const SoundSe hit = getHitSeId(); hit != SoundSe::Invalid)
            SoundAcc::playSE(hit);
        if (isShoalParent())
            setTask(PlayShoalHitSe, true);
        setMonsterSplashLensEnabled(true);
    }
    if (const Ref<AnkoLightModel> lantern = getAnkoLightModel()) {
        lantern->setColorType(AnkoLightModel::ColorType::Yellow);
        lantern->setDamageScaleFlag(false);
        lantern->setVisible(true, 0);
    }
    setRimLightColor(Color{1, 1, 1, 1});
    setRimLightPower(1);
    _hitFlashElapsedTime = 0;
}

void HitFishBase::updateStateHit(float deltaTime) {
    if (_hitFlashElapsedTime < HIT_FLASH_DURATION) {
        _hitFlashElapsedTime += deltaTime;
        // The rim light falls in a straight line from 1 to 0: 0.5 after a quarter of a second, 0
        // at half a second. The factor 2 is one over HIT_FLASH_DURATION, so the two have to be
        // changed together.
        setRimLightPower(_hitFlashElapsedTime < HIT_FLASH_DURATION ? 1 - 2 * _hitFlashElapsedTime : 0);
    }
    if (!hasPlayedOnce())
        return;
    // The animation, not the flash, ends this state. If it finishes first, this reset removes what
    // is left of the rim light.
    resetRimLight();
    changeState(Battle);
}

void HitFishBase::exitStateHit() {
    if (const Ref<AnkoLightModel> lantern = getAnkoLightModel()) {
        lantern->setColorType(AnkoLightModel::ColorType::Orange);
        lantern->setDamageScaleFlag(false);
    }
}

// Battle: the tug of war.

void HitFishBase::enterStateBattle() {
    if (!isChild()) {
        _catchTiming = true;
        for (int task : {BattleMove, BattleAreaBounce, BattlePullAngle, BattleSplash, SpecialUseControl}) {
            setTask(task, true);
        }
        // A lone fish returns early because enabling PullAnimaiton starts its own animation, which
        // the cross-fade below would replace. Shoal fish do not use that task and play Multi
        // instead.
        if (_shoalType == ShoalType::NotShoal) {
            setTask(PullAnimaiton, true);
            return;
        }
    }
    setAnimationSpeed(getFishScaleAdjustAnimationSpeed());
    crossFadeAnimation(FishAnimationType::Multi, Root::Normal, ANIMATION_TRANSITION_DURATION);
}

void HitFishBase::updateStateBattle(float) {
    // Children do not look at the flag; the parent sends them off one at a time from PreEscape.
    if (!isChild() && _escapeFlag)
        changeState(PreEscape);
}

void HitFishBase::exitStateBattle() {
    if (_shoalType == ShoalType::NotShoal)
        setTask(PullAnimaiton, false);
}

// Damage: a skill strikes.

void HitFishBase::enterStateDamage() {
    if (!isChild()) {
        _catchTiming = false;
        for (int task : {BattleMove, BattleAreaBounce, BattleSplash, SpecialUseControl})
            setTask(task, false);
        // Set while SpecialUseControl is off, so the time stands still until the task is enabled
        // again on leaving Damage.
        _specialIntervalRemainingTime = BATTLE_SPECIAL_INTERVAL;
        _specialIntervalCountDownFlag = true;
        setTask(BattlePullAngle, false);
        setMonsterSplashLensEnabled(false);
        if (_isSPTime) {
            playDamageSpParticle(_damageSpecialType);
        } else {
            playDamageParticle(_damageSpecialType);
        }
        if (isShoalParent()) {
            // Only children still on the line are struck, and they receive the same skill type and
            // flag, so the whole shoal shows the same damage.
            for (int k = 0; k < _shoalChildRemainCount; ++k) {
                if (HitFishBase* child = _shoalChildFishArray[static_cast<size_t>(k)]) {
                    child->setSpecialDamage(_damageSpecialType, _isSPTime);
                }
            }
        }
    }
    // An ultra skill has a fixed material and the others a flicker. The flicker task is stopped
    // before the fixed look is applied, so that the two do not run together.
    if (isUltraDamage(_damageSpecialType)) {
        setTask(DamageMaterialAnimation, false);
        setUltraDamageMaterial();
    } else {
        setTask(DamageMaterialAnimation, true);
    }
    if (const Ref<AnkoLightModel> lantern = getAnkoLightModel())
        lantern->setDamageScaleFlag(true);
    setAnimationSpeed(1);
    crossFadeAnimation(getDamageFishAnimationType(_damageSpecialType), Root::Normal, ANIMATION_TRANSITION_DURATION);
}

void HitFishBase::updateStateDamage(float) {
    if (!hasPlayedOnce())
        return;
    // A fish that has already decided to escape skips the stun and goes straight to WakeUp.
    changeState(calcForceWakeUp() ? WakeUp : Stun);
}

void HitFishBase::exitStateDamage() {
    if (!isChild()) {
        _catchTiming = true;
        // BattlePullAngle and BattleSplash are left out on purpose of the pairing with the entry:
        // the struck fish can be moved by the reel, but it does not steer or splash again until
        // WakeUp enables both.
        for (int task : {BattleMove, BattleAreaBounce, SpecialUseControl})
            setTask(task, true);
    }
    // Tests the same skill type as the entry did. The type cannot be replaced in between, because
    // the parent refuses skills during Damage and its children are struck only through it.
    if (isUltraDamage(_damageSpecialType))
        resetUltraDamageMaterial();
    if (const Ref<AnkoLightModel> lantern = getAnkoLightModel())
        lantern->setDamageScaleFlag(false);
}

// Stun: the fish cannot pull; the reel's chance.

float HitFishBase::randomStunDuration() const {
    // The drawn value gets up to a quarter of a second added or taken away, so a stun lasts
    // between 0.25 and 2.25 seconds.
    return randomValue(BATTLE_STUN_DURATION_LOTTERY_LIST) +
           random(BATTLE_STUN_DURATION_RANDOM_RANGE.Min, BATTLE_STUN_DURATION_RANDOM_RANGE.Max);
}

void HitFishBase::enterStateStun() {
    if (!isChild()) {
        _catchTiming = true;
        for (int task : {BattleMove, BattleAreaBounce, SpecialUseControl})
            setTask(task, true);
        playStunParticle();
        _stunRemainingTime = randomStunDuration();
    }
    setTask(DamageMaterialAnimation, true);
    setAnimationSpeed(getFishScaleAdjustAnimationSpeed());
    crossFadeAnimation(FishAnimationType::DamageSwim, Root::Normal, ANIMATION_TRANSITION_DURATION);
}

void HitFishBase::updateStateStun(float deltaTime) {
    // A child keeps no stun time of its own; it stays stunned until the parent wakes and moves it
    // to WakeUp.
    if (isChild())
        return;
    if (_stunRemainingTime >= 0)
        _stunRemainingTime -= deltaTime;
    // The escape flag cuts the stun short, whatever time is left.
    if (_stunRemainingTime < 0 || calcForceWakeUp())
        changeState(WakeUp);
}

void HitFishBase::exitStateStun() {
    if (!isChild())
        stopStunParticle();
}

// WakeUp: shakes off the stun and pulls again.

void HitFishBase::enterStateWakeUp() {
    if (!isChild()) {
        for (int task : {BattleMove, BattlePullAngle, BattleSplash})
            setTask(task, true);
        setMonsterSplashLensEnabled(true);
        playAwakeSplash();
        if (isShoalParent()) {
            // Children are moved to WakeUp whatever state they are in, so the shoal wakes together
            // even if a child's damage animation is still playing.
            for (int k = 0; k < _shoalChildRemainCount; ++k) {
                if (HitFishBase* child = _shoalChildFishArray[static_cast<size_t>(k)])
                    child->changeState(WakeUp);
            }
        }
    }
    setTask(DamageMaterialAnimation, false);
    setAnimationSpeed(1);
    crossFadeAnimation(FishAnimationType::DamageWake, Root::Normal, ANIMATION_TRANSITION_DURATION);
}

void HitFishBase::updateStateWakeUp(float) {
    // An escaping fish passes through Battle too: its next update there sees _escapeFlag and
    // changes to PreEscape.
    if (hasPlayedOnce())
        changeState(Battle);
}

// PreEscape and Escape: the fish gets away.

void HitFishBase::enterStatePreEscape() {
    if (isChild())
        return;
    setTask(SpecialUseControl, false);
    _catchTiming = false;
    if (_shoalType == ShoalType::NotShoal) {
        setAnimationSpeed(1);
        crossFadeAnimation(FishAnimationType::PreEscape, Root::Normal, ANIMATION_TRANSITION_DURATION);
    } else {
        _shoalPreEscapeElapsedTime = 0;
    }
}

void HitFishBase::updateStatePreEscape(float deltaTime) {
    if (isShoalParent()) {
        _shoalPreEscapeElapsedTime += deltaTime;
        // A loop rather than a single test, so a slow frame lets several children go. With two
        // children and a frame of 0.25 seconds, both leave at once and 0.05 is carried over; the
        // parent follows when the next interval has passed.
        while (_shoalPreEscapeElapsedTime > SHOAL_PREESCAPE_INTERVAL) {
            _shoalPreEscapeElapsedTime -= SHOAL_PREESCAPE_INTERVAL;
            if (_shoalChildRemainCount <= 0) {
                changeState(Escape);
                return;
            }
            // Decremented first, so the new count is also the index of the last child still held.
            // Children leave from the back, which keeps the remaining ones at the front of the
            // array. A null entry still uses up its interval.
            --_shoalChildRemainCount;
            if (HitFishBase* child = _shoalChildFishArray[static_cast<size_t>(_shoalChildRemainCount)]) {
                child->setShoalChildEscape();
            }
        }
    } else if (_shoalType == ShoalType::NotShoal && hasPlayedOnce()) {
        changeState(Escape);
    }
}

void HitFishBase::enterStateEscape() {
    if (!isChild()) {
        for (int task : {BattleMove, BattleAreaBounce, BattlePullAngle, BattleSplash})
            setTask(task, false);
        setMonsterSplashLensEnabled(false);
    }
    setAnimationSpeed(getFishScaleAdjustAnimationSpeed());
    crossFadeAnimation(_shoalType == ShoalType::NotShoal ? FishAnimationType::Escape : FishAnimationType::EscapeIre,
                       Root::Normal, ANIMATION_TRANSITION_DURATION);
    reserveFadeOutAdjustPlayingAnimationEnd(1);
}

void HitFishBase::updateStateEscape(float) {
    // Children come through here as well, each reaching End when its own animation has played.
    if (hasPlayedOnce())
        changeState(End);
}

// The item drop: a fish that leaves an item behind as it is landed.

void HitFishBase::enterStatePreItemDropEscape() {
    setTask(PullAnimaiton, true);
    setTask(BattleMove, false);
    setTask(BattleAreaBounce, false);
    setTask(BattlePullAngle, true);
    setTask(SpecialUseControl, false);
    setMonsterSplashLensEnabled(false);
    // Coming from Stun the fish has not passed through WakeUp, which normally plays this splash,
    // so it is played here.
    if (_stateMachine.getPrevStateTag() == Stun)
        playAwakeSplash();
    setTask(DamageMaterialAnimation, false);
    // Setting the flag makes isSpecialEnabled refuse skills. When the tutorial forbids an escape
    // the flag stays unset, but the item-drop states run on all the same.
    if (!_tutorialFlg.isNotEscape())
        _escapeFlag = true;
    _itemDropEscapeElapsedTime = 0;
}

void HitFishBase::updateStatePreItemDropEscape(float deltaTime) {
    _itemDropEscapeElapsedTime += deltaTime;
    if (_itemDropEscapeElapsedTime >= KAPPA_ITEM_DROP_TIMING)
        changeState(ItemDropEscape);
}

void HitFishBase::exitStatePreItemDropEscape() {
    setTask(PullAnimaiton, false);
}

void HitFishBase::enterStateItemDropEscape() {
    setAnimationSpeed(1);
    crossFadeAnimation(FishAnimationType::Escape2, Root::Normal, ANIMATION_TRANSITION_DURATION);
    setTask(BattlePullAngle, false);
    setTask(BattleSplash, false);
    // Both item-drop states share this timer. Starting again from 0 puts the drop half a second
    // into this state, about one second after setItemDropEscape.
    _itemDropEscapeElapsedTime = 0;
}

void HitFishBase::updateStateItemDropEscape(float deltaTime) {
    const bool before = _itemDropEscapeElapsedTime < KAPPA_ITEM_DROP_TIMING;
    _itemDropEscapeElapsedTime += deltaTime;
    // True only in the frame that crosses the mark. With frames of 0.2 seconds the time goes 0.2,
    // 0.4, 0.6 and the third frame drops the item; in the fourth, `before` is already false.
    if (before && _itemDropEscapeElapsedTime >= KAPPA_ITEM_DROP_TIMING) {
        reserveFadeOutAdjustPlayingAnimationEnd(1);
        // The member is emptied before the call, so the callback cannot run twice, and a new one
        // set from inside it is not wiped afterwards.
        if (auto drop = std::exchange(_callbackItemDrop, nullptr))
            drop();
        if (getFishIdByUint() == FishId{0x300004F})
            setNodeVisible(KAPPA_SKIRT_NODE_NAME, false);
    }
    if (hasPlayedOnce())
        changeState(End);
}

void HitFishBase::exitStateItemDropEscape() {
    // Undoes the hiding done at the drop, so the model is complete again when the fish is reused.
    if (getFishIdByUint() == FishId{0x300004F})
        setNodeVisible(KAPPA_SKIRT_NODE_NAME, true);
}

void HitFishBase::enterStateEnd() {
    if (isChild())
        return;
    // Cleans up for every route into End, since a fight may finish from a state that left the lens
    // splash or the stun particle running.
    setMonsterSplashLensEnabled(false);
    stopStunParticle();
}

}  // namespace tide
