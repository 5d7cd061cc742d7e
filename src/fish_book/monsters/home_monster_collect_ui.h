#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/screen_enums.h"
#include "engine/core/callback.h"
#include "framework/media/assets/fw_resource_load_data.h"
#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"
#include "framework/util/fw_timer.h"

namespace tide {

class ButtonUI;
class ButtonUIBase;
class FwParticle;
class FwPlayableAnimator;
class HalfFadeUI;
class HomeMonsterCompleteUI;
class HomeMonsterUI;

/// The monster collection: a full-screen window of the twelve monsters of the six regular stages, each in its normal
/// and its gold form. A monster that the player has caught since the first lessons is revealed once, on entering home,
/// and counts as collected from then on; the twelfth brings the completion celebration, and from then on the window
/// opens straight onto the completed collection. The book tab opens it too, to look, without revealing.
///
///     FwUIInstManager::Instance()->startRequest<HomeMonsterCollectUI>(
///         {HomeMonsterCollectUI::RESOURCE, CanvasType::FrontMost, {this, &MyScreen::onCollectionMade}});
///     collection->startIn(HomeMonsterCollectUI::Mode::Home, {this, &MyScreen::onCollectionClosed});
///
/// The closed callback destroys the window through FwUIInstManager and gives the back key back with
/// FwInputManager::setPreAndroidBackKey().
class HomeMonsterCollectUI final : public FwAnimUIBase {
public:
    TIDE_MEMBER_ENUM(Mode, int32_t, Home, FishBook);

    static const FwResourceLoadData RESOURCE;
    static constexpr float CLOSEBUTTON_LOOP_TIMER = 2.0f;  ///< Seconds before the close button starts to beckon.
    static constexpr float TEXT_DISPLAY_TIME = 1.0f;       ///< Seconds the caption stays before a reveal.
    static constexpr float SE_FADE_TIME = 0.4f;

    /// Opens the window. Every monster that is the player's but not yet collected is marked collected at once; in
    /// Home mode those are revealed, in FishBook mode they stay hidden until the next opening.
    void startIn(Mode mode, Action callback);
    /// Closes it; the callback runs once it has gone.
    void startOut();
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

    /// The monsters that this opening reveals, in collection order.
    const std::vector<int32_t>& getAddMonsters() const { return _addMonsters; }
    int32_t getCollectedNum() const { return _collectedNum; }
    bool isCompletedUser() const { return _isCompletedUser; }

    void setupPopupText();
    void setBackKey();
    void startPopup();
    void checkCloseButton();

    void describe(Fields& fields) override;

private:
    enum class State { In, CenterTextIn, MonsterIn, Stay, StayComplete, Out, End };
    enum class WindowAnimId { In, Out };
    enum class CloseButtonAnimId { In, Loop };
    enum class CenterTextAnimId { In, Out, Loop };
    enum class BgAnimId { Loop };
    enum class AllMonstersAnim { Loop };

    void processAwake() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;

    void stateIn();
    void stateCenterTextIn();
    void stateMonsterIn();
    void stateStayComplete();
    bool isAnyMonsterPlaying() const;
    void startCloseButtonTimer();
    void onPopupOk();
    void onClose();
    void callbackButtonClick(uint32_t id, Ref<ButtonUIBase> button);

    FwStateSimpleController<State> _stateCtrl{State::End};
    Mode _mode = Mode::Home;
    std::array<Ref<HomeMonsterUI>, toIndex(Monsters::Count)> _monsters;
    Ref<ButtonUI> _closeButton;
    Ref<FwPlayableAnimator> _closeButtonAnim;
    FwTimer _closeButtonLoopTimer;
    bool _isLoopCloseButton = false;
    bool _isCloseButtonTimerOn = false;
    Ref<HomeMonsterCompleteUI> _completeUI;
    Ref<HalfFadeUI> _fade;
    Action _callback;
    int32_t _collectedNum = 0;
    Ref<FwParticle> _bubble;
    Ref<FwParticle> _sparkle;
    Ref<FwPlayableAnimator> _centerText;
    FwTimer _centerTextTimer;
    std::vector<int32_t> _addMonsters;
    bool _isCompletedUser = false;
    Ref<FwPlayableAnimator> _bgAnim;
    Ref<FwPlayableAnimator> _allMonstersAnim;
    std::array<std::string, toIndex(Monsters::Count)> _popupText;
};

}  // namespace tide
