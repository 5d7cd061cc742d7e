// The glows that lie in the water under gold fish and around a lure.

#include <fmt/format.h>

#include "bake/fish/paint.h"

namespace tide::bake::fish {
namespace {

struct Glow {
    std::string name;
    std::string textureName;
    float width;
    float opacity;
    std::array<Color, 2> colors;  ///< By the light's `ColorType`.
};

// A fish light is drawn at 16 times its size, and a lure's at the length of its fish.
const Glow glows[] = {
    {"FishLight0", "TexFcm_FishLight", 0.27f, 0.8f, {Color::rgb(0xffc933), Color::rgb(0xff4048)}},
    {"AnkoLight", "Tex_AnkoLight", 0.6f, 1, {Color::rgb(0xfff070), Color::rgb(0xff8a20)}},
};

Bitmap drawGlow(Color color) {
    constexpr int Size = 96;
    Bitmap picture(Size, Size);
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            const float strength = clamp01(1 - glm::length((Vec2(x, y) + 0.5f) / (Size / 2.f) - 1.f));
            const Color heated = lerpClamped(color, Color{}, softStep(strength, 1, 0.3f));
            picture.at(x, y) = toTexel(heated.withAlpha(softStep(strength, 0.5f, 0.5f)));
        }
    }
    return picture;
}

void bakeGlow(Job& job, const Glow& glow) {
    const std::string label = "download/_res_/model/effect/" + glow.name + "_abpack";
    for (size_t i = 0; i < glow.colors.size(); ++i) {
        const std::string name = fmt::format("{}{}", glow.textureName, i);
        const std::string path = "models/fish/lights/" + name + ".png";
        job.write(path, drawGlow(glow.colors[i]).encodePng());
        job.label({label, name, "Texture", path});
    }

    const Value properties = Value::Members{{"_MainTex", "models/fish/lights/" + glow.textureName + "0"},
                                            {"_TintColor", Value::Array{1, 1, 1, glow.opacity}}};
    // Blended, because gold added to blue water comes out green; on a disc, as nothing shows in the square's corners.
    const Value material = Value::Members{{"name", "glow"}, {"shader", "unlit"}, {"properties", properties}};
    const Value renderer =
        Value::Members{{"type", "MeshRenderer"}, {"mesh", "disc"}, {"materials", Value::Array{material}}};
    const Value disc = Value::Members{{"name", "Glow"}, {"scale", glow.width}, {"components", Value::Array{renderer}}};
    const std::string name = "Mdl_" + glow.name;
    job.writeJson("models/fish/lights/" + name + ".json",
                  Value::Members{{"name", name}, {"children", Value::Array{disc}}});
    job.label({label, name, "Template", "models/fish/lights/" + name});
}

void planLights(Plan& plan) {
    for (const Glow& glow : glows)
        plan.add(glow.name, [&glow](Job& job) { bakeGlow(job, glow); });
}

const Step lights("fish light", Stage::Sources, planLights);

}  // namespace
}  // namespace tide::bake::fish
