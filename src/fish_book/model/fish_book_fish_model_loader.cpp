/*
 * Loads one fish's packs and motion clips, then builds the model and, when there is one, its view
 * box. The work spans frames: modelLoad starts the requests, modelInstance uses them once
 * isLoadEnd is true, and setupAnimation picks the pose once the model's script is ready. The
 * request pack links the first two steps. _isFailed marks a fish that cannot be shown, so a caller
 * that polls must test it as well.
 */
#include "fish_book/model/fish_book_fish_model_loader.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/tables/fish/fish_tables.h"
#include "engine/core/problems.h"
#include "fish/model/fish_model.h"
#include "fish_book/model/view_box_model.h"
#include "framework/media/render/fw_model_uv_scroll.h"

namespace tide {

namespace {

// fmt::runtime is needed because the format arrives as a parameter, which fmt cannot check at
// compile time. A label of abc turns the fish format into download/_res_/model/fish/abc_abpack.
FwResourceLoadData packOf(std::string_view format, std::string_view label) {
    return {fmt::format(fmt::runtime(format), label)};
}

}  // namespace

void FishBookFishModelLoader::prepareFishIds(std::span<const FishId> fishIds, FishParameterTable& table,
                                             std::vector<FishMotionId>& motionIds) {
    motionIds.clear();
    for (const FishId fishId : fishIds) {
        if (const FishParameter* fish = table.getFishParameter(fishId))
            motionIds.push_back(fish->fishMotionId);
    }
    // unique drops only neighbouring repeats, so the sort must come first: 7, 3, 7 becomes 3, 7, 7
    // and then 3, 7.
    std::ranges::sort(motionIds);
    const auto [first, last] = std::ranges::unique(motionIds);
    motionIds.erase(first, last);
}

void FishBookFishModelLoader::modelLoad(FishId fishId) {
    _viewBoxModel = nullptr;
    _fishModel = nullptr;
    _isFailed = false;
    // Without a pack isLoadEnd is false, so a reused loader cannot report the previous fish as
    // loaded, even when the new one has no row.
    _assetRequestPack.reset();
    const DataRecordFish* fish = DataTableFish::find(fishId);
    if (!fish) {
        // Nothing would ever load: the slot is told at once rather than left waiting.
        Problems::report("fish book: the fish {} has no row, so it has no model", rawId(fishId));
        _isFailed = true;
        return;
    }
    const FishId ids[] = {fish->id};
    _fishParameterTable.clear();
    _fishParameterTable.initialize(ids);
    std::vector<FishMotionId> motions;
    prepareFishIds(ids, _fishParameterTable, motions);
    _fishAnimationLoader.load(motions, 0);
    // The order must match RequestIndex, Fish then View, because modelInstance fetches the
    // requests by that index.
    _assetRequestPack.emplace(std::initializer_list<FwResourceLoadData>{
        packOf(FISH_ASSET_PACK_PATH_FORMAT, fish->label), packOf(FISH_VIEW_ASSET_PACK_PATH_FORMAT, fish->label)});
}

bool FishBookFishModelLoader::isLoadEnd() const {
    // The clips are waited for too: a model made before them would stand still.
    return _assetRequestPack && _assetRequestPack->isDone() && _fishAnimationLoader.isLoadFinish();
}

void FishBookFishModelLoader::modelInstance(FishId fishId) {
    const DataRecordFish* fish = DataTableFish::find(fishId);
    if (!fish || !_assetRequestPack) {
        _isFailed = true;
        return;
    }
    const auto fishRequest = _assetRequestPack->getAssetRequest(RequestIndex::Fish);
    const auto viewRequest = _assetRequestPack->getAssetRequest(RequestIndex::View);
    if (!fishRequest || !fishRequest->getAsset<SceneObject>(fish->label)) {
        Problems::report("fish book: there is no model of {}", fish->label);
        _isFailed = true;
        return;
    }
    _fishModel =
        _assetRequestPack->safeInstantiateModel<FishModel>(RequestIndex::Fish, fish->label, ModelLayerType::Front);
    if (!_fishModel) {
        _isFailed = true;
        return;
    }
    _fishModel->setup(fishRequest.get());
    _fishModel->setModelId(rawId(fishId));
    if (const FishParameter* parameter = _fishParameterTable.getFishParameter(fishId))
        _fishModel->setFishAnimationClipList(_fishAnimationLoader.getFishAnimationClipList(parameter->fishMotionId));
    _fishModel->playAnimation(FishAnimationType::Wait, FishModel::RootMotionType::Normal, 0);

    // Without a box the fish is shown and turned by itself.
    if (!viewRequest || !viewRequest->getAsset<SceneObject>(FISH_VIEW_OBJECT_NAME))
        return;
    _viewBoxModel = _assetRequestPack->safeInstantiateModel<ViewBoxModel>(RequestIndex::View, FISH_VIEW_OBJECT_NAME,
                                                                          ModelLayerType::Front);
    if (!_viewBoxModel)
        return;
    SceneObject& box = *_viewBoxModel->getSceneObject();
    // The box stands at full size and unrotated while the fish is placed in it; shrinking it to
    // zero waits until the end.
    box.setLocalScale(Vec3(1));
    box.setLocalRotation(Quat(1, 0, 0, 0));
    FwModelUVScrollController::addModelUVScrollController(_fishModel, fishRequest.get());
    _viewBoxModel->setupModelPosition(_fishModel, false);
    SceneObject& body = *_fishModel->getSceneObject();
    body.setLocalPosition(Vec3(0));
    body.setLocalRotation(Quat(1, 0, 0, 0));
    body.setLocalScale(Vec3(1));
    // Invisible until its slot grows it in.
    box.setLocalScale(Vec3(0));
    // Both models exist now, so the requests are dropped. isLoadEnd is false from here on, and
    // another modelInstance without a new modelLoad ends in _isFailed.
    _assetRequestPack.reset();
}

bool FishBookFishModelLoader::isModelScriptReady() const {
    return _fishModel && _fishModel->isScriptReady();
}

void FishBookFishModelLoader::setupAnimation() {
    if (!_fishModel)
        return;
    // Played first, so that the early returns below leave the fish with its wait motion.
    _fishModel->playAnimation(FishAnimationType::Wait, FishModel::RootMotionType::Normal, 0);
    // The pose is read from the second child, index 1, so a box with fewer than two children names
    // none.
    if (!_viewBoxModel || _viewBoxModel->getSceneObject()->getChildCount() < 2)
        return;
    const Ref<SceneObject> pose = _viewBoxModel->getSceneObject()->getChild(1);
    const std::string& name = pose->getObjectName();
    const size_t at = name.find(ViewBoxModel::POSE_PREFIX);
    if (at == std::string::npos)
        return;
    // The name after the prefix must be a clip's exactly; anything else keeps the wait.
    const std::string clip =
        name.size() > ViewBoxModel::POSE_PREFIX.size() ? name.substr(ViewBoxModel::POSE_PREFIX.size()) : std::string();
    const std::optional<FishAnimationType> type = parseEnum<FishAnimationType>(clip);
    // Count and Invalid are values of the enum too, but no animations to play, so a name that
    // parses to one keeps the wait.
    if (type && *type != FishAnimationType::Count && *type != FishAnimationType::Invalid)
        _fishModel->playAnimation(*type, FishModel::RootMotionType::Normal, 0);
}

}  // namespace tide
