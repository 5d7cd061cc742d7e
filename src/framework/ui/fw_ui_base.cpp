/*
 * Gives UI scripts their shared handling of drawing, touch and stretched rectangles, and lets one
 * canvas follow the size and scale of another by comparing them in each update.
 */
#include "framework/ui/fw_ui_base.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace tide {

TIDE_TYPE(FwUIBase);
TIDE_TYPE(FwChildCanvasUI);
TIDE_TYPE(FwDispOnlyUI);
TIDE_TYPE(FwCanvasUI);

void FwUIBase::setTouchable(bool isTouchable) {
    safeAddComponent<CanvasGroup>()->interactable = isTouchable;
}

void FwUIBase::setDrawFlag(bool isDraw) {
    // Hiding always collects the graphics afresh, so those added since the last call are included.
    // Showing reuses that list and collects only when it is empty; entries that have become null
    // are skipped.
    if (_uiGraphics.empty() || !isDraw)
        _uiGraphics = object().getComponentsInChildren<Graphic>();
    for (const Ref<Graphic>& graphic : _uiGraphics) {
        if (graphic)
            graphic->setEnabled(isDraw);
    }
}

void FwUIBase::setStretchedRectOffset(float left, float top, float right, float bottom) {
    // The offsets are those of the lower left and upper right corners. Insets point inwards, so a
    // right inset of 10 becomes -10.
    getRectTransform()->setOffsets({left, bottom}, {-right, -top});
}

void FwUIBase::processAwake() {
    FwScriptBase::processAwake();
    setScriptKind(ScriptKind::UI);
}

void FwCanvasUI::describe(Fields& fields) {
    FwUIBase::describe(fields);
    fields("_syncCanvasUI", _syncCanvasUI);
}

void FwCanvasUI::processInitialize() {
    FwUIBase::processInitialize();
    // A canvas with nothing to follow needs no update phase.
    setUpdateFlag(UpdateType::Update, static_cast<bool>(_syncCanvasUI));
}

void FwCanvasUI::processUpdate() {
    FwUIBase::processUpdate();
    if (!_syncCanvasUI)
        return;
    const Vec2 size = _syncCanvasUI->getRectTransform()->getSizeDelta();
    if (getRectTransform()->getSizeDelta() != size)
        getRectTransform()->setSizeDelta(size);
    if (getLocalScale() != _syncCanvasUI->getLocalScale())
        setLocalScale(_syncCanvasUI->getLocalScale());
}

}  // namespace tide
