// The shoal: thirty places in a cloud, and the five courses on which two such clouds cross the water.

#include <fmt/format.h>

#include <cmath>

#include "bake/fish/rig.h"
#include "bake/models/model_output.h"

namespace tide::bake::fish {
namespace {

const std::string ModelPath = "models/fish/shoal.glb";
constexpr int FishCount = 30;
constexpr float Seconds = 14;
constexpr int Keys = 56;
// What the game multiplies the centre's path by, with the scale class of small fish, and the places around it.
constexpr float PathScale = GameScale * 0.7f;
constexpr float CloudScale = PathScale * 1.375f;
constexpr Vec2 CloudRadii{1.25f, 2.3f};

/// Points (x, z) of the water, passed at even times. They begin and end out of sight however the course is turned.
using Course = std::vector<Vec2>;

const std::vector<Course> courses{
    {{-15, 1}, {-7, 2}, {-2, 0.5f}, {2, 2}, {7, 1}, {15, 2}},
    {{-15, -3}, {-6, -1}, {0, 2.5f}, {6, -1}, {15, -3}},
    {{-15, -1}, {-5, -1.5f}, {1.5f, -1}, {3, 2}, {0, 3}, {-2, 0.5f}, {4, -1.5f}, {15, 0}},
    {{-15, 4}, {-5, 3}, {2, 2.8f}, {4, 0.5f}, {1, -1.5f}, {-6, -1.5f}, {-15, -3}},
    {{-14, -7}, {-6, -2}, {-2, 2}, {2, -1}, {6, 2}, {14, 7}},
};

/// The second cloud swims the same course from the opposite side.
Pose centreAt(const Course& course, bool isSecond, float phase) {
    const auto placeAt = [&](float at) {
        const Vec2 point = spline(course, at) * (isSecond ? -1.f : 1.f);
        return Vec3(point.x, 0, point.y);
    };
    return {placeAt(phase) / PathScale, lookRotation(placeAt(phase + 0.03f) - placeAt(phase - 0.03f))};
}

/// Evenly spread like the seeds of a sunflower, in an order that scatters the gold fish.
Vec3 placeInCloud(int fish) {
    const auto seed = float(fish * 7 % FishCount);
    const float radius = std::sqrt((seed + 0.5f) / FishCount);
    const float angle = glm::radians(137.5f) * seed;
    return Vec3(std::cos(angle) * CloudRadii.x, 0, std::sin(angle) * CloudRadii.y) * radius / CloudScale;
}

Pose jostle(int fish, float phase) {
    const float angle = 2 * Pi * phase * float(3 + fish % 3) + float(fish) * 1.7f;
    return {Vec3(std::sin(angle) * 0.16f, 0, std::cos(angle) * 0.25f) / CloudScale,
            fromEuler(0, 10 * std::cos(angle), 0)};
}

void bakeShoal(Job& job) {
    ModelWriter model;
    const NodeId centre = model.addNode("bone_shoal");
    std::vector<NodeId> places;
    for (int fish = 0; fish < FishCount; ++fish)
        places.push_back(model.addNode(fmt::format("bone_root{:02}", fish + 1), centre, {placeInCloud(fish)}));

    Value clipPaths;
    for (size_t i = 0; i < 2 * courses.size(); ++i) {
        ModelClip clip{fmt::format("Course{}", i), Seconds};
        clip.animate(centre, std::bind_front(centreAt, courses[i / 2], i % 2 == 1), Keys);
        for (int fish = 0; fish < FishCount; ++fish)
            clip.animate(places[size_t(fish)], std::bind_front(jostle, fish), Keys / 2);
        clipPaths.push(ModelPath + "#" + clip.name);
        model.addClip(std::move(clip));
    }
    writeModel(job, ModelPath, model);

    const Value animator = Value::Members{{"type", "FwPlayableAnimator"}, {"_animClipList", clipPaths}};
    job.writeJson(
        "models/fish/shoal.json",
        Value::Members{{"name", "Pf_Shoal"}, {"template", ModelPath}, {"components", Value::Array{animator}}});
    job.label({"download/_res_/model/fish/shoal_abpack", "Pf_Shoal", "Template", "models/fish/shoal"});
}

const Step shoal("shoal", Stage::Sources, [](Plan& plan) { plan.add("shoal", bakeShoal); },
                 {.sources = {"tools/bake/models"}});

}  // namespace
}  // namespace tide::bake::fish
