#pragma once

#include <array>

#include "data/screen_enums.h"
#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"

namespace tide {

class ButtonUI;
class ButtonUIBase;
class FwRichTextUI;
struct AppHomeLayoutButtonsMessage;
struct AppHomeLayoutCtrlMessage;

/// The five buttons along the bottom of home, one for each tab, each with a badge for news. The button of the tab
/// that shows is lit and does nothing; the others ask for their tab.
class HomeFooterButtonsUI final : public FwAnimUIBase {
public:
    static constexpr int ButtonCount = 5;

    void startIn();
    void startOut();
    /// Lights the button of the tab that shows.
    void setSelect(HomeScreenType screen);
    void setButtonsEnable(bool enable);
    void setActiveBadge(HomeScreenType screen, bool isActive);

    void describe(Fields& fields) override;

private:
    void processAwake() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void pushButton(uint32_t id, Ref<ButtonUIBase> button);

    std::array<Ref<ButtonUI>, ButtonCount> _buttons;
    std::array<Ref<SceneObject>, ButtonCount> _badge;
    HomeScreenType _nowScreenType = HomeScreenType::Invalid;
    bool _isEnable = true;
};

/// The frame around the tabs of home: the title bar with the tab's name, the player's medals in gold, the menu
/// button and the footer. It comes in once, when home opens, and answers the frame's messages.
class HomeLayoutUI final : public FwAnimUIBase {
public:
    void startIn(HomeScreenType screen);
    bool isStay() const { return _stateCtrl.checkCurrentState(State::Stay); }
    /// A new tab: its name in the title bar and its button lit.
    void transitionScreenIn(HomeScreenType screen);
    void setTitleText(HomeScreenType screen);
    /// Shows the player's medals as the save holds them now.
    void updateMedal();
    int getShownMedal() const { return _shownMedal; }

    void describe(Fields& fields) override;

private:
    enum class State { In, Stay };
    enum class AnimId { In };

    void processAwake() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void stateIn();
    void onLayoutMessage(AppHomeLayoutCtrlMessage& message);
    void onButtonsMessage(AppHomeLayoutButtonsMessage& message);
    void onMenuClick(uint32_t id, Ref<ButtonUIBase> button);

    Ref<FwRichTextUI> _titleText;
    Ref<FwRichTextUI> _medalText;
    Ref<SceneObject> _medalBox;
    Ref<SceneObject> _titleBox;
    Ref<ButtonUI> _menuButtonUI;
    Ref<HomeFooterButtonsUI> _footerButtonsUI;
    FwStateSimpleController<State> _stateCtrl{State::In};
    HomeScreenType _nowScreenType = HomeScreenType::Invalid;
    int _shownMedal = 0;
    int _addingMedal = 0;  ///< Medals already counted in the save but still to be shown arriving.
};

}  // namespace tide
