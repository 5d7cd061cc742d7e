/*
 * Loads what the seats' tackle, effects and sounds need, builds and removes that tackle, and plays
 * voices one at a time. Loading creates four loaders, and the load wait polls them until each
 * reports it is done; the create calls then draw on them. Floats, lines and rods sit in separate
 * lists searched by seat number, and a float is joined to its seat's line when it is made. Voices
 * go through one handle, and a queue of them moves on in the per-frame update.
 */
#include "play/stage/stage_manager_base.h"

#include <algorithm>
#include <bitset>

#include <fmt/format.h>

#include "data/sound/sound_acc.h"
#include "data/sound/voice_priority_player.h"
#include "player_data/rules/app_story_element.h"
#include "tackle/line_ctrl.h"
#include "tackle/rod_unit.h"
#include "tackle/uki_unit.h"

namespace tide {
namespace {

constexpr int LineEffectsArcade = 1;

// Skips references that have gone dead, so lookups work on a list that has not been pruned; null
// when the seat has no unit.
template <class Unit>
Ref<Unit> findOfSeat(const std::vector<Ref<Unit>>& units, int seat) {
    const auto found =
        std::ranges::find_if(units, [seat](const Ref<Unit>& unit) { return unit && unit->getPlayerIndex() == seat; });
    return found == units.end() ? nullptr : *found;
}

template <class Unit>
void forgetDead(std::vector<Ref<Unit>>& units) {
    std::erase_if(units, [](const Ref<Unit>& unit) { return !unit; });
}

}  // namespace

// Each loader is made only if it does not exist yet, so a repeated call starts no second load.
void StageManagerBase::processLoad() {
    FwScriptBase::processLoad();
    const bool isStory = GameMode == AppDef::GameMode::Story;
    if (!_ukiLoader) {
        _ukiLoader = std::make_unique<UkiLoader>();
        if (isStory) {
            const RodId tools[] = {AppStoryElement::getRodGeneralTools(0), AppStoryElement::getRodGeneralTools(1),
                                   AppStoryElement::getRodGeneralTools(2)};
            _ukiLoader->setStoryStock(tools);
        }
        _ukiLoader->InitPackLoad(isStory);
    }
    if (!_rodLoader) {
        _rodLoader = std::make_unique<RodLoader>();
        _rodLoader->setArcadeStock(ArcadeRodStock);
        _rodLoader->InitPackLoad(true);
    }
    if (!_soundLoader) {
        _soundLoader = std::make_unique<SoundLoader>();
        _soundLoader->InitLoad(isStory);
    }
    if (!_effLoader) {
        _effLoader = std::make_unique<PlayerEffectLoader>();
        _effLoader->InitLoad(GameMode);
    }
}

// The chain stops at the first loader that is not done, so later ones are not driven in that call:
// effects, sound, rods, then floats.
bool StageManagerBase::processLoadWait() {
    // The sound loader is driven from here, one step for each time it is asked.
    return FwScriptBase::processLoadWait() && (!_effLoader || _effLoader->driveLoad()) &&
           (!_soundLoader || _soundLoader->driveLoad()) && (!_rodLoader || _rodLoader->driveLoad()) &&
           (!_ukiLoader || _ukiLoader->driveLoad());
}

void StageManagerBase::processUpdate() {
    FwScriptBase::processUpdate();
    UpdateVoiceArr();
}

void StageManagerBase::createUki(int seat, AppDef::RodType rodType, bool gold) {
    // Refusals come before the old float is removed, so a rejected request leaves the seat as it
    // was.
    if (!isValidSeat(seat) || toUnderlying(rodType) > toUnderlying(AppDef::RodType::Devil) || !_ukiLoader ||
        !_ukiLoader->isLoadFinish())
        return;
    deteteUki(seat);
    const Ref<UkiUnit> uki = _ukiLoader->createUki(seat, rodType, gold);
    if (!uki)
        return;
    _UkiList.push_back(uki);
    // Does nothing if the seat already has a line, so a change of float keeps the line and only
    // attaches it again.
    createLine(seat, LineEffectsArcade);
    uki->setLineCtrl(getLineCtrl(seat));
}

void StageManagerBase::deteteUki(int seat) {
    if (!isValidSeat(seat))
        return;
    forgetDead(_UkiList);
    const Ref<UkiUnit> uki = findOfSeat(_UkiList, seat);
    if (!uki)
        return;
    std::erase(_UkiList, uki);
    // The line is detached, not destroyed: it stays in its list for the seat's next float.
    uki->setLineCtrl(nullptr);
    uki->destroySelfSceneObject();
}

void StageManagerBase::createLine(int seat, int effectCount) {
    if (!isValidSeat(seat) || getLineCtrl(seat) || !_ukiLoader || !_ukiLoader->isLoadFinish())
        return;
    if (const Ref<LineCtrl> line = _ukiLoader->createLine(seat, effectCount, ModelLayerType::Front)) {
        line->setPlayerIndex(seat);
        _lineList.push_back(line);
    }
}

// Does not replace a rod: while the seat has one, nothing is made, so a change needs deteteRod
// first.
void StageManagerBase::createRod(int seat, AppDef::RodType rodType) {
    if (const Ref<RodUnit> rod = createRodOnly(seat, rodType)) {
        rod->setPlayerIndex(seat);
        _RodList.push_back(rod);
    }
}

// The rod is not entered in the list, so getRodUnit will not find it until the caller registers it
// as createRod does.
Ref<RodUnit> StageManagerBase::createRodOnly(int seat, AppDef::RodType rodType) {
    if (!isValidSeat(seat) || getRodUnit(seat) || !_rodLoader)
        return nullptr;
    return _rodLoader->createRod(seat, rodType);
}

void StageManagerBase::deteteRod(int seat) {
    if (!isValidSeat(seat))
        return;
    forgetDead(_RodList);
    if (const Ref<RodUnit> rod = findOfSeat(_RodList, seat)) {
        std::erase(_RodList, rod);
        rod->destroySelfSceneObject();
    }
}

Ref<UkiUnit> StageManagerBase::getUkiUnit(int seat) const {
    return isValidSeat(seat) ? findOfSeat(_UkiList, seat) : nullptr;
}

Ref<RodUnit> StageManagerBase::getRodUnit(int seat) const {
    return seat >= 0 ? findOfSeat(_RodList, seat) : nullptr;
}

Ref<LineCtrl> StageManagerBase::getLineCtrl(int seat) const {
    return seat >= 0 ? findOfSeat(_lineList, seat) : nullptr;
}

void StageManagerBase::playSEFree(CueId cue) const {
    SoundAcc::playSE(cue);
}

void StageManagerBase::playVoice(CueId voice) {
    // A queue left here would move on at the next update and cut this voice off.
    _VoiceArr.clear();
    playVoiceLocal(voice);
}

void StageManagerBase::playVoiceArr(const std::vector<CueId>& voices) {
    _VoiceArr = voices;
    if (!_VoiceArr.empty())
        playVoiceLocal(_VoiceArr.front());
    // The voice being played stays at the front of the queue, so a single entry has nothing left
    // to wait for.
    if (_VoiceArr.size() < 2)
        _VoiceArr.clear();
}

bool StageManagerBase::isPlayVoice() const {
    return _VoiceHdl && SoundAcc::isPlayingVoice(_VoiceHdl);
}

void StageManagerBase::stopVoice(float fadeSeconds) {
    SoundAcc::stopVoice(_VoiceHdl, fadeSeconds);
    // With the id cleared, the same voice can be started again even while its old sound is still
    // fading.
    _VoiceID = {};
}

void StageManagerBase::playVoiceLocal(CueId voice) {
    // Asking again for the voice that is playing lets it run on instead of restarting it.
    if (voice == _VoiceID && isPlayVoice())
        return;
    if (_VoiceHdl)
        stopVoice();
    if (const SoundHandle handle = VoicePriorityPlayer::playVoice(voice)) {
        _VoiceID = voice;
        _VoiceHdl = handle;
    }
}

// With A, B, C queued, A stays in front while it plays. When it ends it is erased and B starts,
// leaving two entries; when B ends C starts, and the last entry is cleared while C plays out. A
// voice that fails to start is passed over at the next update.
void StageManagerBase::UpdateVoiceArr() {
    if (_VoiceArr.empty())
        return;
    if (_VoiceArr.size() >= 2) {
        if (isPlayVoice() && _VoiceID == _VoiceArr.front())
            return;
        _VoiceArr.erase(_VoiceArr.begin());
        playVoiceLocal(_VoiceArr.front());
        if (_VoiceArr.size() >= 2)
            return;
    }
    _VoiceArr.clear();
}

// Lower case without padding: 255 gives 0xff.
std::string StageManagerBase::makeHex(uint32_t number) {
    return fmt::format("0x{:x}", number);
}

// Always 32 digits, highest bit first: 5 gives 29 zeros and then 101.
std::string StageManagerBase::getUint2BitString(uint32_t number) {
    return std::bitset<32>(number).to_string();
}

}  // namespace tide
