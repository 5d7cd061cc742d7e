/*
 * Draws SVG through librsvg onto a cairo surface, joins such surfaces into one and encodes them as
 * PNG. Copies of a canvas share one surface, so drawing on one shows in the others.
 */
#include "bake/art/canvas.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

namespace tide::bake {

namespace {

using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

}  // namespace

PixelCanvas::PixelCanvas(int width, int height)
    : _width(width),
      _height(height),
      _surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy) {}

std::string PixelCanvas::drawSvg(const std::string& svg) {
    g_autoptr(GError) error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    const Context context(cairo_create(_surface.get()), cairo_destroy);
    const RsvgRectangle viewport{0, 0, static_cast<double>(_width), static_cast<double>(_height)};
    // A document that cannot be parsed gives no handle and sets `error`, so rendering is skipped
    // and the parser's message is returned.
    if (handle)
        rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error);
    return error ? error->message : "";
}

void PixelCanvas::paste(const PixelCanvas& picture, int x, int y, int margin) {
    const Context context(cairo_create(_surface.get()), cairo_destroy);
    cairo_set_source_surface(context.get(), picture._surface.get(), x, y);
    // Padding repeats the edge pixels outside the picture. A 10 x 10 picture at (4, 4) with margin
    // 4 fills 18 x 18 from (0, 0).
    cairo_pattern_set_extend(cairo_get_source(context.get()), CAIRO_EXTEND_PAD);
    cairo_rectangle(context.get(), x - margin, y - margin, picture._width + 2 * margin, picture._height + 2 * margin);
    cairo_fill(context.get());
}

std::string PixelCanvas::toPng() const {
    std::string png;
    // Cairo hands over the file in pieces, so each must be appended.
    const auto append = [](void* target, const unsigned char* data, unsigned length) {
        static_cast<std::string*>(target)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_write_to_png_stream(_surface.get(), append, &png);
    return png;
}

}  // namespace tide::bake
