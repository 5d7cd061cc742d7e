#pragma once

#include <string>
#include <vector>

#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_ui_button.h"
#include "framework/util/fw_index.h"
#include "framework/util/fw_repeater.h"
#include "framework/util/fw_timer.h"
#include "ui/buttons/button_ui_base.h"
#include "ui/panels/app_anim_ui_base.h"

namespace tide {

class MenuSelectArrowUI;
class RectTransform;
class VerticalLayoutGroup;

/// What a layout scrolling list tells its owner. Each callback is optional.
class ButtonUIScrollEvent {
public:
    /// A button and its place among the buttons.
    using ButtonCallback = Callback<void(Ref<ButtonUIBase>, int)>;
    /// A button, the content that it shows and its place among the buttons.
    using ContentCallback = Callback<void(Ref<ButtonUIBase>, int, int)>;

    void setEventInitialized(ButtonCallback callback) { _eventInitialized = std::move(callback); }
    void setEventUpdated(ContentCallback callback) { _eventUpdated = std::move(callback); }
    void setEventSelected(ContentCallback callback) { _eventSelected = std::move(callback); }
    void setEventUnselected(ContentCallback callback) { _eventUnselected = std::move(callback); }
    void setEventDecided(ContentCallback callback) { _eventDecided = std::move(callback); }

    void invokeEventInitialized(Ref<ButtonUIBase> button, int buttonIndex) const {
        _eventInitialized(button, buttonIndex);
    }
    void invokeEventUpdated(Ref<ButtonUIBase> button, int contentIndex, int buttonIndex) const {
        _eventUpdated(button, contentIndex, buttonIndex);
    }
    void invokeEventSelected(Ref<ButtonUIBase> button, int contentIndex, int buttonIndex) const {
        _eventSelected(button, contentIndex, buttonIndex);
    }
    void invokeEventUnselected(Ref<ButtonUIBase> button, int contentIndex, int buttonIndex) const {
        _eventUnselected(button, contentIndex, buttonIndex);
    }
    void invokeEventDecided(Ref<ButtonUIBase> button, int contentIndex, int buttonIndex) const {
        _eventDecided(button, contentIndex, buttonIndex);
    }

private:
    ButtonCallback _eventInitialized;
    ContentCallback _eventUpdated;
    ContentCallback _eventSelected;
    ContentCallback _eventUnselected;
    ContentCallback _eventDecided;
};

/// A list of names set in rows by a layout group: a few rows are shown, and when the cursor would leave them the rows
/// slide by one and are named again. Arrows show while there are more names above or below. The pad moves the
/// cursor, wrapping round at the ends, and decides; a finger selects and decides the name it touches.
class ButtonUILayoutScroll : public AppAnimUIBase {
public:
    // Setting up.
    /// Names the buttons at once when the list has already loaded.
    void initScript(std::vector<std::string> contents, ButtonUIScrollEvent scrollEvent);

    // Showing.
    /// Brings in the buttons that have a name, each `buttonInTime` after the one above, with the first selected.
    void startIn(float buttonInTime);
    void startOut();
    /// The buttons have gone out.
    bool isEnd() const { return isIn(State::End); }
    bool isSelecting() const { return isIn(State::Select); }
    bool isDecided() const { return isIn(State::Decided); }

    // Reading.
    Ref<ButtonUIBase> getButtonUI(int index) const;
    int getButtonMaxDispCount() const { return _buttonMaxDispCount; }
    int getButtonCount() const { return _buttonMaxDispCount + 2; }
    /// From one row to the next.
    float getLayoutSpacing() const;
    bool isScrollEnable() const { return _scrollIndex.getIndexCount() != 0; }
    /// The selected content, and the button that shows it.
    int getCurrentContentIndex() const { return _buttonIndex.getIndex(); }
    int getSelectButtonUIIndex() const { return _selectButtonUIIndex; }
    /// The content that a button shows, or -1.
    int getContentIndexOf(int buttonIndex) const;
    void setTextColor(float r, float g, float b, float a, int index);

    // Moving and deciding.
    void decideButton();
    void cancelDecided();
    /// Highlights `index` in place of `prevIndex`.
    void selectButton(int prevIndex, int index);
    void jumpReverseSide();
    void startScroll(int scrollDir);
    void endScroll();
    /// Reads the pads of every player: -1 or +1 for a step up or down, 0 for none.
    int updateButtonSelecting();

    void describe(Fields& fields) override;

private:
    enum class State { In, Select, Scroll, DecideWait, Decided, Out, End };

    void processAwake() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;

    void stateIn();
    void stateSelect();
    void stateScroll();
    void stateDecideWait();
    void stateOut();

    bool isIn(State state) const { return _stateCtrl.checkCurrentState(state); }
    int contentCount() const { return static_cast<int>(_contents.size()); }
    /// The button that stands in a row of the window.
    int buttonOfRow(int row) const { return _scrollIndex.getIndex() > 0 ? row + 1 : row; }
    void initializeButtonUIs();
    void updateButtonDisp();
    void updateArrowDisp();
    void setContainerHeight(float height);
    void callbackButtonEvent(FwUIButtonEvent event, uint32_t id, Ref<ButtonUIBase> button);
    /// Moves the cursor to the content that a touched button shows; false when it shows none in the window.
    bool selectTouched(int buttonIndex);

    Ref<ButtonUIBase> _buttonPrefab;
    Ref<MenuSelectArrowUI> _arrowPrefab;
    Ref<SceneObject> _arrowPos;
    Ref<RectTransform> _scrollTransform;
    Ref<VerticalLayoutGroup> _verticalLayoutGroup;
    int _buttonMaxDispCount = 10;
    float _scrollTime = 0.05f;  ///< Seconds for one row's slide.

    FwStateSimpleController<State> _stateCtrl{State::End};
    std::vector<Ref<ButtonUIBase>> _buttonUIs;
    Ref<MenuSelectArrowUI> _arrowUI;
    FwIndex _buttonIndex{true};
    FwIndex _scrollIndex{false};  ///< The content at the top of the window; no count when the list does not scroll.
    int _selectIndex = 0;         ///< The cursor's row in the window.
    int _selectButtonUIIndex = 0;
    std::vector<std::string> _contents;
    float _scrollInitPos = 0;
    float _scrollStartPos = 0;
    float _scrollTargetPos = 0;
    int _scrollDir = 0;
    FwTimer _scrollTimer;
    FwRepeater _repeater;
    ButtonUIScrollEvent _scrollEvent;
};

}  // namespace tide
