#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "framework/script/fw_state_controller.h"
#include "menus/launcher/launcher_menu_ui.h"
#include "ui/buttons/button_ui.h"

namespace tide {

class FwRichTextUI;

/// What the small menus of the home and title screens share: the panel comes in, waits for one press, goes out and
/// then tells its opener which button it was. A button's id is its place in `_buttons`; a press counts only while the
/// panel stays. Before any press the pressed button is `buttonCount()`, meaning none.
class MobileMenuPanelUI : public LauncherMenuUI {
public:
    enum class State { In, Stay, Out, End };
    enum class AnimId { In, Out };
    enum class TextType { Title };
    using PressCallback = Callback<void(int)>;

    /// The launcher's way in: it only hears that the panel has gone, and may then ask `getPressButtonIndex`.
    void startIn(Action onClosed) override;
    void startIn(PressCallback callback);
    void startOut();
    bool isStay() const { return _stateCtrl.checkCurrentState(State::Stay); }
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    int getPressButtonIndex() const { return _pressButton; }
    int getAnswer() const override { return _pressButton; }
    void setText(TextType type, const std::string& text);

    void describe(Fields& fields) override;

protected:
    /// The number of ids of the menu's ButtonId, which is also the "no press" value.
    virtual int buttonCount() const = 0;
    /// Names what the layout leaves to the code; called once, when the panel initialises.
    virtual void writeTexts() {}
    /// Whether button n starts with the others when the panel comes in; a button that does not is hidden.
    virtual bool isButtonShown(int /*index*/) const { return true; }
    /// A press in Stay; by default it is the answer.
    virtual void onClick(int id) { press(id); }
    virtual void onEnterStay() {}
    /// After the opener has heard the press.
    virtual void onClosed() {}

    void press(int id);
    void setButtonName(int index, const std::string& name);
    Ref<ButtonUI> button(int index) const;
    void setCloseSound(int index);

    void processAwake() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;

    std::vector<Ref<ButtonUI>> _buttons;
    std::array<Ref<FwRichTextUI>, 1> _textUIs;
    FwStateSimpleController<State> _stateCtrl{State::End};
    int _pressButton = -1;

private:
    void onButton(uint32_t id, Ref<ButtonUIBase> button);

    PressCallback _callback;
    Action _onClosed;
};

}  // namespace tide
