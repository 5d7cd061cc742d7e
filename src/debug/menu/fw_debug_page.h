#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "debug/menu/fw_debug_input.h"
#include "engine/core/callback.h"
#include "framework/script/fw_state_controller.h"
#include "framework/util/fw_index.h"
#include "framework/util/fw_repeater.h"

namespace tide {

class FwDebugPage;

/// One line of a developer's page: a label with a value to step through, or a label that opens a page of its own.
class FwDebugPageItem {
public:
    /// With `valueCount` above 0 the item has values, starting at `initValue` pulled into range.
    explicit FwDebugPageItem(std::string itemStr, int valueCount = 0, int initValue = 0);
    FwDebugPageItem(std::string itemStr, std::unique_ptr<FwDebugPage> nextDebugPage);

    // The value; nothing happens to an item without values, whose value reads 0.
    void setValueCount(int valueRange);
    void nextValue(int addVal);
    void setValue(int value);
    int getValue() const { return _valueIndex ? _valueIndex->getIndex() : 0; }
    bool hasValues() const { return _valueIndex.has_value(); }

    FwDebugPage* getNextPage() const { return _nextPage.get(); }
    bool existsNextPage() const { return _nextPage != nullptr; }

    /// "label: value", or the label alone without a value.
    std::string createItemStr(const std::optional<std::string>& valueStr) const;
    /// The value in figures; none for an item that opens a page or has no values.
    std::optional<std::string> createItemValueStr() const;

private:
    std::optional<FwIndex> _valueIndex;
    std::unique_ptr<FwDebugPage> _nextPage;
    std::string _itemStr;
};

/// A developer's page of items, worked by the first pad and by touch gestures. Up and down move the cursor, in a
/// window that scrolls; left and right change the item's value; decide opens the item's page, or decides the item and
/// waits until `cancelDecided`. Cancel closes an open page, which keeps its cursor and values for the next visit. The
/// owner calls `update` once a frame, then shows `getPageTitle` and `createPageContents`, which carry colour tags.
class FwDebugPage : public FwDebugDirectionInput {
public:
    static constexpr int DefaultItemDispCount = 17;

    enum class State { Init, ItemSelect, Decided };

    explicit FwDebugPage(std::string pageTitle, int itemDispCount = DefaultItemDispCount);
    FwDebugPage(const FwDebugPage&) = delete;
    FwDebugPage& operator=(const FwDebugPage&) = delete;

    void setPageItems(std::vector<FwDebugPageItem> items);
    void update();

    // What to show: the path of open pages, and the deepest one's items.
    std::string getPageTitle() const;
    std::string createPageContents();

    // Deciding.
    /// Whether the deepest open page has decided an item.
    bool isDecided() const;
    /// Lets this page choose again after a decision.
    void cancelDecided();
    /// Closes every page opened from here and lets this one choose again.
    void reset();
    void setOnItemValueChanged(Callback<void(int itemIndex, int itemValue)> callback) {
        _onItemValueChanged = std::move(callback);
    }
    void setOnItemDecided(Callback<void(int itemIndex)> callback) { _onItemDecided = std::move(callback); }

    // Items.
    int getPageItemValue(int itemIndex) const;
    FwDebugPageItem* getPageItem(int itemIndex);
    FwDebugPageItem* getCurPageItem() { return getPageItem(_itemIndex.getIndex()); }
    int getItemIndex() const { return _itemIndex.getIndex(); }
    bool checkCurrentState(State state) const { return _stateCtrl.checkCurrentState(state); }

protected:
    /// The value's words; the item's own figures unless a page says otherwise.
    virtual std::optional<std::string> createPageItemValueStr(int itemIndex, int itemValue);
    virtual void onItemValueChanged(int /*itemIndex*/, int /*itemValue*/) {}
    virtual void onItemDecided(int itemIndex) = 0;

    // The buttons.
    virtual bool isDecideButtonPushed() const;
    virtual bool isCancelButtonPushed() const;

    void _onItemDecided_(int itemIndex);
    void _onItemValueChanged_(int itemIndex, int itemValue);

private:
    void stateInit() { _stateCtrl.changeState(State::ItemSelect); }
    void stateItemSelect() { updateItemIndex(); }
    void stateDecided() {}

    void updateItemIndex();
    void nextItemIndex(int next);
    void nextCurItemIndex(int addVal);
    std::string createOwnContents();
    int itemCount() const { return static_cast<int>(_pageItems.size()); }

    FwStateSimpleController<State> _stateCtrl{State::Init};
    FwIndex _itemIndex{0, true};
    std::vector<FwDebugPageItem> _pageItems;
    FwDebugPage* _subPage = nullptr;  ///< Owned by one of the items.
    std::string _pageTitle = "NoTitle";
    int _itemDispCount = DefaultItemDispCount;
    std::optional<FwIndex> _scrollIndex;  ///< The first line shown, when the items do not all fit.
    std::string _strBuilder;
    FwRepeater _inputRepeater{true};
    Callback<void(int, int)> _onItemValueChanged;
    Callback<void(int)> _onItemDecided;
};

/// A page of the developer menu: it always shows 17 lines.
class FwDeveloperPage : public FwDebugPage {
public:
    explicit FwDeveloperPage(std::string pageTitle) : FwDebugPage(std::move(pageTitle), DefaultItemDispCount) {}

protected:
    void onItemDecided(int /*itemIndex*/) override {}
};

}  // namespace tide
