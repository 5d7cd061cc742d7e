/*
 * Keeps _packs parallel to _entries, so that setup() can match them by index; the order of calls
 * is load(), isLoaded() until true, setup(), and unload() before another load().
 */
#include "app/resident_content.h"

#include <algorithm>

#include "engine/scene/scene_object.h"

namespace tide {

ResidentContent::ResidentContent(std::vector<Entry> entries) : _entries(std::move(entries)) {
    for (Entry& entry : _entries) {
        for (FwResourceLoadData& resource : entry.resources)
            resource._isDontDestroy = true;
    }
}

void ResidentContent::load() {
    _packs.clear();
    for (const Entry& entry : _entries)
        _packs.emplace_back(entry.resources);
}

bool ResidentContent::isLoaded() const {
    // Without the comparison of sizes, all_of over no packs would answer true before load() and
    // after unload().
    return _packs.size() == _entries.size() && std::ranges::all_of(_packs, &FwAssetRequestPack::isDone);
}

void ResidentContent::setup() {
    for (size_t i = 0; i < _packs.size(); ++i) {
        if (_entries[i].setup)
            _objects.push_back(_entries[i].setup(_packs[i]));
    }
}

void ResidentContent::unload() {
    // The objects go before the assets that they were made from. Those whose setup made nothing
    // are null and are skipped.
    for (const Ref<SceneObject>& object : std::exchange(_objects, {})) {
        if (object)
            object->destroy();
    }
    for (FwAssetRequestPack& pack : _packs)
        pack.unloadAll();
    _packs.clear();
}

}  // namespace tide
