#pragma once

#include "engine/scene/rect_transform.h"
#include "framework/script/fw_script_base.h"

namespace tide {

class Graphic;

/// Base of every piece of screen UI: a script on a UI rectangle.
class FwUIBase : public FwScriptBase {
public:
    /// Switches the graphics on and below this object, which stays active. Showing brings back what hiding found.
    virtual void setDrawFlag(bool isDraw);

    /// Null when the object is no UI rectangle.
    Ref<RectTransform> getRectTransform() const { return object().rect(); }

    // The size delta.
    float getRectTransWidth() const { return getRectTransform()->getWidth(); }
    float getRectTransHeight() const { return getRectTransform()->getHeight(); }
    void setRectTransWidth(float width) { getRectTransform()->setWidth(width); }
    void setRectTransHeight(float height) { getRectTransform()->setHeight(height); }
    void setRectTransSize(float width, float height) { getRectTransform()->setSize(width, height); }

    Vec2 getAnchoredPosition() const { return getRectTransform()->getAnchoredPosition(); }
    void setAnchoredPosition(Vec2 position) { getRectTransform()->setAnchoredPosition(position); }
    void setAnchoredPosition(float x, float y) { setAnchoredPosition(Vec2(x, y)); }
    void setAnchoredPositionX(float x) { getRectTransform()->setAnchoredPositionX(x); }
    void setAnchoredPositionY(float y) { getRectTransform()->setAnchoredPositionY(y); }
    /// The insets of a rectangle that is stretched to its parent.
    void setStretchedRectOffset(float left, float top, float right, float bottom);

    /// Whether the buttons of this panel answer a press. A panel that is coming in or has begun to leave is not
    /// touchable: it still covers what lies beneath it, but none of its buttons answers, or is within reach.
    void setTouchable(bool isTouchable);

protected:
    void processAwake() override;

private:
    std::vector<Ref<Graphic>> _uiGraphics;
};

/// A plain script for a layout's nested canvas.
class FwChildCanvasUI final : public FwUIBase {};

/// A plain script for a layout that is only looked at.
class FwDispOnlyUI final : public FwUIBase {};

/// The script of a canvas. That of a world canvas gives it the size and scale of a screen canvas.
class FwCanvasUI final : public FwUIBase {
public:
    void describe(Fields& fields) override;

private:
    void processInitialize() override;
    void processUpdate() override;

    Ref<FwCanvasUI> _syncCanvasUI;
};

}  // namespace tide
