#pragma once

#include "data/sound/sound_ids.h"
#include "framework/ui/fw_ui_button.h"
#include "ui/panels/app_panel_ui.h"

namespace tide {

class ButtonUI;

/// "Tap to go on": a touch area over the whole screen with a looping prompt. A tap sends AppTapScreenUIMessage.
/// In a layout: `{use: "layouts/common/_tap_screen"}`.
class CmnTapScreenUI final : public AppPanelUI {
public:
    void startIn(SoundSe seId = SoundSe::se_system_decide);
    /// Listens without showing the prompt, until SetPlayAnim.
    void startInNoDisplay();
    void SetPlayAnim() { playAnimation(AnimId::Loop); }
    void startOut() { startOutWithClip(NoClip); }
    void setEventTriggerSize(float width, float height);

    void describe(Fields& fields) override;

private:
    enum class AnimId { Loop, LoopNoDisplay };

    void processAwake() override;
    void callbackButtonEvent(FwUIButtonEvent event, uint32_t buttonId);
    void show(AnimId clip);

    Ref<ButtonUI> _button;
    Ref<RectTransform> _eventTrigger;
    SoundSe _seId = SoundSe::se_system_decide;
};

}  // namespace tide
