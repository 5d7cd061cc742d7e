#pragma once

#include "data/ids/stage_ids.h"
#include "menus/others/mobile_menu_panel_ui.h"

namespace tide {

/// The tutorial replay: one of the four lessons of the first tutorial, played again as a fishing play. Back and the
/// back key return to the help menu.
class MobileTutorialMenuUI final : public MobileMenuPanelUI {
public:
    enum class ButtonId { Close, Back, TutorialPase1, TutorialPase2, TutorialPase3, TutorialPase4, Count };

    /// The stage that a button replays; Invalid for the buttons that replay nothing.
    static ArcadeStageId replayStageOf(int buttonId);

    void startIn(Action onClosed) override;
    /// With `isButtonSetting`, home's buttons wake once the menu is in.
    void startIn(PressCallback callback, bool isButtonSetting);
    ButtonId getPressButton() const { return static_cast<ButtonId>(getPressButtonIndex()); }
    /// Leaves for a replay of that stage, keeping the first tutorial's place when it is not over yet.
    static void setTutorialStage(ArcadeStageId stage);

private:
    int buttonCount() const override { return static_cast<int>(ButtonId::Count); }
    void writeTexts() override;
    void onEnterStay() override;
    void onClick(int id) override;
    void onClosed() override;
    void onBackKey();
    void nameButtons();

    ArcadeStageId _arcadeId = ArcadeStageId::Invalid;
    bool _isHomeButtonSetting = false;
};

}  // namespace tide
