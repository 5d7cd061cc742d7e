#pragma once

#include <array>

#include "fish_book/book/fish_book_ui_param.h"
#include "framework/ui/fw_anim_ui_base.h"

namespace tide {

class FwRichTextUI;

/// The captions of a spread: the book's name, the classes of each page, how many of the book's fish are in it, and
/// how many have each crown. A book whose fish are all in shows its board in gold, and so does each crown that every
/// fish has reached.
class HomeBookSpreadInfoUI final : public FwAnimUIBase {
public:
    enum class TextType { Stage, Class0, Class1, Count };

    void setupText(const FishBookUIParam::FishBookInfoData& info);
    void startIn(const FishBookUIParam::FishBookStageData& book);
    void startOut() { setSceneObjectActive(false); }
    void setCrownComplete(const FishBookUIParam::FishBookStageData& book);

    void describe(Fields& fields) override;

private:
    void processInitialize() override;

    std::array<Ref<FwRichTextUI>, static_cast<size_t>(TextType::Count)> _infoText;
    Ref<SceneObject> _boardUInormal;
    Ref<SceneObject> _boardUIcomplete;
    std::array<Ref<FwRichTextUI>, 3> _catchNumberText;          ///< Caption, caught, of all.
    std::array<Ref<FwRichTextUI>, 3> _crownCountNumTextNormal;  ///< Bronze, silver, gold.
    std::array<Ref<FwRichTextUI>, 3> _crownCountNumTextComplete;
    bool _isComplete = false;
};

}  // namespace tide
