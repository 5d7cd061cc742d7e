#pragma once

#include <vector>

#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_ui_base.h"
#include "ui/buttons/button_ui.h"

namespace tide {

class CmnMessageHost;
class FwRichTextUI;

/// The Graphic tab: 15, 30 or 60 frames a second, with a line on what each costs. The choice takes effect at once.
class MobileOptionMenuGraphicUI final : public FwUIBase {
public:
    enum class State { In, Stay, MessageWindow, Out, End };
    enum class ButtonId { Fps15, Fps30, Fps60, Count };
    enum class FpsType { Fps15 = 15, Fps30 = 30, Fps60 = 60 };

    /// The button that shows a stored rate as current: a rate that is none of the three counts as 30.
    static ButtonId buttonOfFrameRate(int frameRate);
    /// The rate that a button chooses; any id but 15 and 60 chooses 30.
    static int frameRateOfButton(uint32_t id);

    /// The flag is the Language tab's concern and is not used here.
    void startIn(bool isInGame = false);
    void startOut();
    bool isStay() const { return _stateCtrl.checkCurrentState(State::Stay); }
    void setCommonMessage(const std::string& text);
    /// Lights the button of the stored rate.
    void settingButtonType();

    void describe(Fields& fields) override;

private:
    void processAwake() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;

    void onButton(uint32_t id, Ref<ButtonUIBase>);
    void onNoticeClosed();

    Ref<FwRichTextUI> _titleText;
    Ref<FwRichTextUI> _infoText;
    std::vector<Ref<ButtonUI>> _buttons;
    FwStateSimpleController<State> _stateCtrl{State::End};
    Ref<CmnMessageHost> _messageHost;
};

}  // namespace tide
