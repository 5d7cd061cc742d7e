/*
 * Lends small ruby texts to the texts that show readings, from one pool for each of the two kinds.
 * The prefabs are requested while preloading, and lend() refuses until the script is ready. A
 * borrower gives an object back through its unuse(), which parks it under _rubyPlaceObject, where
 * a later lend() finds it free again.
 */
#include "framework/media/text/fw_ruby_object_manager.h"

#include "framework/media/assets/fw_aas_manager.h"
#include "framework/ui/fw_ui_manager.h"

namespace tide {

TIDE_TYPE(FwTextRubyObjectUI);
TIDE_TYPE(FwRichTextRubyObjectUI);
TIDE_TYPE(FwRubyObjectManager);

Ref<FwTextRubyObjectUI> FwRubyObjectManager::getUnusedRuby(Ref<SceneObject> targetRubyUI) {
    return lend(_textRubyObjectList, ResType::TextRuby, targetRubyUI);
}

Ref<FwRichTextRubyObjectUI> FwRubyObjectManager::getUnusedRichTextRuby(Ref<SceneObject> targetRubyUI) {
    return lend(_tmpRubyObjectList, ResType::RichTextRuby, targetRubyUI);
}

void FwRubyObjectManager::describe(Fields& fields) {
    FwScriptSingletonBase::describe(fields);
    fields.required("_rubyPlaceObject", _rubyPlaceObject);
}

void FwRubyObjectManager::processAwake() {
    FwScriptSingletonBase::processAwake();
    setDontDestroyScript(true);
}

bool FwRubyObjectManager::processStart() {
    return FwScriptSingletonBase::processStart() && FwAASManager::checkInstance() &&
           FwAASManager::Instance()->isScriptReady();
}

void FwRubyObjectManager::processPreLoad() {
    FwScriptSingletonBase::processPreLoad();
    // In the same order as ResType, whose values lend() passes to the pack to choose a prefab.
    _assetRequestPack.setup({{"builtin/_res_/Fw/Font/Prefabs/Pf_TextRuby", "Pf_TextRuby", true},
                             {"builtin/_res_/Fw/FontRichText/Prefabs/Pf_RichTextRuby", "Pf_RichTextRuby", true}});
}

bool FwRubyObjectManager::processPreLoadWait() {
    return FwScriptSingletonBase::processPreLoadWait() && _assetRequestPack.isDone();
}

template <class RubyObject>
Ref<RubyObject> FwRubyObjectManager::lend(std::vector<Ref<RubyObject>>& pool, ResType resType,
                                          Ref<SceneObject> target) {
    if (!target || !isScriptReady())
        return nullptr;
    // A lent object hangs under its target, so an entry may have become null. The search calls
    // isUsed() through the entries, hence nulls go first.
    std::erase(pool, nullptr);
    const auto unused = std::ranges::find(pool, false, &RubyObject::isUsed);
    Ref<RubyObject> ruby = unused != pool.end() ? *unused : nullptr;
    if (!ruby) {
        ruby = _assetRequestPack.instantiateUIByMainAsset<RubyObject>(resType, getSceneObject());
        if (!ruby)
            return nullptr;
        // setup() ends in unuse(), so it must come before use(), or it would clear the used flag
        // and park the object again.
        ruby->setup(_rubyPlaceObject);
        pool.push_back(ruby);
    }
    ruby->use(target);
    return ruby;
}

}  // namespace tide
