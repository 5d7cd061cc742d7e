/*
 * Lets players choose a controller style and a grip, and shows the progress of such choices. The
 * choice buttons swap their sprites and texts by an index. PlayerSelectHandPadUI makes its buttons
 * while loading, then goes through In, Selecting, Out and End and keeps the answer in _result and
 * _supportType. CmnSelectGripPlayerUI does the same job for one player on that player's own pad,
 * ending in Decided or Cancel. CmnSelectProcessUI reads no input and only shows a count or a
 * controller picture.
 */
#include "ui/widgets/select_widgets.h"

#include "data/app_def.h"
#include "data/sound/sound_acc.h"
#include "data/text/data_table_text_manager.h"
#include "engine/ui/image.h"
#include "framework/input/fw_input_manager.h"
#include "framework/media/text/fw_text_ui_base.h"
#include "framework/ui/fw_ui_manager.h"
#include "ui/buttons/button_ui_selector.h"
#include "ui/cursor/menu_select_arrow_ui.h"
#include "ui/ui_def.h"
#include "ui/ui_input_def.h"

namespace tide {

TIDE_TYPE(BackgroundUI);
TIDE_TYPE(CmnSelectButtonUI);
TIDE_TYPE(PlayerSelectButtonUI);
TIDE_TYPE(PlayerSelectButtonHandPadUI);
TIDE_TYPE(PlayerSelectHandPadUI);
TIDE_TYPE(CmnSelectProcessUI);
TIDE_TYPE(CmnSelectGripPlayerUI);

namespace {

/// Player 1 chooses the controller style for everyone.
constexpr int FirstPlayer = 0;

}  // namespace

// The choice buttons.

void CmnSelectButtonUI::describe(Fields& fields) {
    CursorButtonUI::describe(fields);
    fields("_btnImages", _btnImages)("_sprites", _sprites);
}

void CmnSelectButtonUI::setButtonType(ButtonType type) {
    // The type indexes both _sprites and TxtIDTbl, so Count is refused. A button without images
    // returns here too, and its name is then left alone.
    if (_btnImages.empty() || type >= ButtonType::Count)
        return;
    for (const Ref<Image>& image : _btnImages)
        image->sprite = _sprites[toIndex(type)];
    setButtonName(DataTableTextManager::getDataText(TxtIDTbl[toIndex(type)]));
}

void PlayerSelectButtonUI::describe(Fields& fields) {
    CursorButtonUI::describe(fields);
    fields("_decoFishImages", _decoFishImages)("_decoFishSprites", _decoFishSprites);
}

void PlayerSelectButtonUI::setupButton(int playerCount) {
    // The count itself is the index, so 2 picks the third sprite. A count outside the list leaves
    // the old sprites in place.
    if (playerCount < 0 || playerCount >= static_cast<int>(_decoFishSprites.size()))
        return;
    for (const Ref<Image>& image : _decoFishImages)
        image->sprite = _decoFishSprites[playerCount];
}

void PlayerSelectButtonHandPadUI::describe(Fields& fields) {
    CursorButtonUI::describe(fields);
    fields("_ctrlImages", _ctrlImages)("_ctrlSprites", _ctrlSprites)("_textUIs", _textUIs);
}

void PlayerSelectButtonHandPadUI::setCtrlType(SprIdx index) {
    if (_ctrlImages.empty() || index >= SprIdx::Count)
        return;
    // Stored before the sprite test, so it holds the type last asked for even where that type has
    // no sprite and the look stays.
    _sprIdx = index;
    if (!_ctrlSprites[toIndex(index)])
        return;
    for (const Ref<Image>& image : _ctrlImages)
        image->sprite = _ctrlSprites[toIndex(index)];
    for (const Ref<FwTextUIBase>& text : _textUIs)
        text->setText(localText(TextTbl[toIndex(index)]));
}

// The controller-style choice.

void PlayerSelectHandPadUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_prefabs", _prefabs).required("_posObjects", _posObjects).required("_textUIs", _textUIs);
    fields.required("_buttonUISelector", _buttonUISelector)("_explanNode", _explanNode);
    fields("_handPadSettingObjs", _handPadSettingObjs)("_posHandPad", _posHandPad);
}

void PlayerSelectHandPadUI::processLoad() {
    FwAnimUIBase::processLoad();
    // One look for each button, in the order of _buttonUIs. They only serve until startIn, where
    // changeContent sets the looks for the mode in play.
    constexpr std::array FIRST_LOOKS{PlayerSelectButtonHandPadUI::SprIdx::Single,
                                     PlayerSelectButtonHandPadUI::SprIdx::Dual};
    for (size_t i = 0; i < _buttonUIs.size(); ++i) {
        _buttonUIs[i] = FwUIManager::Instance()->instantiate<PlayerSelectButtonHandPadUI>(
            _prefabs[toIndex(PrefabType::PlayerSelectButton)], _posObjects[i]);
        if (_buttonUIs[i]) {
            _buttonUIs[i]->setSceneObjectActive(true);
            _buttonUIs[i]->setCtrlType(FIRST_LOOKS[i]);
        }
    }
    SoundAcc::loadSE({SoundSe::se_system_cancel});
}

bool PlayerSelectHandPadUI::processLoadWait() {
    // processInitialize hands the buttons to the selector, so they have to be ready before it
    // runs.
    return FwAnimUIBase::processLoadWait() && isScriptsReady(_buttonUIs);
}

void PlayerSelectHandPadUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
    _textUIs[toIndex(TextType::Title)]->setText(localText(TextGameCmn::SelectHowToHoldHandPad));
    _textUIs[toIndex(TextType::Explanation)]->setText(localText(TextGameCmn::NotChangeHowToHoldGame));
    _buttonUISelector->registerButton({_buttonUIs.begin(), _buttonUIs.end()});
    // The selector reports to these two members. A selection is passed on to the caller's
    // callback, while a click is checked against the state and then decided here.
    _buttonUISelector->initScript({this, &PlayerSelectHandPadUI::callbackSelected},
                                  {this, &PlayerSelectHandPadUI::callbackClicked});
}

void PlayerSelectHandPadUI::setCallbacks(Action canceled, Callback<void(int)> selected, Action decided) {
    _callbackCanceled = std::move(canceled);
    _callbackSelected = std::move(selected);
    _callbackDecided = std::move(decided);
}

void PlayerSelectHandPadUI::startIn(bool isMultiPlay) {
    _MultiPlayFlag = isMultiPlay;
    // Only a panel that has gone out fully may start, so a call during In, Selecting or Out
    // neither restarts the clip nor clears the result.
    if (_state != State::End)
        return;
    setSceneObjectActive(true);
    // Done before the entrance clip starts, so the buttons come in with the looks of the right
    // mode.
    changeContent();
    playAnimation(AnimIdx::In);
    _state = State::In;
    _buttonUISelector->startAllButtonIn(0);
    _result = ResultType::None;
    // Dual stands as the answer unless decide finds the first button chosen.
    _supportType = SupportType::Dual;
}

void PlayerSelectHandPadUI::changeContent() {
    using SprIdx = PlayerSelectButtonHandPadUI::SprIdx;
    // Both buttons are needed; if either could not be made, the explanation is left as it was as
    // well.
    if (!_buttonUIs[0] || !_buttonUIs[1])
        return;
    // Only the first button depends on the mode: Single for several players, Handheld for one.
    // decide has to read button 0 by the same rule.
    _buttonUIs[0]->setCtrlType(_MultiPlayFlag ? SprIdx::Single : SprIdx::Handheld);
    _buttonUIs[1]->setCtrlType(SprIdx::Dual);
    _textUIs[toIndex(TextType::Explanation)]->setSceneObjectActive(_MultiPlayFlag);
    if (_explanNode)
        _explanNode->setActive(_MultiPlayFlag);
}

void PlayerSelectHandPadUI::startOut() {
    // A second call would start the exit clip again and put off End.
    if (_state == State::Out || _state == State::End)
        return;
    playAnimation(AnimIdx::Out);
    _state = State::Out;
}

void PlayerSelectHandPadUI::decide() {
    _result = ResultType::Decide;
    // Button 0 means JoySide for several players and Handheld for one. Button 1 needs no branch,
    // because startIn has already set Dual.
    if (_buttonUISelector->getCurrentSelectIndex() == 0)
        _supportType = _MultiPlayFlag ? SupportType::JoySide : SupportType::Handheld;
    _buttonUISelector->decideButton();
    startOut();
}

void PlayerSelectHandPadUI::callbackSelected(int index) {
    _callbackSelected(index);
}

void PlayerSelectHandPadUI::callbackClicked(int index) {
    // Clicks come from the selector and not through the switch in processUpdate, so they need
    // their own test. One that arrives during the entrance or exit is dropped.
    if (_state != State::Selecting)
        return;
    // decide reads the selector's current index, so the clicked button has to become the current
    // one first.
    _buttonUISelector->selectButton(index, false);
    decide();
}

void PlayerSelectHandPadUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    using namespace UIInputDef;
    switch (_state) {
        case State::In:
            // The pad is not read until the entrance has ended, so an early press cannot decide
            // anything.
            if (!isPlayingAnimation())
                _state = State::Selecting;
            break;
        case State::Selecting:
            // One action a frame, with movement before cancel and cancel before decide: left and
            // decide pressed together only move the choice.
            if (isSelectLeft(false, FirstPlayer)) {
                _buttonUISelector->selectPrevButton();
            } else if (isSelectRight(false, FirstPlayer)) {
                _buttonUISelector->selectNextButton();
            } else if (isCancel(FirstPlayer)) {
                SoundAcc::playSE(SoundSe::se_system_cancel);
                _result = ResultType::Cancel;
                startOut();
            } else if (isDecide(FirstPlayer)) {
                decide();
            }
            break;
        case State::Out:
            // End comes only after the exit clip, and startIn refuses to work before it.
            if (!isPlayingAnimation())
                _state = State::End;
            break;
        default: break;
    }
}

// One player's grip.

void CmnSelectGripPlayerUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_images", _images).required("_handSprites", _handSprites);
    fields.required("_boardSprites", _boardSprites).required("_playtagSprites", _playtagSprites);
    fields.required("_prefabs", _prefabs).required("_treePos", _treePos);
}

void CmnSelectGripPlayerUI::processAwake() {
    FwAnimUIBase::processAwake();
    // Cancel and Decided get no handler here, so once either is reached no more input is read
    // until startSelect is called again.
    _stateCtrl.registerState(State::Select, {this, &CmnSelectGripPlayerUI::stateSelect});
}

void CmnSelectGripPlayerUI::processLoad() {
    FwAnimUIBase::processLoad();
    FwUIManager& ui = *FwUIManager::Instance();
    _buttonUI = ui.instantiate<ButtonUI>(_prefabs[toIndex(PrefabType::Button)], _treePos[toIndex(PrefabType::Button)]);
    if (_buttonUI)
        _buttonUI->setSceneObjectActive(true);
    _arrowUI =
        ui.instantiate<MenuSelectArrowUI>(_prefabs[toIndex(PrefabType::Arrow)], _treePos[toIndex(PrefabType::Arrow)]);
    if (_arrowUI)
        _arrowUI->setSceneObjectActive(true);
    SoundAcc::loadSE({SoundSe::se_system_cancel, SoundSe::se_system_move});
}

bool CmnSelectGripPlayerUI::processLoadWait() {
    // A piece that could not be made counts as ready, or loading would wait for it for ever.
    return FwAnimUIBase::processLoadWait() && (!_buttonUI || _buttonUI->isScriptReady()) &&
           (!_arrowUI || _arrowUI->isScriptReady());
}

void CmnSelectGripPlayerUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    if (_buttonUI)
        _buttonUI->setButtonName(UIDef::getDataBaseText(toUnderlying(TextGameSystem::Sys_Ready)));
}

void CmnSelectGripPlayerUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void CmnSelectGripPlayerUI::setPlayerNumber(int playerNumber) {
    // The number indexes the board and tag sprites and also becomes the pad's id, so it is held
    // between 0 and Count - 1: -1 becomes 0, and Count becomes Count - 1.
    _playerNumber = std::clamp(playerNumber, 0, static_cast<int>(PlayerType::Count) - 1);
    // Each player's choice follows that player's own pad.
    _selfCtrlPadId = static_cast<PadId>(_playerNumber);
}

void CmnSelectGripPlayerUI::initButton() {
    playAnimation(AnimIdx::Dark);
    // Comes before changeGripSprite, which picks its picture by the pad style found here.
    checkHandPad();
    changeGripSprite();
    setPlayerSprite();
    dispArrow(false);
}

void CmnSelectGripPlayerUI::checkHandPad() {
    const auto input = FwInputManager::Instance();
    if (!input)
        return;
    const PadStyle style = input->getPadStyle(_selfCtrlPadId);
    // Only a single half counts. With another style, _ctrlPadStyle keeps its value, and
    // getHandType goes on with that.
    if (ControllerSupportUtility::isSingleHalfPadStyle(style) && style != _ctrlPadStyle)
        _ctrlPadStyle = style;
}

CmnSelectGripPlayerUI::HandType CmnSelectGripPlayerUI::getHandType() const {
    // The pad gives 0 or 2 and the hand adds 0 or 1: JoyLeft in the left hand is 0, in the right
    // hand 1, and another half in the right hand is 2 + 1 = 3. HandType and _handSprites have to
    // keep this order.
    return static_cast<HandType>((_ctrlPadStyle == PadStyle::JoyLeft ? 0 : 2) + (_leftHandFlag ? 0 : 1));
}

void CmnSelectGripPlayerUI::changeGripSprite() {
    _images[toIndex(ImageType::Grip)]->sprite = _handSprites[toIndex(getHandType())];
}

void CmnSelectGripPlayerUI::setPlayerSprite() {
    _images[toIndex(ImageType::Board)]->sprite = _boardSprites[_playerNumber];
    _images[toIndex(ImageType::PlayTag)]->sprite = _playtagSprites[_playerNumber];
}

void CmnSelectGripPlayerUI::dispArrow(bool isShown) {
    if (!_arrowUI)
        return;
    if (isShown)
        _arrowUI->startIn(MenuSelectArrowUI::ButtonSetType::None);
    else
        _arrowUI->startOut();
}

void CmnSelectGripPlayerUI::startSelect() {
    // The player number may have been set since initButton, so the sprites are put on again.
    setPlayerSprite();
    playAnimation(AnimIdx::Ready);
    dispArrow(true);
    _stateCtrl.changeState(State::Select);
}

// Works in steps. Step 0 waits for the Ready clip and brings the button in, step 1 reads this
// player's pad, and the last waits for the button's push to finish before it moves to Decided.
void CmnSelectGripPlayerUI::stateSelect() {
    using namespace UIInputDef;
    switch (_stateCtrl.getStateStep()) {
        case 0:
            if (isPlayingAnimation())
                return;
            if (_buttonUI) {
                _buttonUI->startIn(0, true);
                _buttonUI->startSelect();
            }
            _stateCtrl.nextStep();
            break;
        case 1:
            if (UIInputDef::isDecide(_playerNumber)) {
                if (_buttonUI)
                    _buttonUI->startPush();
                _stateCtrl.nextStep();
            } else if (UIInputDef::isCancel(_playerNumber)) {
                SoundAcc::playSE(SoundSe::se_system_cancel);
                _stateCtrl.changeState(State::Cancel);
            } else if (isSelectLeft(false, _playerNumber) || isSelectRight(false, _playerNumber)) {
                // There are only two hands, so left and right do the same thing and each press
                // swaps them.
                _leftHandFlag = !_leftHandFlag;
                changeGripSprite();
                SoundAcc::playSE(SoundSe::se_system_move);
            }
            break;
        default:
            // Lets the push be seen before the button is hidden. Without a button there is nothing
            // to wait for, and the step goes straight on.
            if (_buttonUI && !_buttonUI->isPushStay())
                return;
            if (_buttonUI)
                _buttonUI->setSceneObjectActive(false);
            dispArrow(false);
            playAnimation(AnimIdx::OK);
            _stateCtrl.changeState(State::Decided);
            break;
    }
}

// The progress board.

void CmnSelectProcessUI::describe(Fields& fields) {
    FwUIBase::describe(fields);
    fields.required("_images", _images).required("_boardSprites", _boardSprites);
    fields.required("_handPadSprites", _handPadSprites).required("_texts", _texts).required("_dispTree", _dispTree);
}

void CmnSelectProcessUI::processInitialize() {
    FwUIBase::processInitialize();
    setSceneObjectActive(false);
}

void CmnSelectProcessUI::setBackboard() {
    // Chosen again at each showing, so a change of _topUIFlag takes effect the next time a count
    // or style is set.
    _images[toIndex(ImageType::Board)]->sprite = _boardSprites[toIndex(_topUIFlag ? BoardType::Top : BoardType::Next)];
}

// Sets both branches in one call, so the count and the controller picture replace each other.
void CmnSelectProcessUI::setDispTree(bool isHandPad) {
    _dispTree[toIndex(DispType::StatusText)]->setActive(!isHandPad);
    _dispTree[toIndex(DispType::HandPad)]->setActive(isHandPad);
}

void CmnSelectProcessUI::setHandPadImage(bool isDual) {
    _images[toIndex(ImageType::HandPad)]->sprite =
        _handPadSprites[toIndex(isDual ? HandPadType::Dual : HandPadType::Single)];
}

void CmnSelectProcessUI::showCount(int count) {
    // A count that comes before the script is ready is dropped and not kept, so the caller has to
    // set it again later.
    if (!isScriptReady())
        return;
    setSceneObjectActive(true);
    setBackboard();
    setDispTree(false);
    _texts[toIndex(TextType::Status)]->setText(std::to_string(count));
}

void CmnSelectProcessUI::setPlayerCount(int count) {
    showCount(count);
}

void CmnSelectProcessUI::setCpuCount(int count) {
    // Held between 0 and PlayerNumberMax, so -1 shows as 0. setPlayerCount passes its number on as
    // it is.
    showCount(std::clamp(count, 0, AppDef::PlayerNumberMax));
}

void CmnSelectProcessUI::setHandPadType(bool isDual) {
    // As with showCount, a call before the script is ready is lost.
    if (!isScriptReady())
        return;
    setSceneObjectActive(true);
    setBackboard();
    setDispTree(true);
    setHandPadImage(isDual);
}

}  // namespace tide
