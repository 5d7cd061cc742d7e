// content/models/fish/: the model, view box and sprite of each species, the shadows, and the sets of clips.

#include <fmt/format.h>

#include <cctype>

#include "bake/fish/fish_models.h"
#include "bake/fish/motions.h"
#include "bake/fish/sprites.h"
#include "bake/models/model_output.h"
#include "engine/core/strings.h"
#include "engine/serial/field_values.h"
#include "engine/serial/json.h"
#include "fish/model/fish_model_names.h"

namespace tide::bake::fish {
namespace {

// Compared with a design's name exactly, capitals included. A match selects both the shoal's own
// builder and its own list of required bones.
const std::string ShoalShadow = "SHOAL";
/// The sprite set that every screen loads beside its stage's.
const std::string CommonSpriteSet = "other";
const std::vector<std::string> SharedCode{"tools/bake/models", "tools/bake/art/atlas.cpp",
                                          "src/fish/model/fish_model_names.h"};

// Lowers the whole name, so callers may pass capitals: "fishshadow/fish_SHOAL" gives
// "download/_res_/model/fishshadow/fish_shoal_abpack".
std::string packLabel(const std::string& name) {
    return "download/_res_/model/" + toLowerAscii(name) + "_abpack";
}

// The text must not be empty, as `front()` of an empty string is undefined. The cast is needed
// because `toupper` accepts no negative value, which a plain char may hold.
std::string capitalised(std::string text) {
    text.front() = char(std::toupper(static_cast<unsigned char>(text.front())));
    return text;
}

bool isSpecies(const DesignSource& source) {
    return source.file.starts_with("models/fish/species/");
}

// `bakeSpecies` writes here under the design's name and `bakeSprite` reads back under the source's
// name, so the two names must agree.
std::string modelPathOf(const std::string& species) {
    return "models/fish/" + species + ".glb";
}

// Has no extension: the picture is written and read back with ".png" added, while the sprite sets
// list the bare path.
std::string spritePathOf(const std::string& species) {
    return "art/fish/" + species;
}

/// A fish without a point that the game looks up would hang where it waits for it.
void checkBones(Job& job, const DesignSource& source, const ModelWriter& model,
                std::span<const std::string_view> bones = FishModelNames::REQUIRED_BONES) {
    // Reports each absent bone and stops nothing, so one run names them all and the caller still
    // goes on to write the model.
    for (const std::string_view bone : bones) {
        if (!model.hasNode(bone))
            job.error(source.file, source.name, fmt::format("its model has no \"{}\"", bone));
    }
}

/// A set without a clip that a fish plays would leave that fish waiting for it to end.
void checkClips(Job& job, const DesignSource& source, const Value& clipList) {
    // Matches the `type` strings of the actions in motions.cpp against the enum's names, so
    // renaming an action there shows up here as a missing clip.
    for (const FishAnimationType type : FishModelNames::REQUIRED_CLIPS) {
        bool found = false;
        for (const Value& element : clipList["_elements"].items())
            found |= element["_type"].asString() == enumName(type);
        if (!found)
            job.error(source.file, source.name, fmt::format("its motions have no clip \"{}\"", enumName(type)));
    }
}

void bakeSpecies(Job& job, const DesignSource& source) {
    const Design design = source.read(job);
    // A design that was read with errors must not reach the builders, so nothing is written for
    // it.
    if (job.failed())
        return;
    const ModelWriter model = makeFishModel(design);
    checkBones(job, source, model);
    writeModel(job, modelPathOf(design.name), model, packLabel("fish/" + design.name), design.name);

    // Kept without an extension because the label refers to the bare path, while the file itself
    // gets ".json".
    const std::string boxPath = "models/fish/views/" + design.name;
    const Value box = makeViewBox(design);
    job.writeJson(boxPath + ".json", box);
    job.label({packLabel("fishview/" + design.name), box["name"].asString(), "Template", boxPath});
}

void bakeShadow(Job& job, const DesignSource& source) {
    const Design design = source.read(job);
    if (job.failed())
        return;
    // The builder and the bone list below must be chosen by the same test, or a shoal shadow would
    // be checked for the bones of a single fish.
    const ModelWriter model = design.name == ShoalShadow ? makeShoalShadowModel(design) : makeShadowModel(design);
    checkBones(job, source, model,
               design.name == ShoalShadow ? std::span(FishModelNames::REQUIRED_SHOAL_BONES)
                                          : std::span(FishModelNames::REQUIRED_BONES));
    writeModel(job, "models/fish/shadows/" + toLowerAscii(design.name) + ".glb", model,
               packLabel("fishshadow/fish_" + design.name), "FISH_" + design.name);
}

// Reads the gait straight from the source's value instead of through a design. Reading errors are
// reported but do not end the job, so the clips are still made and checked.
void bakeMotion(Job& job, const DesignSource& source) {
    Gait gait;
    FieldReader reader(source.name);
    reader.read(source.value, gait);
    for (const std::string& error : reader.errors())
        job.error(source.file, {}, error);

    const std::string path = "models/fish/motions/" + toLowerAscii(source.name);
    const std::string label = packLabel("animation/" + source.name);
    // The clip list refers to each clip by the skeleton's path, so the path given here has to be
    // the one that `writeModel` gets below.
    const MotionSet set = makeMotionSet(gait, capitalised(source.name), path + ".glb");
    checkClips(job, source, set.clipList);
    writeModel(job, path + ".glb", set.skeleton, label);
    job.writeJson(path + ".json", set.clipList);
    job.label({label, "FAnimList_" + capitalised(source.name), set.clipList["type"].asString(), path});
}

void planModels(Plan& plan) {
    for (const DesignSource& source : readDesignSources(plan.reader())) {
        const std::string file = stemOf(source.file);
        // The three functions share one signature, which lets the choice be a plain function
        // pointer. Sources in any other file give null and are skipped.
        const auto bake = isSpecies(source)   ? bakeSpecies
                          : file == "shadows" ? bakeShadow
                          : file == "motions" ? bakeMotion
                                              : nullptr;
        // The lambda copies `source` and `bake`, since the loop variable is gone by the time a job
        // runs after planning.
        if (bake)
            plan.add(
                source.name, [=](Job& job) { bake(job, source); }, writeJson(source.value));
    }
}

// Draws from the finished model file rather than from the design, so the species must have been
// baked first. Of the design it uses just the view.
void bakeSprite(Job& job, const DesignSource& source) {
    const std::string model = job.readBaked(modelPathOf(source.name));
    if (const std::optional<Bitmap> sprite = drawSprite(Bytes(model.begin(), model.end()), source.read(job).view))
        job.write(spritePathOf(source.name) + ".png", sprite->encodePng());
    else
        job.error(source.file, source.name, "its sprite could not be drawn");
}

void bakeSpriteSet(Job& job, const std::string& stage, const Value& sprites) {
    const std::string path = "art/fish/sets/" + stage;
    job.writeJson(path + ".json", Value::Members{{"type", "FwSpriteReference"}, {"_sprites", sprites}});
    job.label({"download/_res_/ui/shared/common/fish/scriptableobject/sto_fish_" + stage,
               "Sto_Fish_" + capitalised(stage), "FwSpriteReference", path});
}

// Plans one job for each species and one for each set. The sets are gathered during the loop and
// planned after it, when their lists are complete.
void planSprites(Plan& plan) {
    std::map<std::string, Value> sets;
    for (const DesignSource& source : readDesignSources(plan.reader())) {
        if (!isSpecies(source))
            continue;
        plan.add(
            source.name, [=](Job& job) { bakeSprite(job, source); }, writeJson(source.value["view"]));
        // Each species joins the common set and the set named after its file: one from
        // "species/lake.json" lands in "other" and "lake". The test below keeps a species from a
        // file called "other" from being listed twice.
        sets[CommonSpriteSet].push(spritePathOf(source.name));
        if (const std::string stage = stemOf(source.file); stage != CommonSpriteSet)
            sets[stage].push(spritePathOf(source.name));
    }
    // Captures a copy of the pair, because the map ends with this function. A map also walks its
    // keys in sorted order, so the plan does not depend on the order of the sources.
    for (const auto& set : sets)
        plan.add(
            set.first, [set](Job& job) { bakeSpriteSet(job, set.first, set.second); }, writeJson(set.second));
}

void bakeContactSheet(Job& job) {
    std::vector<Bitmap> sprites;
    for (const DesignSource& source : readDesignSources(job)) {
        if (!isSpecies(source))
            continue;
        const std::string file = job.readBaked(spritePathOf(source.name) + ".png");
        // A sprite that cannot be decoded becomes an empty bitmap, so the others keep their places
        // in the sheet.
        sprites.push_back(Bitmap::decode(Bytes(file.begin(), file.end())).value_or(Bitmap()));
    }
    job.write("reports/fish.png", drawContactSheet(sprites).encodePng());
}

// The stages carry the order that the jobs depend on: sprites read the models' files, and the
// contact sheet reads the sprites' files.
const Step models("fish", Stage::Sources, planModels, {.sources = SharedCode});
const Step sprites("fish sprite", Stage::Derived, planSprites, {.sources = SharedCode, .mainThread = true});
const Step contactSheet("fish sheet", Stage::Catalog, [](Plan& plan) { plan.add("all", bakeContactSheet); });

}  // namespace
}  // namespace tide::bake::fish
