/*
 * Decodes and encodes sound in memory through libsndfile, and works out the shape of an Ogg Vorbis
 * file from its pages alone. MemoryFile stands in for a file by giving libsndfile callbacks over a
 * byte vector: SoundReader reads through one, and encodeVorbis() writes through one and takes its
 * bytes. readVorbisShape() uses neither, only pageAt() on the raw bytes.
 */
#include "engine/audio/sound_file.h"

#include <sndfile.h>

#include <algorithm>
#include <utility>

namespace tide {
namespace {

/// Bytes that libsndfile uses as its file.
class MemoryFile {
public:
    MemoryFile() = default;
    // libsndfile holds this object's address while the file is open, so the object must stay where
    // it is.
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;
    ~MemoryFile() { close(); }

    bool open(int mode, SF_INFO& info) {
        // The callbacks stand in the order of SF_VIRTUAL_IO's fields.
        SF_VIRTUAL_IO calls{length, seek, read, write, tell};
        handle = sf_open_virtual(&calls, mode, &info, this);
        return handle != nullptr;
    }
    // The handle is cleared, so the destructor does nothing after an earlier close().
    void close() {
        if (handle)
            sf_close(std::exchange(handle, nullptr));
    }

    SNDFILE* handle = nullptr;
    // The file's bytes when reading. When it is null, `written` is the file.
    std::shared_ptr<const std::vector<uint8_t>> source;
    std::vector<uint8_t> written;

private:
    static MemoryFile& of(void* user) { return *static_cast<MemoryFile*>(user); }
    const std::vector<uint8_t>& bytes() const { return source ? *source : written; }

    static sf_count_t length(void* user) { return std::ssize(of(user).bytes()); }
    static sf_count_t tell(void* user) { return of(user)._position; }
    static sf_count_t seek(sf_count_t offset, int whence, void* user) {
        const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? tell(user) : length(user);
        // Keeps the position within the bytes, which read() and write() count on when they copy
        // from it or to it.
        return of(user)._position = std::clamp<sf_count_t>(origin + offset, 0, length(user));
    }
    static sf_count_t read(void* to, sf_count_t count, void* user) {
        // A read at the end is cut short, and one past the last byte gives 0.
        count = std::min(count, length(user) - tell(user));
        std::copy_n(of(user).bytes().begin() + tell(user), count, static_cast<uint8_t*>(to));
        of(user)._position += count;
        return count;
    }
    static sf_count_t write(const void* from, sf_count_t count, void* user) {
        MemoryFile& file = of(user);
        // Makes room before the copy, and never shrinks the file. With 100 bytes, writing 20 at
        // position 90 grows it to 110, while writing 20 at 0 leaves it at 100.
        file.written.resize(static_cast<size_t>(std::max(length(user), file._position + count)));
        std::copy_n(static_cast<const uint8_t*>(from), count, file.written.begin() + file._position);
        file._position += count;
        return count;
    }

    sf_count_t _position = 0;
};

/// An Ogg page's header: the capture pattern, the version, the kind, the granule, the stream, the page's number, its
/// checksum and its table of segments, whose lengths add up to the page's body.
constexpr size_t PageHeader = 27;
constexpr uint8_t OggVersion = 0;
/// The granule of a page on which no packet ends.
constexpr int64_t NoGranule = -1;

// Starts from the last byte, which weighs most: 44 AC 00 00 in hexadecimal gives AC44, or 44100.
// The caller must have checked that the bytes are there.
uint64_t littleEndian(std::span<const uint8_t> bytes, size_t at, size_t count) {
    uint64_t value = 0;
    for (size_t index = count; index-- > 0;)
        value = value << 8 | bytes[at + index];
    return value;
}

/// The page that begins at `at`, if one does and the file holds all of it.
struct Page {
    uint32_t stream = 0;
    int64_t granule = 0;
    size_t bodyAt = 0;
    size_t bodySize = 0;
};

std::optional<Page> pageAt(std::span<const uint8_t> file, size_t at) {
    constexpr uint8_t Capture[] = {'O', 'g', 'g', 'S'};
    if (at + PageHeader > file.size() || !std::equal(std::begin(Capture), std::end(Capture), file.begin() + at) ||
        file[at + 4] != OggVersion)
        return std::nullopt;
    // The table has one byte for each segment, and it must lie within the file before the lengths
    // are added up. Segments of 255, 255 and 40 make a body of 550 bytes.
    const size_t segments = file[at + 26];
    if (at + PageHeader + segments > file.size())
        return std::nullopt;
    Page page;
    // Eight bytes of FF turn into -1 here, which is NoGranule.
    page.granule = static_cast<int64_t>(littleEndian(file, at + 6, 8));
    page.stream = static_cast<uint32_t>(littleEndian(file, at + 14, 4));
    page.bodyAt = at + PageHeader + segments;
    for (size_t segment = 0; segment < segments; ++segment)
        page.bodySize += file[at + PageHeader + segment];
    if (page.bodyAt + page.bodySize > file.size())
        return std::nullopt;
    return page;
}

}  // namespace

std::optional<SoundShape> readVorbisShape(std::span<const uint8_t> file) {
    // The first page holds the identification header alone: its kind, "vorbis", the version, the channels and the
    // rate.
    constexpr uint8_t Identification[] = {1, 'v', 'o', 'r', 'b', 'i', 's'};
    constexpr size_t IdentificationSize = 30;
    const std::optional<Page> first = pageAt(file, 0);
    // The size comes first, as the fields read here and below reach up to byte 15 of the body: the
    // version at 7, the channels at 11 and the rate at 12.
    if (!first || first->bodySize < IdentificationSize ||
        !std::equal(std::begin(Identification), std::end(Identification), file.begin() + first->bodyAt) ||
        littleEndian(file, first->bodyAt + 7, 4) != 0)
        return std::nullopt;
    SoundShape shape;
    shape.channels = file[first->bodyAt + 11];
    shape.sampleRate = static_cast<int>(littleEndian(file, first->bodyAt + 12, 4));
    // A rate too large for an int has turned negative in the cast, and is refused here as well.
    if (shape.channels < 1 || shape.channels > 2 || shape.sampleRate <= 0)
        return std::nullopt;
    // The last whole page of the stream on which a packet ends counts the frames of all of it.
    for (size_t at = file.size() >= PageHeader ? file.size() - PageHeader + 1 : 0; at-- > first->bodyAt;) {
        // The search goes backwards from the last place where a header fits, byte 73 of a 100-byte
        // file, so the first match is the last page. A page that the file's end cuts off is passed
        // over.
        const std::optional<Page> page = pageAt(file, at);
        if (page && page->stream == first->stream && page->granule != NoGranule) {
            shape.frameCount = page->granule;
            break;
        }
    }
    // Still 0 when no page matched.
    if (shape.frameCount <= 0)
        return std::nullopt;
    return shape;
}

struct SoundReader::Stream : MemoryFile {};

// Defined here because deleting _stream needs the whole of Stream, which the header only declares.
SoundReader::~SoundReader() = default;

std::unique_ptr<SoundReader> SoundReader::open(std::shared_ptr<const std::vector<uint8_t>> file) {
    auto reader = std::make_unique<SoundReader>();
    reader->_stream = std::make_unique<Stream>();
    // Set before open(), since libsndfile already reads the header there. The reader shares the
    // bytes and keeps them alive.
    reader->_stream->source = std::move(file);
    SF_INFO info{};
    if (!reader->_stream->open(SFM_READ, info) || info.channels > 2 || info.frames <= 0 || info.frames == SF_COUNT_MAX)
        return nullptr;
    reader->_channels = info.channels;
    reader->_sampleRate = info.samplerate;
    reader->_frameCount = info.frames;
    return reader;
}

void SoundReader::seek(int64_t frame) {
    sf_seek(_stream->handle, frame, SEEK_SET);
}

std::vector<float> SoundReader::read(int64_t frames) {
    std::vector<float> samples(static_cast<size_t>(frames * _channels));
    // libsndfile counts in frames, the vector in floats. If 11025 stereo frames are asked for and
    // 300 are left, 22050 floats shrink to 600; at the end the vector is empty, which a streamed
    // voice takes as its sign to loop or stop.
    samples.resize(static_cast<size_t>(sf_readf_float(_stream->handle, samples.data(), frames) * _channels));
    return samples;
}

std::vector<uint8_t> encodeVorbis(std::span<const float> samples, int channels, int sampleRate) {
    SF_INFO info{};
    info.channels = channels;
    info.samplerate = sampleRate;
    info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    MemoryFile file;
    if (!file.open(SFM_WRITE, info))
        return {};
    // In pieces: the encoder puts each write on the stack.
    constexpr size_t Piece = 8192;
    // Counts floats, not frames: 20000 go out as 8192, 8192 and 3616. The piece is even, so it
    // never splits a stereo frame.
    for (size_t start = 0; start < samples.size(); start += Piece)
        sf_write_float(file.handle, &samples[start], static_cast<sf_count_t>(std::min(Piece, samples.size() - start)));
    // Closing makes libsndfile write the rest of the file, so `written` is complete only after it.
    file.close();
    return std::move(file.written);
}

}  // namespace tide
