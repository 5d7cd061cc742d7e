/*
 * Shows the player's stamp card, lands a newly earned stamp on it and offers an ad that earns
 * another. startIn chooses what to show; In then leads to one of three waiting states, and from
 * there to PlayAd or Out. The save holds two counts, earned and already stamped, and the gap
 * between them tells what is still to land. The ad's result reaches statePlayAd as a step number
 * set by callbackAdEnded. The gauge's clock stands still during tips, sleep or a held offer, and
 * stateOut hands control back to the opener.
 */
#include "home/treasure/home_treasure_stamp_card_ui.h"

#include <cmath>

#include "data/sound/sound_acc.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_mobile.h"
#include "engine/ui/canvas_group.h"
#include "framework/input/fw_input_manager.h"
#include "framework/media/render/animation/fw_playable_animator.h"
#include "framework/media/text/fw_rich_text_ui.h"
#include "framework/script/fw_game_time.h"
#include "framework/ui/fw_ui_manager.h"
#include "messages/home/home_layout_messages.h"
#include "messages/system/application_messages.h"
#include "messages/tutorial/help_messages.h"
#include "messages/ui/overlay_messages.h"
#include "player_data/packs/mobile_com_save_data.h"
#include "player_data/save/app_save_data_manager.h"
#include "services/adverts/ad_manager.h"
#include "services/adverts/ad_window_ui.h"
#include "ui/buttons/button_ui.h"
#include "ui/ui_sd_def.h"

namespace tide {

TIDE_TYPE(HomeTreasureStampUI);
TIDE_TYPE(HomeTreasureStampCardUI);

namespace {

MobileComSaveData* player() {
    return AppSaveDataManager::GetMobileComSaveData();
}

// Counts the stamps the player has earned, landed on the card or not; zero without save data.
int earnedStamps() {
    const MobileComSaveData* save = player();
    return save ? save->getUserTreasureStampNum() : 0;
}

// Counts the stamps the card has already shown landing; createNewStamp raises it.
int stampedStamps() {
    const MobileComSaveData* save = player();
    return save ? save->getStampedTreasureStampNum() : 0;
}

void play(const Ref<FwPlayableAnimator>& animator, int clip) {
    if (animator)
        animator->play(clip);
}

}  // namespace

// One stamp.

void HomeTreasureStampUI::processAwake() {
    FwAnimUIBase::processAwake();
    SoundAcc::loadSE({SoundSe::se_storyaquarium_eat});
}

bool HomeTreasureStampUI::processLoadWait() {
    // Held back until the sound is loaded, so that startIn can play it together with the clip.
    return FwAnimUIBase::processLoadWait() && SoundAcc::isLoadFinish();
}

void HomeTreasureStampUI::startIn() {
    setSceneObjectActive(true);
    playAnimation(0);
    SoundAcc::playSE(SoundSe::se_storyaquarium_eat);
}

void HomeTreasureStampUI::stopAnimation() {
    stopAnimationLastFrame();
}

// The card.

void HomeTreasureStampCardUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields("_textUIs", _textUIs).required("_stamps", _stamps);
    fields.required("_redStamp", _redStamp).required("_redGoalStamp", _redGoalStamp);
    fields.required("_playAdButtonWithGauge", _playAdButtonWithGauge)("_playAdAnimWithGauge", _playAdAnimWithGauge);
    fields.required("_playAdButtonWithoutGauge", _playAdButtonWithoutGauge);
    fields("_playAdAnimWithoutGauge", _playAdAnimWithoutGauge).required("_gauge", _gauge);
    fields.required("_skipButton", _skipButton)("_skipAnim", _skipAnim);
    fields("_leftTimeText", _leftTimeText)("_leftTimeAnim", _leftTimeAnim)("_closingText", _closingText)
        .required("_stampStatusText", _stampStatusText)("_statusClosingText", _statusClosingText);
}

void HomeTreasureStampCardUI::processAwake() {
    FwAnimUIBase::processAwake();
    _stateCtrl.registerState(State::In, {this, [this](int) { stateIn(); }});
    _stateCtrl.registerState(State::Stay, {});
    _stateCtrl.registerState(State::InAdButtonsWithGauge, {this, [this](int) { stateInAdButtonsWithGauge(); }});
    _stateCtrl.registerState(State::InAdButtons, {this, [this](int) { stateInAdButtons(); }});
    _stateCtrl.registerState(State::InStampStatusText, {this, [this](int) { stateInStampStatusText(); }});
    _stateCtrl.registerState(State::PlayAd, {this, [this](int) { statePlayAd(); }});
    _stateCtrl.registerState(State::Out, {this, [this](int) { stateOut(); }});
    _stateCtrl.registerState(State::End, {});
    listen(&HomeTreasureStampCardUI::callbackApplicationStateMessage);
    listen(&HomeTreasureStampCardUI::callbackHalfFadeCtrlMessage);
    listen(&HomeTreasureStampCardUI::callbackTutorialStateMessage);
    bindBackKey();
}

void HomeTreasureStampCardUI::processLoad() {
    FwAnimUIBase::processLoad();
    // Both ad buttons share one handler; startIn picks the one in use as _playAdButton.
    _playAdButtonWithGauge->addButtonEventClickListner({this, &HomeTreasureStampCardUI::callbackButtonStartAd});
    _playAdButtonWithoutGauge->addButtonEventClickListner({this, &HomeTreasureStampCardUI::callbackButtonStartAd});
    _skipButton->addButtonEventClickListner({this, &HomeTreasureStampCardUI::callbackButtonSkip});
    SoundAcc::loadSE({SoundSe::se_arcademenu_album_page});
}

bool HomeTreasureStampCardUI::processLoadWait() {
    // startIn uses the buttons, the gauge and the stamp templates straight away, so the card is
    // not ready before they are.
    return FwAnimUIBase::processLoadWait() && isTextUIReady() && SoundAcc::isLoadFinish() &&
           (!_closingText || _closingText->isScriptReady()) &&
           (!_statusClosingText || _statusClosingText->isScriptReady()) &&
           isScriptsReady(std::array<Ref<FwScriptBase>, 6>{_redStamp, _redGoalStamp, _playAdButtonWithGauge,
                                                           _playAdButtonWithoutGauge, _gauge, _skipButton});
}

void HomeTreasureStampCardUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    // The two red stamps are templates that makeStamp copies, so they stay hidden themselves.
    _redStamp->setSceneObjectActive(false);
    _redGoalStamp->setSceneObjectActive(false);
    setSceneObjectActive(false);
    setUpdateFlag(UpdateType::Update, true);
}

void HomeTreasureStampCardUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void HomeTreasureStampCardUI::processOnDestroy() {
    stopListening(&HomeTreasureStampCardUI::callbackApplicationStateMessage);
    stopListening(&HomeTreasureStampCardUI::callbackHalfFadeCtrlMessage);
    stopListening(&HomeTreasureStampCardUI::callbackTutorialStateMessage);
    FwAnimUIBase::processOnDestroy();
}

// Tells whether the card is open and waiting; In, PlayAd, Out and End do not count. The presses,
// the sleep messages and the end of the tips are ignored outside these states.
bool HomeTreasureStampCardUI::isStay() const {
    using enum State;
    return _stateCtrl.checkCurrentState(Stay) || _stateCtrl.checkCurrentState(InAdButtonsWithGauge) ||
           _stateCtrl.checkCurrentState(InAdButtons) || _stateCtrl.checkCurrentState(InStampStatusText);
}

void HomeTreasureStampCardUI::setText(TextType type, const std::string& text) {
    if (const Ref<FwRichTextUI>& element = _textUIs[static_cast<size_t>(type)])
        element->setText(text);
}

bool HomeTreasureStampCardUI::isTextUIReady() const {
    return isScriptsReady(_textUIs);
}

// Call it once the card is loaded. The callback is kept until stateOut calls it, once the closing
// clip has finished.
void HomeTreasureStampCardUI::startIn(Callback<void()> callback, DisplayType displayType) {
    _callback = std::move(callback);
    setSceneObjectActive(true);
    playAnimation(WindowAnimId::In);
    // Everything belonging to an offer starts hidden; the states entered later show what their
    // display type needs.
    _playAdButtonWithGauge->setSceneObjectActive(false);
    _playAdButtonWithoutGauge->setSceneObjectActive(false);
    _gauge->setSceneObjectActive(false);
    _stampStatusText->setActive(false);
    showSkipButton(false);
    _userTreasureStampNum = earnedStamps();
    AppHalfFadeMessage::sendMsg_setupRequestIn(CanvasType::FrontMost);
    setText(TextType::Title, localText(TextGameMobile::Mobile_TreasureStampCard_Title));
    setText(TextType::Goal, localText(TextGameMobile::Mobile_TreasureStampCard_Goal));
    createExistingStamp();
    if (_userTreasureStampNum >= TreasureStampCount) {
        // A full card overrules the display type asked for. It chooses no ad button, which is why
        // _playAdButton is tested for null elsewhere.
        _displayType = DisplayType::StatusText;
        setCompleteStatus();
    } else {
        _displayType = displayType;
        const bool hasGauge = _displayType == DisplayType::AdButtonWithGauge;
        _playAdButton = hasGauge ? _playAdButtonWithGauge : _playAdButtonWithoutGauge;
        _playAdAnim = hasGauge ? _playAdAnimWithGauge : _playAdAnimWithoutGauge;
        if (hasGauge) {
            // Only the gauge offer runs against the clock, so the timers are left alone for the
            // plain one.
            _gaugeTimer.initTimer(GAUGE_TIME);
            _skipTimer.initTimer(SKIP_TIME);
        }
    }
    SoundAcc::playSE(SoundSe::se_arcademenu_album_page);
    _stateCtrl.changeState(State::In);
}

// Reached with an already full card and also when an ad has just earned the last stamp, so the
// countdown starts over.
void HomeTreasureStampCardUI::setCompleteStatus() {
    _stampStatusText->setActive(true);
    setText(TextType::StampStatus, localText(TextGameMobile::Mobile_TreasureStampCard_Status_Complete));
    _InStampStatusTimer = 0;
    sayStatusClosing();
}

void HomeTreasureStampCardUI::sayStatusClosing() {
    if (!_statusClosingText)
        return;
    // The card keeps its count of frames; the words give it in whole seconds, rounded up as the offers' clocks are.
    const float seconds =
        static_cast<float>(StampStatusFrames - _InStampStatusTimer) * FwGameTime::getUnscaledDeltaTime();
    // 180 frames left at 1/60 s come to 3 seconds; float error may make that a hair more, and
    // taking off 0.001 keeps the ceiling at 3 instead of 4. 150 frames are 2.5 seconds and read 3.
    _statusClosingText->setText(offerClosingWords(static_cast<int>(std::ceil(seconds - 0.001f))));
}

void HomeTreasureStampCardUI::startOut() {
    playAnimation(WindowAnimId::Out);
    // Each part leaves only if it is showing; with a full card there may be no ad button at all.
    if (_playAdButton && _playAdButton->isSceneObjectActive())
        _playAdButton->startOut();
    if (_gauge->isSceneObjectActive())
        _gauge->startOut();
    if (_skipButton->isSceneObjectActive()) {
        _skipButton->setSceneObjectActive(false);
        play(_skipAnim, toIndex(SkipAnimId::Out));
    }
    AppHalfFadeMessage::sendMsg_setupRequestOut(CanvasType::FrontMost);
    _stateCtrl.changeState(State::Out);
}

void HomeTreasureStampCardUI::openTreasureStage() {
    AppSaveDataManager::GetAllItems();
    startOut();
}

// The stamps.

Ref<HomeTreasureStampUI> HomeTreasureStampCardUI::makeStamp(int position, bool isGoal) {
    // position counts from 0 and is not checked here: callers keep it below TreasureStampCount. A
    // slot without an anchor gives null.
    const Ref<SceneObject>& anchor = _stamps[static_cast<size_t>(position)];
    if (!anchor)
        return nullptr;
    const Ref<HomeTreasureStampUI> source = isGoal ? _redGoalStamp : _redStamp;
    const Ref<HomeTreasureStampUI> stamp =
        FwUIManager::Instance()->instantiate<HomeTreasureStampUI>(source->getSceneObject(), anchor);
    if (stamp) {
        stamp->setLocalPosition({});
        stamp->setSceneObjectActive(true);
    }
    return stamp;
}

void HomeTreasureStampCardUI::createExistingStamp() {
    // On a card of ten with 4 earned and 3 stamped, positions 0 to 2 are filled and the loop stops
    // at 3, which createNewStamp fills. The cap keeps a larger count from running past the last
    // slot.
    const int earned = std::min(_userTreasureStampNum, TreasureStampCount);
    for (int i = 0; i < earned; ++i) {
        // A stamp that is still to land is stamped by createNewStamp, with its thump.
        if (i >= stampedStamps())
            break;
        makeStamp(i, i == TreasureStampCount - 1);
    }
}

void HomeTreasureStampCardUI::createNewStamp() {
    // Only an earned stamp that the card has yet to show lands.
    if (_userTreasureStampNum < 1 || stampedStamps() >= _userTreasureStampNum)
        return;
    const int position = std::min(_userTreasureStampNum, TreasureStampCount) - 1;
    const Ref<HomeTreasureStampUI> stamp = makeStamp(position, position == TreasureStampCount - 1);
    if (stamp) {
        stamp->startIn();
        // Kept so that the tips can wait for it to finish and statePlayAd can cut it short.
        _redStamps.push_back(stamp);
    }
    // Counted even if no stamp object could be made, so the card does not try the same one again.
    if (MobileComSaveData* save = player())
        save->addStampedTreasureStamp();
}

// The offer.

void HomeTreasureStampCardUI::startInAdButton() {
    _playAdButton->setButtonName(localText(TextGameMobile::Mobile_TreasureStampCard_AdButton));
    _playAdButton->setSceneObjectActive(true);
    _playAdButton->startIn();
    _playAdButton->setButtonEnable(true);
    play(_playAdAnim, toIndex(AdButtonAnimId::Loop));
    if (_displayType == DisplayType::AdButtonWithGauge) {
        _gauge->setSceneObjectActive(true);
        _gauge->startIn();
        _gauge->setGaugeRate(1);
    }
}

void HomeTreasureStampCardUI::setStateDisplayType() {
    switch (_displayType) {
        case DisplayType::AdButtonWithGauge: _stateCtrl.changeState(State::InAdButtonsWithGauge); break;
        case DisplayType::AdButton: _stateCtrl.changeState(State::InAdButtons); break;
        case DisplayType::StatusText: _stateCtrl.changeState(State::InStampStatusText); break;
    }
}

// Brings the offer back after an ad that failed. The skip button shows at once, without waiting
// for _skipTimer.
void HomeTreasureStampCardUI::resetInfo() {
    if (_playAdButton) {
        _playAdButton->setButtonEnable(true);
        play(_playAdAnim, toIndex(AdButtonAnimId::Loop));
    }
    showSkipButton(true);
    play(_skipAnim, toIndex(SkipAnimId::In));
    setStateDisplayType();
    // Step 1 passes over the first step of the state just entered, which would set the offer up
    // and look for a stamp to land; a failed ad has earned none.
    _stateCtrl.setStep(1);
}

void HomeTreasureStampCardUI::showSkipButton(bool isShown) {
    _skipButton->setSceneObjectActive(isShown);
    if (isShown)
        _skipButton->startIn();
}

// Runs on each update of the gauge state until the tips are done with. The clock stops first, then
// a landing stamp is waited for, and only then are the tips asked for, so they do not cover it.
bool HomeTreasureStampCardUI::setTipsView() {
    if (_isTipsView)
        return false;
    _isPauseTimer = true;
    if (_skipButton->isSceneObjectActive())
        showSkipButton(false);
    const bool isStamping = std::ranges::any_of(
        _redStamps, [](const Ref<HomeTreasureStampUI>& stamp) { return stamp && stamp->isAnimating(); });
    if (isStamping)
        return true;
    // The card's tips are asked for once; the card waits behind them until they close.
    requestTips();
    return false;
}

void HomeTreasureStampCardUI::setLeftTime(int seconds) {
    // Called on every update of the gauge's clock, so the texts are written and the clip played
    // only when the second changes. _shownSeconds at -1 forces the first write.
    if (seconds == _shownSeconds)
        return;
    _shownSeconds = seconds;
    if (_leftTimeText)
        _leftTimeText->setText(std::to_string(seconds));
    if (_closingText)
        _closingText->setText(offerClosingWords(seconds));
    play(_leftTimeAnim, 0);
}

// The states.

void HomeTreasureStampCardUI::stateIn() {
    if (isPlayingAnimation())
        return;
    // After a play the card wakes behind the curtain, and the harbour takes the back key as the curtain lifts: the card
    // takes it again as it stands, or the key would be dead until the card has gone.
    bindBackKey();
    AppHomeScreenUICtrlMessage::sendMsg_SubProhibitInputCount();
    setStateDisplayType();
    // Tips already visited count as seen; otherwise the offer states ask for them.
    _isTipsView = UISDDef::sd_isVisitedHelp(HelpId::TipsMobile_021_ScreenO);
}

void HomeTreasureStampCardUI::stateInAdButtonsWithGauge() {
    if (_stateCtrl.getStateStep() == 0) {
        createNewStamp();
        // Coming back from an ad the button is still showing, so its entrance and the full
        // countdown text are not set up again.
        if (_playAdButton && !_playAdButton->isSceneObjectActive()) {
            startInAdButton();
            _shownSeconds = -1;
            setLeftTime(static_cast<int>(GAUGE_TIME));
        }
        _stateCtrl.nextStep();
        return;
    }
    setTipsView();
    // Leaving before the timers are fed keeps time spent in tips, in sleep or on a held offer from
    // counting.
    if (_isPauseTimer || _isSleeping || isOfferHeld(_playAdButton))
        return;
    const float delta = FwGameTime::getUnscaledDeltaTime();
    // The way out comes a second after the offer; the first time, the tips come first and it follows them.
    if (_skipTimer.update(delta) && !_skipButton->isSceneObjectActive()) {
        play(_skipAnim, toIndex(SkipAnimId::In));
        showSkipButton(true);
    }
    if (_gaugeTimer.update(delta)) {
        setLeftTime(0);
        _gauge->setGaugeRate(0);
        startOut();
        return;
    }
    const float rest = _gaugeTimer.getRestTime();
    // 4.2 seconds left read 5 and 0.3 read 1, so 0 appears only when the time is up.
    setLeftTime(static_cast<int>(std::floor(rest)) + 1);
    _gauge->setGaugeRate(rest / GAUGE_TIME);
}

// The offer without a clock. With the tips seen the skip button comes at once; otherwise they are
// asked for first.
void HomeTreasureStampCardUI::stateInAdButtons() {
    if (_stateCtrl.getStateStep() == 0) {
        if (_isTipsView) {
            play(_skipAnim, toIndex(SkipAnimId::In));
            showSkipButton(true);
        } else {
            showSkipButton(false);
            requestTips();
        }
        if (_userTreasureStampNum <= TreasureStampCount && _userTreasureStampNum > stampedStamps())
            createNewStamp();
        if (_playAdButton && !_playAdButton->isSceneObjectActive())
            startInAdButton();
        _stateCtrl.nextStep();
        return;
    }
    if (!_skipButton->isSceneObjectActive()) {
        play(_skipAnim, toIndex(SkipAnimId::In));
        showSkipButton(true);
    }
}

void HomeTreasureStampCardUI::stateInStampStatusText() {
    // A full card has no button of its own: it stands its time and closes by itself.
    if (_stateCtrl.getStateStep() == 0) {
        createNewStamp();
        _InStampStatusTimer = 0;
        _stateCtrl.nextStep();
        return;
    }
    // Counts updates, not seconds, and closes on the one that reaches StampStatusFrames.
    if (++_InStampStatusTimer >= StampStatusFrames)
        startOut();
    else
        sayStatusClosing();
}

// Step 0 means the ad is still running and nothing happens; callbackAdEnded sets 1 for Success and
// 2 for Failed. Both steps leave PlayAd in the same update.
void HomeTreasureStampCardUI::statePlayAd() {
    const int step = _stateCtrl.getStateStep();
    if (step == 1) {
        if (MobileComSaveData* save = player()) {
            save->addUserTreasureStamp();
            _userTreasureStampNum = save->getUserTreasureStampNum();
        }
        for (const Ref<HomeTreasureStampUI>& stamp : _redStamps) {
            if (stamp)
                stamp->stopAnimation();
        }
        _gaugeTimer.initTimer(GAUGE_TIME);
        _skipTimer.initTimer(SKIP_TIME);
        if (_userTreasureStampNum >= TreasureStampCount) {
            _displayType = DisplayType::StatusText;
            setCompleteStatus();
            _playAdButton->setSceneObjectActive(false);
            _gauge->setSceneObjectActive(false);
        } else {
            _playAdButton->setButtonEnable(true);
            play(_playAdAnim, toIndex(AdButtonAnimId::Loop));
        }
        // The state is entered at its first step here, unlike in resetInfo, so createNewStamp
        // lands the stamp just earned.
        setStateDisplayType();
    } else if (step == 2) {
        if (_displayType == DisplayType::AdButtonWithGauge)
            _gaugeTimer.initTimer(GAUGE_TIME);
        resetInfo();
    }
}

void HomeTreasureStampCardUI::stateOut() {
    if (isPlayingAnimation())
        return;
    _stateCtrl.changeState(State::End);
    setSceneObjectActive(false);
    // The key is handed back while the card still exists, as the callback below ends it.
    releaseBackKey();
    // The opener destroys the card here, so nothing of the card is touched after the call.
    const Callback<void()> callback = _callback;
    callback();
}

// The player's presses.

void HomeTreasureStampCardUI::callbackButtonStartAd(uint32_t /*id*/, Ref<ButtonUIBase> /*button*/) {
    // The first press leaves the waiting states and disables the button, so a second one is
    // dropped.
    if (!isStay() || !_playAdButton || !_playAdButton->isSceneObjectActive() || !_playAdButton->isEnable())
        return;
    // The state changes before the ad is started because callbackAdEnded may run within this very
    // call, and it sets a step of PlayAd.
    _stateCtrl.changeState(State::PlayAd);
    play(_skipAnim, toIndex(SkipAnimId::Out));
    _skipButton->setSceneObjectActive(false);
    if (_skipAnim)
        _skipAnim->getSceneObject()->setActive(false);
    // Matched by the unpause calls in callbackAdEnded, which run for every result.
    SoundAcc::pauseAllSE();
    SoundAcc::pauseAllJingle();
    _playAdButton->setButtonEnable(false);
    if (_playAdAnim)
        _playAdAnim->stop();
    const bool isTimeLimit = _displayType == DisplayType::AdButtonWithGauge;
    const AdId ad = isTimeLimit ? AdId::TreasureStampTimeLimit : AdId::TreasureStamp;
    AdManager::SendApplicationLogClickCMPopup(ad);
    // Without an ad manager no result would ever come, so that is taken as a failure and the offer
    // returns.
    if (const Ref<AdManager> adverts = AdManager::Instance())
        adverts->startAd(ad, {this, &HomeTreasureStampCardUI::callbackAdEnded}, isTimeLimit, false, true);
    else
        callbackAdEnded(AdResult::Failed);
}

// Takes the back key again and sets only the step; statePlayAd does the work on its next update.
void HomeTreasureStampCardUI::callbackAdEnded(AdResult result) {
    bindBackKey();
    if (_skipAnim)
        _skipAnim->getSceneObject()->setActive(true);
    if (result == AdResult::Success)
        _stateCtrl.setStep(1);
    else if (result == AdResult::Failed)
        _stateCtrl.setStep(2);
    SoundAcc::unpauseAllSE();
    SoundAcc::unpauseAllJingle();
}

void HomeTreasureStampCardUI::callbackButtonSkip(uint32_t /*id*/, Ref<ButtonUIBase> /*button*/) {
    // Skip and the back key share one path and so the same tests.
    onBackKey();
}

void HomeTreasureStampCardUI::bindBackKey() {
    const Ref<FwInputManager> input = FwInputManager::Instance();
    const Action ours{this, &HomeTreasureStampCardUI::onBackKey};
    // Taken twice, the key would be handed back to the card itself as it goes.
    if (input && input->getBackKeyAction() != ours)
        input->setOnAndroidBackKeyPressedListener(ours);
}

void HomeTreasureStampCardUI::releaseBackKey() {
    if (const Ref<FwInputManager> input = FwInputManager::Instance())
        input->releaseBackKey({this, &HomeTreasureStampCardUI::onBackKey});
}

void HomeTreasureStampCardUI::onBackKey() {
    // Until the skip button is showing the back key does nothing, so it gives no earlier way out
    // than the button.
    if (isStay() && _skipButton->isSceneObjectActive())
        startOut();
}

void HomeTreasureStampCardUI::callbackApplicationStateMessage(AppMobileApplicationStateMessage& message) {
    if (!isStay())
        return;
    const bool isSleep = message.msgType == AppMobileApplicationStateMessage::MsgType::StartSleep;
    if (!isSleep && message.msgType != AppMobileApplicationStateMessage::MsgType::RecoverySleep)
        return;
    // Holds the clock in stateInAdButtonsWithGauge; the clip of the seconds is frozen to match.
    _isSleeping = isSleep;
    if (_leftTimeAnim)
        _leftTimeAnim->setAnimSpeed(isSleep ? 0.f : 1.f);
}

void HomeTreasureStampCardUI::callbackHalfFadeCtrlMessage(AppHalfFadeMessage& message) {
    // The tips page closing takes its dimming with it: the card dims the screen again and goes on.
    if (message.msgType != AppHalfFadeMessage::MsgType::RequestOut)
        return;
    endTipsView(true);
}

void HomeTreasureStampCardUI::callbackTutorialStateMessage(AppTutorialStateMessage& message) {
    // The help says when its pages are over, or that it showed none: either way the card goes on.
    if (message.state == AppTutorialStateMessage::State::TutorialHelpEnded ||
        message.state == AppTutorialStateMessage::State::TutorialHelpCancel) {
        endTipsView(false);
        // Done even when endTipsView returned early, or the card would stay invisible.
        showBehindTips(true);
    }
}

void HomeTreasureStampCardUI::showBehindTips(bool isShown) {
    // Only the alpha changes: the card stays active, so it keeps updating and hears the answer
    // that brings it back.
    if (const Ref<CanvasGroup> group = getComponent<CanvasGroup>())
        group->alpha = isShown ? 1.f : 0.f;
}

void HomeTreasureStampCardUI::requestTips() {
    if (_isTipsRequested)
        return;
    // Set before the listener test, since endTipsView does nothing while no tips were requested.
    _isTipsRequested = true;
    // Without the help's scene nothing would ever answer, and the card would wait for good.
    if (!FwMessagingSystemManager::hasListener<AppTutorialCtrlMessage>()) {
        endTipsView(false);
        return;
    }
    // The help answers once its page has gone, or at once when it shows none; the card comes back then.
    showBehindTips(false);
    AppTutorialCtrlMessage::sendMsg_setupTutorialHelpStart(HelpId::TipsMobile_021_ScreenO, false, true);
}

void HomeTreasureStampCardUI::endTipsView(bool isDimAgain) {
    // The fade message and the help's answer may both arrive; the first one to come ends the tips
    // and the second finds _isTipsView set.
    if (_isTipsView || !_isTipsRequested || !isStay())
        return;
    if (isDimAgain)
        AppHalfFadeMessage::sendMsg_setupRequestIn(CanvasType::FrontMost);
    _isTipsView = true;
    _isPauseTimer = false;
    showSkipButton(true);
    if (_displayType == DisplayType::AdButton)
        play(_skipAnim, toIndex(SkipAnimId::In));
}

}  // namespace tide
