#pragma once

#include "engine/core/fields.h"
#include "engine/render/sprite.h"

namespace tide {

/// Sprites in an authored order, found by index or by their own names. What is not there is null.
class FwSpriteReference final : public Asset {
public:
    void setup(std::vector<Ref<Sprite>> sprites) { _sprites = std::move(sprites); }

    const std::vector<Ref<Sprite>>& getSprites() const { return _sprites; }
    int getSpriteCount() const { return static_cast<int>(_sprites.size()); }
    Ref<Sprite> getSprite(int64_t index) const;
    Ref<Sprite> getSprite(std::string_view spriteName) const;

    void describe(Fields& fields) override;

private:
    std::vector<Ref<Sprite>> _sprites;
};

/// Sprites in an authored order, found by index or by the labels given to them. What is not there is null.
class FwLabelSpriteReference final : public Asset {
public:
    Ref<Sprite> getSprite(int64_t index) const;
    Ref<Sprite> getSprite(std::string_view label) const;

    void describe(Fields& fields) override;

private:
    struct LabelSpriteKVP {
        std::string key;
        Ref<Sprite> value;

        void describe(Fields& fields) { fields("key", key).required("value", value); }
    };

    std::vector<LabelSpriteKVP> _spriteKVPs;
};

}  // namespace tide
