/*
 * Loads the packs for the floats, the line and the float animation, then makes floats and lines
 * from them. The order in which the float pack is filled matters, because creation finds its
 * entries by position: by rod type in a normal play, by place in the stock in a story. The load
 * mode must therefore match the form of createUki that is used later.
 */
#include "tackle/uki_loader.h"

#include "engine/core/strings.h"
#include "player_data/rules/app_story_element.h"
#include "tackle/line_ctrl.h"
#include "tackle/uki_unit.h"

namespace tide {

namespace {
/// The light follows the six floats in their pack.
constexpr int MDLFloatLightTblNum = int(AppDef::RodType::Count);
constexpr int LineEffectCountMax = 4;

// A seat out of range becomes the nearest valid one, so -1 gives 0.
int validSeat(int playerIndex) {
    return std::clamp(playerIndex, 0, AppDef::PlayerNumberMax - 1);
}
}  // namespace

std::string UkiLoader::makeUkiName(AppDef::RodType type, bool gold) {
    return fmt::format("Float{}{}", char('A' + int(type)), gold ? "_gold" : "");
}

// Call this before a story load. The pack is built from the stock and getUkiID2TblIdx searches it
// later, so a change in between would make the indexes point at other floats.
void UkiLoader::setStoryStock(std::span<const RodId> rods) {
    if (rods.size() >= AppDef::RodGeneralToolsMax)
        _storyRodStock.assign(rods.begin(), rods.begin() + AppDef::RodGeneralToolsMax);
}

void UkiLoader::InitPackLoad(bool storyMode) {
    if (!beginLoad())
        return;
    std::vector<FwResourceLoadData> floats;
    if (storyMode) {
        for (const RodId rod : _storyRodStock)
            floats.push_back(storyTackleAsset("Float", rod));
    } else {
        // Entries go in by type number, so a RodType serves as its own index and the light, added
        // last, lands at MDLFloatLightTblNum.
        for (int type = 0; type < int(AppDef::RodType::Count); ++type) {
            const std::string name = makeUkiName(AppDef::RodType(type), false);
            floats.emplace_back(fmt::format("download/_res_/model/float/{}_abpack", name), name);
        }
        floats.emplace_back("download/_res_/model/effect/floatlight_abpack", "Mdl_FloatLight0");
    }
    _assetRequestPack.setup(floats);
    _assetRequestPackLine.setup({{"download/_res_/model/fishingline_abpack", "LineObject"}});
    _assetRequestPackAnimation.setup({{"download/_res_/model/float/animation_abpack"}});
}

bool UkiLoader::arePacksDone() const {
    return _assetRequestPackAnimation.isDone() && _assetRequestPackLine.isDone() && _assetRequestPack.isDone();
}

Ref<UkiUnit> UkiLoader::createUki(int playerIndex, AppDef::RodType type, bool gold) {
    const auto request = isLoadFinish() ? _assetRequestPack.getAssetRequest(type) : nullptr;
    if (!request)
        return nullptr;
    const std::string name = makeUkiName(type, gold);
    const bool hasModel = bool(request->getAsset<SceneObject>(name));
    // Without a gold model in the pack the plain one is used, but the fade material is still
    // looked up under the gold name: FloatB with FloatB_gold_fade.
    const auto uki = request->safeInstantiateModel<UkiUnit>(makeUkiName(type, gold && hasModel), ModelLayerType::Front);
    if (!uki)
        return nullptr;
    uki->setAlphaMat(request->getAsset<Material>(name + "_fade"));
    if (type == AppDef::RodType::Devil) {
        uki->jointEffectObject(
            _assetRequestPack.safeInstantiateModelByMainAsset<FwModelBase>(MDLFloatLightTblNum, ModelLayerType::Main));
        // This comes after the light is attached, because setDrawFlag passes the flag on to it.
        uki->setDrawFlag(false);
    }
    uki->setRodType(type);
    uki->setGold(gold);
    prepare(*uki, playerIndex);
    return uki;
}

Ref<UkiUnit> UkiLoader::createUki(int playerIndex, FloatId floatId, ModelLayerType layer) {
    if (!isLoadFinish())
        return nullptr;
    const int index = getUkiID2TblIdx(floatId);
    const auto uki = _assetRequestPack.safeInstantiateModelByMainAsset<UkiUnit>(index, layer);
    if (!uki)
        return nullptr;
    for (const Ref<Material>& material : _assetRequestPack.getAssetRequest(index)->getAllAssets<Material>()) {
        if (contains(material->getName(), "_fade"))
            uki->addAlphaMat(material);
    }
    uki->setFloatType(floatId);
    prepare(*uki, playerIndex);
    return uki;
}

void UkiLoader::prepare(UkiUnit& uki, int playerIndex) const {
    uki.setPlayMode();
    uki.setPlayerIndex(validSeat(playerIndex));
    uki.setUkiAnimAssetRequestPack(_assetRequestPackAnimation);
}

Ref<LineCtrl> UkiLoader::createLine(int playerIndex, int effectCount, ModelLayerType layer) const {
    const auto request = _assetRequestPackLine.getAssetRequest(0);
    const auto line = request ? request->safeInstantiateModel<LineCtrl>("Pf_LineObject", layer) : nullptr;
    if (!line)
        return nullptr;
    line->setPlayerIndex(validSeat(playerIndex));
    // A count of 0 still makes one effect and 9 makes four. An effect that cannot be made is
    // skipped, and the line is returned all the same.
    for (int made = 0; made < std::clamp(effectCount, 1, LineEffectCountMax); ++made) {
        if (const auto effect = request->safeInstantiateModel<LineSkillCtrl>("Pf_SparkLineObject", layer)) {
            line->addChild(effect->getSceneObject());
            effect->loadAssetPack(*request);
        }
    }
    return line;
}

// The stock holds rods, so each is converted to its float for the comparison. The third rod's
// float gives 2.
int UkiLoader::getUkiID2TblIdx(FloatId id) const {
    const auto found = std::ranges::find(_storyRodStock, id, AppStoryElement::getRodID2UkiID);
    return found == _storyRodStock.end() ? 0 : int(found - _storyRodStock.begin());
}

}  // namespace tide
