/*
 * Runs the fight of one hooked arcade fish on top of HitFishBase, adding limits of time and
 * distance to the base states. On a hit it draws the fight's times, the number of forced pulls and
 * the distance where the next one starts. Entering the battle then switches on the pull and timer
 * tasks, whose counters and flags decide catching, velocity, power and escape. Damage lengthens
 * the times, a critical hit shortens the minimum. A child of a shoal leaves the timer and both
 * tasks alone. Landing or escaping silences the splashes.
 */
#include "fish/units/hit_fish.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/tables/fish/fish_class_tables.h"
#include "data/tables/play/arcade_tables.h"
#include "fish/manager/fish_parameter_table.h"
#include "fish/model/fish_define.h"
#include "fish/model/fish_math.h"
#include "fish/shared/arcade_fish_battle_time_parameter.h"
#include "framework/util/fw_random.h"
#include "player_data/tutorial_manager.h"

namespace tide {
namespace {

bool isTutorialMode() {
    const auto tutorial = TutorialManager::Instance();
    return tutorial && tutorial->isTutorialMode();
}

// May be null when the table has no row; each caller then falls back on a default constant.
const DataRecordArcade* arcadeRow() {
    return DataTableArcade::getFirstRecord();
}

}  // namespace

// Rows are picked by the fish's size type cast to an index, with no bounds check, so their order
// must follow that enum and there must be a row for each of its values.
const std::array<HitFish::FishSeSet, 4> HitFish::FISH_SE_SET_LIST{{
    {SoundSe::arc_st_se_00_006,
     SoundSe::arc_st_se_00_009,
     {SoundSe::arc_st_se_00_012_01, SoundSe::arc_st_se_00_012_02, SoundSe::arc_st_se_00_012_03,
      SoundSe::arc_st_se_00_012_04}},
    {SoundSe::arc_st_se_00_007,
     SoundSe::arc_st_se_00_010,
     {SoundSe::arc_st_se_00_013_01, SoundSe::arc_st_se_00_013_02, SoundSe::arc_st_se_00_013_03,
      SoundSe::arc_st_se_00_013_04}},
    {SoundSe::arc_st_se_00_008,
     SoundSe::arc_st_se_00_011,
     {SoundSe::arc_st_se_00_014_01, SoundSe::arc_st_se_00_014_02, SoundSe::arc_st_se_00_014_03,
      SoundSe::arc_st_se_00_014_04}},
    {SoundSe::arc_st_se_02_000,
     SoundSe::arc_st_se_02_001,
     {SoundSe::arc_st_se_02_002_01, SoundSe::arc_st_se_02_002_02, SoundSe::arc_st_se_02_002_03,
      SoundSe::arc_st_se_02_002_04}},
}};

// Each pair is a distance and its weight; the weights of a list add up to 100. Here 2 comes up
// half the time, before the random offset is added in enterStateDamage.
const FishBase::LotteryList<float> HitFish::FORCE_WAKE_UP_DISTANCE_LOTTERY_LIST{{4, 20}, {3, 30}, {2, 50}};
const FishBase::LotteryList<float> HitFish::NORMAL_FORCE_PULL_START_DISTANCE_LOTTERY_LIST{
    {5.6f, 20}, {4.4f, 15}, {3.2f, 10}, {2.2f, 20}, {1.5f, 35}};
// The same weights as the normal list, but the two nearest distances are shorter, 2.0 and 1.2, so
// a boss can be reeled closer before it breaks away.
const FishBase::LotteryList<float> HitFish::BOSS_FORCE_PULL_START_DISTANCE_LOTTERY_LIST{
    {5.6f, 20}, {4.4f, 15}, {3.2f, 10}, {2.0f, 20}, {1.2f, 35}};

// The splash sounds.

void HitFish::BattleSplashSE::play(SoundSe soundSe) {
    // The new handle replaces the old one without stopping it, so callers check isPlaying first;
    // otherwise a sound still running could no longer be stopped from here.
    _handleId = SoundAcc::playSE(soundSe);
    _defaultVolume = SoundAcc::getSEDefaultVolume(_handleId);
}

void HitFish::BattleSplashSE::stop() {
    SoundAcc::stopSE(_handleId);
}

bool HitFish::BattleSplashSE::isPlaying() const {
    return SoundAcc::isPlayingSE(_handleId);
}

void HitFish::BattleSplashSE::setVolume(float volume) {
    // The volume is a share of the sound's own default, not an absolute level: 0.5 with a default
    // of 0.8 sets 0.4, and 1.5 counts as 1.
    SoundAcc::setSEVolume(_handleId, std::clamp(volume, 0.f, 1.f) * _defaultVolume);
}

HitFish::HitFish() {
    // The flag is cleared both on enable and on disable, so that a pull cut short by a change of
    // state doesn't carry on when the task comes back.
    _taskController.addTask(
        BattleForcePull, [this] { _forcePullFlag = false; }, [this] { _forcePullFlag = false; },
        [this](float dt) { updateBattleForcePull(dt); });
    _taskController.addTask(
        BattleTimer,
        [this] {
            // A lesson that wants the fish to get away marks the escape as the timer is switched
            // on, without waiting for any time to run out.
            if (_tutorialFlg.isEscape())
                setEscapeUnlessTutorialForbids(FishEscapeReason::Unhooked);
        },
        nullptr, [this](float dt) { updateBattleTimer(dt); });
    addCaptureStates();
}

// The drawn times and pull counts are left as they are; enterStateHit sets them for the next
// fight.
void HitFish::reset() {
    HitFishBase::reset();
    _forceEscapeFlag = false;
    _captureDamaged = false;
    _criticalFlag = false;
    _escapeReason = FishEscapeReason::None;
    stopBattleSplashSounds();
}

// Reeling, landing and escaping.

void HitFish::setReelPullPower(float power) {
    HitFishBase::setReelPullPower(power);
    // Any power but zero restarts the slack clock. With zero it keeps its value and runs on in
    // updateBattleTimer.
    if (!FishMath::isZero(power))
        _battleNotReelInElapsedTime = 0;
}

bool HitFish::isCatchEnabled() const {
    if (_forceEscapeFlag)
        return false;
    if (isShoalParent() || _captureDamaged)
        return HitFishBase::isCatchEnabled();
    // Both conditions must hold. With a minimum of 5 seconds, a fish at 6 seconds with one pull
    // left can't be landed yet. Shoal parents and knocked-out fish skipped this above.
    return HitFishBase::isCatchEnabled() && _battleElapsedTime >= _battleDurationTimeMin &&
           _forcePullRemainingCount < 1;
}

void HitFish::setCriticalFlag() {
    _criticalFlag = true;
    // With a reduction of 2, a minimum of 5 becomes 3 and a minimum of 1 becomes 0. The times at
    // which the fish escapes stay the same.
    _battleDurationTimeMin = std::max(_battleDurationTimeMin - getCriticalReduceBattleTime(), 0.f);
    _forcePullRemainingCount = 0;
}

void HitFish::setForceEscapeFlag(bool flag) {
    _forceEscapeFlag = flag && !_tutorialFlg.isNotEscape();
}

// The time counts from the start of the fight, not from this call: 4 given at 10 seconds is
// already past, so the next timer step lets the fish go. resetBattleTimer overwrites it at a new
// hit.
void HitFish::setForceEscape(float time) {
    setForceEscapeFlag(true);
    _battleForceEscapeTime = time;
}

void HitFish::notForcePull(float battleDurationTimeMin) {
    _battleDurationTimeMin = battleDurationTimeMin;
    _forcePullRemainingCount = 0;
}

// The choice of limit here and the choice of reason in getTimeEscapeReason test the same flags in
// the same order; change them together, or a fish will report the wrong reason.
float HitFish::getEscapeTime() const {
    if (_forceEscapeFlag)
        return _battleForceEscapeTime;
    return _catchAllowed ? _battleDurationTimeMax : _battleEscapeTime;
}

void HitFish::setEscapeUnlessTutorialForbids(FishEscapeReason reason) {
    if (!_tutorialFlg.isNotEscape()) {
        // The first reason stays: later calls, such as the timer's on the following frames, don't
        // replace it.
        if (!_escapeFlag)
            _escapeReason = reason;
        _escapeFlag = true;
    }
}

FishEscapeReason HitFish::getTimeEscapeReason() const {
    if (_forceEscapeFlag)
        return FishEscapeReason::CalledAway;
    return _catchAllowed ? FishEscapeReason::Outlasted : FishEscapeReason::Unhooked;
}

FishEscapeReason HitFish::calcEscapeWarning(float elapsed, float escapeTime, float sinceReel,
                                            FishEscapeReason timeReason) {
    // Slack is called out once the reel has rested 0.75 seconds, as 2 - 0.75 leaves 1.25.
    const float slackLeft = BATTLE_NOT_REEL_ESCAPE_TIME - sinceReel;
    const float timeLeft = escapeTime - elapsed;
    // A fight of 20 seconds would give 6, cut to 3, so the warning starts at 17 seconds. One of 5
    // seconds gives 1.5, and one of 2 seconds is raised to 1.
    const float timeWarning =
        std::clamp(escapeTime * ESCAPE_WARNING_SHARE, ESCAPE_WARNING_TIME_MIN, ESCAPE_WARNING_TIME_MAX);
    const bool isSlackDue = slackLeft <= SLACK_WARNING_TIME;
    const bool isTimeDue = timeLeft <= timeWarning;
    // When both are due, the one with less time left is named, and a tie goes to slack.
    if (isSlackDue && isTimeDue)
        return slackLeft <= timeLeft ? FishEscapeReason::Slack : timeReason;
    if (isSlackDue)
        return FishEscapeReason::Slack;
    return isTimeDue ? timeReason : FishEscapeReason::None;
}

FishEscapeReason HitFish::getEscapeWarning() const {
    // Only a fight still to be won: a fish already going, a child of a shoal, a lesson that forbids escapes, or a
    // fish between bite and fight has nothing to warn of.
    if (_escapeFlag || isChild() || _tutorialFlg.isNotEscape() || isTutorialMode() ||
        !_taskController.getTaskEnabled(BattleTimer))
        return FishEscapeReason::None;
    if (!isState(Battle) && !isState(Damage) && !isState(Stun) && !isState(WakeUp))
        return FishEscapeReason::None;
    return calcEscapeWarning(_battleElapsedTime, getEscapeTime(), _battleNotReelInElapsedTime, getTimeEscapeReason());
}

// The battle timer.

float HitFish::randomBattleTime(BattleTimeType type) const {
    std::vector<float> times;
    std::vector<int32_t> weights;
    ArcadeFishBattleTimeParameter::getBattleTimeArray(getFishClassId(), type, times, weights);
    const int index = randomIndex(weights);
    return index < 0 ? 0 : times[static_cast<size_t>(index)];
}

// The smallest time among the rows of the given type, whichever type that is. Without rows it
// gives the largest float, so a forced escape using it never comes due.
float HitFish::getBattleTimeMin(BattleTimeType type) const {
    std::vector<float> times;
    std::vector<int32_t> weights;
    ArcadeFishBattleTimeParameter::getBattleTimeArray(getFishClassId(), type, times, weights);
    return times.empty() ? std::numeric_limits<float>::max() : *std::ranges::min_element(times);
}

// The largest time among the rows of the type, used as the ceiling when damage extends a fight.
float HitFish::getBattleTimeMax(BattleTimeType type) const {
    std::vector<float> times;
    std::vector<int32_t> weights;
    ArcadeFishBattleTimeParameter::getBattleTimeArray(getFishClassId(), type, times, weights);
    return times.empty() ? 0 : *std::ranges::max_element(times);
}

void HitFish::resetBattleTimer() {
    _battleEscapeTime = randomBattleTime(BattleTimeType::Escape);
    _battleDurationTimeMax = randomBattleTime(BattleTimeType::Max);
    _battleDurationTimeMin = randomBattleTime(BattleTimeType::Min);
    // A fish called away by the flag alone leaves at the shortest escape time of its class, unless
    // setForceEscape gives another time afterwards.
    _battleForceEscapeTime = getBattleTimeMin(BattleTimeType::Escape);
    _battleElapsedTime = 0;
    _battleNotReelInElapsedTime = 0;
    _escapeReason = FishEscapeReason::None;
}

void HitFish::updateBattleTimer(float deltaTime) {
    _battleElapsedTime += deltaTime;
    // The clock is tested before it is advanced, so the escape falls one step after it passes the
    // limit: with steps of 0.5 seconds it reaches 2.5 on the fifth and the fish is marked on the
    // sixth. Slack also wins over a fight that runs out in the same step.
    if (_battleNotReelInElapsedTime > BATTLE_NOT_REEL_ESCAPE_TIME) {
        setEscapeUnlessTutorialForbids(FishEscapeReason::Slack);
        return;
    }
    _battleNotReelInElapsedTime += deltaTime;
    if (_battleElapsedTime > getEscapeTime())
        setEscapeUnlessTutorialForbids(getTimeEscapeReason());
}

float HitFish::getDamageExtendBattleTime() const {
    const DataRecordArcade* row = arcadeRow();
    return row ? row->sp_attack_extend_time : DEFAULT_DAMAGE_EXTEND_BATTLE_TIME;
}

float HitFish::getCriticalReduceBattleTime() const {
    const DataRecordArcade* row = arcadeRow();
    return row ? row->sp_critical_reduce_time : DEFAULT_CRITICAL_REDUCE_BATTLE_TIME;
}

// Forced pulls.

float HitFish::getForcePullDuration() const {
    if (isTutorialMode())
        return TUTORIAL_FORCE_PULL_DURATION;
    const DataRecordFishClass* row = getFishClassRecord();
    return row ? row->force_pull_duration : DEFAULT_FORCE_PULL_DURATION;
}

float HitFish::randomForcePullStartDistance() const {
    const auto& list =
        isBossClass() ? BOSS_FORCE_PULL_START_DISTANCE_LOTTERY_LIST : NORMAL_FORCE_PULL_START_DISTANCE_LOTTERY_LIST;
    // The offset is added before scaling: a drawn 3.2 becomes something between 2.7 and 3.7, then
    // is multiplied by the base scale.
    return (randomValue(list) +
            random(FORCE_PULL_START_DISTANCE_RANDOM_RANGE.Min, FORCE_PULL_START_DISTANCE_RANDOM_RANGE.Max)) *
           FishDefine::BASE_SCALE();
}

int HitFish::randomForcePullRemainingCount() const {
    const DataRecordFishClass* row = getFishClassRecord();
    if (!row)
        return 0;
    // The upper bound is passed as one more than the maximum so that the maximum itself can be
    // drawn: 1 and 3 give 1, 2 or 3.
    return random(row->force_pull_count_min, row->force_pull_count_max + 1);
}

bool HitFish::isForcePullFrozen() const {
    return isState(Damage) || isState(Stun) || isState(WakeUp);
}

void HitFish::updateBattleForcePull(float deltaTime) {
    if (_forcePullFlag) {
        // The remaining time stands still while the fish is hurt, stunned or waking, so a pull
        // that began in the stun still has its full length for the fight.
        if (isForcePullFrozen())
            return;
        // A pull with 0.5 seconds left and a step of 0.1 goes on with 0.4. Once the step covers
        // what is left, the pull ends and the code below may start another in the same step.
        if (deltaTime < _forcePullRemainingTime) {
            _forcePullRemainingTime -= deltaTime;
            return;
        }
        _forcePullFlag = false;
    }
    if (isCatchEnabled() || isShoalParent())
        return;
    // A fish stopped at the foot of the screen comes no nearer the float's home than its depth above it: a start
    // distance inside that depth would never be reached, and the fish could never spend its pulls.
    const Vec3 mouth = getUkiPosition();
    const bool isOutOfReach = isHeldInSight() && _forcePullStartDistance < std::abs(mouth.z - _ukiHomePosition.z);
    if (FishMath::distanceXZ(mouth, _ukiHomePosition) > _forcePullStartDistance && !isOutOfReach)
        return;
    _forcePullFlag = true;
    _forcePullRemainingTime = getForcePullDuration();
    // The count drops when a pull starts, not when it ends. At zero pulls still happen while the
    // minimum time isn't reached, but they cost nothing.
    if (_forcePullRemainingCount > 0)
        --_forcePullRemainingCount;
    _forcePullStartDistance = randomForcePullStartDistance();
}

// What a forced pull changes.

bool HitFish::isPullRotatable() const {
    return !_forcePullFlag && HitFishBase::isPullRotatable();
}

float HitFish::getFishPullVelocity() const {
    // A frozen pull keeps its flag but not its effect; the fish then moves at the base velocity,
    // as it does without a class row.
    if (_forcePullFlag && !isForcePullFrozen()) {
        if (const DataRecordFishClass* row = getFishClassRecord())
            return row->force_pull_velocity;
    }
    return HitFishBase::getFishPullVelocity();
}

float HitFish::getReelPullVelocity() const {
    const DataRecordArcade* row = arcadeRow();
    if (!row)
        return DEFAULT_MOVE_VELOCITY;
    return row->reel_pull_velocity * (_captureDamaged ? KNOCK_OUT_REEL_PULL_VELOCITY_RATE : 1.f);
}

float HitFish::getFishPullPower() const {
    const DataRecordArcade* row = arcadeRow();
    if (!row)
        return DEFAULT_PULL_POWER;
    return _forcePullFlag && !isForcePullFrozen() ? row->fish_force_pull_power : row->fish_pull_power;
}

void HitFish::updateBattlePullAngle(float deltaTime) {
    const float heading = yawOfHeading();
    if (_directionRecoverFlag) {
        // The two angles are apart on purpose of a steady turn: recovery starts within 20 degrees
        // of facing the angler and ends only within 2 degrees of the pull direction. With one
        // shared limit the fish could switch back and forth. The flag must be up to date before
        // the base update, since isForcePullAngle reports it.
        if (std::abs(deltaAngle(heading, FishMath::yawOf(calcPullVector()))) <= DIRECTION_RECOVER_END_DELTA_ANGLE) {
            _directionRecoverFlag = false;
        } else {
            baseUpdateBattlePullAngle(deltaTime);
            return;
        }
    }
    // A fish that has turned to face the angler turns back to its pull at full rate.
    if (_shoalType == ShoalType::NotShoal && !_directionRecoverFlag &&
        std::abs(deltaAngle(heading, FishMath::yawOf(_ukiHomePosition - getUkiPosition()))) <=
            DIRECTION_RECOVER_START_DELTA_ANGLE) {
        _directionRecoverFlag = true;
    }
    baseUpdateBattlePullAngle(deltaTime);
}

// States of the arcade fish.

void HitFish::enterStateHit() {
    HitFishBase::enterStateHit();
    if (!isChild())
        resetBattleTimer();
    // A child draws these too, but its pull task stays off, as enterStateBattle returns before
    // switching it on.
    _forcePullRemainingCount = randomForcePullRemainingCount();
    _forcePullStartDistance = randomForcePullStartDistance();
    setTask(BattleForcePull, false);
}

void HitFish::enterStateBattle() {
    HitFishBase::enterStateBattle();
    if (isChild())
        return;
    setTask(BattleForcePull, true);
    setTask(BattleTimer, true);
}

void HitFish::enterStateDamage() {
    HitFishBase::enterStateDamage();
    if (isChild())
        return;
    setTask(BattleForcePull, false);
    const float extend = getDamageExtendBattleTime();
    // The extension can't pass the class's longest time: 9 plus 2 with a longest of 10 gives 10.
    // The timer itself isn't stopped, so the seconds spent in damage still count.
    if (!_catchAllowed) {
        _battleEscapeTime = std::min(_battleEscapeTime + extend, getBattleTimeMax(BattleTimeType::Escape));
    }
    _battleDurationTimeMax = std::min(_battleDurationTimeMax + extend, getBattleTimeMax(BattleTimeType::Max));
    // One hit in four makes the fish wake early, at a distance drawn anew for that hit;
    // calcForceWakeUp compares it with the float's distance from home.
    _forceWakeUpFlag = randomPercent(FORCE_WAKE_UP_PERCENT);
    if (_forceWakeUpFlag) {
        _forceWakeUpDistance = randomValue(FORCE_WAKE_UP_DISTANCE_LOTTERY_LIST) +
                               random(FORCE_WAKE_UP_DISTANCE_RANDOM_RANGE.Min, FORCE_WAKE_UP_DISTANCE_RANDOM_RANGE.Max);
    }
}

void HitFish::enterStateStun() {
    HitFishBase::enterStateStun();
    // Pulls were switched off by the damage; they must run again here, because a pull starting is
    // what wakes the fish in updateStateStun.
    if (!isChild())
        setTask(BattleForcePull, true);
}

void HitFish::updateStateStun(float deltaTime) {
    HitFishBase::updateStateStun(deltaTime);
    // The state is tested again because the base update may already have left the stun.
    if (!isChild() && isState(Stun) && _forcePullFlag)
        changeState(WakeUp);
}

bool HitFish::calcForceWakeUp() const {
    if (_escapeFlag)
        return true;
    if (!_forceWakeUpFlag)
        return false;
    // Squared values are compared on both sides, which gives the same answer without a square
    // root.
    return FishMath::calcSqrDistanceXZ(getUkiPosition(), _ukiHomePosition) <=
           _forceWakeUpDistance * _forceWakeUpDistance;
}

void HitFish::enterStateCatch() {
    HitFishBase::enterStateCatch();
    // A fish in the net fights no more: its timer stops, so that the reel standing still as the net is emptied never
    // marks a landed fish as gone.
    if (!isChild()) {
        setTask(BattleForcePull, false);
        setTask(BattleTimer, false);
    }
    stopBattleSplashSounds();
}

void HitFish::enterStateEscape() {
    // A shoal's parent that goes after its last fish without ever deciding to go has had them all taken off the line
    // as the reel gained it: it was not to be landed, and says so as a fish that runs out its time does.
    if (isShoalParent() && _escapeReason == FishEscapeReason::None)
        _escapeReason = getTimeEscapeReason();
    HitFishBase::enterStateEscape();
    stopBattleSplashSounds();
}

void HitFish::enterStateItemDropEscape() {
    HitFishBase::enterStateItemDropEscape();
    stopBattleSplashSounds();
}

// Sounds by size.

SoundSe HitFish::getHitSeId() const {
    return FISH_SE_SET_LIST[static_cast<size_t>(getFishSizeType())]._hitSeId;
}

// The number drawn from must match the length of the rampage array, 4, so that the index stays
// within 0 to 3.
SoundSe HitFish::getBattleSplashSeId(bool rampage) const {
    const FishSeSet& set = FISH_SE_SET_LIST[static_cast<size_t>(getFishSizeType())];
    if (!rampage)
        return set._swimSplashSeId;
    // The thrashing is chosen from the shared stream: it changes nothing of the play.
    return set._rampageSplashSeIdArray[static_cast<size_t>(FwRandom::random(4))];
}

void HitFish::updateBattleSplash(float deltaTime) {
    HitFishBase::updateBattleSplash(deltaTime);
    if (!_battleSplashSE.isPlaying())
        _battleSplashSE.play(getBattleSplashSeId(false));
    // The advantage is needed only to start the thrashing sound; losing it doesn't stop one
    // already playing, which stopBattleSplashSounds does.
    if (!_rampageBattleSplashSE.isPlaying() && _moveAdvantaged)
        _rampageBattleSplashSE.play(getBattleSplashSeId(true));
}

void HitFish::stopBattleSplashSounds() {
    _battleSplashSE.stop();
    _rampageBattleSplashSE.stop();
}

}  // namespace tide
