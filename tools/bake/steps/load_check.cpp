// Loads every layout and every labelled asset as the game would, so that a slip fails the bake and not a screen.

#include "bake/bake.h"
#include "engine/assets/labels.h"
#include "engine/core/global.h"
#include "engine/core/problems.h"

namespace tide::bake {

namespace {

/// A problem begins with the file it is in, unless it is the consequence of one that does.
void reportProblems(Job& job, const std::string& loadedFile) {
    for (const std::string& problem : Problems::take()) {
        const size_t colon = problem.find(": ");
        if (colon != problem.npos && problem.starts_with("layouts/"))
            job.error(problem.substr(0, colon), {}, problem.substr(colon + 2));
        else
            job.error(loadedFile, {}, problem);
    }
}

void loadEverything(Job& job) {
    resetGlobals();
    Problems::setEcho(false);
    Assets::setRoot(job.bakedFolder());
    for (const std::string& file : job.findBaked("layouts", ".json")) {
        const Value type = Assets::readJson(file).value_or(Value())["type"];
        Labels::loadAs(type.isString() ? type.asString() : "Template", withSuffix(file, ""));
        reportProblems(job, file);
    }
    for (const LabelledAsset& asset : job.labelledAssets()) {
        Labels::loadAs(asset.type, asset.path);
        reportProblems(job, asset.path);
    }
    resetGlobals();
}

const Step loadCheck("load", Stage::Check, [](Plan& plan) { plan.add("everything", loadEverything); });

}  // namespace

}  // namespace tide::bake
