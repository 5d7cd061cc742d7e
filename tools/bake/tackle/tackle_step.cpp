// The tackle of a seat: six floats with their gold forms, six rods and their reels, the clips of each, the line with
// its skill sparks, and the light that marks the dearest float.

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "bake/models/model_output.h"

namespace tide::bake::tackle {
namespace {

/// The game draws floats 12.8 and rods 12 times the size that they are made at.
constexpr float FloatScale = 12.8f;
constexpr float RodScale = 12;

/// One look for each rod type, in the order of the types: normal, super, monster, ultra, legend, devil.
struct TackleLook {
    // Stands in upper case in file, material and template names and is lowered for the label, so
    // 'A' gives FloatA but floata_abpack.
    char letter;
    Color cap;    ///< The float's top and the rod's wraps.
    Color blank;  ///< The rod itself.
    Color reel;
    float length;  ///< Of the rod, in the game's units.
};

// The jobs of planTackle keep references to these rows, so the table must live as long as the
// program, and bakeRodClips takes its length from the first row.
const std::array<TackleLook, 6> looks{{
    {'A', Color::rgb(0xe8404a), Color::rgb(0x2d3b55), Color::rgb(0xc8d0dc), 3.0f},
    {'B', Color::rgb(0x2a8df0), Color::rgb(0x1d4f8f), Color::rgb(0x9bf7d3), 3.1f},
    {'C', Color::rgb(0x8a4fe0), Color::rgb(0x3b2466), Color::rgb(0xd8b4ff), 3.2f},
    {'D', Color::rgb(0x16b690), Color::rgb(0x0b5e50), Color::rgb(0x9bf7d3), 3.2f},
    {'E', Color::rgb(0xf08a12), Color::rgb(0x6b3a0a), Color::rgb(0xffc933), 3.3f},
    {'F', Color::rgb(0x2b1a3a), Color::rgb(0x160b22), Color::rgb(0xff4f78), 3.4f},
}};

const Color white = Color::rgb(0xffffff);

// Rounds to the nearest byte, so 0.5 becomes 128. The clamp comes first because a value outside 0
// to 1 would not fit a byte.
Rgba8 texel(Color color) {
    const auto byte = [](float value) { return uint8_t(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

// Blends alpha along with the colour; a share outside 0 to 1 gives the nearer end and never goes
// past it.
Color mix(Color from, Color to, float share) {
    const float t = std::clamp(share, 0.0f, 1.0f);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}
const Color gold = Color::rgb(0xffc933);
const Color goldDeep = Color::rgb(0xf08a12);

// The float: a ball, red above and white below, with a short mast.

struct FloatNodes {
    NodeId root;
    NodeId bone;
};

// Shared by the floats and their clips, so that the bone which the clips move has the same name
// and parent in both.
FloatNodes addFloatNodes(ModelWriter& model) {
    const NodeId reference = model.addNode("Reference");
    return {reference, model.addNode("bone_Root", reference)};
}

// Writes three models under one label, for letter A FloatA, FloatA_gold and FloatA_fade. Only the
// first two are given a template name.
void bakeFloat(Job& job, const TackleLook& look) {
    const std::string name = fmt::format("Float{}", look.letter);
    const std::string label = fmt::format("download/_res_/model/float/float{}_abpack", char(std::tolower(look.letter)));
    for (const bool isGold : {false, true}) {
        ModelWriter model;
        const FloatNodes nodes = addFloatNodes(model);
        // Every other measure of the float is a multiple of this. It is 0.15 once drawn, and 0.15
        // / 12.8, about 0.0117, here.
        constexpr float Radius = 0.15f / FloatScale;
        const Color top = isGold ? gold : look.cap;
        const Color bottom = isGold ? goldDeep : white;
        Shape ball = Shape::sphere(Radius, 20).paint([&](const ShapeVertex& vertex) {
            // The colours meet a tenth of the radius above the centre, not at the centre itself.
            return vertex.position.y > Radius * 0.1f ? top : bottom;
        });
        // A white ring at the waist, which reads well from above.
        ball.append(Shape::torus(Radius * 0.98f, Radius * 0.18f, 24).paint(isGold ? white : bottom));
        // The mast starts at 0.8 of the radius, inside the ball, so that no gap shows where it
        // comes out.
        ball.append(Shape::tube({{0, Radius * 0.8f, 0}, {0, Radius * 2.2f, 0}}, Radius * 0.12f, 8).paint(top));
        ball.append(Shape::sphere(Radius * 0.22f, 10).move({0, Radius * 2.2f, 0}).paint(white));
        ModelMaterial material{.name = name + (isGold ? "_gold_mat" : "_mat"),
                               .color = white,
                               .glossiness = 0.8f,
                               .rim = isGold ? gold : Color::rgb(0x7fd8ff),
                               .hasFadeVariant = true};
        // Hung on the bone and not on the reference, since the bone is what the clips move.
        model.addMesh("Mesh_Float", {{ball, model.addMaterial(material)}}, nodes.bone);
        const std::string templateName = isGold ? name + "_gold" : name;
        writeModel(job, "models/tackle/" + templateName + ".glb", model, label, templateName);
    }
    // The game fades a float through the material named after it.
    ModelWriter fade;
    // The box is only there to carry the material and is too small to be noticed. The material's
    // name has no "_mat" suffix, unlike those of the visible floats.
    fade.addMesh("Mesh_Fade",
                 {{Shape::box(Vec3(0.0001f)),
                   fade.addMaterial({.name = name, .color = white, .isTranslucent = true, .hasFadeVariant = true})}});
    writeModel(job, "models/tackle/" + name + "_fade.glb", fade, label);
}

/// A bob, a dip or a hop of the float, as a sway of its bone.
void bakeFloatClips(Job& job) {
    ModelWriter model;
    const FloatNodes nodes = addFloatNodes(model);
    model.addMesh("Mesh_Float", {{Shape::box(Vec3(0.0001f)), model.addMaterial({.name = "float_clips"})}}, nodes.bone);
    // Each clip moves the one bone. Its pose is a function of the phase, 0 at the start and 1 at
    // the end, so a movement is written without regard to the clip's length.
    const auto add = [&](std::string clipName, float length, bool loops, std::function<Pose(float)> poseAt) {
        ModelClip clip{std::move(clipName), length, loops};
        clip.animate(nodes.bone, std::move(poseAt), 24);
        model.addClip(std::move(clip));
    };
    // Must stay equal to the Radius of bakeFloat, or the movements fall out of proportion with the
    // ball.
    constexpr float Unit = 0.15f / FloatScale;
    // Starts downwards. With half a turn the float dips once and is back at rest; with one turn it
    // dips, rises as far above and then rests. Other fractions would end a clip away from rest.
    // The values are captured by copy because the function is used after this call has returned.
    const auto bob = [](float depth, float turns) {
        return [=](float phase) { return Pose{{0, -depth * std::sin(phase * 2 * Pi * turns), 0}}; };
    };
    // A full sine, so the pose at the end equals the one at the start and a looping clip shows no
    // jump. A negative angle mirrors the movement.
    const auto sway = [](float degrees) {
        return [=](float phase) { return Pose{{}, fromEuler(0, 0, degrees * std::sin(phase * 2 * Pi))}; };
    };
    // In the order of their names, which is the order in which the game asks for them.
    add("Cut", 0.5f, false, [=](float phase) { return Pose{{0, Unit * 2 * phase, 0}, NoRotation, Vec3(1 - phase)}; });
    // Half a turn: the float is deepest, 1.2 radii down, at the middle of the clip.
    add("Land", 0.4f, false, bob(Unit * 1.2f, 0.5f));
    // The counterpart of Land, one hop upwards, though only one radius high.
    add("LandRev", 0.4f, false, [=](float phase) { return Pose{{0, Unit * std::sin(phase * Pi), 0}}; });
    add("MoveL", 0.5f, true, sway(18));
    add("MoveR", 0.5f, true, sway(-18));
    // A whole turn: 0.8 radii down at a quarter of the clip and as far up at three quarters.
    add("Pick", 0.3f, false, bob(Unit * 0.8f, 1));
    // Swells to 1.35 times the size at the middle and returns to 1; SparkM does the same to 1.2.
    add("SparkL", 0.4f, false, [](float phase) {
        return Pose{{}, NoRotation, Vec3(1 + 0.35f * std::sin(phase * Pi))};
    });
    add("SparkM", 0.3f, false, [](float phase) { return Pose{{}, NoRotation, Vec3(1 + 0.2f * std::sin(phase * Pi))}; });
    add("Stancepose", 1, true, [](float) { return Pose{}; });
    // One full turn about x. 360 degrees is the same pose as 0, which lets the clip loop.
    add("Throw", 0.6f, true, [](float phase) { return Pose{{}, fromEuler(phase * 360, 0, 0)}; });
    add("Wait", 2, true, bob(Unit * 0.25f, 1));
    writeModel(job, "models/tackle/float_clips.glb", model, "download/_res_/model/float/animation_abpack");
}

// The rod: a tapered blank along +y, which the game turns to lie up the water, with wraps and a cork grip.

struct RodNodes {
    NodeId root;
    NodeId reel;
    NodeId bend;
};

// The places follow the rod's length. For a length of 0.25 the reel sits at 0.03, just above the
// grip that ends at 0.025, and the bending joint at 0.15.
RodNodes addRodNodes(ModelWriter& model, float length) {
    const NodeId reference = model.addNode("Reference");
    const NodeId root = model.addNode("bone_Root", reference);
    return {root, model.addNode("Pos_Reel_Null", root, {{0, length * 0.12f, 0}}),
            model.addNode("Rod_Trns_Jnt", root, {{0, length * 0.6f, 0}})};
}

void bakeRod(Job& job, const TackleLook& look) {
    const float length = look.length / RodScale;
    ModelWriter model;
    const RodNodes nodes = addRodNodes(model, length);
    // The radius at the butt, from which the other thicknesses and the reel's size are taken, so a
    // longer rod is also stouter. For rod A it is 0.25 * 0.028 = 0.007.
    const float base = length * 0.028f;
    // The radius shrinks evenly from the base at the butt to a fifth of it at the tip.
    Shape rod = Shape::tube(
                    {{0, 0, 0}, {0, length, 0}}, [=](float at) { return base * (1 - 0.8f * at); }, 10)
                    .paint(look.blank);
    // The cork grip and the butt cap.
    rod.append(Shape::tube({{0, 0, 0}, {0, length * 0.1f, 0}}, base * 1.5f, 12).paint(Color::rgb(0xd9b27a)));
    rod.append(Shape::sphere(base * 1.6f, 12).paint(look.cap));
    for (int wrap = 1; wrap <= 5; ++wrap) {
        // The wraps sit at 0.2, 0.36, 0.52, 0.68 and 0.84 of the length; the last of them is gold.
        const float at = 0.2f + 0.16f * float(wrap - 1);
        // Repeats the blank's taper, so that each ring fits the rod at its height. A change to the
        // taper above has to be made here too.
        rod.append(Shape::torus(base * (1 - 0.8f * at) * 1.5f, base * 0.35f, 12)
                       .move({0, length * at, 0})
                       .paint(wrap == 5 ? gold : look.cap));
    }
    rod.append(Shape::sphere(base * 0.5f, 8).move({0, length, 0}).paint(gold));
    // The game lowers the bending joint, so the blank follows the root alone.
    rod.bindTo(nodes.root);
    // No node is given here, unlike for the float: the shape already carries its binding to the
    // root.
    model.addMesh("Mesh_Rod", {{rod, model.addMaterial({.name = fmt::format("Rod{}_mat", look.letter),
                                                        .color = white,
                                                        .glossiness = 0.7f,
                                                        .rim = Color::rgb(0x9fe8ff)})}});
    writeModel(job, fmt::format("models/tackle/Rod{}.glb", look.letter), model,
               fmt::format("download/_res_/model/rod/rod{}_abpack", char(std::tolower(look.letter))),
               fmt::format("Mdl_Rod{}", look.letter));

    ModelWriter reel;
    // The reel is a model of its own, built outwards along x from its origin, but its size still
    // follows the rod's.
    const float drum = base * 3.2f;
    // The profile runs from the axis out to the rim, along it and back to the axis, which closes
    // both faces. Turned on its side and moved, the drum reaches from 0.8 to 2.0 drum radii along
    // x.
    Shape spool = Shape::lathe({{0, drum * 0.6f}, {drum, drum * 0.6f}, {drum, -drum * 0.6f}, {0, -drum * 0.6f}}, 18)
                      .rotate({0, 0, 90})
                      .move({drum * 1.4f, 0, 0})
                      .paint(look.reel);
    spool.append(Shape::tube({{0, 0, 0}, {drum * 1.4f, 0, 0}}, drum * 0.25f, 8).paint(look.blank));
    // The handle stands at 2.1 radii, against the outer face at 2.0, and reaches 1.1 radii up,
    // just past the rim.
    spool.append(Shape::tube({{drum * 2.1f, 0, 0}, {drum * 2.1f, drum * 1.1f, 0}}, drum * 0.16f, 6).paint(gold));
    reel.addMesh("Mesh_Reel",
                 {{spool, reel.addMaterial(
                              {.name = fmt::format("Reel{}_mat", look.letter), .color = white, .glossiness = 0.9f})}});
    writeModel(job, fmt::format("models/tackle/Reel{}.glb", look.letter), reel,
               fmt::format("download/_res_/model/reel/reel{}_abpack", char(std::tolower(look.letter))),
               fmt::format("Mdl_Reel{}", look.letter));
}

/// The cast, the two slashes of a cutter and the rest, as turns of the rod's root.
void bakeRodClips(Job& job) {
    ModelWriter model;
    // The first rod's length serves for all, because the clips only turn the root and never move a
    // joint whose place depends on the length.
    const RodNodes nodes = addRodNodes(model, looks[0].length / RodScale);
    model.addMesh("Mesh_Rod", {{Shape::box(Vec3(0.0001f)), model.addMaterial({.name = "rod_clips"})}}, nodes.root);
    const auto add = [&](std::string clipName, float length, bool loops, std::function<Pose(float)> poseAt) {
        ModelClip clip{std::move(clipName), length, loops};
        clip.animate(nodes.root, std::move(poseAt), 20);
        model.addClip(std::move(clip));
    };
    // Swings 25 degrees and comes back, so the clip ends in the pose it began with. The slashes do
    // the same about y, mirrored.
    add("Cast", 0.5f, false, [](float phase) { return Pose{{}, fromEuler(-25 * std::sin(phase * Pi), 0, 0)}; });
    add("SlashLeft", 0.4f, false, [](float phase) { return Pose{{}, fromEuler(0, -40 * std::sin(phase * Pi), 0)}; });
    add("SlashRight", 0.4f, false, [](float phase) { return Pose{{}, fromEuler(0, 40 * std::sin(phase * Pi), 0)}; });
    add("Wait", 2, true, [](float phase) { return Pose{{}, fromEuler(1.5f * std::sin(phase * 2 * Pi), 0, 0)}; });
    writeModel(job, "models/tackle/rod_clips.glb", model, "download/_res_/model/rod/animation_abpack");
}

// The line, and the sparks that run along it while a skill strikes.

/// By the line's skill types; each name is what the game looks for.
struct Spark {
    const char* name;
    Color color;
};
// The numbers in the names have gaps, so a name cannot be worked out from a row's index.
const Spark sparks[] = {
    {"Mat_spark_line_00", Color::rgb(0x9bf7d3)},   {"Mat_spark_line_01", Color::rgb(0x4fe0dc)},
    {"Mat_spark_line_U_00", Color::rgb(0xff9a76)}, {"Mat_spark_line_10", Color::rgb(0x7fd8ff)},
    {"Mat_spark_line_12", Color::rgb(0x2a8df0)},   {"Mat_spark_line_20", Color::rgb(0xfff2a8)},
    {"Mat_spark_line_21", Color::rgb(0xffc933)},   {"Mat_spark_line_22", Color::rgb(0xf08a12)},
    {"Mat_spark_line_30", Color::rgb(0xd8b4ff)},   {"Mat_spark_line_31", Color::rgb(0x8a4fe0)},
    {"Mat_spark_line_32", Color::rgb(0xff4f78)},   {"Mat_fire_line_00", Color::rgb(0xff6a2a)},
};

/// Bright beads along the length, which scroll.
Bitmap drawSparkTexture(Color color) {
    constexpr int Width = 128;
    constexpr int Height = 16;
    Bitmap picture(Width, Height);
    for (int y = 0; y < Height; ++y) {
        // Close to 1 in the middle rows and to 0 at the edges: row 0 gives 0.0625 and row 7 gives
        // 0.9375.
        const float across = 1 - std::abs((float(y) + 0.5f) / Height * 2 - 1);
        for (int x = 0; x < Width; ++x) {
            // Six whole waves fit the width, so the right edge runs on into the left one when the
            // texture scrolls. Any other than a whole number would show a seam.
            const float bead = 0.5f + 0.5f * std::sin(float(x) / Width * 2 * Pi * 6);
            // Between two beads 0.35 of the brightness remains, which keeps the line unbroken.
            const float strength = std::clamp(across * (0.35f + 0.65f * bead), 0.0f, 1.0f);
            // Squaring keeps the white to the heart of a bead: at a strength of 0.5 the colour is
            // a quarter of the way to white, with half the opacity.
            picture.at(x, y) = texel(mix(color, white, strength * strength).withAlpha(strength));
        }
    }
    return picture;
}

void bakeLine(Job& job) {
    const std::string label = "download/_res_/model/fishingline_abpack";
    ModelWriter holder;
    for (const Spark& spark : sparks) {
        ModelMaterial material{.name = spark.name,
                               .shader = "unlit",
                               .color = white,
                               .isTranslucent = true,
                               .isDoubleSided = true,
                               .texture = drawSparkTexture(spark.color)};
        // One tiny box for each material, so that the single model carries them all.
        holder.addMesh(std::string("Mesh_") + spark.name, {{Shape::box(Vec3(0.0001f)), holder.addMaterial(material)}});
    }
    writeModel(job, "models/tackle/line_sparks.glb", holder, label);

    // The line itself is a thin ribbon in the seat's colour; the game sets its points.
    const Value lineMaterial = Value::Members{{"name", "line"}, {"shader", "unlit"}};
    const Value line = Value::Members{{"type", "LineRenderer"},
                                      {"startWidth", 0.035f},
                                      {"endWidth", 0.025f},
                                      {"materials", Value::Array{lineMaterial}}};
    const Value lineCtrl = Value::Members{{"type", "LineCtrl"}};
    job.writeJson("models/tackle/Pf_LineObject.json",
                  Value::Members{{"name", "Pf_LineObject"}, {"components", Value::Array{lineCtrl, line}}});
    // Both names lead to the same template, so either finds the line.
    job.label({label, "Pf_LineObject", "Template", "models/tackle/Pf_LineObject"});
    job.label({label, "LineObject", "Template", "models/tackle/Pf_LineObject"});

    // Has no materials of its own; those are in line_sparks. It is over three times as wide as the
    // line it runs along.
    const Value sparkLine = Value::Members{{"type", "LineRenderer"}, {"startWidth", 0.12f}, {"endWidth", 0.12f}};
    const Value sparkChild = Value::Members{{"name", "Spark"}, {"components", Value::Array{sparkLine}}};
    const Value skillCtrl = Value::Members{{"type", "LineSkillCtrl"}};
    job.writeJson("models/tackle/Pf_SparkLineObject.json", Value::Members{{"name", "Pf_SparkLineObject"},
                                                                          {"components", Value::Array{skillCtrl}},
                                                                          {"children", Value::Array{sparkChild}}});
    job.label({label, "Pf_SparkLineObject", "Template", "models/tackle/Pf_SparkLineObject"});
}

/// A violet halo that lies on the water under the devil's float.
void bakeFloatLight(Job& job) {
    constexpr int Size = 96;
    Bitmap picture(Size, Size);
    const Color violet = Color::rgb(0xd8b4ff);
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            // Measured from the centre of the picture to the centre of the pixel: 0 in the middle,
            // 1 where the circle touches the sides and about 1.4 in the corners.
            const float distance = glm::length((Vec2(x, y) + 0.5f) / (Size / 2.f) - 1.f);
            // The clamp leaves the corners fully transparent, so the square of the plane does not
            // show.
            const float strength = std::clamp(1 - distance, 0.0f, 1.0f);
            // Squared for a soft rim: halfway out the alpha is 0.25. The colour stays violet even
            // where nothing shows, so smoothing the texture brings in no dark edge.
            picture.at(x, y) = texel(violet.withAlpha(strength * strength));
        }
    }
    const std::string label = "download/_res_/model/effect/floatlight_abpack";
    job.write("models/tackle/Tex_FloatLight0.png", picture.encodePng());
    job.label({label, "Tex_FloatLight0", "Texture", "models/tackle/Tex_FloatLight0.png"});
    // The texture is named here without the extension that its label has.
    const Value properties =
        Value::Members{{"_MainTex", "models/tackle/Tex_FloatLight0"}, {"_TintColor", Value::Array{1, 1, 1, 0.9f}}};
    const Value material = Value::Members{{"name", "float_light"}, {"shader", "unlit"}, {"properties", properties}};
    const Value renderer =
        Value::Members{{"type", "MeshRenderer"}, {"mesh", "plane"}, {"materials", Value::Array{material}}};
    const Value disc =
        Value::Members{{"name", "Mesh_FloatLight0"}, {"scale", 0.06f}, {"components", Value::Array{renderer}}};
    job.writeJson("models/tackle/Mdl_FloatLight0.json",
                  Value::Members{{"name", "Mdl_FloatLight0"}, {"children", Value::Array{disc}}});
    job.label({label, "Mdl_FloatLight0", "Template", "models/tackle/Mdl_FloatLight0"});
}

// Two jobs for each look and four shared ones, 16 in all. Each lambda refers to the row in the
// table, not to the loop's variable, so it stays valid after the loop.
void planTackle(Plan& plan) {
    for (const TackleLook& look : looks) {
        plan.add(fmt::format("float {}", look.letter), [&look](Job& job) { bakeFloat(job, look); });
        plan.add(fmt::format("rod {}", look.letter), [&look](Job& job) { bakeRod(job, look); });
    }
    plan.add("float clips", bakeFloatClips);
    plan.add("rod clips", bakeRodClips);
    plan.add("line", bakeLine);
    plan.add("float light", bakeFloatLight);
}

// Constructed at program start, and defined last so that the tables and colours above are
// initialised before it.
const Step tackle("tackle", Stage::Sources, planTackle);

}  // namespace
}  // namespace tide::bake::tackle
