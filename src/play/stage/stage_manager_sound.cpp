/*
 * Plays a stage's sound: a main and a battle music channel, one ambience sound, one jingle and a
 * list of delayed sounds. The main channel carries the tune of the stage or its monster; checkBGM
 * pauses it while a hooked fish calls for a battle tune and resumes it afterwards. A jingle
 * message turns the music down and sets _monitorFlag, which tells monitoringJingle to change the
 * volume again once the jingle has ended. checkBGM, monitoringJingle and driveDilayProc poll, so
 * they need repeated calls.
 */
#include <algorithm>

#include "data/sound/sound_acc.h"
#include "messages/play/stage_manager_messages.h"
#include "play/seat/player_unit.h"
#include "play/stage/stage_manager.h"

namespace tide {

namespace {

constexpr int MainChannel = 0;
constexpr int BattleChannel = 1;

}  // namespace

// _stageBGMID outlives the call, and the stage table is asked only while it is invalid. After a
// change of _stageIdx a stopping call must come first, or the old stage's tune is kept.
void StageManager::changeStageBGM(bool isStopping, float fadeSeconds) {
    BGMPlayCtrl& main = _BgmArr[MainChannel];
    BGMPlayCtrl& battle = _BgmArr[BattleChannel];
    if (isStopping) {
        // During a battle tune checkBGM has the main channel paused, so the battle channel gets
        // the fade.
        if (battle.isValid()) {
            battle.stop(fadeSeconds);
            main.stop();
        } else {
            main.stop(fadeSeconds);
        }
        _stageBGMID = {};
        stopStageSE(fadeSeconds);
        return;
    }
    if (!_stageBGMID.isValid())
        _stageBGMID = SoundLoader::getStageID2BgmID(_stageIdx);
    if (_stagePhase > AppDef::StagePhase::Great) {
        const SoundBgm monster =
            SoundLoader::getStageID2MonsterBgmID(_stageIdx, _stagePhase == AppDef::StagePhase::Gold);
        if (monster != SoundBgm::Invalid)
            _stageBGMID = monster;
    }
    // A false result means an invalid cue or a tune already on the main channel; the ambience is
    // then left as it is instead of starting over.
    if (!playBGMMain(_stageBGMID))
        return;
    const SoundSe ambience = SoundLoader::getStageAmbience(_stageIdx);
    if (ambience != SoundSe::Invalid)
        playStageSE(ambience);
    else
        stopStageSE(0);
}

bool StageManager::playBGMMain(CueId cue) {
    BGMPlayCtrl& main = _BgmArr[MainChannel];
    if (!cue.isValid() || main.ID == cue.value)
        return false;
    main.play(cue);
    return true;
}

void StageManager::playStageSE(CueId cue) {
    // Only one handle is kept, so the old sound must be stopped before its handle is overwritten.
    stopStageSE(0);
    _stageSEHdl = SoundAcc::playSE(cue);
}

void StageManager::stopStageSE(float fadeSeconds) {
    SoundAcc::stopSE(_stageSEHdl, fadeSeconds);
}

void StageManager::checkBGM() {
    BGMPlayCtrl& main = _BgmArr[MainChannel];
    BGMPlayCtrl& battle = _BgmArr[BattleChannel];
    // -1 means no battle. Of several hooked fish the highest type wins: 1 and 3 give 3. A Lumotto
    // stage asks no seat, so it stays at -1.
    int battleType = -1;
    if (!isLumottoStage()) {
        for (const auto& unit : _playerList) {
            if (unit->isHooking())
                battleType = std::max(battleType, AppDef::getFishClass2BgmType5(unit->getHookingFishClass()));
        }
    }
    const SoundBgm tune = battleType >= 0 ? SoundLoader::getArcadeBattleBGM(battleType) : SoundBgm::Invalid;
    if (tune != SoundBgm::Invalid) {
        // Without this comparison each call would start the same battle tune again.
        if (battle.ID != CueId(tune).value) {
            battle.play(tune);
            main.pause(BGMPlayCtrl::PauseType::CtrlOwner);
        }
        return;
    }
    if (battle.isValid()) {
        battle.stop();
        main.resume(BGMPlayCtrl::PauseType::CtrlOwner);
    }
}

void StageManager::stopBGMAll(float fadeSeconds) {
    for (BGMPlayCtrl& channel : _BgmArr)
        channel.stop(fadeSeconds);
}

bool StageManager::isPlayBGMAll() const {
    return std::ranges::any_of(_BgmArr, &BGMPlayCtrl::isPlay);
}

void StageManager::monitoringJingle() {
    if (_monitorFlag && !_Jingle.isPlay()) {
        _monitorFlag = false;
        changeBgmVolume(-1);
    }
}

void StageManager::changeBgmVolume(float volume) const {
    for (const BGMPlayCtrl& channel : _BgmArr) {
        if (channel.isValid())
            channel.changeVolume(volume);
    }
}

void StageManager::setDilaySE(float seconds, CueId cue) {
    DilayWork& work = _dilayWork.emplace_back(seconds);
    work.playSE(cue);
}

void StageManager::driveDilayProc(float frameSeconds) {
    // Runs from the back because erase shifts later entries down: removing entry 1 of 3 moves
    // entry 2, which has already been driven. Sounds due in the same call therefore start with the
    // one added last.
    for (auto work = _dilayWork.size(); work-- > 0;) {
        if (!_dilayWork[work].drive(frameSeconds))
            continue;
        if (_dilayWork[work]._workType == DilayWork::WorkType::SE)
            playSEFree(CueId(_dilayWork[work]._param));
        _dilayWork.erase(_dilayWork.begin() + static_cast<std::ptrdiff_t>(work));
    }
}

void StageManager::callbackSoundCentrallyControlMessage(AppSoundCentrallyControlMessage& message) {
    using enum AppSoundCentrallyControlMessage::Type;
    switch (message.tryType) {
        case playJingle:
            if (CueId(message.soundID).isValid()) {
                _Jingle.play(CueId(message.soundID));
                _monitorFlag = true;
                changeBgmVolume(0.1f);
            }
            break;
        case stopJingle:
            _Jingle.stop();
            // Cleared here so that monitoringJingle does not change the volume a second time.
            _monitorFlag = false;
            changeBgmVolume(-1);
            break;
        case checkJingle: message.result = _Jingle.isPlay() ? 1 : 0; break;
        case stopAll: break;
    }
}

}  // namespace tide
