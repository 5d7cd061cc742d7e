/*
 * Finds the animation clips and the story models that tackle needs, and polls the loading of its
 * packs through the two hooks of a derived loader.
 */
#include "tackle/tackle_assets.h"

#include "engine/animation/animation_clip.h"
#include "player_data/rules/app_story_element.h"

namespace tide {

std::vector<Ref<AnimationClip>> clipsOf(const FwAssetRequest* request) {
    return request ? request->getAllAssets<AnimationClip>() : std::vector<Ref<AnimationClip>>();
}

FwResourceLoadData storyTackleAsset(std::string_view kind, RodId rod) {
    constexpr int FileNumberMax = 37;
    // The number is padded to three digits: file 7 of kind "Reel" becomes "Mdl_Reel007".
    const int number = std::clamp(AppStoryElement::getRodID2Fileindex(rod), 0, FileNumberMax);
    return {fmt::format("download/_res_/model/{0}/{0}{1:03}_abpack", kind, number),
            fmt::format("Mdl_{}{:03}", kind, number)};
}

bool TackleLoader::driveLoad() {
    if (_phase == Phase::Finished)
        return true;
    // Starting and checking happen in separate calls, so arePacksDone is not asked before
    // startPacks has run.
    if (_phase == Phase::Start) {
        startPacks();
        _phase = Phase::Wait;
    } else if (arePacksDone()) {
        _phase = Phase::Finished;
    }
    return false;
}

}  // namespace tide
