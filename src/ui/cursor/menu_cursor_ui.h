#pragma once

#include "ui/buttons/button_ui.h"
#include "ui/cursor/menu_marks.h"

namespace tide {

enum class MenuCursorUIState { Stay, End };

/// The glowing frame round the entry of a menu that the pad stands on. Clip 0 is its loop.
class MenuCursorUI final : public MenuMarkUIBase<MenuCursorUIState> {
public:
    using State = MenuCursorUIState;

    void startIn();
    bool isStay() const { return _stateCtrl.checkCurrentState(State::Stay); }

private:
    enum class AnimId { On };
};

/// A menu button that wears the menu cursor while it is selected, so that a list or a selector of them shows where
/// the pad stands. Without a cursor it is a plain ButtonUI.
class CursorButtonUI : public ButtonUI {
public:
    void startIn(float delayTime = 0, bool isSelected = false) override;
    void startOut(float delayTime = 0) override;
    void startOff() override;
    void startSelect(bool isAnimEnable = true) override;
    void forceEnd() override;

    bool isSelected() const { return _cursor && _cursor->isStay(); }

    void describe(Fields& fields) override;

private:
    void showCursor(bool isShown);

    Ref<MenuCursorUI> _cursor;
};

}  // namespace tide
