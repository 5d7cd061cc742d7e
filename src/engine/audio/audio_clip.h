#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/assets/assets.h"

namespace tide {

class SoundReader;

/// A sound file. It is read when it is first played, and decoded only if a device is open. The file is held only while
/// something decodes it, a voice that streams it or the decoding of a whole clip: a sound that has been played once is
/// not kept in memory for the rest of the game, and is read again when it is next played.
class AudioClip final : public Asset {
public:
    using FileSource = std::function<std::optional<Bytes>()>;

    /// A streamed clip is decoded as it plays; any other once, and then kept.
    AudioClip(std::string name, FileSource source, bool isStreamed);
    /// Reads the baked file `path`.
    static std::unique_ptr<AudioClip> load(std::string_view path);

    /// Seconds; 0, with a problem recorded, when the file is missing or damaged.
    float length() const;
    int sampleRate() const;
    bool isStreamed() const { return _isStreamed; }

    // For the device.
    std::unique_ptr<SoundReader> openReader() const;
    /// What the device has made of this clip, kept for as long as the clip lives.
    mutable std::shared_ptr<void> decoded;

private:
    void readOnce() const;

    /// Reads the file again, or holds it while something decodes it.
    std::shared_ptr<const Bytes> file() const;

    FileSource _source;
    mutable std::weak_ptr<const Bytes> _file;
    mutable bool _isRead = false;
    mutable float _length = 0;
    mutable int _sampleRate = 0;
    bool _isStreamed;
};

}  // namespace tide
