#pragma once

#include <span>

#include "data/screen_enums.h"
#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"
#include "home/frame/home_footer_buttons_ui.h"
#include "home/frame/home_title_ui.h"

namespace tide {

class ButtonUI;
class ButtonUIBase;
class FwRichTextUI;
class MobileUserMedalUI;
struct AppUserMedalUICtrlMessage;
struct AppHomeLayoutButtonsMessage;
struct AppHomeLayoutCtrlMessage;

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

    // Medals already in the save, shown arriving at the counter.
    void playMedalEffect(int medals, bool isLayerHigh);
    void playMedalEffect(int medals, Vec3 startPos);
    /// Medals spent in the shop, flying out of the counter.
    void playMedalShopEffect(int medals);
    Vec3 getMedalBoxWorldPos() const;
    Vec3 getMenuButtonPos() const;

    // The tutorial: tabs locked, and the medal counter lifted above the lesson's dimming and put back.
    void addInactiveList(std::span<const HomeScreenType> screens);
    void clearInactiveList();
    void setMedalUITutorialCanvas();
    void setRevertMedalUITutorialCanvas();

    void describe(Fields& fields) override;

private:
    enum class State { In, Stay };
    enum class AnimId { In };

    void processAwake() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void onLayoutMessage(AppHomeLayoutCtrlMessage& message);
    void onButtonsMessage(AppHomeLayoutButtonsMessage& message);
    void onUserMedalMessage(AppUserMedalUICtrlMessage& message);
    void onMenuClick(uint32_t id, Ref<ButtonUIBase> button);
    void onMenuClosed();

    Ref<HomeTitleUI> _titleUI;
    Ref<MobileUserMedalUI> _medalUI;
    Ref<ButtonUI> _menuButtonUI;
    Ref<HomeFooterButtonsUI> _footerButtonsUI;
    FwStateSimpleController<State> _stateCtrl{State::In};
    HomeScreenType _nowScreenType = HomeScreenType::Invalid;
};

}  // namespace tide
