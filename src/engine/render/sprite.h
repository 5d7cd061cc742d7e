#pragma once

#include <span>

#include "engine/assets/assets.h"
#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace tide {

/// The edges of a sprite that do not stretch, in canvas units.
struct SpriteBorder {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    bool isEmpty() const { return left + bottom + right + top <= 0; }
};

/// A named region of a texture, with its size on a canvas and an optional nine-slice border.
class Sprite final : public Asset {
public:
    /// `region` is in pixels from the top left of the texture.
    Sprite(Ref<Texture> texture, const Rect& region, SpriteBorder border = {}, float pixelsPerUnit = 1);
    /// Reads `path` + ".sprite", or else takes the whole of `path` + ".png".
    static std::unique_ptr<Sprite> load(std::string_view path);

    Ref<Texture> texture() const { return _texture; }
    /// The natural size in canvas units.
    Vec2 size() const;
    const SpriteBorder& border() const { return _border; }
    /// The texture coordinates of a point of the sprite: (0, 0) is its bottom left and (1, 1) its top right.
    Vec2 uvAt(Vec2 point) const;

    /// The same sprite on a picture of its own, the part of its texture around it: drawn as it is, it takes only the
    /// room of that part in the graphics memory rather than that of a whole atlas. The part reaches far enough beyond
    /// the sprite for what drawing it reads beside its edges, and begins and ends on whole texels of the smaller
    /// copies. Nothing when its texture is not from a file.
    struct CutOut {
        std::unique_ptr<Texture> texture;
        std::unique_ptr<Sprite> sprite;
    };
    CutOut cutOut() const;

private:
    Ref<Texture> _texture;
    Rect _region;
    SpriteBorder _border;
    float _pixelsPerUnit;
};

/// Sprites that are loaded together and found by name.
class SpriteList final : public Asset {
public:
    /// Reads `path` + ".sprites".
    static std::unique_ptr<SpriteList> load(std::string_view path);

    const std::vector<Ref<Sprite>>& sprites() const { return _sprites; }
    Ref<Sprite> find(std::string_view name) const;

private:
    std::vector<Ref<Sprite>> _sprites;
};

}  // namespace tide
