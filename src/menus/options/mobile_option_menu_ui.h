#pragma once

#include <cstdint>
#include <vector>

#include "data/screen_enums.h"
#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_ui_base.h"
#include "menus/launcher/launcher_menu_ui.h"
#include "ui/buttons/button_ui.h"

namespace tide {

class FwRichTextUI;
class MobileOptionMenuGraphicUI;
class MobileOptionMenuLanguageUI;
class MobileOptionMenuOperationUI;
class MobileOptionMenuSoundUI;
struct AppMobileOptionMenuUICtrlMessage;

/// The area under the tab buttons: it shows one of the four tabs at a time.
class MobileOptionMenuContentUI final : public FwUIBase {
public:
    /// Shows the tab of that type, started afresh; only the Language tab hears whether a play is on.
    void startIn(OptionType type, bool isInGame);
    /// Hides all four tabs.
    void resetTab();

    void describe(Fields& fields) override;

private:
    Ref<MobileOptionMenuSoundUI> _soundTab;
    Ref<MobileOptionMenuOperationUI> _operationTab;
    Ref<MobileOptionMenuGraphicUI> _graphicTab;
    Ref<MobileOptionMenuLanguageUI> _languageTab;
};

/// The settings: a window with a title, Close and Back, four tab buttons (sound, operation, graphics, language) and the
/// content of the chosen tab. The tab last chosen is kept in the save and shown first the next time. The menu never
/// writes the file itself: the tabs change the save's packs at once and the game's next save keeps them.
///
/// Its opener gets the button that closed it: Close, Back (the back key too) or Count when a tab ended it without a
/// press, as a change of language does.
class MobileOptionMenuUI final : public LauncherMenuUI {
public:
    enum class State { In, Stay, MessageWindow, Out, End };
    enum class AnimId { In, Out };
    enum class ButtonId : int32_t { Close, Back, Count };
    using OptionType = tide::OptionType;
    /// Where the launcher opened the menu from; the menu does not read it.
    enum class Mode { Home, Title, InGame };
    using CloseCallback = Callback<void(ButtonId)>;

    // Opening and closing.
    void startIn(bool isInGame, CloseCallback callback);
    /// For the launcher, which only needs to hear that the menu has gone; it can ask which button closed it.
    void startIn(Action onClosed) override;
    void startOut();
    bool isStay() const { return _stateCtrl.checkCurrentState(State::Stay); }
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    /// True while a notice window of a tab is up: the menu's own buttons then do nothing.
    void setOpenWindow(bool isOpen);
    ButtonId getPressButton() const { return _pressButton; }
    int getAnswer() const override { return static_cast<int>(_pressButton); }

    void describe(Fields& fields) override;

private:
    void processAwake() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;

    void stateOut();
    void onButton(uint32_t id, Ref<ButtonUIBase>);
    void onTab(uint32_t id, Ref<ButtonUIBase>);
    void onBackKey();
    void onCtrl(AppMobileOptionMenuUICtrlMessage& message);
    void showTab(OptionType type);

    std::vector<Ref<ButtonUI>> _buttons;
    Ref<FwRichTextUI> _titleText;
    Ref<ButtonUI> _tabButtonBase;
    Ref<MobileOptionMenuContentUI> _contentUI;
    FwStateSimpleController<State> _stateCtrl{State::End};
    CloseCallback _callback;
    ButtonId _pressButton = ButtonId::Count;
    std::vector<Ref<ButtonUI>> _tabButtonList;
    bool _isInGame = false;
    Action _onClosed;
};

}  // namespace tide
