#pragma once

#include <array>

#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"
#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"

namespace tide {

class ButtonUI;
class Image;
class Sprite;

/// The news banner under the carousel, in the player's news language. Pressing it does nothing.
class HomeSelectStageBannerUI final : public FwAnimUIBase {
public:
    enum class SpriteType { JP, EN, KO, ZHS, ZHT, Count };
    enum class State { In, Stay, Out, End };

    void startIn();
    void startOut();
    bool isStay() const { return _stateCtrl.checkCurrentState(State::Stay); }
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    Ref<ButtonUI> Button() const { return _button; }

    void describe(Fields& fields) override;

private:
    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override;

    Ref<Image> _image;
    Ref<ButtonUI> _button;
    std::array<Ref<Sprite>, static_cast<size_t>(SpriteType::Count)> _sprites;
    FwStateSimpleController<State> _stateCtrl{State::End};
};

/// The "new fish" mark on the stage button, which bobs while it stays.
class HomeSelectStageNewFishIconUI final : public FwAnimUIBase {
public:
    enum class AnimId { In, Out, Loop };
    enum class State { In, Stay, Out, End };

    void startIn();
    void startOut();
    bool isStay() const { return _stateCtrl.checkCurrentState(State::Stay); }
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    State getState() const { return _stateCtrl.getCurrentState(); }

private:
    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override;

    FwStateSimpleController<State> _stateCtrl{State::End};
};

/// On the main camera while a stage is chosen: the camera's flight calls "StartFadeOut" on its way down, which whitens
/// the screen over a quarter of a second; the play's loading card then takes over from the white.
class HomeSelectStageCameraAnimationEvent final : public Component, public AnimationEventReceiver {
public:
    /// What leaves home, called when the flight reaches its call, as the white begins to come.
    void setOnFadeOut(Action onFadeOut) { _onFadeOut = std::move(onFadeOut); }
    void StartFadeOut();

private:
    void onAnimationEvent(const AnimationEvent& event) override;

    Action _onFadeOut;
    float _fadeTime = 0.25f;  ///< Seconds of the fade to white.
};

}  // namespace tide
