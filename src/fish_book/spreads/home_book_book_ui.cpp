/*
 * Shows one spread of an open book and turns taps on its fish into messages. startIn() keeps a
 * pointer to the book's record, which must outlive its use here, then fills the content, the info
 * and the page numbers; startOut() sends the parts away and leaves the hiding to the Out state. A
 * tap travels from the content's buttons to pushFish(), which asks for a reward or for the detail
 * page. The crown celebration is a separate object, created, polled and destroyed on request.
 */
#include "fish_book/spreads/home_book_book_ui.h"

#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_mobile.h"
#include "fish_book/spreads/home_book_spread_content_ui.h"
#include "fish_book/spreads/home_book_spread_info_ui.h"
#include "fish_book/units/home_book_crown_complete_ui.h"
#include "framework/media/text/fw_rich_text_ui.h"
#include "framework/ui/fw_panel_states.h"
#include "framework/ui/fw_ui_manager.h"
#include "player_data/rules/app_game_open_data.h"

namespace tide {

TIDE_TYPE(HomeBookBookUI);

void HomeBookBookUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_contentUI", _contentUI)("_infoUI", _infoUI)("_crownIconList", _crownIconList);
    fields.required("_completePrefab", _completePrefab);
    fields("_textUIs", _textUIs);
}

void HomeBookBookUI::processAwake() {
    FwAnimUIBase::processAwake();
    registerStateAfterClip(*this, _stateCtrl, State::In, State::Stay);
    // The panel is hidden in the handler, not in startOut() itself, so isEnd() turns true only
    // once the controller has run it.
    _stateCtrl.registerState(State::Out, {this, &HomeBookBookUI::stateOut});
}

bool HomeBookBookUI::processLoadWait() {
    return FwAnimUIBase::processLoadWait() && _infoUI->isScriptReady() && _contentUI->isScriptReady();
}

void HomeBookBookUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setUpdateFlag(UpdateType::Update, true);
}

void HomeBookBookUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void HomeBookBookUI::startIn(FishBookUIParam::FishBookStageData& book, int spread, PageType pageType) {
    _stageData = &book;
    _pageNum = spread;
    setSceneObjectActive(true);
    // PageType::None starts no clip here.
    if (pageType == PageType::Next)
        playAnimation(AnimId::Next);
    else if (pageType == PageType::Back)
        playAnimation(AnimId::Back);
    _stateCtrl.changeState(State::In);

    FishBookUIParam::FishBookPageData* page = book.getFishBookPageData(spread);
    // A spread may have no page data. Its content and info text are then left alone, but the info
    // panel, crowns and page numbers are still set.
    if (page) {
        _contentUI->loadStart(book.getStageId(), *page, 0, {this, &HomeBookBookUI::callbackButtonClick});
        _infoUI->setupText(page->infoData());
    }
    _infoUI->startIn(book);
    for (const Ref<HomeBookCrownIconUI>& crown : _crownIconList) {
        crown->startIn();
        // The crowns appear without their effect, which startCrownEffect() switches on later.
        crown->setEffectActive(false);
    }
    const int spreads = static_cast<int>(book.getFishBookPageDataArray().size());
    const std::string slash = localText(TextGameMobile::Mobile_Book_PageNum_Slash);
    // Spreads count from 0 and hold two pages each: spread 3 shows pages 7 and 8, and a book of 10
    // spreads shows 20 as the last page on both sides.
    setText(TextType::PageNumLeft, std::to_string(2 * spread + 1));
    setText(TextType::PageNumRight, std::to_string(2 * spread + 2));
    setText(TextType::PageMaxLeft, std::to_string(2 * spreads));
    setText(TextType::PageMaxRight, std::to_string(2 * spreads));
    setText(TextType::PageSlashLeft, slash);
    setText(TextType::PageSlashRight, slash);
}

void HomeBookBookUI::startOut() {
    _contentUI->startOut();
    _infoUI->startOut();
    _stateCtrl.changeState(State::Out);
}

void HomeBookBookUI::stateOut() {
    setSceneObjectActive(false);
    _stateCtrl.changeState(State::End);
}

void HomeBookBookUI::setText(TextType type, const std::string& text) {
    // The page-number widgets are optional fields, so a missing one is skipped.
    if (const Ref<FwRichTextUI>& widget = _textUIs[toIndex(type)])
        widget->setText(text);
}

void HomeBookBookUI::callbackButtonClick(uint32_t id, Ref<ButtonUIBase> /*button*/) {
    // The button id carries the fish id. Taps while the page is still coming in or going out are
    // dropped.
    if (isStay())
        pushFish(FishId{id});
}

void HomeBookBookUI::pushFish(FishId fishId) {
    if (!AppHomeBookCtrlMessage::sendMsg_CanTapFish() || !_stageData)
        return;
    // The whole book is searched, not just the spread in view. Only a fish with a reward to
    // collect stops the search; for any other fish it runs to the end and the detail page opens.
    for (auto& spread : _stageData->getFishBookPageDataArray()) {
        for (const auto& fish : spread.getFishDataArray()) {
            if (fish._fishId != fishId || !fish.canGetReward())
                continue;
            Vec3 position{};
            // The reward message needs the medal's position and is sent only if the content can
            // give one. The tap ends here either way, without opening the detail page.
            if (_contentUI->getMedalPos(fishId, position))
                AppHomeBookCtrlMessage::sendMsg_GetReward(fishId, position.x, position.y, position.z,
                                                          AppGameOpenData::getFishBookMedal(fishId));
            return;
        }
    }
    AppHomeBookCtrlMessage::sendMsg_OpenDetail(fishId);
}

bool HomeBookBookUI::addGetRewardData(std::vector<AppHomeBookCtrlMessage::GetRewardData>& list) {
    return _contentUI->addGetRewardData(list);
}

void HomeBookBookUI::startCrownEffect(bool isActive, FishBookUIParam::FishBookBonusType crown) {
    if (static_cast<size_t>(crown) < _crownIconList.size())
        _crownIconList[static_cast<size_t>(crown)]->setEffectActive(isActive);
}

bool HomeBookBookUI::isEndCrownEffect(FishBookUIParam::FishBookBonusType crown) const {
    // A crown without an icon counts as finished, so that a caller waiting on it is not held up.
    return static_cast<size_t>(crown) >= _crownIconList.size() ||
           _crownIconList[static_cast<size_t>(crown)]->isAnimeEnd();
}

void HomeBookBookUI::startCompleteUI(int medals, FishBookUIParam::FishBookBonusType crown) {
    // Only the latest celebration is held here, so an earlier one has to go through
    // deleteCompleteEffect() first.
    _completeUI = FwUIManager::Instance()->instantiate<HomeBookCrownCompleteUI>(_completePrefab, CanvasType::FrontMost);
    if (_completeUI)
        _completeUI->startIn(medals, crown);
}

// True means that the celebration is over or absent, not that it is running. One that is still
// loading counts as running, and its isEnd() is not asked until its script is ready.
bool HomeBookBookUI::isCompleteEffect() const {
    // A celebration that could not be made does not hold the book up.
    return !_completeUI || (_completeUI->isScriptReady() && _completeUI->isEnd());
}

void HomeBookBookUI::deleteCompleteEffect() {
    if (_completeUI)
        _completeUI->getSceneObject()->destroy();
    // With the reference cleared, isCompleteEffect() answers true again and a second call does
    // nothing.
    _completeUI = nullptr;
}

void HomeBookBookUI::refreshTexts() {
    _contentUI->refreshTexts();
}

}  // namespace tide
