#pragma once

#include "engine/render/renderer.h"
#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"

namespace tide {

/// A pattern that drifts across a renderer with the "pulse" shader for a while, then ripples and fades. Hidden
/// otherwise.
class PulseShaderController final : public FwAnimUIBase {
public:
    struct PulseParam {
        Ref<Texture> texture;
        Vec3 position{0};
        Vec3 move{-0.01f, 0, 0};  ///< Per second.
        Vec3 distort{0.005f, 0, 0};
        Vec3 distortMax{0.01f, 0.03f, 0.01f};
        Vec3 distortSpeed{0.001f, 0.003f, 0};  ///< Per frame, while it fades.
        float fadeTime = 3.5f;                 ///< Seconds until it starts to fade.
        float fadeEndTime = 0.6f;              ///< Seconds that the fade takes.
        float alpha = 1;
    };

    // Both are ignored while a pulse runs.
    void play(const PulseParam& param);
    /// Plays the last pulse again, at the present scale.
    void repeat();
    bool isPlaying() const { return !_stateCtrl.checkCurrentState(State::End); }
    void addScale();

    void describe(Fields& fields) override;

private:
    enum class State { Stay, Out, End };

    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override;
    void stateStay();
    void stateOut();
    /// Shows the pulse as it stands, then moves it on.
    void drift();

    PulseParam _pulseParam;
    PulseParam _pulseRepeat;
    Ref<Renderer> _rendrer;
    FwStateSimpleController<State> _stateCtrl{State::End};
};

}  // namespace tide
