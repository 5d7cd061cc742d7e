/*
 * Shows a button whose release stops the input of the home screens and asks for an advert popup.
 * One flag records that this button has stopped the input, and the popup's end, the lack of a
 * popup, startOut and destruction all clear it through giveInputBack.
 */
#include "home/widgets/advert_reward_buttons.h"

#include "data/text/data_table_text_manager.h"
#include "framework/media/text/fw_text_ui_base.h"
#include "framework/ui/fw_panel_states.h"
#include "messages/home/select_stage_messages.h"
#include "messages/system/advert_messages.h"

namespace tide {

TIDE_TYPE(HomeMedalGetButtonUI);
TIDE_TYPE(HomeRecoveryTaikaiPointButtonUI);

void HomeAdvertRewardButtonUIBase::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_buttonUis", _buttonUis)("_text", _text);
}

void HomeAdvertRewardButtonUIBase::processAwake() {
    FwAnimUIBase::processAwake();
    registerStateAfterClip(*this, _stateCtrl, State::In, State::Wait);
    registerStateAfterClipThenHide(*this, _stateCtrl, State::Out, State::End);
    for (const auto& button : _buttonUis) {
        if (!button)
            continue;
        button->setButton({this, &HomeAdvertRewardButtonUIBase::callbackButton},
                          toUnderlying(ButtonType::advertisement));
        button->setSceneObjectActive(true);
    }
    listen(&HomeAdvertRewardButtonUIBase::callbackOpenAdStaminaObjUIPopup);
}

void HomeAdvertRewardButtonUIBase::processInitialize() {
    FwAnimUIBase::processInitialize();
    setSceneObjectActive(false);
}

void HomeAdvertRewardButtonUIBase::processOnDestroy() {
    giveInputBack();
    FwAnimUIBase::processOnDestroy();
}

// Neither awake nor initialize calls this, so the words of _label appear once the owner has called
// it.
void HomeAdvertRewardButtonUIBase::initScript() {
    if (_text)
        _text->setText(localText(_label));
}

void HomeAdvertRewardButtonUIBase::startIn() {
    setSceneObjectActive(true);
    _stateCtrl.changeState(State::In);
    for (const auto& button : _buttonUis) {
        if (button)
            button->setSceneObjectActive(true);
    }
}

void HomeAdvertRewardButtonUIBase::startOut() {
    playAnimation(AnimId::Out);
    _stateCtrl.changeState(State::Out);
    // If the popup is still open, its later end message finds the flag cleared and sends nothing
    // more.
    giveInputBack();
}

void HomeAdvertRewardButtonUIBase::callbackButton(FwUIButtonEvent event, uint32_t) {
    if (event != FwUIButtonEvent::Up)
        return;
    // Set before the sends, so an end message that arrives during them already finds the flag and
    // can give the input back.
    _isInputStopped = true;
    AppHomeStopInputSelectUIMessage(false).send();
    AppOpenAdStaminaObjUIPopupMessage(false).send();
    // Only a popup would give the input back; without one, the screens would wait for good.
    const Object* const self[] = {this};
    // This button listens for the same message, so it leaves itself out of the search; counted, it
    // would pass for a popup.
    if (!FwMessagingSystemManager::hasListenerBesides<AppOpenAdStaminaObjUIPopupMessage>(self))
        giveInputBack();
}

bool HomeAdvertRewardButtonUIBase::callbackOpenAdStaminaObjUIPopup(AppOpenAdStaminaObjUIPopupMessage& message) {
    if (message.isEnd)
        giveInputBack();
    return message.isEnd;
}

void HomeAdvertRewardButtonUIBase::giveInputBack() {
    // The exchange reads and clears the flag in one step, so one stop yields one give-back however
    // many exits follow.
    if (std::exchange(_isInputStopped, false))
        AppHomeStopInputSelectUIMessage(true).send();
}

void HomeRecoveryTaikaiPointButtonUI::processAwake() {
    HomeAdvertRewardButtonUIBase::processAwake();
    listen(&HomeRecoveryTaikaiPointButtonUI::callbackHomeSelectStage);
}

void HomeRecoveryTaikaiPointButtonUI::callbackHomeSelectStage(AppHomeSelectStageMessage&) {
    // No state is checked first, so a choice of stage restarts the entrance even of a button
    // already shown.
    startIn();
}

}  // namespace tide
