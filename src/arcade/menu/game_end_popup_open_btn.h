#pragma once

#include "data/ids/stage_ids.h"
#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"
#include "messages/menus/in_game_menu_messages.h"

namespace tide {

class ButtonUI;
class ButtonUIBase;
class FwPlayableAnimator;
class MobileFishingMenuUI;
struct AppOpenGameEndPopupMessage;

/// The menu button of a play. It, or the back key, pauses the play and opens the play's menu; from there the player
/// goes on, quits through a yes/no prompt, or opens the options or the fishing lessons, and every way back resumes
/// exactly as often as it paused. In a layout: `{use: "layouts/presentation/menu_button"}`.
class GameEndPopupOpenBtn final : public FwAnimUIBase {
public:
    enum class State { In, Wait, PopupWait, Out, End, PopupOutWait };
    enum class AnimId { In, Out };
    enum class NewEffectAnimId { In };

    void initScript() {}
    void startIn(ArcadeStageId stageId);
    void startOut();
    bool isEnd() const { return stateCtrl.checkCurrentState(State::End); }
    bool isMenuOpen() const { return static_cast<bool>(fishingMenuUI); }
    void setButtonEnable(bool isEnable);
    void playNewEffect();
    void stopNewEffect();
    void OpenPopupUI();
    void callbackAndroidBackKey();
    /// The answer of the play's menu, by its button.
    void callbackMobileFishingMenu(int buttonId);

    void describe(Fields& fields) override;

private:
    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override { stateCtrl.update(); }
    void callbackMenuButton(uint32_t buttonId, Ref<ButtonUIBase> button);
    void callbackOpenGameEndPopup(AppOpenGameEndPopupMessage& message);
    void callbackSubMenu(AppInGameMenuOpenMessage::Answer answer);
    void openSubMenu(AppInGameMenuOpenMessage::Screen screen);
    void openGameEndPrompt();
    void takeBackKey();
    void pause();

    void stateIn();
    void statePopupOutWait();
    void stateNone() {}

    FwStateSimpleController<State> stateCtrl{State::End};
    Ref<ButtonUI> button;
    Ref<FwPlayableAnimator> newEffect;
    ArcadeStageId stageId = ArcadeStageId::Invalid;
    Ref<MobileFishingMenuUI> fishingMenuUI;
    bool isMenuRequested = false;
    /// The lessons or the options, opened from the menu, have not answered yet.
    bool isSubMenuOpen = false;
    /// The question that ends the play stands, or goes, and its answer has not run yet.
    bool isGameEndPromptOpen = false;
};

/// A glint that plays once in a popup.
class CmnPopupLightEff0UI final : public FwAnimUIBase {
private:
    void processInitialize() override;
};

}  // namespace tide
