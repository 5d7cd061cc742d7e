#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/ids/fish_id.h"
#include "data/ids/fish_motion_id.h"
#include "data/ids/fish_shadow_id.h"
#include "fish/model/fish_animation_clip.h"
#include "framework/media/assets/fw_asset_request_pack.h"

namespace tide {

/// Loads the clip list of each set of motions that a stage's fish use, and answers lists and clips by motion, fish or
/// shadow. Nothing is answered before everything has loaded.
class FishAnimationLoader {
public:
    static constexpr std::string_view ASSET_PACK_PATH_FORMAT = "download/_res_/model/animation/{}_abpack";
    static constexpr std::string_view MAIN_ASSET_NAME_FORMAT = "FAnimList_{}";

    /// An interval below 1 starts every request at once; otherwise one each `interval` calls of counterUpdate.
    /// A motion without a row is a problem, and is left out.
    void load(std::span<const FishMotionId> fishMotionIds, int interval = 0);
    /// Every motion of these fish and shadows, once each.
    void load(std::span<const FishId> fishIds, std::span<const FishShadowId> fishShadowIds, int interval = 0);
    bool isLoadFinish() const;
    void counterUpdate();
    /// Drops everything; the owner unloads what getLoadedAssetPaths gave.
    void clear();

    static FishMotionId getFishMotionIdFromFish(FishId fishId);
    static FishMotionId getFishMotionIdFromFishShadow(FishShadowId fishShadowId);
    static std::string convFirstLetterUpper(std::string text);
    /// The path of a motion's pack, and the name of its clip list.
    static std::string assetPackPathOf(std::string_view motionLabel);
    static std::string mainAssetNameOf(std::string_view motionLabel);

    Ref<FishAnimationClipList> getFishAnimationClipList(FishMotionId fishMotionId) const;
    /// The skeleton clip "Anim_<Motion><name>" of that set.
    Ref<AnimationClip> getAnimationClip(FishMotionId fishMotionId, std::string_view animationName) const;
    Ref<AnimationClip> getAnimationClipFromFish(FishId fishId, std::string_view animationName) const {
        return getAnimationClip(getFishMotionIdFromFish(fishId), animationName);
    }
    Ref<AnimationClip> getAnimationClipFromFishShadow(FishShadowId fishShadowId, std::string_view animationName) const {
        return getAnimationClip(getFishMotionIdFromFishShadow(fishShadowId), animationName);
    }
    std::shared_ptr<FwAssetRequest> getAssetRequest(int index) const;
    void getLoadedAssetPaths(std::vector<std::string>& paths) const;
    const std::vector<FishMotionId>& getFishMotionIds() const { return _fishMotionIds; }

private:
    const FwAssetRequestSet* requests() const;
    int indexOf(FishMotionId fishMotionId) const;

    std::vector<FishMotionId> _fishMotionIds;
    std::optional<FwAssetRequestPack> _assetRequestPack;
    std::optional<FwAssetRequestCounter> _assetRequestCounter;
};

}  // namespace tide
