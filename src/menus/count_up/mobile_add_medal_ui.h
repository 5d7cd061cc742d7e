#pragma once

#include <array>
#include <string>

#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"
#include "framework/util/fw_timer.h"

namespace tide {

class FwPlayableAnimator;
class FwRichTextUI;
struct AppHomeLayoutCtrlMessage;

/// The little popup that announces a gain of medals, waits a moment, and sends the medals flying into the screen's
/// medal counter. It closes when the counter has counted them up. It changes no saved data.
class MobileAddMedalUI final : public FwAnimUIBase {
public:
    enum class TextType { AddMedal, Count };

    void startIn(int addMedal, Action callback);
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    void setText(TextType type, const std::string& text);

    void describe(Fields& fields) override;

private:
    enum class State { In, Wait1, MedalMove, Wait2, End, Count };
    enum class AnimIdEffect { Out };

    void processAwake() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void processOnDestroy() override;
    void stateIn();
    void stateWait1();
    void stateEnd();
    void onHomeLayout(AppHomeLayoutCtrlMessage& message);

    float _waitTime1 = 1.0f;
    float _waitTime2 = 1.0f;
    std::array<Ref<FwRichTextUI>, toIndex(TextType::Count)> _textUIs;
    Ref<FwPlayableAnimator> _animator;
    Ref<SceneObject> _medalPos;
    FwStateSimpleController<State> _stateCtrl{State::Count};
    int _addMedal = 0;
    FwTimer _timer;
    Action _callback;
};

}  // namespace tide
