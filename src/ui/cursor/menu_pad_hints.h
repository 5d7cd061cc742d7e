#pragma once

#include "ui/cursor/menu_marks.h"

// The hints that show which pad controls work a menu: the ZL and ZR shoulder buttons, and the right stick.
namespace tide {

enum class MenuSelectZLZRUIState { Stay, End };

/// ZL and ZR side by side; each press of one plays its little push.
class MenuSelectZLZRUI final : public MenuMarkUIBase<MenuSelectZLZRUIState> {
public:
    using State = MenuSelectZLZRUIState;
    enum class AnimId { ZL, ZR };

    /// Shows the hint without playing a clip.
    void startIn() { enter(State::Stay); }
    void playZLZRAnimation(bool isZL) { playAnimation(isZL ? AnimId::ZL : AnimId::ZR); }
};

enum class MenuStickRUIState { Stay, StickCtrl, End };

/// The right stick, which leans up or down while the player pushes it.
class MenuStickRUI final : public MenuMarkUIBase<MenuStickRUIState> {
public:
    using State = MenuStickRUIState;
    enum class AnimId { Default, Up, Down };

    void startIn();
    void startCtrl(bool isUp);
    /// Back to rest, whichever way it leant.
    void endCtrl(bool isUp);
    bool isCtrl() const { return _stateCtrl.checkCurrentState(State::StickCtrl); }
};

}  // namespace tide
