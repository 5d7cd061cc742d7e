#pragma once

#include <vector>

#include "data/text/labels/text_game_mobile.h"
#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"
#include "framework/ui/fw_ui_button.h"

namespace tide {

class FwTextUIBase;
struct AppHomeSelectStageMessage;
struct AppOpenAdStaminaObjUIPopupMessage;

/// A button that offers a reward for watching an advert. Its release stops the other screens' input and asks for
/// the advert's popup; the input comes back when that popup says it has ended, at once when there is no popup to
/// answer, and when the button goes.
class HomeAdvertRewardButtonUIBase : public FwAnimUIBase {
public:
    enum class State { In, Wait, Out, End };
    enum class AnimId { In, Out };
    enum class ButtonType { advertisement };

    void initScript();
    void startIn();
    void startOut();
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    bool isInputStopped() const { return _isInputStopped; }

    void describe(Fields& fields) override;

protected:
    explicit HomeAdvertRewardButtonUIBase(TextGameMobile label) : _label(label) {}

    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override { _stateCtrl.update(); }
    void processOnDestroy() override;

private:
    void callbackButton(FwUIButtonEvent event, uint32_t id);
    bool callbackOpenAdStaminaObjUIPopup(AppOpenAdStaminaObjUIPopupMessage& message);
    void giveInputBack();

    FwStateSimpleController<State> _stateCtrl{State::End};
    std::vector<Ref<FwUIButton>> _buttonUis;
    Ref<FwTextUIBase> _text;
    TextGameMobile _label;
    bool _isInputStopped = false;
};

/// Medals for an advert. In a layout: `{use: "layouts/home/advert_reward_button", script: "HomeMedalGetButtonUI"}`.
class HomeMedalGetButtonUI final : public HomeAdvertRewardButtonUIBase {
public:
    HomeMedalGetButtonUI() : HomeAdvertRewardButtonUIBase(TextGameMobile::Mobile_MedalGetAdvertisement) {}
};

/// The tournament points back for an advert; it also comes in when a stage is chosen.
class HomeRecoveryTaikaiPointButtonUI final : public HomeAdvertRewardButtonUIBase {
public:
    HomeRecoveryTaikaiPointButtonUI()
        : HomeAdvertRewardButtonUIBase(TextGameMobile::Mobile_TaikaiPointResetAdvertisement) {}

private:
    void processAwake() override;
    void callbackHomeSelectStage(AppHomeSelectStageMessage& message);
};

}  // namespace tide
