/*
 * Turns a fish's position in the table into pack paths and asset names, and keeps separate
 * requests for its model, its shadow and its clips. loadRecord comes first, as the rest looks rows
 * up in its lists. A load method then starts a request, the matching finish and failure checks are
 * polled, and an instantiate method makes the object from the finished request. A new load of the
 * same kind replaces the request before it.
 */
#include "debug/fish_model_viewer_model_loader.h"

#include <cctype>

#include <fmt/format.h>

#include "engine/core/strings.h"
#include "fish_book/model/fish_mv_base.h"
#include "fish_book/model/view_box_model.h"
#include "framework/media/assets/fw_aas_manager.h"
#include "framework/media/render/fw_model_uv_scroll.h"

namespace tide {

namespace {

// The format is a parameter and not a literal, so fmt can check it only when it runs; fmt::runtime
// says so.
std::string formatted(std::string_view format, std::string_view label) {
    return fmt::format(fmt::runtime(format), label);
}

std::string upperAscii(std::string_view text) {
    std::string upper(text);
    // std::toupper is undefined for a negative char, hence the cast to unsigned char before the
    // call.
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

bool isKnownPack(const std::string& path) {
    const Ref<FwAASManager> assets = FwAASManager::Instance();
    // The path is lowered before it is looked up, so the case of a table's label does not matter
    // here. Without an asset manager no pack counts as known.
    return assets && assets->existsLabel(toLowerAscii(path));
}

// Gathers pointers into the table's own records, in table order, so that a list's position is the
// row's number. Nothing is copied: the pointers hold only as long as the table keeps its records.
template <class Record>
std::vector<const Record*> rowsOf(std::span<const Record> records) {
    std::vector<const Record*> rows;
    rows.reserve(records.size());
    for (const Record& record : records)
        rows.push_back(&record);
    return rows;
}

}  // namespace

// Raises the first letter and leaves the rest as it is: "nml" becomes "Nml", the form used in the
// clip list names. An empty text comes back empty.
std::string FishModelViewerModelLoader::convFirstLetterUpper(std::string text) {
    if (!text.empty())
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

void FishModelViewerModelLoader::loadRecord() {
    // The motions and shadows are only of use with the fish, and the shadows only with the motions.
    if (!DataTableFish::isLoaded())
        return;
    _recordList = rowsOf(DataTableFish::getAllRecord());
    if (!DataTableFishMotion::isLoaded())
        return;
    _animeList = rowsOf(DataTableFishMotion::getAllRecord());
    if (DataTableFishShadow::isLoaded())
        _shadowList = rowsOf(DataTableFishShadow::getAllRecord());
}

const DataRecordFishMotion* FishModelViewerModelLoader::getMotionRecord(int n) const {
    // The motion of the fish itself, whatever its shadow uses.
    return motionOf(n, false);
}

const DataRecordFishShadow* FishModelViewerModelLoader::getShadowRecord(int n) const {
    const DataRecordFish* fish = getFishRecord(n);
    if (!fish)
        return nullptr;
    // By its id: the shadow table is in an order of its own.
    for (const DataRecordFishShadow* shadow : _shadowList) {
        if (shadow->id == fish->shadow_id)
            return shadow;
    }
    return nullptr;
}

// Finds the motion row of the fish or, with isShadow, of its shadow. A fish without a shadow row
// falls back to its own motion. The table is searched by id, since an id is not a position.
const DataRecordFishMotion* FishModelViewerModelLoader::motionOf(int n, bool isShadow) const {
    const DataRecordFish* fish = getFishRecord(n);
    if (!fish)
        return nullptr;
    FishMotionId motion = fish->motion_id;
    if (const DataRecordFishShadow* shadow = isShadow ? getShadowRecord(n) : nullptr)
        motion = shadow->motion_id;
    for (const DataRecordFishMotion* record : _animeList) {
        if (record->id == motion)
            return record;
    }
    return nullptr;
}

bool FishModelViewerModelLoader::isExistFishModel(int n) const {
    const DataRecordFish* fish = getFishRecord(n);
    return fish && isKnownPack(formatted(FISH_ASSET_PACK_PATH_FORMAT, fish->label));
}

bool FishModelViewerModelLoader::isExistFishAnime(int n) const {
    const DataRecordFishMotion* motion = getMotionRecord(n);
    // The pack is named by the motion's label in lower case; animeLoad builds the same path.
    return motion && isKnownPack(formatted(ANIM_ASSET_PACK_PATH_FORMAT, toLowerAscii(motion->label)));
}

bool FishModelViewerModelLoader::isExistFishShadow(int n) const {
    const DataRecordFishShadow* shadow = getShadowRecord(n);
    return shadow && isKnownPack(formatted(SHADOW_ASSET_PACK_PATH_FORMAT, shadow->label));
}

void FishModelViewerModelLoader::modelLoad(int n) {
    const DataRecordFish* fish = getFishRecord(n);
    if (!fish)
        return;
    _fishLabel = fish->label;
    // The order of the two entries must match ModelRequest, whose values pick them out later: Fish
    // is entry 0 and View is entry 1.
    _assetRequestPack.emplace(std::initializer_list<FwResourceLoadData>{
        {formatted(FISH_ASSET_PACK_PATH_FORMAT, fish->label), formatted(FISH_MAIN_ASSET_NAME_FORMAT, fish->label)},
        {formatted(FISH_VIEW_ASSET_PACK_PATH_FORMAT, fish->label), FISH_VIEW_OBJECT_NAME}});
}

void FishModelViewerModelLoader::shadowLoad(int n) {
    const DataRecordFishShadow* shadow = getShadowRecord(n);
    if (!shadow)
        return;
    // The asset's name takes the label in capitals while the pack's path takes it as it stands: a
    // label "abc" gives the asset "FISH_ABC" in the pack "fish_abc_abpack".
    _shadowAssetName = formatted(SHADOW_MAIN_ASSET_NAME_FORMAT, upperAscii(shadow->label));
    _assetRequestShadow.emplace(
        FwResourceLoadData(formatted(SHADOW_ASSET_PACK_PATH_FORMAT, shadow->label), _shadowAssetName));
}

void FishModelViewerModelLoader::animeLoad(int n, bool isShadow) {
    // A number without a motion row starts no load and leaves an earlier clip request in place.
    const DataRecordFishMotion* motion = motionOf(n, isShadow);
    if (!motion)
        return;
    _assetRequestAnime.emplace(
        FwResourceLoadData(formatted(ANIM_ASSET_PACK_PATH_FORMAT, toLowerAscii(motion->label)),
                           formatted(ANIM_MAIN_ASSET_NAME_FORMAT, convFirstLetterUpper(motion->label))));
}

bool FishModelViewerModelLoader::isModelLoadFailed() const {
    // False while the load still runs, so a caller must ask isModelLoadFinish first to tell
    // loading from success. A missing view box is no failure; only the fish counts.
    return isModelLoadFinish() && !_assetRequestPack->getMainAsset<SceneObject>(ModelRequest::Fish);
}

bool FishModelViewerModelLoader::isShadowLoadFailed() const {
    return isShadowLoadFinish() && !_assetRequestShadow->getMainAsset<SceneObject>(0);
}

Ref<FishMVBase> FishModelViewerModelLoader::instantiate(ModelLayerType layer) const {
    if (!isModelLoadFinish() || isModelLoadFailed())
        return nullptr;
    return _assetRequestPack->safeInstantiateModelByMainAsset<FishMVBase>(ModelRequest::Fish, layer);
}

Ref<ViewBoxModel> FishModelViewerModelLoader::viewInstantiate(ModelLayerType layer, bool isCatchScene) {
    // The box is checked before the fish is made, so a fish without one gives null and leaves
    // nothing behind.
    if (!isModelLoadFinish() || isModelLoadFailed() ||
        !_assetRequestPack->getMainAsset<SceneObject>(ModelRequest::View))
        return nullptr;
    const Ref<FishMVBase> fish = instantiate(layer);
    if (!fish)
        return nullptr;
    // The box goes on the front layer whatever layer was asked for; the argument applies to the
    // fish.
    _viewModel =
        _assetRequestPack->safeInstantiateModelByMainAsset<ViewBoxModel>(ModelRequest::View, ModelLayerType::Front);
    if (!_viewModel) {
        // The caller goes on to make a bare fish when it gets null, so this one must go or two
        // would stand in the scene.
        fish->getSceneObject()->destroy();
        return nullptr;
    }
    SceneObject& box = *_viewModel->getSceneObject();
    box.setLocalScale(Vec3(1));
    box.setLocalRotation(Quat(1, 0, 0, 0));
    FwModelUVScrollController::addModelUVScrollController(fish,
                                                          _assetRequestPack->getAssetRequest(ModelRequest::Fish).get());
    // The fish's local placement is cleared after this call, not before, so that it ends at the
    // origin of its parent, unturned and at size 1.
    _viewModel->setupModelPosition(fish, isCatchScene);
    SceneObject& body = *fish->getSceneObject();
    body.setLocalPosition(Vec3(0));
    body.setLocalRotation(Quat(1, 0, 0, 0));
    body.setLocalScale(Vec3(1));
    return _viewModel;
}

Ref<FishMVBase> FishModelViewerModelLoader::instantiateFishShadow(ModelLayerType layer) const {
    if (!isShadowLoadFinish() || isShadowLoadFailed())
        return nullptr;
    return _assetRequestShadow->safeInstantiateModelByMainAsset<FishMVBase>(0, layer);
}

Ref<FishAnimationClipList> FishModelViewerModelLoader::getFishAnimationClipList() const {
    if (!isAnimeLoadFinish())
        return nullptr;
    // The pack's main asset is taken if it is a clip list; otherwise the list named
    // "FAnimList_Nml" is looked for in the same pack. Null means that neither was there or the
    // load has not finished.
    if (const Ref<FishAnimationClipList> list = _assetRequestAnime->getMainAsset<FishAnimationClipList>(0))
        return list;
    const std::shared_ptr<FwAssetRequest> request = _assetRequestAnime->getAssetRequest(0);
    return request ? request->getAsset<FishAnimationClipList>(formatted(ANIM_MAIN_ASSET_NAME_FORMAT, "Nml")) : nullptr;
}

}  // namespace tide
