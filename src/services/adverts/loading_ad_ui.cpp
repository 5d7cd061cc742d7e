/*
 * Covers the screen while an advert loads, and afterwards lets the offer window pay its medals.
 * LoadingAdUI plays its In clip, loops in Stay until startOut, and at the end of Out hides itself
 * and may send AddMedal; fades and the medal display are driven by messages sent from startIn and
 * startOut. AdLoadingAnimationText reveals a label letter by letter in a repeating cycle, and
 * AdDialogTest turns the events of two buttons into dialog messages.
 */
#include "services/adverts/loading_ad_ui.h"

#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_mobile.h"
#include "framework/media/text/fw_text_ui_base.h"
#include "messages/hud/medal_messages.h"
#include "messages/system/advert_messages.h"
#include "messages/ui/overlay_messages.h"
#include "services/adverts/ad_window_ui.h"
#include "ui/buttons/button_ui.h"
#include "ui/overlays/half_fade.h"

namespace tide {

TIDE_TYPE(LoadingAdUI);
TIDE_TYPE(AdLoadingAnimationText);
TIDE_TYPE(AdDialogTest);

void LoadingAdUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields("_textUIs", _textUIs);
}

void LoadingAdUI::processAwake() {
    FwAnimUIBase::processAwake();
    setDontDestroyScript(true);
    _stateCtrl.registerState(State::In, {this, &LoadingAdUI::stateIn});
    _stateCtrl.registerState(State::Stay, {this, [] {}});
    _stateCtrl.registerState(State::Out, {this, &LoadingAdUI::stateOut});
    _stateCtrl.registerState(State::End, {this, [] {}});
    listen(&LoadingAdUI::onAdWindowMessage);
}

// Texts must be ready before init writes to them, and the fade manager before startIn asks for a
// fade. A missing text or manager counts as ready, so it cannot block loading.
bool LoadingAdUI::processLoadWait() {
    const bool textsReady =
        std::ranges::all_of(_textUIs, [](const auto& text) { return !text || text->isScriptReady(); });
    const Ref<HalfFadeManager> fades = HalfFadeManager::Instance();
    return FwAnimUIBase::processLoadWait() && textsReady && (!fades || fades->isScriptReady());
}

void LoadingAdUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    init();
    setUpdateFlag(UpdateType::Update, true);
    setSceneObjectActive(false);
}

void LoadingAdUI::init() {
    setText(TextType::Text, localText(TextGameMobile::Mobile_LoadingAd_Text));
}

void LoadingAdUI::setText(TextType type, std::string_view text) {
    if (const Ref<FwTextUIBase>& slot = _textUIs[static_cast<size_t>(type)])
        slot->setText(text);
}

// The texts are resumed as well, but the result tells of the window itself alone.
bool LoadingAdUI::forceResumePause() {
    const bool resumed = FwAnimUIBase::forceResumePause();
    for (const auto& text : _textUIs)
        if (text)
            text->forceResumePause();
    return resumed;
}

// The fade in is requested whatever the arguments are; isOutWithHalfFade decides about the fade
// out. Both arguments are kept because startOut needs them to undo what was begun here.
void LoadingAdUI::startIn(bool isOutWithHalfFade, bool isUpdateMedalUI) {
    setSceneObjectActive(true);
    playAnimation(AnimId::In);
    _stateCtrl.changeState(State::In);
    setHierarchyIndex(-1);
    AppHalfFadeMessage::sendMsg_setupRequestIn(CanvasType::FrontMost);
    AppUserMedalUICtrlMessage::sendMsg_setupFadeChange(true, isUpdateMedalUI);
    _isOutWithHalfFade = isOutWithHalfFade;
    _isUpdateMedalUI = isUpdateMedalUI;
}

// A call that comes while the screen is leaving or gone does nothing, so the fade and medal
// messages are not sent twice and the first call's choice about the medals stands.
void LoadingAdUI::startOut(bool isplaymedaleffect) {
    if (_stateCtrl.checkCurrentState(State::Out) || _stateCtrl.checkCurrentState(State::End) ||
        _stateCtrl.checkCurrentState(State::Idle))
        return;
    playAnimation(AnimId::Out);
    _stateCtrl.changeState(State::Out);
    if (_isOutWithHalfFade)
        AppHalfFadeMessage::sendMsg_setupRequestOut(CanvasType::FrontMost);
    AppUserMedalUICtrlMessage::sendMsg_setupFadeChange(false, _isUpdateMedalUI);
    _isPlayMedalEffect = isplaymedaleffect;
}

void LoadingAdUI::processUpdate() {
    _stateCtrl.update();
}

void LoadingAdUI::stateIn() {
    if (isPlayingAnimation())
        return;
    playAnimation(AnimId::Loop);
    _stateCtrl.changeState(State::Stay);
}

void LoadingAdUI::stateOut() {
    // The object may have been hidden by onAdWindowMessage before its Out clip ended. Being
    // inactive therefore counts as finished, or the state could wait on a clip that no longer
    // plays.
    if (isPlayingAnimation() && isActiveInHierarchy())
        return;
    _stateCtrl.changeState(State::End);
    setSceneObjectActive(false);
    // The offer's success is paid once: the flag is used up here, so a later advert cannot pay it again.
    if (_isPlayMedalEffect && AdWindowUI::takeSuccessAd())
        AppAdWindowUIMessage(AppAdWindowUIMessage::MsgType::AddMedal).send();
}

// Hides the screen once the advert starts but leaves the state alone, so startOut still runs its
// course and sends the closing messages.
void LoadingAdUI::onAdWindowMessage(AppAdWindowUIMessage& message) {
    if (message.msgType == AppAdWindowUIMessage::MsgType::StartPlayAd)
        setSceneObjectActive(false);
}

void AdLoadingAnimationText::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields("_loadingText", _loadingText)("_startLength", _startLength);
}

// Gives the letters shown after a number of steps. With start 7 and length 10 the cycle is 4, so
// steps 0 to 3 show 7, 8, 9 and 10 letters and step 4 shows 7 again. A start beyond the length
// leaves no cycle, and the start itself is returned.
int AdLoadingAnimationText::visibleAfter(int steps, int startLength, int length) {
    const int cycle = length + 1 - startLength;
    return cycle > 0 ? startLength + steps % cycle : startLength;
}

void AdLoadingAnimationText::processInitialize() {
    FwAnimUIBase::processInitialize();
    _stateCtrl.registerState(State::Stay, {this, [] {}});
    _stateCtrl.registerState(State::End, {this, [] {}});
    setSceneObjectActive(false);
    // The full text is read once here, because processUpdate overwrites the label with shortened
    // copies; a text set on the label later is overwritten too.
    if (_loadingText)
        _fullText = _loadingText->getText();
    // One more than the length, so the whole text is shown for a step before the count wraps.
    _visibleChara = static_cast<int>(_fullText.size()) + 1;
    _countChara = _startLength;
    setUpdateFlag(UpdateType::Update, true);
}

void AdLoadingAnimationText::processUpdate() {
    _stateCtrl.update();
    // A count beyond the end gives the whole text, and a negative one is raised to 0, since a
    // negative start converted to size_t would become huge.
    if (_loadingText)
        _loadingText->setText(std::string_view(_fullText).substr(0, static_cast<size_t>(std::max(_countChara, 0))));
}

void AdLoadingAnimationText::startIn() {
    setSceneObjectActive(true);
    // Without this a second startIn would leave two routines advancing the same count, and the
    // letters would come twice as fast. The count itself goes on from where it stood.
    Routine::stopAll(*this);
    Routine::start(this, reveal());
    _stateCtrl.changeState(State::Stay);
}

void AdLoadingAnimationText::startOut() {
    setSceneObjectActive(false);
    _stateCtrl.changeState(State::End);
}

// Never ends by itself. At half a second a step, a start of 7 in a text of 10 repeats every 2 s.
Routine AdLoadingAnimationText::reveal() {
    for (;;) {
        co_await Wait{0.5f};
        if (++_countChara >= _visibleChara)
            _countChara = _startLength;
    }
}

void AdDialogTest::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields("_decidButton", _decidButton)("_cancelButton", _cancelButton);
}

void AdDialogTest::processInitialize() {
    FwAnimUIBase::processInitialize();
    _stateCtrl.registerState(State::Stay, {this, [] {}});
    _stateCtrl.registerState(State::End, {this, [] {}});
    // Either button may be absent; the dialog then works with the other.
    for (const Ref<ButtonUI>& button : {_decidButton, _cancelButton})
        if (button)
            button->addButtonEventListner({this, &AdDialogTest::onButton});
    setSceneObjectActive(false);
    setUpdateFlag(UpdateType::Update, true);
}

void AdDialogTest::processUpdate() {
    _stateCtrl.update();
    for (const Ref<ButtonUI>& button : {_decidButton, _cancelButton})
        if (button) {
            button->startIn(0, true);
        }
}

void AdDialogTest::startIn() {
    setSceneObjectActive(true);
    _stateCtrl.changeState(State::Stay);
}

void AdDialogTest::startOut() {
    setSceneObjectActive(false);
    _stateCtrl.changeState(State::End);
}

// Down and LongPress report true and Up reports false; other events send nothing. Each message
// sets the field of the button concerned, and a button other than _decidButton counts as cancel.
void AdDialogTest::onButton(FwUIButtonEvent event, uint32_t, Ref<ButtonUIBase> button) {
    const bool isPress = event == FwUIButtonEvent::Down || event == FwUIButtonEvent::LongPress;
    if (!isPress && event != FwUIButtonEvent::Up)
        return;
    AppAdDialogMessage message;
    (button.get() == _decidButton.get() ? message.decidPress : message.cancelPress) = isPress;
    message.send();
}

}  // namespace tide
