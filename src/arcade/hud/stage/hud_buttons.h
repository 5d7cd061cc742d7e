#pragma once

#include <array>

#include "data/tutorial_step.h"
#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_ui_button.h"
#include "framework/util/fw_timer.h"
#include "messages/hud/button_messages.h"
#include "messages/hud/special_messages.h"
#include "messages/hud/ultra_stone_messages.h"
#include "ui/panels/app_anim_ui_base.h"

namespace tide {

class CanvasGroup;
class FwPlayableAnimator;
class FwTextUIBase;
class Image;
class Sprite;

/// The round reel button. The seat reels while it is held; each turn of the reel turns its handle. The whole button is
/// faint while the reel stands still and bright while it turns, so that holding it lights it up and a quick click only
/// flickers: each turn of the reel that the float reports sets the light, a speed of 0 faint at once. A press and a
/// release go out as its own message, which the seat hears. A finger that is
/// already down on the button's place when the button comes up, or can be pressed again, presses it there and then: a
/// player who holds the reel before the float lands, or before a lesson lets go of the button, is reeling.
class ReelButtonUI final : public AppAnimUIBase {
public:
    static constexpr float RotationDegree = 20;  ///< Degrees for each unit of reel speed.
    static constexpr float ReelAlpha = 0.4f;     ///< While the reel stands still.

    void startIn() { setSceneObjectActive(true); }
    void startOut();
    /// Whether a point, in pixels from the bottom left, lies on the button's place, shown or hidden.
    bool isOnPlace(Vec2 screenPoint) const;
    void addReelHandlePower(float ratio, bool isStrong);
    /// Brought forward over a lesson's half fade, where it shows at full strength even while the reel stands still,
    /// so that it is plain which control the guide speaks of; and put back.
    void liftOverLessonFade();
    void putBackFromLessonFade();
    /// The button's opacity: faint (ReelAlpha) while the reel stands still, full while it turns or is lifted.
    float getAlpha() const;
    /// In the tutorial only, a disabled button ignores touches.
    void setReelButtonEnable(bool enable) { isReelButtonEnable = enable; }
    void callbackButtonEvent(FwUIButtonEvent buttonEvent, uint32_t buttonId);

    void describe(Fields& fields) override;

    bool isReelButtonEnable = true;

private:
    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override;
    bool isPressable() const;
    /// Whether a touch by this finger would reach the button now.
    bool reaches(int finger) const;
    void takeHeldPress();
    /// Whether the lesson's step lets a touch reach the button.
    void applyLessonLock();
    /// Bright while the reel turns, or while the button is lifted over a lesson; faint otherwise.
    void updateLight();
    void sendButtonState(AppFishingReelButtonUIMessage::MsgType state);
    void callbackPlaceMessage(AppReelButtonPlaceMessage& message);

    Ref<Image> _reelHandleImage;
    std::array<Ref<Sprite>, 2> _reelHandleSprites;  ///< At rest, turning.
    Ref<SceneObject> _strongEffObj;
    Ref<CanvasGroup> _canvasGroup;
    Ref<FwUIButton> _buttonEvent;
    Ref<Image> _buttonImage;
    FwTimer _reelHandleTimer;
    float _handleDegree = 40;
    bool _isLifted = false;
    bool _isTurning = false;     ///< As the float last reported the reel.
    bool _isPressed = false;     ///< From the press until its release.
    bool _wasPressable = false;  ///< In the frame before.
    int _heldFinger = -1;        ///< The finger whose press began before the button could take it; -1 for none.
    AppFishingReelButtonUIMessage _reelButtonMsg{AppFishingReelButtonUIMessage::MsgType::StateReleased};
    TutorialStep _tutorialStep = TutorialStep::Count;
};

/// The round skill button, with a label for a normal, a special-time and an ultra skill, and what each costs.
class SkillButtonUI final : public AppAnimUIBase {
public:
    enum class AnimId { Activated, Idle };
    enum class TextImage { Normal, SP, Ultra, Count };
    enum class BackImage { Normal, Ultra, Count };

    void startIn() { setSceneObjectActive(true); }
    void startOut() { setSceneObjectActive(false); }
    void callbackButtonEvent(FwUIButtonEvent buttonEvent, uint32_t buttonId);
    /// The glow always plays to its end.
    void playAnimation(AnimId animId);
    void setUseSkillMedalText(TextImage type, int num);
    /// Brought forward over a lesson's fade, in front of the guide's words that ask for it: a press on it there is the
    /// press they ask for. Put back, it is touched as the lesson's step allows.
    void liftOverLessonFade();
    void putBackFromLessonFade();

    void describe(Fields& fields) override;

private:
    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override;
    /// Whether a touch reaches the button and its pictures, as the lesson allows.
    void applyTouchTarget();
    void callbackSkillButtonUIMessage(AppFishingSkillButtonUIMessage& message);
    void callbackSpecialTimeUICtrlMessage(AppSpetialTimeUICtrlMessage& message);
    void callbackUltraSkillUICtrlMessage(AppUltraSkillUICtrlMessage& message);
    void showText(TextImage type);

    Ref<FwUIButton> _buttonEvent;
    Ref<Image> _buttonImage;
    Ref<FwPlayableAnimator> _playableSkillButtonAnimator;
    std::array<Ref<Image>, 3> _textsImage;
    std::array<Ref<Image>, 2> _backImage;
    Ref<Image> _SkillTextsImage;
    std::array<Ref<FwTextUIBase>, 3> _useSkillMedalText;
    AppFishingSkillButtonUIMessage _skillButtonMsg{AppFishingSkillButtonUIMessage::MsgType::StateReleased};
    TutorialStep _tutorialStep = TutorialStep::Count;
    bool _isLifted = false;
};

/// Shown inside the special gauge when it is full: a ring of the special time left.
class PlayerSpecialGaugeMaxUI final : public AppAnimUIBase {
public:
    void startAnimation(bool isFishing);
    /// It stays on the out clip's last frame until it is started again or ended.
    void outAnimation();
    void end();
    void stopLastFrameAnimation() { stopAnimationLastFrame(); }
    void setSpGaugeFill(float value);

    void describe(Fields& fields) override;

private:
    enum class State { Start, Stay, TimeUpdate, End };
    enum class AnimId { In, Out };

    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override;
    void stateStart();

    FwStateSimpleController<State> _stateCtrl{State::End};
    Ref<Image> _spGauge;
    Ref<FwPlayableAnimator> _spGaugeLoopAnim;
    bool _isFishing = false;
};

/// Shown inside the ultra-stone board when it is full, with the ultra skills left.
class PlayerUltraGaugeMaxUI final : public AppAnimUIBase {
public:
    void startAnimation();
    /// It hides itself once the out clip has played.
    void outAnimation();
    void end();
    void stopLastFrameAnimation() { stopAnimationLastFrame(); }
    void setRemainCount(int count);

    void describe(Fields& fields) override;

private:
    enum class State { Start, Stay, TextUpdate, End };
    enum class AnimId { In, Out };

    void processAwake() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void stateStart();
    void stateEnd();

    FwStateSimpleController<State> _stateCtrl{State::End};
    Ref<FwTextUIBase> _remainCount;
};

}  // namespace tide
