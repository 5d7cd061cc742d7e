/*
 * Drives a tree of text pages in which an item holds either a value to step through or a further
 * page. Input enters at the root and passes down through each open page's update, while the title
 * joins the names along that path and the contents come from the deepest page alone. Each page has
 * its own cursor, scroll window and state. Once an item is decided, its page ignores input until
 * cancelDecided or reset is called on it. Items own the pages they open, and a page keeps only a
 * plain pointer to the open one.
 */
#include "debug/menu/fw_debug_page.h"

#include <fmt/format.h>

#include <algorithm>

#include "debug/menu/fw_debug_input.h"

namespace tide {

using Button = FwInputDef::Button;
using Result = FwFingerResult::Result;

namespace {

constexpr float FirstRepeatTime = 0.4f;
constexpr float RepeatTime = 0.09f;
constexpr int RepeatSteps = 1;  // So the second repeat already comes at the fast pace.

}  // namespace

FwDebugPageItem::FwDebugPageItem(std::string itemStr, int valueCount, int initValue) : _itemStr(std::move(itemStr)) {
    // A count of 0 or less leaves the index empty, which is how the other methods recognise an
    // item without values.
    if (valueCount > 0) {
        _valueIndex.emplace(valueCount, true);
        _valueIndex->setIndex(initValue);
    }
}

FwDebugPageItem::FwDebugPageItem(std::string itemStr, std::unique_ptr<FwDebugPage> nextDebugPage)
    : _nextPage(std::move(nextDebugPage)), _itemStr(std::move(itemStr)) {}

// There are three cases: 0 or less takes the values away, an existing index is resized, and an
// item that had none gets a new index.
void FwDebugPageItem::setValueCount(int valueRange) {
    if (valueRange <= 0)
        _valueIndex.reset();
    else if (_valueIndex)
        _valueIndex->setIndexCount(valueRange);
    else
        _valueIndex.emplace(valueRange, true);
}

void FwDebugPageItem::nextValue(int addVal) {
    if (_valueIndex)
        _valueIndex->next(addVal);
}

void FwDebugPageItem::setValue(int value) {
    if (_valueIndex)
        _valueIndex->setIndex(value);
}

std::string FwDebugPageItem::createItemStr(const std::optional<std::string>& valueStr) const {
    return valueStr ? fmt::format("{0}: {1}", _itemStr, *valueStr) : _itemStr;
}

std::optional<std::string> FwDebugPageItem::createItemValueStr() const {
    // An item that opens a page shows no figure, even if setValueCount has given it values.
    if (existsNextPage() || !_valueIndex)
        return std::nullopt;
    return std::to_string(_valueIndex->getIndex());
}

FwDebugPage::FwDebugPage(std::string pageTitle, int itemDispCount)
    : _pageTitle(std::move(pageTitle)), _itemDispCount(itemDispCount) {
    _stateCtrl.registerState(State::Init, {this, &FwDebugPage::stateInit});
    _stateCtrl.registerState(State::ItemSelect, {this, &FwDebugPage::stateItemSelect});
    _stateCtrl.registerState(State::Decided, {this, &FwDebugPage::stateDecided});
    _inputRepeater.init(RepeatSteps, FirstRepeatTime, RepeatTime);
}

void FwDebugPage::setPageItems(std::vector<FwDebugPageItem> items) {
    // The open page belongs to one of the old items, which the next line destroys, so the pointer
    // has to go first. Pointers obtained from getPageItem end here as well.
    _subPage = nullptr;
    _pageItems = std::move(items);
    _itemIndex = FwIndex(itemCount(), true);
    _scrollIndex.reset();
    // The window needs one position for each possible first line: 20 items in 17 lines give 20 -
    // 17 + 1 = 4 positions, 0 to 3, and the last shows items 3 to 19. It does not wrap by itself;
    // nextItemIndex does that together with the cursor.
    if (itemCount() > _itemDispCount)
        _scrollIndex.emplace(itemCount() - _itemDispCount + 1, false);
}

void FwDebugPage::update() {
    _stateCtrl.update();
}

std::string FwDebugPage::getPageTitle() const {
    // Each open page adds its own part, so three nested pages A, B and C read "A > B > C".
    return _subPage ? fmt::format("{0} > {1}", _pageTitle, _subPage->getPageTitle()) : _pageTitle;
}

std::string FwDebugPage::createPageContents() {
    FwDebugPage* page = this;
    while (page->_subPage)
        page = page->_subPage;
    // Called on the deepest page, so that its own override of createPageItemValueStr words the
    // values.
    return page->createOwnContents();
}

bool FwDebugPage::isDecided() const {
    return _subPage ? _subPage->isDecided() : _stateCtrl.checkCurrentState(State::Decided);
}

void FwDebugPage::cancelDecided() {
    // Acts on this page alone, whereas isDecided looks down to the deepest one. A decision made in
    // an open page is lifted by calling this on that page, or by a reset from above.
    if (_stateCtrl.checkCurrentState(State::Decided))
        _stateCtrl.changeState(State::ItemSelect);
}

void FwDebugPage::reset() {
    // The open page is reset while the pointer still reaches it; otherwise it would keep its own
    // open page and decided state for the next visit. Cursors and values stay as they are.
    if (_subPage)
        _subPage->reset();
    _subPage = nullptr;
    _stateCtrl.changeState(State::ItemSelect);
}

int FwDebugPage::getPageItemValue(int itemIndex) const {
    return itemIndex >= 0 && itemIndex < itemCount() ? _pageItems[itemIndex].getValue() : 0;
}

FwDebugPageItem* FwDebugPage::getPageItem(int itemIndex) {
    return itemIndex >= 0 && itemIndex < itemCount() ? &_pageItems[itemIndex] : nullptr;
}

std::optional<std::string> FwDebugPage::createPageItemValueStr(int itemIndex, int /*itemValue*/) {
    const FwDebugPageItem* item = getPageItem(itemIndex);
    // An override may answer nullopt to show the label without a value.
    return item ? item->createItemValueStr() : std::nullopt;
}

void FwDebugPage::_onItemDecided_(int itemIndex) {
    onItemDecided(itemIndex);
    _onItemDecided(itemIndex);
}

void FwDebugPage::_onItemValueChanged_(int itemIndex, int itemValue) {
    onItemValueChanged(itemIndex, itemValue);
    _onItemValueChanged(itemIndex, itemValue);
}

void FwDebugPage::updateItemIndex() {
    if (_subPage) {
        _subPage->update();
        if (isCancelButtonPushed())
            _subPage = nullptr;
        return;
    }
    // A page without items has nothing to move to or decide.
    FwDebugPageItem* item = getCurPageItem();
    if (!item)
        return;
    // One branch runs per update, in the order up, down, left, right, decide, so decide is not
    // read while a direction is active. Pushed is tested before pressed to give the first step at
    // once, and resetting the repeater there makes the hold wait its full first delay.
    if (isUpStickPushed()) {
        nextItemIndex(-1);
        _inputRepeater.reset();
    } else if (isUpStickPressed()) {
        if (_inputRepeater.update())
            nextItemIndex(-1);
    } else if (isDownStickPushed()) {
        nextItemIndex(1);
        _inputRepeater.reset();
    } else if (isDownStickPressed()) {
        if (_inputRepeater.update())
            nextItemIndex(1);
    } else if (isLeftStickPushed()) {
        nextCurItemIndex(-1);
        _inputRepeater.reset();
    } else if (isLeftStickPressed()) {
        if (_inputRepeater.update())
            nextCurItemIndex(-1);
    } else if (isRightStickPushed()) {
        if (!item->existsNextPage()) {
            nextCurItemIndex(1);
            _inputRepeater.reset();
        }
    } else if (isRightStickPressed()) {
        if (!item->existsNextPage() && _inputRepeater.update())
            nextCurItemIndex(1);
    } else if (isDecideButtonPushed()) {
        if (item->existsNextPage()) {
            _subPage = item->getNextPage();
        } else {
            // The state changes before the handlers run, so a handler that calls reset has the
            // last word instead of being overruled here.
            _stateCtrl.changeState(State::Decided);
            _onItemDecided_(_itemIndex.getIndex());
        }
    } else {
        _inputRepeater.reset();
    }
}

void FwDebugPage::nextItemIndex(int next) {
    // The window moves first, because its tests need the cursor's position before the step. They
    // assume steps of one line.
    if (_scrollIndex) {
        const int cursor = _itemIndex.getIndex();
        // One line of margin above and below the cursor, but at the ends; a wrap takes the window with it.
        if (next < 0) {
            // With the window at 3, going up from item 4 to 3 gives 3 < 4, so the window moves to
            // 2 and item 2 stays visible above the cursor.
            if (cursor + next < _scrollIndex->getIndex() + 1)
                _scrollIndex->next(-1);
            if (cursor == 0 && _scrollIndex->isMin())
                _scrollIndex->max();
        } else {
            // With 17 lines and the window at 0, going down from item 15 to 16 gives 16 >= 16, so
            // the window moves to 1 and shows items 1 to 17. With 20 items, a step down from item
            // 19 finds the window at its last position, 3, and sends it back to 0 as the cursor
            // wraps.
            if (cursor + next >= _scrollIndex->getIndex() + _itemDispCount - 1)
                _scrollIndex->next(1);
            if (cursor == itemCount() - 1 && _scrollIndex->isMax())
                _scrollIndex->min();
        }
    }
    _itemIndex.next(next);
}

void FwDebugPage::nextCurItemIndex(int addVal) {
    FwDebugPageItem* item = getCurPageItem();
    if (!item)
        return;
    item->nextValue(addVal);
    _onItemValueChanged_(_itemIndex.getIndex(), item->getValue());
}

std::string FwDebugPage::createOwnContents() {
    static constexpr std::string_view ArrowIndent = "   \u3000";
    _strBuilder.clear();
    // Both arrows appear whenever the list scrolls, even at its ends, so the text keeps its height
    // as the window moves.
    if (_scrollIndex)
        _strBuilder += fmt::format("{}↑\n", ArrowIndent);
    const int first = _scrollIndex ? _scrollIndex->getIndex() : 0;
    const int last = _scrollIndex ? std::min(first + _itemDispCount, itemCount()) : itemCount();
    for (int index = first; index < last; ++index) {
        const FwDebugPageItem& item = _pageItems[index];
        const std::string text = item.createItemStr(createPageItemValueStr(index, item.getValue()));
        // The label goes in as an argument and not as part of the format, so braces in it are
        // printed as they are.
        std::string line = index == _itemIndex.getIndex() ? fmt::format("<color=#FFA75B>> {0}</color>", text)
                                                          : fmt::format("  {0}", text);
        if (item.existsNextPage())
            line = fmt::format("{0} <color=#00BFFF>>></color>", line);
        _strBuilder += line;
        _strBuilder += '\n';
    }
    if (_scrollIndex)
        _strBuilder += fmt::format("{}↓\n", ArrowIndent);
    return _strBuilder;
}

// The same gesture serves decide and cancel, and only the finger index tells them apart: 0
// decides, 1 cancels.
bool FwDebugPage::isDecideButtonPushed() const {
    constexpr int FirstFinger = 0;
    return FwDebugInput::isPushed(Button::A) || FwDebugInput::isTouchResult(Result::DoubleTap, FirstFinger);
}
bool FwDebugPage::isCancelButtonPushed() const {
    constexpr int SecondFinger = 1;
    return FwDebugInput::isPushed(Button::B) || FwDebugInput::isTouchResult(Result::DoubleTap, SecondFinger);
}

}  // namespace tide
