#pragma once

#include <array>
#include <vector>

#include "data/text/labels/text_game_cmn.h"
#include "data/text/labels/text_game_system.h"
#include "engine/core/callback.h"
#include "framework/input/fw_pad_support.h"
#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"
#include "ui/buttons/button_ui.h"
#include "ui/cursor/menu_cursor_ui.h"
#include "ui/panels/shown_panel_ui.h"

// The pieces of the screens that ask how many play and how they hold their pads.
namespace tide {

class ButtonUISelector;
class MenuSelectArrowUI;
class FwTextUIBase;
class Image;
class Sprite;

/// A backdrop that is only shown or hidden.
class BackgroundUI final : public ShownPanelUI {
private:
    bool processLoadWait() override { return true; }
};

/// A button that shows one of the player or controller choices: its picture and its words. It wears the pad's cursor
/// while it is selected.
class CmnSelectButtonUI final : public CursorButtonUI {
public:
    enum class ButtonType { Player0, Player1, Player2, Player3, Player4, JoyDual, JoySingle, Count };
    static constexpr std::array<TextId, toIndex(ButtonType::Count)> TxtIDTbl{
        toUnderlying(TextGameSystem::Sys_None), toUnderlying(TextGameCmn::GamePlay1),
        toUnderlying(TextGameCmn::GamePlay2),   toUnderlying(TextGameCmn::GamePlay3),
        toUnderlying(TextGameCmn::GamePlay4),   toUnderlying(TextGameCmn::DualHold),
        toUnderlying(TextGameCmn::SingleHold)};

    /// Nothing without pictures to paint.
    void setButtonType(ButtonType type);

    void describe(Fields& fields) override;

private:
    std::vector<Ref<Image>> _btnImages;
    std::array<Ref<Sprite>, toIndex(ButtonType::Count)> _sprites;
};

/// A player-count button with a fish for each count.
class PlayerSelectButtonUI final : public CursorButtonUI {
public:
    void setupButton(int playerCount);

    void describe(Fields& fields) override;

private:
    std::vector<Ref<Image>> _decoFishImages;
    std::vector<Ref<Sprite>> _decoFishSprites;
};

/// A button of the controller-style choice: one half, both halves, or the handheld unit.
class PlayerSelectButtonHandPadUI final : public CursorButtonUI {
public:
    enum class SprIdx { Single, Dual, Handheld, Count };
    static constexpr std::array TextTbl{TextGameCmn::SingleHold, TextGameCmn::DualHold, TextGameCmn::HandheldMode};

    void setCtrlType(SprIdx index);
    SprIdx getCtrlType() const { return _sprIdx; }

    void describe(Fields& fields) override;

private:
    std::vector<Ref<Image>> _ctrlImages;
    std::array<Ref<Sprite>, toIndex(SprIdx::Count)> _ctrlSprites;
    std::vector<Ref<FwTextUIBase>> _textUIs;
    SprIdx _sprIdx = SprIdx::Single;
};

/// Asks how the pads are held, with two buttons: one half or the handheld unit, and both halves. Player 1's pad
/// chooses; cancel leaves without a choice.
class PlayerSelectHandPadUI final : public FwAnimUIBase {
public:
    using SupportType = ControllerSupportUtility::SupportType;
    static constexpr int ButtonCount = 2;
    enum class State { In, Selecting, Canceled, Decided, Out, End };
    enum class ResultType { None, Decide, Cancel };

    /// Only starts from End; otherwise it just takes the flag.
    void startIn(bool isMultiPlay);
    void startOut();
    void decide();
    void changeState(State state) { _state = state; }

    bool isEnd() const { return _state == State::End; }
    State getState() const { return _state; }
    ResultType getResultType() const { return _result; }
    SupportType getSupportType() const { return _supportType; }
    void setCallbacks(Action canceled, Callback<void(int)> selected, Action decided);

    void describe(Fields& fields) override;

private:
    enum class PrefabType { PlayerSelectButton, Count };
    enum class PosObjType { ArcadePlayerButton0, ArcadePlayerButton1, Count };
    enum class TextType { Title, Explanation, Count };
    enum class AnimIdx { In, Out };

    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void changeContent();
    void callbackSelected(int index);
    void callbackClicked(int index);

    std::array<Ref<SceneObject>, toIndex(PrefabType::Count)> _prefabs;
    std::array<Ref<SceneObject>, toIndex(PosObjType::Count)> _posObjects;
    std::array<Ref<FwTextUIBase>, toIndex(TextType::Count)> _textUIs;
    Ref<ButtonUISelector> _buttonUISelector;
    Ref<SceneObject> _explanNode;
    std::vector<Ref<SceneObject>> _handPadSettingObjs;
    Ref<SceneObject> _posHandPad;
    std::array<Ref<PlayerSelectButtonHandPadUI>, ButtonCount> _buttonUIs;
    Action _callbackCanceled;
    Callback<void(int)> _callbackSelected;
    Action _callbackDecided;
    State _state = State::End;
    ResultType _result = ResultType::None;
    SupportType _supportType = SupportType::Dual;
    bool _MultiPlayFlag = false;
};

/// One player's choice of the hand that holds their half of the controller upright. That player's own pad chooses:
/// left and right swap the hands, decide readies, cancel leaves.
class CmnSelectGripPlayerUI final : public FwAnimUIBase {
public:
    using PadId = FwInputDef::PadId;
    using PadStyle = FwInputDef::PadStyle;
    enum class ImageType { Board, Grip, PlayTag, Count };
    enum class HandType { JoyLL, JoyRL, JoyLR, JoyRR, Count };
    enum class PlayerType { Player1, Player2, Player3, Player4, Count };

    /// Whose choice this is: their pictures, and the pad that makes it.
    void setPlayerNumber(int playerNumber);
    void initButton();
    /// Takes the style of the player's pad when it is a half held on its own.
    void checkHandPad();
    void changeGripSprite();
    void setPlayerSprite();
    void dispArrow(bool isShown);
    void startSelect();

    bool isDecide() const { return _stateCtrl.checkCurrentState(State::Decided); }
    bool isCancel() const { return _stateCtrl.checkCurrentState(State::Cancel); }
    bool isLeftHand() const { return _leftHandFlag; }
    PadStyle getCtrlPadStyle() const { return _ctrlPadStyle; }
    /// The hand picture shown, as a HandType.
    HandType getHandType() const;

    void describe(Fields& fields) override;

private:
    enum class PrefabType { Button, Arrow, Count };
    enum class State { Stay, Select, Cancel, Decided, End };
    enum class AnimIdx { Dark, Ready, OK };

    void processAwake() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void stateSelect();

    std::array<Ref<Image>, toIndex(ImageType::Count)> _images;
    std::array<Ref<Sprite>, toIndex(HandType::Count)> _handSprites;
    std::array<Ref<Sprite>, toIndex(PlayerType::Count)> _boardSprites;
    std::array<Ref<Sprite>, toIndex(PlayerType::Count)> _playtagSprites;
    std::array<Ref<SceneObject>, toIndex(PrefabType::Count)> _prefabs;
    std::array<Ref<SceneObject>, toIndex(PrefabType::Count)> _treePos;
    Ref<ButtonUI> _buttonUI;
    Ref<MenuSelectArrowUI> _arrowUI;
    PadStyle _ctrlPadStyle = PadStyle::JoyLeft;
    PadId _selfCtrlPadId = PadId::Invalid;
    int _playerNumber = 0;
    bool _leftHandFlag = true;
    FwStateSimpleController<State> _stateCtrl{State::End};
};

/// A board that shows how far the choices have come: the players, the computer players, or the controller style.
class CmnSelectProcessUI final : public FwUIBase {
public:
    enum class ImageType { Board, HandPad, Count };
    enum class BoardType { Top, Next, Count };
    enum class HandPadType { Dual, Single, Count };
    enum class TextType { Title, Status, Count };
    enum class DispType { StatusText, HandPad, Count };

    void setTopProgressUI(bool isTop) { _topUIFlag = isTop; }
    void setPlayerCount(int count);
    /// At most as many as a machine seats.
    void setCpuCount(int count);
    void setHandPadType(bool isDual);
    void setOut() { setSceneObjectActive(false); }
    void setBackboard();
    /// Shows the controller group, or else the status text.
    void setDispTree(bool isHandPad);
    void setHandPadImage(bool isDual);

    void describe(Fields& fields) override;

private:
    void processInitialize() override;
    void showCount(int count);

    std::array<Ref<Image>, toIndex(ImageType::Count)> _images;
    std::array<Ref<Sprite>, toIndex(BoardType::Count)> _boardSprites;
    std::array<Ref<Sprite>, toIndex(HandPadType::Count)> _handPadSprites;
    std::array<Ref<FwTextUIBase>, toIndex(TextType::Count)> _texts;
    std::array<Ref<SceneObject>, toIndex(DispType::Count)> _dispTree;
    bool _topUIFlag = false;
};

}  // namespace tide
