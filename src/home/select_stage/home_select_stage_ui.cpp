/*
 * Runs the stage-select screen of home as a state machine that processUpdate advances one step at
 * a time. Awake gathers the stages, picks how the screen opens and requests the panels that live
 * outside it; startIn then sets the states going. On the usual way the board (carousel, stage
 * button, arrows and banner) comes in first, and earned monsters and the stamp card are shown over
 * it before the screen settles in Stay, where taps and messages are acted on. Loads and cards
 * report back through callbacks that move the state or its step, so a step without a case is a
 * wait. When the treasure stage opens, its door and words play before the board enters.
 */
#include "home/select_stage/home_select_stage_ui.h"

#include <algorithm>

#include "data/sound/sound_acc.h"
#include "fish_book/monsters/home_monster_collect_ui.h"
#include "framework/media/assets/fw_ui_inst_manager.h"
#include "framework/media/render/animation/fw_playable_animator.h"
#include "framework/ui/fw_ui_manager.h"
#include "home/select_stage/home_select_stage_panel_ui.h"
#include "home/select_stage/home_select_stage_panels_ui.h"
#include "home/select_stage/home_select_stage_parts.h"
#include "home/select_stage/home_select_stage_stage_button_ui.h"
#include "home/treasure/home_treasure_stamp_card_ui.h"
#include "menus/launcher/mobile_popup_utility.h"
#include "messages/home/home_layout_messages.h"
#include "messages/home/select_stage_messages.h"
#include "messages/tutorial/tutorial_messages.h"
#include "player_data/packs/mobile_com_save_data.h"
#include "player_data/rules/app_game_open_data.h"
#include "player_data/save/app_save_data_manager.h"
#include "player_data/tutorial_manager.h"
#include "services/platform_bridges.h"
#include "ui/buttons/button_ui.h"
#include "ui/tabs/home_ui_utility.h"

namespace tide {

TIDE_TYPE(HomeSelectStageUI);

namespace {

const FwResourceLoadData StageButtonPath{"download/_res_/ui/mobile/screene/e_000/prefabs/pf_mobile_stagebutton_screene",
                                         "Pf_Mobile_StageButton_ScreenE"};
const FwResourceLoadData TreasureDoorPath{
    "download/_res_/ui/mobile/screene/e_000/prefabs/pf_mobile_treasurestagedoor_screene",
    "Pf_Mobile_TreasureStageDoor_ScreenE"};
const FwResourceLoadData TreasureTextPath{
    "download/_res_/ui/mobile/screene/e_000/prefabs/pf_mobile_treasurestage_open_screene",
    "Pf_Mobile_TreasureStage_Open_ScreenE"};
const FwResourceLoadData StampCardPath{
    "download/_res_/ui/mobile/screene/e_020/prefabs/Pf_Mobile_StampRally_Lay_ScreenE",
    "Pf_Mobile_StampRally_Lay_ScreenE"};

/// Stamps that fill the card; with seven the card stamps only the last.
constexpr int StampGoal = 7;
constexpr float TreasureMusicFade = 0.4f;

// May be null, so callers test it and fall back to a default instead of relying on a save.
MobileComSaveData* player() {
    return AppSaveDataManager::GetMobileComSaveData();
}

// Absent open data counts as a tutorial still running, which keeps both cards closed.
bool isTutorialEnd() {
    const AppGameOpenData* open = AppSaveDataManager::getAppGameOpenData();
    return open && open->IsTutorialEnd();
}

bool isTreasureStageEnable() {
    const MobileComSaveData* save = player();
    return save && save->isTreasureStageEnable();
}

// Accepts null. The caller's own reference is left as it was, so one that outlives the call has to
// be cleared by the caller, as destroyParts does.
void destroyPanel(const Ref<FwScriptBase>& panel) {
    if (!panel)
        return;
    if (const Ref<FwUIInstManager> panels = FwUIInstManager::Instance())
        panels->destroyRequest(panel->getSceneObject());
    else
        panel->getSceneObject()->destroy();
}

}  // namespace

// The machine rests at End until startIn picks a state. The hook compares the state handed to it
// with Stay, so leaving Stay withdraws the permission just as reaching it grants it.
HomeSelectStageUI::HomeSelectStageUI()
    : HomeScreenBaseUI(HomeScreenType::Home),
      _stateCtrl(State::End, {this, [](State, State state) {
                                  // Adverts that open with the game may show only while the screen stands still.
                                  MobilePopupUtility::SetAppOpenAdAllowed(state == State::Stay);
                              }}) {}

HomeSelectStageUI::~HomeSelectStageUI() = default;

void HomeSelectStageUI::describe(Fields& fields) {
    HomeScreenBaseUI::describe(fields);
    // The rest of the code uses _panels without a null check, hence required. The banner is
    // optional and is tested before each use, as are the single entries of _buttons and
    // _animators.
    fields.required("_panels", _panels)("_buttons", _buttons)("_animators", _animators);
    fields("_disableTouch", _disableTouch)("_banner", _banner)("_doubleTapTime", _doubleTapTime);
}

// The life of the screen.

void HomeSelectStageUI::processAwake() {
    HomeScreenBaseUI::processAwake();
    _stateCtrl.registerState(State::MonsterCollect, {this, &HomeSelectStageUI::stateMonsterCollect});
    _stateCtrl.registerState(State::TreasureStamp, {this, &HomeSelectStageUI::stateTreasureStamp});
    _stateCtrl.registerState(State::TreasureStamp2, {this, &HomeSelectStageUI::stateTreasureStamp2});
    _stateCtrl.registerState(State::UIInit, {this, &HomeSelectStageUI::stateUIInit});
    _stateCtrl.registerState(State::NormalIn, {this, &HomeSelectStageUI::stateNormalIn});
    _stateCtrl.registerState(State::Stay, {this, &HomeSelectStageUI::stateStay});
    _stateCtrl.registerState(State::Out, {this, &HomeSelectStageUI::stateOut});
    _stateCtrl.registerState(State::UnlockNewStageIn, {this, &HomeSelectStageUI::stateUnlockNewStageIn});
    _stateCtrl.registerState(State::UnlockTreasureIn, {this, &HomeSelectStageUI::stateUnlockTreasureIn});
    if (MobileComSaveData* save = player())
        save->stageGetUpdateV2Omit();

    // The button arrives later through the callback; processLoadWait holds the screen back until
    // _stageButtonUI is set.
    FwUIInstManager::Instance()->startRequest<HomeSelectStageStageButtonUI>(
        {StageButtonPath, CanvasType::Main, {this, [this](Ref<HomeSelectStageStageButtonUI> button) {
                                                 _stageButtonUI = button;
                                             }}});

    listenButtonClicksByIndex(_buttons, {this, &HomeSelectStageUI::callbackButtonClick});
    // The banner shares the arrows' callback, so it gets an id of its own to keep its clicks apart
    // from Up and Down.
    if (_banner && _banner->Button()) {
        _banner->Button()->setButtonId(static_cast<uint32_t>(Button::Banner));
        _banner->Button()->addButtonEventClickListner({this, &HomeSelectStageUI::callbackButtonClick});
    }
    listen(&HomeSelectStageUI::callbackSelectStageUICtrlMessage);

    // The list has to exist before checkStartType, which walks it for newly opened stages, and the
    // start type has to be known before deciding whether the door and the words are needed.
    initializeStageInfo();
    checkStartType();
    if (_startType == SelectStageStartType::UnlockTreasureIn) {
        LoadTreasureDoorUI();
        LoadTreasureText();
    }
    if (_banner && !CountryCodeUtility::IsIPNewsBannerDisp()) {
        if (const Ref<SceneObject> parent = _banner->object().getParent())
            parent->setActive(false);
    }
    SoundAcc::loadSE({SoundSe::se_storyaquarium_piece_count_in, SoundSe::se_storyaquarium_eat});
    SoundAcc::loadBGM(SoundBgm::bgm_menu_arcade);
}

bool HomeSelectStageUI::processLoadWait() {
    // The door is waited for only when the screen opens with it. On the other ways in awake does
    // not request it, and waiting for it then would hold the screen for good.
    return HomeScreenBaseUI::processLoadWait() && _stageButtonUI &&
           (_startType != SelectStageStartType::UnlockTreasureIn || _treasureDoorUI) && SoundAcc::isLoadFinish();
}

void HomeSelectStageUI::processInitialize() {
    HomeScreenBaseUI::processInitialize();
    // Hidden until the carousel comes in, after whatever the player has earned has been shown.
    setSceneObjectActive(false);
    // The object is shown again by the states themselves, so updates have to be on while it is
    // still hidden.
    setUpdateFlag(UpdateType::Update, true);
    const MobileComSaveData* save = player();
    // The panels need their stages before one of them can be centred. Without a save the carousel
    // starts on Sango.
    _panels->init(_stageInfos);
    _panels->setCenterPanel(save ? save->getPrevPlayStage() : ArcadeStageId::Sango);
    startMenuMusic();
}

void HomeSelectStageUI::startMenuMusic() {
    // Menu music that is already playing is left alone, so coming back to home does not restart
    // it.
    if (SoundAcc::isPlayingBGM(SoundBgm::bgm_menu_tournament) || SoundAcc::isPlayingBGM(SoundBgm::bgm_menu_arcade))
        return;
    const MobileComSaveData* save = player();
    const bool isTreasure = save && save->isTreasureStageEnable();
    // checkProgress is more than a question here: it also raises the display flags that startIn
    // reads. With something to show, the music fades in; otherwise it starts with a fade of 0.
    if (!isTreasure)
        SoundAcc::playBGM(SoundBgm::bgm_menu_arcade, checkProgress() ? BGM_FADE_IN_TIME : 0);
    else if (save->isTreasureOpenDirection())
        SoundAcc::playBGM(SoundBgm::bgm_menu_tournament);
}

void HomeSelectStageUI::processUpdate() {
    HomeScreenBaseUI::processUpdate();
    _stateCtrl.update();
    _doubleTapTimer.update();
}

void HomeSelectStageUI::processOnDestroy() {
    destroyParts();
    HomeScreenBaseUI::processOnDestroy();
}

// These panels were requested through the instance manager, not built as part of this screen, so
// they are destroyed one by one. Clearing the references afterwards lets a second call pass over
// them.
void HomeSelectStageUI::destroyParts() {
    destroyPanel(_stageButtonUI);
    destroyPanel(_treasureDoorUI);
    destroyPanel(_treasureTextUI);
    destroyPanel(_treasureStampCardUI);
    destroyPanel(_monsterCollectUI);
    _stageButtonUI = nullptr;
    _treasureDoorUI = nullptr;
    _monsterCollectUI = nullptr;
    _treasureTextUI = nullptr;
    _treasureStampCardUI = nullptr;
}

void HomeSelectStageUI::startIn() {
    // The board comes in first, whole and as things stand, and what the player has earned is shown over it, so that
    // the harbour is whole again the moment a card has gone. Only the treasure stage's opening comes before the board.
    const bool isDoorFirst = _startType == SelectStageStartType::UnlockTreasureIn;
    // Decided once for each entry. boardIsIn takes the flag down when it turns aside to the cards,
    // so the way back from them does not lead there again.
    _isEarnedToShow = !isDoorFirst && isTutorialEnd() && (_isDisplayMonsterCollect || _isDisplayTreasureStampCard);
    // With the door first, MonsterCollect leads through TreasureStamp to comeBackAfterCard, which
    // finds no board and goes on to UIInit. Otherwise UIInit comes at once and boardIsIn makes the
    // detour to the cards.
    changeState(isDoorFirst ? State::MonsterCollect : State::UIInit);
    AppHomeLayoutCtrlMessage::sendMsg_DispMedal();
    for (const Ref<FwPlayableAnimator>& animator : _animators) {
        if (animator)
            animator->play(0);
    }
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    // Once the shop, roulette or book guide is due while the fishing guide still shows, the
    // fishing hand is withdrawn and its guide closed, so that the two do not point at once.
    if (tutorial && tutorial->isFirstTutorial() &&
        (tutorial->checkShowGuideShop() || tutorial->checkShowGuideRoulette() || tutorial->checkShowGuideBook()) &&
        tutorial->getGuideStateFishing() == GuideState::Show) {
        AppMobileTutorialUIMessage::sendMsg_HandOut();
        tutorial->endGuideFishing();
    }
}

void HomeSelectStageUI::startOut() {
    // Animation 1 is the way out and 0 the way in. stateOut then waits for this animation, the
    // panels and the stage button before it hides the screen.
    playAnimation(1);
    _panels->startOut();
    if (_stageButtonUI)
        _stageButtonUI->startOut();
    changeState(State::Out);
}

void HomeSelectStageUI::changeState(State state, int step) {
    _stateCtrl.changeState(state, step);
}

// The stages.

std::shared_ptr<StageInfo> HomeSelectStageUI::getStageInfo(ArcadeStageId stage) const {
    // Null when the stage is not listed, which callers have to test; empty entries in the list are
    // passed over.
    const auto found = std::ranges::find_if(
        _stageInfos, [&](const std::shared_ptr<StageInfo>& info) { return info && info->arcadeStage == stage; });
    return found == _stageInfos.end() ? nullptr : *found;
}

// The news of an opened stage is held in the list, the carousel and the save, and all three are
// told together. checkStartType asks the save, the other two serve the board on show.
void HomeSelectStageUI::unsetNewOpenFlag(ArcadeStageId stage) {
    if (const std::shared_ptr<StageInfo> info = getStageInfo(stage))
        info->newOpen = false;
    _panels->unsetNewOpenFlag(stage);
    if (MobileComSaveData* save = player())
        save->directionNewOpenStage(stage);
}

void HomeSelectStageUI::initializeStageInfo() {
    _stageInfos = makeStageInfoList();
}

// Works out afresh which stages are new and how the board should come in. It runs at awake and
// again from rebuildStages, because a closed stamp card may have opened the treasure stage and
// comeBackAfterCard acts on the new _startType.
void HomeSelectStageUI::checkStartType() {
    const MobileComSaveData* save = player();
    _unlockStages.clear();
    for (const std::shared_ptr<StageInfo>& info : _stageInfos) {
        if (info && save && save->isNewOpenStage(info->arcadeStage))
            _unlockStages.push_back(info->arcadeStage);
    }
    // Without a save the treasure stage counts as closed and its opening as already shown.
    _startType = chooseStartType(!_unlockStages.empty(), save && save->isTreasureStageEnable(),
                                 !save || save->isTreasureOpenDirection());
    _hasStartType = true;
    switch (_startType) {
        case SelectStageStartType::UnlockTreasureIn:
            _panels->setModeUnlockTreasure();
            // The layout buttons go off for both unlocking ways in. stateUnlockTreasureIn and
            // stateUnlockNewStageIn turn them on again at their end, so a new path out of those
            // states has to do the same.
            AppHomeLayoutButtonsMessage::sendMsg_ButtonEnable(false);
            break;
        case SelectStageStartType::UnlockNewStageIn:
            _panels->setModeUnlockNewStage();
            _unlockCount = 0;
            AppHomeLayoutButtonsMessage::sendMsg_ButtonEnable(false);
            break;
        case SelectStageStartType::NormalIn: _panels->setModeNormal(); break;
    }
}

// Raises the display flags and does not lower them, so the result also covers what an earlier call
// found. A monster counts when the player has it but it has not been collected yet.
bool HomeSelectStageUI::checkProgress() {
    MobileComSaveData* save = player();
    if (!save)
        return false;
    for (int monster = 0; monster < static_cast<int>(toIndex(Monsters::Count)); ++monster) {
        const auto id = static_cast<Monsters>(monster);
        if (save->getUserMonster(id) && !save->getCollectedMonster(id))
            _isDisplayMonsterCollect = true;
    }
    // With 7 stamps or more the stamped count is set to 6, leaving one to stamp. Below that the
    // card is due when at least one stamp is new: 4 earned and 3 stamped shows it, 4 and 4 does
    // not.
    if (save->getUserTreasureStampNum() >= StampGoal) {
        // However many were missed, the card then stamps only the last one.
        _isDisplayTreasureStampCard = true;
        save->setStampedTreasureStamp(StampGoal - 1);
    } else if (save->getUserTreasureStampNum() - save->getStampedTreasureStampNum() >= 1) {
        _isDisplayTreasureStampCard = true;
    }
    return _isDisplayMonsterCollect || _isDisplayTreasureStampCard;
}

bool HomeSelectStageUI::checkTreasureDisplay(bool isFromTextWindow) const {
    // Before the first tutorial is over the card cannot open: it would take the screen away for good.
    if (!isTutorialEnd())
        return false;
    // Needs input to be open, no card on screen or in progress, and the treasure stage still
    // closed. A carousel tap also needs the treasure panel in the centre; the text window may ask
    // from any stage.
    return AppHomeScreenUICtrlMessage::sendMsg_IsInputable() && !_treasureStampCardUI && !isTreasureStageEnable() &&
           !_stateCtrl.checkCurrentState(State::TreasureStamp) &&
           !_stateCtrl.checkCurrentState(State::TreasureStamp2) && (isFromTextWindow || _panels->isSelectingTreasure());
}

// Returns true when a request went out, and onLoaded then runs on arrival. False means the panel
// is there or still on its way, and onLoaded is dropped: the caller goes on by itself and must
// still test the pointer. The lambda keeps references to panel, isRequesting and loadEnd, so these
// have to be members that outlive the request, not locals.
template <typename Panel>
bool HomeSelectStageUI::loadOnce(Ref<Panel>& panel, bool& isRequesting, Action& loadEnd, const FwResourceLoadData& path,
                                 Action onLoaded) {
    if (panel || isRequesting)
        return false;
    isRequesting = true;
    loadEnd = std::move(onLoaded);
    FwUIInstManager::Instance()->startRequest<Panel>(
        {path, CanvasType::FrontMost, {this, [&panel, &isRequesting, &loadEnd](Ref<Panel> loaded) {
                                           panel = loaded;
                                           isRequesting = false;
                                           // The callback is taken out of its slot before it runs,
                                           // so it runs once and may fill the slot again without
                                           // being wiped. It also runs if the panel came back
                                           // null, which keeps the waiting steps moving.
                                           std::exchange(loadEnd, {})();
                                       }}});
    return true;
}

bool HomeSelectStageUI::LoadTreasureDoorUI(Action loadEnd) {
    return loadOnce(_treasureDoorUI, _isRequestingDoor, _doorLoadEnd, TreasureDoorPath, std::move(loadEnd));
}

bool HomeSelectStageUI::LoadTreasureText(Action loadEnd) {
    return loadOnce(_treasureTextUI, _isRequestingText, _textLoadEnd, TreasureTextPath, std::move(loadEnd));
}

void HomeSelectStageUI::startArrows(bool isIn) {
    for (const Ref<ButtonUI>& button : _buttons) {
        if (!button)
            continue;
        if (isIn) {
            // The arrow's object is made active before its way in starts. On the way out it is not
            // switched off here.
            button->setSceneObjectActive(true);
            button->startIn();
        } else {
            button->startOut();
        }
    }
}

// Callers activate the screen's object first. The stage is centred before the panels start, and
// the button is given the same stage so that the two agree. _isBoardIn is not set here but in
// boardIsIn, once everything stands.
void HomeSelectStageUI::startCarouselIn(ArcadeStageId stage) {
    _panels->setCenterPanel(stage);
    _panels->startIn();
    if (const std::shared_ptr<StageInfo> info = getStageInfo(stage); info && _stageButtonUI) {
        _stageButtonUI->updateStageInfo(*info, false);
        _stageButtonUI->startIn();
    }
    startArrows(true);
    if (_banner)
        _banner->startIn();
    playAnimation(0);
}

void HomeSelectStageUI::startTreasureStampCard2() {
    // The board stays behind the card, to stand whole again when it has gone.
    AppHomeScreenUICtrlMessage::sendMsg_AddProhibitInputCount();
    // From now on stateStay no longer opens the card by itself; later openings are left to taps.
    // The centred stage is remembered so that stateUIInit can return to it if the board has to
    // come in again.
    _panels->setIsDisplayedTreasureStampCard(true);
    _selectArcadeStage = _panels->getSelectArcadeStage();
    changeState(State::TreasureStamp2);
}

// Does nothing when the board is not in. Unlike startOut it leaves the state alone, because the
// same board and button are to come in again.
void HomeSelectStageUI::takeBoardOut() {
    if (!std::exchange(_isBoardIn, false))
        return;
    playAnimation(1);
    _panels->startOut();
    if (_stageButtonUI)
        _stageButtonUI->startOut();
    startArrows(false);
}

void HomeSelectStageUI::refreshBoard() {
    // Read before rebuildStages, which initialises the panels anew; the player then finds the same
    // stage in the centre as before the card.
    const ArcadeStageId centred = _panels->getSelectArcadeStage();
    rebuildStages();
    _panels->setCenterPanel(centred);
    if (const std::shared_ptr<StageInfo> info = getStageInfo(centred); info && _stageButtonUI)
        _stageButtonUI->updateStageInfo(*info, false);
}

// Three ways on: no board yet, so UIInit brings it in; the treasure stage newly open, so the board
// leaves and UIInit plays the door; or nothing to replay, and the screen settles. The _startType
// tested here is the one rebuildStages has just refreshed.
void HomeSelectStageUI::comeBackAfterCard() {
    if (!_isBoardIn)
        return changeState(State::UIInit);
    if (_startType == SelectStageStartType::UnlockTreasureIn) {
        // The treasure stage has opened: its door comes, and the board comes in again behind it, centred on it.
        takeBoardOut();
        return changeState(State::UIInit);
    }
    arrive();
}

void HomeSelectStageUI::boardIsIn(bool isNormalIn) {
    _isBoardIn = true;
    // Remembered because arrive may run much later, after the cards have closed.
    _isArrivedAsNormalIn = isNormalIn;
    _panels->setTextWindowPlayAnim();
    if (std::exchange(_isEarnedToShow, false))
        return changeState(State::MonsterCollect);
    arrive();
}

void HomeSelectStageUI::arrive() {
    advanceTutorialOnArrival(_isArrivedAsNormalIn);
    changeState(State::Stay);
}

// The states.

void HomeSelectStageUI::stateMonsterCollect(Step step) {
    switch (step) {
        case 0:
            if (isTutorialEnd() && _isDisplayMonsterCollect) {
                // The step stays at 0 while the view is covered, so the question is asked again on
                // the next update.
                if (isCardWaitingForView())
                    return;
                _stateCtrl.setStep(1);
            } else {
                changeState(State::TreasureStamp);
            }
            break;
        case 1:
            FwUIInstManager::Instance()->startRequest<HomeMonsterCollectUI>(
                {HomeMonsterCollectUI::RESOURCE,
                 CanvasType::FrontMost,
                 {this, &HomeSelectStageUI::onMonsterCollectReady}});
            AppHomeFooterButtonUICtrlMessage::sendMsg_SetParticleActive(false);
            // Step 2 has no case. The state idles there until onMonsterCollectClosed moves on to
            // TreasureStamp.
            _stateCtrl.setStep(2);
            break;
        default: break;
    }
}

// Waits until the mask begins to lift; without a UI manager there is nothing to wait for. The
// answer is also kept in the member.
bool HomeSelectStageUI::isCardWaitingForView() {
    // A card opens over home in full view: one that a player is to see come in, and to answer.
    const Ref<FwUIManager> ui = FwUIManager::Instance();
    _isCardWaitingForView = ui && !ui->isMaskLifting();
    return _isCardWaitingForView;
}

void HomeSelectStageUI::onMonsterCollectReady(Ref<HomeMonsterCollectUI> collection) {
    _monsterCollectUI = collection;
    if (!collection) {
        // Without the collection the way in goes on; the monsters wait for the next visit.
        onMonsterCollectClosed();
        return;
    }
    collection->startIn(HomeMonsterCollectUI::Mode::Home, {this, &HomeSelectStageUI::onMonsterCollectClosed});
}

// Serves both as the collection's closing callback and as the way on when it could not be loaded.
// The footer's particles, switched off with the request, come back here.
void HomeSelectStageUI::onMonsterCollectClosed() {
    destroyPanel(_monsterCollectUI);
    _monsterCollectUI = nullptr;
    AppHomeFooterButtonUICtrlMessage::sendMsg_SetBackKey();
    AppHomeFooterButtonUICtrlMessage::sendMsg_SetParticleActive(true);
    changeState(State::TreasureStamp);
}

void HomeSelectStageUI::requestStampCard() {
    FwUIInstManager::Instance()->startRequest<HomeTreasureStampCardUI>(
        {StampCardPath, CanvasType::FrontMost, {this, &HomeSelectStageUI::onStampCardReady}});
}

void HomeSelectStageUI::onStampCardReady(Ref<HomeTreasureStampCardUI> card) {
    _treasureStampCardUI = card;
    // Both card states use this one callback and are told apart by the current state, so the state
    // must not change between the request and the card's arrival.
    const bool isFromCarousel = _stateCtrl.checkCurrentState(State::TreasureStamp2);
    if (!card) {
        // Without its card the screen comes back as it was.
        AppHomeScreenUICtrlMessage::sendMsg_SubProhibitInputCount();
        return isFromCarousel ? onStampCard2Closed() : onStampCardClosed();
    }
    if (isFromCarousel)
        card->startIn({this, &HomeSelectStageUI::onStampCard2Closed}, HomeTreasureStampCardUI::DisplayType::AdButton);
    else
        card->startIn({this, &HomeSelectStageUI::onStampCardClosed},
                      HomeTreasureStampCardUI::DisplayType::AdButtonWithGauge);
}

// The order matters: checkStartType reads the new list and sets the carousel's mode, and only then
// do the panels take the stages.
void HomeSelectStageUI::rebuildStages() {
    initializeStageInfo();
    checkStartType();
    _panels->init(_stageInfos);
}

void HomeSelectStageUI::onStampCardClosed() {
    destroyPanel(_treasureStampCardUI);
    _treasureStampCardUI = nullptr;
    // What the card changed shows on the board at once: the stamps still missing, or the treasure stage open.
    if (_isBoardIn)
        refreshBoard();
    // With the board in, refreshBoard has already rebuilt the stages, so they are rebuilt here
    // only without it. That also renews _startType, which has to be current before the steps reach
    // HomeUIIn.
    if (isTreasureStageEnable()) {
        if (!_isBoardIn)
            rebuildStages();
        _stateCtrl.setStep(toIndex(TreasureStampState::OpenDoorLoadStart));
    } else {
        _stateCtrl.setStep(toIndex(TreasureStampState::HomeUIIn));
    }
    AppHomeFooterButtonUICtrlMessage::sendMsg_SetBackKey();
}

// Moves to wait if a request went out and straight to next if not. From OpenDoorLoadStart, a door
// not yet requested gives OpenDoorLoadWait and then, on arrival, TextLoadStart; a loaded one gives
// TextLoadStart at once. The callback has to come after this call returns, or the wait step would
// overwrite next.
void HomeSelectStageUI::stepTreasureDoorLoad(int wait, int next) {
    _stateCtrl.setStep(LoadTreasureDoorUI({this, [this, next] { _stateCtrl.setStep(next); }}) ? wait : next);
}

void HomeSelectStageUI::stepTreasureTextLoad(int wait, int next) {
    _stateCtrl.setStep(LoadTreasureText({this, [this, next] { _stateCtrl.setStep(next); }}) ? wait : next);
}

void HomeSelectStageUI::stateTreasureStamp(Step step) {
    using Steps = TreasureStampState;
    switch (static_cast<Steps>(step)) {
        case Steps::StampCradStart:
            if (isTutorialEnd() && _isDisplayTreasureStampCard) {
                if (isCardWaitingForView())
                    return;
                requestStampCard();
                _stateCtrl.setStep(toIndex(Steps::StampCradOutWiat));
            } else {
                _stateCtrl.setStep(toIndex(Steps::HomeUIIn));
            }
            break;
        case Steps::OpenDoorLoadStart:
            stepTreasureDoorLoad(toIndex(Steps::OpenDoorLoadWait), toIndex(Steps::TextLoadStart));
            break;
        case Steps::TextLoadStart: stepTreasureTextLoad(toIndex(Steps::TextLoadWait), toIndex(Steps::HomeUIIn)); break;
        case Steps::HomeUIIn: comeBackAfterCard(); break;
        default: break;
    }
}

void HomeSelectStageUI::onStampCard2Closed() {
    // The closing counts only while the state waits for it; a call at another step is ignored and
    // cannot rewind the sequence.
    if (_stateCtrl.getStateStep() != toIndex(TreasureStampCard2State::StampUIOutWit))
        return;
    destroyPanel(_treasureStampCardUI);
    _treasureStampCardUI = nullptr;
    _isSetSelectedStage = true;
    _stateCtrl.setStep(toIndex(TreasureStampCard2State::StampUIOut));
}

void HomeSelectStageUI::stateTreasureStamp2(Step step) {
    using Steps = TreasureStampCard2State;
    switch (static_cast<Steps>(step)) {
        case Steps::StampStart:
            if (isTutorialEnd()) {
                requestStampCard();
                _stateCtrl.setStep(toIndex(Steps::StampUIOutWit));
            } else {
                // The card cannot open before the tutorial is over: the screen comes back as it was.
                AppHomeScreenUICtrlMessage::sendMsg_SubProhibitInputCount();
                _isSetSelectedStage = true;
                _stateCtrl.setStep(toIndex(Steps::HomeUIIn));
            }
            break;
        case Steps::StampUIOut:
            AppHomeFooterButtonUICtrlMessage::sendMsg_SetBackKey();
            // An opened treasure stage loads its door and words while the board still stands, so
            // that stateUIInit finds them ready. refreshBoard renews the _startType that HomeUIIn
            // will act on.
            _stateCtrl.setStep(isTreasureStageEnable() ? toIndex(Steps::DoorLoad) : toIndex(Steps::HomeUIIn));
            refreshBoard();
            break;
        case Steps::DoorLoad: stepTreasureDoorLoad(toIndex(Steps::DoorLoadWait), toIndex(Steps::TextLoadStart)); break;
        case Steps::TextLoadStart: stepTreasureTextLoad(toIndex(Steps::TextLoadWait), toIndex(Steps::HomeUIIn)); break;
        case Steps::HomeUIIn: comeBackAfterCard(); break;
        default: break;
    }
}

void HomeSelectStageUI::stateUIInit(Step step) {
    switch (_startType) {
        case SelectStageStartType::NormalIn: {
            setSceneObjectActive(true);
            // The centre goes by rank: Otakara while the treasure stage is open, then the stage
            // remembered before the card, then the one played last, and Sango without a save.
            ArcadeStageId stage = player() ? player()->getPrevPlayStage() : ArcadeStageId::Sango;
            if (isTreasureStageEnable()) {
                _panels->setModeNormalTreasure();
                stage = ArcadeStageId::Otakara;
            } else if (std::exchange(_isSetSelectedStage, false)) {
                stage = _selectArcadeStage;
            }
            startCarouselIn(stage);
            changeState(State::NormalIn);
            break;
        }
        case SelectStageStartType::UnlockNewStageIn:
            // The board comes in as things stand: the stages just opened are open, not padlocked until a
            // presentation has gone, and the last of them is centred. Their plaque only flourishes once it stays.
            for (const ArcadeStageId opened : _unlockStages)
                unsetNewOpenFlag(opened);
            setSceneObjectActive(true);
            _panels->setModeNormal();
            // The last in list order wins: if two stages have opened, the second is centred. With
            // none, the carousel stays where it is.
            startCarouselIn(_unlockStages.empty() ? _panels->getSelectArcadeStage() : _unlockStages.back());
            changeState(State::UnlockNewStageIn);
            break;
        case SelectStageStartType::UnlockTreasureIn:
            // Even steps act and odd ones wait for a load, whose callback calls nextStep. With
            // both panels to load the steps run 0, 1, 2, 3, 4; with both at hand they run 0, 2, 4.
            if (step == 0) {
                const bool requested = LoadTreasureDoorUI({this, [this] { _stateCtrl.nextStep(); }});
                _stateCtrl.setStep(requested ? 1 : 2);
            } else if (step == 2) {
                const bool requested = LoadTreasureText({this, [this] { _stateCtrl.nextStep(); }});
                _stateCtrl.setStep(requested ? 3 : 4);
            } else if (step == 4) {
                SoundAcc::stopAllBGM(TreasureMusicFade);
                if (_treasureDoorUI)
                    _treasureDoorUI->startIn();
                changeState(State::UnlockTreasureIn);
            }
            break;
    }
}

void HomeSelectStageUI::advanceTutorialOnArrival(bool /*isNormalIn*/) {
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    if (!tutorial || !tutorial->isFirstTutorial())
        return;
    // Arriving at home moves the lesson on, whichever way the carousel came in.
    switch (tutorial->getTutorialStep()) {
        case TutorialStep::Phase6_6_fishBook_play:
        case TutorialStep::Phase7_1_wait:
        case TutorialStep::Phase7_5_shop_play:
        case TutorialStep::Phase8_1_wait:
        case TutorialStep::Phase8_6_free_play:
        case TutorialStep::Phase9_1_wait: tutorial->setTutorialStep(nextStep(tutorial->getTutorialStep())); break;
        default: break;
    }
}

bool HomeSelectStageUI::isBoardStanding() const {
    // An absent stage button counts as standing, since the board could otherwise never settle.
    return !isPlayingAnimation() && _panels->isStay() && (!_stageButtonUI || _stageButtonUI->isStay());
}

void HomeSelectStageUI::stateNormalIn(Step /*step*/) {
    if (isBoardStanding())
        boardIsIn(true);
}

void HomeSelectStageUI::stateStay(Step /*step*/) {
    // Opens the card unasked the first time the treasure panel rests in the centre. After that the
    // displayed flag blocks this path and a tap is needed.
    if (checkTreasureDisplay(false) && !_panels->isDisplayedTreasureStampCard())
        startTreasureStampCard2();
}

void HomeSelectStageUI::stateOut(Step /*step*/) {
    // All three have to finish before anything is hidden or destroyed, or the way out would be cut
    // off.
    if (isPlayingAnimation() || !_panels->isEnd() || (_stageButtonUI && !_stageButtonUI->isEnd()))
        return;
    changeState(State::End);
    setSceneObjectActive(false);
    destroyPanel(_stageButtonUI);
    _stageButtonUI = nullptr;
    destroyPanel(_treasureStampCardUI);
    _treasureStampCardUI = nullptr;
}

void HomeSelectStageUI::stateUnlockNewStageIn(Step step) {
    switch (step) {
        case 0:
            // The flourish waits for the whole board to stand, and step 1 waits for the flourish
            // before the buttons come back.
            if (!isBoardStanding())
                return;
            _panels->playAnimPanel();
            SoundAcc::playSE(SoundSe::se_storyaquarium_piece_count_in);
            _stateCtrl.setStep(1);
            break;
        case 1:
            if (_panels->isPlayAnimPanel())
                return;
            AppHomeLayoutButtonsMessage::sendMsg_ButtonEnable(true);
            boardIsIn(false);
            break;
        default: break;
    }
}

void HomeSelectStageUI::stateUnlockTreasureIn(Step step) {
    switch (step) {
        case 0:
            // An absent door or text is passed over, so the opening still reaches the board.
            if (_treasureDoorUI && !_treasureDoorUI->isEnd())
                return;
            if (_treasureTextUI)
                _treasureTextUI->startIn();
            _stateCtrl.setStep(1);
            break;
        case 1:
            if (_treasureTextUI && !_treasureTextUI->isEnd())
                return;
            _stateCtrl.setStep(2);
            // Recorded after the words have ended, so an opening broken off earlier is not marked
            // as shown.
            if (MobileComSaveData* save = player())
                save->setTreasureOpenDirection(true);
            break;
        case 2:
            setSceneObjectActive(true);
            startCarouselIn(ArcadeStageId::Otakara);
            // From here the treasure opening shares the normal arrival: stateNormalIn waits for
            // the board and boardIsIn takes over.
            changeState(State::NormalIn);
            _panels->setModeNormalTreasure();
            AppHomeLayoutButtonsMessage::sendMsg_ButtonEnable(true);
            break;
        default: break;
    }
}

// Input.

void HomeSelectStageUI::callbackButtonClick(uint32_t id, Ref<ButtonUIBase> /*button*/) {
    // A click counts only when the screen stays, input is open and the carousel is at rest, so one
    // scroll cannot start on top of another.
    if (!isStay() || !AppHomeScreenUICtrlMessage::sendMsg_IsInputable() || !_panels->isStay())
        return;
    if (id == static_cast<uint32_t>(Button::Up))
        _panels->setScrollMove(1);
    else if (id == static_cast<uint32_t>(Button::Down))
        _panels->setScrollMove(-1);
}

void HomeSelectStageUI::callbackSelectStageUICtrlMessage(AppHomeSelectStageUICtrlMessage& message) {
    using Kind = AppHomeSelectStageUICtrlMessage::MsgType;
    if (!isStay())
        return;
    switch (message.msgType) {
        case Kind::PushStageButton:
            playAnimation(1);
            if (_stageButtonUI)
                _stageButtonUI->startOut();
            _panels->PushStageButton();
            // No state change is made here, so the constructor's hook does not run and the
            // permission has to be withdrawn by hand.
            MobilePopupUtility::SetAppOpenAdAllowed(false);
            break;
        case Kind::PushPanel: {
            // A tapped stage slides from under the finger to the centre, and its neighbour slides in under it: a tap
            // there before it has settled is one more on the stage tapped, now the centre one, not on the neighbour.
            const std::shared_ptr<StageInfo> pushed = _panels->getPushedStageInfo();
            const StageInfo& tapped = pushed ? *pushed : message.stageInfo;
            const bool isSelect = pushed || message.isSelect;
            _panels->sayTreasureWaits(tapped.arcadeStage);
            // A stage outside the centre is only moved there. On the centre one the stamp card has
            // precedence, and otherwise taps are counted towards a double tap.
            if (!isSelect) {
                _panels->pushPanel(tapped);
            } else if (checkTreasureDisplay(false) && _panels->isDisplayedTreasureStampCard()) {
                startTreasureStampCard2();
            } else if (_doubleTapTimer.isTimerEnd()) {
                // The first tap starts the timer and does nothing else. A second one before it
                // runs out presses the stage button; a later one finds the timer ended and counts
                // as a first tap again.
                _doubleTapTimer.initTimer(_doubleTapTime);
            } else if (_stageButtonUI) {
                // Ended by hand so that a third quick tap starts a new count and does not press
                // again.
                _doubleTapTimer.end();
                _stageButtonUI->callbackButtonClick(0, nullptr);
            }
            break;
        }
        case Kind::PushAnyStageButton:
            // Acts once the card has been shown before; the first showing belongs to stateStay.
            if (checkTreasureDisplay(false) && _panels->isDisplayedTreasureStampCard())
                startTreasureStampCard2();
            break;
        case Kind::PushTextWindow:
            if (checkTreasureDisplay(true))
                startTreasureStampCard2();
            break;
    }
}

}  // namespace tide
