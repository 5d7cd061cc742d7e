#pragma once

#include "ui/panels/app_panel_ui.h"

namespace tide {

/// The part of the transition that keeps moving.
class MobileCommonTransitionLoopUI final : public AppBadgeUI {};

/// Covers the title while the player's data is made ready. It counts as in at once, while its clip plays on.
class MobileCommonTransitionUI final : public AppPanelUI {
public:
    /// Does nothing when it is in already.
    void startIn();

    void describe(Fields& fields) override;

private:
    void onEnd() override { _loopUI->startOut(); }

    Ref<MobileCommonTransitionLoopUI> _loopUI;
};

}  // namespace tide
