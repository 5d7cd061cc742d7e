#include "engine/audio/audio_clip.h"

#include "engine/audio/sound_file.h"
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
    readOnce();
    return _file ? SoundReader::open(_file) : nullptr;
}

void AudioClip::readOnce() const {
    if (!_source)
        return;
    const auto file = std::make_shared<const Bytes>(std::exchange(_source, nullptr)().value_or(Bytes{}));
    const auto reader = SoundReader::open(file);
    if (!reader)
        return Problems::report("sound \"{}\": the file is missing or damaged", getName());
    _file = file;
    _sampleRate = reader->sampleRate();
    _length = static_cast<float>(reader->frameCount()) / static_cast<float>(_sampleRate);
}

}  // namespace tide
