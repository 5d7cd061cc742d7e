#pragma once

#include <memory>
#include <vector>

#include "data/app_def.h"
#include "data/sound/mw_sound_data.h"
#include "framework/script/fw_script_base.h"
#include "play/stage/sound_loader.h"
#include "tackle/player_effect_loader.h"
#include "tackle/rod_loader.h"
#include "tackle/uki_loader.h"

namespace tide {

class LineCtrl;
class RodUnit;
class UkiUnit;

/// What every play stands on before its stage logic runs: the loaders of floats, rods, sounds and effects, each
/// seat's float, rod and line, and the stage's voice channel with its queue.
class StageManagerBase : public FwScriptBase {
public:
    AppDef::GameMode GameMode = AppDef::GameMode::Arcade;

    /// Called by the scene's controller once the whole screen has loaded.
    virtual void startStage() {}

    // A seat's tackle. A seat outside 0..PlayerNumberMax-1 is ignored, and lookups give null.
    /// Nothing before the floats have loaded. The seat keeps one line through every float.
    void createUki(int seat, AppDef::RodType rodType, bool gold);
    void deteteUki(int seat);
    void createLine(int seat, int effectCount);
    void createRod(int seat, AppDef::RodType rodType);
    /// Null when the seat has a rod already.
    Ref<RodUnit> createRodOnly(int seat, AppDef::RodType rodType);
    void deteteRod(int seat);
    Ref<UkiUnit> getUkiUnit(int seat) const;
    Ref<RodUnit> getRodUnit(int seat) const;
    Ref<LineCtrl> getLineCtrl(int seat) const;

    // The stage's voices. A sequence plays its lines one after another.
    void playSEFree(CueId cue) const;
    void playVoice(CueId voice);
    void playVoiceArr(const std::vector<CueId>& voices);
    bool isPlayVoice() const;
    void stopVoice(float fadeSeconds = 0);

    /// "0x" and lower-case hexadecimal digits.
    static std::string makeHex(uint32_t number);
    /// Thirty-two ones and zeros, the highest bit first.
    static std::string getUint2BitString(uint32_t number);

protected:
    /// The rods that the arcade loads, one for each rod type in order.
    static constexpr uint32_t ArcadeRodStock[] = {0x06000000, 0x04000003, 0x06000002,
                                                  0x06000003, 0x06000004, 0x06000005};

    void processLoad() override;
    bool processLoadWait() override;
    void processUpdate() override;

    static bool isValidSeat(int seat) { return seat >= 0 && seat < AppDef::PlayerNumberMax; }

private:
    void playVoiceLocal(CueId voice);
    void UpdateVoiceArr();

    std::unique_ptr<UkiLoader> _ukiLoader;
    std::unique_ptr<RodLoader> _rodLoader;
    std::unique_ptr<SoundLoader> _soundLoader;
    std::unique_ptr<PlayerEffectLoader> _effLoader;
    std::vector<Ref<UkiUnit>> _UkiList;
    std::vector<Ref<LineCtrl>> _lineList;
    std::vector<Ref<RodUnit>> _RodList;
    CueId _VoiceID;
    SoundHandle _VoiceHdl;
    std::vector<CueId> _VoiceArr;
};

}  // namespace tide
