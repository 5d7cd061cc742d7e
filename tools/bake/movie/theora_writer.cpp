/*
 * Turns a run of painted pictures into an Ogg Theora file held in memory. Picture 0 is fetched
 * first, since its size sets up both the encoder and the planes. The header packets go into the
 * file ahead of the frames; then each picture is converted into one reused set of planes, given to
 * the encoder, and its packets are drained before the next picture is asked for. If the encoder
 * cannot be made or turns down a frame, the partial file is dropped.
 */
#include "bake/movie/theora_writer.h"

#include <theora/theoraenc.h>

#include <array>
#include <memory>

namespace tide::bake {
namespace {

using painting::Grid;
using painting::Paint;

/// Out of 63. Lower, and soft water breaks into blocks and the loop's key frame shows as a blink.
constexpr int Quality = 52;

/// A picture as the three planes of 4:2:0 Y'CbCr (BT.601, studio range).
class Planes {
public:
    Planes(int width, int height) : _luma(width, height), _blue(width / 2, height / 2), _red(width / 2, height / 2) {}

    std::array<th_img_plane, 3> fill(const Grid<Paint>& picture) {
        // Each chroma sample covers 2 by 2 pixels, and `corner` walks them as (0,0), (1,0), (0,1),
        // (1,1), so luma is written at full size while the block's average gathers.
        _blue.forEach([&](int column, int row) {
            Paint sum{};
            for (int corner = 0; corner < 4; ++corner) {
                const int x = column * 2 + corner % 2;
                const int y = row * 2 + corner / 2;
                const Paint color = clamped(picture.at(x, y));
                // White gives 16.5 + 219 = 235.5, cut to 235, and black gives 16: the extra half
                // turns the cast's truncation into rounding.
                _luma.at(x, y) =
                    static_cast<uint8_t>(16.5f + 65.481f * color[0] + 128.553f * color[1] + 24.966f * color[2]);
                sum += color * 0.25f;
            }
            _blue.at(column, row) = static_cast<uint8_t>(128.5f - 37.797f * sum[0] - 74.203f * sum[1] + 112 * sum[2]);
            _red.at(column, row) = static_cast<uint8_t>(128.5f + 112 * sum[0] - 93.786f * sum[1] - 18.214f * sum[2]);
        });
        return {planeOf(_luma), planeOf(_blue), planeOf(_red)};
    }

private:
    static Paint clamped(Paint color) {
        color = color < painting::White ? color : painting::White;
        return color > Paint{} ? color : Paint{};
    }
    // The plane borrows the grid's memory, so its content lasts only until the next fill. Rows lie
    // end to end, hence a stride equal to the width.
    static th_img_plane planeOf(Grid<uint8_t>& grid) {
        return {grid.width(), grid.height(), grid.width(), &grid.at(0, 0)};
    }

    Grid<uint8_t> _luma;
    Grid<uint8_t> _blue;
    Grid<uint8_t> _red;
};

class OggFile {
public:
    OggFile() { ogg_stream_init(&_stream, 1); }
    ~OggFile() { ogg_stream_clear(&_stream); }
    OggFile(const OggFile&) = delete;
    OggFile& operator=(const OggFile&) = delete;

    /// Every packet ends a page, which is more than the headers ask for and costs a few bytes a frame.
    void add(ogg_packet& packet) {
        ogg_stream_packetin(&_stream, &packet);
        ogg_page page;
        // A page points into the stream's own buffers, so it is copied out before the next call. A
        // large packet can take several pages.
        while (ogg_stream_flush(&_stream, &page) != 0) {
            bytes.insert(bytes.end(), page.header, page.header + page.header_len);
            bytes.insert(bytes.end(), page.body, page.body + page.body_len);
        }
    }

    std::vector<uint8_t> bytes;

private:
    ogg_stream_state _stream{};
};

using Encoder = std::unique_ptr<th_enc_ctx, decltype(&th_encode_free)>;

Encoder makeEncoder(int width, int height, int framesPerSecond) {
    th_info info;
    th_info_init(&info);
    info.frame_width = info.pic_width = static_cast<uint32_t>(width);
    info.frame_height = info.pic_height = static_cast<uint32_t>(height);
    info.fps_numerator = static_cast<uint32_t>(framesPerSecond);
    info.fps_denominator = info.aspect_numerator = info.aspect_denominator = 1;
    info.pixel_fmt = TH_PF_420;
    info.quality = Quality;
    // Lets key frames lie up to 1 << 8 = 256 frames apart.
    info.keyframe_granule_shift = 8;
    Encoder encoder(th_encode_alloc(&info), th_encode_free);
    if (encoder) {
        int fastest = 0;
        th_encode_ctl(encoder.get(), TH_ENCCTL_GET_SPLEVEL_MAX, &fastest, sizeof fastest);
        th_encode_ctl(encoder.get(), TH_ENCCTL_SET_SPLEVEL, &fastest, sizeof fastest);
    }
    return encoder;
}

}  // namespace

std::vector<uint8_t> encodeTheora(int frameCount, int framesPerSecond,
                                  const std::function<const Grid<Paint>&(int frame)>& pictureOf) {
    // Frame 0 uses this reference again, and no other picture is asked for until it is encoded, so
    // `pictureOf` may repaint a single buffer.
    const Grid<Paint>& first = pictureOf(0);
    const Encoder encoder = makeEncoder(first.width(), first.height(), framesPerSecond);
    if (!encoder)
        return {};

    OggFile file;
    ogg_packet packet;
    th_comment comment;
    th_comment_init(&comment);
    while (th_encode_flushheader(encoder.get(), &comment, &packet) > 0)
        file.add(packet);
    th_comment_clear(&comment);

    Planes planes(first.width(), first.height());
    for (int frame = 0; frame < frameCount; ++frame) {
        if (th_encode_ycbcr_in(encoder.get(), planes.fill(frame == 0 ? first : pictureOf(frame)).data()) != 0)
            return {};
        // The flag on the last frame makes the encoder mark its packet as the end of the stream.
        while (th_encode_packetout(encoder.get(), frame == frameCount - 1, &packet) > 0)
            file.add(packet);
    }
    // A member is not moved out by a plain return; without the move the whole file would be
    // copied.
    return std::move(file.bytes);
}

}  // namespace tide::bake
