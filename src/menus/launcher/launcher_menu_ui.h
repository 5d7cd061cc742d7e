#pragma once

#include "engine/core/callback.h"
#include "ui/panels/app_anim_ui_base.h"

namespace tide {

/// A menu that the popup launcher opens: it comes in at startIn and calls `onClosed` once it has gone out, after
/// which the launcher destroys it.
class LauncherMenuUI : public AppAnimUIBase {
public:
    virtual void startIn(Action onClosed) = 0;
    /// The button that closed it, by the menu's own numbering; -1 for none.
    virtual int getAnswer() const { return -1; }
};

}  // namespace tide
