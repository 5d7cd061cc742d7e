/*
 * Turns stages, set names or texture types into asset paths, requests them as one pack and finds
 * fish sprites in it. The stage overloads of startLoad gather labels for startLoadByStageLabels,
 * which adds the "other" set; all routes end in startLoadByTextureLabels. The order of the labels
 * there is also the search order of getSprite.
 */
#include "ui/fish_sprite_loader.h"

#include "data/tables/home/stage_tables.h"
#include "data/tables/play/arcade_stage_tables.h"
#include "engine/render/sprite.h"
#include "framework/ui/fw_sprite_reference.h"

namespace tide {

std::string_view FishSpriteLoader::getFishTextureName(FishTextureType type) {
    // The names follow the order of FishTextureType, so a new type needs its name at the same
    // place. Count has none, and at() throws for it.
    constexpr std::array FISH_TEXTURE_NAMES{"sango",   "bluehole", "ruins", "ship",    "deepsea", "kodai", "ryugu",
                                            "machine", "dragon",   "space", "otakara", "lum",     "other"};
    return FISH_TEXTURE_NAMES.at(toIndex(type));
}

std::string FishSpriteLoader::createFilePath(std::string_view label) {
    return fmt::format("download/_res_/ui/shared/common/fish/scriptableobject/sto_fish_{}", label);
}

void FishSpriteLoader::startLoad(ArcadeStageId stageId) {
    // A stage that is not in the table starts nothing, and the earlier request stays.
    if (const auto* stage = DataTableArcadeStage::find(stageId))
        startLoad(stage->fish_stage_label);
}

void FishSpriteLoader::startLoad(StageId storyStageId) {
    std::vector<std::string> labels;
    for (const auto* row : DataTableStageFishLabel::findAllRecord(&DataRecordStageFishLabel::stage_id, storyStageId))
        labels.push_back(row->fish_stage_label);
    startLoadByStageLabels(labels);
}

void FishSpriteLoader::startLoadByStageLabels(const std::vector<std::string>& labels) {
    std::vector<std::string> sets;
    for (const std::string& label : labels) {
        for (const std::string_view set : {std::string_view(label), getFishTextureName(FishTextureType::Other)}) {
            // Keeps each set once, in order of first use: "ruins" and "ship" give ruins, other,
            // ship.
            if (std::ranges::find(sets, set) == sets.end())
                sets.emplace_back(set);
        }
    }
    startLoadByTextureLabels(sets);
}

void FishSpriteLoader::startLoadByTextureTypes(std::span<const FishTextureType> types) {
    std::vector<std::string> sets;
    for (const FishTextureType type : types)
        sets.emplace_back(getFishTextureName(type));
    startLoadByTextureLabels(sets);
}

void FishSpriteLoader::startLoadByTextureLabels(const std::vector<std::string>& labels) {
    std::vector<FwResourceLoadData> loadData;
    for (const std::string& label : labels)
        loadData.emplace_back(createFilePath(label));
    // With no labels the previous pack is kept.
    if (!loadData.empty())
        _assetRequestPack = FwAssetRequestPack(loadData);
}

Ref<Sprite> FishSpriteLoader::getSprite(std::string_view fishLabel) const {
    for (int i = 0; i < _assetRequestPack.getRequestCount(); ++i) {
        const auto set = _assetRequestPack.getMainAsset<FwSpriteReference>(i);
        // A request that yields no set is passed over.
        if (const auto sprite = set ? set->getSprite(fishLabel) : nullptr)
            return sprite;
    }
    return nullptr;
}

}  // namespace tide
