/*
 * Fills the captions of a spread and chooses between their plain and gold versions. setupText
 * writes the book's title and the class names, while startIn takes the book's totals, opens one of
 * the two catch boards and shares the crown numbers out between two panels. Boards and crown
 * panels hide themselves when they initialize and show themselves in startIn, so the info panel
 * counts as loaded only after they are ready.
 */
#include "fish_book/spreads/home_book_spread_info_ui.h"

#include "data/tables/home/fishbook_tables.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_arcade.h"
#include "engine/ui/image.h"
#include "framework/media/text/fw_rich_text_ui.h"

namespace tide {

TIDE_TYPE(HomeBookSpreadCatchBoardUI);
TIDE_TYPE(HomeBookSpreadCrownCountUI);
TIDE_TYPE(HomeBookSpreadInfoUI);

namespace {

using Crown = FishBookUIParam::FishBookBonusType;
// Each value is cast both to an index of the crown texts and to CrownType, so the two enums must
// number the three crowns alike.
constexpr std::array<Crown, 3> Crowns{Crown::Bronze, Crown::Silver, Crown::Gold};

std::string classCaption(FishClassId main, FishClassId sub) {
    std::string caption = fishBookClassName(main);
    // The separator is added only with a sub class that has a name: "A" by itself, or "A / B".
    if (const std::string subName = fishBookClassName(sub); !subName.empty())
        caption += " / " + subName;
    return caption;
}

}  // namespace

// The board of fish caught.

void HomeBookSpreadCatchBoardUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_catchNumberText", _catchNumberText);
    fields("_fishIconImage", _fishIconImage)("_fishIconSprites", _fishIconSprites);
}

void HomeBookSpreadCatchBoardUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

void HomeBookSpreadCatchBoardUI::startIn(const FishBookUIParam::FishBookStageData& book) {
    setSceneObjectActive(true);
    // The param leaves element 0 empty for the caption, so its elements 1 and 2 line up with the
    // texts of the same index.
    const CatchParam param(book.getcollectString(), book.getStageMaxString());
    _catchNumberText[0]->setText(localText(TextGameArcade::Arc_FishingTotal_000));
    _catchNumberText[1]->setText(param._catchString[1]);
    _catchNumberText[2]->setText(param._catchString[2]);
}

void HomeBookSpreadCatchBoardUI::setSprite(SpriteType type) {
    // Count is the size of the sprite array; as an index it would read past the end.
    if (_fishIconImage && type != SpriteType::Count)
        _fishIconImage->sprite = _fishIconSprites[static_cast<size_t>(type)];
}

void HomeBookSpreadCatchBoardUI::setColor(Color color) {
    for (const Ref<FwRichTextUI>& text : _catchNumberText)
        text->setColor(color);
}

// The crown counts.

void HomeBookSpreadCrownCountUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_crownCountNumText", _crownCountNumText);
}

void HomeBookSpreadCrownCountUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

void HomeBookSpreadCrownCountUI::startIn(const FishBookUIParam::FishBookStageData& book) {
    setSceneObjectActive(true);
    for (const Crown crown : Crowns)
        _crownCountNumText[static_cast<size_t>(crown)]->setText(std::to_string(book.getBonusCount(crown)));
}

void HomeBookSpreadCrownCountUI::setTextActive(CrownType type, bool isActive) {
    if (type != CrownType::Count)
        _crownCountNumText[static_cast<size_t>(type)]->getSceneObject()->setActive(isActive);
}

// The captions of the spread.

void HomeBookSpreadInfoUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_boardUInormal", _boardUInormal)("_boardUIcomplete", _boardUIcomplete)("_infoText", _infoText);
    // The pad-driven book counts no crowns.
    fields("_crownUInormal", _crownUInormal)("_crownUIcomplete", _crownUIcomplete);
}

// The two catch boards are required and asked directly. The crown panels may be absent, and an
// absent one must not hold up the load.
bool HomeBookSpreadInfoUI::processLoadWait() {
    // The boards hide themselves as they start; they must have done so before the book is shown.
    return FwAnimUIBase::processLoadWait() && _boardUInormal->isScriptReady() && _boardUIcomplete->isScriptReady() &&
           (!_crownUInormal || _crownUInormal->isScriptReady()) &&
           (!_crownUIcomplete || _crownUIcomplete->isScriptReady());
}

void HomeBookSpreadInfoUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

void HomeBookSpreadInfoUI::setupText(const FishBookUIParam::FishBookInfoData& info) {
    const auto* book = DataTableArcadeFishbookCategory::find(info._stageNameId);
    _infoText[toIndex(TextType::Stage)]->setText(book ? localText(book->stage_text_label) : std::string());
    // The numbers run against the reading order: Class1 is the left page's caption and Class0 the
    // right page's.
    _infoText[toIndex(TextType::Class1)]->setText(classCaption(info._classLeftId, info._classLeftSubId));
    _infoText[toIndex(TextType::Class0)]->setText(classCaption(info._classRightId, info._classRightSubId));
}

void HomeBookSpreadInfoUI::startIn(const FishBookUIParam::FishBookStageData& book) {
    // Remembered so that startOut closes the board that was opened here. The other board is closed
    // at once, as it may still be showing from an earlier book.
    _isComplete = book.isCollectMax();
    (_isComplete ? _boardUIcomplete : _boardUInormal)->startIn(book);
    (_isComplete ? _boardUInormal : _boardUIcomplete)->startOut();
    // Both panels open together because each crown is judged by itself. Their startIn writes the
    // numbers but leaves the switches of the previous book, so setCrownComplete has to follow for
    // each new book.
    if (_crownUInormal && _crownUIcomplete) {
        _crownUInormal->startIn(book);
        _crownUIcomplete->startIn(book);
        setCrownComplete(book);
    }
    setSceneObjectActive(true);
}

void HomeBookSpreadInfoUI::startOut() {
    (_isComplete ? _boardUIcomplete : _boardUInormal)->startOut();
    setSceneObjectActive(false);
}

void HomeBookSpreadInfoUI::setCrownComplete(const FishBookUIParam::FishBookStageData& book) {
    if (!_crownUInormal || !_crownUIcomplete)
        return;
    for (const Crown crown : Crowns) {
        const auto type = static_cast<HomeBookSpreadCrownCountUI::CrownType>(crown);
        // In a book of 20 fish with 20 bronze, 12 silver and 3 gold crowns, the gold panel shows
        // the 20, and the plain one shows the 12 and the 3.
        const bool complete = book.getBonusCount(crown) == book.getStageMaxCount();
        _crownUInormal->setTextActive(type, !complete);
        _crownUIcomplete->setTextActive(type, complete);
    }
}

}  // namespace tide
