#include "framework/media/sound/fw_mw_audio_source.h"

#include "engine/audio/cue_library.h"
#include "engine/core/fields.h"
#include "engine/core/global.h"
#include "engine/core/types.h"

namespace tide {
namespace {

struct HandleSource {
    uint32_t last = 0;
};

/// Longer than any cue's or cue sheet's name (36 characters at most).
constexpr size_t NameRoom = 63;

}  // namespace

TIDE_TYPE(FwMwAudioSource);

void FwMwAudioSource::describe(Fields& fields) {
    FwScriptBase::describe(fields);
    fields.required("_mwAudioSource", _mwAudioSource);
}

void FwMwAudioSource::processAwake() {
    setScriptKind(ScriptKind::Sound);
    // A source serves cue after cue for as long as the game runs. Were its names to grow with the first long one, the
    // new room would be taken in the middle of a play, among blocks that go with it, and hold a page of the heap ever
    // after; made with the source, it sits beside it.
    _cueSheetName.reserve(NameRoom);
    _cueName.reserve(NameRoom);
    _stateCtrl.registerState(State::Delay, {this, &FwMwAudioSource::stateDelay});
    _stateCtrl.registerState(State::Playing, {this, &FwMwAudioSource::statePlaying});
    _stateCtrl.registerState(State::Stopping, {this, &FwMwAudioSource::stateStopping});
}

void FwMwAudioSource::initScript(EndCallback callbackSourceEnded) {
    _callbackSourceEnded = std::move(callbackSourceEnded);
    _stateCtrl.changeState(State::Initialized);
}

void FwMwAudioSource::processInitialize() {
    setUpdateFlag(UpdateType::Update, true);
    // A source made on demand is sounding already, and is left to it.
    if (_stateCtrl.checkCurrentState(State::Initialized)) {
        _stateCtrl.changeState(State::End);
        setSceneObjectActive(false);
    }
}

SoundHandle FwMwAudioSource::play(uint32_t cueId, std::string_view cueSheetName, std::string_view cueName,
                                  const SoundPlace& place, float fadeTime, float delayTime) {
    if (cueSheetName.empty())
        return {};
    if (const auto* position = std::get_if<Vec3>(&place))
        setPosition(*position);
    else if (const auto* target = std::get_if<Ref<SceneObject>>(&place))
        attach(*target);

    allocateHandle();
    _cueId = cueId;
    _soundCategory = FwMwDef::convCueId2SoundCategory(cueId);
    _cueSheetName = cueSheetName;
    _cueName = cueName;
    _volume = 1;
    _isPlaybackPaused = false;
    _fadeTimer.initTimer(fadeTime);
    _delayTimer.setWaitTime(delayTime);
    _mwAudioSource->setVolume(_fadeTimer.getElapsedRate());
    // The pool hands this object from cue to cue: none may inherit the pitch of the last.
    _mwAudioSource->setPitch(1);
    if (_delayTimer.isEnd())
        startPlayback();
    else
        _stateCtrl.changeState(State::Delay);
    setSceneObjectActive(true);
    return _handle;
}

void FwMwAudioSource::startPlayback() {
    const CueSheet* sheet = CueLibrary::get().findSheet(_cueSheetName);
    if (const Cue* cue = sheet ? sheet->findCue(_cueName) : nullptr) {
        _mwAudioSource->play(*cue);
        _mwAudioSource->pause(_isPlaybackPaused);
    }
    _stateCtrl.changeState(State::Playing);
}

void FwMwAudioSource::stop(float fadeTime) {
    if (!isPlaying() || isStopping())
        return;
    _fadeTimer.initTimer(fadeTime);
    if (_fadeTimer.isTimerEnd())
        _mwAudioSource->stop();
    _stateCtrl.changeState(State::Stopping);
}

void FwMwAudioSource::pausePlayback(bool isPause) {
    _isPlaybackPaused = isPause;
    _mwAudioSource->pause(isPause);
}

bool FwMwAudioSource::isPlaying() const {
    return _stateCtrl.checkCurrentState(State::Delay) || _stateCtrl.checkCurrentState(State::Playing) || isStopping();
}

void FwMwAudioSource::setVolume(float volume) {
    _volume = volume;
    _mwAudioSource->setVolume(volume);
}

void FwMwAudioSource::stateDelay() {
    if (_delayTimer.update())
        startPlayback();
}

void FwMwAudioSource::statePlaying() {
    if (!_fadeTimer.isTimerEnd()) {
        _fadeTimer.update();
        _mwAudioSource->setVolume(_volume * _fadeTimer.getElapsedRate());
    }
    followUntilEnded();
}

void FwMwAudioSource::stateStopping() {
    if (!_fadeTimer.isTimerEnd()) {
        if (_fadeTimer.update())
            _mwAudioSource->stop();
        _mwAudioSource->setVolume(_volume * _fadeTimer.getElapsedReverseRate());
    }
    followUntilEnded();
}

void FwMwAudioSource::followUntilEnded() {
    follow();
    if (!_mwAudioSource->isPlaying())
        endAudioSource();
}

void FwMwAudioSource::endAudioSource() {
    detach();
    _callbackSourceEnded(this);
    _stateCtrl.changeState(State::End);
    setSceneObjectActive(false);
    _cueId = FwMwDef::InvalidCueId;
    _cueSheetName.clear();
    _cueName.clear();
    deleteHandle();
}

void FwMwAudioSource::allocateHandle() {
    _handle = {++global<HandleSource>().last};
}

void FwMwAudioSource::attach(Ref<SceneObject> target) {
    _attachTarget = target;
    follow();
}

void FwMwAudioSource::follow() {
    if (_attachTarget)
        setPosition(_attachTarget->getPosition());
}

}  // namespace tide
