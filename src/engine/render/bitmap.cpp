#include "engine/render/bitmap.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <cstring>
#include <fstream>
#include <memory>

namespace tide {

Bitmap::Bitmap(int width, int height, Rgba8 fill)
    : width(width), height(height), pixels(size_t(width) * size_t(height), fill) {}

std::optional<Bitmap> Bitmap::decode(std::span<const uint8_t> file) {
    const std::optional<Decoded> decoded = decodeInPlace(file);
    if (!decoded)
        return std::nullopt;
    Bitmap bitmap;
    bitmap.width = decoded->size.width;
    bitmap.height = decoded->size.height;
    bitmap.pixels.assign(decoded->pixels().begin(), decoded->pixels().end());
    return bitmap;
}

std::optional<Bitmap::Decoded> Bitmap::decodeInPlace(std::span<const uint8_t> file) {
    Decoded decoded;
    decoded.memory = {reinterpret_cast<Rgba8*>(stbi_load_from_memory(file.data(), int(file.size()), &decoded.size.width,
                                                                     &decoded.size.height, nullptr, STBI_rgb_alpha)),
                      stbi_image_free};
    if (!decoded.memory)
        return std::nullopt;
    return decoded;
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
