#pragma once

#include "framework/ui/fw_alpha_in_out_ui_base.h"
#include "messages/hud/stage_overlay_messages.h"

namespace tide {

class Image;

/// A colour over the whole screen that fades in, holds, and fades out.
class MaskUI final : public FwAlphaInOutUIBase {
public:
    /// A DarkMask reports the end of each fade.
    enum class MaskType { DarkMask, Invalid = -1 };

    void initScript(Color color, MaskType maskType, float inOutTime);
    /// Without a stay time it holds until it is told.
    void startIn(bool isImmediate = false, float stayTime = 0);
    void startOut();
    void forceEnd();

    bool isStay() const { return _state == State::Stay; }
    bool isEnd() const { return _state == State::End; }
    bool isDuringMask() const { return _state == State::In || _state == State::Out; }

    void describe(Fields& fields) override;

private:
    enum class State { In, Stay, Out, End };

    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override;

    Ref<Image> _maskImage;
    State _state = State::End;
    MaskType _maskType = MaskType::Invalid;
    FwTimer _maskStayTimer;
};

/// Fades the screen to a colour and back, and reports each step with AppScreenFadeUIStateMessage.
class ScreenFadeUI final : public FwAnimUIBase {
public:
    static constexpr float DEFAULT_FADE_TIME = 0.3f;

    struct ScreenFadeParam {
        Color _maskColor;
        float _targetAlpha = 1;
    };

    /// With a callback, which hears the end of each fade in, no message is sent.
    void initScript(std::optional<ScreenFadeParam> param = {}, Action callbackFadeInEnd = {});
    void startIn(float fadeTime = DEFAULT_FADE_TIME) { start(State::In, fadeTime); }
    void startOut(float fadeTime = DEFAULT_FADE_TIME);
    bool isEnd() const { return _state == State::End; }

    void describe(Fields& fields) override;

private:
    enum class State { In, Stay, Out, End };
    using ScreenFadeState = AppScreenFadeUIStateMessage::ScreenFadeState;

    void processInitialize() override;
    void processUpdate() override;
    void start(State state, float fadeTime);
    void sendScreenFadeStateMessage(ScreenFadeState state) const;

    Ref<CanvasGroup> _canvasGroup;
    Ref<Image> _maskImage;
    State _state = State::End;
    ScreenFadeParam _param;
    Action _callbackFadeInEnd;
    FwTimer _fadeTimer;
};

}  // namespace tide
