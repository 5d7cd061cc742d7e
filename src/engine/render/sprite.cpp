/*
 * Loads sprites and works out where they lie in their textures. A sprite comes from a json
 * description that names its texture, or else from a bare picture taken whole. The region stays in
 * texture pixels, and sizes, texture coordinates and cut-outs are derived from it on request.
 */
#include "engine/render/sprite.h"

#include <algorithm>
#include <cmath>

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
        // A path that already ends in ".png" is not checked here: Texture::load takes it as it
        // stands.
        if (!path.ends_with(".png") && !Assets::exists(std::string(path) + ".png")) {
            Problems::report("There is no sprite \"{}\"", path);
            return nullptr;
        }
        const Ref<Texture> texture = Assets::load<Texture>(path);
        return texture ? std::make_unique<Sprite>(texture, wholeOf(*texture)) : nullptr;
    }

    const std::optional<Value> json = Assets::readJson(file);
    const Ref<Texture> texture = json ? Assets::load<Texture>((*json)["texture"].asString()) : nullptr;
    // Unreadable json also leaves the texture null, so json holds a value from here on.
    if (!texture)
        return nullptr;
    const Rect region = json->find("rect") ? fromFourNumbers<Rect>((*json)["rect"]) : wholeOf(*texture);
    const float scale = (*json)["scale"].asFloat(1);
    // size() divides by the scale, so zero must not get through.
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
    // The region counts y down and the point counts it up, hence 1 - y: for a region at y 10, 20
    // high, in a texture 100 high, point y 0 gives 0.3 and y 1 gives 0.1.
    return (_region.min() + Vec2(point.x, 1 - point.y) * _region.size()) / wholeOf(*_texture).size();
}

Sprite::CutOut Sprite::cutOut() const {
    // Texels a side beyond the sprite, and the step that the part's edges keep to: the smallest copy of a picture from
    // a file halves it three times, so that its texels then cover the same texels of the whole as the atlas's do.
    constexpr int Margin = 8;
    constexpr int Step = 8;
    if (!_texture || !_texture->isFromFile())
        return {};
    const Texture& whole = *_texture;
    // Both round outward past the margin: a region from 21 to 53 becomes 8 to 64. The picture's
    // edges cap this, so the far end may then lie between steps.
    const auto down = [](float at) { return std::max(int(std::floor((at - Margin) / Step)) * Step, 0); };
    const auto up = [](float at, int most) { return std::min(int(std::ceil((at + Margin) / Step)) * Step, most); };
    const int left = down(_region.x);
    const int top = down(_region.y);
    const int right = up(_region.max().x, whole.width());
    const int bottom = up(_region.max().y, whole.height());
    CutOut cut;
    // Null when the texture is itself a part, as part() does not nest.
    cut.texture = whole.part(left, top, right - left, bottom - top);
    if (!cut.texture)
        return {};
    // The same texels, counted from the part's corner: x 21 with left 8 becomes 13.
    const Rect region{_region.x - float(left), _region.y - float(top), _region.width, _region.height};
    cut.sprite = std::make_unique<Sprite>(cut.texture.get(), region, _border, _pixelsPerUnit);
    cut.sprite->setName(getName());
    return cut;
}

std::unique_ptr<SpriteList> SpriteList::load(std::string_view path) {
    const std::optional<Value> json = Assets::readJson(std::string(path) + ".sprites");
    if (!json)
        return nullptr;
    auto list = std::make_unique<SpriteList>();
    // An entry that fails to load is left out, so later sprites move up a place.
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
