#pragma once

#include <array>
#include <memory>
#include <optional>

#include "arcade/menu/main/arcade_main_menu_widgets.h"
#include "data/ids/help_id.h"
#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"
#include "messages/menus/arcade_menu_messages.h"
#include "services/util/app_date_timer.h"
#include "ui/buttons/button_ui_selector.h"
#include "ui/widgets/hand_pad_setting_ui.h"

namespace tide {

class ArcadeBGUI;
class GameplayMenuUI;
class RouletteHostUI;
namespace Popups {
class PopupResult;
}

/// The arcade's menu: seven items (play, the machine's development, the wheel, missions, card packs, the album and
/// the fish book), each with its words and picture, badges for what waits, and the wheel's countdown. An item's
/// sub-menu opens in its place, and the menu comes back with the same item chosen when it ends. Back asks whether
/// to leave. In a layout: `{use: "layouts/arcade_menu/main_menu"}`.
class ArcadeMainMenuUI final : public FwAnimUIBase {
public:
    using MenuType = UIDef::ArcadeMenuType;
    using NoticeType = UIDef::ArcadeMenuNoticeType;
    enum class State {
        In,
        Select,
        Decide,
        Out,
        NextMenuIn,
        NextMenuUpdate,
        NextMenuOut,
        ArcadeMenuEndPopup,
        ArcadeMenuEndPopupOut,
        End
    };
    enum class AnimId { In, Out };
    enum class PrefabType {
        Explain,
        Gameplay,
        Mission,
        Album,
        Roulette,
        FishBook,
        CardPackShop,
        MenuButton,
        InfoTimer,
        InfoMedal,
        PopupMsgContent,
        Background,
        HandPadSettingSingle,
        HandPadSettingMulti,
        Count
    };
    enum class PosObjType {
        Explain,
        Gameplay,
        ShopMenu,
        Mission,
        Album,
        Roulette,
        FishBook,
        CardPackShop,
        MenuButton0,
        MenuButton1,
        MenuButton2,
        MenuButton3,
        MenuButton4,
        MenuButton5,
        MenuButton6,
        InfoTimer,
        InfoMedal,
        PopupMsgContent,
        HandPadSettingSingle,
        HandPadSettingMulti,
        Count
    };
    enum class BtnSelectorType { List7, List8, Count };
    static constexpr float PMC_WAIT_TIME = 0.4f;
    static constexpr int NormalListBtnCountMax = 7;
    /// The buttons' object names, by item: what the driver taps.
    static constexpr std::array<std::string_view, NormalListBtnCountMax> BUTTON_NAMES{
        "GamePlay", "MachineDevelop", "Roulette", "Mission", "CardPackShop", "FishCard", "FishPictureBook"};
    static constexpr std::array MainMenuHelpJaTbl{HelpId::ArcadeMenu, HelpId::ArcadeMenu_PondCardPack,
                                                  HelpId::ArcadeMenu_RockNotice, HelpId::ArcadeMenu_CrystalNotice};
    static constexpr std::array MainMenuHelpTbl{HelpId::ArcadeMenu, HelpId::ArcadeMenu_PondCardPack,
                                                HelpId::ArcadeMenu_RockNotice};

    void initScript(std::optional<HandPadSettingResult> result, bool isFromTitle);
    void startIn(MenuType initMenuType);
    void startOut();
    bool isEnd() const { return isIn(State::End); }
    State getState() const { return _stateCtrl.getCurrentState(); }
    MenuType getSelectedItem() const;

    Ref<ArcadeMainMenuButtonUI> getButtonUI(MenuType type) const { return getButtonUI(toUnderlying(type)); }
    Ref<ArcadeMainMenuButtonUI> getButtonUI(int index) const;
    Ref<ButtonUISelector> getBtnSelector() const { return getBtnSelector(_BtnSelType); }
    Ref<ButtonUISelector> getBtnSelector(BtnSelectorType type) const;
    void startHandPadSettingIconIn(std::optional<HandPadSettingResult> result);
    void startHandPadSettingIconOut();
    void callbackPopupMsgEnded(int restCount);
    /// Whether the wheel can be spun for free now, by the wheel's own rule.
    static bool isRouletteFree();
    Ref<ArcadeBGUI> getBackgroundUI() const { return _backgroundUI; }

    void describe(Fields& fields) override;

private:
    void processAwake() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void processOnDestroy() override;

    template <class T>
    Ref<T> instantiate(PrefabType prefab, PosObjType place);
    template <class T>
    Ref<T> instantiate(PrefabType prefab, CanvasType canvas);

    void stateIn(int step);
    void stateSelect(int step);
    void stateDecide(int step);
    void stateOut(int step);
    void stateNextMenuIn(int step);
    void stateNextMenuUpdate(int step);
    void stateNextMenuOut(int step);
    void stateArcadeMenuEndPopup(int step);
    void stateArcadeMenuEndPopupOut(int step);

    void startInUI();
    void playOut();
    void decide();
    void callbackButtonSelect(int index);
    void callbackButtonClicked(int index);
    void showRouletteTimer(bool isShown);
    void refreshRouletteButton();
    void startSubMenu(MenuType type);
    void startBackgroundChange();
    bool isSubMenuEnd(MenuType type) const;
    Ref<ArcadeMainMenuContentUIBase> contentOf(MenuType type) const;
    void askToLeave();
    bool isIn(State state) const { return _stateCtrl.checkCurrentState(state); }

    std::array<Ref<SceneObject>, toIndex(PrefabType::Count)> _prefabObjects;
    std::array<Ref<SceneObject>, toIndex(PosObjType::Count)> _posObjects;
    std::array<Ref<ButtonUISelector>, toIndex(BtnSelectorType::Count)> _buttonUISelector;
    Ref<ArcadeMainMenuPictureUI> _mainMenuPictureUI;
    FwStateController<State> _stateCtrl{State::End};
    std::array<Ref<ArcadeMainMenuButtonUI>, NormalListBtnCountMax> _buttonUIs;
    Ref<ArcadeMainMenuExplainUI> _mainMenuExplainUI;
    Ref<GameplayMenuUI> _gameplayUI;
    Ref<ArcadeMainMenuContentUIBase> _missionUI;
    Ref<ArcadeMainMenuContentUIBase> _albumMenuUI;
    Ref<RouletteHostUI> _rouletteUI;
    Ref<ArcadeMainMenuContentUIBase> _fishBookUI;
    Ref<ArcadeMainMenuContentUIBase> _cardPackShopUI;
    Ref<ArcadeMainMenuInfoTimerUI> _infoTimerUI;
    Ref<ArcadeMainMenuInfoMedalUI> _infoMedalUI;
    Ref<ArcadeMainMenuPMCUI> _pmContentUI;
    Ref<ArcadeBGUI> _backgroundUI;
    /// A change of the background asked for while the last one still runs, to start once that one has ended.
    bool _isBackgroundChangeWaiting = false;
    /// The controllers' badges: one for a single player, and one for each of two players.
    Ref<HandPadSettingIconUI> _handPadSettingSingleIcon;
    std::array<Ref<HandPadSettingIconUI>, 2> _handPadSettingIconUIs;
    AppDateTimer _rouletteTimer;
    int _decideButtonIndex = -1;
    std::shared_ptr<Popups::PopupResult> _popupResult;
    FwTimer _pmcTimer;
    bool isFromTitle = false;
    BtnSelectorType _BtnSelType = BtnSelectorType::List7;
    MenuType initMenuType = MenuType::GamePlay;
};

}  // namespace tide
