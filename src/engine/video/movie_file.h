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

        double frameRate() const { return static_cast<double>(rateNumerator) / rateDenominator; }
        double length() const { return frameCount == 0 ? 0 : frameCount / frameRate(); }
    };

    /// Null when the bytes hold no Theora frames.
    static std::unique_ptr<MovieFile> open(ByteView file);
    MovieFile();
    ~MovieFile();

    const Info& info() const { return _info; }
    /// Decodes a frame to opaque RGBA, top row first. The frame after the last one asked for is the cheapest; any
    /// other costs all frames since the key frame before it. False when the data is damaged.
    bool decode(int frame, std::span<uint8_t> rgba);

private:
    struct Stream;

    std::unique_ptr<Stream> _stream;
    Info _info;
    int _lastDecoded = -1;
};

}  // namespace tide
