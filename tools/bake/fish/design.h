#pragma once

// What content/models/fish/ says about an animal; docs/fish.md explains how to write it. Lengths are fractions of the
// animal's own. A point is (behind the nose, up, out to the side). A place on the skin is (behind the nose, level),
// where the level runs from -1 on the belly to 1 on the back.

#include <map>
#include <optional>

#include "bake/bake.h"
#include "engine/core/fields.h"

namespace tide::bake::fish {

/// The smooth curve through evenly spaced values, at 0..1.
template <class T>
T spline(const std::vector<T>& values, float at) {
    const int last = int(values.size()) - 1;
    if (last < 1)
        return values.empty() ? T(0) : values.front();
    const float scaled = clamp01(at) * float(last);
    const int i = std::min(int(scaled), last - 1);
    const float f = scaled - float(i);
    const T from = values[size_t(i)];
    const T to = values[size_t(i + 1)];
    const T leaving = i == 0 ? to - from : (to - values[size_t(i - 1)]) * 0.5f;
    const T arriving = i + 1 == last ? to - from : (values[size_t(i + 2)] - from) * 0.5f;
    const T cubic = leaving + arriving - (to - from) * 2.f;
    return from + (leaving + (to - from - leaving - cubic + cubic * f) * f) * f;
}

using Profile = std::vector<float>;

struct Mouth {
    float length = 0;
    float y = 0;
    float droop = 0.3f;  ///< How much it falls for each unit that it runs back.
    float gape = 0;
    float teeth = 0;  ///< The width of one.

    void describe(Fields& fields);
};

/// The trunk: rings from the nose back to `length`. An animal made of parts alone has a length of 0.
struct Body {
    float length = 0.8f;
    float height = 0.3f;
    float width = 0.14f;
    Profile back{1};
    Profile belly;  ///< This and `girth` follow `back` when they are empty.
    Profile girth;
    Profile lift;
    float nose = 0.06f;  ///< How much of each end is rounded off.
    float rump = 0.02f;
    float boxy = 0;
    float keel = 0;  ///< Thins the sides to an edge, as on a ray.

    Color backColor;
    Color flankColor;
    Color bellyColor;
    Vec2 shadeLevels{0.5f, -0.45f};  ///< Where the back and the belly begin.
    float shadeBlur = 0.3f;
    float scales = 0;  ///< The size of one.
    Mouth mouth;
    float gillAt = 0;
    int gillSlits = 0;  ///< None is a bony fish's gill cover.
    bool isWinged = false;

    void describe(Fields& fields);

    /// In the model's space, on its right side.
    Vec3 point(Vec2 place) const;
    Vec3 normal(Vec2 place) const;
};

TIDE_ENUM(PartKind, uint8_t, Fin, Fan, Tube, Blob, Coil, Spikes, Eye);
/// Which bones move a part.
TIDE_ENUM(Limb, uint8_t, Spine, Fin, Leg, Head);

/// Anything that grows on the body. What lies off the middle is mirrored.
struct Part {
    PartKind kind = PartKind::Fin;
    Limb limb = Limb::Spine;
    std::optional<Vec2> on;  ///< A place on the skin, to which `at` is added.
    Vec3 at{0};
    float size = 0.1f;
    Color color;
    std::optional<Color> tip;
    std::optional<Color> edge;

    Vec2 span{0, 1};     ///< Fin, Spikes: from where to where behind the nose.
    Vec2 levels{-1, 1};  ///< Spikes.
    Profile profile{1};  ///< A Fin's heights or a Tube's radii, times `size`.
    float angle = 0;     ///< Fin, Fan: 0 stands up, 90 sticks out, 180 hangs down.
    float sweep = 0.4f;
    int rays = 0;
    float notch = 0;            ///< How deeply the web is cut between the rays.
    std::vector<Vec2> outline;  ///< Fan: (back, out), times `size`.
    Vec2 root{0};               ///< Fan: half of the line along which it is attached.
    float thickness = 0;
    std::vector<Vec3> path;  ///< Tube.
    Vec3 radii{1};           ///< Blob, times `size`.
    Vec3 turn{0};
    float boxy = 0;

    int count = 1;  ///< Spikes on each side, or copies that are each `step` further on and `grow` times as large.
    Vec3 step{0};
    float grow = 1;
    float splay = 0;  ///< Degrees by which each copy points further back.
    int ring = 1;     ///< Copies around the body's axis.

    void describe(Fields& fields);
};

TIDE_ENUM(MarkKind, uint8_t, Wash, Bands, Stripes, Patch, Spots, Net, Mottle);

/// A pattern, painted over what came before. On a part the level runs from 0 at its root to 1 at its end.
struct Mark {
    MarkKind kind = MarkKind::Wash;
    Color color;
    std::optional<Color> edge;
    std::string on = "body";  ///< Names of parts, or "all".
    Vec2 span{-9, 9};
    Vec2 levels{-9, 9};
    float blur = 0;

    std::vector<float> at;  ///< Where the Bands or Stripes are; the middle of a Patch.
    float every = 0;        ///< Or their spacing; also that of Spots, and the grain of a Net or a Mottle.
    float width = 0.3f;     ///< For those three, as a share of `every`.
    Vec2 radii{0.05f, 0.2f};
    float slant = 0;
    float curve = 0;
    float wobble = 0;

    void describe(Fields& fields);
};

/// One species, or one shape of shadow.
struct Design {
    std::string name;
    float length = 1.6f;    ///< In the water's units, before the class scale.
    float detail = 1;       ///< Multiplies the numbers of rings and texels.
    Vec3 view{12, 102, 0};  ///< The camera angles that show it best.
    float gloss = 0.5f;
    bool isGilded = false;
    /// A shadow's own colour, which the stage's tint multiplies. No stage tints a monster's shadow, so a monster's
    /// shadow needs a dark one of its own.
    Color shade{1, 1, 1, 1};
    Body body;
    std::map<std::string, Part> parts;
    std::vector<Mark> marks;

    void describe(Fields& fields);
};

/// A design as it is written, with all that it inherits merged in.
struct DesignSource {
    std::string name;
    std::string file;
    Value value;

    /// Reports what is wrong with it to the job.
    Design read(Job& job) const;
};

/// Every entry of content/models/fish/, by file. Each may be `like` an entry of any file.
std::vector<DesignSource> readDesignSources(Job& job);

/// From (behind the nose, up, out) to the model's space.
inline Vec3 toModelSpace(Vec3 point) {
    return {point.z, point.y, -point.x};
}

}  // namespace tide::bake::fish
