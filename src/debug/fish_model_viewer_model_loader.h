#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/fish/fish_tables.h"
#include "fish/model/fish_animation_clip.h"
#include "framework/media/assets/fw_asset_request_pack.h"
#include "framework/system/fw_placement.h"

namespace tide {

class FishMVBase;
class ViewBoxModel;

/// What the fish viewers load of one fish: its model and view box, its shadow model and its clips. Fish n is the
/// n-th row of the fish table, whose ids have gaps; its motion and its shadow are the rows of their own ids.
class FishModelViewerModelLoader {
public:
    static constexpr std::string_view FISH_ASSET_PACK_PATH_FORMAT = "download/_res_/model/fish/{0}_abpack";
    static constexpr std::string_view FISH_MAIN_ASSET_NAME_FORMAT = "{0}";
    static constexpr std::string_view FISH_VIEW_ASSET_PACK_PATH_FORMAT = "download/_res_/model/fishview/{0}_abpack";
    static constexpr std::string_view FISH_VIEW_OBJECT_NAME = "Pf_FishViewPictureBook";
    static constexpr std::string_view SHADOW_ASSET_PACK_PATH_FORMAT = "download/_res_/model/fishshadow/fish_{0}_abpack";
    static constexpr std::string_view SHADOW_MAIN_ASSET_NAME_FORMAT = "FISH_{0}";
    static constexpr std::string_view ANIM_ASSET_PACK_PATH_FORMAT = "download/_res_/model/animation/{0}_abpack";
    static constexpr std::string_view ANIM_MAIN_ASSET_NAME_FORMAT = "FAnimList_{0}";

    /// Fills the lists from the tables that have loaded.
    void loadRecord();
    void loadRecordData() { loadRecord(); }

    // Fish n, its motion and its shadow; null for a number without a row.
    const DataRecordFish* getFishRecord(int n) const { return recordList(n); }
    const DataRecordFishMotion* getMotionRecord(int n) const;
    const DataRecordFishShadow* getShadowRecord(int n) const;
    int getFishCount() const { return static_cast<int>(_recordList.size()); }

    // Whether the assets know the packs of fish n.
    bool isExistFishModel(int n) const;
    bool isExistFishAnime(int n) const;
    bool isExistFishShadow(int n) const;

    void modelLoad(int n);
    void shadowLoad(int n);
    void animeLoad(int n, bool isShadow);
    bool isModelLoadFinish() const { return _assetRequestPack && _assetRequestPack->isDone(); }
    bool isAnimeLoadFinish() const { return _assetRequestAnime && _assetRequestAnime->isDone(); }
    bool isShadowLoadFinish() const { return _assetRequestShadow && _assetRequestShadow->isDone(); }
    /// A load that has finished and holds nothing that could be shown.
    bool isModelLoadFailed() const;
    bool isShadowLoadFailed() const;

    Ref<FishMVBase> instantiate(ModelLayerType layer) const;
    /// The fish in its view box, or null when the fish has no box.
    Ref<ViewBoxModel> viewInstantiate(ModelLayerType layer, bool isCatchScene);
    Ref<FishMVBase> instantiateFishShadow(ModelLayerType layer) const;
    Ref<FishAnimationClipList> getFishAnimationClipList() const;
    Ref<ViewBoxModel> getViewModel() const { return _viewModel; }

    static std::string convFirstLetterUpper(std::string text);

    // The lists, whole or by position; null for a position outside.
    const std::vector<const DataRecordFish*>& recordList() const { return _recordList; }
    const std::vector<const DataRecordFishMotion*>& animeList() const { return _animeList; }
    const std::vector<const DataRecordFishShadow*>& shadowList() const { return _shadowList; }
    const DataRecordFish* recordList(int index) const { return at(_recordList, index); }
    const DataRecordFishMotion* animeList(int index) const { return at(_animeList, index); }
    const DataRecordFishShadow* shadowList(int index) const { return at(_shadowList, index); }

private:
    enum class ModelRequest { Fish, View };

    template <class T>
    static const T* at(const std::vector<const T*>& list, int index) {
        return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)] : nullptr;
    }
    const DataRecordFishMotion* motionOf(int n, bool isShadow) const;

    Ref<ViewBoxModel> _viewModel;
    std::optional<FwAssetRequestPack> _assetRequestPack;
    std::optional<FwAssetRequestPack> _assetRequestAnime;
    std::optional<FwAssetRequestPack> _assetRequestShadow;
    std::string _fishLabel;
    std::string _shadowAssetName;
    std::vector<const DataRecordFish*> _recordList;
    std::vector<const DataRecordFishMotion*> _animeList;
    std::vector<const DataRecordFishShadow*> _shadowList;
};

}  // namespace tide
