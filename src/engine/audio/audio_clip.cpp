#include "engine/audio/audio_clip.h"

#include "engine/audio/sound_file.h"
#include "engine/core/async.h"
#include "engine/core/problems.h"

namespace tide {

AudioClip::AudioClip(std::string name, FileSource source, bool isStreamed)
    : _source(std::move(source)), _isStreamed(isStreamed) {
    setName(std::move(name));
}

std::unique_ptr<AudioClip> AudioClip::load(std::string_view path) {
    const std::string file(path);
    auto clip = std::make_unique<AudioClip>(
        file, [file] { return Assets::read(file); }, false);
    return clip->length() > 0 ? std::move(clip) : nullptr;
}

float AudioClip::length() const {
    readOnce();
    return _length;
}

int AudioClip::sampleRate() const {
    readOnce();
    return _sampleRate;
}

std::unique_ptr<SoundReader> AudioClip::openReader() const {
    if (_isRead && _length <= 0)
        return nullptr;
    // Held here, the file is read once for both; then the reader holds it for as long as it decodes.
    const std::shared_ptr<const Bytes> held = file();
    readOnce();
    return _length > 0 ? SoundReader::open(held) : nullptr;
}

std::shared_ptr<const Bytes> AudioClip::file() const {
    std::shared_ptr<const Bytes> held = _file.lock();
    if (!held && _source) {
        held = std::make_shared<const Bytes>(_source().value_or(Bytes{}));
        _file = held;
    }
    return held;
}

void AudioClip::readOnce() const {
    if (std::exchange(_isRead, true))
        return;
    // Held to the next frame: the mixer learns the length of a new playback just before it makes its voice.
    const std::shared_ptr<const Bytes> held = file();
    Async::post(Action::unowned([held] {}));
    if (const std::optional<SoundShape> shape = held ? readVorbisShape(*held) : std::nullopt) {
        _sampleRate = shape->sampleRate;
        _length = static_cast<float>(shape->frameCount) / static_cast<float>(_sampleRate);
        return;
    }
    const auto reader = SoundReader::open(held);
    if (!reader)
        return Problems::report("sound \"{}\": the file is missing or damaged", getName());
    _sampleRate = reader->sampleRate();
    _length = static_cast<float>(reader->frameCount()) / static_cast<float>(_sampleRate);
}

}  // namespace tide
