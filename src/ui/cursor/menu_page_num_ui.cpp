/*
 * Writes the current and total page numbers as decimal text into their slots of _texts, and leaves
 * the slash slot untouched.
 */
#include "ui/cursor/menu_page_num_ui.h"

#include <string>

#include "framework/media/text/fw_text_ui_base.h"

namespace tide {

TIDE_TYPE(MenuPageNumUI);

void MenuPageNumUI::describe(Fields& fields) {
    AppAnimUIBase::describe(fields);
    fields.required("_texts", _texts);
}

void MenuPageNumUI::setNumber(TextType type, int pageNumber) {
    _texts[toIndex(type)]->setText(std::to_string(pageNumber));
}

}  // namespace tide
