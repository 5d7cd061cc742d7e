/*
 * Reads the animals' JSON entries and turns them into Design values. readDesignSources() first
 * gathers the raw entries of all files, then resolves each one's chain of "like", and last
 * replaces its "$" words. DesignSource::read() fills a Design from the result through the
 * describe() methods and reports errors to the job. Body::point() and Body::normal() then give the
 * trunk's surface from the fields that were read.
 */
#include "bake/fish/design.h"

#include <algorithm>
#include <cmath>

#include "engine/core/strings.h"
#include "engine/serial/field_values.h"

namespace tide::bake::fish {
namespace {

const std::string Folder = "models/fish";
const std::string ShapesFile = Folder + "/_shapes.json";
// Up to eight ancestors are merged. An entry reached at depth 8 that still has a "like" is an
// error, which also ends a circle.
constexpr int DeepestLikeness = 8;
constexpr std::array PaletteNames{"back", "flank", "belly", "fin", "trim"};

/// A quarter circle from 0 to 1 over the first `length` of `distance`.
float roundOff(float distance, float length) {
    // At half of the length the rest is 0.5 and the result sqrt(0.75), about 0.87; from the full
    // length on it stays 1.
    const float rest = 1 - clamp01(distance / length);
    return std::sqrt(1 - rest * rest);
}

/// Objects merge member by member and null removes one; anything else replaces.
Value merged(Value base, const Value& changes) {
    // Lists are replaced whole, too. For objects, {a: 1, b: {c: 2, d: 3}} changed by {a: null, b:
    // {c: 5}} gives {b: {c: 5, d: 3}}.
    if (!base.isObject() || !changes.isObject())
        return changes;
    for (const auto& [key, change] : changes.members()) {
        if (change.isNull())
            base.erase(key);
        else
            base.set(key, merged(base[key], change));
    }
    return base;
}

/// Replaces each "$name" by what it stands for.
Value substituted(Value value, const Value& words) {
    // Only a string that is a word as a whole counts, not one with a "$" further in. An unknown
    // word stays as it is, and the meaning put in is not searched for more words.
    if (value.isString() && value.asString().starts_with('$')) {
        const Value* meaning = words.find(value.asString().substr(1));
        return meaning ? *meaning : value;
    }
    if (value.isArray())
        for (Value& item : value.editItems())
            item = substituted(item, words);
    if (value.isObject())
        for (auto& [key, member] : value.editMembers())
            member = substituted(member, words);
    return value;
}

Value withPalette(Value design, Value words) {
    const std::string colors = design["colors"].asString();
    const auto palette = split(colors, ' ');
    // A short palette repeats its last color: with two, "back" gets the first and the other four
    // names the second. The test for an empty one keeps size() - 1 from wrapping around.
    for (size_t i = 0; i < PaletteNames.size() && !palette.empty(); ++i)
        words.set(PaletteNames[i], palette[std::min(i, palette.size() - 1)]);
    design.erase("colors");
    return substituted(std::move(design), words);
}

Value inherited(Job& job, const DesignSource& source, const std::vector<DesignSource>& all, int depth = 0) {
    Value own = source.value;
    if (!own.find("like"))
        return own;
    const auto parent = std::ranges::find(all, own["like"].asString(), &DesignSource::name);
    own.erase("like");
    if (parent == all.end() || depth == DeepestLikeness) {
        job.error(source.file, source.name, "`like` must name another entry, and not lead in a circle");
        return own;
    }
    // The parent is resolved first and the entry's own values go on top, so the nearest entry
    // wins.
    return merged(inherited(job, *parent, all, depth + 1), own);
}

}  // namespace

void Mouth::describe(Fields& fields) {
    fields("length", length)("y", y)("droop", droop)("gape", gape)("teeth", teeth);
}

// The quoted names are the keys in the JSON and may differ from the fields: "shade" fills
// shadeLevels, "gill" fills gillAt. Renaming one breaks the content that uses it.
void Body::describe(Fields& fields) {
    fields("length", length)("height", height)("width", width)("back", back)("belly", belly)("girth", girth);
    fields("lift", lift)("nose", nose)("rump", rump)("boxy", boxy)("keel", keel)("winged", isWinged);
    fields("backColor", backColor)("flankColor", flankColor)("bellyColor", bellyColor);
    fields("shade", shadeLevels)("blur", shadeBlur)("scales", scales);
    fields("mouth", mouth)("gill", gillAt)("slits", gillSlits);
}

Vec3 Body::point(Vec2 place) const {
    const float along = clamp01(place.x / length);
    // Level 1 gives angle 0, the top; level 0 a quarter turn, the side; level -1 a half turn, the
    // belly.
    const float angle = (1 - place.y) * Pi / 2;
    const float up = std::cos(angle);
    // At the belly, rounding can bring the sine just below 0, and a fractional power of that would
    // be NaN.
    const float out = std::max(std::sin(angle), 0.f);
    // Shrinks the ring to a point at both ends.
    const float closing = roundOff(along * length, nose) * roundOff((1 - along) * length, rump);
    const float halfHeight = spline(up >= 0 || belly.empty() ? back : belly, along) * height / 2;
    const float halfWidth = spline(girth.empty() ? back : girth, along) * width / 2;
    // With boxy and keel at 0 the ring is an ellipse. A boxy of 0.5 lifts the 0.71 at 45 degrees
    // to 0.84, towards a rectangle; keel raises the exponent and pinches the sides. The top and
    // bottom lines are held at x = 0, so that the mirrored halves meet.
    const float x = std::abs(place.y) >= 1 ? 0 : std::pow(out, 1 - boxy + keel / 3);
    const float y = std::copysign(std::pow(std::abs(up), 1 - boxy + keel), up);
    return {x * halfWidth * closing, y * halfHeight * closing + spline(lift, along), -along * length};
}

Vec3 Body::normal(Vec2 place) const {
    // Steps for central differences along the body and around it. Crossed in this order they point
    // outwards on the right side. On the top and bottom lines, where the halves meet, the normal
    // is set straight up or down instead.
    const Vec2 back(0.01f, 0);
    const Vec2 up(0, 0.05f);
    const Vec3 across = glm::cross(point(place + back) - point(place - back), point(place + up) - point(place - up));
    return std::abs(place.y) >= 1 ? AxisUp * place.y : glm::normalize(across);
}

void Part::describe(Fields& fields) {
    fields("kind", kind)("limb", limb)("on", on)("at", at)("size", size)("color", color)("tip", tip)("edge", edge);
    fields("span", span)("levels", levels)("profile", profile)("angle", angle)("sweep", sweep);
    fields("rays", rays)("notch", notch)("outline", outline)("root", root)("thickness", thickness);
    fields("path", path)("radii", radii)("turn", turn)("boxy", boxy);
    fields("count", count)("step", step)("grow", grow)("splay", splay)("ring", ring);
}

void Mark::describe(Fields& fields) {
    fields("kind", kind)("color", color)("edge", edge)("on", on)("span", span)("levels", levels)("blur", blur);
    fields("at", at)("every", every)("width", width)("radii", radii)("slant", slant)("curve", curve)("wobble", wobble);
}

void Design::describe(Fields& fields) {
    fields("length", length)("detail", detail)("view", view)("gloss", gloss)("gilded", isGilded)("shade", shade);
    fields("body", body)("parts", parts)("marks", marks);
}

Design DesignSource::read(Job& job) const {
    Design design;
    design.name = name;
    FieldReader reader(name);
    reader.read(value, design);
    for (const Mark& mark : design.marks) {
        if (mark.kind == MarkKind::Patch && mark.at.size() != 2)
            reader.fail("a Patch needs `at`: [behind the nose, level]");
        // Relies on the order of MarkKind: whatever is declared after Patch needs a spacing above
        // 0.
        if (mark.kind > MarkKind::Patch && mark.every <= 0)
            reader.fail("Spots, a Net and a Mottle need `every`");
    }
    // Errors do not stop the reading, so one run reports them all, and the design is returned even
    // so.
    for (const std::string& error : reader.errors())
        job.error(file, {}, error);
    return design;
}

std::vector<DesignSource> readDesignSources(Job& job) {
    std::vector<DesignSource> written;
    for (const std::string& file : job.find(Folder, ".json")) {
        if (file == ShapesFile)
            continue;
        const Value entries = job.readJson(file);
        for (const auto& [name, value] : entries.members()) {
            if (std::ranges::find(written, name, &DesignSource::name) != written.end())
                job.error(file, name, "another entry has this name");
            written.push_back({name, file, value});
        }
    }
    const Value shapes = job.readJson(ShapesFile);
    std::vector<DesignSource> sources;
    // Parents are looked up among the raw entries, where words such as "$back" still stand. A
    // child that changes only its colors thus recolors all that it inherits through those words.
    for (const DesignSource& source : written)
        sources.push_back({source.name, source.file, withPalette(inherited(job, source, written), shapes)});
    return sources;
}

}  // namespace tide::bake::fish
