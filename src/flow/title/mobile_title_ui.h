#pragma once

#include <array>

#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"

namespace tide {

class ButtonUI;
class ButtonUIBase;
class FwRichTextUI;
struct AppHomeScreenUICtrlMessage;
struct AppTitleLogoUICtrlMessage;

/// The game's name over the sea, with its version, its copyright and the three buttons Menu, Start and Cloud. Start
/// tells the title's flow to begin; the buttons then hide until the flow shows them again. While a menu is open over
/// the title the buttons do not answer.
class MobileTitleLogoUI final : public FwAnimUIBase {
public:
    enum class ButtonId { Menu, Start, Cloud, Count };
    enum class TextType { Version, Copyright, PlayerID, Count };

    void startIn();
    bool isStay() const { return _stateCtrl.checkCurrentState(State::Stay); }
    bool isInputable() const { return _prohibitInputCounter < 1; }
    void setText(TextType type, std::string_view text);
    void setTextActive(TextType type, bool isActive);
    void pushStart();

    void describe(Fields& fields) override;

private:
    enum class State { In, Stay, Count };
    enum class AnimId { In, Loop };

    void processAwake() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void stateIn();
    void onButtonClick(uint32_t id, Ref<ButtonUIBase> button);
    void onLogoMessage(AppTitleLogoUICtrlMessage& message);
    void onInputLock(AppHomeScreenUICtrlMessage& message);
    void showButtons(bool isShown);
    void setTouchable(bool isTouchable);

    std::array<Ref<ButtonUI>, toIndex(ButtonId::Count)> buttons;
    std::array<Ref<FwRichTextUI>, toIndex(TextType::Count)> _textUIs;
    FwStateSimpleController<State> _stateCtrl{State::Count};
    int _prohibitInputCounter = 0;
};

/// The title screen's panel, which holds the logo.
class MobileTitleUI final : public FwAnimUIBase {
public:
    void startIn();
    void startOut();
    bool isStay() const { return _stateCtrl.checkCurrentState(State::Stay); }
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

    void describe(Fields& fields) override;

private:
    enum class State { In, Stay, Out, End };
    enum class AnimId { Out };

    void processAwake() override;
    void processUpdate() override;
    void stateIn();

    Ref<MobileTitleLogoUI> _logoUI;
    FwStateSimpleController<State> _stateCtrl{State::End};
};

}  // namespace tide
