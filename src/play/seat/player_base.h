#pragma once

#include <array>
#include <deque>
#include <span>

#include "data/app_def.h"
#include "data/ids/fish_id.h"
#include "data/sound/sound_acc.h"
#include "data/sound/sound_ids.h"
#include "engine/core/ref.h"
#include "tackle/rod_unit.h"

namespace tide {

class ArcadeMachineStationInfo;

/// What any angler has: a seat, a rod, the fish on the line, and one channel each for voices and sounds.
class PlayerBase : public Object {
public:
    enum class PlayerThrowStyle { Normal, Throw1, Throw2, HandHeld, Count };

    /// Once a frame.
    virtual void Update() { updateVoice(); }
    virtual void CallDestroy() {}

    // Who it is.
    int getPlayerNumber() const { return _playerNumber; }
    AppDef::FishingSpot getFishingSpot() const { return _fishingSpot; }
    virtual bool isAIPlayer() const { return false; }
    virtual bool isNetPlayer() const { return false; }
    /// Not a person at this machine.
    bool isUniquePlayer() const { return isAIPlayer() || isNetPlayer(); }
    virtual bool isHandheldPad() const { return false; }
    virtual bool isDualPad() const { return false; }
    PlayerThrowStyle getThrowStyle() const { return _throwStyle; }
    virtual void setThrowStyle(PlayerThrowStyle style) { _throwStyle = style; }

    // The chosen rod, as a place in AppDef::USE_ROD_TYPE; any number wraps into that.
    int getUkiNumber() const { return _ukiNumber; }
    void setUkiNumber(int number);
    uint32_t getRodID() const { return _rodUnit ? _rodUnit->getRodID() : rawId(ArcadeRodId::Invalid); }
    FishId getFishID() const { return _fishID; }
    void clearFishID() { _fishID = FishId::Invalid; }

    // The rod's model; without one these do nothing.
    void setRodDisp(bool isShown) { setRodTryType(isShown ? RodUnit::TryType::In : RodUnit::TryType::Out); }
    void setRodTryType(RodUnit::TryType type, bool lcutter = false) { withRod(&RodUnit::tryStateType, type, lcutter); }
    void setRodDispRender(bool isShown) { withRod(&RodUnit::setDrawRender, isShown); }
    void setRodTurnEuler(float degrees) { withRod(&RodUnit::setRotTurnEuler, degrees); }
    void setRotTurnVector(Vec3 direction) { withRod(&RodUnit::setPosture, direction); }
    void setRotTurnQuat(Quat rotation) { withRod(&RodUnit::setQuat, rotation); }
    void tryRodEffect(RodUnit::ReqEffect effect) { withRod(&RodUnit::tryEffect, effect); }
    void setRodBasePosition(Vec3 position) { withRod(&RodUnit::setBasePosition, position); }

    // Voices. The one that is speaking is not started again.
    SoundHandle playVoice(SoundVoice voice);
    /// One after another.
    void playVoiceArr(std::span<const SoundVoice> voices);
    void playVoiceHit(FishId fish, FishClassId fishClass);
    bool isPlayVoiceCom() const { return SoundAcc::isPlayingVoice(_voicehdl); }
    void stopVoice(float fadeSeconds) { SoundAcc::stopVoice(_voicehdl, fadeSeconds); }

    /// Cuts the last one short.
    void playSE(SoundSe se);
    void stopSE() { SoundAcc::stopSE(_sehdl); }

    // Draws from the sequence that all anglers share.
    static int randLessThanMax(int max);
    static int getRand1000() { return randLessThanMax(1000); }
    static bool lessRand1000(int chance) { return getRand1000() < chance; }
    /// Whether a skill knocks a fang out of this fish.
    static bool randFung(FishId fish);
    static void setRandomSeed(int seed);

protected:
    PlayerBase(int playerNumber, AppDef::FishingSpot spot) : _playerNumber(playerNumber), _fishingSpot(spot) {}

    template <class Operation, class... Args>
    void withRod(Operation operation, const Args&... args) {
        if (_rodUnit)
            ((*_rodUnit).*operation)(args...);
    }

    const int _playerNumber;
    Ref<RodUnit> _rodUnit;
    FishId _fishID = FishId::Invalid;

private:
    SoundHandle playVoiceLocal(SoundVoice voice);
    void updateVoice();

    AppDef::FishingSpot _fishingSpot;
    PlayerThrowStyle _throwStyle = PlayerThrowStyle::Throw2;
    int _ukiNumber = 0;
    SoundHandle _sehdl;
    SoundHandle _voicehdl;
    SoundVoice _voiceID{};
    std::deque<SoundVoice> _voiceArr;
};

}  // namespace tide
