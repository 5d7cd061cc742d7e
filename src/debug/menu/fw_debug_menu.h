#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "debug/menu/fw_debug_input.h"
#include "engine/core/callback.h"
#include "framework/script/fw_state_controller.h"
#include "framework/util/fw_index.h"
#include "framework/util/fw_timer.h"

namespace tide {

/// A developer's text menu of lines, each with values of its own, worked by the first pad and by flicks. Up and down
/// choose a line; select starts adjusting its value, left and right change it, apply hands it to `callbackDecide` and
/// back leaves it as it was. The owner calls `update` once a frame, then shows the title and the contents, which carry
/// colour tags.
class FwDebugMenu : public FwDebugDirectionInput {
public:
    static constexpr float RepeatSelectTime = 0.5f;       ///< Before a held direction starts to repeat.
    static constexpr float RepeatChainSelectTime = 0.1f;  ///< Between the repeats of a held up or down.

    enum class State { Init, MenuSelect, Decide, Cancel, AdjustValue };

    /// Without `menuValues`, no line has values.
    FwDebugMenu(std::string titleName, int menuCount, std::span<const int> menuValues = {});
    FwDebugMenu(const FwDebugMenu&) = delete;
    FwDebugMenu& operator=(const FwDebugMenu&) = delete;

    /// Kept only when none is set yet; the menu itself never calls it.
    void initScript(Action decideCallback);
    void update();
    /// Back to the first line, choosing lines.
    void reset();

    // What to show.
    const std::string& getMenuTitleString() const { return _menuTitleString; }
    void setMenuTitleString(std::string title) { _menuTitleString = std::move(title); }
    const std::string& getMenuContentsString() const { return _menuContentString; }

    // Lines and values.
    int getMenuIndex() const { return _menuIndex.getIndex(); }
    /// The value of a line; 0 for a line that does not exist.
    int getSubMenuIndex(int menuIndex) const;
    /// Ignored when the line or the value does not exist.
    void setSubMenuIndex(int menuIndex, int subIndex);
    /// Gives the line `size` values, at the first.
    void SetMenuIndexSize(int menuIndex, int size);
    /// Gives the line `count` values, keeping its value where it can.
    void setSubMenuIndexCount(int menuIndex, int count);

    /// Told false as a line's value begins to be adjusted, and true when that ends.
    void SetCallbackSetButtonMode(Callback<void(bool)> callback) { _callbackSetButtonMode = std::move(callback); }
    void OnInputFieldTextChange(std::string_view txt) { OnInputFieldTextChangeSub(getMenuIndex(), txt); }

protected:
    virtual std::string createMenuString(int menuIdx, int menuVal) = 0;
    /// A value applied.
    virtual void callbackDecide(int menuIdx, int menuVal) = 0;
    virtual void callbackCancel(int menuIndex) = 0;
    /// After each step of choosing a line or adjusting a value.
    virtual void lateUpdateMenuIndex(int menuIdx) = 0;
    virtual void callbackChangedMenuIndex(int /*menuIndex*/, int /*dir*/) {}
    virtual void callbackChangedSubMenuIndex(int /*menuIndex*/, int /*subMenuIndex*/, int /*dir*/) {}
    virtual void callbackMenuReset() {}

    // The buttons, which a game's menu may widen as it may the directions.
    virtual bool isDecideButtonPushed() const;
    virtual bool isCancelButtonPushed() const;
    virtual bool isSelectButtonPushed() const;
    virtual bool isApplyButtonPushed() const;
    virtual bool isBackButtonPushed() const;
    virtual bool isLeftLargeStickPushed() const { return false; }
    virtual bool isLeftLargeStickPressed() const { return false; }
    virtual bool isRightLargeStickPushed() const { return false; }
    virtual bool isRightLargeStickPressed() const { return false; }
    virtual bool isBackPageButtonTorigger() const;
    virtual bool isNextPageButtonTorigger() const;

    virtual void OnInputFieldTextChangeSub(int /*index*/, std::string_view /*txt*/) {}

private:
    void stateInit();
    void stateMenuSelect();
    void stateDecide() {}
    void stateCancel() {}
    void stateAdjustValue();

    void updateMenuIndexSelectMenu();
    void updateMenuIndexAdjustValue();
    void nextMenu(int count);
    void nextSubMenu(bool isNext, bool isLarge);
    /// Repeats a held direction: the first step at once, the next after `firstDelay`, then after each `chainDelay`
    /// (0: on every update). Answers whether it stepped.
    bool repeatStep(bool isPushed, bool isHeld, float chainDelay);
    bool hasLines() const { return !_menuValues.empty(); }
    void setButtonMode(bool isSelecting) { _callbackSetButtonMode(isSelecting); }

    FwStateSimpleController<State> _stateCtrl{State::Init};
    FwIndex _menuIndex;
    std::vector<FwIndex> _menuValues;
    std::string _menuTitleString = "NoTitle";
    std::string _menuContentString;
    Action _callbackDecide;
    FwFixedTimer _repeatSelectTimer;
    Callback<void(bool)> _callbackSetButtonMode;
};

}  // namespace tide
