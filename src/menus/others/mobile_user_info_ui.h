#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/script/fw_state_controller.h"
#include "menus/launcher/launcher_menu_ui.h"
#include "ui/buttons/button_ui.h"
#include "ui/tabs/home_ui_utility.h"

namespace tide {

class FwRichTextUI;
class MobileUserMedalUI;

/// A count as the player information shows it: as every count of the home screens, whole, with a comma between each
/// three digits.
inline std::string groupedNumber(int64_t value) {
    return HomeUIUtility::getCommaText(value);
}

/// The player information: the name, which can be changed here, and the lifetime counts of fish, medals, plays and
/// days. The name is typed in the launcher's name input; a new one is kept in the save at once and reaches the file at
/// the game's next save.
class MobileUserInfoUI final : public LauncherMenuUI {
public:
    enum class State { In, Stay, NameChange, Out, End };
    enum class AnimId { In, Out };
    enum class ButtonId { Back, UserNameChange, CopyPlayerId, Count };
    using PressCallback = Callback<void(ButtonId)>;

    void startIn(Action onClosed) override;
    void startIn(PressCallback callback);
    void startOut();
    bool isStay() const { return _stateCtrl.checkCurrentState(State::Stay); }
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    ButtonId getPressButton() const { return _pressButton; }
    int getAnswer() const override { return static_cast<int>(_pressButton); }
    /// Fills the titles and the counts from the save.
    void SetTextInfo();
    /// There is no player id to copy in this game: the popup says so.
    void copyPlayerId();

    void describe(Fields& fields) override;

private:
    void processAwake() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void processOnDestroy() override;

    void enterStay(State previous);
    void enterNameChange(State previous);
    void stateNameChange();
    void onButton(uint32_t id, Ref<ButtonUIBase> button);
    void onBackKey();
    void onNameTyped(const std::string& name, Ref<SceneObject> dialog);
    void onNameKept(const std::string& name);

    std::vector<Ref<ButtonUI>> _buttons;
    Ref<FwRichTextUI> _playerInfoTitle;
    Ref<FwRichTextUI> _playerNameTitle;
    Ref<FwRichTextUI> _playerNameText;
    Ref<FwRichTextUI> _totalFishNumTitle;
    Ref<FwRichTextUI> _totalFishNumText;
    Ref<FwRichTextUI> _totalMedalGetNumTitle;
    Ref<FwRichTextUI> _totalMedalGetNumText;
    Ref<FwRichTextUI> _totalPlayCountTitle;
    Ref<FwRichTextUI> _totalPlayCountText;
    Ref<FwRichTextUI> _totalLoginCountTitle;
    Ref<FwRichTextUI> _totalLoginCountText;
    Ref<FwRichTextUI> _playerIdTitle;
    Ref<FwRichTextUI> _playerIdText;
    Ref<MobileUserMedalUI> _medalUI;
    FwStateSimpleController<State> _stateCtrl{State::End};
    PressCallback _callback;
    Action _onClosed;
    ButtonId _pressButton = ButtonId::Count;
    std::string _userName;     ///< The name being changed.
    Ref<SceneObject> _dialog;  ///< The name input, until the launcher has taken it away.
    /// Where a change of name stands: 1 typing, 2 the input going, 3 keeping the name.
    int _nameStep = 0;
};

}  // namespace tide
