#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/callback.h"
#include "framework/input/fw_pad_support.h"
#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"
#include "framework/util/fw_index.h"
#include "ui/panels/shown_panel_ui.h"

namespace tide {

class ButtonUI;
class FwPlayableAnimator;
class FwTextUIBase;
class Image;
class MenuTextSelectorUI;
class Sprite;
namespace Popups {
class PopupResult;
}

/// What a player's controller setting came to. The screen reports nothing in it yet.
class HandPadSettingResult {};

/// One player's window of the controller setting: how they hold the pad (a choice between the hands, for a pad half
/// held on its own) and a button to say they are ready, chosen with their own pad.
class HandPadSettingWindowUI final : public FwAnimUIBase {
public:
    using PadId = FwInputDef::PadId;
    using PadStyle = FwInputDef::PadStyle;
    enum class TextType { Title, Explanation, Advice, Count };
    /// The setting items: the hand, then the ready button, which is always the last.
    enum class SettingItem { Hand };

    // Setting up, before it loads.
    void initScript(int playerIndex, int playerCount, bool isCancelOK);

    // Showing.
    void startIn(PadStyle padStyle, bool isCruiseMiniGame);
    /// The player may choose now, starting on the ready button.
    void startSelect();
    void startCancelCheck();
    void endCancelCheck();
    void finalDecided();
    void startOut();

    // Moving between the items; the index wraps round.
    void jumpSettingIndex(int itemIndex);
    void nextSettingIndex(int step) { jumpSettingIndex(_settingItemIndex.getIndex() + step); }
    int getSettingIndex() const { return _settingItemIndex.getIndex(); }
    int getSettingItemCount() const { return _settingItemIndex.getIndexCount(); }

    // Reading.
    /// Ready, and the ready button's push has played.
    bool isSettingDecided() const;
    bool isSelecting() const { return _stateCtrl.checkCurrentState(State::Select); }
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    bool isSingle() const { return _playerCount == 1; }
    /// The pad is held whole, so there is no hand to choose.
    bool isCutHandSide() const { return !ControllerSupportUtility::isSingleHalfPadStyle(_forceHandStyle); }
    /// The player's press this frame takes back their ready, or has taken it back already: the screen leaves that
    /// press to the window, whichever of the two reads the pad first.
    bool isStepBackPressed() const;
    PadId getSelfPadId() const { return _selfPadId; }
    int getHandIndex() const;
    bool isTextUIReady() const;

    void setText(int textType, const std::string& text);
    /// Shows what belongs only to a pad half held on its own.
    void setHandPadHandTex();
    void updateHandPadHand() {}

    void describe(Fields& fields) override;

private:
    enum class PrefabType { Button, Count };
    enum class PosObjType { Button, Count };
    enum class State { Stay, Select, CancelCheck, Decided, FinalDecided, End };
    enum class AnimId { DecisionBtn_Push, DecisionBtn_Back };
    enum class WindowAnimId { Off, On };

    void processAwake() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void stateSelect();
    void stateDecided();
    void changeText(bool isOneHand, bool isCruiseMiniGame);
    int selfPlayer() const;
    bool isOnButtonItem() const { return _settingItemIndex.isMax(); }

    std::array<Ref<SceneObject>, toIndex(PrefabType::Count)> _prefabs;
    std::array<Ref<SceneObject>, toIndex(PosObjType::Count)> _posObjects;
    std::array<Ref<FwTextUIBase>, toIndex(TextType::Count)> _textUIs;
    Ref<Image> _windowImage;
    std::array<Ref<Sprite>, 4> _windowSprites;
    Ref<Image> _tagImage;
    std::array<Ref<Sprite>, 4> _tagSprites;
    Ref<MenuTextSelectorUI> _textSelectorUI;
    Ref<FwPlayableAnimator> _windowPlayableAnimator;
    std::vector<Ref<SceneObject>> _DispObject;
    FwStateSimpleController<State> _stateCtrl{State::End};
    int _selfPlayerIndex = 0;
    int _playerCount = 4;
    bool _isCancelOK = true;
    PadId _selfPadId = PadId::Invalid;
    FwIndex _settingItemIndex{1, true};
    Ref<ButtonUI> _decisionButtonUI;
    PadStyle _forceHandStyle = PadStyle::None;
    int64_t _steppedBackFrame = -1;
};

/// The controller setting for one to four players: a window each, which each player readies with their own pad,
/// all at once or one after the other, and a question before the whole setting is given up.
class HandPadSettingUI final : public FwAnimUIBase {
public:
    using PadStyle = FwInputDef::PadStyle;
    using DecidedCallback = Callback<void(const HandPadSettingResult&)>;
    enum class JoySelectMode { Arcade, Pirty };
    /// The clips: one way in for each number of players, and one way out.
    enum class AnimId { In_Single, In_Multi2, In_Multi3, In_Multi4, Out };
    static constexpr std::array IN_ANIM_IDS{AnimId::In_Single, AnimId::In_Multi2, AnimId::In_Multi3, AnimId::In_Multi4};
    static constexpr std::array PLAYER_FIRST_POSTYPE{0, 1, 3, 6};

    // Setting up, before it loads: loading makes a window for each player.
    void initScript(int playerCount, bool isInOrder, Action callbackCanceled, DecidedCallback callbackTempDecided,
                    DecidedCallback callbackFinalDecided);
    void initScript(int playerCount, bool isInOrder, Action callbackCanceled, DecidedCallback callbackTempDecided,
                    DecidedCallback callbackFinalDecided, JoySelectMode modeType);

    void startIn(PadStyle padStyle, bool isCruiseMiniGame);
    void startOut();

    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    bool isSingle() const { return _playerCount == 1; }
    bool isAllSettingDecided() const;
    bool isSettingCinfirmed() const { return _stateCtrl.checkCurrentState(State::SettingFinalDecided); }
    /// Waiting for the answer to "give up the setting?".
    bool isCancelChecking() const { return _stateCtrl.checkCurrentState(State::CancelCheck); }
    const std::vector<Ref<HandPadSettingWindowUI>>& getWindows() const { return _handPadSettingWindowUIs; }

    void describe(Fields& fields) override;

private:
    enum class PrefabType { SettingWindowSingle, SettingWindowMulti, Count };
    enum class PosObjType {
        Single,
        Multi2_Player0,
        Multi2_Player1,
        Multi3_Player0,
        Multi3_Player1,
        Multi3_Player2,
        Multi4_Player0,
        Multi4_Player1,
        Multi4_Player2,
        Multi4_Player3,
        Count
    };
    enum class State { In, Setting, CancelCheck, SettingFinalDecided, Out, End };

    void processAwake() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void stateIn();
    void stateSetting();
    void stateCancelCheck();
    bool isCancelPressed() const;
    void startCancelCheck();

    std::array<Ref<SceneObject>, toIndex(PrefabType::Count)> _prefabs;
    std::array<Ref<SceneObject>, toIndex(PosObjType::Count)> _posObjects;
    FwStateSimpleController<State> _stateCtrl{State::End};
    int _playerCount = 4;
    std::vector<Ref<HandPadSettingWindowUI>> _handPadSettingWindowUIs;
    Action _callbackCanceled;
    DecidedCallback _callbackTempDecided;
    DecidedCallback _callbackFinalDecided;
    bool _isInOrder = false;
    FwIndex _orderIndex{true};
    std::shared_ptr<Popups::PopupResult> _popupResult;
    JoySelectMode _modeType = JoySelectMode::Arcade;
};

/// A player's badge for the controller setting, in the arcade's menus.
class HandPadSettingIconUI final : public ShownPanelUI {
public:
    void startIn(int playerIndex);

    void describe(Fields& fields) override;

private:
    void processInitialize() override;

    Ref<Image> _boardImage;
    std::array<Ref<Sprite>, 4> _boardSprites;
    Ref<Image> _playerImage;
    std::array<Ref<Sprite>, 4> _playerSprites;
    Ref<Image> _gripImage;
    std::array<Ref<Sprite>, 2> _gripSprites;
    Ref<Image> _handImage;
};

}  // namespace tide
