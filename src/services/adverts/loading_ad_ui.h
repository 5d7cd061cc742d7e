#pragma once

#include "engine/core/async.h"
#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"
#include "framework/ui/fw_ui_button.h"
#include "framework/util/fw_timer.h"

namespace tide {

class ButtonUI;
class ButtonUIBase;
class FwTextUIBase;
struct AppAdWindowUIMessage;

/// The card over the screen while an advert loads. It brings the half fade, steps aside once the advert plays, and as
/// it leaves after a paid offer it announces that the medals may be paid.
class LoadingAdUI final : public FwAnimUIBase {
public:
    enum class AnimId { In, Out, Loop };
    enum class State { In, Stay, Out, End, Idle };
    enum class TextType { Text, Count };

    void startIn(bool isOutWithHalfFade, bool isUpdateMedalUI);
    /// Ignored while it is going out or gone, so the half fade is taken away once.
    void startOut(bool isplaymedaleffect);
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    void setText(TextType type, std::string_view text);
    void init();

    bool forceResumePause() override;
    void describe(Fields& fields) override;

private:
    void processAwake() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void onAdWindowMessage(AppAdWindowUIMessage& message);

    void stateIn();
    void stateOut();

    std::array<Ref<FwTextUIBase>, 1> _textUIs;
    FwStateSimpleController<State> _stateCtrl{State::Idle};
    bool _isPlayMedalEffect = true;
    bool _isOutWithHalfFade = true;
    bool _isUpdateMedalUI = true;
};

/// A text that shows its characters one more at a time, every half second, and starts again.
class AdLoadingAnimationText final : public FwAnimUIBase {
public:
    void startIn();
    void startOut();
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

    /// The length shown after this many half-second steps, for a text of `length` characters.
    static int visibleAfter(int steps, int startLength, int length);

    void describe(Fields& fields) override;

private:
    enum class State { Stay, End };

    void processInitialize() override;
    void processUpdate() override;
    Routine reveal();

    Ref<FwTextUIBase> _loadingText;
    std::string _fullText;
    int _startLength = 0;
    int _visibleChara = 0;
    int _countChara = 0;
    FwStateSimpleController<State> _stateCtrl{State::End};
};

/// A two-button dialog for trying adverts out; it tells which of its buttons is held.
class AdDialogTest final : public FwAnimUIBase {
public:
    void startIn();
    void startOut();
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

    void describe(Fields& fields) override;

private:
    enum class State { Stay, End };

    void processInitialize() override;
    void processUpdate() override;
    void onButton(FwUIButtonEvent event, uint32_t id, Ref<ButtonUIBase> button);

    Ref<ButtonUI> _decidButton;
    Ref<ButtonUI> _cancelButton;
    FwStateSimpleController<State> _stateCtrl{State::End};
};

}  // namespace tide
