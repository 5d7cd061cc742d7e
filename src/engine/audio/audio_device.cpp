/*
 * Plays clips through OpenAL, either on the default output or on a loopback device that renders on
 * request. open() makes the device and its context, and makeVoice() picks a voice that plays one
 * decoded buffer or one that keeps refilling a queue of short pieces. A voice makes no sound until
 * its first update(), which sets the levels and starts or pauses the source. The device, its
 * streamed voices and the buffers share the context, so it closes only when the last of them is
 * gone.
 */
#include "engine/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_file.h"

namespace tide {
namespace {

/// An open device with its context. Buffers share it, because a clip may outlive the AudioDevice.
struct Context {
    // Owns the opened device from here on, so it is closed even when no context could be made on
    // it. open() looks for that null context afterwards.
    Context(ALCdevice* opened, const ALCint* attributes)
        : device(opened), context(alcCreateContext(opened, attributes)) {}
    Context(const Context&) = delete;
    ~Context() {
        // A context has to be released before it is destroyed, and the device it was made on goes
        // last.
        alcMakeContextCurrent(nullptr);
        if (context)
            alcDestroyContext(context);
        alcCloseDevice(device);
    }

    ALCdevice* device;
    ALCcontext* context;
};

// An OpenAL buffer that is deleted with the object. The destructor's body runs before _context is
// let go, so the context still exists for alDeleteBuffers even when this was its last holder.
class Buffer {
public:
    explicit Buffer(std::shared_ptr<Context> context) : _context(std::move(context)) { alGenBuffers(1, &name); }
    Buffer(const Buffer&) = delete;
    ~Buffer() { alDeleteBuffers(1, &name); }

    ALuint name = 0;

private:
    std::shared_ptr<Context> _context;
};

// Uploads interleaved floats; OpenAL copies them, so the vector may go afterwards. Anything but
// one channel counts as stereo, which holds because SoundReader::open refuses more than two.
void fill(ALuint buffer, const SoundReader& format, const std::vector<float>& samples) {
    alBufferData(buffer, format.channels() == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(float)), format.sampleRate());
}

/// What both kinds of voice share: an OpenAL source and the buffers it plays.
class SourceVoice : public Voice {
public:
    explicit SourceVoice(ALuint source) : _source(source) {
        // Positions are taken from the listener, so a pan means the same wherever the listener is.
        alSourcei(_source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    }
    // The source goes first and _buffers after this body, because OpenAL does not delete a buffer
    // that a source still uses.
    ~SourceVoice() override { alDeleteSources(1, &_source); }

    void update(float gain, float pitch, float pan, bool isPaused) override {
        alSourcef(_source, AL_GAIN, gain);
        alSourcef(_source, AL_PITCH, pitch);
        // Moves the source along a half circle of radius 1 in front of the listener, so that a pan
        // changes its direction and not its distance. Pan 0 gives (0, 0, -1) and pan 0.6 gives
        // (0.6, 0, -0.8). Beyond -1 to 1 the root would be of a negative number, so Mixer::sound
        // clamps the pan first.
        alSource3f(_source, AL_POSITION, pan, 0, -std::sqrt(1 - pan * pan));
        // One test covers the first start, the return from a pause and a stream that had run dry.
        // Without hasEnded(), a finished sound would start again from its beginning.
        if (isPaused)
            alSourcePause(_source);
        else if (ask(AL_SOURCE_STATE) != AL_PLAYING && !hasEnded())
            alSourcePlay(_source);
    }

    bool isSilent() const override { return ask(AL_SOURCE_STATE) != AL_PLAYING; }

protected:
    /// False for a stream that has only run dry, and goes on once it is fed.
    virtual bool hasEnded() const = 0;

    ALint ask(ALenum what) const {
        ALint answer = 0;
        alGetSourcei(_source, what, &answer);
        return answer;
    }

    ALuint _source;
    std::vector<std::shared_ptr<Buffer>> _buffers;
};

class WholeVoice final : public SourceVoice {
public:
    WholeVoice(ALuint source, std::shared_ptr<Buffer> buffer, bool loops, float fromSeconds) : SourceVoice(source) {
        alSourcei(_source, AL_BUFFER, static_cast<ALint>(buffer->name));
        alSourcei(_source, AL_LOOPING, loops);
        // Set once the buffer is attached, since the offset is a place in it; it takes effect when
        // the source is first played.
        alSourcef(_source, AL_SEC_OFFSET, fromSeconds);
        _buffers.push_back(std::move(buffer));
    }

    bool hasEnded() const override { return ask(AL_SOURCE_STATE) == AL_STOPPED; }
};

// Plays a clip from pieces read as they are needed, so it falls silent if update() stops coming.
// Loops are made by seeking the reader, not with AL_LOOPING, which would repeat the queued pieces.
class StreamedVoice final : public SourceVoice {
public:
    StreamedVoice(ALuint source, std::shared_ptr<Context> context, std::unique_ptr<SoundReader> reader, bool loops)
        : SourceVoice(source), _context(std::move(context)), _reader(std::move(reader)), _loops(loops) {}

    void update(float gain, float pitch, float pan, bool isPaused) override {
        // A buffer can be refilled only after it is unqueued. When the reader has nothing left,
        // queue() does not put it back, so the queue shrinks to nothing at the end of the sound,
        // and hasEnded() looks for that.
        for (ALint played = ask(AL_BUFFERS_PROCESSED); played > 0; --played) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(_source, 1, &buffer);
            queue(buffer);
        }
        // The reserve is built up a piece a frame, so that starting a tune does not cost one long frame.
        if (_buffers.size() < PieceCount)
            queue(_buffers.emplace_back(std::make_shared<Buffer>(_context))->name);
        SourceVoice::update(gain, pitch, pan, isPaused);
    }

    bool hasEnded() const override { return ask(AL_BUFFERS_QUEUED) == 0; }

private:
    /// Together, enough to play on through a stall of two seconds.
    static constexpr size_t PieceCount = 8;
    // A piece is a quarter of a second: 11025 frames at 44100 Hz.
    static constexpr int PiecesPerSecond = 4;

    void queue(ALuint buffer) {
        const int frames = _reader->sampleRate() / PiecesPerSecond;
        std::vector<float> samples = _reader->read(frames);
        // An empty read marks the end of the sound, and a loop then goes on from frame 0. The
        // piece before it may be shorter than the rest.
        if (samples.empty() && _loops) {
            _reader->seek(0);
            samples = _reader->read(frames);
        }
        if (samples.empty())
            return;
        fill(buffer, *_reader, samples);
        alSourceQueueBuffers(_source, 1, &buffer);
    }

    std::shared_ptr<Context> _context;
    std::unique_ptr<SoundReader> _reader;
    bool _loops;
};

class OpenAlDevice final : public AudioDevice {
public:
    explicit OpenAlDevice(std::shared_ptr<Context> context) : _context(std::move(context)) {}

    std::unique_ptr<Voice> makeVoice(const AudioClip& clip, bool loops, float fromSeconds) override {
        // The reader is opened before a source is asked for, so a clip that cannot be decoded
        // takes none. The source stays 0 both then and when OpenAL has no more to give.
        std::unique_ptr<SoundReader> reader = clip.decoded ? nullptr : clip.openReader();
        ALuint source = 0;
        if (reader || clip.decoded)
            alGenSources(1, &source);
        if (source == 0)
            return nullptr;
        if (clip.isStreamed()) {
            reader->seek(static_cast<int64_t>(fromSeconds * static_cast<float>(reader->sampleRate())));
            return std::make_unique<StreamedVoice>(source, _context, std::move(reader), loops);
        }
        // The first voice decodes the whole clip and leaves the buffer with it; later voices find
        // it there and need no reader.
        if (reader) {
            const auto buffer = std::make_shared<Buffer>(_context);
            fill(buffer->name, *reader, reader->read(reader->frameCount()));
            clip.decoded = buffer;
        }
        return std::make_unique<WholeVoice>(source, std::static_pointer_cast<Buffer>(clip.decoded), loops, fromSeconds);
    }

    std::vector<float> capture(int frames) override {
        std::vector<float> samples(static_cast<size_t>(frames) * 2);
        alcRenderSamplesSOFT(_context->device, samples.data(), frames);
        return samples;
    }

private:
    std::shared_ptr<Context> _context;
};

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::open(Kind kind) {
    static constexpr ALCint Speakers[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0};
    // A loopback device has no output to take a format from, so the context must be told one. It
    // matches the two floats a frame that capture() makes room for.
    static constexpr ALCint Loopback[] = {ALC_FORMAT_CHANNELS_SOFT,
                                          ALC_STEREO_SOFT,
                                          ALC_FORMAT_TYPE_SOFT,
                                          ALC_FLOAT_SOFT,
                                          ALC_FREQUENCY,
                                          LoopbackRate,
                                          0};
    const bool isLoopback = kind == Kind::Loopback;
    ALCdevice* device = isLoopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (!device)
        return nullptr;
    // The Context owns the device now, so the returns below close it.
    auto context = std::make_shared<Context>(device, isLoopback ? Loopback : Speakers);
    if (!context->context || !alcMakeContextCurrent(context->context))
        return nullptr;
    return std::make_unique<OpenAlDevice>(std::move(context));
}

}  // namespace tide
