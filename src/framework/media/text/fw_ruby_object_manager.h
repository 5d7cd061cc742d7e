#pragma once

#include "framework/media/assets/fw_asset_request_pack.h"
#include "framework/media/text/fw_rich_text_ui.h"
#include "framework/media/text/fw_text_ui.h"
#include "framework/script/fw_script_singleton_base.h"

namespace tide {

/// The small text of one reading, which the manager lends to a ruby text.
template <class TextUI>
class FwRubyObject final : public TextUI {
public:
    /// `managerObject` is where it is parked between uses.
    void setup(Ref<SceneObject> managerObject) {
        _managerObject = managerObject;
        unuse();
    }

    void use(Ref<SceneObject> rubyUI) {
        _isUsed = true;
        moveTo(rubyUI);
    }
    void unuse() {
        _isUsed = false;
        this->setText({});
        this->setSceneObjectActive(false);
        if (_managerObject)
            moveTo(_managerObject);
    }
    bool isUsed() const { return _isUsed; }

private:
    void moveTo(Ref<SceneObject> parent) {
        this->setParent(parent);
        this->resetTransform();
    }

    Ref<SceneObject> _managerObject;
    bool _isUsed = false;
};

using FwTextRubyObjectUI = FwRubyObject<FwTextUI>;
using FwRichTextRubyObjectUI = FwRubyObject<FwRichTextUI>;

/// The pool of ruby objects. It grows on demand and lasts for the whole run.
class FwRubyObjectManager final : public FwScriptSingletonBase<FwRubyObjectManager> {
public:
    // A free object, now a child of the target. Null for a null target, and until the manager is ready.
    Ref<FwTextRubyObjectUI> getUnusedRuby(Ref<SceneObject> targetRubyUI);
    Ref<FwRichTextRubyObjectUI> getUnusedRichTextRuby(Ref<SceneObject> targetRubyUI);

    void describe(Fields& fields) override;

private:
    enum class ResType { TextRuby, RichTextRuby };

    void processAwake() override;
    bool processStart() override;
    void processPreLoad() override;
    bool processPreLoadWait() override;

    template <class RubyObject>
    Ref<RubyObject> lend(std::vector<Ref<RubyObject>>& pool, ResType resType, Ref<SceneObject> target);

    Ref<SceneObject> _rubyPlaceObject;
    FwAssetRequestPack _assetRequestPack;
    std::vector<Ref<FwTextRubyObjectUI>> _textRubyObjectList;
    std::vector<Ref<FwRichTextRubyObjectUI>> _tmpRubyObjectList;
};

}  // namespace tide
