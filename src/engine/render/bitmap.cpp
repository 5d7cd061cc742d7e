#include "engine/render/bitmap.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>

namespace tide {
namespace {

// A band of about this many bytes is handed on at a time: small beside an atlas, large enough to send at once.
constexpr size_t BandBytes = 256 << 10;
// What the PNG decoder accepts as a side, at most.
constexpr uint32_t LargestSide = 1 << 24;
constexpr std::array<uint8_t, 8> PngSignature = {137, 80, 78, 71, 13, 10, 26, 10};

uint32_t bigEndian(const uint8_t* bytes) {
    return uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | uint32_t(bytes[3]);
}

/// What a PNG of the kind that decodeRows reads holds: its size, and its compressed rows, which may be cut anywhere
/// into chunks.
struct PngLayout {
    int width = 0;
    int height = 0;
    int channels = 0;
    std::vector<std::span<const uint8_t>> data;
};

std::optional<PngLayout> layoutOf(std::span<const uint8_t> file) {
    if (file.size() < PngSignature.size() || !std::equal(PngSignature.begin(), PngSignature.end(), file.begin()))
        return std::nullopt;
    PngLayout layout;
    for (size_t at = PngSignature.size(); file.size() - at >= 12;) {
        const uint32_t length = bigEndian(&file[at]);
        const std::string_view type(reinterpret_cast<const char*>(&file[at + 4]), 4);
        if (length > file.size() - at - 12)
            return std::nullopt;
        const std::span<const uint8_t> content = file.subspan(at + 8, length);
        at += 12 + size_t(length);
        if (layout.channels == 0) {
            // The header: eight bits a channel, RGB (2) or RGBA (6), deflated, filtered by row, not interlaced.
            if (type != "IHDR" || length != 13 || content[8] != 8 || (content[9] != 2 && content[9] != 6) ||
                content[10] != 0 || content[11] != 0 || content[12] != 0)
                return std::nullopt;
            const uint32_t width = bigEndian(&content[0]);
            const uint32_t height = bigEndian(&content[4]);
            if (width == 0 || height == 0 || width > LargestSide || height > LargestSide)
                return std::nullopt;
            layout = {int(width), int(height), content[9] == 6 ? 4 : 3, {}};
        } else if (type == "IDAT") {
            layout.data.push_back(content);
        } else if (type == "IEND") {
            return layout.data.empty() ? std::nullopt : std::optional(std::move(layout));
        } else if (type == "tRNS" || (type[0] >= 'A' && type[0] <= 'Z')) {
            // A transparent colour, a palette or a chunk it does not know: left to the whole decoder.
            return std::nullopt;
        }
    }
    return std::nullopt;
}

uint8_t paeth(int left, int above, int aboveLeft) {
    const int guess = left + above - aboveLeft;
    const int toLeft = std::abs(guess - left);
    const int toAbove = std::abs(guess - above);
    const int toAboveLeft = std::abs(guess - aboveLeft);
    if (toLeft <= toAbove && toLeft <= toAboveLeft)
        return uint8_t(left);
    return uint8_t(toAbove <= toAboveLeft ? above : aboveLeft);
}

/// Undoes a row's filter in place; `above` is the row before, undone, or zeros for the first.
bool unfilter(uint8_t filter, std::span<uint8_t> row, std::span<const uint8_t> above, size_t pixelBytes) {
    const auto left = [&](size_t at) { return at >= pixelBytes ? row[at - pixelBytes] : 0; };
    const auto aboveLeft = [&](size_t at) { return at >= pixelBytes ? above[at - pixelBytes] : 0; };
    switch (filter) {
        case 0: return true;
        case 1:
            for (size_t at = pixelBytes; at < row.size(); ++at)
                row[at] = uint8_t(row[at] + row[at - pixelBytes]);
            return true;
        case 2:
            for (size_t at = 0; at < row.size(); ++at)
                row[at] = uint8_t(row[at] + above[at]);
            return true;
        case 3:
            for (size_t at = 0; at < row.size(); ++at)
                row[at] = uint8_t(row[at] + ((left(at) + above[at]) >> 1));
            return true;
        case 4:
            for (size_t at = 0; at < row.size(); ++at)
                row[at] = uint8_t(row[at] + paeth(left(at), above[at], aboveLeft(at)));
            return true;
        default: return false;
    }
}

/// Inflates the rows of a PNG one at a time, from the chunks that hold them.
class RowInflater {
public:
    explicit RowInflater(const PngLayout& layout) : _data(layout.data) {}
    RowInflater(const RowInflater&) = delete;
    ~RowInflater() {
        if (_isOpen)
            inflateEnd(&_stream);
    }

    /// Opens the stream; false when its header is not one that a PNG may have.
    bool open() {
        std::array<uint8_t, 2> header{};
        for (uint8_t& byte : header) {
            if (!nextInput())
                return false;
            byte = *_stream.next_in++;
            --_stream.avail_in;
        }
        // Deflate, a window of at most 32 KB, the check bits right, no preset dictionary.
        if ((header[0] & 15) != 8 || (header[0] >> 4) > 7 || (header[0] << 8 | header[1]) % 31 != 0 ||
            (header[1] & 32) != 0)
            return false;
        _isOpen = inflateInit2(&_stream, -MAX_WBITS) == Z_OK;
        return _isOpen;
    }

    /// Fills `row` whole, or answers false.
    bool read(std::span<uint8_t> row) {
        _stream.next_out = row.data();
        _stream.avail_out = uInt(row.size());
        while (_stream.avail_out > 0) {
            if (!nextInput() || _isEnded)
                return false;
            const int result = inflate(&_stream, Z_NO_FLUSH);
            _isEnded = result == Z_STREAM_END;
            if (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR)
                return false;
        }
        return true;
    }

private:
    /// Makes input ready, from the next chunk once the last is used up; false when there is none.
    bool nextInput() {
        while (_stream.avail_in == 0) {
            if (_next == _data.size())
                return false;
            const std::span<const uint8_t> chunk = _data[_next++];
            _stream.next_in = const_cast<Bytef*>(chunk.data());
            _stream.avail_in = uInt(chunk.size());
        }
        return true;
    }

    const std::vector<std::span<const uint8_t>>& _data;
    size_t _next = 0;
    z_stream _stream{};
    bool _isOpen = false;
    bool _isEnded = false;
};

}  // namespace

Bitmap::Bitmap(int width, int height, Rgba8 fill)
    : width(width), height(height), pixels(size_t(width) * size_t(height), fill) {}

std::optional<Bitmap> Bitmap::decode(std::span<const uint8_t> file) {
    // A PNG of the kind that the baker writes goes into place a band of rows at a time: the picture is then held once,
    // where the whole decoder held its inflated rows and its own pixels, and those were copied here besides (the
    // advert card's sea, 13 MB, came to some 35 MB at once, at the top of the game's peak).
    if (const std::optional<Size> size = measure(file); size && size->width > 0 && size->height > 0) {
        const size_t count = size_t(size->width) * size_t(size->height);
        Bitmap bitmap;
        const RowsRead read = decodeRows(file, [&](int, std::span<Rgba8> rows) {
            if (bitmap.pixels.empty())
                bitmap.pixels.reserve(count);
            bitmap.pixels.insert(bitmap.pixels.end(), rows.begin(), rows.end());
        });
        if (read == RowsRead::Done && bitmap.pixels.size() == count) {
            bitmap.width = size->width;
            bitmap.height = size->height;
            return bitmap;
        }
    }
    const std::optional<Decoded> decoded = decodeWhole(file);
    if (!decoded)
        return std::nullopt;
    Bitmap bitmap;
    bitmap.width = decoded->size.width;
    bitmap.height = decoded->size.height;
    bitmap.pixels.assign(decoded->pixels().begin(), decoded->pixels().end());
    return bitmap;
}

std::optional<Bitmap::Decoded> Bitmap::decodeInPlace(std::span<const uint8_t> file) {
    // A PNG of the kind that the baker writes goes into place a band of rows at a time, as in `decode`: the whole
    // decoder held its inflated rows beside its pixels, twice an atlas (31 MB for home's stage board) on each of the
    // picture decoder's threads as a screen's atlases come back.
    if (const std::optional<Size> size = measure(file); size && size->width > 0 && size->height > 0) {
        const size_t count = size_t(size->width) * size_t(size->height);
        Decoded decoded{*size, {static_cast<Rgba8*>(std::malloc(count * sizeof(Rgba8))), std::free}};
        size_t filled = 0;
        const RowsRead read = !decoded.memory ? RowsRead::NotSuch : decodeRows(file, [&](int, std::span<Rgba8> rows) {
            const size_t taken = std::min(rows.size(), count - filled);
            std::memcpy(decoded.memory.get() + filled, rows.data(), taken * sizeof(Rgba8));
            filled += taken;
        });
        if (read == RowsRead::Done && filled == count)
            return decoded;
    }
    return decodeWhole(file);
}

std::optional<Bitmap::Decoded> Bitmap::decodeBlock(std::span<const uint8_t> file, Block block) {
    const std::optional<Size> size = measure(file);
    if (!size || block.x < 0 || block.y < 0 || block.width <= 0 || block.height <= 0 ||
        block.x + block.width > size->width || block.y + block.height > size->height)
        return std::nullopt;
    const auto blockWidth = size_t(block.width);
    Decoded decoded{{block.width, block.height},
                    {static_cast<Rgba8*>(std::malloc(blockWidth * size_t(block.height) * sizeof(Rgba8))), std::free}};
    if (!decoded.memory)
        return std::nullopt;
    // Copies the block's part of whole rows of the picture that begin at `firstRow`.
    const auto copyRows = [&](int firstRow, std::span<const Rgba8> rows) {
        const int from = std::max(firstRow, block.y);
        const int to = std::min(firstRow + int(rows.size() / size_t(size->width)), block.y + block.height);
        for (int row = from; row < to; ++row)
            std::copy_n(&rows[size_t(row - firstRow) * size_t(size->width) + size_t(block.x)], blockWidth,
                        decoded.memory.get() + size_t(row - block.y) * blockWidth);
    };
    const RowsRead read = decodeRows(
        file, [&](int firstRow, std::span<Rgba8> rows) { copyRows(firstRow, rows); }, block.y + block.height);
    if (read == RowsRead::Done)
        return decoded;
    if (read == RowsRead::Damaged)
        return std::nullopt;
    const std::optional<Decoded> whole = decodeWhole(file);
    if (!whole || whole->size.width != size->width || whole->size.height != size->height)
        return std::nullopt;
    copyRows(0, whole->pixels());
    return decoded;
}

std::optional<Bitmap::Decoded> Bitmap::decodeWhole(std::span<const uint8_t> file) {
    Decoded decoded;
    decoded.memory = {reinterpret_cast<Rgba8*>(stbi_load_from_memory(file.data(), int(file.size()), &decoded.size.width,
                                                                     &decoded.size.height, nullptr, STBI_rgb_alpha)),
                      stbi_image_free};
    if (!decoded.memory)
        return std::nullopt;
    return decoded;
}

Bitmap::RowsRead Bitmap::decodeRows(std::span<const uint8_t> file, const RowBand& band, int rowsWanted) {
    const std::optional<PngLayout> layout = layoutOf(file);
    if (!layout)
        return RowsRead::NotSuch;
    RowInflater inflater(*layout);
    if (!inflater.open())
        return RowsRead::NotSuch;

    const size_t width = size_t(layout->width);
    const size_t pixelBytes = size_t(layout->channels);
    const int bandRows = int(std::clamp<size_t>(BandBytes / (width * sizeof(Rgba8)), 1, size_t(layout->height)));
    std::vector<uint8_t> filtered(1 + width * pixelBytes);
    std::vector<uint8_t> above(width * pixelBytes);
    std::vector<Rgba8> rows(width * size_t(bandRows));
    const int lastRow = std::clamp(rowsWanted, 0, layout->height);
    for (int first = 0; first < lastRow; first += bandRows) {
        const int count = std::min(bandRows, lastRow - first);
        for (int inBand = 0; inBand < count; ++inBand) {
            const std::span<uint8_t> row = std::span(filtered).subspan(1);
            if (!inflater.read(filtered) || !unfilter(filtered[0], row, above, pixelBytes))
                return RowsRead::Damaged;
            Rgba8* to = &rows[size_t(inBand) * width];
            if (pixelBytes == 4)
                std::memcpy(to, row.data(), row.size());
            else
                for (size_t x = 0; x < width; ++x)
                    to[x] = {row[3 * x], row[3 * x + 1], row[3 * x + 2], UINT8_MAX};
            std::ranges::copy(row, above.begin());
        }
        band(first, std::span(rows).first(width * size_t(count)));
    }
    return RowsRead::Done;
}

void premultiply(std::span<Rgba8> pixels) {
    for (Rgba8& pixel : pixels) {
        const unsigned alpha = pixel.a;
        if (alpha == UINT8_MAX)
            continue;
        const auto times = [&](uint8_t channel) { return uint8_t((channel * alpha + UINT8_MAX / 2) / UINT8_MAX); };
        pixel = {times(pixel.r), times(pixel.g), times(pixel.b), pixel.a};
    }
}

std::optional<Bitmap::Size> Bitmap::measure(std::span<const uint8_t> file) {
    Size size;
    if (!stbi_info_from_memory(file.data(), int(file.size()), &size.width, &size.height, nullptr))
        return std::nullopt;
    return size;
}

std::vector<uint8_t> Bitmap::encodePng() const {
    std::vector<uint8_t> file;
    const auto append = [](void* context, void* data, int size) {
        auto& out = *static_cast<std::vector<uint8_t>*>(context);
        const auto* first = static_cast<const uint8_t*>(data);
        out.insert(out.end(), first, first + size);
    };
    stbi_write_png_to_func(append, &file, width, height, STBI_rgb_alpha, pixels.data(), 0);
    return file;
}

bool Bitmap::savePng(const std::string& path) const {
    const std::vector<uint8_t> file = encodePng();
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
    out.close();
    return !file.empty() && !out.fail();
}

std::span<const uint8_t> Bitmap::bytes() const {
    return {reinterpret_cast<const uint8_t*>(pixels.data()), pixels.size() * sizeof(Rgba8)};
}

}  // namespace tide
