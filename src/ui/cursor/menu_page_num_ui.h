#pragma once

#include <array>

#include "ui/panels/app_anim_ui_base.h"

namespace tide {

class FwTextUIBase;

/// "3 / 12": the page shown and the number of pages. The slash stays as it is laid out.
class MenuPageNumUI final : public AppAnimUIBase {
public:
    enum class TextType { CurrentPage, Slash, TotalPage, Count };

    void setCurrentPageNumber(int pageNumber) { setNumber(TextType::CurrentPage, pageNumber); }
    void setTotalPageNumber(int pageNumber) { setNumber(TextType::TotalPage, pageNumber); }

    void describe(Fields& fields) override;

private:
    void setNumber(TextType type, int pageNumber);

    std::array<Ref<FwTextUIBase>, toIndex(TextType::Count)> _texts;
};

}  // namespace tide
