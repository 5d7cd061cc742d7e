/*
 * Builds asset names for rods and reels, requests them in packs, and assembles a rod with its reel
 * and bending joint. The stock has to be set before the packs are requested, because its order
 * decides which pack index belongs to which rod type. Creating a rod polls the loading first, and
 * yields null until that has finished.
 */
#include "tackle/rod_loader.h"

#include "player_data/rules/app_arcade_element.h"
#include "tackle/rod_unit.h"

namespace tide {

namespace {
constexpr float BendJointY = -0.08f;

FwResourceLoadData tackleAsset(std::string_view kind, uint32_t rodId) {
    // Story and arcade ids share one integer type, so the story check comes first and whatever
    // fails it is looked up as an arcade rod.
    if (isValidId(RodId{rodId}))
        return storyTackleAsset(kind, RodId{rodId});
    // Index 2 gives the letter C, so "Rod" becomes "Mdl_RodC". A negative index falls back to A.
    const char letter = char('A' + std::max(AppArcadeElement::getArcadeRodID2Index(ArcadeRodId{rodId}), 0));
    return {fmt::format("download/_res_/model/{0}/{0}{1}_abpack", kind, letter), fmt::format("Mdl_{}{}", kind, letter)};
}
}  // namespace

FwResourceLoadData RodLoader::createRodResLoadData(uint32_t rodId) {
    return tackleAsset("Rod", rodId);
}

FwResourceLoadData RodLoader::createReelResLoadData(uint32_t rodId) {
    return tackleAsset("Reel", rodId);
}

void RodLoader::setArcadeStock(std::span<const uint32_t> rodIds) {
    _stock.assign(rodIds.begin(), rodIds.end());
}

void RodLoader::setStoryStock(std::span<const RodId> rods) {
    // A shorter list leaves the former stock in place, and the check keeps the three reads in
    // range.
    if (rods.size() >= AppDef::RodGeneralToolsMax)
        _stock = {rawId(rods[0]), rawId(rods[1]), rawId(rods[2])};
}

void RodLoader::InitPackLoad(bool arcade) {
    // Only the first request counts. If driveLoad comes before any call with arcade set, the stock
    // is loaded and a later arcade request is ignored.
    if (!beginLoad())
        return;
    _arcadeMode = arcade;
    std::vector<FwResourceLoadData> rods;
    std::vector<FwResourceLoadData> reels;
    const size_t count = arcade ? size_t(AppDef::RodType::Count) : _stock.size();
    for (size_t index = 0; index < count; ++index) {
        const uint32_t id = arcade ? rawId(AppDef::getRodID(AppDef::RodType(index))) : _stock[index];
        // Rods and reels are added in step, so one index finds a matching pair in both packs.
        rods.push_back(createRodResLoadData(id));
        reels.push_back(createReelResLoadData(id));
    }
    _assetRodRequestPack.setup(rods);
    _assetReelRequestPack.setup(reels);
    _assetRodAnimRequestPack.setup({{"download/_res_/model/rod/animation_abpack"}});
}

bool RodLoader::arePacksDone() const {
    return _assetRodAnimRequestPack.isDone() && _assetRodRequestPack.isDone() && _assetReelRequestPack.isDone();
}

Ref<RodUnit> RodLoader::createRod(int /*playerIndex*/, AppDef::RodType type) {
    // This check takes a loading step itself, so repeated calls here also move the loading on.
    if (!isLoadFinish())
        return nullptr;
    const int index = _arcadeMode ? int(type) : std::clamp(int(type), 0, AppDef::RodGeneralToolsMax - 1);
    const auto rod = _assetRodRequestPack.safeInstantiateModelByMainAsset<RodUnit>(index, ModelLayerType::Front);
    if (!rod)
        return nullptr;
    rod->setRod(type, getRodType2RodID(type));
    initRodUnit(*rod, index);
    // The rod reads its clips from this pack in processInitialize, so it must have the pack by
    // then.
    rod->setRodAnimRequestPack(_assetRodAnimRequestPack);
    return rod;
}

Ref<RodUnit> RodLoader::createRod(int playerIndex, RodId rodId) {
    // A rod that is not in stock becomes index 0, and so the first type.
    return createRod(playerIndex, AppDef::RodType(getRodID2TblIdx(rawId(rodId))));
}

void RodLoader::initRodUnit(RodUnit& rod, int index) const {
    // A model without this mount, or a reel that fails to load, still leaves a usable rod.
    if (const Ref<SceneObject> mount = rod.object().find("Reference/bone_Root/Pos_Reel_Null")) {
        const auto reel = _assetReelRequestPack.safeInstantiateModelByMainAsset<ReelUnit>(index, ModelLayerType::Front);
        if (reel) {
            reel->setParent(mount);
            reel->setLocalPosition(Vec3(0));
            rod.setReelUnitPtr(reel);
        }
    }
    if (const Ref<SceneObject> joint = rod.object().find("Reference/bone_Root/Rod_Trns_Jnt")) {
        joint->setLocalPositionY(BendJointY);
        rod.setJntTrns(joint);
    }
}

uint32_t RodLoader::getRodType2RodID(AppDef::RodType type) const {
    return size_t(type) < _stock.size() ? _stock[size_t(type)] : rawId(RodId::Invalid);
}

int RodLoader::getRodID2TblIdx(uint32_t id) const {
    const auto found = std::ranges::find(_stock, id);
    return found == _stock.end() ? 0 : int(found - _stock.begin());
}

}  // namespace tide
