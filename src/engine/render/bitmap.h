#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tide {

/// A colour in four bytes, with straight alpha.
struct Rgba8 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    bool operator==(const Rgba8&) const = default;
};

/// A picture in main memory, top row first.
struct Bitmap {
    struct Size {
        int width = 0;
        int height = 0;
    };

    int width = 0;
    int height = 0;
    std::vector<Rgba8> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Rgba8 fill = {});

    /// Pixels in the memory that the decoder left them in, top row first, freed with them.
    struct Decoded {
        Size size;
        std::unique_ptr<Rgba8, void (*)(void*)> memory{nullptr, nullptr};

        std::span<Rgba8> pixels() const { return {memory.get(), size_t(size.width) * size_t(size.height)}; }
    };

    /// Reads a PNG or JPEG; nothing when the bytes are not one. A PNG of the kind that `decodeRows` reads goes straight
    /// into the Bitmap's pixels, so that only they are held while it is read.
    static std::optional<Bitmap> decode(std::span<const uint8_t> file);
    /// The same, keeping the pixels where the decoder left them rather than copying them into a Bitmap: a large
    /// picture is then never held twice.
    static std::optional<Decoded> decodeInPlace(std::span<const uint8_t> file);
    /// Reads every kind whole: for a moment the decoder holds its inflated rows beside the pixels.
    static std::optional<Decoded> decodeWhole(std::span<const uint8_t> file);
    /// A block of a picture, from `x`, `y` (from its top left), `width` by `height`, as pixels of its own: a PNG of the
    /// kind that `decodeRows` reads is read down to the block's last row and only the block is held; any other kind is
    /// decoded whole first. Nothing when the bytes are not a picture or the block is not inside it.
    struct Block {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };
    static std::optional<Decoded> decodeBlock(std::span<const uint8_t> file, Block block);
    /// How `decodeRows` went.
    enum class RowsRead {
        Done,
        NotSuch,  ///< Not a kind it reads; nothing was handed on. The other readers read every kind.
        Damaged   ///< Broken after some rows may have been handed on.
    };
    /// Called with a band of whole rows, top row first: `rows` holds `rows.size() / width` of them.
    using RowBand = std::function<void(int firstRow, std::span<Rgba8> rows)>;
    /// Reads a PNG a band of rows at a time, so that a large picture is never whole in main memory: the pixels are
    /// those that `decode` gives. Reads the kind that the baker writes, eight bits a channel, RGB or RGBA, not
    /// interlaced; any other is NotSuch. With `rowsWanted`, it stops after that many rows, the rest unread.
    static RowsRead decodeRows(std::span<const uint8_t> file, const RowBand& band,
                               int rowsWanted = std::numeric_limits<int>::max());
    /// Reads only the size of one.
    static std::optional<Size> measure(std::span<const uint8_t> file);
    std::vector<uint8_t> encodePng() const;
    bool savePng(const std::string& path) const;

    Rgba8& at(int x, int y) { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
    Rgba8 at(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
    std::span<const uint8_t> bytes() const;
};

/// Multiplies colour by alpha, in place.
void premultiply(std::span<Rgba8> pixels);

}  // namespace tide
