/*
 * Decodes the Theora video of an Ogg file held in memory, either to RGBA or to a brightness plane
 * followed by paired colour samples. Opening splits the file into packets and takes the headers
 * off, so that a packet's index is its frame's number. Both ways of decoding go through decodeTo,
 * which brings the movie's one decoder to the frame asked for, and then read the picture from it.
 * Since that decoder carries its state from call to call, frames asked for in order cost least.
 * planesToRgba works on packed planes alone and shares the colour tables.
 */
#include "engine/video/movie_file.h"

#include <theora/theoradec.h>

#include <array>
#include <cstring>
#include <optional>

namespace tide {
namespace {

/// Larger pictures are taken for damage.
constexpr uint32_t LongestSide = 8192;

/// The packets of the file's Theora stream; any other stream is passed over.
std::vector<Bytes> readPackets(ByteView file) {
    constexpr std::string_view Signature = "\x80theora";
    ogg_sync_state pages;
    ogg_sync_init(&pages);
    std::ranges::copy(file, ogg_sync_buffer(&pages, std::ssize(file) + 1));
    ogg_sync_wrote(&pages, std::ssize(file));

    std::vector<Bytes> packets;
    std::optional<ogg_stream_state> stream;
    ogg_page page;
    // Any result but 1 ends the reading, whether the data has run out or has a gap; the packets
    // found so far are kept.
    while (ogg_sync_pageout(&pages, &page) == 1) {
        if (!stream && asText(ByteView(page.body, static_cast<size_t>(page.body_len))).starts_with(Signature))
            ogg_stream_init(&stream.emplace(), ogg_page_serialno(&page));
        // The first page that opens with the signature fixes the stream's serial number.
        // ogg_stream_pagein refuses pages with another number, which is how sound and other tracks
        // drop out.
        if (!stream || ogg_stream_pagein(&*stream, &page) != 0)
            continue;
        // A packet points into the stream's own buffer, which later pages reuse, so its bytes are
        // copied out at once.
        for (ogg_packet packet; ogg_stream_packetout(&*stream, &packet) == 1;)
            packets.emplace_back(packet.packet, packet.packet + packet.bytes);
    }
    if (stream)
        ogg_stream_clear(&*stream);
    ogg_sync_clear(&pages);
    return packets;
}

// The packet only points at the bytes, so they must outlive it. The position of -1 means unknown,
// and the first header alone is marked as the start of the stream.
ogg_packet packetOf(Bytes& bytes, bool isFirst = false) {
    return {bytes.data(), std::ssize(bytes), isFirst, 0, -1, 0};
}

/// BT.601 in the studio range, by tables: a frame is a million pixels, and the CPU may be drawing them too.
class ColorTables {
public:
    constexpr ColorTables() {
        for (int value = 0; value < 256; ++value) {
            // The factor 298 / 256 stretches the studio range to the full one: 16 gives Margin + 0
            // and 235 gives Margin + 255.
            _luma[value] = Margin + (298 * (value - 16) + 128) / 256;
            _redFromCr[value] = 409 * (value - 128) / 256;
            _greenFromCr[value] = -208 * (value - 128) / 256;
            _greenFromCb[value] = -100 * (value - 128) / 256;
            _blueFromCb[value] = 516 * (value - 128) / 256;
        }
        for (int value = 0; value < std::ssize(_clamped); ++value)
            _clamped[value] = static_cast<uint8_t>(std::clamp(value - Margin, 0, 255));
    }

    /// `shift` is 1 where two pixels share their colour samples, else 0.
    void convertRow(const uint8_t* y, const uint8_t* cb, const uint8_t* cr, int from, int to, int shift,
                    uint8_t* rgba) const {
        for (int x = from; x < to; ++x, rgba += 4) {
            // Points into the clamping table at this pixel's brightness. The colour offsets, which
            // may be negative, then step from there to each channel's clamped value, so no channel
            // needs a comparison.
            const uint8_t* shade = &_clamped[_luma[y[x]]];
            const int blue = cb[x >> shift];
            const int red = cr[x >> shift];
            const std::array<uint8_t, 4> pixel{shade[_redFromCr[red]], shade[_greenFromCr[red] + _greenFromCb[blue]],
                                               shade[_blueFromCb[blue]], 255};
            std::memcpy(rgba, pixel.data(), pixel.size());
        }
    }

private:
    // Room on each side for sums outside 0 to 255. Blue goes furthest: 300 - 18 - 258 = 24 at the
    // low end and 300 + 278 + 255 = 833 at the high end, both within the table's 856 entries.
    static constexpr int Margin = 300;

    std::array<int, 256> _luma{};
    std::array<int, 256> _redFromCr{};
    std::array<int, 256> _greenFromCr{};
    std::array<int, 256> _greenFromCb{};
    std::array<int, 256> _blueFromCb{};
    std::array<uint8_t, 256 + 2 * Margin> _clamped{};
};

constexpr ColorTables Tables;

void convertPicture(const th_info& format, const th_ycbcr_buffer& planes, uint8_t* rgba) {
    // Colour planes are full size in 4:4:4, half as wide in 4:2:2, and half as high as well in
    // 4:2:0. The picture's offset is added before halving: with pic_y at 3, the first row reads
    // brightness row 3 and, in 4:2:0, colour row 1.
    const int shiftX = format.pixel_fmt == TH_PF_444 ? 0 : 1;
    const int shiftY = format.pixel_fmt == TH_PF_420 ? 1 : 0;
    const auto left = static_cast<int>(format.pic_x);
    const auto rowOf = [&](int plane, int row) { return planes[plane].data + ptrdiff_t{planes[plane].stride} * row; };
    for (uint32_t row = 0; row < format.pic_height; ++row) {
        const auto y = static_cast<int>(format.pic_y + row);
        Tables.convertRow(rowOf(0, y), rowOf(1, y >> shiftY), rowOf(2, y >> shiftY), left,
                          left + static_cast<int>(format.pic_width), shiftX, rgba + size_t{row} * format.pic_width * 4);
    }
}

// Rounds up, so that the last column or row of an odd side keeps its colour sample: 5 gives 3.
size_t halved(int side) {
    return static_cast<size_t>(side + 1) / 2;
}

}  // namespace

struct MovieFile::Stream {
    Stream() { th_info_init(&format); }
    Stream(const Stream&) = delete;
    ~Stream() {
        th_decode_free(decoder);
        th_setup_free(setup);
    }

    /// Takes the three headers off the front of the packets, which leaves one packet for each frame.
    bool readHeaders() {
        constexpr size_t HeaderCount = 3;
        // More than the three headers must be there, so a movie that opens has at least one frame.
        bool isSound = frames.size() > HeaderCount;
        th_comment comment;
        th_comment_init(&comment);
        for (size_t index = 0; index < HeaderCount && isSound; ++index) {
            ogg_packet packet = packetOf(frames[index], index == 0);
            // A header gives a positive result; 0 means that picture data has come too early, and
            // counts as failure like an error does.
            isSound = th_decode_headerin(&format, &comment, &setup, &packet) > 0;
        }
        th_comment_clear(&comment);
        if (isSound)
            frames.erase(frames.begin(), frames.begin() + HeaderCount);
        return isSound && std::max(format.frame_width, format.frame_height) <= LongestSide;
    }

    th_info format;
    th_setup_info* setup = nullptr;
    th_dec_ctx* decoder = nullptr;
    std::vector<Bytes> frames;
};

MovieFile::MovieFile() : _stream(std::make_unique<Stream>()) {}
MovieFile::~MovieFile() = default;

std::unique_ptr<MovieFile> MovieFile::open(ByteView file) {
    auto movie = std::make_unique<MovieFile>();
    Stream& stream = *movie->_stream;
    stream.frames = readPackets(file);
    if (!stream.readHeaders())
        return nullptr;
    const th_info& format = stream.format;
    // Planes are offered only for 4:2:0 with even offsets. With an odd offset the picture would
    // begin in the middle of a two by two block, and its colour samples could not be copied as
    // they stand.
    movie->_info = {static_cast<int>(format.pic_width),
                    static_cast<int>(format.pic_height),
                    static_cast<int>(stream.frames.size()),
                    format.fps_numerator,
                    format.fps_denominator,
                    format.pixel_fmt == TH_PF_420 && format.pic_x % 2 == 0 && format.pic_y % 2 == 0};
    return movie;
}

size_t MovieFile::planesSize(int width, int height) {
    // One byte of brightness for each pixel, then two of colour for each two by two block: 5 x 3
    // pixels take 15 + 2 * 3 * 2 = 27 bytes.
    return static_cast<size_t>(width) * static_cast<size_t>(height) + 2 * halved(width) * halved(height);
}

void MovieFile::planesToRgba(std::span<const uint8_t> planes, int width, int height, std::span<uint8_t> rgba) {
    const size_t columns = halved(width);
    const uint8_t* colors = planes.data() + static_cast<size_t>(width) * static_cast<size_t>(height);
    std::vector<uint8_t> blue(columns);
    std::vector<uint8_t> red(columns);
    for (size_t row = 0; row < static_cast<size_t>(height); ++row) {
        // The division comes first and drops the odd row, so rows 0 and 1 share the first row of
        // pairs, and rows 2 and 3 the second.
        const uint8_t* pairs = colors + row / 2 * columns * 2;
        for (size_t column = 0; column < columns; ++column) {
            blue[column] = pairs[column * 2];
            red[column] = pairs[column * 2 + 1];
        }
        Tables.convertRow(planes.data() + row * static_cast<size_t>(width), blue.data(), red.data(), 0, width, 1,
                          rgba.data() + row * static_cast<size_t>(width) * 4);
    }
}

bool MovieFile::decodeTo(int frame) {
    Stream& stream = *_stream;
    if (!stream.decoder)
        stream.decoder = th_decode_alloc(&stream.format, stream.setup);
    if (!stream.decoder || frame < 0 || frame >= _info.frameCount)
        return false;

    const auto packetAt = [&](int index) { return packetOf(stream.frames[static_cast<size_t>(index)]); };
    int first = frame;
    // Most frames build on earlier ones, so this walks back to the first packet that must be
    // decoded: the one after the last decoded, a key frame, or frame 0. After frame 10, asking for
    // 12 starts at 11 unless 12 is a key frame. Asking for 5, or for 10 again, goes back to a key
    // frame or the start.
    for (; first > 0 && first != _lastDecoded + 1; --first) {
        if (ogg_packet packet = packetAt(first); th_packet_iskeyframe(&packet) == 1)
            break;
    }
    // Forgotten until the loop is through: after a failure half way, the next call starts from a
    // key frame or frame 0, not from a half-advanced decoder.
    _lastDecoded = -1;
    for (int index = first; index <= frame; ++index) {
        // A positive result stands for a repeated frame, which is no failure.
        if (const ogg_packet packet = packetAt(index); th_decode_packetin(stream.decoder, &packet, nullptr) < 0)
            return false;
    }
    _lastDecoded = frame;
    return true;
}

bool MovieFile::decode(int frame, std::span<uint8_t> rgba) {
    // The size is compared first, so a buffer that is too small leaves the decoder where it was.
    if (std::ssize(rgba) < _info.width * _info.height * 4 || !decodeTo(frame))
        return false;
    th_ycbcr_buffer planes;
    th_decode_ycbcr_out(_stream->decoder, planes);
    convertPicture(_stream->format, planes, rgba.data());
    return true;
}

bool MovieFile::decodePlanes(int frame, std::span<uint8_t> planes) {
    if (!_info.hasPlanes || planes.size() < planesSize(_info.width, _info.height) || !decodeTo(frame))
        return false;
    th_ycbcr_buffer decoded;
    // This fills in pointers to the decoder's own memory, so the rows are copied out before
    // another packet goes in.
    th_decode_ycbcr_out(_stream->decoder, decoded);
    const th_info& format = _stream->format;
    const auto width = static_cast<size_t>(_info.width);
    const auto height = static_cast<size_t>(_info.height);
    uint8_t* to = planes.data();
    const auto rowOf = [&](int plane, size_t row, size_t left) {
        return decoded[plane].data + static_cast<ptrdiff_t>(decoded[plane].stride) * static_cast<ptrdiff_t>(row) +
               static_cast<ptrdiff_t>(left);
    };
    for (size_t row = 0; row < height; ++row, to += width)
        std::memcpy(to, rowOf(0, format.pic_y + row, format.pic_x), width);
    // Blue and red side by side, a pair for each two by two pixels, as the graphics device reads them.
    const size_t columns = halved(_info.width);
    for (size_t row = 0; row < halved(_info.height); ++row) {
        // hasPlanes has made sure that both offsets are even, so halving them loses nothing.
        const uint8_t* blue = rowOf(1, format.pic_y / 2 + row, format.pic_x / 2);
        const uint8_t* red = rowOf(2, format.pic_y / 2 + row, format.pic_x / 2);
        for (size_t column = 0; column < columns; ++column, to += 2) {
            to[0] = blue[column];
            to[1] = red[column];
        }
    }
    return true;
}

}  // namespace tide
