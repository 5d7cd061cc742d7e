/*
 * Runs an open book from its first spread to its closing. FishBookUI reads the pad in its state
 * machine and drives a spread panel and a detail panel. Its page and slot numbers say which fish
 * is chosen; they are changed first and then passed to the panels. The panels play their own
 * animations and report through isStay and isEnd, and states such as In, ChangePage and DetailIn
 * wait for those reports. fishBookStep works out which caught fish the detail goes to next. The
 * stage data is borrowed from the caller of startIn and edited in place when a new mark is
 * cleared.
 */
#include "fish_book/arcade/arcade_book_ui.h"

#include "data/sound/sound_acc.h"
#include "data/sound/voice_priority_player.h"
#include "fish_book/arcade/arcade_book_detail_ui.h"
#include "fish_book/spreads/home_book_spread_content_ui.h"
#include "fish_book/spreads/home_book_spread_info_ui.h"
#include "framework/ui/fw_panel_states.h"
#include "framework/ui/fw_ui_manager.h"
#include "messages/menus/guide_messages.h"
#include "player_data/packs/arcade_com_save_data.h"
#include "ui/cursor/menu_select_arrow_ui.h"
#include "ui/ui_def.h"
#include "ui/ui_input_def.h"
#include "ui/ui_sd_def.h"

namespace tide {

TIDE_TYPE(FishBookSpreadPageUI);
TIDE_TYPE(FishBookSpreadUI);
TIDE_TYPE(FishBookUI);

namespace {

/// Book numbers run below this.
constexpr int BookNumberEnd = 328;

void guideIn(UIDef::BottomGuidePreset preset) {
    AppBottomGuideUICtrlMessage::sendMsg_setupIn(static_cast<int>(preset));
}

// A spread out of range counts as having no slots, which lets fishBookStep step past either end of
// the book and test the result afterwards.
int slotCount(const FishBookUIParam::FishBookStageData& book, int spread) {
    const auto& pages = book.getFishBookPageDataArray();
    if (spread < 0 || spread >= std::ssize(pages))
        return 0;
    return static_cast<int>(pages[static_cast<size_t>(spread)].getFishDataArray().size());
}

}  // namespace

// Clears the mark both in the save data and in the snapshot on screen, since the list rebuilds the
// snapshot only when it is reopened. Without save data only the snapshot changes; a null fish is
// ignored.
void clearFishBookNewMark(FishBookUIParam::FishBookFishData* fish) {
    if (!fish)
        return;
    if (ArcadeComSaveData* arcade = UISDDef::getArcadeSaveData())
        arcade->suplyFishBookNewFlag(fish->getfishId(), false);
    fish->setNewFlag(false);
}

// Finds the caught fish before or after a place in two steps: one slot along, crossing to the
// neighbouring spread if needed, then on through the book numbers from the fish in that slot until
// one is registered. An empty result means there is nowhere to go, and the caller keeps its place.
std::optional<FishBookPlace> fishBookStep(const FishBookUIParam::FishBookStageData& book, FishBookPlace from,
                                          bool isForward) {
    FishBookPlace next = from;
    next.slot += isForward ? 1 : -1;
    // With spreads of 4 and 3 slots, forward from {0, 3} gives slot 4, which becomes {1, 0}; back
    // from {1, 0} gives slot -1, which becomes {0, 3}.
    if (next.slot < 0) {
        next.spread -= 1;
        next.slot = slotCount(book, next.spread) - 1;
    } else if (next.slot >= slotCount(book, next.spread)) {
        next.spread += 1;
        next.slot = 0;
    }
    // In the same book, forward from {1, 2} becomes {2, 0}, where the count is 0, and back from
    // {0, 0} becomes {-1, -1}. Both stop here, before the arrays are indexed.
    if (slotCount(book, next.spread) <= next.slot || next.slot < 0)
        return std::nullopt;
    const auto& stepped = book.getFishBookPageDataArray()[static_cast<size_t>(next.spread)]
                              .getFishDataArray()[static_cast<size_t>(next.slot)];
    // Walks by number, not by slot. Stepping forward onto number 41, with 41 and 42 uncaught and
    // 43 caught, returns the place of 43, on whichever spread it lies. The first number that is
    // not one of the stage's fish ends the search.
    for (int number = stepped.getbookNumber(); number >= 0 && number < BookNumberEnd; number += isForward ? 1 : -1) {
        if (!book.isStageFish(number))
            return std::nullopt;
        if (book.isRegisterFish(number))
            return FishBookPlace{book.getRegisterFishPage(number), book.getRegisterFishPagePoint(number)};
    }
    // The numbers ran out: the stepped slot, though only a caught fish has a detail to show.
    if (!stepped.isRegistered())
        return std::nullopt;
    // The case of a slot whose own number lies outside 0 to 327: the loop never ran, so its own
    // caught flag decided.
    return next;
}

// The spread.

void FishBookSpreadUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_prefabs", _prefabs)("_posObjects", _posObjects)("_fishBookSpreadPageUI", _fishBookSpreadPageUI);
    fields.required("_bookSpreadInfoUI", _bookSpreadInfoUI)("_fishBookSpreadContentUI", _fishBookSpreadContentUI);
    fields("_cursor", _cursor);
}

void FishBookSpreadUI::processAwake() {
    FwAnimUIBase::processAwake();
    // The guide comes up only after the first entry. ChangeIn goes to Stay without it, so turning
    // a page leaves the guide as it was.
    registerStateAfterClipThen(*this, _stateCtrl, State::In,
                               {this, [this] {
                                    guideIn(UIDef::BottomGuidePreset::Decide_Back_Select_Help);
                                    _stateCtrl.changeState(State::Stay);
                                }});
    // Has its own handler because it waits for loading as well as for the clip.
    _stateCtrl.registerState(State::ChangeOut, {this, &FishBookSpreadUI::stateChangeOut});
    registerStateAfterClip(*this, _stateCtrl, State::ChangeIn, State::Stay);
    registerStateAfterClipThenHide(*this, _stateCtrl, State::Out, State::End);
}

void FishBookSpreadUI::processLoad() {
    FwAnimUIBase::processLoad();
    _menuSelectArrowUI = FwUIManager::Instance()->instantiate<MenuSelectArrowUI>(
        _prefabs[toIndex(PrefabType::Arrow)], _posObjects[toIndex(PosObjType::Arrow)]);
}

bool FishBookSpreadUI::processLoadWait() {
    // The arrow may be missing and the spread then works without it; if it exists, it has to be
    // ready.
    return FwAnimUIBase::processLoadWait() && (!_menuSelectArrowUI || _menuSelectArrowUI->isScriptReady()) &&
           _bookSpreadInfoUI->isScriptReady() && _fishBookSpreadContentUI->isScriptReady();
}

void FishBookSpreadUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
    setUpdateFlag(UpdateType::Update, true);
}

void FishBookSpreadUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
    // Placed after the state update, so the cursor follows the state just entered.
    placeCursor();
}

void FishBookSpreadUI::placeCursor() {
    if (!_cursor)
        return;
    // Round the chosen fish while the spread stays; a turning spread shows none.
    const Ref<SceneObject> slot = isStay() ? _fishBookSpreadContentUI->getEffectSlotObject() : nullptr;
    // The content may have no slot object to offer even while the spread stays; the cursor is
    // hidden then too.
    _cursor->setActive(slot != nullptr);
    if (slot)
        _cursor->setPosition(slot->getPosition());
}

// Only starts the loading; on a page turn, stateChangeOut waits for it to end. A spread number
// without a page leaves the old contents in place.
void FishBookSpreadUI::loadSpread(FishBookUIParam::FishBookStageData& book, int spread, int slot) {
    FishBookUIParam::FishBookPageData* page = book.getFishBookPageData(spread);
    if (!page)
        return;
    _bookSpreadInfoUI->setupText(page->infoData());
    _fishBookSpreadContentUI->loadStart(book.getStageId(), *page, slot, {});
}

void FishBookSpreadUI::showArrows(bool isLeft, bool isRight) {
    if (!_menuSelectArrowUI)
        return;
    _menuSelectArrowUI->startIn(MenuSelectArrowUI::ButtonSetType::ZL_ZR);
    _menuSelectArrowUI->setArrowDisp(toIndex(MenuSelectArrowUI::ArrowType::UpOrLeft), isLeft);
    _menuSelectArrowUI->setArrowDisp(toIndex(MenuSelectArrowUI::ArrowType::DownOrRight), isRight);
}

void FishBookSpreadUI::startIn(FishBookUIParam::FishBookStageData& book, int spread) {
    setSceneObjectActive(true);
    loadSpread(book, spread, 0);
    _bookSpreadInfoUI->startIn(book);
    const int spreads = static_cast<int>(book.getFishBookPageDataArray().size());
    // On spread 0 of 5 only the right arrow shows, on spread 4 only the left; a single spread
    // shows neither.
    showArrows(spread > 0, spread < spreads - 1);
    playAnimation(AnimId::In0);
    _stateCtrl.changeState(State::In);
}

// Refused unless the spread is at rest. FishBookUI moves its own page number before calling, so a
// refused turn would leave the two on different spreads; it therefore waits for isStay before it
// takes input that can turn a page.
void FishBookSpreadUI::startChangePage(FishBookUIParam::FishBookStageData& book, int spread, bool isForward, int slot) {
    if (!isStay())
        return;
    loadSpread(book, spread, slot);
    playAnimation(AnimId::Out1);
    if (isForward)
        _fishBookSpreadPageUI->startRPage();
    else
        _fishBookSpreadPageUI->startLPage();
    if (_menuSelectArrowUI)
        _menuSelectArrowUI->startSelect(isForward ? MenuSelectArrowUI::ArrowType::DownOrRight
                                                  : MenuSelectArrowUI::ArrowType::UpOrLeft);
    const int spreads = static_cast<int>(book.getFishBookPageDataArray().size());
    // Remembers until stateChangeOut which arrow to hide: 0 the left one, 1 the right one, -1
    // neither. With 5 spreads, spread 0 gives 0, spread 4 gives 1 and spread 2 gives -1.
    _arrowDisp = spread == 0 ? 0 : spread == spreads - 1 ? 1 : -1;
    _stateCtrl.changeState(State::ChangeOut);
}

// The new spread comes in once the old one's clip has ended and the loading begun by
// startChangePage is over, whichever takes longer.
void FishBookSpreadUI::stateChangeOut() {
    // A slot whose picture is missing is left empty by the content, so the turn always comes to an end.
    if (isPlayingAnimation() || !_fishBookSpreadContentUI->isLoaded() || !_fishBookSpreadContentUI->isAllResourceEnd())
        return;
    playAnimation(AnimId::In1);
    // A book of a single spread has neither arrow.
    showArrows(_arrowDisp != 0, _arrowDisp != 1);
    _stateCtrl.changeState(State::ChangeIn);
}

void FishBookSpreadUI::startOut() {
    if (_menuSelectArrowUI)
        _menuSelectArrowUI->startOut();
    _bookSpreadInfoUI->startOut();
    _fishBookSpreadContentUI->startOut();
    AppBottomGuideUICtrlMessage::sendMsg_setupOut();
    // When this clip has played, the panel hides itself and reaches End, which
    // FishBookUI::stateOutWait waits for.
    playAnimation(AnimId::Out0);
    _stateCtrl.changeState(State::Out);
}

// This and the three methods below only ask the content for the slot in that direction. FishBookUI
// takes a negative answer as no slot there, and the cursor moves only through setEffect.
int FishBookSpreadUI::getLeftKeyMove() const {
    return _fishBookSpreadContentUI->getLeftKeyMove();
}

int FishBookSpreadUI::getRightKeyMove() const {
    return _fishBookSpreadContentUI->getRightKeyMove();
}

int FishBookSpreadUI::getUpKeyMove() const {
    return _fishBookSpreadContentUI->getUpKeyMove();
}

int FishBookSpreadUI::getDownKeyMove() const {
    return _fishBookSpreadContentUI->getDownKeyMove();
}

void FishBookSpreadUI::setEffect(int slot) {
    _fishBookSpreadContentUI->setEffect(slot);
}

void FishBookSpreadUI::changeDetail() {
    _fishBookSpreadContentUI->changeDetail();
}

// The book.

void FishBookUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_prefabs", _prefabs)("_posObjects", _posObjects);
}

void FishBookUI::processAwake() {
    FwAnimUIBase::processAwake();
    _stateCtrl.registerState(State::In, {this, &FishBookUI::stateIn});
    _stateCtrl.registerState(State::SelectPage, {this, &FishBookUI::stateSelectPage});
    _stateCtrl.registerState(State::ChangePage, {this, &FishBookUI::stateChangePage});
    _stateCtrl.registerState(State::DetailIn, {this, &FishBookUI::stateDetailIn});
    _stateCtrl.registerState(State::Detail, {this, &FishBookUI::stateDetail});
    _stateCtrl.registerState(State::ChangeDetail, {this, &FishBookUI::stateChangeDetail});
    _stateCtrl.registerState(State::DetailOut, {this, &FishBookUI::stateDetailOut});
    _stateCtrl.registerState(State::DetailViewer, {this, &FishBookUI::stateDetailViewer});
    _stateCtrl.registerState(State::DetailViewerOut, {this, &FishBookUI::stateDetailViewerOut});
    _stateCtrl.registerState(State::Out, {this, &FishBookUI::stateOut});
    _stateCtrl.registerState(State::OutWait, {this, &FishBookUI::stateOutWait});
}

void FishBookUI::processLoad() {
    FwAnimUIBase::processLoad();
    FwUIManager& ui = *FwUIManager::Instance();
    _fishBookSpreadUI = ui.instantiate<FishBookSpreadUI>(_prefabs[toIndex(PrefabType::FishBookSpread)],
                                                         _posObjects[toIndex(PosObjType::FishBookSpread)]);
    // Stands on the front canvas instead of at one of this panel's position objects, as it has to
    // remain visible when openDetail hides the book's own object.
    _fishBookDetailUI = ui.instantiate<FishBookDetailUI>(_prefabs[toIndex(PrefabType::Detail)], CanvasType::Front);
}

bool FishBookUI::processLoadWait() {
    return FwAnimUIBase::processLoadWait() && _fishBookSpreadUI && _fishBookSpreadUI->isScriptReady() &&
           _fishBookDetailUI && _fishBookDetailUI->isScriptReady();
}

void FishBookUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
    // The book has to go on updating with its object inactive: openDetail switches the object off,
    // and stateDetail still reads the pad.
    setUpdateFlag(UpdateType::Update, true);
}

void FishBookUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

// Already true when startOut has been accepted, so the list can bring the 3D model back while the
// spread is still leaving.
bool FishBookUI::isOut() const {
    return _stateCtrl.checkCurrentState(State::Out) || _stateCtrl.checkCurrentState(State::OutWait) || isEnd();
}

// With 6 entries laid out, 5 is still on the page and 6 is past its right end. Without a page the
// answer is false.
bool FishBookUI::isPageRight(int spread, int next) const {
    const FishBookUIParam::FishBookPageData* page = _stageData ? _stageData->getFishBookPageData(spread) : nullptr;
    return page && next > page->getLayOutDataCount() - 1;
}

bool FishBookUI::isDetail() const {
    return _stateCtrl.checkCurrentState(State::Detail) || _stateCtrl.checkCurrentState(State::DetailOut);
}

// Points into the book lent to startIn; null before the first book.
FishBookUIParam::FishBookPageData* FishBookUI::currentPage() {
    return _stageData ? _stageData->getFishBookPageData(_currentPageNumber) : nullptr;
}

FishBookUIParam::FishBookFishData* FishBookUI::selectedFish() {
    FishBookUIParam::FishBookPageData* page = currentPage();
    return page ? page->getFishData(_effectNumber) : nullptr;
}

void FishBookUI::clearSelectedNew() {
    clearFishBookNewMark(selectedFish());
}

void FishBookUI::startIn(FishBookUIParam::FishBookStageData& book) {
    if (!isEnd() || !_fishBookSpreadUI)
        return;
    // Kept as a pointer, so the caller's book must stay where it is until End.
    _stageData = &book;
    _currentPageNumber = 0;
    _effectNumber = 0;
    _fishBookSpreadUI->startIn(book, 0);
    setSceneObjectActive(true);
    _stateCtrl.changeState(State::In);
}

void FishBookUI::startOut() {
    // The book closes only from page selection; from the detail the player has to go back there
    // first.
    if (!isSelectPage())
        return;
    clearSelectedNew();
    _stateCtrl.changeState(State::Out);
}

void FishBookUI::stateIn() {
    if (!_fishBookSpreadUI->isStay())
        return;
    VoicePriorityPlayer::playVoice(SoundVoice::vo_arc_fishsel_lead);
    _stateCtrl.changeState(State::SelectPage);
}

void FishBookUI::moveCursor(int slot) {
    // Callers clear the new mark before this, since selectedFish reads _effectNumber and would
    // otherwise name the fish moved to.
    _effectNumber = slot;
    _fishBookSpreadUI->setEffect(slot);
    SoundAcc::playSE(SoundSe::se_system_move);
}

// At either end of the book nothing changes, not even the new mark: with 4 spreads, forward from
// page 3 gives 4 and returns false. After a turn in either direction the cursor starts on slot 0.
bool FishBookUI::turnPage(bool isForward) {
    const int next = _currentPageNumber + (isForward ? 1 : -1);
    if (!_stageData || next < 0 || next >= std::ssize(_stageData->getFishBookPageDataArray()))
        return false;
    // Has to precede the new page number, or the mark of a fish on the next spread would be
    // cleared.
    clearSelectedNew();
    SoundAcc::playSE(SoundSe::se_arcademenu_album_page);
    _currentPageNumber = next;
    _effectNumber = 0;
    _fishBookSpreadUI->startChangePage(*_stageData, next, isForward, 0);
    _stateCtrl.changeState(State::ChangePage);
    return true;
}

// Handles one kind of input per update, in a fixed order: shoulder buttons, directions, decide,
// cancel. Each branch returns, so a decide pressed together with a direction is not read.
void FishBookUI::stateSelectPage() {
    using namespace UIInputDef;
    if (isSelectZL(false) || isSelectL(false)) {
        turnPage(false);
        return;
    }
    if (isSelectZR(false) || isSelectR(false)) {
        turnPage(true);
        return;
    }
    const bool left = isSelectLeft(false), right = isSelectRight(false);
    const bool up = isSelectUp(false), down = isSelectDown(false);
    if (left || right || up || down) {
        // The mark goes whether or not the cursor can move.
        clearSelectedNew();
        const int slot = left    ? _fishBookSpreadUI->getLeftKeyMove()
                         : right ? _fishBookSpreadUI->getRightKeyMove()
                         : up    ? _fishBookSpreadUI->getUpKeyMove()
                                 : _fishBookSpreadUI->getDownKeyMove();
        // Left or right with no slot that way turns the page: with right alone turnPage gets true
        // and goes forward, with left alone it gets false and goes back. Up and down with no slot
        // do nothing more.
        if (slot >= 0)
            moveCursor(slot);
        else if (left || right)
            turnPage(right);
        return;
    }
    if (isDecide()) {
        const FishBookUIParam::FishBookFishData* fish = selectedFish();
        // A fish not yet caught has no detail, so the press is used up without a sound or a change
        // of state.
        if (fish && fish->isRegistered()) {
            openDetail();
            SoundAcc::playSE(SoundSe::se_system_decide);
            AppBottomGuideUICtrlMessage::sendMsg_setupOut();
        }
        return;
    }
    if (isCancelAndSE())
        startOut();
}

void FishBookUI::openDetail() {
    FishBookUIParam::FishBookPageData* page = currentPage();
    if (!page)
        return;
    _fishBookDetailUI->startIn(*page, _effectNumber);
    _fishBookSpreadUI->changeDetail();
    // Hides the spread behind the detail; stateDetail shows it again on the way out.
    setSceneObjectActive(false);
    _stateCtrl.changeState(State::DetailIn);
}

void FishBookUI::stateChangePage() {
    if (!_fishBookSpreadUI->isStay())
        return;
    _stateCtrl.changeState(_fishBookDetailUI->isEnd() ? State::SelectPage : State::Detail);
}

void FishBookUI::stateDetailIn() {
    if (!_fishBookDetailUI->isStay())
        return;
    guideIn(UIDef::BottomGuidePreset::Back_Check_Help);
    _stateCtrl.changeState(State::Detail);
}

// Moves the open detail to the next caught fish and takes the hidden spread along, so that closing
// the detail returns to the fish last shown. The old fish loses its new mark even when there is no
// further fish.
bool FishBookUI::stepDetail(bool isForward) {
    clearSelectedNew();
    // _stageData is not tested here: the detail can open only when currentPage has found a page in
    // it.
    const std::optional<FishBookPlace> next = fishBookStep(*_stageData, {_currentPageNumber, _effectNumber}, isForward);
    if (!next)
        return false;
    _effectNumber = next->slot;
    if (next->spread != _currentPageNumber) {
        _currentPageNumber = next->spread;
        _fishBookSpreadUI->startChangePage(*_stageData, next->spread, isForward, next->slot);
    } else {
        _fishBookSpreadUI->setEffect(next->slot);
    }
    // Read after both numbers have changed, so this is the page of the new fish.
    if (FishBookUIParam::FishBookPageData* page = currentPage())
        _fishBookDetailUI->startChange(*page, _effectNumber);
    return true;
}

void FishBookUI::stateDetail() {
    using namespace UIInputDef;
    if (isSelectZL(false) || isSelectL(false) || isSelectZR(false) || isSelectR(false)) {
        // Forward wins if buttons for both directions are pressed together.
        const bool isForward = isSelectZR(false) || isSelectR(false);
        if (stepDetail(isForward)) {
            _fishBookSpreadUI->changeDetail();
            _stateCtrl.changeState(State::ChangeDetail);
        }
        return;
    }
    if (isSelectX(false)) {
        // The detail refuses until its model has grown in; the state then stays Detail and X can
        // be pressed again.
        if (_fishBookDetailUI->startViewer())
            _stateCtrl.changeState(State::DetailViewer);
        return;
    }
    if (isCancelAndSE()) {
        _fishBookDetailUI->startOut();
        // Switched on as the detail starts to leave, so the spread is there while it closes.
        setSceneObjectActive(true);
        AppBottomGuideUICtrlMessage::sendMsg_setupOut();
        _stateCtrl.changeState(State::DetailOut);
    }
}

// Waits for both panels, because a step may also have turned the spread, and startChangePage would
// refuse the next turn before the spread is at rest.
void FishBookUI::stateChangeDetail() {
    if (_fishBookDetailUI->isStay() && _fishBookSpreadUI->isStay())
        _stateCtrl.changeState(State::Detail);
}

// Only cancel is read here; stepping to another fish has to wait until the viewer is left.
void FishBookUI::stateDetailViewer() {
    if (UIInputDef::isCancelAndSE())
        _stateCtrl.changeState(State::DetailViewerOut);
}

// Lasts a single update: it hands the detail the current page and slot again and returns to Detail
// without waiting.
void FishBookUI::stateDetailViewerOut() {
    if (FishBookUIParam::FishBookPageData* page = currentPage())
        _fishBookDetailUI->startViewerOut(*page, _effectNumber);
    _stateCtrl.changeState(State::Detail);
}

void FishBookUI::stateDetailOut() {
    if (!_fishBookDetailUI->isEnd())
        return;
    // The detail's guide was taken down when it began to close, so the one for choosing fish is
    // put up again.
    guideIn(UIDef::BottomGuidePreset::Decide_Back_Select_Help);
    _stateCtrl.changeState(State::SelectPage);
}

// Lasts a single update. startOut only sets this state, and the spread begins to leave when it
// runs.
void FishBookUI::stateOut() {
    _fishBookSpreadUI->startOut();
    _stateCtrl.changeState(State::OutWait);
}

// Reaching End is what lets startIn accept another book and what the list waits for before it
// comes back.
void FishBookUI::stateOutWait() {
    if (!_fishBookSpreadUI->isEnd())
        return;
    setSceneObjectActive(false);
    _stateCtrl.changeState(State::End);
}

}  // namespace tide
