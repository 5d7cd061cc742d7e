/*
 * Fits UI to the screen's safe area whenever that changes. The padding type polls the area in its
 * update, moves its anchors and sends FwSafeAreaMessage; the inverse type reacts to that message
 * by rescaling from the scale it had at initialization. Both remember the last area they applied,
 * so an unchanged one costs only a comparison.
 */
#include "framework/ui/fw_ui_safe_area.h"

#include "engine/platform/screen.h"
#include "framework/message/fw_safe_area_message.h"

namespace tide {

TIDE_TYPE(FwUISafeAreaPadding);
TIDE_TYPE(FwUISafeAreaInverse);

void FwUISafeAreaPadding::updateSafeArea() {
    const Rect safeArea = Screen::safeArea();
    if (safeArea == _lastSafeArea)
        return;
    setAnchoredPosition(0, 0);
    setRectTransSize(0, 0);
    // Anchors are fractions of the screen: on a height of 2000, a safe area from 100 to 1900 gives
    // 0.05 and 0.95.
    getRectTransform()->setAnchors(safeArea.min() / Screen::size(), safeArea.max() / Screen::size());
    FwSafeAreaMessage::sendMsg();
    _lastSafeArea = safeArea;
}

void FwUISafeAreaPadding::processAwake() {
    FwUIBase::processAwake();
    setDontDestroyScript(true);
}

void FwUISafeAreaPadding::processInitialize() {
    FwUIBase::processInitialize();
    setUpdateFlag(UpdateType::Update, true);
}

void FwUISafeAreaPadding::processUpdate() {
    FwUIBase::processUpdate();
    updateSafeArea();
}

void FwUISafeAreaInverse::processAwake() {
    FwUIBase::processAwake();
    listen(&FwUISafeAreaInverse::onSafeArea);
}

void FwUISafeAreaInverse::processInitialize() {
    FwUIBase::processInitialize();
    // The authored scale must be read before apply() changes it. Applying at once also makes up
    // for messages ignored before the script was ready.
    _scale = getLocalScale();
    apply();
}

void FwUISafeAreaInverse::onSafeArea(FwSafeAreaMessage&) {
    // Before the authored scale has been taken, applying would overwrite it.
    if (isScriptReady())
        apply();
}

void FwUISafeAreaInverse::apply() {
    const Rect safeArea = Screen::safeArea();
    if (safeArea == _lastSafeArea || safeArea.width <= 0 || safeArea.height <= 0)
        return;
    const Vec2 ratio = Screen::size() / safeArea.size();
    // The worse axis decides. With a height of 2000 and 1800 of it safe, the ratio is about 1.11
    // and the scale about 1.22, which stretches 1800 to 2200: enough to cover a 200 inset on one
    // side from the safe area's centre.
    const float excess = std::max(ratio.x, ratio.y);
    // Twice the excess, since the whole inset may lie on one side.
    setLocalScale(_scale * (excess > 1 ? (excess - 1) * 2 + 1 : excess));
    _lastSafeArea = safeArea;
}

}  // namespace tide
