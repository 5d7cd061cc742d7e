#pragma once

#include <array>
#include <string>
#include <string_view>

#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"

namespace tide {

class FwRichTextUI;

/// The gift of medals in the home lesson: a big gold count in the middle of the screen, which comes in, holds while
/// the medals fly to the counter, and leaves when the lesson says.
class MobileHomeTutorialMedalUI final : public FwAnimUIBase {
public:
    enum class TextType { Medal, Count };
    enum class State { In, Stay, Out, End };

    void startIn(std::string_view medalText);
    void startOut();
    bool isStay() const { return _stateCtrl.checkCurrentState(State::Stay); }
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    void setText(TextType type, std::string_view text);
    bool isTextUIReady() const;
    const std::string& getMedalText() const { return _medalNum; }

    void describe(Fields& fields) override;

private:
    enum class AnimId { In, Out };

    void processAwake() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;

    std::array<Ref<FwRichTextUI>, static_cast<size_t>(TextType::Count)> _textUIs;
    FwStateSimpleController<State> _stateCtrl{State::End};
    std::string _medalNum;
};

/// A burst that plays once over a gift and ends; a template places it where it shows.
class MobileHomeTutorialMedalEffect final : public FwAnimUIBase {
public:
    enum class State { In, End, Stay };

    void startIn();
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

    void describe(Fields& fields) override;

private:
    enum class AnimId { In };

    void processAwake() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;

    FwStateSimpleController<State> _stateCtrl{State::Stay};
};

}  // namespace tide
