/*
 * Lifts a panel onto the tutorial canvas and puts it back later. The panel's ancestors below the
 * root canvas are copied, so that it keeps its layout under the copies, and a placeholder keeps
 * its old place among its siblings. _topCopy marks a panel as lifted and owns the copied chain;
 * _preTransform is the placeholder that revertParent reads.
 */
#include "ui/panels/app_anim_ui_base.h"

#include "engine/ui/canvas.h"
#include "framework/ui/fw_ui_manager.h"
#include "framework/ui/fw_ui_safe_area.h"

namespace tide {
namespace {

// Works both ways: it fills the copies and later returns the panel to its placeholder's rect.
// Scale is not included.
void copyRect(const SceneObject& source, SceneObject& copy) {
    if (const RectTransform* from = source.rect()) {
        RectTransform& to = *copy.safeAddComponent<RectTransform>();
        to.setPivot(from->getPivot());
        to.setAnchors(from->getAnchorMin(), from->getAnchorMax());
        to.setSizeDelta(from->getSizeDelta());
        to.setAnchoredPosition(from->getAnchoredPosition());
    } else {
        copy.setLocalPosition(source.getLocalPosition());
    }
}

Ref<SceneObject> createCopiedRectTransformObject(const SceneObject& source, Ref<SceneObject> parent) {
    const auto copy = SceneObject::create(source.getObjectName() + "CopyData", parent);
    copyRect(source, *copy);
    copy->setLocalScale(source.getLocalScale());
    return copy;
}

// Also true for an object with no parent, which is what lets copyParent dereference the parent
// safely after this test.
bool isRootCanvas(const SceneObject& object) {
    const auto parent = object.getParent();
    return !parent || !parent->getComponentInParent<Canvas>();
}

}  // namespace

Ref<SceneObject> AppAnimUIBase::copyParent(const SceneObject& parent, Ref<SceneObject> canvas) {
    // For Canvas/A/B/panel, the call for B recurses to A, which is the top because its parent is
    // the root canvas. A's copy becomes _topCopy and B's copy, below it, is returned as the
    // holder.
    const bool isTop = isRootCanvas(parent) || isRootCanvas(*parent.getParent());
    const auto copy = createCopiedRectTransformObject(parent, isTop ? canvas : copyParent(*parent.getParent(), canvas));
    if (isRootCanvas(parent)) {
        // The panel hangs directly on the root canvas, whose own transform must not carry over;
        // its copy just fills the new canvas.
        copy->resetTransform();
        copy->safeAddComponent<RectTransform>()->stretch();
    }
    if (isTop)
        _topCopy = copy;
    return copy;
}

void AppAnimUIBase::setTutorialCanvas(bool isWorldCanvas, bool addSafeAreaPadding) {
    // A second call would otherwise overwrite the references to the first copies and placeholder.
    revertParent();
    const auto parent = getParent();
    if (!parent)
        return;
    const auto holder = copyParent(*parent, nullptr);
    holder->setObjectName(holder->getObjectName() + "Copy");
    FwUIManager::Instance()->changeTree(_topCopy, FwUIManager::CanvasType::Tutorial, -1, false, isWorldCanvas);
    // A world canvas stands its panels where its camera sees them; on the tutorial canvas they stand as the screen
    // shows them, so the copy of that pose is dropped.
    if (isWorldCanvas) {
        _topCopy->resetTransform();
        if (RectTransform* rect = _topCopy->rect())
            rect->setAnchoredPosition(Vec2(0));
    }
    if (addSafeAreaPadding)
        _topCopy->addComponent<FwUISafeAreaPadding>()->updateSafeArea();

    // Made before the panel moves, while its rect and index still describe the old place.
    _preTransform = createCopiedRectTransformObject(object(), parent);
    _preTransform->setHierarchyIndex(getHierarchyIndex());
    setParent(holder);
}

void AppAnimUIBase::revertParent() {
    if (!_topCopy)
        return;
    // Without its placeholder the screen that it came from is gone, and the panel goes with the copies.
    if (_preTransform) {
        setParent(_preTransform->getParent());
        copyRect(*_preTransform, object());
        // The panel takes the placeholder's index, which setCopyObjectHierarchyIndex may have
        // changed meanwhile, and the placeholder is then removed at once so that it takes up no
        // place.
        setHierarchyIndex(_preTransform->getHierarchyIndex());
        std::exchange(_preTransform, nullptr)->destroyImmediate();
    }
    // Only after the panel has left, since destroying the copies takes their children along.
    std::exchange(_topCopy, nullptr)->destroy();
}

void AppAnimUIBase::setCopyObjectHierarchyIndex(int index) {
    if (_preTransform)
        _preTransform->setHierarchyIndex(index);
}

}  // namespace tide
