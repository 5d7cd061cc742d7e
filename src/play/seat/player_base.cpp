/*
 * Runs a seat's voice and sound channels and draws random numbers for the anglers. A voice request
 * either drops the queue or fills it anew, and the frame update starts the next queued voice once
 * the channel falls silent. The draws come from one global sequence, so one angler's draw shifts
 * what the others get.
 */
#include "play/seat/player_base.h"

#include "data/sound/voice_priority_player.h"
#include "engine/core/global.h"
#include "framework/util/fw_random.h"
#include "play/stage/sound_loader.h"
#include "player_data/rules/app_fish_element.h"

namespace tide {

namespace {
struct AnglerRandom {
    FwRandomGenerator sequence;
};
}  // namespace

void PlayerBase::setUkiNumber(int number) {
    // The first remainder can be negative, so the count is added before the second: -1 becomes the
    // last place.
    _ukiNumber = (number % AppDef::ACADERODCOUNTMAX + AppDef::ACADERODCOUNTMAX) % AppDef::ACADERODCOUNTMAX;
}

SoundHandle PlayerBase::playVoice(SoundVoice voice) {
    _voiceArr.clear();
    return playVoiceLocal(voice);
}

SoundHandle PlayerBase::playVoiceLocal(SoundVoice voice) {
    if (voice == _voiceID && isPlayVoiceCom())
        return _voicehdl;
    stopVoice(0);
    _voiceID = voice;
    return _voicehdl = VoicePriorityPlayer::playVoice(voice);
}

void PlayerBase::playVoiceArr(std::span<const SoundVoice> voices) {
    if (voices.empty())
        return;
    _voiceArr.assign(voices.begin() + 1, voices.end());
    // Goes through playVoiceLocal because playVoice would clear the queue just filled.
    playVoiceLocal(voices.front());
}

void PlayerBase::updateVoice() {
    if (_voiceArr.empty() || isPlayVoiceCom())
        return;
    playVoiceLocal(_voiceArr.front());
    _voiceArr.pop_front();
}

void PlayerBase::playVoiceHit(FishId fish, FishClassId fishClass) {
    const bool isSilent = fishClass == FishClassId::KEY || fish == FishId::kapa51 || fish == FishId::kapa61;
    if (!isSilent && !isAIPlayer())
        playVoice(SoundLoader::getFishCLS2HitVoice(fishClass));
}

void PlayerBase::playSE(SoundSe se) {
    stopSE();
    _sehdl = SoundAcc::playSE(se);
}

int PlayerBase::randLessThanMax(int max) {
    return global<AnglerRandom>().sequence.random(max);
}

bool PlayerBase::randFung(FishId fish) {
    constexpr int PerMillePerPercent = 10;
    // A rate of 5 becomes 50, which wins on draws below 50.
    return lessRand1000(PerMillePerPercent * AppFishElement::getRateFangDrop(fish));
}

void PlayerBase::setRandomSeed(int seed) {
    global<AnglerRandom>().sequence = FwRandomGenerator(seed);
}

}  // namespace tide
