#pragma once

#include "bake/movie/painting.h"
#include "bake/recipe_text.h"

namespace tide::bake::painting {

/// The sea bed as a coloured relief seen from above. Heights are pixels; the water's surface is at 0.
struct SeaBed {
    /// Builds the bed that a recipe describes.
    static SeaBed build(const std::vector<RecipeLine>& recipe, std::string_view seed);

    Grid<float> height;
    Grid<Paint> color;
    /// How much of its colour a spot gives off in the dark.
    Grid<float> glow;
    /// 1 on a thing, 0 on bare ground.
    Grid<float> things;
};

/// One spot of a shape.
struct Dab {
    /// Pixels outside the shape's outline; negative inside.
    float outside = 1;
    float height = 0;
    Paint color{};
    float glow = 0;
};

/// Paints one thing on the bed, in the thing's own axes: x along it, heights from the ground under its middle.
class Brush {
public:
    Brush(SeaBed& bed, RecipeDice& dice, Point at, float angle);

    // What the recipe asks of the thing.
    float size = 20;
    float length = 60;
    Paint color = White;
    Paint accent = White;
    float glow = 0;
    RecipeDice& dice;

    void lift(float height) { _ground += height; }
    /// From now on only what rises above the bed is painted, so that boulders grow into one another.
    void sinkIn() { _isSunk = true; }
    /// From now on what is painted counts as ground, which the water veils more than it does things.
    void lieFlat() { _isGround = true; }
    /// Where a point of the thing lies in the picture: for patterns that should differ from thing to thing.
    Point placeOf(Point local) const { return _at + _along * local.x + Point(-_along.y, _along.x) * local.y; }

    /// Paints `shape(offset from middle) -> Dab` within a reach of a point.
    template <typename Shape>
    void paint(Point middle, float reach, Shape shape) {
        const Point centre = placeOf(middle);
        const glm::ivec2 from = glm::max(glm::ivec2(centre - reach - 2.0f), 0);
        const glm::ivec2 to = glm::min(glm::ivec2(centre + reach + 2.0f), glm::ivec2(Width - 1, Height - 1));
        for (int y = from.y; y <= to.y; ++y) {
            for (int x = from.x; x <= to.x; ++x) {
                const Point offset = Point(x, y) - centre;
                put(x, y, shape(Point(glm::dot(offset, _along), _along.x * offset.y - _along.y * offset.x)));
            }
        }
    }

    /// One end of a limb.
    struct Joint {
        Point at;
        float radius;
        float height;
        Paint color;
        float glow = 0;
    };
    void limb(const Joint& from, const Joint& to);
    void ball(const Joint& joint) { limb(joint, joint); }
    /// A box with bevelled edges and a mottled top.
    void slab(Point middle, Point half, float top, Paint paint, float bevel = 3);
    void ring(Point middle, float radius, float thickness, float height, Paint paint);

private:
    void put(int x, int y, const Dab& dab);

    SeaBed& _bed;
    Point _at;
    Point _along;
    float _ground;
    bool _isSunk = false;
    bool _isGround = false;
};

/// Signed distance from a box with rounded corners.
float outsideBox(Point at, Point half, float rounding);

/// A kind of thing that a recipe can put on the bed.
struct SeaThing {
    std::string_view name;
    void (*paint)(Brush&);
};
const std::vector<SeaThing>& naturalThings();
const std::vector<SeaThing>& sunkenThings();

}  // namespace tide::bake::painting
