#pragma once

#include "ui/cursor/menu_marks.h"

namespace tide {

enum class ShownPanelState { Stay, End };

/// A panel that is simply shown or hidden, as the menus' marks are: hidden until startIn, hidden again at once by
/// startOut, and doing nothing in between.
class ShownPanelUI : public MenuMarkUIBase<ShownPanelState> {
public:
    using State = ShownPanelState;

    void startIn() { enter(State::Stay); }
    bool isStay() const { return _stateCtrl.checkCurrentState(State::Stay); }
};

}  // namespace tide
