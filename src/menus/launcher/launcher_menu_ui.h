#pragma once

#include <utility>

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

protected:
    /// How each launcher window comes in: shown, untouchable until it stays, its clip 0 playing, with the sound of a
    /// window opening. The menu enters its own state of coming in.
    void showComingIn();
    /// How it goes: untouchable, its clip 1 playing.
    void showGoingOut();

    /// Tells the opener that the menu has gone: the button that closed it to `onPress`, then `onClosed`. Both are taken
    /// out of the menu first, since the opener destroys the menu from inside either.
    template <class Answer>
    static void tellClosed(Callback<void(Answer)>& onPress, Action& onClosed, Answer answer) {
        const Callback<void(Answer)> press = std::exchange(onPress, {});
        const Action closed = std::exchange(onClosed, {});
        press(answer);
        closed();
    }
};

}  // namespace tide
