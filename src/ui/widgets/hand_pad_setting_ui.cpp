/*
 * Runs the setting in which one to four players ready themselves, each in a window of their own.
 * The screen makes the windows while it loads, waits out its entry clip, then starts them all
 * together or one by one. From then on a window steps between choosing and ready by its own
 * player's pad, while the screen polls the windows to learn when all are ready and whether a
 * cancel press belongs to one of them. Callbacks report the outcome. initScript has to come before
 * loading, because the player count picks prefabs, places and pads; startIn then begins each
 * showing.
 */
#include "ui/widgets/hand_pad_setting_ui.h"

#include "data/sound/sound_acc.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_cmn.h"
#include "data/text/labels/text_game_system.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "framework/input/fw_input_manager.h"
#include "framework/media/render/animation/fw_playable_animator.h"
#include "framework/media/text/fw_text_ui_base.h"
#include "framework/ui/fw_panel_states.h"
#include "framework/ui/fw_ui_manager.h"
#include "messages/menus/guide_messages.h"
#include "messages/popup/popup_window_request.h"
#include "ui/buttons/button_ui.h"
#include "ui/ui_input_def.h"
#include "ui/widgets/menu_widgets.h"

namespace tide {

TIDE_TYPE(HandPadSettingWindowUI);
TIDE_TYPE(HandPadSettingUI);
TIDE_TYPE(HandPadSettingIconUI);

namespace {

using FwInputDef::PadId;
using FwInputDef::PadStyle;
using Guide = AppBottomGuideUICtrlMessage;

/// The window's words: a pad held whole, a half held alone, and a half in the cruise and mini-games.
struct WindowTexts {
    // Labels, not finished strings: changeText looks the words up through localText each time it
    // runs, so the tables can stay constexpr.
    TextGameCmn title, explanation, advice;
};
constexpr WindowTexts ONE_HAND_TEXTS{TextGameCmn::OperationMethod, TextGameCmn::OperationWithBothHands,
                                     TextGameCmn::OperationWithBothHands};
constexpr WindowTexts TWO_HAND_TEXTS{TextGameCmn::HowToHold, TextGameCmn::SelectHandHoldingFishingRod,
                                     TextGameCmn::HowToHoldCaution};
constexpr WindowTexts CRUISE_TEXTS{TextGameCmn::HowToHold, TextGameCmn::SelectHandHoldingHandPad,
                                   TextGameCmn::HowToHoldCaution_001};
/// Four windows side by side leave the ready button less room.
constexpr float FOUR_PLAYER_BUTTON_SCALE = 0.9f;
// The sprite arrays, IN_ANIM_IDS and PLAYER_FIRST_POSTYPE have four entries each. The clamps
// against this number keep their indices in range, so raising it means extending those tables too.
constexpr int MaxPlayers = 4;

}  // namespace

// One player's window.

void HandPadSettingWindowUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_prefabs", _prefabs).required("_posObjects", _posObjects).required("_textUIs", _textUIs);
    fields.required("_windowImage", _windowImage).required("_windowSprites", _windowSprites);
    fields.required("_tagImage", _tagImage).required("_tagSprites", _tagSprites);
    // These two are not required, so every use of them tests for null first. _windowImage and
    // _tagImage are required and are used without a test.
    fields("_textSelectorUI", _textSelectorUI)("_windowPlayableAnimator", _windowPlayableAnimator);
    fields("_DispObject", _DispObject);
}

// Out-of-range arguments are pulled in rather than refused: player 5 of 6 becomes index 3 of 4.
// The item count set here is provisional, as startIn sets it again once the pad's style is known.
void HandPadSettingWindowUI::initScript(int playerIndex, int playerCount, bool isCancelOK) {
    _selfPlayerIndex = std::clamp(playerIndex, 0, MaxPlayers - 1);
    _playerCount = std::clamp(playerCount, 1, MaxPlayers);
    _isCancelOK = isCancelOK;
    _settingItemIndex.setIndexCount(isSingle() ? 1 : 2);
    // The cast relies on the first PadId values running in player order from 0. A lone player
    // starts on No1, which startIn may change to Handheld.
    _selfPadId = isSingle() ? PadId::No1 : static_cast<PadId>(_selfPlayerIndex);
}

void HandPadSettingWindowUI::processAwake() {
    FwAnimUIBase::processAwake();
    if (_textSelectorUI)
        _textSelectorUI->initScript({localText(TextGameSystem::Sys_Right), localText(TextGameSystem::Sys_Left)});
    _stateCtrl.registerState(State::Stay, {});
    _stateCtrl.registerState(State::Select, {this, &HandPadSettingWindowUI::stateSelect});
    _stateCtrl.registerState(State::CancelCheck, {});
    _stateCtrl.registerState(State::Decided, {this, &HandPadSettingWindowUI::stateDecided});
    _stateCtrl.registerState(State::FinalDecided, {});
    _stateCtrl.registerState(State::End, {});
}

void HandPadSettingWindowUI::processLoad() {
    FwAnimUIBase::processLoad();
    _decisionButtonUI = FwUIManager::Instance()->instantiate<ButtonUI>(_prefabs[toIndex(PrefabType::Button)],
                                                                       _posObjects[toIndex(PosObjType::Button)]);
    if (_decisionButtonUI)
        _decisionButtonUI->setSceneObjectActive(true);
    SoundAcc::loadSE({SoundSe::se_system_decide, SoundSe::se_system_cancel, SoundSe::se_system_move});
}

bool HandPadSettingWindowUI::processLoadWait() {
    // A button or selector that does not exist counts as ready; otherwise a window without one
    // would never finish loading.
    return FwAnimUIBase::processLoadWait() && (!_decisionButtonUI || _decisionButtonUI->isScriptReady()) &&
           (!_textSelectorUI || _textSelectorUI->isScriptReady());
}

void HandPadSettingWindowUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    if (_decisionButtonUI) {
        _decisionButtonUI->setButtonName(localText(TextGameSystem::Sys_Ready));
        const float scale = _playerCount == MaxPlayers ? FOUR_PLAYER_BUTTON_SCALE : 1.0f;
        _decisionButtonUI->object().setLocalScale({scale, scale, 1});
    }
    _windowImage->sprite = _windowSprites[_selfPlayerIndex];
    _tagImage->sprite = _tagSprites[_selfPlayerIndex];
    // Gives the window words before any style is known. startIn replaces them when it gets a valid
    // style.
    changeText(_playerCount > 1, false);
    setSceneObjectActive(false);
}

void HandPadSettingWindowUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

int HandPadSettingWindowUI::selfPlayer() const {
    // Worked out anew on each call, since startIn can move a lone player to another pad id.
    return FwInputManager::Player(_selfPadId).index;
}

void HandPadSettingWindowUI::changeText(bool isOneHand, bool isCruiseMiniGame) {
    // The first flag wins: when it is true, the cruise flag has no effect. startIn passes true for
    // any valid style that is not a single half.
    const WindowTexts& texts = isOneHand ? ONE_HAND_TEXTS : isCruiseMiniGame ? CRUISE_TEXTS : TWO_HAND_TEXTS;
    setText(toIndex(TextType::Title), localText(texts.title));
    setText(toIndex(TextType::Explanation), localText(texts.explanation));
    setText(toIndex(TextType::Advice), localText(texts.advice));
}

void HandPadSettingWindowUI::setText(int textType, const std::string& text) {
    if (textType < 0 || textType >= static_cast<int>(_textUIs.size()) || !_textUIs[textType])
        return;
    _textUIs[textType]->setText(text);
}

bool HandPadSettingWindowUI::isTextUIReady() const {
    return isScriptsReady(_textUIs);
}

void HandPadSettingWindowUI::setHandPadHandTex() {
    // Reads the stored style, so startIn has to set _forceHandStyle before it calls this.
    const bool isHalf = ControllerSupportUtility::isSingleHalfPadStyle(_forceHandStyle);
    for (const Ref<SceneObject>& shown : _DispObject) {
        if (shown)
            shown->setActive(isHalf);
    }
}

void HandPadSettingWindowUI::startIn(PadStyle padStyle, bool isCruiseMiniGame) {
    _forceHandStyle = padStyle;
    const bool isHalf = ControllerSupportUtility::isSingleHalfPadStyle(padStyle);
    // Only a half pad among several players gets the hand item: two items put the hand at 0 and
    // the button at 1, one item leaves the button alone at 0.
    _settingItemIndex.setIndexCount(!isSingle() && isHalf ? 2 : 1);
    if (isSingle() && padStyle == PadStyle::JoyDual)
        _selfPadId = PadId::No1;
    else if (isSingle() && padStyle == PadStyle::Handheld)
        _selfPadId = PadId::Handheld;
    if (ControllerSupportUtility::isValidCtrlPadStyle(padStyle))
        changeText(!isHalf, isCruiseMiniGame);
    setSceneObjectActive(true);
    if (_decisionButtonUI)
        _decisionButtonUI->startIn();
    setHandPadHandTex();
    // Has to look at the state before it becomes Stay below. A window shown again after an earlier
    // round is still Decided or FinalDecided, and its button would otherwise keep its pushed look.
    if (_stateCtrl.checkCurrentState(State::Decided) || _stateCtrl.checkCurrentState(State::FinalDecided)) {
        playAnimation(AnimId::DecisionBtn_Back);
        if (_decisionButtonUI)
            _decisionButtonUI->startSelect();
    }
    // With this animator the window waits in its off look with the button hidden until
    // startSelect, which matters when players take turns. Without it the button stays visible from
    // the start.
    if (_windowPlayableAnimator) {
        _windowPlayableAnimator->play(toUnderlying(WindowAnimId::Off));
        if (_decisionButtonUI)
            _decisionButtonUI->setSceneObjectActive(false);
    }
    _stateCtrl.changeState(State::Stay);
}

void HandPadSettingWindowUI::startSelect() {
    // Count minus one is the ready button: 1 with two items, 0 with one.
    jumpSettingIndex(_settingItemIndex.getIndexCount() - 1);
    // Needed besides the jump, which returns early and leaves the button untouched if the index is
    // already there.
    if (_decisionButtonUI)
        _decisionButtonUI->startSelect();
    if (_windowPlayableAnimator) {
        _windowPlayableAnimator->play(toUnderlying(WindowAnimId::On));
        if (_decisionButtonUI)
            _decisionButtonUI->setSceneObjectActive(true);
    }
    _stateCtrl.changeState(State::Select);
}

void HandPadSettingWindowUI::jumpSettingIndex(int itemIndex) {
    // Wraps before comparing: with two items, a step down from the button asks for 2 and gets 0,
    // the hand. With one item every step lands on 0 again, so nothing loses or regains its focus.
    const int target = _settingItemIndex.calcIndex(itemIndex);
    const int current = _settingItemIndex.getIndex();
    if (target == current)
        return;
    // Asks about the old item, so it must run before jumpTo; the same test after it asks about the
    // new one.
    if (isOnButtonItem()) {
        if (_decisionButtonUI)
            _decisionButtonUI->startOff();
    } else if (_textSelectorUI) {
        _textSelectorUI->removeFocus();
    }
    _settingItemIndex.jumpTo(target);
    if (isOnButtonItem()) {
        if (_decisionButtonUI)
            _decisionButtonUI->startSelect();
    } else if (_textSelectorUI) {
        _textSelectorUI->focus();
    }
}

void HandPadSettingWindowUI::stateSelect() {
    using namespace UIInputDef;
    const int player = selfPlayer();
    if (isDecide(player)) {
        // Deciding on the hand item does nothing, and the return also drops any direction pressed
        // in the same frame.
        if (!isOnButtonItem())
            return;
        playAnimation(AnimId::DecisionBtn_Push);
        if (_decisionButtonUI)
            _decisionButtonUI->startPush();
        _stateCtrl.changeState(State::Decided);
        return;
    }
    // One move at most per frame, with up and down tried before left and right. Left and right
    // change the hand only while the hand item has the focus.
    if (isSelectUp(false, player))
        nextSettingIndex(-1);
    else if (isSelectDown(false, player))
        nextSettingIndex(+1);
    else if (!isOnButtonItem() && _textSelectorUI && isSelectLeft(false, player))
        _textSelectorUI->selectNextItem(-1);
    else if (!isOnButtonItem() && _textSelectorUI && isSelectRight(false, player))
        _textSelectorUI->selectNextItem(+1);
}

bool HandPadSettingWindowUI::isStepBackPressed() const {
    // Covers the window having updated before the screen: its state is already Select again, yet
    // the press must still count as used. The starting value of -1 matches no frame.
    if (_steppedBackFrame == Time::frameCount())
        return true;
    // Covers the opposite order, where the screen asks while the window is still Decided. Where
    // cancelling is not allowed, as when players take turns, the press is left to the screen.
    if (!_isCancelOK || !_stateCtrl.checkCurrentState(State::Decided))
        return false;
    const auto input = FwInputManager::Instance();
    using FwInputDef::Button;
    const Button back = isSingle() ? Button::B : Button::B | Button::Down;
    return input && input->isPushed(selfPlayer(), back);
}

void HandPadSettingWindowUI::stateDecided() {
    if (!isStepBackPressed())
        return;
    // Recorded before the state changes, so a later isStepBackPressed in this frame still answers
    // true.
    _steppedBackFrame = Time::frameCount();
    playAnimation(AnimId::DecisionBtn_Back);
    SoundAcc::playSE(SoundSe::se_system_cancel);
    if (_decisionButtonUI) {
        _decisionButtonUI->cancelPush();
        _decisionButtonUI->startSelect();
    }
    _stateCtrl.changeState(State::Select);
}

bool HandPadSettingWindowUI::isSettingDecided() const {
    // Holds back until the push clip ends. During that clip a player who may cancel can still step
    // back, and the screen does not yet count them as ready.
    return _stateCtrl.checkCurrentState(State::Decided) && !isPlayingAnimation();
}

int HandPadSettingWindowUI::getHandIndex() const {
    return _textSelectorUI ? _textSelectorUI->getSelectIndex() : 0;
}

void HandPadSettingWindowUI::startCancelCheck() {
    // Only a window being chosen in is paused; one that is ready or still waiting its turn keeps
    // its state, and endCancelCheck likewise wakes only the paused ones.
    if (_stateCtrl.checkCurrentState(State::Select))
        _stateCtrl.changeState(State::CancelCheck);
}

void HandPadSettingWindowUI::endCancelCheck() {
    if (_stateCtrl.checkCurrentState(State::CancelCheck))
        _stateCtrl.changeState(State::Select);
}

void HandPadSettingWindowUI::finalDecided() {
    // This state has no handler, so from here on the player can no longer take back their ready.
    _stateCtrl.changeState(State::FinalDecided);
}

void HandPadSettingWindowUI::startOut() {
    _stateCtrl.changeState(State::End);
    setSceneObjectActive(false);
}

// The whole setting.

void HandPadSettingUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_prefabs", _prefabs).required("_posObjects", _posObjects);
}

void HandPadSettingUI::initScript(int playerCount, bool isInOrder, Action callbackCanceled,
                                  DecidedCallback callbackTempDecided, DecidedCallback callbackFinalDecided) {
    initScript(playerCount, isInOrder, std::move(callbackCanceled), std::move(callbackTempDecided),
               std::move(callbackFinalDecided), JoySelectMode::Arcade);
}

void HandPadSettingUI::initScript(int playerCount, bool isInOrder, Action callbackCanceled,
                                  DecidedCallback callbackTempDecided, DecidedCallback callbackFinalDecided,
                                  JoySelectMode modeType) {
    _playerCount = std::clamp(playerCount, 1, MaxPlayers);
    _isInOrder = isInOrder;
    _callbackCanceled = std::move(callbackCanceled);
    _callbackTempDecided = std::move(callbackTempDecided);
    _callbackFinalDecided = std::move(callbackFinalDecided);
    _modeType = modeType;
    _orderIndex.setIndexCount(_playerCount);
}

void HandPadSettingUI::processAwake() {
    FwAnimUIBase::processAwake();
    _stateCtrl.registerState(State::In, {this, &HandPadSettingUI::stateIn});
    _stateCtrl.registerState(State::Setting, {this, &HandPadSettingUI::stateSetting});
    _stateCtrl.registerState(State::CancelCheck, {this, &HandPadSettingUI::stateCancelCheck});
    _stateCtrl.registerState(State::SettingFinalDecided, {});
    registerStateAfterClipThenHide(*this, _stateCtrl, State::Out, State::End);
    _stateCtrl.registerState(State::End, {});
}

void HandPadSettingUI::processLoad() {
    FwAnimUIBase::processLoad();
    const auto prefab = _playerCount > 1 ? PrefabType::SettingWindowMulti : PrefabType::SettingWindowSingle;
    for (int player = 0; player < _playerCount; ++player) {
        // The places lie in one run grouped by player count. For three players the group starts at
        // 3, so player 2 gets 5, which is Multi3_Player2.
        const int place = PLAYER_FIRST_POSTYPE[_playerCount - 1] + player;
        const Ref<HandPadSettingWindowUI> window =
            FwUIManager::Instance()->instantiate<HandPadSettingWindowUI>(_prefabs[toIndex(prefab)], _posObjects[place]);
        // A window that could not be made is left out, so the list can be shorter than
        // _playerCount; later code goes by the list's size.
        if (!window)
            continue;
        window->setSceneObjectActive(true);
        // Players who take turns cannot take back their ready, because the next player's turn has
        // already begun.
        window->initScript(player, _playerCount, !_isInOrder);
        _handPadSettingWindowUIs.push_back(window);
    }
    SoundAcc::loadSE({SoundSe::se_system_cancel});
}

bool HandPadSettingUI::processLoadWait() {
    return FwAnimUIBase::processLoadWait() && isScriptsReady(_handPadSettingWindowUIs);
}

void HandPadSettingUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

void HandPadSettingUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void HandPadSettingUI::startIn(PadStyle padStyle, bool isCruiseMiniGame) {
    setSceneObjectActive(true);
    playAnimation(IN_ANIM_IDS[_playerCount - 1]);
    // Puts the turn back to the first player, as the screen may be shown more than once.
    _orderIndex.min();
    _stateCtrl.changeState(State::In);
    for (const auto& window : _handPadSettingWindowUIs)
        window->startIn(padStyle, isCruiseMiniGame);
    Guide(Guide::TargetType::Common, Guide::CtrlType::In).send();
}

void HandPadSettingUI::startOut() {
    playAnimation(AnimId::Out);
    _stateCtrl.changeState(State::Out);
    Guide::sendMsg_setupOut();
}

bool HandPadSettingUI::isAllSettingDecided() const {
    // Without the test for empty, all_of would be true for no windows and the setting would finish
    // by itself.
    return !_handPadSettingWindowUIs.empty() &&
           std::ranges::all_of(_handPadSettingWindowUIs, [](const auto& window) { return window->isSettingDecided(); });
}

void HandPadSettingUI::stateIn() {
    // No window accepts input until the entry clip has played.
    if (isPlayingAnimation())
        return;
    _stateCtrl.changeState(State::Setting);
    if (_isInOrder && !_handPadSettingWindowUIs.empty()) {
        _handPadSettingWindowUIs.front()->startSelect();
        return;
    }
    for (const auto& window : _handPadSettingWindowUIs)
        window->startSelect();
}

bool HandPadSettingUI::isCancelPressed() const {
    // A press that takes back one player's ready is that player's, not a wish to give up the whole setting.
    return UIInputDef::isCancel() && std::ranges::none_of(_handPadSettingWindowUIs, [](const auto& window) {
               return window->isStepBackPressed();
           });
}

void HandPadSettingUI::stateSetting() {
    // Checked before cancel, so once everyone is ready a cancel press in the same frame no longer
    // opens the question.
    if (isAllSettingDecided()) {
        for (const auto& window : _handPadSettingWindowUIs)
            window->finalDecided();
        _stateCtrl.changeState(State::SettingFinalDecided);
        // Calls a local copy, which stays alive even if the callback runs initScript and replaces
        // the member.
        const DecidedCallback callback = _callbackFinalDecided;
        callback(HandPadSettingResult{});
        return;
    }
    if (isCancelPressed()) {
        startCancelCheck();
        return;
    }
    const int current = _orderIndex.getIndex();
    // The last player is excluded, as their ready completes the setting above. With three windows
    // only turns 0 and 1 pass on, so the index after next() stays within the list.
    if (_isInOrder && current < static_cast<int>(_handPadSettingWindowUIs.size()) - 1 &&
        _handPadSettingWindowUIs[current]->isSettingDecided()) {
        const DecidedCallback callback = _callbackTempDecided;
        callback(HandPadSettingResult{});
        _orderIndex.next();
        _handPadSettingWindowUIs[_orderIndex.getIndex()]->startSelect();
    }
}

void HandPadSettingUI::startCancelCheck() {
    Popups::PopupTextContentParam question(localText(TextGameSystem::Sys_Confirm),
                                           DataTableTextManager::getDataText("Ui_HandPadSetting_Quit"), false);
    question.setupButton_Yes();
    question.setupButton_No();
    // Starts on No, so pressing decide again by reflex does not throw the setting away.
    question.setFirstSelectedButtonType(Popups::ButtonType::No);
    // With no window to ask in, the press is not taken: the setting goes on.
    _popupResult = AppPopupWindowRequest::sendMsg_open(question);
    if (!_popupResult)
        return;
    SoundAcc::playSE(SoundSe::se_system_cancel);
    for (const auto& window : _handPadSettingWindowUIs)
        window->startCancelCheck();
    Guide::sendMsg_setupOut();
    _stateCtrl.changeState(State::CancelCheck);
}

void HandPadSettingUI::stateCancelCheck() {
    if (!_popupResult || _popupResult->getPopupStatus() != Popups::PopupStatus::Ended)
        return;
    // Takes the result out of the member as it reads it. After a Yes the state stays CancelCheck,
    // and the empty pointer makes later frames return early, so the callback runs once.
    const bool isGivenUp = std::exchange(_popupResult, nullptr)->getDecidedButton() == Popups::ButtonType::Yes;
    if (isGivenUp) {
        const Action callback = _callbackCanceled;
        callback();
        return;
    }
    // Any answer but Yes resumes the setting, with each player's item and ready kept.
    for (const auto& window : _handPadSettingWindowUIs)
        window->endCancelCheck();
    _stateCtrl.changeState(State::Setting);
    Guide(Guide::TargetType::Common, Guide::CtrlType::In).send();
}

// The badge.

void HandPadSettingIconUI::describe(Fields& fields) {
    ShownPanelUI::describe(fields);
    fields.required("_boardImage", _boardImage).required("_boardSprites", _boardSprites);
    fields.required("_playerImage", _playerImage).required("_playerSprites", _playerSprites);
    fields("_gripImage", _gripImage)("_gripSprites", _gripSprites)("_handImage", _handImage);
}

void HandPadSettingIconUI::processInitialize() {
    ShownPanelUI::processInitialize();
    if (_gripImage)
        _gripImage->getSceneObject()->setActive(false);
}

void HandPadSettingIconUI::startIn(int playerIndex) {
    // Keeps the index within the four sprites: -1 shows the first player's badge, 7 the fourth's.
    const int player = std::clamp(playerIndex, 0, MaxPlayers - 1);
    ShownPanelUI::startIn();
    _boardImage->sprite = _boardSprites[player];
    _playerImage->sprite = _playerSprites[player];
}

}  // namespace tide
