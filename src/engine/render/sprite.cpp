#include "engine/render/sprite.h"

#include <algorithm>

#include "engine/assets/labels.h"
#include "engine/core/problems.h"

namespace tide {
namespace {

Rect wholeOf(const Texture& texture) {
    return {0, 0, float(texture.width()), float(texture.height())};
}

/// A Rect or a SpriteBorder.
template <class T>
T fromFourNumbers(const Value& list) {
    return {list[size_t{0}].asFloat(), list[1].asFloat(), list[2].asFloat(), list[3].asFloat()};
}

}  // namespace

TIDE_ASSET(Sprite);
TIDE_ASSET(SpriteList);

Sprite::Sprite(Ref<Texture> texture, const Rect& region, SpriteBorder border, float pixelsPerUnit)
    : _texture(texture), _region(region), _border(border), _pixelsPerUnit(pixelsPerUnit) {}

std::unique_ptr<Sprite> Sprite::load(std::string_view path) {
    const std::string file = std::string(path) + ".sprite";
    if (!Assets::exists(file)) {
        if (!path.ends_with(".png") && !Assets::exists(std::string(path) + ".png")) {
            Problems::report("There is no sprite \"{}\"", path);
            return nullptr;
        }
        const Ref<Texture> texture = Assets::load<Texture>(path);
        return texture ? std::make_unique<Sprite>(texture, wholeOf(*texture)) : nullptr;
    }

    const std::optional<Value> json = Assets::readJson(file);
    const Ref<Texture> texture = json ? Assets::load<Texture>((*json)["texture"].asString()) : nullptr;
    if (!texture)
        return nullptr;
    const Rect region = json->find("rect") ? fromFourNumbers<Rect>((*json)["rect"]) : wholeOf(*texture);
    const float scale = (*json)["scale"].asFloat(1);
    if (region.width <= 0 || region.height <= 0 || scale <= 0) {
        Problems::report("{}: \"rect\" and \"scale\" must give the sprite a size", file);
        return nullptr;
    }
    return std::make_unique<Sprite>(texture, region, fromFourNumbers<SpriteBorder>((*json)["border"]), scale);
}

Vec2 Sprite::size() const {
    return _region.size() / _pixelsPerUnit;
}

Vec2 Sprite::uvAt(Vec2 point) const {
    if (!_texture)
        return Vec2(0);
    return (_region.min() + Vec2(point.x, 1 - point.y) * _region.size()) / wholeOf(*_texture).size();
}

std::unique_ptr<SpriteList> SpriteList::load(std::string_view path) {
    const std::optional<Value> json = Assets::readJson(std::string(path) + ".sprites");
    if (!json)
        return nullptr;
    auto list = std::make_unique<SpriteList>();
    for (const Value& entry : (*json)["sprites"].items())
        if (const Ref<Sprite> sprite = Assets::load<Sprite>(entry.asString()))
            list->_sprites.push_back(sprite);
    return list;
}

Ref<Sprite> SpriteList::find(std::string_view name) const {
    const auto found = std::ranges::find(_sprites, name, [](const Ref<Sprite>& sprite) { return sprite->getName(); });
    return found == _sprites.end() ? nullptr : *found;
}

}  // namespace tide
