#pragma once

#include "data/ids/fish_class_ids.h"
#include "data/ids/stage_ids.h"
#include "data/sound/sound_ids.h"

namespace tide {

/// Loads the sounds that every play needs, and knows which tune or call belongs to a stage or a fish.
class SoundLoader {
public:
    /// Only the first call counts. The story range needs the common effects alone.
    void InitLoad(bool storyMode);
    /// Takes one step, and answers whether everything is loaded.
    bool driveLoad();
    bool isLoadFinish() { return driveLoad(); }

    // Invalid where there is none.
    static SoundBgm getStageID2BgmID(ArcadeStageId stage);
    static SoundBgm getStageID2MonsterBgmID(ArcadeStageId stage, bool gold);
    static SoundBgm getArcadeBattleBGM(int battleMusicType);
    static SoundSe getStageAmbience(ArcadeStageId stage);
    /// What is called out when a fish of this class bites.
    static SoundVoice getFishCLS2HitVoice(FishClassId fishClass);
    static SoundVoice getFishCLS2GetVoice(FishClassId) { return SoundVoice::Invalid; }

private:
    enum class Phase { Request, Wait, Finished };

    Phase _phase = Phase::Request;
    bool _InitloadFlag = false;
};

}  // namespace tide
