#pragma once

#include <array>
#include <vector>

#include "fish_book/book/fish_book_ui_param.h"
#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"

namespace tide {

class FwRichTextUI;
class Image;

/// The caption under a fish slot: its name (or what keeps it hidden), its catches, its crowns and a "new" mark.
class HomeBookTextUnitUI final : public FwAnimUIBase {
public:
    enum class TextType { CatchCountTitle, CatchCount, Count };

    void startIn(const FishBookUIParam::FishBookFishData& fishData);
    void startOut();
    void setBookBonusType(const FishBookUIParam::FishBookFishData& fishData);

    void describe(Fields& fields) override;

private:
    enum class State { Stay, End };

    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override;
    void stateStay();

    Ref<FwRichTextUI> _nameText;
    Ref<Image> _iconNew;
    std::array<Ref<FwRichTextUI>, static_cast<size_t>(TextType::Count)> _catchTextList;
    std::array<Ref<SceneObject>, 3> _iconCrownList;
    FishBookUIParam::FishBookFishData _fishData;
    FwStateSimpleController<State> _stateCtrl{State::End};
};

}  // namespace tide
