/*
 * Turns fish and shadows into motions, motions into pack paths and asset names, and requests those
 * packs either all at once or spread over calls of counterUpdate. The motion ids and the requests
 * run in parallel, so a motion's index in the one finds its request in the other. A caller loads,
 * calls counterUpdate if it gave an interval, waits for isLoadFinish, and then asks for lists and
 * clips.
 */
#include "fish/model/fish_animation_loader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "data/tables/fish/fish_movement_tables.h"
#include "data/tables/fish/fish_tables.h"
#include "engine/core/problems.h"
#include "engine/core/strings.h"

namespace tide {

std::string FishAnimationLoader::convFirstLetterUpper(std::string text) {
    // The cast matters because toupper is undefined for a negative char other than EOF.
    if (!text.empty())
        text.front() = char(std::toupper(static_cast<unsigned char>(text.front())));
    return text;
}

// The path is all lower case while the asset name keeps the label's inner capitals: "tunaBig"
// gives "tunabig_abpack" here and "FAnimList_TunaBig" below.
std::string FishAnimationLoader::assetPackPathOf(std::string_view motionLabel) {
    return fmt::format(fmt::runtime(ASSET_PACK_PATH_FORMAT), toLowerAscii(std::string(motionLabel)));
}

std::string FishAnimationLoader::mainAssetNameOf(std::string_view motionLabel) {
    return fmt::format(fmt::runtime(MAIN_ASSET_NAME_FORMAT), convFirstLetterUpper(std::string(motionLabel)));
}

// A fish without a row gives Invalid, which load then looks up like any other motion.
FishMotionId FishAnimationLoader::getFishMotionIdFromFish(FishId fishId) {
    const DataRecordFish* fish = DataTableFish::find(fishId);
    return fish ? fish->motion_id : FishMotionId::Invalid;
}

FishMotionId FishAnimationLoader::getFishMotionIdFromFishShadow(FishShadowId fishShadowId) {
    const DataRecordFishShadow* shadow = DataTableFishShadow::find(fishShadowId);
    return shadow ? shadow->motion_id : FishMotionId::Invalid;
}

void FishAnimationLoader::load(std::span<const FishMotionId> fishMotionIds, int interval) {
    _fishMotionIds.clear();
    std::vector<FwResourceLoadData> entries;
    for (const FishMotionId motion : fishMotionIds) {
        const DataRecordFishMotion* record = DataTableFishMotion::find(motion);
        if (!record) {
            // Its clips would never come: the fish that wanted them swim without, rather than the stage waiting.
            Problems::report("fish motion {}: there is no such row, and its clips are not loaded", rawId(motion));
            continue;
        }
        // Both lists grow together, after the check for a row, so that a skipped motion leaves no
        // gap between their indices.
        _fishMotionIds.push_back(motion);
        entries.emplace_back(assetPackPathOf(record->label), mainAssetNameOf(record->label), false);
    }
    // Both are dropped before one is made, so at most one is ever set. Even an empty list of
    // motions makes a set of requests.
    _assetRequestPack.reset();
    _assetRequestCounter.reset();
    if (interval < 1)
        _assetRequestPack.emplace(entries);
    else
        _assetRequestCounter.emplace(entries, interval);
}

void FishAnimationLoader::load(std::span<const FishId> fishIds, std::span<const FishShadowId> fishShadowIds,
                               int interval) {
    std::vector<FishMotionId> motions;
    // Fish often share motions, so repeats are dropped here and the order of first use is kept:
    // motions 5, 7 and 5 become 5, 7.
    const auto add = [&](FishMotionId motion) {
        if (std::ranges::find(motions, motion) == motions.end())
            motions.push_back(motion);
    };
    for (const FishId fish : fishIds)
        add(getFishMotionIdFromFish(fish));
    for (const FishShadowId shadow : fishShadowIds)
        add(getFishMotionIdFromFishShadow(shadow));
    load(motions, interval);
}

const FwAssetRequestSet* FishAnimationLoader::requests() const {
    if (_assetRequestPack)
        return &*_assetRequestPack;
    return _assetRequestCounter ? &*_assetRequestCounter : nullptr;
}

// Before any load, and after clear, neither set exists and the answer is false.
bool FishAnimationLoader::isLoadFinish() const {
    if (_assetRequestPack)
        return _assetRequestPack->isDone();
    return _assetRequestCounter && _assetRequestCounter->isDone();
}

// Does nothing for a load without an interval, so the owner can call it either way.
void FishAnimationLoader::counterUpdate() {
    if (_assetRequestCounter)
        _assetRequestCounter->update();
}

void FishAnimationLoader::clear() {
    _fishMotionIds.clear();
    _assetRequestPack.reset();
    _assetRequestCounter.reset();
}

int FishAnimationLoader::indexOf(FishMotionId fishMotionId) const {
    const auto found = std::ranges::find(_fishMotionIds, fishMotionId);
    return found == _fishMotionIds.end() ? -1 : int(found - _fishMotionIds.begin());
}

Ref<FishAnimationClipList> FishAnimationLoader::getFishAnimationClipList(FishMotionId fishMotionId) const {
    const int index = indexOf(fishMotionId);
    // A finished load implies that a set of requests exists, so requests() is not null below this
    // check.
    if (!isLoadFinish() || index < 0)
        return nullptr;
    const Ref<FishAnimationClipList> list = requests()->getMainAsset<FishAnimationClipList>(index);
    // Reported again on each call that finds the list missing, since nothing remembers the
    // failure.
    if (!list) {
        // Its fish swim without clips rather than wait for them.
        const DataRecordFishMotion* record = DataTableFishMotion::find(fishMotionId);
        Problems::report("fish motion {}: its pack holds no {}", record ? record->label : "?",
                         record ? mainAssetNameOf(record->label) : "clip list");
    }
    return list;
}

Ref<AnimationClip> FishAnimationLoader::getAnimationClip(FishMotionId fishMotionId,
                                                         std::string_view animationName) const {
    const int index = indexOf(fishMotionId);
    const DataRecordFishMotion* record = DataTableFishMotion::find(fishMotionId);
    // The row is needed as well as the index, because the asset name is built from its label.
    if (!isLoadFinish() || index < 0 || !record)
        return nullptr;
    const std::shared_ptr<FwAssetRequest> request = requests()->getAssetRequest(index);
    if (!request)
        return nullptr;
    // Label "tunaBig" with the name "SwimA" asks for "Anim_TunaBigSwimA".
    return request->getAsset<AnimationClip>("Anim_" + convFirstLetterUpper(record->label) + std::string(animationName));
}

std::shared_ptr<FwAssetRequest> FishAnimationLoader::getAssetRequest(int index) const {
    const FwAssetRequestSet* set = requests();
    return set ? set->getAssetRequest(index) : nullptr;
}

// Appends to what the caller's vector already holds. It reads the motion ids that clear empties,
// so it has to be called before clear.
void FishAnimationLoader::getLoadedAssetPaths(std::vector<std::string>& paths) const {
    for (const FishMotionId motion : _fishMotionIds) {
        if (const DataRecordFishMotion* record = DataTableFishMotion::find(motion))
            paths.push_back(assetPackPathOf(record->label));
    }
}

}  // namespace tide
