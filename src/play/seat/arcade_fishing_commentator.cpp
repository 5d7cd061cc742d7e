/*
 * Plays queued voices in order: update starts the front one only when the current handle no longer
 * sounds. A direct playVoice cuts in but leaves the queue alone.
 */
#include "play/seat/arcade_fishing_commentator.h"

#include "data/sound/voice_priority_player.h"

namespace tide {

void ArcadeFishingCommentator::initialize() {
    stopVoice();
    _voiceArr.clear();
}

void ArcadeFishingCommentator::update() {
    if (_voiceArr.empty() || isPlayVoice(_voicehdl))
        return;
    playVoice(_voiceArr.front());
    _voiceArr.pop_front();
}

SoundHandle ArcadeFishingCommentator::playVoice(SoundVoice voice) {
    stopVoice();
    return _voicehdl = VoicePriorityPlayer::playVoice(voice);
}

}  // namespace tide
