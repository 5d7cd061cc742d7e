// Loads every layout and every labelled asset as the game would, so that a slip fails the bake and not a screen.

#include "bake/bake.h"
#include "engine/assets/labels.h"
#include "engine/core/global.h"
#include "engine/core/problems.h"
#include "framework/media/render/animation/fw_playable_animator.h"

namespace tide::bake {

namespace {

/// A problem begins with the file it is in, unless it is the consequence of one that does.
void reportProblems(Job& job, const std::string& loadedFile) {
    for (const std::string& problem : Problems::take()) {
        const size_t colon = problem.find(": ");
        const std::string file = problem.substr(0, colon);
        if (colon != problem.npos && file.starts_with("layouts/") && file.ends_with(".json"))
            job.error(file, {}, problem.substr(colon + 2));
        else
            job.error(loadedFile, {}, problem);
    }
}

/// A track that finds no field is a problem.
void bindClips(const SceneObject& root) {
    for (const Ref<FwPlayableAnimator> player : root.getComponentsInChildren<FwPlayableAnimator>(true)) {
        Animator animator;
        animator.root = player->getSceneObject();
        for (const Ref<AnimationClip> clip : player->getAnimationClips()) {
            if (clip)
                animator.prepare(*clip);
        }
    }
}

void loadEverything(Job& job) {
    resetGlobals();
    Problems::setEcho(false);
    Assets::setRoot(job.bakedFolder());
    for (const std::string& file : job.findBaked("layouts", ".json")) {
        const Value type = Assets::readJson(file).value_or(Value())["type"];
        const Ref<Object> loaded = Labels::loadAs(type.isString() ? type.asString() : "Template", withSuffix(file, ""));
        if (const Ref<SceneObject> root = loaded.as<SceneObject>())
            bindClips(*root);
        reportProblems(job, file);
    }
    for (const LabelledAsset& asset : job.labelledAssets()) {
        if (!asset.path.starts_with("layouts/"))
            Labels::loadAs(asset.type, asset.path);
        reportProblems(job, asset.path);
    }
    resetGlobals();
}

const Step loadCheck("load", Stage::Check, [](Plan& plan) { plan.add("everything", loadEverything); });

}  // namespace

}  // namespace tide::bake
