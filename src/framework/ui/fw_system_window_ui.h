#pragma once

#include <map>

#include "framework/ui/fw_anim_ui_base.h"

namespace tide {

class FwTextUIBase;

/// The developers' overlay: a frame-rate line, and free texts that last for the frame in which they are set.
class FwSystemWindowUI final : public FwAnimUIBase {
public:
    void setFPSEnable(bool enable) { _fpsObject->setActive(enable); }
    bool isFPSEnable() const { return _fpsObject->isActive(); }
    void setProfilerMode(int mode) { _profilerMode = mode; }
    int getProfilerMode() const { return _profilerMode; }
    /// Whether the line also reports the use of memory.
    bool isDetailsMode() const { return _profilerMode == DetailsMode; }

    void setSystemTextEnable(bool enable) { _textRectTransform->object().setActive(enable); }
    bool isSystemTextEnable() const { return _textRectTransform->object().isActive(); }
    /// At a place counted from the top left of the text area.
    void setSystemText(int x, int y, std::string_view text);
    /// The same, in fractions of the area.
    void setSystemText(float xRate, float yRate, std::string_view text);
    void clearTextObject();

    void describe(Fields& fields) override;

private:
    static constexpr int DetailsMode = 2;

    struct FreeText {
        Ref<FwTextUIBase> text;
        bool wasSet = false;
    };

    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override;
    void processLastUpdate() override;

    Ref<SceneObject> _fpsObject;
    Ref<FwTextUIBase> _fpsText;
    Ref<RectTransform> _textRectTransform;
    Ref<SceneObject> _textPrefab;
    std::map<std::pair<int, int>, FreeText> _textDataDict;
    int _profilerMode = 0;
};

}  // namespace tide
