#pragma once

#include <concepts>
#include <string_view>
#include <vector>

#include "engine/assets/labels.h"
#include "framework/media/assets/fw_aas_request.h"
#include "framework/media/assets/fw_instantiate_manager.h"
#include "framework/media/render/fw_model_manager.h"
#include "framework/ui/fw_ui_manager.h"

namespace tide {

/// Where an instance goes: a canvas, a model layer, or a parent object or script.
template <class T>
concept InstancePlace = !std::convertible_to<T, std::string_view>;

/// The assets of one label: one asset, all those of a pack, or an atlas with its sprites. A template is had as its
/// root, `getAsset<SceneObject>()`. Whatever is not there, or not there yet, gives null.
class FwAssetRequest : public FwAASRequest {
public:
    FwAssetRequest(std::string label, bool isListRequest);

    bool isAtlas() const;
    int getLoadingCount() const override { return isAtlas() ? 2 : 1; }

    // The assets.
    const std::vector<NamedObject>& getAssetList() const { return _assetList; }
    /// An atlas's sprites follow its asset.
    template <class T = Object>
    std::vector<Ref<T>> getAllAssets() const {
        std::vector<Ref<T>> found;
        for (const auto* list : {&_assetList, &_spriteList}) {
            for (const NamedObject& asset : *list) {
                if (const Ref<T> typed = asset.object.as<T>())
                    found.push_back(typed);
            }
        }
        return found;
    }
    template <class T = Object>
    Ref<T> getAsset(int index) const {
        return index >= 0 && index < std::ssize(_assetList) ? _assetList[index].object.as<T>() : nullptr;
    }
    /// The first T of exactly that name or, when no asset has it, the first whose name contains it. With an option,
    /// the first whose name contains both. Without a name, the first T.
    template <class T = Object>
    Ref<T> getAsset(std::string_view name = {}, std::string_view option = {}) const {
        return find(name, option, [](Ref<Object> asset) { return static_cast<bool>(asset.as<T>()); }).template as<T>();
    }

    // Each of these makes an instance of the named template, or else of the first, and gives its component T.
    template <class T>
    Ref<T> instantiate(std::string_view name, Ref<SceneObject> parent, bool keepsWorldPosition = true) const {
        const Ref<T> made = FwInstantiateManager::Instance()->instantiate<T>(getTemplate(name));
        if (made)
            made->setParent(parent, keepsWorldPosition);
        return made;
    }
    template <class T>
    Ref<T> instantiate(Ref<SceneObject> parent, bool keepsWorldPosition = true) const {
        return instantiate<T>("", parent, keepsWorldPosition);
    }
    template <class T>
    Ref<T> instantiate(std::string_view name, CanvasType canvas, int siblingIndex = -1) const {
        return instantiateUI<T>(name, canvas, siblingIndex);
    }
    template <class T>
    Ref<T> instantiate(CanvasType canvas, int siblingIndex = -1) const {
        return instantiateUI<T>("", canvas, siblingIndex);
    }

    // Through the UI manager.
    template <class T, InstancePlace Place>
    Ref<T> instantiateUI(std::string_view name, Place place, int siblingIndex = -1) const {
        return FwUIManager::Instance()->instantiate<T>(getTemplate(name), place, siblingIndex);
    }
    template <class T, InstancePlace Place>
    Ref<T> instantiateUI(Place place, int siblingIndex = -1) const {
        return instantiateUI<T>("", place, siblingIndex);
    }

    // Through the model manager. The safe forms add T where the template lacks it.
    template <class T, InstancePlace Place>
    Ref<T> instantiateModel(std::string_view name, Place place) const {
        return FwModelManager::Instance()->instantiate<T>(getTemplate(name), place);
    }
    template <class T, InstancePlace Place>
    Ref<T> instantiateModel(Place place) const {
        return instantiateModel<T>("", place);
    }
    template <class T, InstancePlace Place>
    Ref<T> safeInstantiateModel(std::string_view name, Place place) const {
        return FwModelManager::Instance()->safeInstantiate<T>(getTemplate(name), place);
    }
    template <class T, InstancePlace Place>
    Ref<T> safeInstantiateModel(Place place) const {
        return safeInstantiateModel<T>("", place);
    }

private:
    void callbackCompleted() override;
    void release() override;

    Ref<Object> find(std::string_view name, std::string_view option, bool (*isWanted)(Ref<Object>)) const;
    /// Records a problem when the request has loaded and holds no such template.
    Ref<SceneObject> getTemplate(std::string_view name) const;

    bool _isListRequest;
    /// What the label holds is held from when it has loaded until the request is released.
    bool _isHolding = false;
    std::vector<NamedObject> _assetList;
    std::vector<NamedObject> _spriteList;
};

}  // namespace tide
