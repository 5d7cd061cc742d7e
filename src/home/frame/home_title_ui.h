/*
 * Declares a title bar whose text can be changed at any time without replaying its entry, while
 * the start calls drive its animation and state.
 */
#pragma once

#include <array>
#include <string_view>

#include "data/screen_enums.h"
#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"

namespace tide {

class FwRichTextUI;

/// The title bar at the top left of home, which names the tab that shows, or the rankings.
class HomeTitleUI final : public FwAnimUIBase {
public:
    // Count is no slot; it gives the size of _textUIs.
    enum class TextType { TitleText, Count };

    void startIn(HomeScreenType screen);
    void startInRanking();
    void startOut();
    bool isStay() const { return _stateCtrl.checkCurrentState(State::Stay); }
    // True before the first entry as well as after an exit.
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

    void setTitleText(HomeScreenType screen);
    void setTitleTextRanking();
    void setText(TextType type, std::string_view text);

    void describe(Fields& fields) override;

private:
    enum class State { In, Stay, Out, End };
    enum class AnimId { In, Out };

    void processAwake() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void comeIn();

    // Indexed by TextType, so a new kind of text goes before Count.
    std::array<Ref<FwRichTextUI>, static_cast<size_t>(TextType::Count)> _textUIs;
    // Starts at End, so startOut() does nothing until the bar has come in.
    FwStateSimpleController<State> _stateCtrl{State::End};
};

}  // namespace tide
