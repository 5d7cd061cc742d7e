#pragma once

#include <vector>

#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_ui_button.h"
#include "framework/util/fw_repeater.h"
#include "framework/util/fw_timer.h"
#include "ui/buttons/button_ui_base.h"
#include "ui/panels/app_anim_ui_base.h"

namespace tide {

class MenuSelectArrowUI;

/// A long column of contents (stages, missions, card packs, languages) shown through a few buttons that are used
/// again as the list scrolls. The pad moves a cursor over the contents: up and down step and repeat while held, the
/// contents slide under a cursor that reaches the edge of the window, and a push past the last content slides back
/// to the first (and the other way). A finger selects the content that it touches. The owner fills each button in
/// its update callback, by content index, and decides the selection.
///
/// Each frame of its own choosing state the owner calls updateButtonSelecting, on a decide calls decideButton and
/// waits for isDecided, and takes the list out with startOut, waiting for isEnd.
class ButtonUIScroll : public AppAnimUIBase {
public:
    enum class ScrollEvent { ScrollNextStart, ScrollPrevStart, ScrollEnd };
    /// Hears a button and the content that it shows.
    using ButtonCallback = Callback<void(Ref<ButtonUIBase>, int)>;
    using ScrollEventCallback = Callback<void(ScrollEvent)>;
    using InstantiatedCallback = Callback<void(Ref<ButtonUIBase>)>;

    // Setting up, before the list has loaded.
    /// The click callback hears the content that the finger lifted from; the list itself decides nothing.
    void initScript(int dispMaxCount, int dispMarginCount, float contentSpacing, float topMargin,
                    ButtonCallback callbackButtonSelect, ButtonCallback callbackButtonClicked,
                    ButtonCallback callbackButtonUpdate, ScrollEventCallback callbackScrollEvent,
                    InstantiatedCallback callbackButtonInstantiated = {});
    void initScript(Ref<ButtonUIBase> buttonPrefab, int dispMaxCount, int dispMarginCount, float contentSpacing,
                    float topMargin, ButtonCallback callbackButtonSelect, ButtonCallback callbackButtonClicked,
                    ButtonCallback callbackButtonUpdate, ScrollEventCallback callbackScrollEvent);
    /// Starts again at the top, or, with `isScrollPosContinue`, at the same window and selection where they still fit.
    void changeContentCount(int contentCount, bool isScrollPosContinue);

    // Showing.
    void startIn();
    void startOut();
    void startOff();
    /// Every button in use has ended.
    bool isEnd() const;

    // Reading.
    bool isScrollEnable() const { return _dispCount < _contentCount; }
    int getContentCount() const { return _contentCount; }
    /// 0 at the top, 1 at the bottom; 0 for a list that does not scroll.
    float calcCurrentScrollRate() const;
    /// The slot (0 is the topmost button) of the selection, or -1.
    int getCurrentSelectIndex() const { return slotOfContent(_currentButtonIndex); }
    int getPrevSelectIndex() const { return slotOfContent(_prevButtonIndex); }
    /// The selected content.
    int getCurrentButtonIndex() const { return _currentButtonIndex; }
    bool isFirstButtonSelect() const { return _currentButtonIndex == 0; }
    bool isLastButtonSelect() const { return _currentButtonIndex == _contentCount - 1; }
    /// Taking input, with no move still to show.
    bool isSelecting() const;
    bool isDecided() const { return isIn(State::Decided); }
    /// The button in that slot, or null.
    Ref<ButtonUIBase> getButtonUI(int slot) const;
    /// The content that a slot shows, or -1.
    int getSlotContentIndex(int slot) const;
    /// Lets the arrows beside the list follow a scroll event: the arrow of the way it slides is chosen, and both are
    /// plain again once it has stopped. A list that fits its window leaves the arrows alone.
    void leadSelectArrows(MenuSelectArrowUI& arrows, ScrollEvent event) const;

    // Moving the cursor.
    /// Reads the pads of every player; true when it handled a direction.
    bool updateButtonSelecting();
    void selectNextButton() { selectButton(true); }
    void selectPrevButton() { selectButton(false); }
    /// Steps at once, without slides, events or wrapping round.
    void forceSelect(int count, bool isNext);

    // Deciding.
    /// Pushes the selected button and answers its content; -1 when there is none, the button refuses, or the list
    /// is not choosing.
    int decideButton();
    void cancelDecided();

    // Refreshing.
    void forceCurrentSelect(bool isAnim);
    void forceUpdateAllButton() { forceCallButtonUpdate(); }
    void forceCallButtonUpdate();

    bool forceResumePause() override;
    void describe(Fields& fields) override;

    /// The content index brought into range by adding or taking away the count of contents.
    static int adjustButtonIndex(int index, int contentCount);
    /// The recycling shift (the content of slot 0) for the content at the top of the window.
    static int calcShiftCount(int scrollIndex, int dispMarginCount, int contentCount, int dispCount);

private:
    enum class State { In, Select, Scroll, AutoScroll, DecideWait, Decided, Out, End };

    static constexpr float SCROLL_TIME = 0.1f;
    static constexpr float AUTO_SCROLL_TIME = 0.25f;

    void processAwake() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;

    void stateIn();
    void stateSelect();
    void stateScroll();
    void stateAutoScroll();
    void stateDecideWait();
    void stateOut();
    void stateEnd();

    bool isIn(State state) const { return _stateCtrl.checkCurrentState(state); }
    bool isSlotInUse(int slot) const { return slot < _contentCount || isScrollEnable(); }
    /// The buttons made; none until the list has loaded.
    int slotCount() const { return static_cast<int>(_buttonUIs.size()); }
    int slotOfContent(int contentIndex) const;
    int calcCurrentShiftCount() const;
    void updateButtonIndexes();
    void placeButtons();
    void updateButton();
    void refreshSlot(int slot);
    void selectButton(bool isNext);
    bool moveIndices(bool isNext);
    void forceSelectButton(bool isNext);
    void storeApplied();
    void startAutoScroll(bool isToLast);
    void endAutoScroll();
    void reportSelect();
    void callbackButtonEvent(FwUIButtonEvent event, uint32_t id, Ref<ButtonUIBase> button);
    /// Brings the content that a finger touches under the cursor; -1 when the button shows none.
    int selectTouched(uint32_t id);

    // Laid out.
    int _dispMaxCount = 7;     ///< Most contents shown at once.
    int _dispCount = 7;        ///< Contents shown at once: no more than there are.
    int _dispMarginCount = 2;  ///< Spare buttons above and below the window.
    int _totalCount = 0;       ///< Buttons made.
    float _contentSpacing = 85;
    float _topMargin = 55;  ///< From the list's origin down to the first content shown.
    Ref<ButtonUIBase> _buttonPrefab;

    FwStateSimpleController<State> _stateCtrl{State::End};
    FwTimer _scrollTimer;
    std::vector<int> _buttonIndexes;                    ///< The content shown by each slot, -1 for none.
    std::vector<Ref<ButtonUIBase>> _originalButtonUIs;  ///< In the order they were made; a button's id is its place.
    std::vector<Ref<ButtonUIBase>> _buttonUIs;          ///< In slot order.
    int _contentCount = 20;
    float _scrollCurrentPos = 0;
    float _scrollStartPos = 0;
    float _scrollTargetPos = 0;
    float _scrollAdjustPos = 0;  ///< Makes up for the recycling: -spacing x shift.
    int _scrollIndex = 0;        ///< The content at the top of the window.
    int _buttonShiftCount = 0;
    int _prevButtonShiftCount = 0;
    int _currentButtonIndex = 0;
    int _prevButtonIndex = 0;
    int _dispIndex = 0;  ///< The cursor's row in the window.
    int _prevDispIndex = 0;
    ButtonCallback _callbackButtonUpdate;
    ButtonCallback _callbackButtonSelect;
    ButtonCallback _callbackButtonClicked;
    ScrollEventCallback _callbackScrollEvent;
    InstantiatedCallback _callbackButtonInstantiated;
    FwRepeater _repeater;
};

}  // namespace tide
