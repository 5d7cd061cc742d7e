#pragma once

#include <array>
#include <memory>
#include <vector>

#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"
#include "messages/popup/popup_window_param.h"

namespace tide {

class ButtonUI;
class ButtonUISelector;
class FwPlayableAnimator;
class FwRichTextUI;
class PopupContentUIBase;
class PopupTextContentUI;

/// A popup for pad and touch alike: a title, a text (or a scrolling text, or an object of the caller's) and up to
/// three buttons, Yes, No and Cancel, of which only those with words are shown. The pad moves between the buttons and
/// decides; the back key and the pad's cancel choose the last button.
///
/// `startPopupWindow` answers a PopupResult that the caller polls; once a button has been pushed the window waits in
/// `Decided` for the caller to end it. Ended with `isContinuePopup`, it keeps the window and the dimmed screen up for
/// the next popup.
class PopupWindowUI final : public FwAnimUIBase {
public:
    using ButtonType = Popups::ButtonType;
    enum class AnimId { In, Out };

    // Opening and closing.
    std::shared_ptr<Popups::PopupResult> startPopupWindow(const Popups::PopupContentParam& param);
    void endPopupWindow(bool isContinuePopup);
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    bool isStay() const { return _stateCtrl.checkCurrentState(State::Stay); }
    bool isDecided() const { return _stateCtrl.checkCurrentState(State::Decided); }
    /// Ended with isContinuePopup: still shown, ready for the next one.
    bool isContinueEnd() const { return _stateCtrl.checkCurrentState(State::ContinueEnd); }

    // Buttons. The selector's number is the place among the buttons that are shown.
    void callbackButtonClicked(int selectorIndex);
    void decideButton();
    void playButtonAnimation(int clip);

    // Pad hints along the bottom of the screen; the phone shows none.
    void startBottomGuide() {}
    void startBottomGuideOut() {}
    void startBottomGuideIn_Decide_Select() {}

    bool forceResumePause() override;
    void describe(Fields& fields) override;

private:
    enum class PosObjType { Content, Button, Count };
    enum class MaskAnimId { In, Out };
    enum class ButtonAnimId { Default, None, In };
    enum class State { In, InButtonDelay, Stay, Deciding, Decided, Out, ContinueEnd, End };

    void processAwake() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;

    void setupContent(const Popups::PopupContentParam& param);
    void stateStay();
    void stateDeciding();
    void stateOut();
    void decide(int selectorIndex);
    void onBackKey();
    void chooseLastButton();

    std::array<Ref<SceneObject>, 3> _buttonPrefabs;
    std::array<Ref<SceneObject>, 2> _contentPrefabs;
    std::array<Ref<SceneObject>, toIndex(PosObjType::Count)> _posObjects;
    Ref<FwPlayableAnimator> _maskAnimator;
    Ref<ButtonUISelector> _buttonSelector;
    Ref<FwPlayableAnimator> _buttonAnimator;
    Ref<FwRichTextUI> _titleText;
    Ref<PopupTextContentUI> _scroll;
    FwStateSimpleController<State> _stateCtrl{State::End};
    std::array<Ref<ButtonUI>, 3> _buttonUIs;
    /// The buttons shown now, in type order, with their types.
    std::vector<Ref<ButtonUI>> _enableButtonUIs;
    std::vector<ButtonType> _enableButtonTypes;
    std::array<Ref<PopupContentUIBase>, 2> _contentUIs;
    Ref<PopupContentUIBase> _currentPopupContent;
    std::shared_ptr<Popups::PopupResult> _popupResult;
    Action _callbackPopupInEnded;
    Callback<void(ButtonType)> _callbackButtonDecided;
    bool _isContinuePopup = false;
    bool _isNoButtonEnable = false;
    bool _isScroll = false;
    bool _isHoldingBackKey = false;
};

}  // namespace tide
