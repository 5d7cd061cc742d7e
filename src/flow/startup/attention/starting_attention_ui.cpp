/*
 * Plays the attention screen on three levels: the root makes the window and the line of text, and
 * the window makes the pages and walks through them. A page asks for a line with
 * AppAttentionUICtrlMessage; the root shows the words, plays any voice and answers with
 * AppAttentionUIStateMessage when the line is over. After the last page the window changes state,
 * which the root notices in its own update. Children are made in processLoad and waited for in
 * processLoadWait, so they are ready before anything starts.
 */
#include "flow/startup/attention/starting_attention_ui.h"

#include "data/sound/voice_priority_player.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_starting.h"
#include "engine/scene/scene_object.h"
#include "flow/startup/attention_messages.h"
#include "framework/media/text/fw_text_ui_base.h"
#include "framework/ui/fw_panel_states.h"
#include "framework/ui/fw_ui_manager.h"
#include "messages/menus/guide_messages.h"
#include "ui/ui_input_def.h"

namespace tide {

TIDE_TYPE(StartingAttentionWindowUI);
TIDE_TYPE(StartingAttentionTextUI);
TIDE_TYPE(StartingAttentionUI);

// A page.

void StartingAttentionContentUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields("_textUIs", _textUIs);
}

bool StartingAttentionContentUI::processLoadWait() {
    return FwAnimUIBase::processLoadWait() && isScriptsReady(_textUIs);
}

void StartingAttentionContentUI::processAwake() {
    FwAnimUIBase::processAwake();
    // The step is read afresh on each update, so a nextStep() from the page or from the root's
    // answer chooses the branch of the next call.
    _stateCtrl.registerState(State::Content, {this, [this] { stateContent(_stateCtrl.getStateStep()); }});
    listen(&StartingAttentionContentUI::callbackAttentionUIState);
}

void StartingAttentionContentUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
    const std::span<const TextGameStarting> labels = textLabels();
    // Labels go to the slots by index and stop at the shorter list: six labels over four slots
    // write four.
    for (size_t i = 0; i < labels.size() && i < _textUIs.size(); ++i) {
        if (_textUIs[i])
            _textUIs[i]->setText(localText(labels[i]));
    }
}

void StartingAttentionContentUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void StartingAttentionContentUI::startIn() {
    setSceneObjectActive(true);
    _stateCtrl.changeState(State::Content);
}

void StartingAttentionContentUI::startOut() {
    _stateCtrl.changeState(State::End);
    setSceneObjectActive(false);
}

// The step moves on when the line is over, and the wait then holds back the page's next action. A
// skipped line sets 0, so the page can act without a pause.
void StartingAttentionContentUI::waitAfterLine(bool isSkip) {
    nextStep();
    setWait(isSkip ? 0 : DEFAULT_WAIT_TIME);
}

void StartingAttentionContentUI::callbackAttentionUIState(AppAttentionUIStateMessage& message) {
    if (message.getState() == AppAttentionUIStateMessage::State::AttentionVoiceEnded)
        callbackVoiceEnded(message.isSkip());
}

// The window.

void StartingAttentionWindowUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_prefabs", _prefabs);
    fields.required("_posObjects", _posObjects);
}

void StartingAttentionWindowUI::processAwake() {
    FwAnimUIBase::processAwake();
    registerStateAfterClip(*this, _stateCtrl, State::In, State::Stay);
    _stateCtrl.registerState(State::Stay, {this, &StartingAttentionWindowUI::stateStay});
}

void StartingAttentionWindowUI::processLoad() {
    FwAnimUIBase::processLoad();
    // Prefab order becomes page order, since both arrays share the index. The pages all hang at
    // one position, so the window has to hide one before it starts the next.
    for (size_t page = 0; page < _prefabs.size(); ++page)
        _contentUIs[page] =
            FwUIManager::Instance()->instantiate<StartingAttentionContentUI>(_prefabs[page], _posObjects[0]);
    _contentIndex.setIndexCount(toIndex(ContentType::Count));
}

bool StartingAttentionWindowUI::processLoadWait() {
    return FwAnimUIBase::processLoadWait() && isScriptsReady(_contentUIs);
}

void StartingAttentionWindowUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

void StartingAttentionWindowUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void StartingAttentionWindowUI::startIn() {
    setSceneObjectActive(true);
    playAnimation(AnimId::In);
    _stateCtrl.changeState(State::In);
    _contentIndex.setIndex(0);
    // The first page starts along with the opening clip, but the window looks at pages and presses
    // only from Stay on.
    if (const Ref<StartingAttentionContentUI>& first = _contentUIs[0])
        first->startIn();
}

void StartingAttentionWindowUI::startOut() {
    _stateCtrl.changeState(State::End);
    setSceneObjectActive(false);
}

void StartingAttentionWindowUI::stateStay() {
    // This copy keeps the old page at hand after next() has moved the index, so startOut still
    // reaches it.
    const Ref<StartingAttentionContentUI> current = _contentUIs[_contentIndex.getIndex()];
    // A page that could not be made has nothing to show.
    if (!current || current->isContentEnd()) {
        // On the last page next() returns false and startOut is not called, so that page is not
        // hidden here when the window changes to AllContentEnd.
        if (!_contentIndex.next()) {
            _stateCtrl.changeState(State::AllContentEnd);
            return;
        }
        if (current)
            current->startOut();
        if (const Ref<StartingAttentionContentUI>& next = _contentUIs[_contentIndex.getIndex()])
            next->startIn();
    } else if (UIInputDef::isDecide()) {
        // The root looks for a press on its own: while a line is being read it cuts the line
        // short, and the window tells the page to skip.
        SoundAcc::playSE(SoundSe::se_system_decide);
        current->skip();
    }
}

// The line.

void StartingAttentionTextUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_textUIs", _textUIs);
}

void StartingAttentionTextUI::processAwake() {
    FwAnimUIBase::processAwake();
    registerStateAfterClip(*this, _stateCtrl, State::In, State::Stay);
    _stateCtrl.registerState(State::Changing, {this, &StartingAttentionTextUI::stateChanging});
}

bool StartingAttentionTextUI::processLoadWait() {
    return FwAnimUIBase::processLoadWait() && isScriptsReady(_textUIs);
}

void StartingAttentionTextUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    _textUIs[0]->setText("");
    setSceneObjectActive(false);
}

void StartingAttentionTextUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void StartingAttentionTextUI::startIn() {
    setSceneObjectActive(true);
    playAnimation(AnimId::In);
    _stateCtrl.changeState(State::In);
}

void StartingAttentionTextUI::startOut() {
    _stateCtrl.changeState(State::End);
    setSceneObjectActive(false);
}

// The new words wait in dispText until the old ones have gone out. An empty text changes neither
// words nor state, so the old line stays as it was.
void StartingAttentionTextUI::changeText(const std::string& text) {
    if (text.empty())
        return;
    playAnimation(AnimId::ChangeOut);
    _timeWaiter.setWaitTime(STAY_TIME);
    dispText = text;
    _stateCtrl.changeState(State::Changing);
}

void StartingAttentionTextUI::stateChanging() {
    // Step 0 waits for ChangeOut, swaps the words and plays ChangeIn; step 1 waits for that clip;
    // the default step holds for STAY_TIME. The state remains Changing through that hold too.
    switch (_stateCtrl.getStateStep()) {
        case 0:
            if (isPlayingAnimation())
                return;
            _textUIs[0]->setText(dispText);
            playAnimation(AnimId::ChangeIn);
            _stateCtrl.nextStep();
            break;
        case 1:
            if (isPlayingAnimation())
                return;
            _timeWaiter.setWaitTime(STAY_TIME);
            _stateCtrl.nextStep();
            break;
        default:
            if (_timeWaiter.update())
                _stateCtrl.changeState(State::Stay);
            break;
    }
}

void StartingAttentionTextUI::skip() {
    if (isEnd())
        return;
    // The press may come before step 0 has swapped the words, so they are set here as well. Going
    // to Stay drops the rest of the change.
    _textUIs[0]->setText(dispText);
    playAnimation(AnimId::ChangeIn, 1);
    _stateCtrl.changeState(State::Stay);
}

// The root.

void StartingAttentionUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_prefabs", _prefabs);
    fields.required("_posObjects", _posObjects);
}

void StartingAttentionUI::processAwake() {
    FwAnimUIBase::processAwake();
    registerStateAfterClip(*this, _stateCtrl, State::In, State::Stay);
    _stateCtrl.registerState(State::Stay, {this, &StartingAttentionUI::stateStay});
    _stateCtrl.registerState(State::TextDisp, {this, &StartingAttentionUI::stateTextDisp});
    registerStateAfterClipThenHide(*this, _stateCtrl, State::Out, State::End);
    listen(&StartingAttentionUI::callbackAttentionUICtrl);
}

void StartingAttentionUI::processLoad() {
    FwAnimUIBase::processLoad();
    FwUIManager& ui = *FwUIManager::Instance();
    _windowUI = ui.instantiate<StartingAttentionWindowUI>(_prefabs[toIndex(PrefabType::Window)],
                                                          _posObjects[toIndex(PrefabType::Window)]);
    _textUI = ui.instantiate<StartingAttentionTextUI>(_prefabs[toIndex(PrefabType::Text)],
                                                      _posObjects[toIndex(PrefabType::Text)]);
}

// A child that is null or not ready holds loading back, which is why startIn and the callbacks use
// both unchecked.
bool StartingAttentionUI::processLoadWait() {
    return FwAnimUIBase::processLoadWait() && _windowUI && _windowUI->isScriptReady() && _textUI &&
           _textUI->isScriptReady();
}

void StartingAttentionUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

void StartingAttentionUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void StartingAttentionUI::startIn() {
    setSceneObjectActive(true);
    _windowUI->startIn();
    _textUI->startIn();
    _stateCtrl.changeState(State::In);
}

void StartingAttentionUI::startOut() {
    _stateCtrl.changeState(State::End);
    setSceneObjectActive(false);
}

void StartingAttentionUI::stateStay() {
    // This runs only in Stay, so a line still being read holds off the end of the screen.
    if (!_windowUI->isAllContentEnd())
        return;
    AppBottomGuideUICtrlMessage::sendMsg_setupOut();
    _stateCtrl.changeState(State::AllContentEnd);
}

void StartingAttentionUI::callbackAttentionUICtrl(AppAttentionUICtrlMessage& message) {
    if (message.getCtrlType() != AppAttentionUICtrlMessage::CtrlType::AttentionTextChange)
        return;
    // One id finds both the words and the voice, and kNoVoice means that no voice is started.
    // TextDisp is entered from whatever state the root is in.
    const uint32_t id = message.getTextId();
    _textUI->changeText(DataTableTextManager::getDataText(id));
    if (const uint32_t voice = DataTableTextManager::getVoiceId(id); voice != DataTableTextManager::kNoVoice)
        _voiceHandleId = VoicePriorityPlayer::playVoice(CueId(voice));
    _stateCtrl.changeState(State::TextDisp);
    // The bottom guide shows no preset in this game; only the first line of the root's life would ask for one.
    ++_textCount;
}

// With a voice, its end or a press closes the line, whatever the words are doing. The return keeps
// such a line from the rule below, which goes by the change of words.
void StartingAttentionUI::stateTextDisp() {
    const bool isDecided = UIInputDef::isDecide();
    if (_voiceHandleId) {
        if (isDecided || !SoundAcc::isPlayingVoice(_voiceHandleId)) {
            SoundAcc::stopVoice(_voiceHandleId);
            endLine(isDecided);
        }
        return;
    }
    // A line without a voice has been read once its words have changed in; a decide press shows them at once.
    if (isDecided) {
        _textUI->skip();
        endLine(true);
    } else if (!_textUI->isChanging()) {
        endLine(false);
    }
}

void StartingAttentionUI::endLine(bool isSkip) {
    // Stay is set before the answer goes out, so a line asked for in response can put the root
    // back to TextDisp without being overwritten.
    _stateCtrl.changeState(State::Stay);
    AppAttentionUIStateMessage::send_setupVoiceEnded(isSkip);
}

}  // namespace tide
