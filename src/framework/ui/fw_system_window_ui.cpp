/*
 * Writes a developers' overlay. processUpdate rebuilds the frame-rate line while it is enabled,
 * and setSystemText keeps one text object for each pixel position in a map. processLastUpdate
 * blanks the texts that were not set again since its previous run, but keeps their objects for
 * reuse until clearTextObject destroys them.
 */
#include "framework/ui/fw_system_window_ui.h"

#include <malloc.h>

#include "engine/core/format.h"
#include "framework/media/assets/fw_aas_manager.h"
#include "framework/media/render/fw_fps_manager.h"
#include "framework/media/text/fw_text_ui_base.h"
#include "framework/ui/fw_ui_manager.h"

namespace tide {

TIDE_TYPE(FwSystemWindowUI);

namespace {

std::string frameReport() {
    const Ref<FwFpsManager> frames = FwFpsManager::Instance();
    const Ref<FwAASManager> assets = FwAASManager::Instance();
    // Without either manager the report is empty.
    if (!frames || !assets)
        return {};
    // OpenGL ES 3.0 has no way to time the graphics processor.
    constexpr float UnknownGpuTime = 0;
    return formatText("FPS:{0:00.00}, CPU:{1:00.00}, GPU:{2:00.00}, {3}/{4}", frames->getCurrentFrameRate(),
                      frames->getCurrentFrameTiming(0).cpuFrameTime, UnknownGpuTime, assets->getLoadedRequestCount(),
                      assets->getRequestCount());
}

std::string memoryReport() {
    constexpr size_t Megabyte = 1 << 20;
    // Blocks mapped outside the arena are counted only in hblkhd, so it is added to both the
    // allocated and the reserved sum. With 30 MB in use and 5 free in an arena of 35, and 10
    // mapped, the line shows 40, 5 and 45. The divisions drop fractions of a megabyte.
    const auto heap = mallinfo2();
    return formatText("\nAllocated:{0}MB, Free:{1}MB, Reserved:{2}MB", (heap.uordblks + heap.hblkhd) / Megabyte,
                      heap.fordblks / Megabyte, (heap.arena + heap.hblkhd) / Megabyte);
}

}  // namespace

void FwSystemWindowUI::setSystemText(int x, int y, std::string_view text) {
    // A new position gets an entry with a null text, which is filled once; later calls for the
    // same position reuse the object.
    FreeText& entry = _textDataDict[{x, y}];
    if (!entry.text)
        entry.text = FwUIManager::Instance()->instantiate<FwTextUIBase>(_textPrefab, _textRectTransform);
    // y counts downwards for the caller but upwards in the rectangle, hence the sign.
    entry.text->setAnchoredPosition(Vec2(x, -y));
    entry.text->setText(text);
    entry.wasSet = true;
}

void FwSystemWindowUI::setSystemText(float xRate, float yRate, std::string_view text) {
    // In an area of 800 by 400, the fractions 0.5 and 0.25 give 400 and 100. The cast drops
    // decimals, so fractions that fall on the same pixel share one text.
    const Vec2 place = Vec2(xRate, yRate) * _textRectTransform->getSize();
    setSystemText(static_cast<int>(place.x), static_cast<int>(place.y), text);
}

void FwSystemWindowUI::clearTextObject() {
    // The map is already empty while the objects are destroyed; the old entries live until the
    // loop ends.
    for (const auto& [place, entry] : std::exchange(_textDataDict, {}))
        entry.text->destroySelfSceneObject();
}

void FwSystemWindowUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_fpsObject", _fpsObject).required("_fpsText", _fpsText);
    fields.required("_textRectTransform", _textRectTransform).required("_textPrefab", _textPrefab);
}

void FwSystemWindowUI::processAwake() {
    FwAnimUIBase::processAwake();
    setScriptKind(ScriptKind::DebugUI);
    setPauseNG(true);
    setDontDestroyScript(true);
}

void FwSystemWindowUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setUpdateFlag(UpdateType::LastUpdate, true);
}

void FwSystemWindowUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    if (isFPSEnable())
        _fpsText->setText(frameReport() + (isDetailsMode() ? memoryReport() : ""));
}

void FwSystemWindowUI::processLastUpdate() {
    FwAnimUIBase::processLastUpdate();
    for (auto& [place, entry] : _textDataDict) {
        // Reading the mark also clears it, so a text lasts through this pass and is blanked in the
        // next unless it is set again.
        if (!std::exchange(entry.wasSet, false))
            entry.text->setText({});
    }
}

}  // namespace tide
