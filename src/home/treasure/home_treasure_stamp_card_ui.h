#pragma once

#include <array>
#include <string>
#include <vector>

#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"
#include "framework/util/fw_timer.h"

namespace tide {

class AdWindowGaugeUI;
class ButtonUI;
class ButtonUIBase;
class FwPlayableAnimator;
class FwRichTextUI;
enum class AdResult;
struct AppHalfFadeMessage;
struct AppMobileApplicationStateMessage;
struct AppTutorialStateMessage;

/// The treasure stage opens once seven stamps fill this card.
inline constexpr int TreasureStampCount = 7;

/// One stamp on the card. It lands with a thump when it is new; an earned one is simply there.
class HomeTreasureStampUI final : public FwAnimUIBase {
public:
    /// Shows the stamp and plays its landing.
    void startIn();
    /// Jumps to the stamp's landed look.
    void stopAnimation();
    bool isAnimating() const { return isPlayingAnimation(); }

private:
    void processAwake() override;
    bool processLoadWait() override;
};

/// The treasure stamp card. It shows the stamps that the player has earned, stamps the new ones, offers an advert for
/// one stamp more, and closes by itself, with its skip button or with the back key. The skip button stands from the
/// moment the card has come in (out of the way only while the card's tips or an advert are up), so that the card can
/// always be closed; on a full card it reads OK. The seventh stamp opens the treasure stage.
///
/// Whoever opens it raises the tab's input lock first; the card lowers it once it has come in. `startIn` takes the
/// action to call when the card has gone out; the opener destroys the card there.
class HomeTreasureStampCardUI final : public FwAnimUIBase {
public:
    enum class DisplayType {
        AdButtonWithGauge,  ///< An advert offer that runs out after five seconds, and the card with it.
        AdButton,           ///< An advert offer that waits for the player.
        StatusText,         ///< The card is full: a line says so in place of the offer.
    };
    enum class State { In, Stay, InAdButtonsWithGauge, InAdButtons, InStampStatusText, PlayAd, Out, End };
    enum class TextType { Title, Goal, StampStatus, Count };

    static constexpr float GAUGE_TIME = 5.0f;
    static constexpr float SKIP_TIME = 1.0f;  ///< How long the offer with a countdown stands before its skip comes.
    /// How long a full card stays up before it closes by itself.
    static constexpr int StampStatusFrames = 60;

    void startIn(Callback<void()> callback, DisplayType displayType);
    void startOut();
    /// Standing, with or without an offer.
    bool isStay() const;
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    State getState() const { return _stateCtrl.getCurrentState(); }
    DisplayType getDisplayType() const { return _displayType; }
    void changeState(State state) { _stateCtrl.changeState(state); }
    void setText(TextType type, const std::string& text);
    bool isTextUIReady() const;
    /// Applies what the player owns to what is open, and closes.
    void openTreasureStage();

    void describe(Fields& fields) override;

private:
    enum class WindowAnimId { In, Out };
    enum class SkipAnimId { In, Out };
    enum class AdButtonAnimId { Loop };

    void processAwake() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void processOnDestroy() override;

    void stateIn();
    void stateInAdButtonsWithGauge();
    void stateInAdButtons();
    void stateInStampStatusText();
    void statePlayAd();
    void stateOut();

    void createExistingStamp();
    void createNewStamp();
    Ref<HomeTreasureStampUI> makeStamp(int position, bool isGoal);
    void startInAdButton();
    void setStateDisplayType();
    void resetInfo();
    bool setTipsView();
    void setLeftTime(int seconds);
    void showSkipButton(bool isShown);
    void setCompleteStatus();
    /// Says over a full card in how many seconds it closes by itself.
    void sayStatusClosing();

    void callbackButtonStartAd(uint32_t id, Ref<ButtonUIBase> button);
    void callbackButtonSkip(uint32_t id, Ref<ButtonUIBase> button);
    void callbackAdEnded(AdResult result);
    void callbackApplicationStateMessage(AppMobileApplicationStateMessage& message);
    void callbackHalfFadeCtrlMessage(AppHalfFadeMessage& message);
    void callbackTutorialStateMessage(AppTutorialStateMessage& message);
    /// Asks for the card's tips once.
    void requestTips();
    /// The tips are over: the countdowns go on and the skip button shows.
    void endTipsView(bool isDimAgain);
    /// While the tips page is up the card is not drawn, so that the page never shows through it, nor it through the
    /// page, as either fades.
    void showBehindTips(bool isShown);
    /// Takes the back key for the card, unless it holds it already; `releaseBackKey` hands it back as the card goes.
    void bindBackKey();
    void releaseBackKey();
    void onBackKey();

    DisplayType _displayType = DisplayType::AdButtonWithGauge;
    std::array<Ref<FwRichTextUI>, static_cast<size_t>(TextType::Count)> _textUIs;
    std::array<Ref<SceneObject>, TreasureStampCount> _stamps;
    Ref<HomeTreasureStampUI> _redStamp;
    Ref<HomeTreasureStampUI> _redGoalStamp;
    Ref<ButtonUI> _playAdButtonWithGauge;
    Ref<FwPlayableAnimator> _playAdAnimWithGauge;
    Ref<ButtonUI> _playAdButtonWithoutGauge;
    Ref<FwPlayableAnimator> _playAdAnimWithoutGauge;
    Ref<AdWindowGaugeUI> _gauge;
    Ref<ButtonUI> _skipButton;
    Ref<FwPlayableAnimator> _skipAnim;
    Ref<FwRichTextUI> _leftTimeText;
    Ref<FwPlayableAnimator> _leftTimeAnim;
    Ref<FwRichTextUI> _closingText;  ///< "Closes by itself in 4 s", with the count, while the offer runs out.
    Ref<SceneObject> _stampStatusText;
    Ref<FwRichTextUI> _statusClosingText;  ///< The same words over a full card, which closes by itself too.
    FwStateController<State> _stateCtrl{State::End};
    std::vector<Ref<HomeTreasureStampUI>> _redStamps;
    Ref<ButtonUI> _playAdButton;
    Ref<FwPlayableAnimator> _playAdAnim;
    FwTimer _gaugeTimer;
    FwTimer _skipTimer;
    bool _isPauseTimer = false;
    Callback<void()> _callback;
    int _userTreasureStampNum = 0;
    bool _isTipsView = false;
    int _InStampStatusTimer = 0;
    bool _isTipsRequested = false;
    bool _isSleeping = false;  ///< The game is in the background: the countdowns wait.
    int _shownSeconds = -1;
};

}  // namespace tide
