/*
 * Runs the open album: a spread of twelve pockets, a cursor over them, page turns and a zoomed
 * view of one card. CardAlbumUI drives the rest through its state machine, starting the pockets,
 * the cursor and the zoom and polling them until their animations finish. The cursor is held
 * twice, as a pocket of the spread in pocketIndex and as a row and column of the grid, and each
 * move must leave the two in agreement. Cards are shared with the album data, so a New mark
 * cleared in a pocket is gone there too.
 */
#include "arcade/extras/cards/card_album_ui.h"

#include "arcade/extras/cards/fish_card_ui.h"
#include "data/sound/sound_acc.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_arcade.h"
#include "data/text/labels/text_game_cmn.h"
#include "framework/media/render/animation/fw_playable_animator.h"
#include "framework/media/text/fw_rich_text_ui.h"
#include "framework/ui/fw_ui_manager.h"
#include "messages/menus/guide_messages.h"
#include "player_data/save/app_save_data_manager.h"
#include "ui/cursor/menu_page_num_ui.h"
#include "ui/cursor/menu_select_arrow_ui.h"
#include "ui/ui_input_def.h"
#include "ui/ui_sd_def.h"

namespace tide {

TIDE_TYPE(CardAlbumCursorUI);
TIDE_TYPE(CardAlbumZoomUI);
TIDE_TYPE(CardAlbumPocketUI);
TIDE_TYPE(CardAlbumUI);

using namespace CardAlbumGeometry;

namespace {

/// The pockets of a page stand in two rows of three, this far apart.
constexpr float kPocketSpacingX = 178;
constexpr float kPocketSpacingY = 252;

// A panel that was not made counts as ready; otherwise the loading waits would never end for it.
bool isReady(const auto& panel) {
    return !panel || panel->isScriptReady();
}

// Gives null when the prefab or the place is missing, which is why users of the face check it
// first.
Ref<FishCardUI> makeFace(const Ref<SceneObject>& prefab, const Ref<SceneObject>& place) {
    return prefab && place ? FwUIManager::Instance()->instantiate<FishCardUI>(prefab, place) : nullptr;
}

}  // namespace

// The cursor.

void CardAlbumCursorUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

void CardAlbumCursorUI::startIn() {
    setSceneObjectActive(true);
    playAnimation(AnimId::On);
    _stateCtrl.changeState(State::Stay);
}

void CardAlbumCursorUI::startOut() {
    setSceneObjectActive(false);
    _stateCtrl.changeState(State::End);
}

// The zoomed card.

void CardAlbumZoomUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_prefab", _prefab)("_posObject", _posObject);
}

void CardAlbumZoomUI::processAwake() {
    FwAnimUIBase::processAwake();
    // In and Out have handlers because each waits for an animation to finish; Stay and End have
    // nothing to do per frame.
    _stateCtrl.registerState(State::In, {this, &CardAlbumZoomUI::stateIn});
    _stateCtrl.registerState(State::Out, {this, &CardAlbumZoomUI::stateOut});
}

void CardAlbumZoomUI::processLoad() {
    FwAnimUIBase::processLoad();
    _fishCardUI = makeFace(_prefab, _posObject);
}

bool CardAlbumZoomUI::processLoadWait() {
    return FwAnimUIBase::processLoadWait() && isReady(_fishCardUI);
}

void CardAlbumZoomUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

void CardAlbumZoomUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void CardAlbumZoomUI::startIn() {
    setSceneObjectActive(true);
    playAnimation(AnimId::In);
    if (_fishCardUI)
        _fishCardUI->startIn();
    _stateCtrl.changeState(State::In);
}

void CardAlbumZoomUI::stateIn() {
    if (!isPlayingAnimation())
        _stateCtrl.changeState(State::Stay);
}

// The object stays active while the closing animation plays; stateOut switches it off afterwards.
void CardAlbumZoomUI::startOut() {
    playAnimation(AnimId::Out);
    _stateCtrl.changeState(State::Out);
}

void CardAlbumZoomUI::stateOut() {
    if (isPlayingAnimation())
        return;
    _stateCtrl.changeState(State::End);
    setSceneObjectActive(false);
}

void CardAlbumZoomUI::changeSprite(Ref<Sprite> sprite) {
    if (_fishCardUI)
        _fishCardUI->changeSprite(std::move(sprite));
}

// A pocket.

void CardAlbumPocketUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_prefab", _prefab)("_posObject", _posObject)("_textUIs", _textUIs)("_newIconObj", _newIconObj);
}

void CardAlbumPocketUI::processAwake() {
    FwAnimUIBase::processAwake();
    _stateCtrl.registerState(State::PoketOut, {this, &CardAlbumPocketUI::statePocketOut});
    _stateCtrl.registerState(State::PoketIn, {this, &CardAlbumPocketUI::statePocketIn});
}

void CardAlbumPocketUI::processLoad() {
    FwAnimUIBase::processLoad();
    _fishCardUI = makeFace(_prefab, _posObject);
}

bool CardAlbumPocketUI::processLoadWait() {
    return FwAnimUIBase::processLoadWait() && isReady(_fishCardUI) &&
           std::ranges::all_of(_textUIs, [](const auto& text) { return isReady(text); }) && SoundAcc::isLoadFinish();
}

void CardAlbumPocketUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

void CardAlbumPocketUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

// Fills the pocket for one card without showing the pocket itself, which is startIn's work. The
// copy kept in _pocketParam points at the same shared card, so offNew can later change the status
// for the whole album.
void CardAlbumPocketUI::setupPocket(const CardAlbumPocketParam& pocket) {
    _pocketParam = pocket;
    using Status = FishCardParam::CardStatus;
    const Status status = pocket.getCardStatus();
    _newIconObj->setActive(status == Status::New);
    // An uncollected card shows its pack name and number in place of a face. The index in the pack
    // counts from 0, so the first card is written as 1.
    if (status == Status::NotCollected) {
        _fishCardUI->startOut();
        _textUIs[toIndex(TextType::CardPackName)]->setText(
            pocket.isCardPackOpend() ? pocket.getCardPackName() : localText(TextGameCmn::QuestionMark_001));
        _textUIs[toIndex(TextType::CardNo)]->setText(localText(TextGameCmn::TotalNumber));
        _textUIs[toIndex(TextType::CardNumber)]->setText(std::to_string(pocket.getPackPocketIndex() + 1));
        return;
    }
    _fishCardUI->changeSprite(pocket.getFishCardSprite());
    _fishCardUI->startIn();
}

// Judged by whether the face is active, not by the card's status, so the answer is meaningful once
// setupPocket has run.
bool CardAlbumPocketUI::isEmptyPocket() const {
    return !_fishCardUI || !_fishCardUI->object().isActive();
}

void CardAlbumPocketUI::startIn() {
    setSceneObjectActive(true);
    playAnimation(AnimId::Stay);
    _stateCtrl.changeState(State::Stay);
}

void CardAlbumPocketUI::startOut() {
    setSceneObjectActive(false);
    _stateCtrl.changeState(State::End);
}

void CardAlbumPocketUI::startPocketOut() {
    playAnimation(AnimId::PocketOut);
    _stateCtrl.changeState(State::PoketOut);
}

void CardAlbumPocketUI::statePocketOut() {
    if (isPlayingAnimation())
        return;
    // Taking a card out to look at it counts as having seen it, so the New mark goes here.
    // PoketOutEnd then holds until the album calls startPocketIn.
    offNew();
    _stateCtrl.changeState(State::PoketOutEnd);
}

void CardAlbumPocketUI::startPocketIn() {
    playAnimation(AnimId::PocketIn);
    _stateCtrl.changeState(State::PoketIn);
}

void CardAlbumPocketUI::statePocketIn() {
    if (!isPlayingAnimation())
        _stateCtrl.changeState(State::Stay);
}

// Clears the mark in three places that must agree: the save data, the icon and the shared card.
// The status check makes repeated calls harmless, since a card already Collected returns at once;
// callers therefore need not ask whether the card is new.
void CardAlbumPocketUI::offNew() {
    if (!_pocketParam || _pocketParam->getCardStatus() != FishCardParam::CardStatus::New)
        return;
    UISDDef::sd_suplyFishCardNewFlag(_pocketParam->getFishId(), false);
    _newIconObj->setActive(false);
    _pocketParam->changeCardStatus(FishCardParam::CardStatus::Collected);
}

Ref<Sprite> CardAlbumPocketUI::getFishCardSprite() const {
    return _fishCardUI ? _fishCardUI->getFishCardSprite() : nullptr;
}

// The album.

void CardAlbumUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_prefabs", _prefabs);
    fields.required("_posObjects", _posObjects)("_textUIs", _textUIs)("_cursorUI", _cursorUI)("_zoomUI", _zoomUI);
    fields.required("_pageAnimator", _pageAnimator);
}

void CardAlbumUI::processAwake() {
    FwAnimUIBase::processAwake();
    _stateCtrl.registerState(State::In, {this, &CardAlbumUI::stateIn});
    _stateCtrl.registerState(State::PocketSelect, {this, &CardAlbumUI::statePocketSelect});
    _stateCtrl.registerState(State::PageChange, {this, &CardAlbumUI::statePageChange});
    // Both page changes share a handler, which looks at the current state to learn whether the
    // cursor must cross to the far column.
    _stateCtrl.registerState(State::PageChangeByCursor, {this, &CardAlbumUI::statePageChange});
    _stateCtrl.registerState(State::Zoom, {this, &CardAlbumUI::stateZoom});
    _stateCtrl.registerState(State::Out, {this, &CardAlbumUI::stateOut});
}

void CardAlbumUI::processLoad() {
    FwAnimUIBase::processLoad();
    SoundAcc::loadSE({SoundSe::se_arcademenu_album_page, SoundSe::se_system_move, SoundSe::se_system_decide,
                      SoundSe::se_system_cancel});
    FwUIManager& ui = *FwUIManager::Instance();
    for (int i = 0; i < PAGE_POCKET_COUNT; ++i) {
        const bool isLeft = i < SIDE_POCKET_COUNT;
        const int onPage = isLeft ? i : i - SIDE_POCKET_COUNT;
        auto& pocket = _pocketUIs[static_cast<size_t>(i)];
        pocket = ui.instantiate<CardAlbumPocketUI>(
            _prefabs[toIndex(PrefabType::Pocket)],
            _posObjects[toIndex(isLeft ? PosObjType::PocketLeft : PosObjType::PocketRight)]);
        // Positions are relative to the middle of the page. Pocket 3 is the first of the left
        // page's lower row, at x -178 and y -126; pocket 8 is the last of the right page's upper
        // row, at x 178 and y 126.
        if (pocket)
            pocket->setAnchoredPosition((onPage % 3 - 1) * kPocketSpacingX,
                                        (onPage < 3 ? 0.5f : -0.5f) * kPocketSpacingY);
    }
    _pageNumUI = ui.instantiate<MenuPageNumUI>(_prefabs[toIndex(PrefabType::PageNum)],
                                               _posObjects[toIndex(PosObjType::PageNum)]);
    _selectArrowUI = ui.instantiate<MenuSelectArrowUI>(_prefabs[toIndex(PrefabType::SelectArrow)],
                                                       _posObjects[toIndex(PosObjType::SelectArrow)]);
    _pocketRowIndex.setIndexCount(ROW_POCKET_COUNT);
    _pocketColumnIndex.setIndexCount(COLUMN_POCKET_COUNT);
}

bool CardAlbumUI::processLoadWait() {
    return FwAnimUIBase::processLoadWait() && isReady(_zoomUI) && isReady(_cursorUI) && isReady(_pageNumUI) &&
           isReady(_selectArrowUI) &&
           std::ranges::all_of(_pocketUIs, [](const auto& pocket) { return isReady(pocket); }) &&
           std::ranges::all_of(_textUIs, [](const auto& text) { return isReady(text); }) && SoundAcc::isLoadFinish();
}

void CardAlbumUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    _textUIs[toIndex(TextType::CollectedText)]->setText(localText(TextGameArcade::Arc_CardPackCollected));
    // Gives the texts and pockets a first content while the album is hidden. startIn builds the
    // data again, so changes to the save made in between are picked up.
    setupAlbum(CardAlbumParam::createParamByDataTable());
    setupSpread(0, false);
    setSceneObjectActive(false);
}

void CardAlbumUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void CardAlbumUI::setupAlbum(CardAlbumParam album) {
    _album = std::move(album);
    // An empty album still has one page, so that the page index has a valid position and the
    // display reads 1 of 1.
    pageIndex.setIndexCount(std::max(pageCountOf(_album.getTotalPocketCount()), 1));
    _textUIs[toIndex(TextType::CollectedCount)]->setText(std::to_string(UISDDef::sd_getCardAlbumCollectedCount()));
    _textUIs[toIndex(TextType::CollectedTotalCount)]->setText(std::to_string(_album.getTotalPocketCount()));
}

void CardAlbumUI::writePageNumber() {
    if (!_pageNumUI)
        return;
    _pageNumUI->setTotalPageNumber(pageIndex.getIndexCount());
    _pageNumUI->setCurrentPageNumber(pageIndex.getIndex() + 1);
}

// Fills the pockets from a spread and brings the cursor's two forms into line. Pockets past the
// album's end are left as they were, because startPockets hides them. With 25 cards, spread 2
// fills one pocket, and pocketIndex is limited to that one.
void CardAlbumUI::setupSpread(int page, bool isCursorMove) {
    int shown = 0;
    for (int i = 0; i < PAGE_POCKET_COUNT; ++i) {
        if (const auto* pocket = _album.getPocketParam(page * PAGE_POCKET_COUNT + i)) {
            _pocketUIs[static_cast<size_t>(i)]->setupPocket(*pocket);
            ++shown;
        }
    }
    pocketIndex.setIndexCount(std::max(shown, 1));
    if (isCursorMove) {
        // Off one edge of a spread, onto the far column of the next, on the same row where it has a pocket.
        _pocketColumnIndex.setIndex(_pocketColumnIndex.getIndex() == 0 ? COLUMN_POCKET_COUNT - 1 : 0);
        // Leaving column 5 of row 1 to the right gives column 0, slot 6 and so pocket 3.
        const int target =
            POCKET_INDEXES[static_cast<size_t>(_pocketColumnIndex.getIndex() + _pocketRowIndex.getIndex() * 6)];
        pocketIndex.jumpTo(target);
    }
    // The row and column are worked out again from the pocket the index really ended on, as a
    // short spread may lack the target. Pocket 3 gives slot 6, hence row 1 and column 0.
    const int slot = slotOf(pocketIndex.getIndex());
    _pocketRowIndex.setIndex(slot / COLUMN_POCKET_COUNT);
    _pocketColumnIndex.setIndex(slot % COLUMN_POCKET_COUNT);
    writePageNumber();
}

CardAlbumPlace CardAlbumUI::getPlace() const {
    return {pageIndex.getIndex(), _pocketRowIndex.getIndex(), _pocketColumnIndex.getIndex(), pocketIndex.getIndex()};
}

// Opens the album on a given pocket. The data is rebuilt first because the clamp needs the current
// total: with 25 cards, a request for 30 becomes 24, the first pocket of spread 2. An empty album
// falls back to 0.
void CardAlbumUI::startIn(int initPocketIndex) {
    setSceneObjectActive(true);
    playAnimation(AnimId::In);
    _stateCtrl.changeState(State::In);
    setupAlbum(CardAlbumParam::createParamByDataTable());
    // A pocket past the album's end opens on its last pocket instead.
    const int start = std::clamp(initPocketIndex, 0, std::max(_album.getTotalPocketCount() - 1, 0));
    const CardAlbumPlace place = placeOf(start);
    // The page is set before setupSpread, which writes the page number from it.
    pageIndex.setIndex(place.page);
    // The count may still be that of a short spread shown earlier, smaller than the pocket wanted,
    // so it is widened before the index is set. setupSpread narrows it again.
    pocketIndex.setIndexCount(PAGE_POCKET_COUNT);
    pocketIndex.setIndex(place.pocket);
    setupSpread(place.page, false);
    _pocketRowIndex.setIndex(place.row);
    _pocketColumnIndex.setIndex(place.column);
    startPockets();
}

void CardAlbumUI::startPockets() {
    const int page = pageIndex.getIndex();
    for (int i = 0; i < PAGE_POCKET_COUNT; ++i) {
        const auto& pocket = _pocketUIs[static_cast<size_t>(i)];
        if (_album.getPocketParam(page * PAGE_POCKET_COUNT + i))
            pocket->startIn();
        else
            pocket->startOut();
    }
}

void CardAlbumUI::stateIn(int) {
    if (isPlayingAnimation())
        return;
    startPocketSelect();
}

// The clamp keeps the array access in range whatever the index holds.
Ref<CardAlbumPocketUI> CardAlbumUI::focusedPocket() const {
    return _pocketUIs[static_cast<size_t>(std::clamp(pocketIndex.getIndex(), 0, PAGE_POCKET_COUNT - 1))];
}

void CardAlbumUI::placeCursor() {
    if (const auto pocket = focusedPocket())
        _cursorUI->object().setPosition(pocket->object().getPosition());
}

// The common way into selection, after the opening and after a page turn. The pockets are shown
// before the cursor is placed on one, and the arrows follow the page index, so an arrow disappears
// at its end of the album.
void CardAlbumUI::startPocketSelect() {
    startPockets();
    _cursorUI->startIn();
    placeCursor();
    _stateCtrl.changeState(State::PocketSelect);
    if (_selectArrowUI) {
        _selectArrowUI->startIn(MenuSelectArrowUI::ButtonSetType::ZL_ZR);
        _selectArrowUI->setArrowDisp(0, !pageIndex.isMin());
        _selectArrowUI->setArrowDisp(1, !pageIndex.isMax());
    }
}

// Starts a page turn and returns false at either end of the album. The page index moves at once,
// while the pockets keep the old spread's cards until statePageChange refills them; code running
// in between must not take the two for the same spread.
bool CardAlbumUI::turnSpread(int step) {
    if (step < 0 ? pageIndex.isMin() : pageIndex.isMax())
        return false;
    SoundAcc::playSE(SoundSe::se_arcademenu_album_page);
    _pageAnimator->play(static_cast<int>(step > 0 ? PageAnimId::NextPage : PageAnimId::PrevPage));
    if (_selectArrowUI)
        _selectArrowUI->startSelect(step > 0 ? MenuSelectArrowUI::ArrowType::DownOrRight
                                             : MenuSelectArrowUI::ArrowType::UpOrLeft);
    pageIndex.next(step);
    _stateCtrl.changeState(State::PageChange);
    return true;
}

// Moves the cursor sideways, or turns the page when it would leave the spread. True means that the
// cursor moved within the spread; a page turn returns false as well.
bool CardAlbumUI::moveColumn(int step) {
    const int column = _pocketColumnIndex.getIndex() + step;
    if (column < 0 || column >= COLUMN_POCKET_COUNT) {
        // turnSpread has just set PageChange, so the state is replaced after the call, not before
        // it.
        if (turnSpread(step))
            _stateCtrl.changeState(State::PageChangeByCursor);
        return false;
    }
    // The pocket being left is fetched before jumpTo, since focusedPocket follows pocketIndex.
    const auto left = focusedPocket();
    // From column 2 of row 0, a step right gives slot 3 and so pocket 6, the first of the right
    // page. If the jump is refused, the column stays unchanged and still matches the pocket.
    const int target = POCKET_INDEXES[static_cast<size_t>(column + _pocketRowIndex.getIndex() * 6)];
    if (!pocketIndex.jumpTo(target))
        return false;
    _pocketColumnIndex.setIndex(column);
    left->offNew();
    placeCursor();
    SoundAcc::playSE(SoundSe::se_system_move);
    return true;
}

// Unlike a sideways move, this one stops at the top and bottom rows and turns no page. From pocket
// 1, a step down gives slot 7 and pocket 4.
void CardAlbumUI::moveRow(int step) {
    const int row = _pocketRowIndex.getIndex() + step;
    if (row < 0 || row >= ROW_POCKET_COUNT)
        return;
    const auto left = focusedPocket();
    const int target = POCKET_INDEXES[static_cast<size_t>(_pocketColumnIndex.getIndex() + row * 6)];
    if (!pocketIndex.jumpTo(target))
        return;
    _pocketRowIndex.setIndex(row);
    left->offNew();
    placeCursor();
    SoundAcc::playSE(SoundSe::se_system_move);
}

void CardAlbumUI::statePocketSelect(int) {
    if (UIInputDef::isSelectLeft(false)) {
        moveColumn(-1);
    } else if (UIInputDef::isSelectRight(false)) {
        moveColumn(1);
    }
    // A sideways move may have started a page turn. Handling more input in this frame would then
    // act on a spread that is on its way out.
    if (!isPocketSelect())
        return;
    if (UIInputDef::isSelectUp(false))
        moveRow(-1);
    else if (UIInputDef::isSelectDown(false))
        moveRow(1);
    if (UIInputDef::isSelectL(false) || UIInputDef::isSelectZL(false)) {
        turnSpread(-1);
        return;
    }
    if (UIInputDef::isSelectR(false) || UIInputDef::isSelectZR(false)) {
        turnSpread(1);
        return;
    }
    // A pocket without a face has nothing to enlarge, so the press is ignored there.
    if (UIInputDef::isDecide() && !focusedPocket()->isEmptyPocket()) {
        focusedPocket()->startPocketOut();
        _cursorUI->startOut();
        _stateCtrl.changeState(State::Zoom);
        SoundAcc::playSE(SoundSe::se_system_decide);
        AppBottomGuideUICtrlMessage::sendMsg_setupOut();
    }
}

void CardAlbumUI::statePageChange(int) {
    if (_pageAnimator->isPlayingAnimation())
        return;
    // The pockets still hold the old spread here, so this clears the mark of the card being left.
    // After setupSpread the same call would reach a card the player has not seen yet.
    focusedPocket()->offNew();
    // The state must be read before startPocketSelect replaces it with PocketSelect.
    setupSpread(pageIndex.getIndex(), _stateCtrl.checkCurrentState(State::PageChangeByCursor));
    startPocketSelect();
}

// Takes the card out, shows it large and puts it back, one step at a time. Step 0 waits for the
// pocket's animation, step 1 for cancel, step 2 starts the card's return, and the last step waits
// until the pocket rests.
void CardAlbumUI::stateZoom(int step) {
    const auto pocket = focusedPocket();
    switch (step) {
        case 0:
            if (!pocket->isPocketOutEnd())
                return;
            // The sprite is changed before the zoom appears, so that it does not open on the card
            // shown last time.
            _zoomUI->changeSprite(pocket->getFishCardSprite());
            _zoomUI->startIn();
            _stateCtrl.nextStep();
            return;
        case 1:
            if (!UIInputDef::isCancelAndSE())
                return;
            _zoomUI->startOut();
            _stateCtrl.nextStep();
            AppBottomGuideUICtrlMessage::sendMsg_setupOut();
            return;
        case 2:
            pocket->startPocketIn();
            _stateCtrl.nextStep();
            return;
        default:
            if (!pocket->isStay())
                return;
            // The spread and its arrows have not changed during the zoom, so bringing back the
            // cursor is enough and startPocketSelect is not needed.
            _cursorUI->startIn();
            placeCursor();
            _stateCtrl.changeState(State::PocketSelect);
            return;
    }
}

void CardAlbumUI::startOut() {
    playAnimation(AnimId::Out);
    if (_selectArrowUI)
        _selectArrowUI->startOut();
    _cursorUI->startOut();
    _stateCtrl.changeState(State::Out);
    AppBottomGuideUICtrlMessage::sendMsg_setupOut();
    // Marks may have been cleared in the save data while the player browsed, so leaving the album
    // is the point at which a save is requested.
    AppSaveDataManager::trySave();
}

void CardAlbumUI::stateOut(int) {
    if (isPlayingAnimation())
        return;
    // The object is hidden after the closing animation has finished; hiding it in startOut would
    // cut the animation off.
    _stateCtrl.changeState(State::End);
    setSceneObjectActive(false);
}

}  // namespace tide
