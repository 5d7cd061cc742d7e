/*
 * Decides by priority whether a new voice may replace the one speaking in its group. The groups
 * share one map of handles: playVoice compares the new voice with the stored one and replaces the
 * handle if it wins, while isPlayingVoice blanks the handles of finished voices as it searches.
 * Priorities come from a table row found by the voice's enum name.
 */
#include "data/sound/voice_priority_player.h"

#include "data/tables/system/voice_tables.h"
#include "engine/core/global.h"
#include "framework/media/sound/clips/fw_sound_manager.h"

namespace tide::VoicePriorityPlayer {
namespace {

struct Speakers {
    std::map<int, SoundHandle> handleByGroup;
};

std::map<int, SoundHandle>& voiceHandleIds() {
    return global<Speakers>().handleByGroup;
}

}  // namespace

SoundHandle playVoice(CueId voice, bool isForceOverride, float fadeTime, float delayTime) {
    if (!voice.isValid())
        return {};
    if (isForceOverride && FwSoundManager::checkInstance())
        FwSoundManager::Instance()->stopAllVoice(0);
    const int group = convSoundIdToGroupIndex(voice);
    // Creates an empty handle for a new group. The reference stays good while
    // getPlayingVoicePriority indexes the same map, since std::map never moves its entries.
    SoundHandle& speaker = voiceHandleIds()[group];
    // Equal priority interrupts, so a voice without a row, at 0, can still start in a silent
    // group.
    if (getVoicePriority(voice) >= getPlayingVoicePriority(group)) {
        SoundAcc::stopVoice(speaker);
        speaker = SoundAcc::playVoice(voice, fadeTime, delayTime);
    }
    return speaker;
}

SoundHandle playRandomVoice(const SoundAcc::Cues& voices, bool isForceOverride, float fadeTime, float delayTime) {
    return playVoice(SoundAcc::pickRandom(voices), isForceOverride, fadeTime, delayTime);
}

bool isPlayingVoice() {
    for (auto& [group, speaker] : voiceHandleIds()) {
        if (SoundAcc::isPlayingVoice(speaker))
            return true;
        speaker = {};
    }
    return false;
}

void cleanup() {
    voiceHandleIds().clear();
}

int getVoicePriority(CueId voice) {
    if (!voice.isValid())
        return 0;
    const std::string_view label = enumName(SoundVoice{voice.value});
    const auto* row =
        DataTableVoicePriority::findRecord([label](const auto& record) { return record.voice_label == label; });
    return row ? row->priority : 0;
}

int getPlayingVoicePriority(int group) {
    return getVoicePriority(MwSoundAcc::getCueIdByHandle(voiceHandleIds()[group]));
}

}  // namespace tide::VoicePriorityPlayer
