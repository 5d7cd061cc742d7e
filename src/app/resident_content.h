#pragma once

#include <functional>
#include <vector>

#include "framework/media/assets/fw_asset_request_pack.h"

namespace tide {

/// Assets that are loaded at start-up and stay through every screen change, and the objects made from them.
class ResidentContent {
public:
    struct Entry {
        std::vector<FwResourceLoadData> resources;
        /// Puts the loaded resources to use, and answers the object it made of them, if any.
        std::function<Ref<SceneObject>(const FwAssetRequestPack&)> setup;
    };

    explicit ResidentContent(std::vector<Entry> entries);

    void load();
    bool isLoaded() const;
    /// Sets the entries up, in their order.
    void setup();
    /// Destroys what was made and unloads the resources, so that they can be loaded in another language.
    void unload();

private:
    std::vector<Entry> _entries;
    std::vector<FwAssetRequestPack> _packs;
    std::vector<Ref<SceneObject>> _objects;
};

}  // namespace tide
