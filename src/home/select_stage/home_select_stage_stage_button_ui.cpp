/*
 * Shows the selected stage on a button, with its picture, fish count, best score and ranking, and
 * turns a press into the start of a play. A ChangeStageIndex message brings a StageInfo, which
 * updateStageInfo copies and the update methods spread over images and texts; updateStageImage
 * also decides, through _enableButton, whether a press may start anything. startIn and startOut
 * drive a state controller that processUpdate steps, and presses count only in Stay. The first
 * tutorial adds a pointing hand and a lift to its own canvas. Two smaller panels at the end play
 * the treasure door and the opening text.
 */
#include "home/select_stage/home_select_stage_stage_button_ui.h"

#include "arcade/hud/stage/treasure_ui.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_mobile.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "framework/input/fw_input_manager.h"
#include "framework/media/render/animation/fw_playable_animator.h"
#include "framework/media/render/particles/fw_particle.h"
#include "framework/media/text/fw_text_ui_base.h"
#include "framework/ui/fw_panel_states.h"
#include "home/select_stage/home_select_stage_parts.h"
#include "home/select_stage/select_stage_rules.h"
#include "messages/home/home_layout_messages.h"
#include "messages/home/select_stage_messages.h"
#include "messages/system/advert_messages.h"
#include "messages/tutorial/tutorial_messages.h"
#include "messages/ui/overlay_messages.h"
#include "player_data/packs/mobile_com_save_data.h"
#include "player_data/save/app_save_data_manager.h"
#include "player_data/tutorial_manager.h"
#include "ui/buttons/button_ui.h"
#include "ui/tabs/home_ui_utility.h"

namespace tide {

TIDE_TYPE(HomeSelectStageStageButtonUI);
TIDE_TYPE(HomeSelectStageTreasureDoorUI);
TIDE_TYPE(HomeSelectStageTreasureTextUI);

namespace {

/// The places on a board where the player's own entry counts as a place; beyond it the board says "out of rank".
constexpr int64_t RankingPlaces = 10000;

bool isFirstTutorial() {
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    return tutorial && tutorial->isFirstTutorial();
}

TutorialStep tutorialStep() {
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    return tutorial ? tutorial->getTutorialStep() : TutorialStep::Phase1_start;
}

/// The steps at which the first tutorial lets the button start a play.
bool isTutorialStartStep(TutorialStep step) {
    // Wider than isShowHandIcon by one step: Phase5_14_startStage lets the button start a play,
    // but the hand does not come by itself then, only when a message asks for it.
    return step == TutorialStep::Phase5_14_startStage || step == TutorialStep::Phase6_8_startStage ||
           step == TutorialStep::Phase7_8_startStage || step == TutorialStep::Phase8_8_startStage;
}

}  // namespace

void HomeSelectStageStageButtonUI::describe(Fields& fields) {
    AppAnimUIBase::describe(fields);
    fields("_textUIs", _textUIs).required("_button", _button)("_imageStage", _imageStage)("_imageBg", _imageBg);
    fields("objToneDown", objToneDown)("_animatorBorder", _animatorBorder)("_imageFishBoard", _imageFishBoard);
    fields("_imageFishIcon", _imageFishIcon)("_imageHighScoreBoard", _imageHighScoreBoard);
    fields("_imageHighScoreRank", _imageHighScoreRank)("_imageRankingBoard", _imageRankingBoard);
    fields("_imageLine", _imageLine)("_animatorTapStart", _animatorTapStart)("_imageTap01", _imageTap01);
    fields("_imageTap02", _imageTap02)("_spritesStage", _spritesStage)("_spriteLock", _spriteLock);
    fields("_spritesBg", _spritesBg)("_spritesFishBorad", _spritesFishBorad)("_spritesFishIcon", _spritesFishIcon);
    fields("_spritesHighScoreBoard", _spritesHighScoreBoard)("_spritesHighScoreRank", _spritesHighScoreRank);
    fields("_colorActive", _colorActive)("_colorInactive", _colorInactive);
    fields("_spritesRankingBoard", _spritesRankingBoard)("_colorLineActive", _colorLineActive);
    fields("_colorLineInactive", _colorLineInactive)("_colorLineTreasure", _colorLineTreasure);
    fields("_spritesTap01", _spritesTap01)("_iconNewFish", _iconNewFish)("_reliefMedalNum", _reliefMedalNum);
}

void HomeSelectStageStageButtonUI::processAwake() {
    AppAnimUIBase::processAwake();
    // In lasts as long as its clip, which is polled on each update. The hand is shown here, at the
    // change to Stay, because stage messages that arrive earlier leave it alone.
    _stateCtrl.registerState(State::In, {this, [this] {
                                             if (isPlayingAnimation())
                                                 return;
                                             _stateCtrl.changeState(State::Stay);
                                             if (isShowHandIcon())
                                                 showHandIcon();
                                         }});
    _stateCtrl.registerState(State::Out,
                             {this, [this] {
                                  if (isPlayingAnimation())
                                      return;
                                  _stateCtrl.changeState(State::End);
                                  setSceneObjectActive(false);
                                  if (_showGuide && isFirstTutorial() && isTutorialStartStep(tutorialStep()))
                                      hideHandIcon();
                              }});
    if (_button)
        _button->addButtonEventClickListner({this, &HomeSelectStageStageButtonUI::callbackButtonClick});
    listen(&HomeSelectStageStageButtonUI::callbackWorldModelCtrlMessage);
    listen(&HomeSelectStageStageButtonUI::callbackLayoutButtonsMessage);
    listen(&HomeSelectStageStageButtonUI::callbackTutorialCanvasCtrlMessage);
    listen(&HomeSelectStageStageButtonUI::callbackTutorialUIMessage);
}

bool HomeSelectStageStageButtonUI::processLoadWait() {
    return AppAnimUIBase::processLoadWait() && isTextUIReady() && (!_iconNewFish || _iconNewFish->isScriptReady());
}

void HomeSelectStageStageButtonUI::processInitialize() {
    AppAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

void HomeSelectStageStageButtonUI::processUpdate() {
    AppAnimUIBase::processUpdate();
    _stateCtrl.update();
}

// Coming and going.

void HomeSelectStageStageButtonUI::startIn() {
    setSceneObjectActive(true);
    playAnimation(AnimId::In);
    if (_button)
        _button->startIn();
    _stateCtrl.changeState(State::In);
}

void HomeSelectStageStageButtonUI::startOut() {
    playAnimation(AnimId::Out);
    _stateCtrl.changeState(State::Out);
}

// What it shows.

void HomeSelectStageStageButtonUI::updateStageInfo(const StageInfo& info, bool isupdatehandicon) {
    _info = info;
    updateStageImage();
    updateBook();
    updateHighScore();
    updateRanking();
    updateOthers(isupdatehandicon);
}

// An unset image or sprite is skipped, so a gap in the sprite tables keeps the previous picture
// instead of blanking it.
void HomeSelectStageStageButtonUI::setSprite(const Ref<Image>& image, const Ref<Sprite>& sprite) {
    if (image && sprite)
        image->sprite = sprite;
}

void HomeSelectStageStageButtonUI::setActive(const Ref<SceneObject>& object, bool isActive) {
    if (object)
        object->setActive(isActive);
}

// Chooses among four looks: playable, the treasure stage while closed, a stage whose text points
// to the shop (isActiveShop), and a locked one. The playable and the locked look return early
// through playTapStart(), while the other two share the lines at the end. Only the playable look
// sets _enableButton, which callbackButtonClick checks later.
void HomeSelectStageStageButtonUI::updateStageImage() {
    const bool isPlayable = _info.isEnable;
    const bool isTreasure = _info.arcadeStage == ArcadeStageId::Otakara;
    const int selectIndex = HomeUIUtility::getSelectIndex(_info.stageIndex);
    const auto showStagePicture = [&] {
        if (selectIndex >= 0 && selectIndex < std::ssize(_spritesStage))
            setSprite(_imageStage, _spritesStage[static_cast<size_t>(selectIndex)]);
    };
    // Concerns the two texts only. The images Tap01 and Tap02 are switched separately, and the
    // Tap02 image is on just for a playable stage.
    const auto setTap = [&](bool isShown) {
        setTextActive(TextType::Tap01, isShown);
        setTextActive(TextType::Tap02, isShown);
    };
    const auto playTapStart = [&] {
        if (_animatorTapStart)
            _animatorTapStart->play(0);
    };
    // Only the locked look shows the question mark, so it is cleared first; otherwise it would
    // stay on after turning from a locked stage to another.
    setTextActive(TextType::Question, false);

    if (isPlayable) {
        _enableButton = true;
        showStagePicture();
        setActive(objToneDown, false);
        if (_button)
            _button->toneUp();
        setActive(_imageTap01 ? Ref<SceneObject>(&_imageTap01->object()) : nullptr, true);
        setActive(_imageTap02 ? Ref<SceneObject>(&_imageTap02->object()) : nullptr, true);
        setTap(false);
        setSprite(_imageTap01, _spritesTap01[0]);
        return playTapStart();
    }
    _enableButton = false;
    if (isTreasure) {
        setActive(objToneDown, false);
        if (_button)
            _button->toneUp();
        showStagePicture();
        setTap(true);
        setText(TextType::Tap01, localText(TextGameMobile::Mobile_SelectStage_StageButton_OpenCondition));
        setText(TextType::Tap02, localText(TextGameMobile::Mobile_SelectStage_StageButton_AppearRandom));
    } else {
        setActive(objToneDown, true);
        if (_button)
            _button->toneDown();
        if (!_info.isActiveShop) {
            // A stage still unknown: a padlock and a question mark, and nothing to tap.
            setSprite(_imageStage, _spriteLock);
            setTextActive(TextType::Question, true);
            setText(TextType::Question, "？");
            setActive(objToneDown, true);
            setActive(_imageTap02 ? Ref<SceneObject>(&_imageTap02->object()) : nullptr, false);
            // A locked stage says what opens it, where the tables tell.
            const std::string condition = getOpenConditionText(_info);
            // An empty condition means that there is nothing to tell, so both texts and the Tap01
            // image are hidden. With a condition, Tap01 carries the heading and Tap02 the
            // condition itself.
            setTap(!condition.empty());
            setActive(_imageTap01 ? Ref<SceneObject>(&_imageTap01->object()) : nullptr, !condition.empty());
            if (!condition.empty()) {
                setSprite(_imageTap01, _spritesTap01[1]);
                setText(TextType::Tap01, localText(TextGameMobile::Mobile_SelectStage_StageButton_OpenCondition));
                setText(TextType::Tap02, condition);
            }
            return playTapStart();
        }
        showStagePicture();
        setTap(true);
        setText(TextType::Tap01, localText(TextGameMobile::Mobile_SelectStage_StageButton_OpenCondition));
        setText(TextType::Tap02, localText(TextGameMobile::Mobile_SelectStage_StageButton_BuyShop));
    }
    setActive(_imageTap01 ? Ref<SceneObject>(&_imageTap01->object()) : nullptr, true);
    setSprite(_imageTap01, _spritesTap01[1]);
    setActive(objToneDown, true);
    setActive(_imageTap02 ? Ref<SceneObject>(&_imageTap02->object()) : nullptr, false);
    playTapStart();
}

// The fish board has three outcomes: not open, a count, or complete. Each one sets FishNum,
// NotOpen and FishComplete, because the texts keep their state from the stage shown before.
void HomeSelectStageStageButtonUI::updateBook() {
    const bool isPlayable = _info.isEnable;
    const bool isTreasure = _info.arcadeStage == ArcadeStageId::Otakara;
    const Ref<SceneObject> fishIcon = _imageFishIcon ? Ref<SceneObject>(&_imageFishIcon->object()) : nullptr;
    // A closed stage hides its count, except the treasure stage once it has been played: with
    // isEnable false and playCount 3 the count is still shown, with playCount 0 it is not.
    if (!isPlayable && !(isTreasure && _info.playCount > 0)) {
        setSprite(_imageFishBoard, _spritesFishBorad[toIndex(BookState::Inactive)]);
        setActive(fishIcon, false);
        setTextActive(TextType::FishNum, false);
        setTextActive(TextType::NotOpen, true);
        setText(TextType::NotOpen, localText(TextGameMobile::Mobile_SelectStage_StageButton_NotOpen));
        setTextActive(TextType::FishComplete, false);
        return;
    }
    setActive(fishIcon, true);
    // With 12 of 40 fish the count is shown; at 40 of 40 the complete text and icon replace it.
    // The test uses fishMax, while the printed total comes from getStageLevelFishMax().
    if (_info.fishCount < _info.fishMax) {
        setSprite(_imageFishBoard, _spritesFishBorad[toIndex(isTreasure ? BookState::Treasure : BookState::Active)]);
        setSprite(_imageFishIcon, _spritesFishIcon[toIndex(BookIconState::Normal)]);
        setTextActive(TextType::FishNum, true);
        setTextActive(TextType::NotOpen, false);
        setText(TextType::FishNum, localText(TextGameMobile::Mobile_SelectStage_StageButton_FishCount, _info.fishCount,
                                             getStageLevelFishMax()));
        setTextActive(TextType::FishComplete, false);
    } else {
        setSprite(_imageFishBoard, _spritesFishBorad[toIndex(BookState::Complete)]);
        setSprite(_imageFishIcon, _spritesFishIcon[toIndex(BookIconState::Complete)]);
        setTextActive(TextType::FishNum, false);
        setTextActive(TextType::NotOpen, false);
        setTextActive(TextType::FishComplete, true);
        setText(TextType::FishComplete, localText(TextGameMobile::Mobile_Book_FishCount_Complete));
    }
    // Of the closed stages only a played treasure stage gets this far. It takes the inactive board
    // but keeps its count or complete text, so this must come after the board chosen above.
    if (!isPlayable)
        setSprite(_imageFishBoard, _spritesFishBorad[toIndex(BookState::Inactive)]);
}

void HomeSelectStageStageButtonUI::updateHighScore() {
    const bool isPlayable = _info.isEnable;
    const bool isTreasure = _info.arcadeStage == ArcadeStageId::Otakara;
    const Ref<SceneObject> badge = _imageHighScoreRank ? Ref<SceneObject>(&_imageHighScoreRank->object()) : nullptr;
    setText(TextType::HighScoreTitle, localText(TextGameMobile::Mobile_SelectStage_StageButton_HIGHSCORE));
    // The best score and its badge go together: when showsBestScore says no, the no-score text
    // replaces the number and the badge is hidden rather than left over from the last stage.
    if (showsBestScore(_info)) {
        setActive(badge, true);
        const auto grade = static_cast<size_t>(_info.highScoreRank);
        // The cast to an unsigned type lets one comparison cover both ends: a negative rank would
        // turn into a huge number and fail as well. A rank without a sprite leaves the badge's
        // picture alone.
        if (grade < _spritesHighScoreRank.size())
            setSprite(_imageHighScoreRank, _spritesHighScoreRank[grade]);
        setText(TextType::HighScore, HomeUIUtility::getCommaText(_info.highScore));
    } else {
        setText(TextType::HighScore, localText(TextGameMobile::Mobile_SelectStage_StageButton_NoScore));
        setActive(badge, false);
    }
    const ActiveState board =
        !isPlayable ? ActiveState::Inactive : (isTreasure ? ActiveState::Treasure : ActiveState::Active);
    setSprite(_imageHighScoreBoard, _spritesHighScoreBoard[toIndex(board)]);
    const Color color = isPlayable ? _colorActive : _colorInactive;
    setTextColor(TextType::HighScore, color);
    setTextColor(TextType::HighScoreTitle, color);
}

void HomeSelectStageStageButtonUI::updateRanking() {
    const bool isPlayable = _info.isEnable;
    const bool isTreasure = _info.arcadeStage == ArcadeStageId::Otakara;
    setText(TextType::RankingTitle, localText(TextGameMobile::Mobile_SelectStage_StageButton_RANKING));
    // Ranking and OutOfRanking are separate texts, so each branch shows one and hides the other.
    // Rank 0 gives the no-score text, rank 10000 is still printed as a number, and 10001 gives the
    // out-of-rank text.
    if (_info.rank == 0) {
        setText(TextType::Ranking, localText(TextGameMobile::Mobile_SelectStage_StageButton_NoScore));
        setTextActive(TextType::Ranking, true);
        setTextActive(TextType::OutOfRanking, false);
    } else if (_info.rank <= RankingPlaces) {
        setText(TextType::Ranking, HomeUIUtility::getCommaText(_info.rank));
        setTextActive(TextType::Ranking, true);
        setTextActive(TextType::OutOfRanking, false);
    } else {
        setText(TextType::OutOfRanking, localText(TextGameMobile::Mobile_Ranking_OutOfRank));
        setTextActive(TextType::OutOfRanking, true);
        setTextActive(TextType::Ranking, false);
    }
    if (isPlayable) {
        for (const TextType text : {TextType::Ranking, TextType::RankingTitle, TextType::OutOfRanking})
            setTextColor(text, _colorActive);
        const ActiveState board = isTreasure ? ActiveState::Treasure : ActiveState::Active;
        if (_imageLine)
            _imageLine->color = isTreasure ? _colorLineTreasure : _colorLineActive;
        setSprite(_imageHighScoreBoard, _spritesHighScoreBoard[toIndex(board)]);
        setSprite(_imageRankingBoard, _spritesHighScoreBoard[toIndex(board)]);
    } else {
        for (const TextType text : {TextType::Ranking, TextType::RankingTitle, TextType::OutOfRanking})
            setTextColor(text, _colorInactive);
        setSprite(_imageRankingBoard, _spritesHighScoreBoard[toIndex(ActiveState::Inactive)]);
        if (_imageLine)
            _imageLine->color = _colorLineInactive;
    }
}

void HomeSelectStageStageButtonUI::updateOthers(bool isupdatehandicon) {
    const bool isTreasure = _info.arcadeStage == ArcadeStageId::Otakara;
    const MobileComSaveData* player = AppSaveDataManager::GetMobileComSaveData();
    if (_info.isEnable) {
        setSprite(_imageBg, _spritesBg[toIndex(isTreasure ? ActiveState::Treasure : ActiveState::Active)]);
        if (_iconNewFish) {
            // The mark depends on the saved badge of this stage; without save data it goes out.
            // Its startIn and startOut ignore repeated calls, so running this on every stage
            // change does not restart its clips.
            if (player && player->isStageBadge(_info.arcadeStage))
                _iconNewFish->startIn();
            else
                _iconNewFish->startOut();
        }
        if (isupdatehandicon && isShowHandIcon())
            showHandIcon();
    } else {
        setSprite(_imageBg, _spritesBg[toIndex(ActiveState::Inactive)]);
        if (_iconNewFish)
            _iconNewFish->startOut();
        // A closed stage cannot be started, so the hand that points at the button is withdrawn
        // when the carousel turns to one. Clearing _showGuide lets showHandIcon bring it back on a
        // playable stage.
        if (isupdatehandicon && isShowHandIcon() && _showGuide) {
            AppMobileTutorialUIMessage::sendMsg_HandOut();
            _showGuide = false;
        }
    }
    if (_animatorBorder)
        _animatorBorder->play(0);
}

int HomeSelectStageStageButtonUI::getStageLevelFishMax() const {
    // The tide:: is needed: the member of the same name hides the free function, and the call
    // would not compile without it.
    return tide::getStageLevelFishMax(_info);
}

// Words.

Ref<FwTextUIBase> HomeSelectStageStageButtonUI::textUI(TextType type) const {
    // The type picks the slot, so the entries of _textUIs must be in the order of TextType. A slot
    // may be empty, and the callers below check for that.
    return _textUIs[toIndex(type)];
}

void HomeSelectStageStageButtonUI::setText(TextType type, std::string_view text) {
    if (const Ref<FwTextUIBase> ui = textUI(type))
        ui->setText(text);
}

void HomeSelectStageStageButtonUI::setTextActive(TextType type, bool isActive) {
    if (const Ref<FwTextUIBase> ui = textUI(type))
        ui->object().setActive(isActive);
}

void HomeSelectStageStageButtonUI::setTextColor(TextType type, Color color) {
    if (const Ref<FwTextUIBase> ui = textUI(type))
        ui->setTextColor(color);
}

bool HomeSelectStageStageButtonUI::isTextActive(TextType type) const {
    const Ref<FwTextUIBase> ui = textUI(type);
    return ui && ui->object().isActive();
}

const std::string& HomeSelectStageStageButtonUI::getText(TextType type) const {
    static const std::string none;
    const Ref<FwTextUIBase> ui = textUI(type);
    return ui ? ui->getText() : none;
}

bool HomeSelectStageStageButtonUI::isTextUIReady() const {
    return isScriptsReady(_textUIs);
}

// The tutorial's hand.

bool HomeSelectStageStageButtonUI::isShowHandIcon() const {
    if (!isFirstTutorial())
        return false;
    const TutorialStep step = tutorialStep();
    return step == TutorialStep::Phase6_8_startStage || step == TutorialStep::Phase7_8_startStage ||
           step == TutorialStep::Phase8_8_startStage;
}

void HomeSelectStageStageButtonUI::showHandIcon() {
    // _showGuide records that HandIn has been sent, so the calls from the In state, a stage change
    // and the tutorial's messages put up one hand between them.
    if (_showGuide || !_button)
        return;
    MobileTutorialSetHandUIInitParam hand;
    hand.setInitPram(MobileTutorialSetHandUIInitParam::HandType::HandOnly,
                     MobileTutorialSetHandUIInitParam::HandAngleType::LeftUp, &_button->object(), {0, 100, 0});
    AppMobileTutorialUIMessage::sendMsg_HandIn(hand);
    _showGuide = true;
}

void HomeSelectStageStageButtonUI::hideHandIcon() {
    // HandOut is sent only for a hand that this button has put up.
    if (!_showGuide)
        return;
    AppMobileTutorialUIMessage::sendMsg_HandOut();
    _showGuide = false;
}

// The press.

void HomeSelectStageStageButtonUI::callbackButtonClick(uint32_t /*id*/, Ref<ButtonUIBase> /*button*/) {
    // Works through the refusals first and commits only afterwards. A press must come in Stay and
    // while home accepts input; pushAnyStageButton is then announced even for a closed stage, and
    // after it come the checks of the playable stage, the tutorial step and the medals. Past
    // those, the buttons and the input are shut off before the chosen stage is announced, so that
    // a second press does not start another play.
    if (!isStay() || !AppHomeScreenUICtrlMessage::sendMsg_IsInputable())
        return;
    AppHomeSelectStageUICtrlMessage::sendMsg_pushAnyStageButton();
    if (!_enableButton)
        return;
    const bool isTutorial = isFirstTutorial();
    const TutorialStep step = tutorialStep();
    if (isTutorial && !isTutorialStartStep(step))
        return;
    MobileComSaveData* player = AppSaveDataManager::GetMobileComSaveData();
    // Equality counts as too few: with _reliefMedalNum at 10, say, 10 medals open the relief
    // window and 11 start the play. Missing save data also ends here, so player is not null in the
    // lines below.
    if (!player || player->getMedalNum() <= _reliefMedalNum) {
        AppAdWindowUIMessage(AppAdWindowUIMessage::MsgType::ReliefIn, _info.arcadeStage).send();
        return;
    }
    AppHomeLayoutButtonsMessage::sendMsg_ButtonEnable(false);
    AppHomeScreenUICtrlMessage::sendMsg_AddProhibitInputCount();
    AppHomeSelectStageUICtrlMessage::sendMsg_pushStageButton(_info);
    // A play of the treasure stage uses up the card.
    if (_info.stageIndex == AppDef::StageIdx::Otakara) {
        player->resetUserTreasureStampNum();
        player->resetStampedTreasureStampNum();
    }
    if (const Ref<FwInputManager> input = FwInputManager::Instance())
        input->setOnAndroidBackKeyPressedListener({});
    if (!isTutorial)
        return;
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    // At this step the button may be lifted onto the tutorial's canvas, so the half fade is asked
    // to go out and the button is put back among its siblings. The other start steps just move on
    // to the next one.
    if (step == TutorialStep::Phase5_14_startStage) {
        AppHalfFadeMessage::sendMsg_setupRequestOut(CanvasType::FrontMost);
        tutorial->setTutorialStep(TutorialStep::Phase5_15_playGame);
        putBackFromTutorial();
    } else {
        tutorial->setTutorialStep(nextStep(step));
    }
}

// The tutorial's lift: the button keeps its place among its siblings while it is above the dimming.

void HomeSelectStageStageButtonUI::liftToTutorial() {
    // The exchange makes a second lift do nothing; it would otherwise overwrite the stored index
    // with the button's place on the tutorial's canvas.
    if (std::exchange(_isLifted, true))
        return;
    // The index has to be read before setTutorialCanvas moves the button; it is then stored for
    // putBackFromTutorial.
    const int index = object().getHierarchyIndex();
    setTutorialCanvas(true, true);
    setCopyObjectHierarchyIndex(index);
}

void HomeSelectStageStageButtonUI::putBackFromTutorial() {
    // Both the press and RevertTutorialCanvas can come here, and the flag lets only the first of
    // them act.
    if (!std::exchange(_isLifted, false))
        return;
    // The stored index is fetched before revertParent and applied after it, because an index has
    // meaning only under the parent it was taken from.
    const int index = getCopyObjectHierarchyIndex();
    revertParent();
    object().setHierarchyIndex(index);
}

// Messages.

void HomeSelectStageStageButtonUI::callbackWorldModelCtrlMessage(AppHomeWorldModelCtrlMessage& message) {
    // isStay() keeps the hand untouched while the button is still coming in or already leaving;
    // the picture, texts and boards are refreshed in any state.
    if (message.msgType == AppHomeWorldModelCtrlMessage::MsgType::ChangeStageIndex)
        updateStageInfo(message.info, isStay());
}

void HomeSelectStageStageButtonUI::callbackLayoutButtonsMessage(AppHomeLayoutButtonsMessage& message) {
    // Separate from _enableButton: this switches the control itself, while _enableButton only
    // decides what a press that has arrived may do.
    if (_button)
        _button->setButtonEnable(message.enable);
}

void HomeSelectStageStageButtonUI::callbackTutorialCanvasCtrlMessage(AppMobileTutorialCanvasCtrlMessage& message) {
    using Message = AppMobileTutorialCanvasCtrlMessage;
    if (message.prefab != Message::PrefabType::StageButton)
        return;
    if (message.msg == Message::MsgType::SetTutorialCanvas) {
        // The hand is shown without a look at the step, so it can also come at
        // Phase5_14_startStage, which isShowHandIcon leaves out.
        liftToTutorial();
        showHandIcon();
    } else if (message.msg == Message::MsgType::RevertTutorialCanvas) {
        putBackFromTutorial();
    }
}

void HomeSelectStageStageButtonUI::callbackTutorialUIMessage(AppMobileTutorialUIMessage& message) {
    if (isFirstTutorial() && message.type == AppMobileTutorialUIMessage::MsgType::HandInStageButton)
        showHandIcon();
}

// The treasure door.

void HomeSelectStageTreasureDoorUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_doorUI", _doorUI);
}

void HomeSelectStageTreasureDoorUI::processAwake() {
    FwAnimUIBase::processAwake();
    // The panel follows the door it holds: it waits until _doorUI reports its end and then hides.
    // Without a door the first update in this state ends it.
    _stateCtrl.registerState(State::In, {this, [this] {
                                             if (_doorUI && !_doorUI->isEnd())
                                                 return;
                                             _stateCtrl.changeState(State::End);
                                             setSceneObjectActive(false);
                                         }});
    // Out has no clip to wait for: the next update hides the panel, even if the door is still
    // running.
    _stateCtrl.registerState(State::Out, {this, [this] {
                                              _stateCtrl.changeState(State::End);
                                              setSceneObjectActive(false);
                                          }});
}

bool HomeSelectStageTreasureDoorUI::processLoadWait() {
    return FwAnimUIBase::processLoadWait() && (!_doorUI || _doorUI->isScriptReady());
}

void HomeSelectStageTreasureDoorUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

void HomeSelectStageTreasureDoorUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void HomeSelectStageTreasureDoorUI::startIn() {
    setSceneObjectActive(true);
    // In takes the door's end as its own, so the door is started anew here; an end left over from
    // the last time would otherwise close the panel on the next update.
    if (_doorUI)
        _doorUI->startIn();
    _stateCtrl.changeState(State::In);
}

void HomeSelectStageTreasureDoorUI::startOut() {
    _stateCtrl.changeState(State::Out);
}

// The opening text.

void HomeSelectStageTreasureTextUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields("_particle", _particle)("_waitTimer", _waitTimer);
}

void HomeSelectStageTreasureTextUI::processAwake() {
    FwAnimUIBase::processAwake();
    // The clip leads to Stay, the timer from Stay to Out, and Out lasts for a single update before
    // the object is hidden.
    registerStateAfterClip(*this, _stateCtrl, State::In, State::Stay);
    _stateCtrl.registerState(State::Stay, {this, [this] {
                                               // By the engine's clock: the words stay while the game is paused.
                                               _waitTimer -= Time::deltaTime();
                                               // The test includes 0: with 1 second left and frames
                                               // of 0.25 seconds, the fourth update reaches 0 and
                                               // leaves Stay.
                                               if (_waitTimer <= 0)
                                                   _stateCtrl.changeState(State::Out);
                                           }});
    _stateCtrl.registerState(State::Out, {this, [this] {
                                              _stateCtrl.changeState(State::End);
                                              setSceneObjectActive(false);
                                          }});
}

void HomeSelectStageTreasureTextUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

void HomeSelectStageTreasureTextUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void HomeSelectStageTreasureTextUI::startIn() {
    setSceneObjectActive(true);
    playAnimation(AnimId::In);
    // The particles start with the clip and are not waited for; only the clip and the timer decide
    // how long the panel stays.
    if (_particle)
        _particle->playParticle();
    _stateCtrl.changeState(State::In);
}

}  // namespace tide
