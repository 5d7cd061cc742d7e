/*
 * Builds the page panels of a book spread and works out where a pad's cursor goes on it. loadStart
 * records the request, and the states then run from processUpdate: Load replaces the panels,
 * LoadWait holds until panels and pictures are ready, and DataSet deals out the fish and shows the
 * spread. The chosen index, the fish array and the pad moves share one order: the left page's
 * slots first, then the right's. The later methods pass their calls on to the pages that exist.
 */
#include "fish_book/spreads/home_book_spread_content_ui.h"

#include "data/tables/fish/fish_tables.h"
#include "data/tables/home/fishbook_tables.h"
#include "engine/core/problems.h"
#include "fish_book/spreads/home_book_spread_pos_ui.h"
#include "framework/ui/fw_ui_manager.h"

namespace tide {

TIDE_TYPE(HomeBookSpreadContentUI);

namespace {

using PosType = HomeBookSpreadContentUI::FishPosType;
// Kept apart from -1, which means the cursor stays put: fishBookKeyMove tries the other page on
// Leave alone.
constexpr int Leave = -2;  ///< The move leaves the page, for the other one if there is one.

/// A move within one page, by slot; Leave when it goes past the page's side.
int moveOnPage(PosType type, int slot, FishBookKeyMove move) {
    using Move = FishBookKeyMove;
    const bool vertical = move == Move::Up || move == Move::Down;
    switch (type) {
        case PosType::TwoFish: return vertical ? 1 - slot : Leave;
        // The moves treat slot 1 as standing to the right of 0 and 2. Up from it goes to 0 and
        // Down to 2, while Up and Down from 0 and 2 wrap between those two and skip it.
        case PosType::ThreeFish:
            if (move == Move::Up)
                return slot == 0 ? 2 : 0;
            if (move == Move::Down)
                return slot == 2 ? 0 : 2;
            if (move == Move::Left)
                return slot == 1 ? 0 : Leave;
            return slot == 1 ? Leave : 1;
        case PosType::FourFish:
            // Two rows of two, numbered by row. Adding 2 modulo 4 changes the row and keeps the
            // column in both directions: 1 goes to 3, and 3 to 5 % 4 = 1.
            if (vertical)
                return (slot + 2) % 4;
            if (move == Move::Left)
                return slot % 2 == 1 ? slot - 1 : Leave;
            return slot % 2 == 0 ? slot + 1 : Leave;
        // The centred arrangements have no page beside them, so they answer -1 at their edges and
        // never Leave.
        case PosType::OneFishC: return -1;
        case PosType::TwoFishC:
            if (vertical)
                return 1 - slot;
            return move == Move::Left ? (slot == 1 ? 0 : -1) : (slot == 0 ? 1 : -1);
        case PosType::TwoFishCSP:
            if (vertical)
                return 1 - slot;
            // Sideways order is reversed here: Right leads from slot 1 to 0, and Left does nothing
            // from either slot.
            return move == Move::Right && slot == 1 ? 0 : -1;
        case PosType::ThreeFishC:
            if (vertical)
                return -1;
            if (move == Move::Left)
                return slot > 0 ? slot - 1 : -1;
            return slot < 2 ? slot + 1 : -1;
        case PosType::Count: break;
    }
    return -1;
}

/// The slot of the other page that a move leaving a page lands on: rightwards from the left page, or leftwards from
/// the right one, from its upper or lower row.
int landOn(PosType type, bool fromLower, bool rightwards) {
    // Rightwards enters at the left column: slot 0 on top, and below it slot 1 of a two-fish page
    // or slot 2 of a larger one.
    if (rightwards)
        return !fromLower ? 0 : type == PosType::TwoFish ? 1 : 2;
    switch (type) {
        case PosType::ThreeFish: return 1;
        case PosType::TwoFish: return fromLower ? 1 : 0;
        default: return fromLower ? 3 : 1;
    }
}

}  // namespace

// With three fish on the left and four on the right, Right from index 1 leaves the left page by
// its upper row and lands on 3 + 0 = 3. Left from 3, slot 0 of the right page, comes back to 1.
int fishBookKeyMove(int left, std::optional<int> right, int index, FishBookKeyMove move) {
    const auto leftType = static_cast<PosType>(left);
    const int leftCount = HomeBookSpreadContentUI::fishCount(leftType);
    const bool onRight = right && index >= leftCount;
    const PosType type = onRight ? static_cast<PosType>(*right) : leftType;
    const int slot = onRight ? index - leftCount : index;
    const int moved = moveOnPage(type, slot, move);
    if (moved != Leave)
        return moved < 0 ? -1 : (onRight ? moved + leftCount : moved);
    // Only the inner sides lead to the other page; the outer ones end the spread.
    if (!right || (move == FishBookKeyMove::Left) != onRight)
        return -1;
    // The lower row starts at slot 1 on a two-fish page and at slot 2 on the larger ones, so slot
    // 1 of three counts as upper.
    const bool fromLower = slot >= (type == PosType::TwoFish ? 1 : 2);
    if (onRight)
        return landOn(leftType, fromLower, false);
    return leftCount + landOn(static_cast<PosType>(*right), fromLower, true);
}

std::optional<HomeBookSpreadContentUI::FishPosType> HomeBookSpreadContentUI::posTypeOf(
    ArcadeFishbookLayoutId id) const {
    const auto found = _fishBookTypeDict.find(rawId(id));
    if (found == _fishBookTypeDict.end())
        return std::nullopt;
    return found->second;
}

void HomeBookSpreadContentUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_fishPosObjects", _fishPosObjects)("_fishBookPosPrefabs", _fishBookPosPrefabs);
    fields("_unitPrefabs", _unitPrefabs);
}

void HomeBookSpreadContentUI::processAwake() {
    FwAnimUIBase::processAwake();
    _stateCtrl.registerState(State::Load, {this, &HomeBookSpreadContentUI::stateLoad});
    _stateCtrl.registerState(State::LoadWait, {this, &HomeBookSpreadContentUI::stateLoadWait});
    _stateCtrl.registerState(State::DataSet, {this, &HomeBookSpreadContentUI::stateDataSet});
}

void HomeBookSpreadContentUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
    setUpdateFlag(UpdateType::Update, true);
}

void HomeBookSpreadContentUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void HomeBookSpreadContentUI::loadStart(ArcadeFishbookCategoryId stageId, FishBookUIParam::FishBookPageData& page,
                                        int selectIndex, ButtonUIBase::ClickListener listener) {
    _fishBookCategoryId = stageId;
    _fishBookPosTypeL = posTypeOf(page._layOutIdLeft);
    _fishBookPosTypeR.reset();
    // A centred page takes the whole spread, so the right layout is not read and its type stays
    // empty. With an unknown left layout, a right page can still be made.
    if (_fishBookPosTypeL && layOutModeOf(*_fishBookPosTypeL) == LayOutMode::CMode) {
        _layOutMode = LayOutMode::CMode;
    } else {
        _layOutMode = LayOutMode::NormalMode;
        _fishBookPosTypeR = posTypeOf(page._layOutIdRight);
    }
    if (!_fishBookPosTypeL)
        Problems::report("fish book: no page for the layout {}", enumName(page._layOutIdLeft));
    if (const auto* book = DataTableArcadeFishbookCategory::find(stageId))
        _spriteLoader.startLoad(book->fish_stage_label);
    else
        Problems::report("fish book: no book {}", enumName(stageId));
    // Held by pointer, not copied: the page data must stay in place until stateDataSet has read
    // it, and its fish for as long as the panels hold pointers to them.
    _page = &page;
    _effectNumber = selectIndex;
    _buttonCallback = std::move(listener);
    _stateCtrl.changeState(State::Load);
}

Ref<HomeBookSpreadPosUI> HomeBookSpreadContentUI::makePage(FishPosType type, BookPosType place) {
    const Ref<HomeBookSpreadPosUI> page = FwUIManager::Instance()->instantiate<HomeBookSpreadPosUI>(
        _fishBookPosPrefabs[static_cast<size_t>(type)], _fishPosObjects[static_cast<size_t>(place)]);
    // Has to come before the page loads, since its load makes the units from these templates.
    // Unless both are set, the page keeps its own pair.
    if (page && _unitPrefabs[0] && _unitPrefabs[1])
        page->setPrefabs(_unitPrefabs);
    return page;
}

void HomeBookSpreadContentUI::stateLoad() {
    for (Ref<HomeBookSpreadPosUI>& page : _fishBookSpreadPosUis) {
        if (page)
            page->getSceneObject()->destroy();
        // Cleared even when no new page follows, as with the right entry when a centred page
        // replaces two: the other methods take a set entry for a live page.
        page = nullptr;
    }
    if (_fishBookPosTypeL)
        _fishBookSpreadPosUis[0] =
            makePage(*_fishBookPosTypeL, _layOutMode == LayOutMode::CMode ? BookPosType::Center : BookPosType::Left);
    if (_fishBookPosTypeR)
        _fishBookSpreadPosUis[1] = makePage(*_fishBookPosTypeR, BookPosType::Right);
    setSceneObjectActive(false);
    _stateCtrl.changeState(State::LoadWait);
}

void HomeBookSpreadContentUI::stateLoadWait() {
    for (const Ref<HomeBookSpreadPosUI>& page : _fishBookSpreadPosUis) {
        // The state stays as it is, to be tried again on a later update. A page makes its units
        // while it loads, and startIn needs them there to fill.
        if (page && !page->isScriptReady())
            return;
    }
    if (_spriteLoader.isLoadEnd())
        _stateCtrl.changeState(State::DataSet);
}

void HomeBookSpreadContentUI::stateDataSet() {
    auto& fish = _page->_fishDataArray;
    // Runs on from one page to the next: five fish over pages of three and four slots give the
    // left page 0 to 2 and the right one 3 and 4. The slots are counted from the template's
    // anchors, which must agree with fishCount, or the pad moves would point at other fish.
    size_t next = 0;
    for (const Ref<HomeBookSpreadPosUI>& page : _fishBookSpreadPosUis) {
        if (!page)
            continue;
        std::vector<FishBookUIParam::FishBookFishData*> part;
        for (int slot = 0; slot < page->slotCount() && next < fish.size(); ++slot)
            part.push_back(&fish[next++]);
        page->startIn(part, _buttonCallback);
        for (size_t slot = 0; slot < part.size(); ++slot) {
            Ref<Sprite> sprite;
            if (const auto* row = DataTableFish::find(part[slot]->_fishId))
                sprite = _spriteLoader.getSprite(row->label);
            // A missing picture leaves the slot empty rather than waiting for it.
            if (!sprite)
                Problems::report("fish book: no picture of {}", enumName(part[slot]->_fishId));
            page->setupFishSprite(static_cast<int>(slot), sprite);
        }
    }
    setEffect(_effectNumber);
    setSceneObjectActive(true);
    _stateCtrl.changeState(State::End);
}

int HomeBookSpreadContentUI::keyMove(FishBookKeyMove move) const {
    if (!_fishBookPosTypeL)
        return -1;
    std::optional<int> right;
    if (_layOutMode == LayOutMode::NormalMode && _fishBookPosTypeR)
        right = static_cast<int>(*_fishBookPosTypeR);
    return fishBookKeyMove(static_cast<int>(*_fishBookPosTypeL), right, _effectNumber, move);
}

Ref<SceneObject> HomeBookSpreadContentUI::getEffectSlotObject() const {
    // Index 4 over pages of three and four slots is not below 3, so it becomes 1, and the right
    // page's slot 1 is the answer. An index past the last page gives none.
    int slot = _effectNumber;
    for (const Ref<HomeBookSpreadPosUI>& page : _fishBookSpreadPosUis) {
        if (!page)
            continue;
        if (slot < page->slotCount())
            return page->slotObject(slot);
        slot -= page->slotCount();
    }
    return nullptr;
}

bool HomeBookSpreadContentUI::isAllResourceEnd() const {
    bool any = false;
    for (const Ref<HomeBookSpreadPosUI>& page : _fishBookSpreadPosUis) {
        if (!page)
            continue;
        if (!page->isAllResourceEnd())
            return false;
        any = true;
    }
    return any;
}

void HomeBookSpreadContentUI::changeDetail() {
    for (int page = 0; page < std::ssize(_fishBookSpreadPosUis); ++page)
        changeDetail(page);
}

void HomeBookSpreadContentUI::changeDetail(int page) {
    if (page >= 0 && page < std::ssize(_fishBookSpreadPosUis) && _fishBookSpreadPosUis[static_cast<size_t>(page)])
        _fishBookSpreadPosUis[static_cast<size_t>(page)]->changeDetail();
}

void HomeBookSpreadContentUI::startOut() {
    for (const Ref<HomeBookSpreadPosUI>& page : _fishBookSpreadPosUis) {
        if (page)
            page->startOut();
    }
}

bool HomeBookSpreadContentUI::addGetRewardData(std::vector<AppHomeBookCtrlMessage::GetRewardData>& list) {
    // The |= below asks each page even after one has added; a short-circuiting || would leave out
    // the right page's rewards.
    bool added = false;
    for (const Ref<HomeBookSpreadPosUI>& page : _fishBookSpreadPosUis) {
        if (page)
            added |= page->addGetRewardData(list);
    }
    return added;
}

// Stops at the first page that has the fish, so one call hides at most one medal and marks at most
// one reward as paid.
bool HomeBookSpreadContentUI::getMedalPos(FishId fishId, Vec3& position) {
    for (const Ref<HomeBookSpreadPosUI>& page : _fishBookSpreadPosUis) {
        if (page && page->getMedalPos(fishId, position))
            return true;
    }
    return false;
}

void HomeBookSpreadContentUI::refreshTexts() {
    for (const Ref<HomeBookSpreadPosUI>& page : _fishBookSpreadPosUis) {
        if (page)
            page->refreshTexts();
    }
}

}  // namespace tide
