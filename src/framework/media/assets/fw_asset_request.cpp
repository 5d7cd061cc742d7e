/*
 * Holds the assets loaded for one label and finds them by name. callbackCompleted sorts what
 * arrives into assets and atlas sprites, and release gives the hold back.
 */
#include "framework/media/assets/fw_asset_request.h"

#include <algorithm>
#include <utility>

#include "engine/core/problems.h"
#include "engine/render/sprite.h"

namespace tide {

FwAssetRequest::FwAssetRequest(std::string label, bool isListRequest)
    : FwAASRequest(std::move(label)), _isListRequest(isListRequest) {}

bool FwAssetRequest::isAtlas() const {
    return !_isListRequest && contains(getLabel(), "atlas");
}

void FwAssetRequest::callbackCompleted() {
    _status = FwAASRequestStatus::Loaded;
    _isHolding = true;
    for (NamedObject& asset : Labels::loadHeld(getLabel())) {
        // Sprites of an atlas go to their own list; a label that is no pack keeps just its first
        // other asset.
        if (isAtlas() && asset.object.as<Sprite>())
            _spriteList.push_back(std::move(asset));
        else if (_isListRequest || _assetList.empty())
            _assetList.push_back(std::move(asset));
    }
}

void FwAssetRequest::release() {
    _assetList.clear();
    _spriteList.clear();
    // letGo answers loadHeld once; a request destroyed before it loaded has nothing to give back.
    if (std::exchange(_isHolding, false))
        Labels::letGo(getLabel());
}

Ref<Object> FwAssetRequest::find(std::string_view name, std::string_view option, bool (*isWanted)(Ref<Object>)) const {
    // An exact name wins over partial ones: "icon" finds "icon" even behind "icon_big". With an
    // option, both texts need only occur in the name.
    const bool isExact = option.empty() && std::ranges::count(_assetList, name, &NamedObject::name) > 0;
    for (const NamedObject& asset : _assetList) {
        const bool matches = isExact ? asset.name == name : contains(asset.name, name) && contains(asset.name, option);
        if (matches && isWanted(asset.object))
            return asset.object;
    }
    return nullptr;
}

Ref<SceneObject> FwAssetRequest::getTemplate(std::string_view name) const {
    const Ref<SceneObject> found = getAsset<SceneObject>(name);
    if (!found && _status == FwAASRequestStatus::Loaded)
        Problems::report("{}: holds no template \"{}\"", getLabel(), name);
    return found;
}

}  // namespace tide
