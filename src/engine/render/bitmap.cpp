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
    std::optional<Bitmap> bitmap;
    decode(file, [&](Size size, std::span<Rgba8> pixels) {
        bitmap.emplace();
        bitmap->width = size.width;
        bitmap->height = size.height;
        bitmap->pixels.assign(pixels.begin(), pixels.end());
    });
    return bitmap;
}

bool Bitmap::decode(std::span<const uint8_t> file, const std::function<void(Size, std::span<Rgba8>)>& use) {
    Size size;
    const std::unique_ptr<stbi_uc, void (*)(void*)> data(
        stbi_load_from_memory(file.data(), int(file.size()), &size.width, &size.height, nullptr, STBI_rgb_alpha),
        stbi_image_free);
    if (!data)
        return false;
    use(size, {reinterpret_cast<Rgba8*>(data.get()), size_t(size.width) * size_t(size.height)});
    return true;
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
