#pragma once

#include <vector>

#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"
#include "framework/util/fw_index.h"
#include "framework/util/fw_timer.h"
#include "ui/buttons/button_ui_base.h"

namespace tide {

/// A cursor over a row (or a column) of buttons that its owner has placed: the buttons of a popup or a menu page.
/// It numbers them from 0, moves by the pad's directions (a push wraps round, a held direction repeats and stops at
/// the ends), and takes over their touches: a finger that enters a button selects it, and a click on the selected one
/// goes to the owner. It shows nothing itself.
///
/// The owner calls updateButtonSelecting once a frame while the player chooses, calls decideButton on a decide, and
/// acts on the answer once isPushed.
class ButtonUISelector final : public FwAnimUIBase {
public:
    using IndexCallback = Callback<void(int)>;

    // Setting up.
    void initScript(IndexCallback callbackButtonSelect, IndexCallback callbackButtonClicked);
    /// Numbers the buttons in this order, listens to them, and starts a new choice.
    void registerButton(std::vector<Ref<ButtonUIBase>> buttons);
    void removeAllButton() { _buttonUIs.clear(); }
    void setCtrlVertical(bool isVertical) { _isCtrlVertical = isVertical; }

    // Showing. An index outside the row does nothing.
    /// Brings every button in; selects `selectedIndex` unless it is below 0.
    void startAllButtonIn(int selectedIndex);
    void startButtonIn(int index);
    void toneDown(int index);
    void toneUp(int index);

    // Selecting.
    /// Shows the button as selected without moving the cursor.
    void selectButton(int index, bool isAnimEnable);
    void selectFirstButton();
    void selectLastButton();
    void selectAnyButton(int targetIndex, bool isAnimEnable);
    void selectNextButton() { step(+1); }
    void selectPrevButton() { step(-1); }
    /// Reads the pads of every player; true when a direction was handled this frame.
    bool updateButtonSelecting();
    int getCurrentSelectIndex() const { return _index.getIndex(); }
    bool isFirstButtonSelect() const { return _index.isMin(); }
    bool isLastButtonSelect() const { return _index.isMax(); }

    // Deciding.
    /// Pushes the selected button and answers its number; -1 when there is none or it refuses.
    int decideButton();
    /// The pushed button has finished its push. It stays so until buttons are registered again.
    bool isPushed() const { return _stateCtrl.checkCurrentState(State::Pushed); }
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

    bool forceResumePause() override;

private:
    enum class State { Select, PushWait, Pushed, End };

    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override;
    void statePushWait();
    void step(int direction);
    bool repeat(int direction);
    Ref<ButtonUIBase> buttonAt(int index) const;
    void callbackButtonEvent(FwUIButtonEvent event, uint32_t id, Ref<ButtonUIBase> button);

    FwStateSimpleController<State> _stateCtrl{State::End};
    std::vector<Ref<ButtonUIBase>> _buttonUIs;
    FwIndex _index{true};
    IndexCallback _callbackButtonSelect;
    IndexCallback _callbackButtonClicked;
    FwTimer _repeatSelectTimer;
    bool _isCtrlVertical = false;
};

}  // namespace tide
