/*
 * Checks the baked fish against what the game's tables and code expect of them, and the step that
 * bakes fish from their designs. Most tests walk the tables, load the model, clips or shadow that
 * a record names, and compare bones, poses, lengths, triangle counts or colours with fixed limits.
 * Poses are compared on a copy of the model, whose vertices are read at two times of a clip. The
 * last tests need no finished assets: they author a few small design files in a temporary project,
 * bake them, and look at the output or the errors.
 */
#include "bake_fixture.h"
#include "data/catalogue.h"
#include "data/tables/fish/fish_tables.h"
#include "data/tables/play/arcade_stage_tables.h"
#include "engine/animation/animator.h"
#include "engine/assets/labels.h"
#include "engine/core/strings.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/render/shader.h"
#include "fish/manager/fish_shadow_color_parameter.h"
#include "fish/model/fish_animation_clip.h"
#include "fish/model/fish_model.h"

namespace tide::bake {
namespace {

using testing::Contains;
using testing::HasSubstr;
using Clip = FishAnimationType;

/// The first T of a pack of "download/_res_/model/".
template <class T>
Ref<T> loadFromPack(const std::string& pack) {
    // The folder and name are put in lower case, so "fish/Cod" is looked up as
    // "download/_res_/model/fish/cod_abpack". Assets of other types are skipped, and a pack
    // without a T gives null.
    for (const NamedObject& asset : Labels::load("download/_res_/model/" + toLowerAscii(pack) + "_abpack"))
        if (const Ref<T> found = asset.object.as<T>())
            return found;
    return nullptr;
}

// Clips belong to a motion, not to a species, so fish with the same motion id share one list.
Ref<FishAnimationClipList> clipsOf(FishMotionId motion) {
    return loadFromPack<FishAnimationClipList>("animation/" + DataTableFishMotion::require(motion).label);
}

/// A copy of a model that can be put in any pose.
class Puppet {
public:
    // Posing moves bones, so it is done on a copy, and the loaded model that other tests may share
    // keeps its rest pose.
    explicit Puppet(const SceneObject& original) { _animator.root = original.instantiate(nullptr); }
    ~Puppet() { _animator.root->destroyImmediate(); }

    Ref<SceneObject> bone(std::string_view name) const { return _animator.root->findChildRecursion(name); }

    void pose(Ref<AnimationClip> clip, float time) {
        // The clip replaces whatever was playing, and evaluating with no time passed applies
        // exactly the pose at the given time.
        _animator.layers = {{clip, time}};
        _animator.evaluate(0);
    }

    /// How far apart any vertex is at two times of a clip, in body lengths.
    float difference(Ref<AnimationClip> clip, float first, float second) {
        const auto skin = _animator.root->getComponentsInChildren<SkinnedMeshRenderer>().front();
        pose(clip, first);
        // The first pose is kept by value, since posing the same skin again moves its vertices.
        const std::vector<PosedVertex> before = skin->pose();
        pose(clip, second);
        const std::vector<PosedVertex> after = skin->pose();
        float farthest = 0;
        for (size_t i = 0; i < before.size(); ++i)
            farthest = std::max(farthest, glm::distance(before[i].position, after[i].position));
        // Dividing by the scale of the Reference bone gives body lengths, so one limit fits small
        // and large fish alike.
        return farthest / bone("Reference")->getLocalScale().z;
    }

private:
    Animator _animator;
};

class BakedFishTest : public testing::Test {
    void SetUp() override { DataTableCatalogue::loadNow(); }
};

// In the lessons that show ordinary fish and then big shadows that "need a stronger rod", the lightest fish behind a
// big shadow outweighs the heaviest ordinary one, so that the catch bears out the words.
TEST_F(BakedFishTest, TheLessonsBigShadowsAreHeavierFishThanTheirOrdinaryOnes) {
    // A negative weight in the stage's entry means that the species' own weight applies; 0 counts
    // as a weight of its own.
    const auto weights = [](const DataRecordArcadeStageFishEntry& entry) {
        const DataRecordFish& fish = DataTableFish::require(entry.fish_id);
        return std::pair(entry.weight_min >= 0 ? entry.weight_min : fish.weight_min,
                         entry.weight_max >= 0 ? entry.weight_max : fish.weight_max);
    };
    for (const ArcadeStageId lesson : {ArcadeStageId::tutorial1, ArcadeStageId::tutorial3, ArcadeStageId::tutorial4}) {
        int heaviestOrdinary = 0;
        // Both start at the value that the first match replaces. A lesson without a SUPER fish
        // keeps this maximum and passes, while one without an ordinary fish stops at the assertion
        // below.
        int lightestBig = std::numeric_limits<int>::max();
        for (const auto& entry : DataTableArcadeStageFishEntry::getAllRecord()) {
            if (entry.stage_pattern_id != lesson)
                continue;
            const auto [lightest, heaviest] = weights(entry);
            const FishStageShadowId shadow = DataTableFish::require(entry.fish_id).stage_shadow_id;
            // Only the NML and SUPER shadows are compared; fish with other shadows have no say in
            // the result.
            if (shadow == FishStageShadowId::NML)
                heaviestOrdinary = std::max(heaviestOrdinary, heaviest);
            else if (shadow == FishStageShadowId::SUPER)
                lightestBig = std::min(lightestBig, lightest);
        }
        ASSERT_GT(heaviestOrdinary, 0) << enumName(lesson);
        EXPECT_GT(lightestBig, heaviestOrdinary) << enumName(lesson);
    }
}

TEST_F(BakedFishTest, EverySpeciesHasTheBonesTheGameNamesAndSwimsWithoutAJump) {
    for (const auto& fish : DataTableFish::getAllRecord()) {
        SCOPED_TRACE(fish.label);
        Puppet puppet(*loadFromPack<SceneObject>("fish/" + fish.label));
        for (const char* name :
             {"bone_UKI_BASE", "bone_FISH_BASE", "pos_uki", "bone_EFF_01", "bone_EFF_02", "bone_EFF_03"})
            EXPECT_TRUE(puppet.bone(name)) << name;
        // The splash table names bones by text, so each name listed for this fish's motion has to
        // exist in its model.
        for (const auto* splash :
             DataTableFishSplash::findAllRecord(&DataRecordFishSplash::fish_motion_id, fish.motion_id))
            EXPECT_TRUE(puppet.bone(splash->target_bone_name)) << splash->target_bone_name;
        if (fish.id == FishId::anko03 || fish.id == FishId::anko53)
            EXPECT_TRUE(puppet.bone("bone_add_swing_light_null"));

        const Ref<FishAnimationClipList> clips = clipsOf(fish.motion_id);
        const Ref<AnimationClip> swim = (*clips)[Clip::SwimB]->getAnimationClip();
        // A quarter and three quarters of the way through, the body must differ by more than 0.03
        // of its length, or the fish would seem to glide stiffly.
        EXPECT_GT(puppet.difference(swim, swim->getLength() * 0.25f, swim->getLength() * 0.75f), 0.03f);
        // The end must meet the start for the loop not to jump. It is sampled just before the full
        // length, since a time that wrapped round to 0 would only compare the start with itself.
        EXPECT_LT(puppet.difference(swim, 0, swim->getLength() * 0.9999f), 0.002f);

        const Ref<AnimationClip> inNet = (*clips)[Clip::Catch]->getAnimationClip();
        // The last stretch of the catch clip is repeated, 4/3 or 5/6 of a second of it, so its
        // first and last poses must match. In a clip of 2 seconds with the long loop, those are
        // the poses at about 0.67 and 2.
        const float repeated = DataTableFishMotion::require(fish.motion_id).catch_loop_long ? 4.f / 3 : 5.f / 6;
        EXPECT_LT(puppet.difference(inNet, inNet->getLength() - repeated, inNet->getLength()), 0.002f);
    }
}

// A fish waits for these to end, and one whose turn does not turn sticks at the edge of the water.
TEST_F(BakedFishTest, EveryMotionHasTheClipsThatFishWaitForAndTurnsThatTurn) {
    using enum FishAnimationType;
    // Turns to the right count as positive degrees and turns to the left as negative, so a
    // mirrored clip fails as well as one that does not turn.
    const std::pair<Clip, float> turns[] = {{TurnR45, 45}, {TurnL45, -45}, {TurnR180, 180}, {TurnL180, -180}};
    for (const auto& motion : DataTableFishMotion::getAllRecord()) {
        SCOPED_TRACE(motion.label);
        const Ref<FishAnimationClipList> clips = clipsOf(motion.id);
        for (const Clip type : {Up, Down, HitR, HitL, HitLimit, HitIre, PreEscape, Escape, EscapeIre, Escape2, DamageM,
                                DamageL, DamageWake, Appear01, Appear02}) {
            // This check is fatal because the next line uses the clip, and a missing one would
            // crash the run.
            ASSERT_TRUE((*clips)[type]) << enumName(type);
            EXPECT_GT((*clips)[type]->getLength(), 0) << enumName(type);
        }
        for (const auto& [type, degrees] : turns)
            EXPECT_NEAR((*clips)[type]->calcTotalRotateAngleY(), degrees, 0.1f) << enumName(type);
    }
}

// The monsters shake the phone as they strike; nothing else does.
TEST_F(BakedFishTest, OnlyAMonstersStrikeShakesThePhoneAndForAMomentThatIsFelt) {
    for (const auto& fish : DataTableFish::getAllRecord()) {
        const Ref<FishAnimationClip> strike = (*clipsOf(fish.motion_id))[Clip::HitR];
        const auto& events = strike->getAnimationClip()->events();
        // The event must call "vibrate" with a number from 0.1 to 1. A monster whose number lies
        // outside that range fails just like one with no event.
        const bool shakes = std::ranges::any_of(events, [](const AnimationEvent& event) {
            return event.call == "vibrate" && event.number >= 0.1f && event.number <= 1;
        });
        // The comparison works both ways: a vibrating model must shake, and another one must not.
        EXPECT_EQ(shakes, isVibratingFishModel(rawId(fish.id))) << fish.label;
    }
}

// Drawing is by CPU on many machines: a fish that swims by the dozen must stay light, and only a monster may be heavy.
TEST_F(BakedFishTest, EveryFishStaysWithinItsTriangleBudget) {
    for (const auto& fish : DataTableFish::getAllRecord()) {
        const Ref<SceneObject> model = loadFromPack<SceneObject>("fish/" + fish.label);
        if (!model)
            continue;
        size_t triangles = 0;
        // The budget is for the whole fish, so the triangles of its skinned meshes are added up,
        // three indices to a triangle.
        for (const auto& skin : model->getComponentsInChildren<SkinnedMeshRenderer>(true))
            triangles += skin->sharedMesh->geometry().indices.size() / 3;
        const bool isMonster =
            fish.stage_shadow_id == FishStageShadowId::MONS || fish.stage_shadow_id == FishStageShadowId::GMONS;
        EXPECT_LE(triangles, isMonster ? 5000u : 2400u) << fish.label;
    }
}

TEST_F(BakedFishTest, AMonstersShadowIsDarkByItselfAndAnOrdinaryOneLeavesItsColourToTheStage) {
    // The stage's tint multiplies the shadow's own colour. No stage tints a monster, so on gold water a white monster
    // shadow would show as a pale shape, hardly seen.
    for (const auto& fish : DataTableFish::getAllRecord()) {
        const bool isMonster =
            fish.stage_shadow_id == FishStageShadowId::MONS || fish.stage_shadow_id == FishStageShadowId::GMONS;
        // ColorType::Count is the answer for a fish that takes no tint. One stage outside boss
        // time is enough here to tell the two kinds apart.
        const bool isTinted =
            FishShadowColorParameter::getFishShadowColorType(fish.class_id, ArcadeStageId::Sango, false, false) !=
            FishShadowColorParameter::ColorType::Count;
        const auto shadow = loadFromPack<SceneObject>("fishshadow/fish_" + std::string(enumName(fish.shadow_id)));
        // Shoals, and fish that are neither monsters nor tinted, are bound by neither rule below.
        if (!shadow || fish.shadow_id == FishShadowId::SHOAL || (!isMonster && !isTinted))
            continue;
        for (const auto& skin : shadow->getComponentsInChildren<SkinnedMeshRenderer>(true)) {
            const Color own = skin->sharedMaterial()->color();
            // The weights add up to 1, so pure white gives 1 and a grey of 0.2 gives 0.2. A tinted
            // shadow must be white, because any other colour would alter the stage's tint when
            // multiplied with it.
            const float brightness = 0.3f * own.r + 0.55f * own.g + 0.15f * own.b;
            if (isMonster)
                EXPECT_LT(brightness, 0.3f) << fish.label << " " << enumName(fish.shadow_id);
            else
                EXPECT_FLOAT_EQ(brightness, 1) << fish.label << " " << enumName(fish.shadow_id);
        }
    }
}

// Gold and treasure fish take no stage's tint and swim in a gold glow, where a shadow left white is all but lost. Each
// stage's tint must still come out as authored.
TEST_F(BakedFishTest, EveryShadowIsDrawnDarkAndEveryStagesTintAsAuthored) {
    const auto tints = loadFromPack<FishShadowColorParameter>("fishshadow/scriptableobject");
    ASSERT_TRUE(tints);
    for (const auto& fish : DataTableFish::getAllRecord()) {
        const auto shadow = loadFromPack<SceneObject>("fishshadow/fish_" + std::string(enumName(fish.shadow_id)));
        ASSERT_TRUE(shadow) << enumName(fish.shadow_id);
        for (const auto& skin : shadow->getComponentsInChildren<SkinnedMeshRenderer>(true)) {
            for (const Ref<Material>& material : skin->sharedMaterials) {
                const Vec4 own = material->color().toVec4();
                const Vec4 lightest = material->getVector(Property::Lightest);
                // With no tint applied, silhouetteColor has to bring the shadow's own colour below
                // a brightness of 0.35.
                const Vec4 untinted = silhouetteColor(own, lightest);
                EXPECT_LT(0.3f * untinted.r + 0.55f * untinted.g + 0.15f * untinted.b, 0.35f)
                    << fish.label << " " << material->getName();
                for (const auto& pattern : DataTableArcadeStagePattern::getAllRecord()) {
                    // A gold boss is tried only during boss time, so three of the four
                    // combinations are used.
                    for (const auto& [isBossTime, isGoldBoss] :
                         {std::pair{false, false}, {true, false}, {true, true}}) {
                        const auto type = FishShadowColorParameter::getFishShadowColorType(fish.class_id, pattern.id,
                                                                                           isBossTime, isGoldBoss);
                        // No tint applies here, and the check above has already covered the
                        // untinted colour.
                        if (type == FishShadowColorParameter::ColorType::Count)
                            continue;
                        const Vec4 tinted = own * tints->getColor(type).toVec4();
                        // The comparison is exact: a tinted shadow must pass through
                        // silhouetteColor unchanged, so the darkening of untinted shadows may not
                        // reach any stage's tint.
                        EXPECT_EQ(silhouetteColor(tinted, lightest), tinted)
                            << fish.label << " on " << enumName(pattern.id) << " as " << enumName(type);
                    }
                }
            }
        }
    }
}

TEST_F(BakedFishTest, ShoalCoursesCrossTheMiddleAndEndOutOfSightHoweverTheyAreTurned) {
    constexpr float WidestScreenCorner = 12.7f;
    // Bone positions are in the model's own units and must be scaled to the game's size before
    // they are compared with the screen.
    const float scale = 16 * DataTableFishScaleClass::require(FishScaleClassId::SMALL).model_scale;
    Puppet puppet(*loadFromPack<SceneObject>("fish/shoal"));
    EXPECT_TRUE(puppet.bone("bone_root30"));
    const auto courses = Assets::load<Model>("models/fish/shoal.glb")->all<AnimationClip>();
    ASSERT_EQ(courses.size(), 10u);
    for (const Ref<AnimationClip> course : courses) {
        std::vector<float> distances;
        for (int step = 0; step <= 20; ++step) {
            puppet.pose(course, course->getLength() * float(step) / 20);
            // Only the distance from the centre is measured. Turning a course about the centre
            // does not change it, so the result holds for any heading.
            distances.push_back(glm::length(puppet.bone("bone_shoal")->getLocalPosition()) * scale);
        }
        // The nearer of the two ends must lie beyond 14.7, which is the farthest screen corner and
        // 2 more to hide the fish around the bone.
        EXPECT_GT(std::min(distances.front(), distances.back()), WidestScreenCorner + 2) << course->getName();
        // Some sample among the 21 must come within 4 of the centre, or the shoal would only skirt
        // the screen.
        EXPECT_LT(std::ranges::min(distances), 4) << course->getName();
    }
}

class FishDesignTest : public BakeTest {
protected:
    BakeReport bakeSpecies(const std::string& entries) {
        // Each call writes the same three files again, so entries from an earlier case do not
        // linger. The perch plan takes its back from the shared shape and leaves its flank colour
        // to be filled in.
        author("models/fish/_shapes.json", "{oval: [0.3, 1, 0.2]}");
        author("models/fish/plans.json", R"({perch: {body: {back: "$oval", flankColor: "$flank"}}})");
        author("models/fish/species/bay.json", "{" + entries + "}");
        return bake({"fish"});
    }
};

TEST_F(FishDesignTest, ASpeciesIsItsPlanInItsOwnColours) {
    EXPECT_THAT(bakeSpecies(R"(cod: {like: "perch", colors: "#102030"}, twin: {like: "cod"},
                               red: {like: "cod", colors: "#ff0000"})")
                    .errors,
                testing::IsEmpty());
    // The twin is like the cod, which is like the perch, so likeness passes along a chain and
    // brings the cod's colours with it, down to the same bytes.
    EXPECT_EQ(baked("models/fish/cod.glb"), baked("models/fish/twin.glb"));
    EXPECT_NE(baked("models/fish/cod.glb"), baked("models/fish/red.glb"));
    // A plan is only a pattern for species and gets no model of its own.
    EXPECT_FALSE(baked("models/fish/perch.glb"));
}

TEST_F(FishDesignTest, SlipsAreRefusedByName) {
    // The misspelt names are deliberate. The complaint has to quote the unknown key, and cod and
    // ling, each like the other, must be reported as a circle and not followed for ever.
    const std::pair<const char*, const char*> cases[] = {
        {R"(cod: {like: "pike"})", "`like` must name another entry"},
        {R"(cod: {like: "ling"}, ling: {like: "cod"})", "circle"},
        {R"(perch: {})", "another entry has this name"},
        {R"(cod: {body: {lenght: 1}})", "lenght"},
        {R"(cod: {marks: [{kind: "Spots"}]})", "need `every`"},
        {R"(cod: {marks: [{kind: "Patch"}]})", "needs `at`"},
    };
    for (const auto& [entries, complaint] : cases)
        EXPECT_THAT(bakeSpecies(entries).errors, Contains(HasSubstr(complaint))) << entries;
}

}  // namespace
}  // namespace tide::bake
