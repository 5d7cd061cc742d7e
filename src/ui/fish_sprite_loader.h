#pragma once

#include "data/ids/stage_ids.h"
#include "framework/media/assets/fw_asset_request_pack.h"

namespace tide {

class Sprite;

/// Loads the pictures of fish, which are kept in one set for each stage and one, "other", for the rest.
class FishSpriteLoader {
public:
    enum class FishTextureType {
        Sango,
        Bluehole,
        Ruins,
        Ship,
        DeepSea,
        Kodai,
        Ryugu,
        Machine,
        Dragon,
        Space,
        Otakara,
        Lumotto,
        Other,
        Count
    };

    // Each start replaces the one before. These load "other" too.
    void startLoad(std::string_view fishStageLabel) { startLoadByStageLabels({std::string(fishStageLabel)}); }
    void startLoad(ArcadeStageId stageId);
    void startLoad(StageId storyStageId);
    void startLoadByStageLabels(const std::vector<std::string>& labels);
    // These load just what they are given.
    void startLoadByTextureTypes(std::span<const FishTextureType> types);
    void startLoadByTextureLabels(const std::vector<std::string>& labels);

    bool isLoadEnd() const { return _assetRequestPack.isDone(); }
    /// From the first set that has it; null when none does.
    Ref<Sprite> getSprite(std::string_view fishLabel) const;

    static std::string createFilePath(std::string_view label);
    static std::string_view getFishTextureName(FishTextureType type);

private:
    FwAssetRequestPack _assetRequestPack;
};

}  // namespace tide
