#pragma once

#include <array>
#include <string>

#include "fish_book/book/fish_book_ui_param.h"
#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"

namespace tide {

class FwTextUIBase;

/// The caption beside a fish in its detail view: its name, its number in the book and what the book says of it.
class FishBookDetailCaptionUI final : public FwAnimUIBase {
public:
    TIDE_MEMBER_ENUM(TextType, int32_t, Name, Number, Explanation, NumberText, Count);

    /// The caption's words, in the order of TextType; the last is left empty.
    struct CaptionParam {
        CaptionParam(std::string_view stage, std::string name, std::string number, std::string explanation);
        std::array<std::string, toIndex(TextType::Count)> _infoString;
    };

    /// Fills the caption for the fish in that slot of the spread, and shows it.
    void setInit(const FishBookUIParam::FishBookPageData& pageData, int slot);
    /// The page's own clip takes the caption away.
    void setOut();
    bool isStay() const { return _stateCtrl.checkCurrentState(State::Stay); }
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

    void describe(Fields& fields) override;

private:
    enum class State { In, Stay, Out, End };

    void processAwake() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void setText(TextType type, std::string_view text);

    std::array<Ref<FwTextUIBase>, toIndex(TextType::Count)> _detailCaptionText;
    FwStateSimpleController<State> _stateCtrl{State::End};
};

}  // namespace tide
