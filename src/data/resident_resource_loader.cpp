/*
 * Starts the resident groups of assets and sounds and answers whether their assets are in. Each
 * start call fills its group's slot in one shared Packs, and the matching isLoadEnd call looks at
 * that same slot. Nothing here empties a filled slot, so a later start call returns without a new
 * request.
 */
#include "data/resident_resource_loader.h"

#include "data/sound/sound_acc.h"
#include "data/tables/fish/fish_movement_tables.h"
#include "engine/core/global.h"
#include "framework/media/assets/fw_asset_request_pack.h"

namespace tide::ResidentResourceLoader {

namespace {

using Pack = std::optional<FwAssetRequestPack>;

struct Packs {
    Pack common;
    Pack arcade;
    Pack fishAnimation;
};

// No asset is resident at present, only sounds. One cue stands for its whole sheet.
const std::vector<FwResourceLoadData> COMMON_RESIDENT_RESOURCE_DATA;
const std::vector<FwResourceLoadData> ARCADE_RESIDENT_RESOURCE_DATA;
constexpr std::array COMMON_RESIDENT_SE_IDS = {SoundSe::se_system_decide};
constexpr std::array ARCADEMENU_RESIDENT_SE_IDS = {SoundSe::se_arcademenu_album_close};

constexpr std::string_view nonResidentMotion = "rgj";

// The filled optional doubles as the started mark, so the early return guards the cue sheets as
// well as the assets.
void start(Pack& pack, std::span<const FwResourceLoadData> resources, const SoundAcc::Cues& cues) {
    if (pack)
        return;
    pack.emplace(resources);
    SoundAcc::loadSE(cues);
}

// Answers for the asset pack alone; the cue sheets that start() asks for are followed through
// SoundAcc::isLoadFinish.
bool isLoaded(const Pack& pack) {
    return !pack || pack->isDone();
}

}  // namespace

void startLoadCommon() {
    start(global<Packs>().common, COMMON_RESIDENT_RESOURCE_DATA, COMMON_RESIDENT_SE_IDS);
}

void startLoadArcade() {
    start(global<Packs>().arcade, ARCADE_RESIDENT_RESOURCE_DATA, ARCADEMENU_RESIDENT_SE_IDS);
}

void startLoadFishAnimation() {
    Pack& pack = global<Packs>().fishAnimation;
    if (pack)
        return;
    // A motion labelled abc becomes download/_res_/model/animation/abc_abpack.
    std::vector<FwResourceLoadData> resources;
    for (const DataRecordFishMotion& motion : DataTableFishMotion::getAllRecord()) {
        if (motion.label != nonResidentMotion)
            resources.emplace_back(fmt::format("download/_res_/model/animation/{0}_abpack", motion.label), true);
    }
    // The arcade assets join this pack too, but not the arcade sounds.
    resources.insert(resources.end(), ARCADE_RESIDENT_RESOURCE_DATA.begin(), ARCADE_RESIDENT_RESOURCE_DATA.end());
    pack.emplace(resources);
}

bool isLoadEndCommon() {
    return isLoaded(global<Packs>().common);
}

bool isLoadEndArcade() {
    return isLoaded(global<Packs>().arcade);
}

bool isLoadEndFishAnimation() {
    return isLoaded(global<Packs>().fishAnimation);
}

}  // namespace tide::ResidentResourceLoader
