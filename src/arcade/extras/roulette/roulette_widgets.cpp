/*
 * Implements the panels around the wheel: the back light, the start and stop signal, the gauge,
 * the medal board, the advert button and the countdown. Each is hidden when initialised, is shown
 * by a call from outside and then moves through its own states as its clips end. The gauge holds
 * the wheel's second tap back until the draw is reported. The board pays medals into the save,
 * first the prize and later what a double-up adds to it. The button and the countdown decide
 * nothing about the spin; they send a message and leave the rest to the receiver.
 */
#include "arcade/extras/roulette/roulette_widgets.h"

#include <algorithm>
#include "framework/ui/fw_panel_states.h"

#include "data/tables/home/roulette_tables.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_mobile.h"
#include "engine/ui/image.h"
#include "framework/media/text/fw_text_ui_base.h"
#include "messages/hud/medal_messages.h"
#include "messages/tutorial/tutorial_messages.h"
#include "player_data/packs/mobile_com_save_data.h"
#include "player_data/save/app_save_data_manager.h"
#include "player_data/tutorial_manager.h"
#include "services/adverts/ad_manager.h"
#include "ui/buttons/button_ui.h"

namespace tide {

TIDE_TYPE(RouletteBackEffUI);
TIDE_TYPE(RouletteSignalUI);
TIDE_TYPE(RouletteGaugeUI);
TIDE_TYPE(RouletteMedalGetUI);
TIDE_TYPE(RouletteButtonUI);
TIDE_TYPE(RouletteTextUI);

namespace {

template <class Fields, class Type>
Ref<FwTextUIBase> fieldOf(const Fields& fields, Type type) {
    // Works for any field list with a size. A type past the end gives an empty reference, which
    // setTextOf and setTextActive pass over.
    const auto index = static_cast<size_t>(type);
    return index < fields.size() ? fields[index] : Ref<FwTextUIBase>();
}

template <class Fields, class Type>
void setTextOf(const Fields& fields, Type type, std::string_view text) {
    if (const auto field = fieldOf(fields, type))
        field->setText(text);
}

/// Ends a panel's out-clip: hidden, and over.
template <class Panel, class State>
void registerOut(Panel* panel, FwStateSimpleController<State>& states, State out, State end) {
    // The handler is stored in the very controller it refers to and keeps a bare pointer to the
    // panel, so the controller has to be a member of that panel. Hiding waits for the clip, which
    // would otherwise be cut off.
    states.registerState(out, {panel, [panel, &states, end] {
                                   if (panel->isPlayingAnimation())
                                       return;
                                   states.changeState(end);
                                   panel->setSceneObjectActive(false);
                               }});
}

}  // namespace

// The back effect.

void RouletteBackEffUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

// Nothing in the panel ends the light; it stays on until RouletteUI hides the object at the next
// spin.
void RouletteBackEffUI::startIn() {
    setSceneObjectActive(true);
    playAnimation(AnimId::BackEff);
    _stateCtrl.changeState(State::Stay);
}

// The signal.

void RouletteSignalUI::describe(Fields& fields) {
    AppAnimUIBase::describe(fields);
    fields("_signalImage", _signalImage)("_signalSprites", _signalSprites);
}

void RouletteSignalUI::processAwake() {
    AppAnimUIBase::processAwake();
    // The signal leaves the screen after its push clip, so the next startSignalStay has to show it
    // again.
    registerStateAfterClipThenHide(*this, _stateCtrl, State::Push, State::End);
}

void RouletteSignalUI::processInitialize() {
    AppAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

// A missing image or sprite leaves the picture as it was. The object is not shown here, so the
// picture can be set ahead of the clip that reveals it.
void RouletteSignalUI::changeSignal(SignalType type) {
    const auto index = static_cast<size_t>(type);
    if (_signalImage && index < _signalSprites.size() && _signalSprites[index])
        _signalImage->sprite = _signalSprites[index];
}

void RouletteSignalUI::startSignalStay(SignalType type) {
    setSceneObjectActive(true);
    changeSignal(type);
    playAnimation(type == SignalType::Start ? AnimId::StartStay : AnimId::StopStay);
    _stateCtrl.changeState(State::Stay);
}

// Unlike startSignalStay this does not show the object: it expects a signal that is already
// standing there.
void RouletteSignalUI::startSignalPush(SignalType type) {
    changeSignal(type);
    playAnimation(type == SignalType::Start ? AnimId::StartPush : AnimId::StopPush);
    _stateCtrl.changeState(State::Push);
}

// The gauge.

void RouletteGaugeUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields("_gaugeImage", _gaugeImage);
}

void RouletteGaugeUI::processAwake() {
    FwAnimUIBase::processAwake();
    listen(&RouletteGaugeUI::onGaugeCtrl);
    // One timer serves both filling phases, so each change into a phase sets its wait anew.
    _stateCtrl.registerState(State::In, {this, [this] {
                                             if (isPlayingAnimation())
                                                 return;
                                             playAnimation(AnimId::Loop);
                                             _stateCtrl.changeState(State::Gauge90);
                                             _timer.setWaitTime(_waitTime90);
                                         }});
    _stateCtrl.registerState(State::Gauge90, {this, [this] {
                                                  keepLooping();
                                                  // When time is up the fill is set to the exact
                                                  // target, since the last frame rarely falls on the
                                                  // end of the wait.
                                                  if (_timer.update()) {
                                                      setFill(_targetValue90);
                                                      _stateCtrl.changeState(State::WaitConnecting);
                                                      return;
                                                  }
                                                  const float rest = _timer.getRestWaitTime();
                                                  // The share of the wait that has passed, scaled to
                                                  // the target. With a wait of 2, 0.5 of it left and a
                                                  // target of 0.9, the fill would be 1.5 / 2 * 0.9 =
                                                  // 0.675.
                                                  setFill((_waitTime90 - rest) / _waitTime90 * _targetValue90);
                                              }});
    _stateCtrl.registerState(State::WaitConnecting, {this, [this] {
                                                         keepLooping();
                                                         // The fill rests at the first target until the draw
                                                         // is reported. Without that message the gauge never
                                                         // ends, and the roulette stays in WaitGauge with it.
                                                         if (!_isEndConnecting)
                                                             return;
                                                         // Cleared on use, so that the next run waits for a
                                                         // message of its own.
                                                         _isEndConnecting = false;
                                                         _stateCtrl.changeState(State::GaugeMax);
                                                         _timer.setWaitTime(_waitTimeMax);
                                                     }});
    _stateCtrl.registerState(State::GaugeMax, {this, [this] {
                                                   keepLooping();
                                                   if (_timer.update()) {
                                                       setFill(_targetValueMax);
                                                       startOut();
                                                       return;
                                                   }
                                                   const float rest = _timer.getRestWaitTime();
                                                   // Goes on from the first target, so the fill does
                                                   // not jump between the phases. From 0.9 to 1 with
                                                   // three quarters of the wait gone, it would stand at
                                                   // 0.9 + 0.75 * 0.1 = 0.975.
                                                   setFill(_targetValue90 + (_waitTimeMax - rest) / _waitTimeMax *
                                                                                (_targetValueMax - _targetValue90));
                                               }});
    registerOut(this, _stateCtrl, State::Out, State::End);
}

void RouletteGaugeUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

// Only a flag is set, because the message can arrive while the gauge is still coming in or
// filling; WaitConnecting picks it up later.
bool RouletteGaugeUI::onGaugeCtrl(AppRouletteGaugeCtrlMessage& message) {
    if (message.msgType == AppRouletteGaugeCtrlMessage::MsgType::EndConnecting)
        _isEndConnecting = true;
    return true;
}

// Starts the loop clip again each time it has run out, for as long as a phase lasts.
void RouletteGaugeUI::keepLooping() {
    if (!isPlayingAnimation())
        playAnimation(AnimId::Loop);
}

// The amount is also kept in _fill, so getFillAmount answers even without an image.
void RouletteGaugeUI::setFill(float amount) {
    _fill = amount;
    if (_gaugeImage)
        _gaugeImage->fillAmount = amount;
}

float RouletteGaugeUI::getFillAmount() const {
    return _fill;
}

// The fill goes back to 0 because the last run left it at its maximum.
void RouletteGaugeUI::startIn() {
    setSceneObjectActive(true);
    playAnimation(AnimId::In);
    _stateCtrl.changeState(State::In);
    setFill(0);
}

void RouletteGaugeUI::startOut() {
    playAnimation(AnimId::Out);
    _stateCtrl.changeState(State::Out);
}

// The medal board.

void RouletteMedalGetUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields("_boardImage", _boardImage)("_boardSprites", _boardSprites)("_decoImage", _decoImage);
    fields("_decoSprites", _decoSprites)("_textUIs", _textUIs);
}

void RouletteMedalGetUI::processAwake() {
    FwAnimUIBase::processAwake();
    _stateCtrl.registerState(State::In, {this, [this] {
                                             // Payment waits for the clip, and both branches leave
                                             // In in the same call, so a board pays once each time
                                             // it is shown.
                                             if (isPlayingAnimation())
                                                 return;
                                             auto* save = AppSaveDataManager::GetMobileComSaveData();
                                             if (_isOutMedalGetUI) {
                                                 // The prize itself was paid by the first board: only what the
                                                 // double-up adds is paid now.
                                                 setGetMedalEnd(true);
                                                 // A prize of 100 doubled up to 150 was paid as 100
                                                 // by the first board, so 50 is added here and the
                                                 // player has 150 in all.
                                                 if (save)
                                                     save->addMedalNum(_addMedal - _tmpAddMedal);
                                                 AppSaveDataManager::requestSave();
                                                 return;
                                             }
                                             AppHomeRouletteCtrlMessage::setMsg_StartAdWindow();
                                             // AdWindow has no handler here: the board stands
                                             // still until setGetMedalEnd closes it or startIn
                                             // shows it again for the double-up.
                                             _stateCtrl.changeState(State::AdWindow);
                                             if (save)
                                                 save->addMedalNum(_addMedal);
                                             // Remembered for the second board, which subtracts
                                             // it. The same panel has to show both boards, or the
                                             // prize would be paid twice.
                                             _tmpAddMedal = _addMedal;
                                             AppSaveDataManager::requestSave();
                                         }});
    registerStateAfterClip(*this, _stateCtrl, State::Out, State::Stay);
    // Stay lasts for one update and then passes to End.
    _stateCtrl.registerState(State::Stay, {this, [this] { _stateCtrl.changeState(State::End); }});
}

bool RouletteMedalGetUI::processLoadWait() {
    return FwAnimUIBase::processLoadWait() && isScriptsReady(_textUIs);
}

void RouletteMedalGetUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

// The flag, not the overload, tells shownRank which rank to read, so a prize rank goes with false
// and a bonus rank with true. Mixed up, the board would close by the rank of an earlier spin.
void RouletteMedalGetUI::startIn(RouletteAreaRank areaRank, int addMedal, bool isOutMedalGetUI) {
    _addMedal = addMedal;
    _areaRank = areaRank;
    _isOutMedalGetUI = isOutMedalGetUI;
    show(static_cast<int>(areaRank));
}

void RouletteMedalGetUI::startIn(RouletteAreaRankBonus areaRankBonus, int addMedal, bool isOutMedalGetUI) {
    _addMedal = addMedal;
    _areaRankBonus = areaRankBonus;
    _isOutMedalGetUI = isOutMedalGetUI;
    show(static_cast<int>(areaRankBonus));
}

void RouletteMedalGetUI::show(int rank) {
    // Keeps the index inside the four-entry tables: -1 becomes 0 and 7 becomes 3.
    const auto index = static_cast<size_t>(std::clamp(rank, 0, 3));
    setSceneObjectActive(true);
    playAnimation(ANIM_IDS[index]);
    if (_boardImage && _boardSprites[index])
        _boardImage->sprite = _boardSprites[index];
    if (_decoImage && _decoSprites[index])
        _decoImage->sprite = _decoSprites[index];
    // Takes the amount from _addMedal, so startIn has to store it before calling show.
    setText(TextType::Medal, std::to_string(_addMedal));
    _stateCtrl.changeState(State::In);
}

int RouletteMedalGetUI::shownRank() const {
    return _isOutMedalGetUI ? static_cast<int>(_areaRankBonus) : static_cast<int>(_areaRank);
}

void RouletteMedalGetUI::setGetMedalEnd(bool isPlayMedalEffect) {
    // The medal display is sent the full amount on the board, even for a double-up, where the save
    // receives only the difference.
    if (isPlayMedalEffect)
        AppCmnMedalRankUICtrlMessage::sendMsg_setMedal(_addMedal, Vec3{0, 0, 0});
    // Lower numbers are richer ranks, so Large and anything above it leave with Out1 and the rest
    // with Out2.
    playAnimation(shownRank() <= static_cast<int>(RouletteAreaRank::Large) ? AnimId::Out1 : AnimId::Out2);
    _stateCtrl.changeState(State::Out);
}

void RouletteMedalGetUI::setText(TextType type, std::string_view text) {
    setTextOf(_textUIs, type, text);
}

void RouletteMedalGetUI::setTextActive(TextType type, bool active) {
    if (const auto field = fieldOf(_textUIs, type))
        field->getSceneObject()->setActive(active);
}

// The advert spin button.

void RouletteButtonUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields("_textUIs", _textUIs)("_button", _button);
}

void RouletteButtonUI::processAwake() {
    FwAnimUIBase::processAwake();
    registerStateAfterClip(*this, _stateCtrl, State::In, State::Stay);
    registerOut(this, _stateCtrl, State::Out, State::End);
}

bool RouletteButtonUI::processLoadWait() {
    // startIn writes the count at once, so the text scripts have to be ready before loading ends.
    return FwAnimUIBase::processLoadWait() && isScriptsReady(_textUIs);
}

void RouletteButtonUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    if (_button)
        _button->addButtonEventClickListner({this, [this](uint32_t, Ref<ButtonUIBase>) { onClick(); }});
    setSceneObjectActive(false);
}

void RouletteButtonUI::startIn() {
    setSceneObjectActive(true);
    playAnimation(AnimId::In);
    _stateCtrl.changeState(State::In);
    if (_button)
        _button->setButtonName(localText(TextGameMobile::Mobile_Roulette_ViewAdButton_Text));
    // Read at each showing, not just once; without a row the limit already held stays in force.
    if (const auto* setting = DataTableArcadeRouletteSetting::getFirstRecord())
        _countMax = setting->limit_num;
    else
        Problems::report("The roulette's settings have no row: the advert spins keep their limit of {}", _countMax);
    const auto* save = AppSaveDataManager::GetMobileComSaveData();
    // With a limit of 5 and 3 advert spins counted, 2 remain. Without a save nothing counts as
    // used. The count starts afresh when a free spin finishes.
    _countRemain = _countMax - (save ? save->getMedalRouletteExecCount() : 0);
    setTextOf(_textUIs, TextType::Count,
              localText(TextGameMobile::Mobile_Roulette_ViewAdButton_Num, _countRemain, _countMax));
    // Less than 1 rather than equal to 0, because the saved count can exceed a limit that has
    // since been lowered.
    if (_countRemain < 1) {
        if (_button)
            _button->setButtonType(ButtonType::Inactive);
        const Ref<TutorialManager> tutorial = TutorialManager::Instance();
        const auto step = tutorial ? tutorial->getTutorialStep() : TutorialStep{};
        // With no advert spins left there is nothing more to do here, so a player at this stage of
        // the first tutorial is pointed to fishing instead.
        if (tutorial && tutorial->isFirstTutorial() && step >= TutorialStep::Phase8_6_free_play &&
            step <= TutorialStep::Phase8_8_startStage && tutorial->getGuideStateFishing() == GuideState::Start) {
            AppMobileTutorialUIMessage::sendMsg_HandIconMenuFishing();
            tutorial->showGuideFishing();
        }
    } else if (_button) {
        _button->setButtonType(ButtonType::Payment);
    }
    if (_button)
        _button->startIn();
    // The offer is logged as shown only if it can be taken up.
    if (_countRemain >= 1)
        AdManager::SendApplicationLogShowCMPopup(AdId::Roulette);
}

void RouletteButtonUI::onClick() {
    // Taps during the in and out clips, or on a button without spins left, are dropped, so no
    // advert is asked for then.
    if (!isStay() || !_button || !_button->isActive())
        return;
    AppHomeRouletteCtrlMessage::sendMsg_StartAd();
    AdManager::SendApplicationLogClickCMPopup(AdId::Roulette);
}

void RouletteButtonUI::push() {
    // The same check as in onClick, made here first so that a refused push makes no sound.
    if (!isStay() || !_button || !_button->isActive())
        return;
    _button->playPushSE();
    onClick();
}

void RouletteButtonUI::startOut() {
    playAnimation(AnimId::Out);
    _stateCtrl.changeState(State::Out);
}

// The countdown.

void RouletteTextUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields("_textUIs", _textUIs);
}

void RouletteTextUI::processAwake() {
    FwAnimUIBase::processAwake();
    // The time is refreshed during the clip as well, so the countdown does not come in with an old
    // or empty value.
    _stateCtrl.registerState(State::In, {this, [this] {
                                             updateTime();
                                             if (!isPlayingAnimation())
                                                 _stateCtrl.changeState(State::Stay);
                                         }});
    _stateCtrl.registerState(State::Stay, {this, &RouletteTextUI::updateTime});
    registerOut(this, _stateCtrl, State::Out, State::End);
}

bool RouletteTextUI::processLoadWait() {
    return FwAnimUIBase::processLoadWait() && isScriptsReady(_textUIs);
}

void RouletteTextUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

void RouletteTextUI::setText(TextType type, std::string_view text) {
    setTextOf(_textUIs, type, text);
}

void RouletteTextUI::startIn() {
    setSceneObjectActive(true);
    playAnimation(AnimId::In);
    _stateCtrl.changeState(State::In);
    setText(TextType::UntilNext, localText(TextGameMobile::Mobile_Roulette_NextText_Text));
    setText(TextType::Remain, localText(TextGameMobile::Mobile_Roulette_NextText_Remain));
    const auto* save = AppSaveDataManager::GetMobileComSaveData();
    // Without a save the target is the present moment, so there is no wait left to count.
    _nextTimer.initTimer(save ? save->getMedalRouletteEnableTime() : FwDateTimer::Now());
}

void RouletteTextUI::updateTime() {
    // The end of the wait is announced by message; the panel neither closes itself nor starts the
    // wheel. The text is still written afterwards, so the last value shown belongs to the finished
    // countdown.
    if (_nextTimer.update())
        AppHomeRouletteCtrlMessage::sendMsg_EnableRoulette();
    const TimeSpan left = _nextTimer.getCurrentTimeSpan();
    // The parts are passed separately for the text to arrange: 5 hours, 59 minutes and 3 seconds
    // go in as 5, 59 and 3.
    setText(TextType::Time,
            localText(TextGameMobile::Mobile_Roulette_Time, left.hours(), left.minutes(), left.seconds()));
}

// Once in Out the time is no longer refreshed, so the text stands still while the panel leaves.
void RouletteTextUI::startOut() {
    playAnimation(AnimId::Out);
    _stateCtrl.changeState(State::Out);
}

}  // namespace tide
