#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "data/screen_enums.h"
#include "engine/core/date_time.h"
#include "framework/script/fw_state_controller.h"
#include "ui/panels/app_anim_ui_base.h"

namespace tide {

class ButtonUI;
class HomeRouletteTextUI;
class ButtonUIBase;
class CanvasGroup;
class FwPlayableAnimator;
class Image;
class Sprite;
class MobileComSaveData;
class AppGameOpenData;
struct AppHomeFooterButtonUICtrlMessage;
struct AppMobileTutorialCanvasCtrlMessage;
struct AppMobileTutorialUIMessage;
struct AppTutorialWayBackMessage;

// The rules of the footer's badges, which read the save only through their arguments.
/// The wheel may be turned again.
bool isRouletteBadge(DateTime enableTime, DateTime now);
/// Some good on sale has yet to be bought, has a price, and the player can pay it.
bool isShopBuyList(const AppGameOpenData& open, int64_t medals);

/// One tab of the footer: a button with a badge, which shows news or a lock.
class HomeFooterButtonUI final : public AppAnimUIBase {
public:
    TIDE_MEMBER_ENUM(BadgeType, int, Update, Lock);

    void startIn();
    void startOut();
    bool isStay() const { return _stateCtrl.checkCurrentState(State::Stay); }
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

    Ref<ButtonUI> getButton() const { return _button; }
    void setActiveBadge(bool isActive, BadgeType type = BadgeType::Update);
    bool isBadgeActive() const;
    /// A locked tab: toned down, nameless, with the lock badge.
    void setInactive();
    void setActive();

    void describe(Fields& fields) override;

private:
    enum class State { In, Stay, Out, End };

    void processAwake() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;

    Ref<ButtonUI> _button;
    Ref<Image> _badge;
    Ref<FwPlayableAnimator> _animBadge;
    std::vector<Ref<Sprite>> _spriteList;
    FwStateSimpleController<State> _stateCtrl{State::End};
};

/// The five tabs along the bottom of home. The tab that shows is lit and starts no switch; a locked tab refuses the
/// press. The bar owns the back key while home is idle: on the stage board it asks whether to quit, elsewhere it goes
/// back to the stage board.
class HomeFooterButtonsUI final : public FwAnimUIBase {
public:
    static constexpr int ButtonCount = 5;

    void startIn(HomeScreenType screen);
    void startOut();
    bool isStay() const { return _stateCtrl.checkCurrentState(State::Stay); }
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    HomeScreenType getScreen() const { return _screen; }

    /// The tab that shows now, lit.
    void setScreen(HomeScreenType screen) {
        _screen = screen;
        changeButtonType(screen);
        placeRouletteBalloon();
    }
    void changeButtonType(HomeScreenType screen);
    void updateButtonBadge();
    bool isBadgeActive(HomeScreenType screen) const;

    // Locks, for the tutorial.
    void addInactiveList(std::span<const HomeScreenType> screens);
    void clearInactiveList();
    void applyInactiveButtonList();

    void setButtonsEnable(bool enable);
    /// While the frame's buttons rest because something stands in front (the wheel turns, a tab's window is up), the
    /// balloons stand back unseen: they keep their own state, and come back as they were once the buttons do. A switch
    /// of tab rests the buttons too, but leaves the balloons where they are.
    void setBalloonsSeen(bool isSeen);
    void setButtonEnable(HomeScreenType screen, bool enable);
    void setButtonName();
    void pushButton(uint32_t id, Ref<ButtonUIBase> button);

    // The back key.
    void setInHomeBackKey();
    void setToHomeBackKey();

    // The tutorial: one tab lifted above the lesson's dimming, with the hand over it, and put back.
    void setTutorialCanvas(HomeScreenType screen, bool isHandIcon);
    void setRevertCanvas(HomeScreenType screen);
    void setHandIcon(HomeScreenType screen);

    void describe(Fields& fields) override;

private:
    enum class State { In, Stay, Out, End };

    void processAwake() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void stateIn();
    void stateOut();
    void onFooterMessage(AppHomeFooterButtonUICtrlMessage& message);
    void onTutorialCanvas(AppMobileTutorialCanvasCtrlMessage& message);
    void onTutorialUI(AppMobileTutorialUIMessage& message);
    void onWayBack(AppTutorialWayBackMessage& message);
    bool isAnyButtonDisabled() const;
    void onInHomeBackKey();
    void onToHomeBackKey();
    void onQuitDecided();
    /// Switches to a tab as a press does.
    void switchTo(HomeScreenType screen);

    /// Whether the book has a reward to take: a fish's medals or a crown bonus, in a picture of the book made afresh.
    static bool canGetRewardBook();
    void startInRewardBalloon();
    /// The wheel's balloon calls the player to the wheel: it stands over the wheel's tab while another tab shows, and
    /// goes while the wheel's own tab is open, where it would point at what the player already sees.
    void placeRouletteBalloon();
    void showBalloons();

    std::array<Ref<HomeFooterButtonUI>, ButtonCount> _buttons;
    /// The wheel's balloon, and the book's.
    std::array<Ref<HomeRouletteTextUI>, 2> _textWindows;
    /// Holds both balloons: their own clips fade each of them in and out, this keeps them unseen while they stand back.
    Ref<CanvasGroup> _balloonGroup;
    FwStateSimpleController<State> _stateCtrl{State::End};
    HomeScreenType _screen = HomeScreenType::Home;
    std::vector<HomeScreenType> _inactiveList;
    /// Set while a switch of tab rests the buttons.
    bool _isSwitchingTab = false;
    /// Whether the buttons let the balloons be seen; a guide's talk hides them all the same.
    bool _isBalloonsSeen = true;
    bool _isUnderGuideWords = false;
    /// The lesson's hand points at the harbour's tab, until it points elsewhere or leaves.
    bool _isHandOnHarbour = false;
    /// The frame at which the balloons come back after a guide's talk.
    std::optional<int64_t> _balloonsBackFrame;
};

}  // namespace tide
