#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/assets/assets.h"
#include "engine/core/callback.h"
#include "engine/render/bitmap.h"
#include "engine/render/gpu_slot.h"
#include "engine/render/picture_decoder.h"

namespace tide {

/// A picture to draw with: a PNG file, pixels that code supplies, or what a camera sees. UV (0, 0) is the top left.
/// It needs no graphics context: pixels are decoded and sent when they are first drawn.
class Texture final : public Asset {
public:
    enum class Format {
        Rgba,    ///< Four bytes a pixel, straight alpha.
        Alpha,   ///< One byte a pixel: white with that coverage, or a distance field.
        Target,  ///< Drawn into by a camera; has no pixels in main memory.
        /// A movie's picture as it is decoded: a plane of a byte of brightness a pixel, then one of a byte of blue and
        /// one of red side by side for each two by two pixels, top row first. The graphics device turns it into opaque
        /// colour as it is sent (BT.601 in the studio range), and it is drawn as any picture of that colour is.
        Planes
    };

    /// A clear texture.
    Texture(int width, int height, Format format = Format::Rgba);
    explicit Texture(const Bitmap& bitmap);
    /// Reads `path`, or `path` + ".png".
    static std::unique_ptr<Texture> load(std::string_view path);
    /// From the bytes of a picture file; null when they are not one.
    static std::unique_ptr<Texture> fromFile(std::vector<uint8_t> file);
    /// The pixels of a picture from a file that lie from `x`, `y` (from its top left), `width` by `height`, as a
    /// picture of their own, read from the same file when it is first drawn: an atlas that is drawn from only in one
    /// part then takes only the room of that part. Null when this one is not from a file, or the part not inside it.
    std::unique_ptr<Texture> part(int x, int y, int width, int height) const;

    int width() const { return _width; }
    int height() const { return _height; }
    Format format() const { return _format; }

    /// Replaces all pixels, or a block of them: tightly packed rows, top row first.
    void update(std::span<const uint8_t> pixels);
    void update(int x, int y, int width, int height, std::span<const uint8_t> pixels);
    /// All the pixels, to be written in place with colour already multiplied by alpha. With `isOpaque`, the writer
    /// gives every pixel full opacity (a movie's pictures have no transparency), so drawing the texture need not blend.
    std::span<uint8_t> editPixels(bool isOpaque = false);
    /// Takes all the pixels, with colour already multiplied by alpha, in exchange for those it had, which `pixels` then
    /// holds (or nothing, before the first update): a picture made anew each frame elsewhere is then not copied. Pixels
    /// of the wrong size are a problem, and left where they are.
    void swapPixels(std::vector<uint8_t>& pixels);
    /// For pixels that are worth making only if they are seen: called each time the texture is about to be drawn.
    Action beforeDrawing;
    /// For pixels that code replaces whole when they change, as a page's: once the graphics device has all of them,
    /// they are not held in main memory as well. A block updated after that finds the rest of the picture clear.
    bool isLetGoOfOnceSent = false;
    /// Changes the size and clears the texture.
    void resize(int width, int height);
    /// The same, and the kind of its pixels.
    void resize(int width, int height, Format format);
    /// The bytes of all its pixels in main memory.
    size_t byteCount() const;
    /// Whether code has given it pixels since it was made or last resized.
    bool hasPixels() const { return !_pixels.empty(); }
    /// Counts the changes of pixels made by code: each update, edit, swap and resize.
    uint64_t changes() const { return _changes; }

    // For the graphics device.
    using RowSink = std::function<void(int firstRow, int rowCount, const uint8_t* premultiplied)>;
    bool isFromFile() const { return _file != nullptr || !_path.empty(); }
    /// Starts decoding a picture from a file on the decoder's threads, for `sendAllRows` to find it ready.
    void prepare() const;
    /// Whether what `prepare` began is decoded.
    bool isPrepared() const { return _decoding.isDone(); }
    /// Whether a decoding is under way or its picture waits to be taken.
    bool isPreparing() const { return _decoding.isBegun(); }
    /// A picture from a file in which every pixel is fully opaque, known once it has been sent; or pixels written so.
    bool isOpaque() const { return _isOpaque; }
    void sendAllRows(const RowSink& sink) const;
    /// For a device that sends a large picture a band of rows at a time over several frames: the picture from a file
    /// that `prepare` decoded, taken as sendAllRows would take it, with colour times alpha. Nothing when it is not
    /// decoded yet, or has pixels of its own, or the picture is not the size it was: sendAllRows then does as ever.
    std::optional<PictureDecoder::Picture> takePrepared() const;
    void sendChangedRows(const RowSink& sink) const;
    GpuSlot& gpu() const { return _gpu; }

private:
    struct Rows {
        int begin = 0;
        int end = 0;
    };

    /// Where a picture that is a part of its file lies in the file's whole picture.
    struct Part {
        int x = 0;
        int y = 0;
        int wholeWidth = 0;
        int wholeHeight = 0;
    };
    /// Sends the part's rows among the whole picture's `rows`, which begin at `firstRow`, with colour times alpha; and
    /// answers whether they are all fully opaque.
    bool sendPartOf(int firstRow, std::span<Rgba8> rows, const RowSink& sink) const;
    /// Where a part lies in its file's picture; nothing for a whole picture.
    std::optional<Bitmap::Block> block() const;

    size_t bytesPerPixel() const { return _format == Format::Alpha ? 1 : 4; }
    size_t offsetOf(int x, int y) const { return (size_t(y) * size_t(_width) + size_t(x)) * bytesPerPixel(); }

    int _width = 0;
    int _height = 0;
    Format _format;
    /// The encoded picture, or null. One from a baked file is read when it is sent, let go of then, and read again if
    /// need be.
    std::shared_ptr<const Bytes> file() const;

    mutable std::shared_ptr<const Bytes> _file;
    std::string _path;          ///< The baked file that the picture was read from, if any.
    std::optional<Part> _part;  ///< For a part of the file's picture.
    /// Frees the pixels that the device now holds, where the texture is let go of once sent.
    void letGoOfSentPixels() const;

    mutable std::vector<uint8_t> _pixels;  ///< Colour times alpha; empty until the first update.
    mutable Rows _changed;
    mutable bool _isOpaque = false;
    uint64_t _changes = 0;
    mutable PictureDecoder::Job _decoding;
    mutable GpuSlot _gpu;
};

}  // namespace tide
