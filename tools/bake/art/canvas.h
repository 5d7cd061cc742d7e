#pragma once

#include <memory>
#include <string>

struct _cairo_surface;

namespace tide::bake {

/// A picture in memory that starts transparent.
class PixelCanvas {
public:
    PixelCanvas(int width, int height);

    int width() const { return _width; }
    int height() const { return _height; }

    /// Fills the canvas with an SVG document. Gives what is wrong with it, or nothing.
    std::string drawSvg(const std::string& svg);
    /// Copies another canvas in, continuing its edge pixels outwards for `margin` pixels.
    void paste(const PixelCanvas& picture, int x, int y, int margin);

    std::string toPng() const;

private:
    int _width;
    int _height;
    std::shared_ptr<_cairo_surface> _surface;
};

}  // namespace tide::bake
