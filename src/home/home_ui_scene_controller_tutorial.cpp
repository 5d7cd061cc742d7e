// The home lesson: phases 5 to 9 of the first tutorial, which take place at home. Each step has an entry action,
// run once when the tutorial reaches it, and some have a per-frame action or a run of a guide's words ("small
// steps", one tap each). What moves a step on is a tap on the words, the end of a help, one of the overlays, or a
// press somewhere else in home (the footer, the book, the stage button), which sets the step itself.

#include <array>
#include <string>

#include "data/ids/help_id.h"
#include "data/ids/system_ids.h"
#include "data/sound/sound_acc.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_tutorial.h"
#include "engine/core/problems.h"
#include "flow/tutorial/mobile_tutorial_ui.h"
#include "framework/media/assets/fw_ui_inst_manager.h"
#include "home/frame/home_layout_ui.h"
#include "home/home_ui_scene_controller.h"
#include "home/tutorial/mobile_home_tutorial_get_rod_ui.h"
#include "home/tutorial/mobile_home_tutorial_medal_ui.h"
#include "messages/home/home_layout_messages.h"
#include "messages/hud/medal_messages.h"
#include "messages/tutorial/app_mobile_tutorial_message.h"
#include "messages/tutorial/help_messages.h"
#include "messages/tutorial/tutorial_messages.h"
#include "messages/ui/overlay_messages.h"
#include "player_data/guide_talk.h"
#include "player_data/packs/mobile_com_save_data.h"
#include "player_data/save/app_save_data_manager.h"
#include "player_data/tutorial_manager.h"
#include "ui/tabs/home_screen_base_ui.h"

namespace tide {

namespace {

using Step = TutorialStep;
using Window = TutorialWindowTypeId;
using Text = TextGameTutorial;
using Canvas = AppMobileTutorialCanvasCtrlMessage;

// Indexed by ResTutorialType through toIndex, so the rows must stay in the order of that enum; a
// swapped row would hand the wrong prefab to the typed instantiate calls.
const std::array<FwResourceLoadData, static_cast<size_t>(HomeUiSceneController::ResTutorialType::Count)>
    ResourceTutorialDatas{{
        {"download/_res_/ui/mobile/tutorial/prefabs/pf_mobile_tutorial", "Pf_Mobile_Tutorial"},
        {"Download/_Res_/UI/Mobile/Tutorial/Prefabs/Pf_Mobile_Tutotial_Rod", "Pf_Mobile_Tutotial_Rod"},
        {"download/_res_/ui/mobile/tutorial/prefabs/Pf_Mobile_Home_MedalCount", "Pf_Mobile_Home_MedalCount"},
        {"download/_res_/ui/mobile/tutorial/prefabs/Pf_Mobile_Tutorial_Hand", "Pf_Mobile_Tutorial_Hand"},
    }};

/// The tabs that the first visit of home keeps locked: only the stage board is open.
constexpr std::array LockedTabs{HomeScreenType::Shop, HomeScreenType::Book, HomeScreenType::FishingInfo,
                                HomeScreenType::Roulette};

// May be null, which is why the entry points below test it before use.
Ref<TutorialManager> tutorial() {
    return TutorialManager::Instance();
}

void buttonsEnable(bool enable) {
    AppHomeLayoutButtonsMessage::sendMsg_ButtonEnable(enable);
}

void halfFadeIn() {
    AppHalfFadeMessage::sendMsg_setupRequestIn(CanvasType::FrontMost);
}

/// The start of a guide's talk at home: the buttons wait under a half fade.
void lockUnderHalfFade() {
    // A talk that starts with this must have its buttons given back later, by its own exit or by
    // the end action of a following step.
    buttonsEnable(false);
    halfFadeIn();
}

void halfFadeOut() {
    AppHalfFadeMessage::sendMsg_setupRequestOut(CanvasType::FrontMost);
}

/// A help that the lesson shows whether or not it has been read before: the lesson waits for its end.
void showLessonHelp(HelpId help) {
    AppTutorialCtrlMessage::sendMsg_setupTutorialHelpStart(help, true, true);
}

void save() {
    AppSaveDataManager::trySave();
}

}  // namespace

// The gate for the lesson's step routines. A replay is excluded even while the first tutorial is
// unfinished, so it does not run or advance the home steps.
bool HomeUiSceneController::isHomeTutorial() {
    const Ref<TutorialManager> manager = tutorial();
    return manager && manager->isFirstTutorial() && !manager->isReplay();
}

// Loading.

void HomeUiSceneController::setupTutorialPack() {
    // Decided once, when loading begins, and remembered: the later setup calls ask this flag
    // whether a pack was requested, not whether the tutorial is still running. A replay during the
    // first tutorial loads the pack too.
    _isTutorialLoaded = tutorial() && tutorial()->isFirstTutorial();
    if (_isTutorialLoaded)
        _assetRequestTutorialPack.setup(ResourceTutorialDatas);
}

bool HomeUiSceneController::isTutorialPackDone() const {
    // With no pack requested there is nothing to wait for, so loading counts as done.
    return !_isTutorialLoaded || _assetRequestTutorialPack.isDone();
}

template <class T>
Ref<T> HomeUiSceneController::instantiateUIBaseByMainAssetTutorial(ResTutorialType type, CanvasType canvas) const {
    return _assetRequestTutorialPack.instantiateUIByMainAsset<T>(toIndex(type), canvas);
}

template <class T>
Ref<T> HomeUiSceneController::instantiateUIByMainAssetTutorial(ResTutorialType type, CanvasType canvas) const {
    return instantiateUIBaseByMainAssetTutorial<T>(type, canvas);
}

void HomeUiSceneController::instantiateTutorialUI() {
    if (!_isTutorialLoaded)
        return;
    using Res = ResTutorialType;
    _tutorialUI = instantiateUIByMainAssetTutorial<MobileTutorialUI>(Res::TutorialUI, CanvasType::Tutorial);
    _tutorialRodGetUI = instantiateUIByMainAssetTutorial<MobileHomeTutorialGetRodUI>(Res::RodGet, CanvasType::Tutorial);
    _tutorialMedalUI =
        instantiateUIByMainAssetTutorial<MobileHomeTutorialMedalUI>(Res::MedalCount, CanvasType::Tutorial);
    _handUI = instantiateUIByMainAssetTutorial<MobileTutorialSetHandUI>(Res::HandUI, CanvasType::Tutorial);
    // A missing overlay is reported and the lesson goes on: the steps that use the rod and medal
    // overlays test for null and carry on without them.
    if (!_tutorialUI || !_handUI || !_tutorialRodGetUI || !_tutorialMedalUI)
        Problems::report("home: the lesson's overlays could not all be made");
    // The guides speak of home's footer buttons: their window stands above them.
    if (_tutorialUI)
        _tutorialUI->setOverFooter(true);
}

bool HomeUiSceneController::isTutorialUIReady() const {
    // A replay may have loaded the pack, but home does not wait for its overlays then, since the
    // lesson's steps will not run.
    if (!_isTutorialLoaded || !isHomeTutorial())
        return true;
    return isScriptsReady(std::array<Ref<FwScriptBase>, 4>{_tutorialUI, _handUI, _tutorialRodGetUI, _tutorialMedalUI});
}

// The overlays are put away before the first step starts, because that step may bring one in. A
// save that stands at Phase5_4_rod shows the rod overlay from here, and hiding it afterwards would
// leave the lesson waiting on something unseen.
void HomeUiSceneController::initializeTutorial() {
    if (!_isTutorialLoaded)
        return;
    if (_tutorialRodGetUI)
        _tutorialRodGetUI->setSceneObjectActive(false);
    if (_tutorialMedalUI)
        _tutorialMedalUI->startOut();
    if (isHomeTutorial())
        startTutorial_Step();
}

void HomeUiSceneController::attachTutorialListeners() {
    listen(&HomeUiSceneController::onMobileTutorialUI);
    listen(&HomeUiSceneController::onMobileTutorial);
    listen(&HomeUiSceneController::onTutorialState);
    listen(&HomeUiSceneController::onGetRodUI);
}

// Must mirror attachTutorialListeners: a listener added there needs its line here.
void HomeUiSceneController::detachTutorialListeners() {
    stopListening(&HomeUiSceneController::onMobileTutorialUI);
    stopListening(&HomeUiSceneController::onMobileTutorial);
    stopListening(&HomeUiSceneController::onTutorialState);
    stopListening(&HomeUiSceneController::onGetRodUI);
}

// The step routines.

void HomeUiSceneController::startTutorial_Step() {
    const Ref<TutorialManager> manager = tutorial();
    if (!manager || !isHomeTutorial())
        return;
    // The step is copied first, because an entry action may call nextTutorialStep and change the
    // manager's value before this routine returns.
    const TutorialStep step = manager->getTutorialStep();
    // An entry action runs once for each step that the tutorial reaches.
    if (step == _preTutorialStep)
        return;
    // The step being entered is recorded, not the one that its action may lead to. When
    // Phase5_9_msg passes straight on, the manager already holds the next step, which still
    // differs from this value, so the next call runs its entry action.
    _preTutorialStep = step;
    switch (manager->getTutorialPhase()) {
        case TutorialPhase::Phase5: startTutorial_Phase5_Step(step); break;
        case TutorialPhase::Phase6: startTutorial_Phase6_Step(step); break;
        case TutorialPhase::Phase7: startTutorial_Phase7_Step(step); break;
        case TutorialPhase::Phase8: startTutorial_Phase8_Step(step); break;
        case TutorialPhase::Phase9: startTutorial_Phase9_Step(step); break;
        default: break;
    }
}

// Unlike startTutorial_Step this does not compare with the previous step: it polls the current one
// on every call, for timers, fading overlays and talks that wait for a tap.
void HomeUiSceneController::updateTutorial_Step() {
    const Ref<TutorialManager> manager = tutorial();
    if (!manager || !isHomeTutorial())
        return;
    const TutorialStep step = manager->getTutorialStep();
    switch (manager->getTutorialPhase()) {
        case TutorialPhase::Phase5: updateTutorial_Phase5_Step(step); break;
        case TutorialPhase::Phase6: updateTutorial_Phase6_Step(step); break;
        case TutorialPhase::Phase7: updateTutorial_Phase7_Step(step); break;
        case TutorialPhase::Phase8: updateTutorial_Phase8_Step(step); break;
        case TutorialPhase::Phase9: updateTutorial_Phase9_Step(step); break;
        default: break;
    }
}

// Leaves the current step: its end action runs first, while the manager still names that step, and
// then the next one is set. The new step's entry action is not run here; startTutorial_Step does
// that when it sees the change.
void HomeUiSceneController::nextTutorialStep() {
    const Ref<TutorialManager> manager = tutorial();
    if (!manager)
        return;
    const TutorialStep step = manager->getTutorialStep();
    switch (manager->getTutorialPhase()) {
        case TutorialPhase::Phase5: endTutorial_Phase5_Step(step); break;
        case TutorialPhase::Phase6: endTutorial_Phase6_Step(step); break;
        case TutorialPhase::Phase7: endTutorial_Phase7_Step(step); break;
        case TutorialPhase::Phase8: endTutorial_Phase8_Step(step); break;
        case TutorialPhase::Phase9: endTutorial_Phase9_Step(step); break;
        default: break;
    }
    // Worked out from the step read at the top, so the end action and the move refer to the same
    // step.
    manager->setTutorialStep(nextStep(step));
}

// Starts a run of words. The previous small step is set to -1 so that it differs from 0 and the
// first line counts as new. While the flag is on, a tap raises _smallStep instead of moving the
// whole lesson.
void HomeUiSceneController::onSmallStep() {
    _smallUpdateFlg = true;
    _smallStep = 0;
    _preSmallStep = -1;
}

void HomeUiSceneController::offSmallStep() {
    // From here on a tap goes to nextTutorialStep, so a talk that ends must switch this off before
    // the player can tap again.
    _smallUpdateFlg = false;
}

void HomeUiSceneController::updateSmallStep() {
    _preSmallStep = _smallStep;
}

void HomeUiSceneController::messageIn(TutorialWindowTypeId windowType, TextGameTutorial text) {
    showGuideLine({windowType, text});
}

// For talks that give home back to the player at their end. The next step is set before the
// buttons wake, so a press finds the lesson already past the talk. Pass false for fadesOut when
// the half fade should stay up behind the button that the next step points at.
void HomeUiSceneController::playFreeingTalk(std::initializer_list<GuideLine> lines, bool fadesOut) {
    playTalk({.lines = lines, .enter = lockUnderHalfFade, .exit = [this, fadesOut] {
                  nextTutorialStep();
                  offSmallStep();
                  buttonsEnable(true);
                  if (fadesOut)
                      halfFadeOut();
              }});
}

// Called every frame, but acts once for each new small step. When talk.end() is 3, steps 0 to 2
// play their lines and a tap to 3 runs the exit.
void HomeUiSceneController::playTalk(const GuideTalk& talk) {
    if (!isNewSmallStep())
        return;
    if (_smallStep < talk.end()) {
        talk.play(_smallStep);
        updateSmallStep();
        return;
    }
    // Taps faster than the frames end the talk all the same; the small step is recorded before the lesson moves on.
    updateSmallStep();
    // Plays end() and not _smallStep: two quick taps can carry the counter from 2 to 4, and the
    // exit must still run.
    talk.play(talk.end());
}

// Shared opening of phases 6, 7 and 8. The old inactive list is cleared before an empty one is
// added, so the tabs locked in phase 5 do not stay in it.
void HomeUiSceneController::startOpenHomeTalk() {
    save();
    if (_layoutUI) {
        _layoutUI->clearInactiveList();
        _layoutUI->addInactiveList({});
    }
    onSmallStep();
}

// Phase 5: the first rods, 300 medals, and a first real play.

void HomeUiSceneController::startTutorial_Phase5_Step(TutorialStep step) {
    switch (step) {
        case Step::Phase5_start:
            save();
            // The medal count is set to the gift's fixed amount here, well before the card at
            // Phase5_7_medal shows it to the player. The message that follows marks the start of
            // the tutorial's medal display, which Phase5_8_msg switches off.
            if (MobileComSaveData* player = AppSaveDataManager::GetMobileComSaveData())
                player->setMedalNum(TutorialClearMedal);
            AppHomeLayoutCtrlMessage::sendMsg_TutorialMedalSet(true);
            onSmallStep();
            if (_layoutUI)
                _layoutUI->addInactiveList(LockedTabs);
            break;
        case Step::Phase5_3_msg:
            halfFadeIn();
            messageIn(Window::scout_r, Text::Phase5_4);
            break;
        // Waits for the overlay's own message, which onGetRodUI turns into the next step.
        case Step::Phase5_4_rod:
            // Without the overlay there is nothing to wait for.
            if (_tutorialRodGetUI)
                _tutorialRodGetUI->startIn();
            else
                nextTutorialStep();
            break;
        case Step::Phase5_5_msg: messageIn(Window::elder_l, Text::Phase5_6); break;
        case Step::Phase5_6_msg: messageIn(Window::sage_l, Text::Phase5_7); break;
        // The medal display is moved for the card here and put back by the end action of
        // Phase5_8_msg. The timer has to be started in this entry action, since the per-frame
        // action polls it and moves on when it runs out.
        case Step::Phase5_7_medal:
            AppHomeLayoutCtrlMessage::sendMsg_TutorialMedalCanvasSet();
            if (_tutorialMedalUI)
                _tutorialMedalUI->startIn(std::to_string(TutorialClearMedal));
            AppCmnMedalRankUICtrlMessage::sendMsg_setMedal(TutorialClearMedal, true);
            _tutorialWaitTimer.initTimer(TutorialWaitTime);
            SoundAcc::playSE(SoundSe::se_arcademenu_roulette_get002);
            break;
        case Step::Phase5_8_msg:
            AppHomeLayoutCtrlMessage::sendMsg_TutorialMedalSet(false);
            // The flag is raised before the first try. If the card is still fading, Phase5_8
            // returns without a word and the per-frame action tries again until it has gone.
            _isMedalGiftWordsDue = true;
            Phase5_8();
            break;
        // Steps without content of their own: each passes on as it is entered, so the lesson comes
        // to rest at Phase5_12_msg.
        case Step::Phase5_9_msg:
        case Step::Phase5_10_msg:
        case Step::Phase5_11_msg: nextTutorialStep(); break;
        case Step::Phase5_12_msg: onSmallStep(); break;
        // No tap is needed to leave this step: onTutorialState moves on when the help ends or is
        // refused.
        case Step::Phase5_13_tips: showLessonHelp(HelpId::TipsMobile_005_ScreenO); break;
        // The fade is asked for again because the end action of Phase5_13_tips has just taken it
        // away. The stage button is put on the tutorial canvas, and the press on it moves the
        // lesson.
        case Step::Phase5_14_startStage:
            halfFadeIn();
            Canvas::sendMsg_setTutorialCanvas(Canvas::PrefabType::StageButton);
            break;
        // Tutorial mode is switched off for the real play, while the first tutorial itself is
        // still unfinished.
        case Step::Phase5_15_playGame: tutorial()->setTutorialMode(false); break;
        case Step::Phase5_end: nextTutorialStep(); break;
        default: break;
    }
}

void HomeUiSceneController::updateTutorial_Phase5_Step(TutorialStep step) {
    switch (step) {
        case Step::Phase5_start: Phase5_2(); break;
        case Step::Phase5_7_medal:
            if (_tutorialWaitTimer.update())
                nextTutorialStep();
            break;
        case Step::Phase5_8_msg: Phase5_8(); break;
        case Step::Phase5_12_msg: Phase5_13(); break;
        default: break;
    }
}

void HomeUiSceneController::endTutorial_Phase5_Step(TutorialStep step) {
    switch (step) {
        // Small steps are switched off here for both talks of this phase, which is why the exits
        // of Phase5_2 and Phase5_13 do not do it themselves.
        case Step::Phase5_start:
        case Step::Phase5_12_msg: offSmallStep(); break;
        case Step::Phase5_7_medal:
            if (_tutorialMedalUI)
                _tutorialMedalUI->startOut();
            break;
        case Step::Phase5_8_msg: AppHomeLayoutCtrlMessage::sendMsg_TutorialMedalCanvasRevert(); break;
        // Gives back what Phase5_2 locked at the start of the phase. The buttons stay asleep
        // through the rods, the medals and the words between, and wake here for the stage button.
        case Step::Phase5_13_tips:
            halfFadeOut();
            buttonsEnable(true);
            break;
        default: break;
    }
}

// The exit moves the lesson on but frees nothing: the scenes that follow need the buttons still
// locked.
void HomeUiSceneController::Phase5_2() {
    playTalk({.lines = {{Window::captain_r, Text::Phase5_2_3}, {Window::captain_r, Text::Phase5_2_4}},
              .enter = lockUnderHalfFade,
              .exit = [this] { nextTutorialStep(); }});
}

void HomeUiSceneController::Phase5_8() {
    // The medals' card fades as this step begins: the Elder's words come when it has gone, not over it.
    if (!_isMedalGiftWordsDue || (_tutorialMedalUI && !_tutorialMedalUI->isEnd()))
        return;
    // Dropped before the words are shown, so that later frames of the same step do not start them
    // again.
    _isMedalGiftWordsDue = false;
    messageIn(Window::elder_l, Text::Phase5_9);
}

// Needs no enter action, as the buttons are still locked from the start of the phase. The exit
// asks for the help's step first and then sets the footer's back key.
void HomeUiSceneController::Phase5_13() {
    playTalk({.lines = {{Window::captain_r, Text::Phase5_13_1}}, .exit = [this] {
                  nextTutorialStep();
                  AppHomeFooterButtonUICtrlMessage::sendMsg_SetBackKey();
              }});
}

// Phase 6: the fish book, then two helps, after which the first tutorial is over.

void HomeUiSceneController::startTutorial_Phase6_Step(TutorialStep step) {
    switch (step) {
        case Step::Phase6_start: startOpenHomeTalk(); break;
        case Step::Phase6_3_fishBook_button:
            // The talk before this step left the half fade up and woke the buttons, so the book's
            // tab can be pressed while the rest stays dimmed.
            Canvas::sendMsg_setTutorialCanvas(Canvas::PrefabType::FooterButtons, HomeScreenType::Book);
            // While the hand points at the tab, so that the first press on the tab is taken.
            AppMobileTutorialUIMessage::sendMsg_HintIn(Window::elder_l, localText(Text::Phase6_2_4));
            break;
        // The hand has done its work once the book's tab has been taken.
        case Step::Phase6_5_tips: AppMobileTutorialUIMessage::sendMsg_HandOut(); break;
        case Step::Phase6_7_msg: onSmallStep(); break;
        // Nothing is waited for here: the talk's exit leads to Phase6_8_startStage, that passes to
        // Phase6_9_playGame, and leaving the latter runs the end action that frees home.
        case Step::Phase6_8_startStage:
        case Step::Phase6_9_playGame: nextTutorialStep(); break;
        default: break;
    }
}

void HomeUiSceneController::updateTutorial_Phase6_Step(TutorialStep step) {
    if (step == Step::Phase6_start)
        Phase6_2();
    else if (step == Step::Phase6_7_msg)
        Phase6_9();
}

void HomeUiSceneController::endTutorial_Phase6_Step(TutorialStep step) {
    // The last help is still up as the tutorial ends: home comes back under it.
    if (step == Step::Phase6_9_playGame) {
        halfFadeOut();
        buttonsEnable(true);
    }
}

void HomeUiSceneController::Phase6_2() {
    // The words of the book's tab come with the tab and the hand, in the next step.
    playFreeingTalk(
        {{Window::elder_l, Text::Phase6_2_1}, {Window::elder_l, Text::Phase6_2_2}, {Window::elder_l, Text::Phase6_2_3}},
        false);
}

// Five small steps in all: 0 to 2 are the elder's lines, 3 is the help, and 4 runs the exit. The
// tap on the third line brings 3, and the end of the help, heard by onTutorialState, brings 4.
void HomeUiSceneController::Phase6_9() {
    // After the elder's three lines the fish book's help is a small step of its own: its end moves the talk on.
    constexpr int HelpSmallStep = 3;
    // Caught before playTalk, whose lines cover 0 to 2: handed on, step 3 would be taken for the
    // talk's end and the help would be skipped.
    if (isNewSmallStep() && _smallStep == HelpSmallStep) {
        // Recorded before the help is asked for: a help that is refused answers inside the request, and so has
        // already moved the talk on.
        updateSmallStep();
        showLessonHelp(HelpId::TipsMobile_006_ScreenO);
        return;
    }
    playTalk({.lines = {{Window::elder_l, Text::Phase6_6_1},
                        {Window::elder_l, Text::Phase6_6_2},
                        {Window::elder_l, Text::Phase6_6_3}},
              .enter = lockUnderHalfFade,
              .exit = [this] {
                  // Asked for before the step changes. If this help is refused inside the request,
                  // onTutorialState just raises a small step that is switched off on the next
                  // line. An end that comes later finds the lesson past Phase6_7_msg and moves
                  // nothing.
                  showLessonHelp(HelpId::TipsMobile_020_ScreenO);
                  offSmallStep();
                  nextTutorialStep();
              }});
}

// Phases 7 to 9: the shop, the wheel and the links. A new player's tutorial ends with phase 6; these act only for a
// save that stands in them.

void HomeUiSceneController::startTutorial_Phase7_Step(TutorialStep step) {
    switch (step) {
        case Step::Phase7_2_msg: startOpenHomeTalk(); break;
        // Has no timer and no words: the step waits for the press on the shop's tab.
        case Step::Phase7_3_shop_button:
            Canvas::sendMsg_setTutorialCanvas(Canvas::PrefabType::FooterButtons, HomeScreenType::Shop);
            break;
        case Step::Phase7_4_tips: AppMobileTutorialUIMessage::sendMsg_HandOut(); break;
        case Step::Phase7_6_msg: onSmallStep(); break;
        // Left through onTutorialState, like the help of phase 5; the end action then sends the
        // hand to the stage button.
        case Step::Phase7_7_Tips: showLessonHelp(HelpId::TipsMobile_006_ScreenO); break;
        case Step::Phase7_end: nextTutorialStep(); break;
        default: break;
    }
}

void HomeUiSceneController::updateTutorial_Phase7_Step(TutorialStep step) {
    if (step == Step::Phase7_2_msg)
        Phase7_2();
    else if (step == Step::Phase7_6_msg)
        Phase7_6();
}

void HomeUiSceneController::endTutorial_Phase7_Step(TutorialStep step) {
    if (step == Step::Phase7_7_Tips)
        AppMobileTutorialUIMessage::sendMsg_HandIconStageButton();
}

void HomeUiSceneController::Phase7_2() {
    // The fade is kept, since the next step lifts the shop's tab on to the tutorial canvas in
    // front of it.
    playFreeingTalk(
        {{Window::scout_r, Text::Phase7_2_1}, {Window::scout_r, Text::Phase7_2_2}, {Window::scout_r, Text::Phase7_2_3}},
        false);
}

void HomeUiSceneController::Phase7_6() {
    // The last words of this visit to the shop, so the fade goes out with them. The help that
    // follows is a step of its own.
    playFreeingTalk({{Window::scout_r, Text::Phase7_6_1}, {Window::scout_r, Text::Phase7_6_2}}, true);
}

void HomeUiSceneController::startTutorial_Phase8_Step(TutorialStep step) {
    switch (step) {
        case Step::Phase8_2_msg: startOpenHomeTalk(); break;
        case Step::Phase8_3_roulette_button:
            Canvas::sendMsg_setTutorialCanvas(Canvas::PrefabType::FooterButtons, HomeScreenType::Roulette);
            break;
        case Step::Phase8_4_tips: AppMobileTutorialUIMessage::sendMsg_HandOut(); break;
        case Step::Phase8_5_roulette_start:
            // The fade is asked for again for the wheel itself, so that the start button stands
            // out on the tutorial canvas.
            halfFadeIn();
            Canvas::sendMsg_setTutorialCanvas(Canvas::PrefabType::RouletteStart);
            break;
        case Step::Phase8_7_msg: onSmallStep(); break;
        case Step::Phase8_end: nextTutorialStep(); break;
        default: break;
    }
}

void HomeUiSceneController::updateTutorial_Phase8_Step(TutorialStep step) {
    if (step == Step::Phase8_2_msg)
        Phase8_2();
    else if (step == Step::Phase8_7_msg)
        Phase8_6();
}

void HomeUiSceneController::endTutorial_Phase8_Step(TutorialStep step) {
    // Runs inside the talk's exit, through nextTutorialStep, and so before the buttons wake: the
    // hand is already sent to the stage button when the player can press it.
    if (step == Step::Phase8_7_msg)
        AppMobileTutorialUIMessage::sendMsg_HandIconStageButton();
}

void HomeUiSceneController::Phase8_2() {
    playFreeingTalk(
        {{Window::sage_l, Text::Phase8_2_1}, {Window::sage_l, Text::Phase8_2_2}, {Window::sage_l, Text::Phase8_2_3}},
        false);
}

void HomeUiSceneController::Phase8_6() {
    playFreeingTalk({{Window::sage_l, Text::Phase8_6_1}, {Window::sage_l, Text::Phase8_6_2}}, true);
}

void HomeUiSceneController::startTutorial_Phase9_Step(TutorialStep step) {
    switch (step) {
        // Opens without startOpenHomeTalk: the inactive list is cleared and nothing is added to
        // it.
        case Step::Phase9_2_msg:
            save();
            if (_layoutUI)
                _layoutUI->clearInactiveList();
            onSmallStep();
            break;
        // The tab is shown for TutorialWaitTime and the lesson then moves on by itself, because
        // the buttons are still asleep from Phase9_2.
        case Step::Phase9_3_ranking_button:
            _tutorialWaitTimer.initTimer(TutorialWaitTime);
            Canvas::sendMsg_setTutorialCanvas(Canvas::PrefabType::FooterButtons, HomeScreenType::FishingInfo);
            break;
        case Step::Phase9_4_msg:
            // Undoes the canvas change of the step before, with the same type and tab, before the
            // last words begin.
            Canvas::sendMsg_setRevertCanvas(Canvas::PrefabType::FooterButtons, HomeScreenType::FishingInfo);
            onSmallStep();
            break;
        default: break;
    }
}

void HomeUiSceneController::updateTutorial_Phase9_Step(TutorialStep step) {
    switch (step) {
        case Step::Phase9_2_msg: Phase9_2(); break;
        case Step::Phase9_3_ranking_button:
            if (_tutorialWaitTimer.update())
                nextTutorialStep();
            break;
        case Step::Phase9_4_msg: Phase9_4(); break;
        default: break;
    }
}

// Nothing to undo on leaving: the entry action of Phase9_4_msg returns the tab, and the talks'
// exits switch off their small steps.
void HomeUiSceneController::endTutorial_Phase9_Step(TutorialStep /*step*/) {}

// Frees neither the buttons nor the fade: both last through the timed step and are released by the
// exit of Phase9_4.
void HomeUiSceneController::Phase9_2() {
    playTalk({.lines = {{Window::captain_r, Text::Phase9_2_1},
                        {Window::captain_r, Text::Phase9_2_2},
                        {Window::captain_r, Text::Phase9_2_3}},
              .enter = lockUnderHalfFade,
              .exit = [this] {
                  nextTutorialStep();
                  offSmallStep();
              }});
}

// The enter action just asks for the fade, as the buttons are still off. In the exit home is given
// back first and the step moves last, by which time small steps are off.
void HomeUiSceneController::Phase9_4() {
    playTalk({.lines = {{Window::captain_r, Text::Phase9_6_1}, {Window::captain_r, Text::Phase9_6_2}},
              .enter = halfFadeIn,
              .exit = [this] {
                  offSmallStep();
                  buttonsEnable(true);
                  halfFadeOut();
                  nextTutorialStep();
              }});
}

// What the lesson hears.

void HomeUiSceneController::onMobileTutorialUI(AppMobileTutorialUIMessage& message) {
    // The window and the hand hear their own messages (MessageIn, HandIn, ChangeDisplayPriority). When the hand is
    // sent to the harbour's tab, the guide of the lesson says why.
    if (message.type != AppMobileTutorialUIMessage::MsgType::HandInMenuFishing || !tutorial() ||
        !tutorial()->isFirstTutorial())
        return;
    // The speaker follows the phase, with the elder for every phase not named, such as 5 and 6.
    // The test above is for the first tutorial and not for isHomeTutorial, so the hint also comes
    // during a replay made within it.
    const TutorialPhase phase = tutorial()->getTutorialPhase();
    const Window guide = phase == TutorialPhase::Phase7   ? Window::scout_r
                         : phase == TutorialPhase::Phase8 ? Window::sage_l
                         : phase == TutorialPhase::Phase9 ? Window::captain_r
                                                          : Window::elder_l;
    AppMobileTutorialUIMessage::sendMsg_HintIn(guide, localText(Text::Phase6_6_6));
}

void HomeUiSceneController::onMobileTutorial(AppMobileTutorialMessage& message) {
    using MsgType = AppMobileTutorialMessage::MsgType;
    const Ref<TutorialManager> manager = tutorial();
    if (!manager)
        return;
    // Answered before the lesson's own test, so it works outside the lesson too. The tab stored
    // here is the one that takeFirstScreen reads back during a replay.
    if (message.msgType == MsgType::StoreHomeScreenType) {
        manager->storeHomeScreenType(getNowScreenType());
        return;
    }
    if (message.msgType != MsgType::NextSmallStep || !isHomeTutorial())
        return;
    // One tap, two meanings: inside a talk it asks for the next line, which playTalk shows on a
    // later frame; outside one, as with the single lines of Phase5_3_msg or Phase5_5_msg, it
    // leaves the step.
    if (_smallUpdateFlg)
        ++_smallStep;
    else
        nextTutorialStep();
}

void HomeUiSceneController::onTutorialState(AppTutorialStateMessage& message) {
    using State = AppTutorialStateMessage::State;
    // A help that was refused ends the wait as one that was shown does: the lesson must not stand still.
    if ((message.state != State::TutorialHelpEnded && message.state != State::TutorialHelpCancel) || !isHomeTutorial())
        return;
    // The manager can be used without a test here, because isHomeTutorial has just found it.
    const TutorialStep step = tutorial()->getTutorialStep();
    if (step == Step::Phase5_13_tips || step == Step::Phase7_7_Tips)
        nextTutorialStep();
    else if (step == Step::Phase6_7_msg && _smallUpdateFlg)
        ++_smallStep;
}

void HomeUiSceneController::onGetRodUI(AppMobileTutorialGetRodUIMessage& /*message*/) {
    // The step test also makes a repeated message harmless: the first one moves the lesson off
    // Phase5_4_rod, and a second finds another step and returns.
    if (!isHomeTutorial() || tutorial()->getTutorialStep() != Step::Phase5_4_rod)
        return;
    nextTutorialStep();
    if (_tutorialRodGetUI)
        FwUIInstManager::Instance()->destroyRequest(_tutorialRodGetUI->getSceneObject());
    // The reference is dropped together with the request to destroy the overlay. Should the rod
    // step be entered again, its entry action finds null and passes straight on.
    _tutorialRodGetUI = nullptr;
}

}  // namespace tide
