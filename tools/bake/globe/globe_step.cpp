// The world behind the stage selection: a painted globe with a bone at each stage's place, the pin that stands on
// those bones, and the starry sky behind them. Everything comes from content/models/globe/globe.json.

#include <cmath>

#include <fmt/format.h>

#include "bake/models/model_output.h"

namespace tide::bake::globe {
namespace {

// Both the file that the step reads and the place that its errors point to.
constexpr const char* Source = "models/globe/globe.json";

// A text that does not parse is reported, and a default colour goes back in its place, so the
// painting carries on and one run can report several bad colours.
Color colorOf(Job& job, const Value& design, std::string_view key) {
    const Value& value = design[key];
    if (const std::optional<Color> color = Color::parse(value.asString()))
        return *color;
    job.error(Source, key, fmt::format("\"{}\" is no colour", value.asString()));
    return {};
}

// The clamp comes first because a float outside the range of a byte has no defined conversion.
// Adding a half rounds to the nearest step: 0.5 becomes 127.5 + 0.5 = 128.
Rgba8 texel(Color color) {
    const auto byte = [](float value) { return uint8_t(std::clamp(value, 0.f, 1.f) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

/// A place given as longitude and latitude in degrees, on the unit sphere. Longitude runs as the sphere's UV does, so
/// the map and the bones agree.
Vec3 surfacePoint(float longitude, float latitude) {
    // Latitude 90 makes `fromTop` 0 and gives `AxisUp` itself. On the equator, longitude 0 gives
    // (1, 0, 0) and longitude 90 gives (0, 0, 1).
    const float around = glm::radians(longitude);
    const float fromTop = glm::radians(90 - latitude);
    return Vec3(std::cos(around), 0, std::sin(around)) * std::sin(fromTop) + AxisUp * std::cos(fromTop);
}

Vec3 surfacePointOf(const Value& place) {
    return surfacePoint(place[0].asFloat(), place[1].asFloat());
}

/// Smooth value noise over the sphere, from -1 to 1, the same on every machine.
float noise(Vec3 point) {
    // A fixed pseudo-random value for each corner of the grid. The sums are unsigned, so negative
    // cells and overflow wrap in a defined way. The low 16 bits map 0 to -1 and 65535 to 1.
    const auto hash = [](int x, int y, int z) {
        uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + uint32_t(z) * 2147483647u;
        h = (h ^ (h >> 13)) * 1274126177u;
        return float((h ^ (h >> 16)) & 0xFFFF) / 32767.5f - 1;
    };
    // Rounding down, not towards zero, keeps `f` between 0 and 1 for negative points too: -0.3
    // lies in cell -1 at 0.7.
    const Vec3 cell = glm::floor(point);
    const Vec3 f = point - cell;
    // The weight has no slope at either end of a cell, so neighbouring cells join without a
    // crease. A quarter of the way in, it is 0.0625 * 2.5 = 0.156.
    const Vec3 s = f * f * (3.f - 2.f * f);
    const int x = int(cell.x), y = int(cell.y), z = int(cell.z);
    const auto lerp = [](float a, float b, float t) { return a + (b - a) * t; };
    // The two digits are the steps in y and z: `x10` is the edge at y + 1 and z. Four blends along
    // x, two along y and one along z join the eight corners.
    const float x00 = lerp(hash(x, y, z), hash(x + 1, y, z), s.x);
    const float x10 = lerp(hash(x, y + 1, z), hash(x + 1, y + 1, z), s.x);
    const float x01 = lerp(hash(x, y, z + 1), hash(x + 1, y, z + 1), s.x);
    const float x11 = lerp(hash(x, y + 1, z + 1), hash(x + 1, y + 1, z + 1), s.x);
    return lerp(lerp(x00, x10, s.y), lerp(x01, x11, s.y), s.z);
}

// The three weights add up to 1, so the sum stays within -1 to 1. The finer the layer, the less it
// counts.
float fractal(Vec3 point) {
    return 0.55f * noise(point * 4.f) + 0.3f * noise(point * 9.f) + 0.15f * noise(point * 21.f);
}

struct Island {
    // A unit vector, so that its dot product with another one is the cosine of the arc between
    // them.
    Vec3 centre;
    float radius;  ///< In radians of arc.
};

std::vector<Island> islandsOf(const Value& design) {
    std::vector<Island> islands;
    for (const Value& island : design["islands"].items())
        islands.push_back({surfacePointOf(island["at"]), glm::radians(island["size"].asFloat())});
    // Every stage has a shore of its own.
    for (const auto& [name, place] : design["stages"].members())
        islands.push_back({surfacePointOf(place), glm::radians(design["stageIsland"].asFloat(7))});
    return islands;
}

/// Above 0 on land, the higher the further inland.
float landAt(Vec3 point, std::span<const Island> islands) {
    // Open sea, however far from an island, counts as -1 before the noise is added.
    float land = -1;
    for (const Island& island : islands) {
        // Rounding can push the dot product of two unit vectors just past 1, where acos would give
        // NaN.
        const float arc = std::acos(std::clamp(glm::dot(point, island.centre), -1.f, 1.f));
        // The value is 1 at the centre, 0 at the radius and -1 at twice the radius. With a radius
        // of 7 degrees, a point 3.5 degrees away gets 0.5. Taking the greatest lets islands that
        // overlap run together without piling up.
        land = std::max(land, 1 - arc / island.radius);
    }
    // The noise shifts the value by up to 0.45 either way, which frays the coast. An island's
    // centre starts from at least 1, so it stays at 0.55 or more and is land whatever the noise
    // does.
    return land + 0.45f * fractal(point);
}

Bitmap paintGlobe(Job& job, const Value& design) {
    const int width = int(design["texture"][0].asInteger(512));
    const int height = int(design["texture"][1].asInteger(256));
    const Color deep = colorOf(job, design, "deep"), sea = colorOf(job, design, "sea"),
                shallow = colorOf(job, design, "shallow"), sand = colorOf(job, design, "sand"),
                grass = colorOf(job, design, "grass"), forest = colorOf(job, design, "forest"),
                ice = colorOf(job, design, "ice");
    const float iceLatitude = design["iceLatitude"].asFloat(70);
    const std::vector<Island> islands = islandsOf(design);
    Bitmap map(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Half a texel is added to sample at texel centres. At 512 wide the columns run from
            // 0.35 to 359.65 degrees, so the left and right edges meet without a repeated column.
            const float longitude = 360.f * (float(x) + 0.5f) / float(width);
            const float latitude = 90 - 180.f * (float(y) + 0.5f) / float(height);
            const Vec3 point = surfacePoint(longitude, latitude);
            const float land = landAt(point, islands);
            Color color;
            if (land < 0) {
                // Deeper blue away from the shores, with lighter shallows around them.
                const float depth = std::clamp(-land / 0.9f, 0.f, 1.f);
                // Full depth is reached at -0.9: a land value of -0.45 is half way from sea to
                // deep.
                color = lerpClamped(sea, deep, (depth));
                // The shallows are strongest at the shore and fade to nothing at -0.12, so they
                // pass into the sea without an edge.
                if (land > -0.12f)
                    color = lerpClamped(color, shallow, (1 + land / 0.12f));
            } else if (land < 0.08f) {
                color = sand;
            } else {
                // Grass starts at 0.08, where the beach ends, and has turned wholly to forest at
                // 0.58.
                color = lerpClamped(grass, forest, (std::clamp((land - 0.08f) / 0.5f, 0.f, 1.f)));
            }
            // The noise moves the edge of the cap by up to 6 degrees, so with a limit of 70 the
            // ice starts somewhere between 64 and 76. It is tested last because it covers land and
            // sea alike.
            const float polar = std::abs(latitude) + 6 * fractal(point * 2.f);
            if (polar > iceLatitude)
                color = ice;
            map.at(x, y) = texel(color.withAlpha(1));
        }
    }
    return map;
}

Bitmap paintSky(Job& job, const Value& sky) {
    const int width = int(sky["texture"][0].asInteger(512));
    const int height = int(sky["texture"][1].asInteger(256));
    const Color top = colorOf(job, sky, "top"), bottom = colorOf(job, sky, "bottom"), glow = colorOf(job, sky, "glow");
    Bitmap picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Vec2 at((float(x) + 0.5f) / float(width), (float(y) + 0.5f) / float(height));
            Color color = lerpClamped(top, bottom, (at.y));
            // A soft light behind the globe, wider than it is tall, as the picture is.
            const float fromCentre = glm::length((at - 0.5f) * Vec2(2, 1.1f));
            // The glow has a weight of 0.55 in the middle. At the middle of the top edge the
            // distance is 0.55 and about 0.04 is left; at the middle of a side it is 1 and the
            // glow is practically gone.
            color = lerpClamped(color, glow, (0.55f * std::exp(-fromCentre * fromCentre * 9)));
            picture.at(x, y) = texel(color.withAlpha(1));
        }
    }
    // Stars of a few sizes, placed by a fixed sequence.
    uint32_t seed = 12345;
    // Each call moves the shared seed on, so adding, removing or reordering calls changes the
    // stars that follow. The upper 24 bits fit a float exactly, which keeps the result below 1.
    const auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return float(seed >> 8) / float(1u << 24);
    };
    const int stars = int(sky["stars"].asInteger(300));
    for (int star = 0; star < stars; ++star) {
        const float cx = next() * float(width), cy = next() * float(height);
        // The product of two draws leans towards 0, so small stars are more common. The radius
        // runs from 0.6 to just under 2.2.
        const float radius = 0.6f + 1.6f * next() * next();
        const float brightness = 0.55f + 0.45f * next();
        // Three pixels to each side hold even the largest star whole.
        for (int y = int(cy - 3); y <= int(cy + 3); ++y) {
            for (int x = int(cx - 3); x <= int(cx + 3); ++x) {
                if (x < 0 || y < 0 || x >= width || y >= height)
                    continue;
                const float d = glm::length(Vec2(float(x) + 0.5f - cx, float(y) + 0.5f - cy));
                const float light = brightness * std::clamp(1 - d / radius, 0.f, 1.f);
                Rgba8& pixel = picture.at(x, y);
                // Light is added to what is there and stops at 255. Where stars overlap, a byte
                // would otherwise wrap round to dark.
                const auto add = [light](uint8_t value) { return uint8_t(std::min(255.f, value + light * 255)); };
                pixel = {add(pixel.r), add(pixel.g), add(pixel.b), 255};
            }
        }
    }
    return picture;
}

/// One model under a label of its own, which holds only its tree.
void writeTemplate(Job& job, const std::string& path, const ModelWriter& model, const std::string& label,
                   const std::string& name) {
    writeModel(job, path, model);
    job.label({label, name, "Template", path});
}

void bakeGlobe(Job& job, const Value& design) {
    const float radius = design["radius"].asFloat(0.45f);
    ModelWriter model;
    const NodeId root = model.addNode("Mdl_World");
    const auto skin = model.addMaterial({.name = "world_globe",
                                         .color = Color(1, 1, 1, 1),
                                         .glossiness = design["gloss"].asFloat(0.45f),
                                         .rim = colorOf(job, design, "atmosphere"),
                                         .rimPower = 2.5f,
                                         .texture = paintGlobe(job, design)});
    model.addMesh("Globe", {{Shape::sphere(radius, 48), skin}}, root);
    // Each member of `stages` becomes a bone under its own key, including any beyond those that
    // `planGlobe` asks for. `islandsOf` reads the same places, so the land and the bones move
    // together.
    for (const auto& [name, place] : design["stages"].members()) {
        const Vec3 normal = surfacePointOf(place);
        // A pin stands along its bone's forward axis, straight out of the ground.
        model.addNode(name, root, {.position = normal * radius, .rotation = lookRotation(normal)});
    }
    writeTemplate(job, "models/globe/world.glb", model, "download/_res_/model/world/world/mdl_world", "Mdl_World");
}

// The foot of the pin is at the origin and the needle runs along +Z, so the pin can take a bone's
// position and rotation as they are.
void bakePin(Job& job, const Value& pin) {
    const float height = pin["height"].asFloat(0.09f);
    const float ball = pin["ball"].asFloat(0.026f);
    ModelWriter model;
    const NodeId root = model.addNode("Mdl_Pin");
    const auto needle =
        model.addMaterial({.name = "pin_needle", .color = colorOf(job, pin, "needle"), .glossiness = 0.8f});
    const auto head = model.addMaterial({.name = "pin_ball",
                                         .color = colorOf(job, pin, "head"),
                                         .glossiness = 0.85f,
                                         .emission = colorOf(job, pin, "glow"),
                                         .rim = Color(1, 1, 1, 1)});
    model.addMesh("Needle", {{Shape::tube({Vec3(0), Vec3(0, 0, height)}, ball * 0.28f, 8), needle}}, root);
    // The ball has a node of its own at the tip, so it can be moved or scaled without the needle.
    const NodeId top = model.addNode("Obj_Pin_Ball", root, {.position = {0, 0, height}});
    model.addMesh("Ball", {{Shape::sphere(ball, 16), head}}, top);
    writeTemplate(job, "models/globe/pin.glb", model, "download/_res_/model/world/pin/mdl_pin", "Mdl_Pin");
}

void bakeSky(Job& job, const Value& sky) {
    const Vec2 size(sky["size"][0].asFloat(34), sky["size"][1].asFloat(18));
    const float distance = sky["distance"].asFloat(30);
    ModelWriter model;
    const NodeId root = model.addNode("Mdl_World_Sky");
    const auto backdrop = model.addMaterial({.name = "world_sky",
                                             .shader = "unlit",
                                             .color = Color(1, 1, 1, 1),
                                             .isDoubleSided = true,
                                             .texture = paintSky(job, sky)});
    // The plane is centred on the Z axis and v runs downwards. At the default size, x goes from
    // -17 to 17 and y from 9 down to -9.
    const Shape plane = Shape::surface(
        1, 1, [&](float u, float v) { return Vec3((u - 0.5f) * size.x, (0.5f - v) * size.y, -distance); });
    model.addMesh("Sky", {{plane, backdrop}}, root);
    writeTemplate(job, "models/globe/sky.glb", model, "download/_res_/model/world/worldstarrysky/mdl_world_sky",
                  "Mdl_World_Sky");
}

void planGlobe(Plan& plan) {
    plan.add("globe", [](Job& job) {
        const Value design = job.readJson(Source);
        if (job.failed())
            return;
        // All the places are checked before the step gives up, so one run names each one that is
        // missing or malformed.
        for (const char* bone :
             {"Pos_Sango", "Pos_Bluehole", "Pos_Ruins", "Pos_ship", "Pos_Deepsea", "Pos_Rock", "Pos_Treasure"}) {
            if (design["stages"][bone].items().size() != 2)
                job.error(Source, fmt::format("stages.{}", bone), "the globe needs this place: [longitude, latitude]");
        }
        // Stops before any painting, since the bakers below take the places as given.
        if (job.failed())
            return;
        bakeGlobe(job, design);
        bakePin(job, design["pin"]);
        bakeSky(job, design["sky"]);
    });
}

const Step globe("globe", Stage::Sources, planGlobe, {.sources = {"tools/bake/models"}});

}  // namespace
}  // namespace tide::bake::globe
