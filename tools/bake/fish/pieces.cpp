/*
 * Turns a design into meshes, each with a texture size and a function that colours its picture.
 * Surfaces, functions from (u, v) to a place, give the meshes their vertices and, except for
 * spikes and eyes, also set the texture's size and tell the colouring where a texel lies. A part
 * is built once and then repeated, ringed or mirrored, so its copies share one picture. The colour
 * functions keep references into the design, not into the maker, so the design must outlive the
 * pieces.
 */
#include "bake/fish/pieces.h"

#include <algorithm>
#include <cmath>

#include "bake/fish/paint.h"

namespace tide::bake::fish {
namespace {

using Surface = std::function<Vec3(float u, float v)>;

constexpr float OffCentre = 0.002f;
constexpr float TexelsPerLength = 420;
constexpr float GoldenRatio = 0.618034f;

// Zero degrees points up, 90 to +x and 180 down; the result has length 1 and lies across the
// body's axis.
Vec3 aroundAxis(float degrees) {
    return {std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees)), 0};
}

// std::pow gives NaN for a negative base with a fractional exponent, so the sign is set aside and
// put back: -0.25 to the power 0.5 gives -0.5.
float signedPower(float value, float exponent) {
    return std::copysign(std::pow(std::abs(value), exponent), value);
}

/// Makes the pieces of one design.
class PieceMaker {
public:
    explicit PieceMaker(const Design& design) : _design(design), _body(design.body) {}

    Piece body() const {
        // Rings crowd towards the ends, where the outline turns fastest.
        const auto placeAt = [length = _body.length](float u, float v) {
            // The cosine crowds rings at both ends, and the share of u * u pulls them all
            // forwards: the ring at u = 0.5 lies at 0.5 + 0.35 * (0.25 - 0.5) = 0.41 of the
            // length. Both terms are exactly 0 and 1 at the ends, so the body keeps its full
            // length.
            const float eased = (1 - std::cos(u * Pi)) / 2;
            return Vec2(std::lerp(eased, u * u, 0.35f) * length, 1 - 2 * v);
        };
        const Surface surface = [&body = _body, placeAt](float u, float v) { return body.point(placeAt(u, v)); };
        Piece piece{"body", Shape::surface(steps(_body.length > 0.5f ? 20 : 14), 2 * steps(4), surface)};
        // Normals are smoothed after mirroring, so that both halves are there when it happens.
        piece.shape.mirrorX().smoothNormals();
        // A winged body bends outwards with the fin bones instead of along the spine.
        piece.limb = _body.isWinged ? Limb::Fin : Limb::Spine;
        piece.texels = texelsFor(surface);
        piece.colorAt = [&body = _body, surface, marks = marksOn(_design, "body")](Vec2 uv) {
            return paintBody(body, marks, {body, surface(uv.x, uv.y), 1 - 2 * uv.y});
        };
        return piece;
    }

    // Name and limb are set here because not every builder fills them in. A ring goes all the way
    // round the axis, so it takes the place of mirroring.
    Piece part(const std::string& name, const Part& part) const {
        Piece piece = single(name, part);
        piece.name = name;
        piece.limb = part.limb;
        // Spikes have already used `count` for their own number; repeating them would multiply
        // them again.
        if (part.kind != PartKind::Spikes)
            repeatAlong(piece.shape, part);
        if (part.ring > 1)
            repeatAround(piece.shape, part.ring);
        else if (isPaired(part))
            piece.shape.mirrorX();
        return piece;
    }

private:
    Piece single(const std::string& name, const Part& part) const {
        switch (part.kind) {
            case PartKind::Fin: return sheet(name, part, finSurface(part), steps(10));
            // Columns follow the sections of the outline: five points at full detail give 2 * 4 =
            // 8.
            case PartKind::Fan: return sheet(name, part, fanSurface(part), steps(2) * (int(part.outline.size()) - 1));
            case PartKind::Tube: return tube(name, part);
            case PartKind::Blob: return blob(name, part);
            case PartKind::Coil: return solid(name, part, coilSurface(part), 8, 36);
            case PartKind::Spikes: return spikes(part);
            case PartKind::Eye: return eye(part);
        }
        return {};
    }

    // Never less than 1, however low the detail: 10 steps at detail 0.5 become 5, and 4 at 0.1
    // become 1.
    int steps(int atFullDetail) const { return std::max(1, int(std::lround(float(atFullDetail) * _design.detail))); }

    Vec3 anchorOf(const Part& part) const {
        return (part.on ? _body.point(*part.on) : Vec3(0)) + toModelSpace(part.at);
    }

    // Tells whether a part needs a twin on the other side. A fin is placed by its angle alone: one
    // at 0 or 180 degrees has no sideways share and stays single, one at 45 is paired. Path points
    // have not been through toModelSpace, so their test reads z where the anchor's reads x.
    bool isPaired(const Part& part) const {
        if (part.kind == PartKind::Fin)
            return aroundAxis(part.angle).x > OffCentre;
        return part.kind == PartKind::Spikes || anchorOf(part).x > OffCentre ||
               std::ranges::any_of(part.path, [](Vec3 point) { return point.z > OffCentre; });
    }

    // Measures both directions through the middle of the surface as eight chords each, so that
    // curved parts get texels for their real length. At detail 1, a surface of 0.5 by 0.2 gets 210
    // by 84 texels.
    Vec2 texelsFor(const Surface& surface) const {
        constexpr int Samples = 8;
        Vec2 extent(0);
        for (int i = 0; i < Samples; ++i) {
            const float from = float(i) / Samples, to = float(i + 1) / Samples;
            extent += Vec2(glm::distance(surface(from, 0.5f), surface(to, 0.5f)),
                           glm::distance(surface(0.5f, from), surface(0.5f, to)));
        }
        return glm::clamp(extent * TexelsPerLength * _design.detail, 16.f, 640.f);
    }

    // Fins: u runs along the edge, v from the root out to it.

    Surface finSurface(const Part& fin) const {
        return [&body = _body, &fin](float u, float v) {
            const Vec3 out = aroundAxis(fin.angle);
            const float back = std::lerp(fin.span.x, fin.span.y, u);
            // Angle 0 maps to level 1, 90 to 0 and 180 to -1. The root is sunk slightly into the
            // body so that no gap shows.
            const Vec3 root = body.point({back, 1 - fin.angle / 90}) - out * 0.006f;
            // A spline can dip below zero between its points, which would turn the fin inwards;
            // hence the max.
            return root + (out - AxisForward * fin.sweep) * (std::max(spline(fin.profile, u), 0.f) * fin.size * v);
        };
    }

    Surface fanSurface(const Part& fan) const {
        return [anchor = anchorOf(fan), &fan](float u, float v) {
            // At v = 0 this runs along a straight root from -root to +root, and at v = 1 along the
            // outline. The flat x then points backwards and y outwards.
            const Vec2 flat = glm::mix(fan.root * (2 * u - 1), spline(fan.outline, u) * fan.size, v);
            return anchor + aroundAxis(fan.angle) * flat.y - AxisForward * flat.x;
        };
    }

    Piece sheet(const std::string& name, const Part& part, const Surface& smooth, int columns) const {
        const Surface surface = [smooth, &part](float u, float v) {
            // The sine is 0 at each ray and 1 midway between two, so the rays keep their full
            // length and the edge draws back between them by `notch`.
            return smooth(u, v * (1 - part.notch * std::abs(std::sin(u * Pi * float(part.rays)))));
        };
        // Two columns per ray put a vertex on each tip and in each notch, whatever the detail: 4
        // rays give columns 0.125 wide, with tips at multiples of 0.25.
        columns = part.notch > 0 ? 2 * part.rays : std::max(columns, 1);
        Piece piece;
        piece.shape = Shape::surface(columns, 2, bulged(surface, part, 1));
        if (part.thickness > 0)
            piece.shape.append(Shape::surface(columns, 2, bulged(surface, part, -1)));
        // Measured without notches, since the sample line at u = 0.5 may run through one. The
        // extra width comes after the clamp, so a sheet may be up to 960 texels wide.
        piece.texels = texelsFor(smooth) * Vec2(1.5f, 1);
        piece.colorAt = [&part, surface, marks = marksOn(_design, name)](Vec2 uv) {
            const Color color = applyMarks(rootToTip(part, uv.y), marks, {surface(uv.x, uv.y), uv.y});
            // Peaks at the same u as the tips of the notched edge. The sixth power keeps the lines
            // narrow: halfway from a ray to the gap's middle, 0.125 is left. The shade fades in
            // over the first third from the root.
            const float ray = part.rays > 0 ? std::pow(std::cos(uv.x * Pi * float(part.rays)), 6.f) : 0;
            return shaded(color, 1 - 0.2f * ray * std::min(uv.y * 3, 1.f));
        };
        return piece;
    }

    /// One face of a fleshy fin, which is thickest in the middle of its root.
    static Surface bulged(const Surface& flat, const Part& part, float side) {
        // The bulge falls to zero at both ends of the root and along the outer edge, so the two
        // faces meet there.
        return [flat, bulge = aroundAxis(part.angle + 90) * (side * part.thickness)](float u, float v) {
            return flat(u, v) + bulge * (std::sqrt(std::abs(std::sin(u * Pi))) * (1 - v * v));
        };
    }

    static Color rootToTip(const Part& part, float share) {
        // A missing tip or edge colour falls back to the colour beneath it, which makes that blend
        // do nothing. The edge goes on last and covers the tip.
        const Color color = lerpClamped(part.color, part.tip.value_or(part.color), softStep(share, 0.55f, 0.4f));
        return lerpClamped(color, part.edge.value_or(color), softStep(share, 0.85f, 0.03f));
    }

    // Solids: u runs round them, v from one end to the other.

    Piece solid(const std::string& name, const Part& part, const Surface& surface, int sides, int rings) const {
        // Fewer than three sides would enclose no volume, so low detail stops there.
        Piece piece{name, Shape::surface(std::max(steps(sides), 3), std::max(steps(rings), 3), surface)};
        piece.texels = texelsFor(surface);
        piece.colorAt = [&part, surface, marks = marksOn(_design, name)](Vec2 uv) {
            return applyMarks(rootToTip(part, uv.y), marks, {surface(uv.x, uv.y), uv.y});
        };
        return piece;
    }

    Piece tube(const std::string& name, const Part& part) const {
        const Surface surface = [anchor = anchorOf(part), &part](float u, float v) {
            const auto centreAt = [&](float at) { return toModelSpace(spline(part.path, at)); };
            // The direction is taken between two points just before and after v.
            const Vec3 along = normalized(centreAt(v + 0.02f) - centreAt(v - 0.02f));
            // Turning one frame by as little as possible keeps the pipe from twisting.
            const Vec3 overall = normalized(centreAt(1) - centreAt(0));
            const Quat frame = Quat(overall, along) * Quat(AxisForward, overall);
            // Radius 0 at the last ring closes the pipe to a point.
            const float radius = v >= 1 ? 0 : spline(part.profile, v) * part.size;
            return anchor + centreAt(v * 1.04f) + frame * aroundAxis(u * 360) * radius;
        };
        // Thin pipes get fewer sides: a size of 0.02 gets 5, before the detail scales it.
        const int sides = part.size > 0.03f ? 8 : part.size > 0.012f ? 5 : 3;
        return solid(name, part, surface, sides, 2 * int(part.path.size()));
    }

    Piece blob(const std::string& name, const Part& part) const {
        const int sides = part.size > 0.1f ? 14 : part.ring > 1 ? 6 : 8;
        return solid(name, part, blobSurface(part), sides, sides / 2 + 1);
    }

    /// Runs from the bottom to the top.
    Surface blobSurface(const Part& blob) const {
        return [anchor = anchorOf(blob), turn = fromEuler(blob.turn), &blob](float u, float v) {
            // An exponent of 1 gives an ellipsoid; nearer 0 it pushes values towards 1 and squares
            // the form off. With boxy at 0.5, a sine of 0.25 becomes 0.5.
            const float roundness = 1 - blob.boxy;
            const float ring = std::pow(std::abs(std::sin(v * Pi)), roundness);
            const Vec3 unit(signedPower(std::cos(2 * Pi * u), roundness) * ring,
                            -signedPower(std::cos(v * Pi), roundness),
                            signedPower(std::sin(2 * Pi * u), roundness) * ring);
            return anchor + turn * toModelSpace(unit * blob.radii * blob.size);
        };
    }

    /// A shell that winds inwards from an opening below its middle.
    Surface coilSurface(const Part& coil) const {
        return [anchor = anchorOf(coil), &coil](float u, float v) {
            constexpr float Turns = 2.3f;
            const float angle = v * Turns * 2 * Pi;
            // The radius shrinks by the same factor each turn, about 0.35 for a sweep of 0.5, and
            // the tube's thickness shrinks with it.
            const float radius = coil.size * std::exp(-angle * coil.sweep / 3);
            const Vec3 out(0, -std::cos(angle), -std::sin(angle));
            const Vec3 section = aroundAxis(u * 360) * (radius * coil.thickness);
            return anchor + out * (radius + section.y) + AxisRight * section.x;
        };
    }

    Piece spikes(const Part& part) const {
        Piece piece;
        for (int i = 0; i < part.count; ++i) {
            // Spikes are evenly spaced along the span, while golden ratio steps scatter their
            // levels without randomness: shares 0, 0.62, 0.24, 0.85 and so on.
            const Vec2 place(std::lerp(part.span.x, part.span.y, (float(i) + 0.5f) / float(part.count)),
                             std::lerp(part.levels.x, part.levels.y, repeat(float(i) * GoldenRatio, 1)));
            const Vec3 normal = _body.normal(place);
            const Vec3 base = _body.point(place) - normal * 0.005f;
            const Vec3 tip = (normal - AxisForward * part.sweep) * part.size;
            const Quat frame(AxisForward, normal);
            piece.shape.append(Shape::surface(3, 1, [&](float u, float v) {
                // All three sides run together in the tip at v = 1.
                return base + glm::mix(frame * aroundAxis(u * 360) * part.thickness, tip, v);
            }));
        }
        piece.colorAt = [&part](Vec2 uv) { return rootToTip(part, uv.y); };
        return piece;
    }

    /// A lens on the skin, or a ball where it stands free.
    Piece eye(const Part& part) const {
        const Vec3 gaze = normalized((part.on ? _body.normal(*part.on) : Vec3(0.8f, 0.5f, 0.2f)) + AxisForward * 0.1f);
        const Quat frame = lookRotation(gaze);
        // In quarter turns from the gaze: 1.25 goes just past a half ball, so the rim sinks into
        // the skin, and 2 closes the ball.
        const float reach = part.on ? 1.25f : 2;
        const Vec3 radii = Vec3(1, 1, part.on ? 0.6f : 1) * part.size;
        Piece piece;
        piece.shape = Shape::surface(steps(10), steps(part.on ? 3 : 5), [&](float u, float v) {
            const float angle = v * reach * Pi / 2;
            const Vec3 unit = aroundAxis(u * 360) * std::sin(angle) + AxisForward * std::cos(angle);
            return anchorOf(part) + frame * (unit * radii);
        });
        piece.texels = {64, 40};
        piece.colorAt = [&part, reach](Vec2 uv) {
            // With `reach` in both the mesh and the offset, the rim falls about 82 degrees from
            // the gaze for either form.
            return paintEye(part, Vec2(aroundAxis(uv.x * 360)) * uv.y * reach * 1.1f);
        };
        return piece;
    }

    void repeatAlong(Shape& shape, const Part& part) const {
        const Shape first = shape;
        const Vec3 anchor = anchorOf(part);
        for (int i = 1; i < part.count; ++i) {
            // Each copy starts from the first, not from the one before: with grow at 0.8, copy 2
            // has 0.64 of the size.
            const Vec3 scale(std::pow(part.grow, float(i)));
            Shape copy = first;
            // Moving the anchor to the origin first makes the copy scale and turn about its own
            // root.
            copy.move(-anchor).scale(scale).rotate({0, part.splay * float(i), 0});
            shape.append(copy.move(anchor + toModelSpace(part.step) * float(i)));
        }
    }

    /// Every other copy is a little shorter, so that arms do not look turned on a lathe.
    static void repeatAround(Shape& shape, int count) {
        // The shape is emptied because copy 0 is turned too. It must have a vertex, as the first
        // one marks where stretching starts.
        const Shape first = std::exchange(shape, {});
        const Vec3 start = AxisForward * first.vertices.front().position.z;
        for (int i = 0; i < count; ++i) {
            const float stretch = 1 - 0.2f * repeat(float(i) * GoldenRatio, 1);
            // The half step keeps copies off the top: five lie at 36, 108, 180, 252 and 324
            // degrees.
            const float angle = (float(i) + 0.5f) * 360 / float(count);
            shape.append(Shape(first).move(-start).scale({1, 1, stretch}).move(start).rotate({0, 0, angle}));
        }
    }

    const Design& _design;
    const Body& _body;
};

}  // namespace

std::vector<Piece> makePieces(const Design& design) {
    const PieceMaker maker(design);
    std::vector<Piece> pieces;
    // The body goes first, so a winged one is what Rig finds when it looks for the first fin. A
    // design without length has parts only.
    if (design.body.length > 0)
        pieces.push_back(maker.body());
    for (const auto& [name, part] : design.parts)
        pieces.push_back(maker.part(name, part));
    return pieces;
}

}  // namespace tide::bake::fish
