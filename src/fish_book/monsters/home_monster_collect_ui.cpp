/*
 * Runs the monster collection window as a state machine, from its opening through an optional
 * reveal to its closing. startIn compares the save with what is already collected, lists the new
 * monsters and marks them at once; the states then play the caption, the reveal, and either a
 * popup or the completion celebration. The caption and reveal states advance by numbered steps,
 * one stage per update, so they never block. The close button, the back key and the popup share
 * this flow: enabling or disabling the button decides whether a close request is heard.
 */
#include "fish_book/monsters/home_monster_collect_ui.h"

#include "data/sound/sound_acc.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_mobile.h"
#include "engine/core/problems.h"
#include "fish_book/monsters/home_monster_ui.h"
#include "framework/data/id_list.h"
#include "framework/input/fw_input_manager.h"
#include "framework/media/render/animation/fw_playable_animator.h"
#include "framework/media/render/particles/fw_particle.h"
#include "framework/ui/fw_panel_states.h"
#include "messages/popup/popup_messages.h"
#include "player_data/packs/mobile_com_save_data.h"
#include "player_data/save/app_save_data_manager.h"
#include "ui/buttons/button_ui.h"
#include "ui/overlays/half_fade.h"

namespace tide {

TIDE_TYPE(HomeMonsterCollectUI);

const FwResourceLoadData HomeMonsterCollectUI::RESOURCE{
    "download/_res_/ui/mobile/screene/e_020/prefabs/pf_mobile_monstercollect_screene",
    "Pf_Mobile_MonsterCollect_ScreenE"};

namespace {

constexpr SoundSe CompleteSe = SoundSe::se_tbattlemenu_champion;
constexpr SoundSe RevealSe = SoundSe::se_arcademenu_stage_release;
constexpr int MonsterCount = static_cast<int>(Monsters::Count);

}  // namespace

void HomeMonsterCollectUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    // The window cannot work without the monsters and the close button; the fields below are
    // optional, which is why their uses are guarded by null checks.
    fields.required("_monsters", _monsters)("_closeButton", _closeButton);
    fields("_closeButtonAnim", _closeButtonAnim)("_completeUI", _completeUI)("_fade", _fade);
    fields("_bubble", _bubble)("_sparkle", _sparkle)("_centerText", _centerText)("_bgAnim", _bgAnim);
    fields("_allMonstersAnim", _allMonstersAnim);
}

void HomeMonsterCollectUI::processAwake() {
    FwAnimUIBase::processAwake();
    _stateCtrl.registerState(State::In, {this, &HomeMonsterCollectUI::stateIn});
    _stateCtrl.registerState(State::CenterTextIn, {this, &HomeMonsterCollectUI::stateCenterTextIn});
    _stateCtrl.registerState(State::MonsterIn, {this, &HomeMonsterCollectUI::stateMonsterIn});
    _stateCtrl.registerState(State::StayComplete, {this, &HomeMonsterCollectUI::stateStayComplete});
    registerStateAfterClipThenHideAndTell(*this, _stateCtrl, State::Out, State::End, _callback);
    setBackKey();
}

void HomeMonsterCollectUI::processLoad() {
    FwAnimUIBase::processLoad();
    SoundAcc::loadSE({CompleteSe});
    _closeButton->addButtonEventClickListner({this, &HomeMonsterCollectUI::callbackButtonClick});
}

// The window counts as loaded only when its sounds and its child scripts are ready too, because
// the opening states use them without checking again.
bool HomeMonsterCollectUI::processLoadWait() {
    return FwAnimUIBase::processLoadWait() && SoundAcc::isLoadFinish() && isScriptsReady(_monsters) &&
           _closeButton->isScriptReady() && isScriptsReady(std::array{_completeUI}) &&
           isScriptsReady(std::array{_fade});
}

void HomeMonsterCollectUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    // The window and its parts start hidden; startIn and the later states switch on what they
    // need. While the close button is inactive, onClose ignores the back key as well.
    setSceneObjectActive(false);
    _closeButton->setSceneObjectActive(false);
    for (size_t index = 0; index < _monsters.size(); ++index) {
        // A slot that the layout leaves empty stays empty: its monster is counted but never drawn.
        if (!_monsters[index])
            Problems::report("monster collection: no monster in slot {}", index);
        else
            _monsters[index]->setSceneObjectActive(false);
    }
    if (_sparkle)
        _sparkle->getSceneObject()->setActive(false);
    if (_allMonstersAnim)
        _allMonstersAnim->getSceneObject()->setActive(false);
    if (_centerText)
        _centerText->getSceneObject()->setActive(false);
}

void HomeMonsterCollectUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
    checkCloseButton();
}

// Opening.

void HomeMonsterCollectUI::startIn(Mode mode, Action callback) {
    _callback = std::move(callback);
    setSceneObjectActive(true);
    playAnimation(WindowAnimId::In);
    _stateCtrl.changeState(State::In);
    if (_bubble) {
        _bubble->getSceneObject()->setActive(true);
        _bubble->playParticle();
    }
    if (_bgAnim) {
        _bgAnim->getSceneObject()->setActive(true);
        _bgAnim->play(static_cast<int>(BgAnimId::Loop));
    }
    // From here on the results of the previous opening are cleared, so the same window can be
    // opened again.
    _mode = mode;
    setupPopupText();
    _addMonsters.clear();
    _collectedNum = 0;
    _isLoopCloseButton = false;
    _isCloseButtonTimerOn = false;
    MobileComSaveData* player = AppSaveDataManager::GetMobileComSaveData();
    // Read before the loop below marks anything as collected. A player whose last monster is found
    // in this very opening therefore still gets the reveal and the celebration, instead of going
    // straight to the completed view.
    _isCompletedUser = player && player->isCompleteMonster();
    for (int index = 0; index < MonsterCount; ++index) {
        const auto monster = static_cast<Monsters>(index);
        if (player && player->getCollectedMonster(monster)) {
            // Collected earlier, so it appears in its final pose at once. New monsters stay hidden
            // here and are shown by stateMonsterIn.
            if (const Ref<HomeMonsterUI>& shown = _monsters[static_cast<size_t>(index)])
                shown->playAnimationLastFrame();
            ++_collectedNum;
        } else if (player && player->getUserMonster(monster)) {
            // Collected at once: closing the game during the reveal does not bring it back.
            _addMonsters.push_back(index);
            // New monsters count too, so with ten collected before and two new ones the number is
            // already 12 when the reveal decides how to end.
            ++_collectedNum;
            player->setCollectedMonster(true, monster);
        }
    }
}

// Texts are found by offset from the first label, so the popup labels must stay consecutive and in
// the order of Monsters: the monster with index 3 takes the label three after the first.
void HomeMonsterCollectUI::setupPopupText() {
    for (int index = 0; index < MonsterCount; ++index)
        _popupText[static_cast<size_t>(index)] =
            localText(offsetId(TextGameMobile::Mobile_MonsterCollect_Popup_Sango, index));
}

void HomeMonsterCollectUI::stateIn() {
    if (isPlayingAnimation())
        return;
    _closeButton->setSceneObjectActive(true);
    _closeButton->setButtonEnable(true);
    _closeButton->startIn();
    if (_closeButtonAnim)
        _closeButtonAnim->play(static_cast<int>(CloseButtonAnimId::In));
    // The book mode has no reveal to wait for, so the button's countdown begins as soon as the
    // button is there. In home mode it begins when the reveal or its popup is over.
    if (_mode == Mode::FishBook)
        startCloseButtonTimer();
    _stateCtrl.changeState(_isCompletedUser ? State::StayComplete : State::CenterTextIn);
}

void HomeMonsterCollectUI::stateCenterTextIn() {
    // Sampled before the switch, so a step that starts a clip leaves the waiting to the next
    // update. Without a caption this is false, and the steps pass with only the timer to wait for.
    const bool isCaptionPlaying = _centerText && _centerText->isPlayingAnimation();
    switch (_stateCtrl.getStateStep()) {
        case 0:
            if (_centerText) {
                _centerText->getSceneObject()->setActive(true);
                _centerText->play(static_cast<int>(CenterTextAnimId::In));
            }
            _stateCtrl.nextStep();
            break;
        case 1:
            if (isCaptionPlaying)
                break;
            if (_mode == Mode::FishBook) {
                // Only a look: nothing is revealed from the book.
                if (_centerText)
                    _centerText->play(static_cast<int>(CenterTextAnimId::Loop));
                _stateCtrl.changeState(State::Stay);
                break;
            }
            // In home mode the caption stands for a second, then plays its exit clip, and the
            // reveal starts only when that has ended.
            _centerTextTimer.initTimer(TEXT_DISPLAY_TIME);
            _stateCtrl.nextStep();
            break;
        case 2:
            if (_centerTextTimer.update())
                _stateCtrl.nextStep();
            break;
        case 3:
            if (_centerText)
                _centerText->play(static_cast<int>(CenterTextAnimId::Out));
            _stateCtrl.nextStep();
            break;
        default:
            if (!isCaptionPlaying)
                _stateCtrl.changeState(State::MonsterIn);
            break;
    }
}

// Empty slots and hidden monsters are passed over, so neither can hold up the reveal.
bool HomeMonsterCollectUI::isAnyMonsterPlaying() const {
    return std::ranges::any_of(_monsters, [](const Ref<HomeMonsterUI>& monster) {
        return monster && monster->isActiveInHierarchy() && monster->isPlayingAnimation();
    });
}

// Step 0 starts the reveal and picks the ending: steps 1 and 2 celebrate a full collection, step 3
// opens the popup. After step 3 the state idles in step 4 until onPopupOk moves it on.
void HomeMonsterCollectUI::stateMonsterIn() {
    switch (_stateCtrl.getStateStep()) {
        case 0:
            // Opened from home with nothing new, it simply shows the collection.
            if (_addMonsters.empty()) {
                _stateCtrl.changeState(State::Stay);
                startCloseButtonTimer();
                break;
            }
            for (const int32_t index : _addMonsters)
                if (const Ref<HomeMonsterUI>& revealed = _monsters[static_cast<size_t>(index)])
                    revealed->startIn();
            // With all 12 collected the popup is skipped for the celebration; with 11 or fewer the
            // popup follows the reveal.
            _stateCtrl.setStep(_collectedNum >= MonsterCount ? 1 : 3);
            break;
        case 1:
            if (isAnyMonsterPlaying())
                break;
            // An empty listener keeps the back key from closing the window in the middle of the
            // celebration; step 2 sets it again once that has ended.
            FwInputManager::Instance()->setOnAndroidBackKeyPressedListener({});
            if (_fade)
                _fade->startIn();
            SoundAcc::playSE(CompleteSe);
            if (_completeUI)
                _completeUI->startIn();
            _stateCtrl.nextStep();
            break;
        case 2:
            // Without a completion object there is nothing to wait for, and the fade goes out
            // again on the next update.
            if (_completeUI && !_completeUI->isEnd())
                break;
            setBackKey();
            if (_fade)
                _fade->startOut();
            _stateCtrl.changeState(State::StayComplete);
            startCloseButtonTimer();
            break;
        case 3:
            if (isAnyMonsterPlaying())
                break;
            startPopup();
            _stateCtrl.nextStep();
            break;
        default: break;
    }
}

void HomeMonsterCollectUI::startPopup() {
    // Out of reach as well as disabled: the popup lets touches through while it goes out, before its OK is heard, and
    // a Close that a finger reaches must answer.
    _closeButton->setButtonEnable(false);
    _closeButton->setButtonEventEnable(false);
    // One popup, for the first of those revealed together.
    const std::string& text =
        _addMonsters.empty() ? std::string() : _popupText[static_cast<size_t>(_addMonsters.front())];
    // It shows the monster itself, in its medallion, beside the words.
    const Ref<HomeMonsterUI> shown =
        _addMonsters.empty() ? nullptr : _monsters[static_cast<size_t>(_addMonsters.front())];
    // OK and cancel lead to the same handler, so however the popup is answered the close button
    // comes back. If monsters 2 and 5 were revealed together, the words and the picture are those
    // of 2.
    AppMobileCommonPopupUICtrlMessage::startPopupIn(
        {.titleText = localText(TextGameMobile::Mobile_MonsterCollect_Popup_Title),
         .msgText = text,
         .action = {this, &HomeMonsterCollectUI::onPopupOk},
         .cancelAction = {this, &HomeMonsterCollectUI::onPopupOk},
         .picture = shown ? shown->getPicture() : nullptr,
         .pictureFrame = shown ? shown->getPictureFrame() : nullptr});
}

// Undoes what startPopup did to the button and points the back key at this window again. Leaving
// the reveal state here ends its idle step.
void HomeMonsterCollectUI::onPopupOk() {
    _closeButton->setButtonEnable(true);
    _closeButton->setButtonEventEnable(true);
    setBackKey();
    _stateCtrl.changeState(State::Stay);
    startCloseButtonTimer();
}

void HomeMonsterCollectUI::stateStayComplete() {
    // The effects are started once, in step 0; without this guard they would restart on every
    // update.
    if (_stateCtrl.getStateStep() != 0)
        return;
    if (_sparkle) {
        _sparkle->getSceneObject()->setActive(true);
        _sparkle->playParticle();
    }
    if (_allMonstersAnim) {
        _allMonstersAnim->getSceneObject()->setActive(true);
        _allMonstersAnim->play(static_cast<int>(AllMonstersAnim::Loop));
    }
    _stateCtrl.nextStep();
}

// The close button.

void HomeMonsterCollectUI::startCloseButtonTimer() {
    _closeButtonLoopTimer.initTimer(CLOSEBUTTON_LOOP_TIMER);
    _isCloseButtonTimerOn = true;
}

void HomeMonsterCollectUI::checkCloseButton() {
    // The loop flag stays set until the next startIn, so the beckoning clip is started at most
    // once per opening, even if the countdown is armed again.
    if (!_isCloseButtonTimerOn || _isLoopCloseButton)
        return;
    if (!_closeButtonLoopTimer.update())
        return;
    if (_closeButtonAnim)
        _closeButtonAnim->play(static_cast<int>(CloseButtonAnimId::Loop));
    _isLoopCloseButton = true;
}

void HomeMonsterCollectUI::setBackKey() {
    FwInputManager::Instance()->setOnAndroidBackKeyPressedListener({this, &HomeMonsterCollectUI::onClose});
}

void HomeMonsterCollectUI::callbackButtonClick(uint32_t /*id*/, Ref<ButtonUIBase> /*button*/) {
    onClose();
}

// Common end of the button click and the back key. A disabled button refuses both, which keeps the
// window open under its popup, and disabling it here makes a second press during the exit do
// nothing.
void HomeMonsterCollectUI::onClose() {
    if (!_closeButton->isActiveInHierarchy() || !_closeButton->isEnable())
        return;
    _closeButton->setButtonEnable(false);
    startOut();
}

// Closing.

void HomeMonsterCollectUI::startOut() {
    // The window is not hidden here: the Out state, registered in processAwake, waits for this
    // clip first. The sounds fade over 0.4 seconds meanwhile, so closing early does not leave the
    // fanfare playing on.
    playAnimation(WindowAnimId::Out);
    _stateCtrl.changeState(State::Out);
    _closeButton->startOut();
    SoundAcc::stopSE(RevealSe, SE_FADE_TIME);
    SoundAcc::stopSE(CompleteSe, SE_FADE_TIME);
    if (_bubble)
        _bubble->getSceneObject()->setActive(false);
    if (_sparkle)
        _sparkle->getSceneObject()->setActive(false);
}

}  // namespace tide
