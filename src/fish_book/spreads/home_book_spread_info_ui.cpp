#include "fish_book/spreads/home_book_spread_info_ui.h"

#include "data/tables/home/fishbook_tables.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_arcade.h"
#include "framework/media/text/fw_rich_text_ui.h"

namespace tide {

TIDE_TYPE(HomeBookSpreadInfoUI);

namespace {

std::string classCaption(FishClassId main, FishClassId sub) {
    std::string caption = fishBookClassName(main);
    if (const std::string subName = fishBookClassName(sub); !subName.empty())
        caption += " / " + subName;
    return caption;
}

}  // namespace

void HomeBookSpreadInfoUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_infoText", _infoText)("_boardUInormal", _boardUInormal)("_boardUIcomplete", _boardUIcomplete);
    fields.required("_catchNumberText", _catchNumberText)("_crownCountNumTextNormal", _crownCountNumTextNormal);
    fields.required("_crownCountNumTextComplete", _crownCountNumTextComplete);
}

void HomeBookSpreadInfoUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

void HomeBookSpreadInfoUI::setupText(const FishBookUIParam::FishBookInfoData& info) {
    const auto* book = DataTableArcadeFishbookCategory::find(info._stageNameId);
    _infoText[toIndex(TextType::Stage)]->setText(book ? localText(book->stage_text_label) : std::string());
    _infoText[toIndex(TextType::Class1)]->setText(classCaption(info._classLeftId, info._classLeftSubId));
    _infoText[toIndex(TextType::Class0)]->setText(classCaption(info._classRightId, info._classRightSubId));
}

void HomeBookSpreadInfoUI::startIn(const FishBookUIParam::FishBookStageData& book) {
    _isComplete = book.isCollectMax();
    _boardUIcomplete->setActive(_isComplete);
    _boardUInormal->setActive(!_isComplete);
    _catchNumberText[0]->setText(localText(TextGameArcade::Arc_FishingTotal_000));
    _catchNumberText[1]->setText(book.getcollectString());
    _catchNumberText[2]->setText(book.getStageMaxString());
    setCrownComplete(book);
    setSceneObjectActive(true);
}

void HomeBookSpreadInfoUI::setCrownComplete(const FishBookUIParam::FishBookStageData& book) {
    using Crown = FishBookUIParam::FishBookBonusType;
    for (const Crown crown : {Crown::Bronze, Crown::Silver, Crown::Gold}) {
        const size_t k = static_cast<size_t>(crown);
        const int count = book.getBonusCount(crown);
        const bool complete = count == book.getStageMaxCount();
        _crownCountNumTextNormal[k]->setText(std::to_string(count));
        _crownCountNumTextComplete[k]->setText(std::to_string(count));
        _crownCountNumTextNormal[k]->getSceneObject()->setActive(!complete);
        _crownCountNumTextComplete[k]->getSceneObject()->setActive(complete);
    }
}

}  // namespace tide
