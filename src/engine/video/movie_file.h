#pragma once

#include <memory>
#include <span>

#include "engine/core/strings.h"

namespace tide {

/// An Ogg Theora movie in memory. Opening it decodes no picture.
class MovieFile {
public:
    struct Info {
        int width = 0;
        int height = 0;
        int frameCount = 0;
        /// Frames a second, as a fraction.
        uint32_t rateNumerator = 0;
        uint32_t rateDenominator = 1;

        /// Whether its pictures can be given as planes (decodePlanes): a colour sample for each two by two pixels,
        /// lined up with them.
        bool hasPlanes = false;

        double frameRate() const { return static_cast<double>(rateNumerator) / rateDenominator; }
        double length() const { return frameCount == 0 ? 0 : frameCount / frameRate(); }
    };

    /// The bytes of a picture as planes: a byte of brightness for each pixel, then a byte of blue and one of red side
    /// by side for each two by two pixels, top row first.
    static size_t planesSize(int width, int height);
    /// Turns planes into opaque RGBA, as the graphics device does (BT.601 in the studio range).
    static void planesToRgba(std::span<const uint8_t> planes, int width, int height, std::span<uint8_t> rgba);

    /// Null when the bytes hold no Theora frames.
    static std::unique_ptr<MovieFile> open(ByteView file);
    MovieFile();
    ~MovieFile();

    const Info& info() const { return _info; }
    /// Decodes a frame to opaque RGBA, top row first. The frame after the last one asked for is the cheapest; any
    /// other costs all frames since the key frame before it. False when the data is damaged.
    bool decode(int frame, std::span<uint8_t> rgba);
    /// Decodes a frame to planes, as they come out of the decoder, for the graphics device to turn into colour. Only
    /// where the movie `hasPlanes`; false otherwise, and when the data is damaged.
    bool decodePlanes(int frame, std::span<uint8_t> planes);

private:
    struct Stream;

    /// Brings the decoder to `frame`.
    bool decodeTo(int frame);

    std::unique_ptr<Stream> _stream;
    Info _info;
    int _lastDecoded = -1;
};

}  // namespace tide
