/*
 * Plays a seat by itself: Update runs one step of the current state, and _phase marks the place
 * within that state. The angler draws a rod, walks the strip to it and pays, then plans, casts and
 * reels until the rod is used up or the stage stops it. On the water, timed entries in _botList
 * decide when to reel and when to strike: driveAction raises _attackTrigFlag, and skillDriveAI,
 * called after it in the same frame, turns that into a skill.
 */
#include "play/seat/player_ai_unit.h"

#include <cmath>

#include "data/tables/play/arcade_tables.h"
#include "messages/play/stage_mng_info_ai_message.h"
#include "player_data/rules/app_arcade_element.h"
#include "player_data/rules/app_fish_element.h"
#include "tackle/line_ctrl.h"
#include "tackle/uki_unit.h"

namespace tide {

namespace {
using AppDef::RodType;
using BotAction = PlayerAIUnit::ActionBot::Action;

/// The strip has this many places when the owned rods are not known.
constexpr int DefaultRodCount = 6;
/// Hooked or not, the angler reels at this power when the stage has taken its rod.
constexpr float AutoReelPower = 2;
constexpr float HookedReelPower = 1.8f;
constexpr float HardReelPower = 2.0f;
constexpr float IdleReelPower = 1;
constexpr int IdleReelFrames = 300;
constexpr int LandedWaitFrames = 300;
/// An angler with no more medals than this plans no strike: it could not pay for one.
constexpr int AttackMedalMin = 2;
}  // namespace

// The timed actions.

void PlayerAIUnit::ActionBot::setPower(float power) {
    if (_power == 0)
        _power = power;
}

bool PlayerAIUnit::ActionBot::update() {
    if (_timer > 0)
        --_timer;
    // An entry made with 3 frames is over on its third update; one made with 0 or 1 is over on its
    // first.
    return _timer <= 0;
}

// The angler.

PlayerAIUnit::PlayerAIUnit(int playerNumber, AppDef::FishingSpot spot)
    : PlayerUnit(playerNumber, spot), _random(FwRandom::random(10000)) {
    changeState(State::Init);
    UkiNumberAI = 0;
    // Its medals are its own, whatever the player has saved.
    setCoinCount(0);
    if (const DataRecordArcade* rules = AppFishElement::getRecordArcade())
        setCoinCount(rules->cpu_medal);
    _useRodTblNum = AppArcadeElement::getUseRodArrIndex();
}

int PlayerAIUnit::addLoopNum(int src, int addNum, int maxN) {
    if (maxN <= 0)
        return 0;
    // In C++ the remainder can be negative, so maxN is added before the second one: src 0, addNum
    // -1 and maxN 6 give 5.
    return ((src + addNum) % maxN + maxN) % maxN;
}

// A factor on the frames until the next planned strike, so a lower rate strikes sooner: 100 frames
// become 70 for BigSize and 20 for TryHard.
float PlayerAIUnit::getMotivationAttakRate() const {
    switch (_motivationType) {
        case Motivation::BigSize: return 0.7f;
        case Motivation::TryHard: return 0.2f;
        case Motivation::Normal: break;
    }
    return 1.0f;
}

void PlayerAIUnit::addActionBotReel(int frame, float power) {
    if (frame <= 0 || power <= 0)
        return;
    ActionBot bot(BotAction::Reel, frame);
    bot.setPower(power);
    addActionBot(bot);
}

void PlayerAIUnit::addActionBotAttack(int frame) {
    if (getCoinCount() <= AttackMedalMin || !_ukiUnit)
        return;
    ActionBot bot(BotAction::Attack, frame);
    // The distance at planning time is kept as the power; driveAction compares it with the
    // distance when the time is up.
    bot.setPower(ukiDistanceFromHome());
    addActionBot(bot);
}

float PlayerAIUnit::ukiDistanceFromHome() const {
    if (!_ukiUnit)
        return 0;
    const Vec3 apart = _ukiUnit->getUkiPos() - _ukiUnit->getHomePos();
    return std::sqrt(apart.x * apart.x + apart.z * apart.z);
}

int PlayerAIUnit::lotteryRodLimit(std::span<const AppDef::RodType> owned, int medals) {
    if (owned.size() <= 1)
        return 0;
    const int third = medals / 3;
    // From the last place down, the first rod that costs less than a third of the medals sets the
    // limit: 31 medals give 10, so a cost of 9 passes and 10 does not. Place 0 is not tested, as
    // it is the fallback.
    for (int p = static_cast<int>(owned.size()) - 1; p > 0; --p) {
        // Priced by the rod's own type, not by its place on the strip.
        if (AppDef::getRodCost(owned[static_cast<size_t>(p)]) < third)
            return p;
    }
    return 0;
}

int PlayerAIUnit::lotteryRod() {
    const int limit = lotteryRodLimit(_useRodTblNum, getCoinCount());
    // Places below the limit were not priced, so the walk along the strip checks the cost again.
    return limit > 0 ? Random(limit + 1) : 0;
}

int PlayerAIUnit::stepTowards(int position, int target, int count) {
    int d = target - position;
    // More than half way round, the other way is shorter: from 0 to 5 of 6, d is 5, becomes -1,
    // and so does the step. Equal positions give 1.
    if (std::abs(d) > count / 2)
        d += d >= 0 ? -count : count;
    return d >= 0 ? 1 : -1;
}

// The frame.

void PlayerAIUnit::Update() {
    procDrive();
}

void PlayerAIUnit::procDrive() {
    switch (_state) {
        case State::Normal: driveFishing(); break;
        case State::Event: driveEvent(); break;
        case State::EventUltra: driveEventUltra(); break;
        case State::Unctrl: driveUnctrl(); break;
        case State::Init: driveInit(); break;
        case State::RodNotSelect: driveRodSelectAI(); break;
        default: break;
    }
    // Read after the state's own step, so a change of state made there already counts in this
    // frame.
    if (_state != State::Unctrl && !_spGaugePauseSub)
        drainSpecialGauge();
    driveFang();
}

void PlayerAIUnit::driveInit() {
    if (_ukiNotThrow)
        return changeState(State::Unctrl);
    if (_phase == 0) {
        MsgRenewalCoin();
        ++_phase;
        return;
    }
    changeState(State::RodNotSelect);
}

// Choosing a rod.

void PlayerAIUnit::driveRodSelectAI() {
    // Show draws the rod, Walk moves along the strip one place at a time until it is there, Buy
    // pays and makes the float, and Hold waits out the timer before fishing starts.
    enum Phase { Show = 0, Walk = 1, Buy = 100, Hold = 101 };
    switch (_phase) {
        case Show:
            // What the last catch won is paid as the next rod is chosen, as it is for the player.
            checkDelayRewardCoin();
            MsgStartRod();
            _waitTimer = 10;
            UkiNumberAI = lotteryRod();
            ++_phase;
            return;
        case Walk: {
            if (_waitTimer > 0) {
                --_waitTimer;
                return;
            }
            if (getUkiNumber() == UkiNumberAI) {
                _waitTimer = 50;
                const RodType selected = getRodType();
                // The rod of index 0 is taken at place 0 even without the medals for it, so an
                // angler who cannot pay still gets to fish.
                if (getCoinCount() >= AppDef::getRodCost(selected) ||
                    (AppDef::getArcadeRodType2Index(selected) == 0 && UkiNumberAI == 0)) {
                    _phase = Buy;
                    return;
                }
                // Too dear after all: the cheapest will do.
                UkiNumberAI = 0;
            }
            const int count = _useRodTblNum.empty() ? DefaultRodCount : static_cast<int>(_useRodTblNum.size());
            const int step = stepTowards(getUkiNumber(), UkiNumberAI, count);
            // The strip's own pick moves one place on for LeftSelect: the two are kept in step.
            AppRodSelectUICtrlMessage(_playerNumber, step > 0 ? RodCtrl::LeftSelect : RodCtrl::RightSelect).send();
            setUkiNumber(addLoopNum(getUkiNumber(), step, count));
            _waitTimer = 30 + Random(10);
            return;
        }
        case Buy:
            // Unlike in Walk, the call that brings the timer to 0 goes straight on: a wait of 50
            // buys on the fiftieth call.
            if (_waitTimer > 0 && --_waitTimer > 0)
                return;
            AppRodSelectUICtrlMessage(_playerNumber, RodCtrl::Confirm, isGoldFloat()).send();
            changeRodReleaseMedal(AppDef::getRodCost(getRodType()));
            MsgCreateUki();
            MsgRenewalCoin();
            initUki();
            ++_phase;
            return;
        case Hold:
            if (_waitTimer > 0) {
                --_waitTimer;
                return;
            }
            return changeState(State::Normal);
        default: return;
    }
}

// Fishing.

void PlayerAIUnit::driveFishing() {
    // One cast runs from Plan to Judge, and back to Plan while the rod lasts. Stop leads to Unctrl
    // when _ukiNotThrow forbids another.
    enum Phase { Plan = 0, Aim = 1, Flight = 2, OnWater = 3, Judge = 4, Stop = 100 };
    switch (_phase) {
        case Plan: {
            const int draw = Random(1000);
            const bool isCheapRod = getUkiNumber() <= 2;
            // BigSize comes up for draws from 900 at places 0 to 2, and already from 500 at the
            // later places.
            _motivationType = draw >= (isCheapRod ? 900 : 500) ? Motivation::BigSize : Motivation::Normal;
            _waitTimer = 60 + Random(60);
            _botHitFlag = false;
            ++_phase;
            return;
        }
        case Aim:
            if (_ukiNotThrow) {
                _phase = Stop;
                return;
            }
            if (_waitTimer > 0) {
                --_waitTimer;
                return;
            }
            if (!calcThrow()) {
                _waitTimer = 20 + Random(60);
                return;
            }
            startThrowAI();
            ++_phase;
            return;
        case Flight:
            if (getUkiState() == UkiPlayState::Flying)
                return;
            outRodDisp();
            _ukiThrowFlag = true;
            if (_lineCtrl)
                _lineCtrl->setFloatFlag(true);
            addActionBot(ActionBot(BotAction::Wait, LandedWaitFrames));
            sendUkiFishingMessage(AppUkiFishingMessage::StateType::Move);
            ++_phase;
            return;
        case OnWater:
            // The order matters: once _skillActive is set, the plan is replaced before it is
            // driven, and driveAction raises the flag that skillDriveAI then spends in the same
            // frame.
            checkHitBotAction();
            driveAction(calcAutoReel());
            skillDriveAI();
            if (getUkiState() == UkiPlayState::OnWater)
                return;
            // The float has left the water, so nothing planned or still running may reach the next
            // cast.
            clearActionBot();
            sendUkiFishingMessage(AppUkiFishingMessage::StateType::PutAway);
            if (_skillTimer > 0)
                finishSkill();
            if (_ukiUnit) {
                _ukiStrageEventWaitFlag = _ukiUnit->isStrage();
                if (_lineCtrl) {
                    if (_ukiUnit->isLost())
                        _lineCtrl->eventCut();
                    else
                        _lineCtrl->reset();
                }
            }
            if (_lineCtrl)
                _lineCtrl->callSkill(NoSkill);
            ++_phase;
            return;
        case Judge:
            _ukiThrowFlag = false;
            // A bite, a loss or a catch uses the rod up; an empty cast keeps it for the next.
            if (getUkiLost())
                return useUpRod();
            _phase = _ukiNotThrow ? Stop : Plan;
            return;
        case Stop: return changeState(State::Unctrl);
        default: return;
    }
}

bool PlayerAIUnit::calcThrow() {
    AppStageMngInfoAIMessage sight;
    sight.style = AppStageMngInfoAIMessage::Style::SwimFishList;
    sight.send();
    if (sight.fishList.empty())
        return false;
    sight.areaCheckList(_ThrowRange.x, _ThrowRange.z);
    const int count = sight.getFishListCount();
    if (count == 0)
        return false;
    // A lone fish is seldom worth the cast.
    if (count == 1 && Random(0, 1000) <= 899)
        return false;

    int target = -1;
    if (_motivationType == Motivation::Normal) {
        target = Random(count);
    } else {
        // Sorted first, because the draw below takes everything from the first SUPER to the end of
        // the list. About half the draws look for a monster; a search that finds nothing leads to
        // a wider choice, and at last to any fish.
        sight.sortFishShadowID();
        const int draw = Random(0, 1000);
        if (draw <= 500)
            target = sight.serchFirstIndex_FishClass(FishClassId::MONSTER);
        if (target < 0 || draw > 500)
            target = Random(sight.serchFirstIndex_FishClass(FishClassId::SUPER), count);
        if (target < 0)
            target = Random(count);
    }

    const Vec3 fish = sight.fishList[static_cast<size_t>(target)]->getUkiPosition();
    Vec3 aim{fish.x, 0, fish.z};
    // A little short of the fish, or a little past it.
    const float r = Random(-0.1f, 0.2f);
    // Measured from the origin, before the home position is taken off: at length 10, an r of 0.2
    // aims at 8 and one of -0.1 at 11.
    const float length = glm::length(aim);
    const Vec3 direction = length < 0.00001f ? Vec3{0, 0, 1} : aim / length;
    aim -= direction * (r * length);
    aim -= getUkiHomePos();
    aim.y = 0;
    // The aim fell on the float's home, which leaves no direction, so the throw goes towards the
    // origin instead.
    if (glm::length(aim) < 0.00001f)
        aim = -getUkiHomePos();

    const float least = getThrowPowerThresholdMin();
    const float most = getThrowPowerThresholdMax();
    _throwPower = std::clamp(glm::length(aim) / 3, least, most);
    const Vec3 unit = glm::length(aim) > 0 ? glm::normalize(aim) : Vec3{0, 0, 1};
    _throwSidwPower = std::atan2(unit.x, unit.z);
    // Maps the power's range onto 0 to 2 and lifts the low end: least gives 0.2, halfway 1, most
    // 2.
    _throwPowerN = std::max(2 * (_throwPower - least) / (most - least), 0.2f);
    return true;
}

void PlayerAIUnit::startThrowAI() {
    AppRodSelectUICtrlMessage(_playerNumber, RodCtrl::HideUI).send();
    setRodDisp(true);
    setRodTurnEuler(glm::degrees(_throwSidwPower));
    setRodTryType(RodUnit::TryType::Swing);
    initThrowUki();
}

void PlayerAIUnit::checkHitBotAction() {
    if (_botHitFlag || !_skillActive)
        return;
    clearActionBot();
    addActionBotReel(60 + static_cast<int>(Random(3.0f) * 60), HookedReelPower);
    addActionBotAttack(60 + static_cast<int>(Random(1.5f) * 60));
    if (_fishClass > FishClassId::GREAT && Random(0, 1000) <= 499)
        _motivationType = Motivation::TryHard;
    _botHitFlag = true;
}

// True makes driveAction reel by itself, which needs _ukiNotThrow without _skillActive. A float
// with no hit gets forceCutEat and is reeled at once; one with a hit is reeled only while canEat
// is false.
bool PlayerAIUnit::calcAutoReel() {
    if (!_ukiNotThrow || _skillActive || !_ukiUnit)
        return false;
    if (_ukiUnit->isHit())
        return !_ukiUnit->canEat();
    _ukiUnit->forceCutEat();
    return true;
}

void PlayerAIUnit::driveAction(bool autoReel) {
    if (autoReel) {
        if (_ukiUnit)
            applyReelPower(AutoReelPower);
        return;
    }
    // Successors wait here until the walk is over, so they are not ticked in the frame that made
    // them.
    std::vector<ActionBot> next;
    // Backwards, so that erasing entry i shifts only entries already visited.
    for (size_t i = _botList.size(); i-- > 0;) {
        ActionBot& bot = _botList[i];
        const bool isOver = bot.update();
        switch (bot.getAction()) {
            case BotAction::Reel:
                if (_ukiUnit && bot.getPower() > 0)
                    applyReelPower(bot.getPower());
                if (!isOver)
                    continue;
                if (_skillActive) {
                    const bool isHard = _motivationType != Motivation::Normal && Random(1000) > 500;
                    ActionBot reel(BotAction::Reel, 60 + static_cast<int>(Random(3.0f) * 60));
                    reel.setPower(isHard ? HardReelPower : HookedReelPower);
                    next.push_back(reel);
                } else {
                    ActionBot reel(BotAction::Reel, IdleReelFrames);
                    reel.setPower(IdleReelPower);
                    next.push_back(reel);
                }
                break;
            case BotAction::Wait: {
                if (!isOver)
                    continue;
                ActionBot reel(BotAction::Reel, IdleReelFrames);
                reel.setPower(IdleReelPower);
                next.push_back(reel);
                break;
            }
            case BotAction::Attack: {
                if (!isOver)
                    continue;
                const float rate = getMotivationAttakRate();
                const bool isCloser = ukiDistanceFromHome() < bot.getPower();
                // A float as far out as when the strike was planned, or farther, is struck; one
                // that has come closer is left to the reel and looked at again sooner.
                if (!isCloser)
                    _attackTrigFlag = true;
                const float frames = isCloser ? 30 + Random(0.4f) * 60 : 60 + Random(1.5f) * 60;
                // Made after the walk, with the float where it is now.
                _botList.erase(_botList.begin() + static_cast<std::ptrdiff_t>(i));
                // The reference bot must not be used after the erase. The new entry lands at the
                // end, behind the walk, and is not visited in this frame; with too few medals none
                // is added, and the striking ends.
                addActionBotAttack(static_cast<int>(rate * frames));
                continue;
            }
        }
        _botList.erase(_botList.begin() + static_cast<std::ptrdiff_t>(i));
    }
    _botList.insert(_botList.end(), next.begin(), next.end());
}

void PlayerAIUnit::skillDriveAI() {
    if (!_lineCtrl || !_skillActive)
        return;
    // A running skill is called each frame and blocks a new one; a strike raised meanwhile stays
    // in the flag until it has ended.
    if (_skillTimer > 0) {
        _lineCtrl->callSkill(_spGaugeFlag ? AppDef::SkillType::SPTime : _skillType);
        if (--_skillTimer == 0)
            finishSkill();
        return;
    }
    // Spent by the asking, even if the strike is refused, so one raised flag makes one attempt.
    if (!std::exchange(_attackTrigFlag, false))
        return;
    const auto answer = FwMessage::ask(AppUkiFightMessage(_playerNumber, _ukiUnit, 1, getSendSkillType(),
                                                          AppUkiFightMessage::StateType::Reel, _spGaugeFlag));
    // A strike that the fish did not take costs nothing.
    if (answer.result <= 0)
        return;
    _skillTimer = answer.result;
    _skillType = answer.skill;
    if (_spGaugeFlag)
        subSpecialTimeDrain();
    else
        paySkillMedal();
    showSkill();
    ++_skillUse.count;
}

}  // namespace tide
