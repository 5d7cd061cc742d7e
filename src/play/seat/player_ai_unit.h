#pragma once

#include <span>
#include <vector>

#include "framework/util/fw_random.h"
#include "play/seat/player_unit.h"

namespace tide {

/// A computer angler at a seat: it picks a rod it can pay for, waits, casts at a fish it can see, and reels and
/// strikes in timed bursts while a fish is on. It pays its rods and strikes from medals of its own, which never reach
/// the save. It reuses the seat's states, float, line and messages, and replaces the player's hands with its own
/// decisions. No play seats one; the stage manager can (`StageManager::changeAIPlayerUnit`).
class PlayerAIUnit final : public PlayerUnit {
public:
    enum class Motivation {
        Normal,
        BigSize,  ///< Aims at big fish, and strikes sooner.
        TryHard,  ///< Strikes much sooner.
    };

    /// One timed action of the angler's plan.
    class ActionBot {
    public:
        enum class Action { Wait, Reel, Attack };

        ActionBot(Action action, int frames) : _action(action), _timer(frames) {}

        Action getAction() const { return _action; }
        int getTimer() const { return _timer; }
        /// For Reel the reel power, for Attack the float's distance from home when the bot was made.
        float getPower() const { return _power; }
        /// Only while it is still 0.
        void setPower(float power);
        /// Counts down while above 0; true once it has run out.
        bool update();

    private:
        Action _action;
        int _timer;
        float _power = 0;
    };

    PlayerAIUnit(int playerNumber, AppDef::FishingSpot spot);

    bool isAIPlayer() const override { return true; }
    void Update() override;
    void DebLog() {}

    Motivation getMotivation() const { return _motivationType; }
    const std::vector<ActionBot>& getActionBots() const { return _botList; }
    const std::vector<AppDef::RodType>& getUseRodTypes() const { return _useRodTblNum; }
    /// The rod's place on the strip that the angler wants.
    int getWantedRod() const { return UkiNumberAI; }

    // Draws from the angler's own sequence.
    int Random(int max) { return _random.random(max); }
    int Random(int min, int max) { return _random.random(min, max); }
    float Random(float max) { return _random.random(max); }
    float Random(float min, float max) { return _random.random(min, max); }
    int randLessThanMaxCPU(int max0) { return Random(0, std::abs(max0)); }
    int getRand1000CPU() { return Random(0, 1000); }
    bool lessRand1000CPU(int num) { return num >= Random(0, 1000); }
    int getRand(int under) { return Random(under); }

    /// src + addNum, wrapped into 0 .. maxN - 1.
    static int addLoopNum(int src, int addNum, int maxN);
    float getMotivationAttakRate() const;

    // The plan.
    void addActionBot(const ActionBot& bot) { _botList.push_back(bot); }
    void clearActionBot() { _botList.clear(); }
    /// Nothing unless both are above 0.
    void addActionBotReel(int frame, float power);
    /// Nothing while the angler has 2 medals or fewer, or no float.
    void addActionBotAttack(int frame);

    /// The place on the strip of the rod to buy: a dearer one the more medals it has. Each owned rod is priced by its
    /// own type.
    int lotteryRod();
    /// The dearest place of the owned rods whose rod costs less than a third of the medals, or 0: the lottery draws
    /// evenly up to it.
    static int lotteryRodLimit(std::span<const AppDef::RodType> owned, int medals);

    /// One step along the ring of `count` places from `position` towards `target`, the short way: +1 or -1.
    static int stepTowards(int position, int target, int count);

private:
    void procDrive();
    void driveInit();
    void driveRodSelectAI();
    void driveFishing();
    bool calcThrow();
    void startThrowAI();
    void checkHitBotAction();
    bool calcAutoReel();
    void driveAction(bool autoReel);
    void skillDriveAI();
    float ukiDistanceFromHome() const;

    Motivation _motivationType = Motivation::Normal;
    int _waitTimer = 0;
    int UkiNumberAI = 0;
    bool _attackTrigFlag = false;
    std::vector<AppDef::RodType> _useRodTblNum;
    FwRandomGenerator _random;
    [[maybe_unused]] bool _isNetBattle = false;  ///< A seat of a networked match; nothing reads it.
    const Vec3 _ThrowRange{6.5f, 0, 3.5f};
    std::vector<ActionBot> _botList;
    bool _botHitFlag = false;
};

}  // namespace tide
