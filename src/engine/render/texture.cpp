#include "engine/render/texture.h"

#include <algorithm>
#include <cstring>

#include "engine/assets/labels.h"
#include "engine/core/problems.h"

namespace tide {
TIDE_ASSET(Texture);

Texture::Texture(int width, int height, Format format) : _format(format) {
    resize(width, height);
}

Texture::Texture(const Bitmap& bitmap) : Texture(bitmap.width, bitmap.height) {
    update(bitmap.bytes());
}

std::unique_ptr<Texture> Texture::load(std::string_view path) {
    const std::string file = std::string(path) + (path.ends_with(".png") ? "" : ".png");
    std::optional<Bytes> bytes = Assets::read(file);
    if (!bytes)
        return nullptr;
    auto texture = fromFile(std::move(*bytes));
    if (!texture) {
        Problems::report("{}: not a picture", file);
        return nullptr;
    }
    texture->_path = file;
    // A picture is mostly loaded a few frames before its screen first draws it: decoded meanwhile on the decoder's
    // threads, it is ready by then, and the frames between are seldom busy.
    if (PictureDecoder::roomAhead() > 0)
        texture->_decoding = PictureDecoder::get().decodeIfRoom(texture->_file, texture->byteCount());
    // Nor is its file held until then: many a picture loaded with its screen is never drawn, or only much later.
    texture->_file.reset();
    return texture;
}

std::unique_ptr<Texture> Texture::fromFile(std::vector<uint8_t> file) {
    const auto size = Bitmap::measure(file);
    if (!size)
        return nullptr;
    auto texture = std::make_unique<Texture>(size->width, size->height);
    texture->_file = std::make_shared<const Bytes>(std::move(file));
    return texture;
}

std::unique_ptr<Texture> Texture::part(int x, int y, int width, int height) const {
    if (!isFromFile() || _part || x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > _width ||
        y + height > _height)
        return nullptr;
    // A screen that draws parts of an atlas seldom draws the whole: the decoding begun ahead as the atlas was loaded
    // goes, unless the graphics device has asked for the whole already. A whole drawn after all is decoded then.
    if (!_gpu.get<GpuResource>())
        _decoding = {};
    auto part = std::make_unique<Texture>(width, height);
    part->_file = _file;
    part->_path = _path;
    part->_part = Part{x, y, _width, _height};
    part->setName(getName());
    return part;
}

void Texture::update(std::span<const uint8_t> pixels) {
    update(0, 0, _width, _height, pixels);
}

void Texture::update(int x, int y, int width, int height, std::span<const uint8_t> pixels) {
    if (width <= 0 || height <= 0)
        return;
    const size_t rowSize = size_t(width) * bytesPerPixel();
    if (isFromFile() || _format == Format::Planes || x < 0 || y < 0 || x + width > _width || y + height > _height ||
        pixels.size() < rowSize * size_t(height)) {
        Problems::report("texture \"{}\": cannot take {} x {} pixels at {}, {}", getName(), width, height, x, y);
        return;
    }
    _pixels.resize(offsetOf(0, _height));
    _isOpaque = false;
    ++_changes;
    for (int row = 0; row < height; ++row) {
        uint8_t* to = &_pixels[offsetOf(x, y + row)];
        std::memcpy(to, &pixels[size_t(row) * rowSize], rowSize);
        if (_format != Format::Alpha)
            premultiply({reinterpret_cast<Rgba8*>(to), size_t(width)});
    }
    const bool wasClean = _changed.begin == _changed.end;
    _changed = {wasClean ? y : std::min(_changed.begin, y), std::max(_changed.end, y + height)};
}

std::span<uint8_t> Texture::editPixels(bool isOpaque) {
    _pixels.resize(byteCount());
    _isOpaque = isOpaque;
    _changed = {0, _height};
    ++_changes;
    return _pixels;
}

void Texture::swapPixels(std::vector<uint8_t>& pixels) {
    if (isFromFile() || pixels.size() != byteCount()) {
        Problems::report("texture \"{}\": cannot take {} bytes of pixels", getName(), pixels.size());
        return;
    }
    _pixels.swap(pixels);
    _isOpaque = false;
    _changed = {0, _height};
    ++_changes;
}

void Texture::resize(int width, int height, Format format) {
    _format = format;
    resize(width, height);
}

size_t Texture::byteCount() const {
    if (_format != Format::Planes)
        return offsetOf(0, _height);
    const auto halved = [](int side) { return size_t(side + 1) / 2; };
    return size_t(_width) * size_t(_height) + 2 * halved(_width) * halved(_height);
}

void Texture::resize(int width, int height) {
    _width = std::max(width, 1);
    _height = std::max(height, 1);
    _file.reset();
    _path.clear();
    _part.reset();
    _decoding = {};
    _pixels.clear();
    _isOpaque = false;
    _changed = {};
    ++_changes;
    _gpu.release();
}

std::shared_ptr<const Bytes> Texture::file() const {
    if (!_file && !_path.empty())
        if (std::optional<Bytes> bytes = Assets::read(_path))
            _file = std::make_shared<const Bytes>(std::move(*bytes));
    return _file;
}

std::optional<Bitmap::Block> Texture::block() const {
    if (!_part)
        return std::nullopt;
    return Bitmap::Block{_part->x, _part->y, _width, _height};
}

void Texture::prepare() const {
    if (!isFromFile() || _decoding.isBegun())
        return;
    // A part is decoded alone: the rest of its atlas is not held meanwhile.
    if (const std::shared_ptr<const Bytes> bytes = file())
        _decoding = PictureDecoder::get().decode(bytes, byteCount(), block());
}

void Texture::sendAllRows(const RowSink& sink) const {
    beforeDrawing();
    _changed = {};
    if (!_pixels.empty()) {
        sink(0, _height, _pixels.data());
        return letGoOfSentPixels();
    }
    // Planes that were never written make no colour: the device clears the picture.
    if (_format == Format::Planes)
        return sink(0, _height, nullptr);

    // A picture decoded ahead and let go of since is decoded here, as one never begun.
    if (!_decoding.isBegun())
        _decoding = {};
    // A file read from the baked ones is read again if the picture has to be sent again.
    const std::shared_ptr<const Bytes> bytes = _decoding.isBegun() ? nullptr : file();
    if (!_path.empty())
        _file.reset();
    if (bytes) {
        // Sent a band of rows at a time as they are decoded: the picture is never whole in main memory.
        bool isOpaque = true;
        const Bitmap::RowsRead read = Bitmap::decodeRows(
            *bytes,
            [&](int firstRow, std::span<Rgba8> rows) {
                if (_part)
                    return void(isOpaque = sendPartOf(firstRow, rows, sink) && isOpaque);
                isOpaque = isOpaque && std::ranges::all_of(rows, [](Rgba8 pixel) { return pixel.a == UINT8_MAX; });
                premultiply(rows);
                sink(firstRow, int(rows.size() / size_t(_width)), reinterpret_cast<const uint8_t*>(rows.data()));
            },
            _part ? _part->y + _height : _height);
        if (read == Bitmap::RowsRead::Done) {
            _isOpaque = isOpaque;
            return;
        }
    }
    if (isFromFile()) {
        // The picture is sent from the decoder's own memory, and let go of once sent.
        const std::optional<PictureDecoder::Picture> picture = _decoding.isBegun() ? _decoding.take()
                                                               : bytes ? PictureDecoder::decodeNow(*bytes, block())
                                                                       : std::nullopt;
        if (picture && picture->decoded.size.width == _width && picture->decoded.size.height == _height) {
            _isOpaque = picture->isOpaque;
            return sink(0, _height, reinterpret_cast<const uint8_t*>(picture->decoded.memory.get()));
        }
        if (picture)
            Problems::report("texture \"{}\": the picture has changed its size", getName());
        else
            Problems::report("texture \"{}\": the picture is damaged", getName());
    }
    const Bitmap clear(_width, _height);
    sink(0, _height, clear.bytes().data());
}

bool Texture::sendPartOf(int firstRow, std::span<Rgba8> rows, const RowSink& sink) const {
    const auto wholeWidth = size_t(_part->wholeWidth);
    const int from = std::max(firstRow, _part->y);
    const int to = std::min(firstRow + int(rows.size() / wholeWidth), _part->y + _height);
    if (from >= to)
        return true;
    std::vector<Rgba8> band(size_t(to - from) * size_t(_width));
    for (int row = from; row < to; ++row)
        std::copy_n(&rows[size_t(row - firstRow) * wholeWidth + size_t(_part->x)], _width,
                    &band[size_t(row - from) * size_t(_width)]);
    const bool isOpaque = std::ranges::all_of(band, [](Rgba8 pixel) { return pixel.a == UINT8_MAX; });
    premultiply(band);
    sink(from - _part->y, to - from, reinterpret_cast<const uint8_t*>(band.data()));
    return isOpaque;
}

std::optional<PictureDecoder::Picture> Texture::takePrepared() const {
    if (!_pixels.empty() || !isFromFile() || !_decoding.isBegun() || !_decoding.isDone())
        return std::nullopt;
    std::optional<PictureDecoder::Picture> picture = _decoding.take();
    if (!picture || picture->decoded.size.width != _width || picture->decoded.size.height != _height)
        return std::nullopt;
    beforeDrawing();
    _changed = {};
    if (!_path.empty())
        _file.reset();
    _isOpaque = picture->isOpaque;
    return picture;
}

void Texture::sendChangedRows(const RowSink& sink) const {
    beforeDrawing();
    const Rows rows = std::exchange(_changed, {});
    if (rows.begin >= rows.end)
        return;
    // Planes go whole: their rows of colour are not those of brightness.
    if (_format == Format::Planes)
        return sink(0, _height, _pixels.data());
    sink(rows.begin, rows.end - rows.begin, &_pixels[offsetOf(0, rows.begin)]);
    if (rows.begin == 0 && rows.end == _height)
        letGoOfSentPixels();
}

void Texture::letGoOfSentPixels() const {
    if (isLetGoOfOnceSent && _format != Format::Planes)
        std::vector<uint8_t>().swap(_pixels);
}

}  // namespace tide
