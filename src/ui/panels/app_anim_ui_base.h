#pragma once

#include "framework/ui/fw_anim_ui_base.h"

namespace tide {

/// An animated panel that the tutorial can lift above its dimming, where it keeps its place and size on the screen.
class AppAnimUIBase : public FwAnimUIBase {
public:
    /// Moves the panel to the Tutorial canvas, under empty copies of its ancestors, and leaves a placeholder at its
    /// place among its siblings. The copies go under the canvas itself when `isWorldCanvas`, else under its safe area.
    void setTutorialCanvas(bool isWorldCanvas = false, bool addSafeAreaPadding = false);
    /// Puts a lifted panel back in the placeholder's place.
    void revertParent();

    // The placeholder's place among its siblings; 0 without one.
    int getCopyObjectHierarchyIndex() const { return _preTransform ? _preTransform->getHierarchyIndex() : 0; }
    void setCopyObjectHierarchyIndex(int index);

private:
    Ref<SceneObject> copyParent(const SceneObject& parent, Ref<SceneObject> canvas);

    Ref<SceneObject> _preTransform;
    Ref<SceneObject> _topCopy;
};

}  // namespace tide
