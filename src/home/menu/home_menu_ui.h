#pragma once

#include <array>

#include "framework/script/fw_state_controller.h"
#include "menus/launcher/launcher_menu_ui.h"
#include "messages/home/home_menu_button_id.h"

namespace tide {

class ButtonUI;
class ButtonUIBase;
class FwRichTextUI;

/// The home menu, which the frame's menu button opens: options, help, the player's information, the inquiry page,
/// other information, the way back to the title, news and the hall of fame. It only tells which button was pressed;
/// the popup launcher acts on the answer. The back key answers Close.
class HomeMenuUI final : public LauncherMenuUI {
public:
    using ButtonId = HomeMenuButtonId;
    enum class TextType { Title, Count };

    void startIn(Action onClosed) override;
    void startOut();
    bool isStay() const { return _stateCtrl.checkCurrentState(State::Stay); }
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    int getAnswer() const override { return static_cast<int>(_pressButtonId); }
    ButtonId getPressButtonId() const { return _pressButtonId; }
    void pushButton(uint32_t id, Ref<ButtonUIBase> button);

    void describe(Fields& fields) override;

private:
    enum class State { In, Stay, Out, End };
    enum class AnimId { In, Out };

    void processAwake() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void stateIn(int step);
    void onBackKey();

    std::array<Ref<FwRichTextUI>, static_cast<size_t>(TextType::Count)> _textUIs;
    /// Transfer, DeleteAccount and Close may be left empty.
    std::array<Ref<ButtonUI>, static_cast<size_t>(ButtonId::Count)> _buttons;
    FwStateController<State> _stateCtrl{State::End};
    ButtonId _pressButtonId = ButtonId::Count;
    Action _callback;
};

}  // namespace tide
