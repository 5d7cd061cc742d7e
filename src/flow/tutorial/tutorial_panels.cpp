/*
 * Runs the two tutorial panels as small state machines stepped by their updates. The help panel
 * waits while its nested window prepares a help, comes in when the window calls back, leaves once
 * the window reports its end, then hides itself and sends a message. The text panel comes in with
 * one line, swaps later lines in place and hides after its out clip. Both lift a pause from
 * themselves and move in front of their siblings when they start, and both finish in a state that
 * the owner can read through isEnd().
 */
#include "flow/tutorial/tutorial_panels.h"

#include "data/sound/sound_acc.h"
#include "flow/tutorial/help_window_ui.h"
#include "framework/media/render/animation/fw_playable_animator.h"
#include "framework/media/text/fw_rich_text_ui.h"
#include "framework/ui/fw_panel_states.h"
#include "framework/ui/fw_ui_manager.h"
#include "messages/tutorial/help_messages.h"
#include "messages/ui/overlay_messages.h"
#include "player_data/packs/game_com_save_data.h"
#include "player_data/save/app_save_data_manager.h"

namespace tide {

TIDE_TYPE(TutorialHelpUI);
TIDE_TYPE(TutorialTextUI);

namespace {

constexpr std::array TextSounds{SoundSe::se_system_tutorial_message_appear};

// Sibling indices start at 0, so among four children the last place is 3. A panel without a parent
// stays where it is.
void moveToFront(FwScriptBase& panel) {
    if (const Ref<SceneObject> parent = panel.getParent())
        panel.setHierarchyIndex(parent->getChildCount() - 1);
}

}  // namespace

// The help panel.

void TutorialHelpUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_prefabs", _prefabs).required("_posObjects", _posObjects);
}

void TutorialHelpUI::processAwake() {
    FwAnimUIBase::processAwake();
    registerStateAfterClip(*this, _stateCtrl, State::In, State::Stay);
    _stateCtrl.registerState(State::Stay, {this, &TutorialHelpUI::stateStay});
    _stateCtrl.registerState(State::Out, {this, &TutorialHelpUI::stateOut});
    _stateCtrl.registerState(State::End, {});
    _stateCtrl.registerState(State::Wait, {this, &TutorialHelpUI::stateWait});
}

void TutorialHelpUI::processLoad() {
    FwAnimUIBase::processLoad();
    _helpWindowUI = FwUIManager::Instance()->instantiate<HelpWindowUI>(_prefabs[toIndex(PrefabType::HelpWindow)],
                                                                       _posObjects[toIndex(PosObjType::HelpWindow)]);
}

// The panel counts as loaded only when its nested window is ready too. A missing window does not
// hold up the load; startIn meets that case by ending at once.
bool TutorialHelpUI::processLoadWait() {
    return FwAnimUIBase::processLoadWait() && (!_helpWindowUI || _helpWindowUI->isScriptReady());
}

void TutorialHelpUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

void TutorialHelpUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void TutorialHelpUI::startIn(HelpId helpId, bool isMedalFade) {
    // Leaving End first matters: the owner polls isEnd() and would otherwise take the previous
    // page's end for the end of this one. With no window, end() sets End again straight away, so
    // the owner still moves on.
    _stateCtrl.changeState(State::Wait);
    if (!_helpWindowUI) {
        end();
        return;
    }
    forceResumePause();
    moveToFront(*this);
    _helpWindowUI->setupHelp(helpId);
    const GameComSaveData* game = AppSaveDataManager::GetGameComSaveData();
    // Without save data this counts as the first help: a null `game` makes the inner test false
    // and the result true.
    const bool isFirstTips = !(game && game->getTutorialHelpFirstFlag());
    _helpWindowUI->startIn({this, &TutorialHelpUI::startInPlayInAnim}, isMedalFade, isFirstTips);
}

void TutorialHelpUI::startInPlayInAnim() {
    setSceneObjectActive(true);
    playAnimation(AnimId::In);
    _stateCtrl.changeState(State::In);
    // The fade is asked for here rather than in startIn, so a help that ends from Wait has no fade
    // to take back. `_isFaded` pairs this request with the one in startOut.
    AppHalfFadeMessage::sendMsg_setupRequestIn(CanvasType::FrontMost);
    _isFaded = true;
}

void TutorialHelpUI::startOut() {
    playAnimation(AnimId::Out);
    _helpWindowUI->forceHelpEnd();
    _stateCtrl.changeState(State::Out);
    if (_isFaded)
        AppHalfFadeMessage::sendMsg_setupRequestOut(CanvasType::FrontMost);
    _isFaded = false;
}

void TutorialHelpUI::stateWait() {
    // A help with nothing to show ends here at once, as if it had been read and closed.
    if (_helpWindowUI && _helpWindowUI->isNoContent())
        end();
}

void TutorialHelpUI::stateStay() {
    if (_helpWindowUI->isHelpEnd())
        startOut();
}

void TutorialHelpUI::stateOut() {
    if (!isPlayingAnimation())
        end();
}

void TutorialHelpUI::end() {
    // The state changes before the message goes out, so a listener that asks isEnd() on hearing it
    // finds the panel over.
    _stateCtrl.changeState(State::End);
    AppTutorialCtrlMessage::sendMsg_setupTutorialHelpOutAnime();
    setSceneObjectActive(false);
}

bool TutorialHelpUI::forceResumePause() {
    const bool wasPaused = FwAnimUIBase::forceResumePause();
    if (_helpWindowUI)
        _helpWindowUI->forceResumePause();
    return wasPaused;
}

// The text panel.

void TutorialTextUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields("_prefabs", _prefabs)("_posObjects", _posObjects);
    fields.required("_textUIs", _textUIs).required("_textChangePlayableAnimator", _textChangePlayableAnimator);
}

void TutorialTextUI::processAwake() {
    FwAnimUIBase::processAwake();
    setScriptKind(ScriptKind::UI_1);
    if (const Ref<FwPlayableAnimator> animator = getPlayableAnimator())
        animator->changeScriptKindExtraAnimation();
    _textChangePlayableAnimator->changeScriptKindExtraAnimation();
    registerStateAfterClip(*this, _stateCtrl, State::In, State::Stay);
    _stateCtrl.registerState(State::Stay, {});
    _stateCtrl.registerState(State::TextChange, {this, &TutorialTextUI::stateTextChange});
    registerStateAfterClipThenHide(*this, _stateCtrl, State::Out, State::End);
    _stateCtrl.registerState(State::End, {});
    SoundAcc::loadSE(TextSounds);
}

bool TutorialTextUI::isTextUIReady() const {
    return isScriptsReady(_textUIs);
}

bool TutorialTextUI::processLoadWait() {
    return FwAnimUIBase::processLoadWait() && isTextUIReady();
}

void TutorialTextUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    for (const Ref<FwRichTextUI>& text : _textUIs)
        text->setPauseNG(true);
    setSceneObjectActive(false);
}

void TutorialTextUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void TutorialTextUI::setText(TextType type, const std::string& text) {
    if (const Ref<FwRichTextUI>& ui = _textUIs[toIndex(type)])
        ui->setText(text);
}

void TutorialTextUI::startIn(const std::string& text) {
    forceResumePause();
    moveToFront(*this);
    setSceneObjectActive(true);
    // A panel that has ended or is on its way out comes in afresh, with the sound. In any other
    // state the line is kept in `_changeText` and swapped in, and a later line overwrites one
    // still kept there.
    if (isEnd() || _stateCtrl.checkCurrentState(State::Out)) {
        setText(TextType::TutorialText, text);
        playAnimation(AnimId::In);
        _textChangePlayableAnimator->play(toIndex(TextChangeAnimId::In));
        _textChangePlayableAnimator->stopAnimationLastFrame();
        SoundAcc::playSE(SoundSe::se_system_tutorial_message_appear);
        _stateCtrl.changeState(State::In);
        return;
    }
    _changeText = text;
    _textChangePlayableAnimator->play(toIndex(TextChangeAnimId::Out));
    _stateCtrl.changeState(State::TextChange);
}

void TutorialTextUI::startOut() {
    forceResumePause();
    playAnimation(AnimId::Out);
    _stateCtrl.changeState(State::Out);
}

bool TutorialTextUI::isTextChangeOver() const {
    return !_textChangePlayableAnimator->isPlayingAnimation();
}

// The swap has two steps. Step 0 waits for the old line's Out clip, and then changes the words and
// plays In, so the old line has left before the words change; step 1 waits for that In clip and
// goes to Stay.
void TutorialTextUI::stateTextChange() {
    if (!isTextChangeOver())
        return;
    if (_stateCtrl.getStateStep() == 0) {
        setText(TextType::TutorialText, _changeText);
        _changeText.clear();
        _textChangePlayableAnimator->play(toIndex(TextChangeAnimId::In));
        _stateCtrl.setStep(1);
        return;
    }
    _stateCtrl.changeState(State::Stay);
}

bool TutorialTextUI::forceResumePause() {
    // The text animator has to be released along with the panel: stateTextChange waits for its
    // clip, so a clip left held would keep the swap from finishing.
    for (const Ref<FwRichTextUI>& text : _textUIs) {
        if (text)
            text->forceResumePause();
    }
    if (const Ref<FwPlayableAnimator> animator = getPlayableAnimator())
        animator->forceResumePause();
    _textChangePlayableAnimator->forceResumePause();
    return FwAnimUIBase::forceResumePause();
}

}  // namespace tide
