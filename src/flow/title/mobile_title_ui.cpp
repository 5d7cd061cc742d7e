/*
 * Drives the title screen with two panels: an outer one that starts the logo and follows it into
 * Stay, and the logo itself with its texts and buttons. Clicks arrive by button index and count
 * only while the logo is in Stay and no input lock is held. Start and the login message both end
 * in pushStart, which tells the flow and hides the buttons until a Display message brings them
 * back.
 */
#include "flow/title/mobile_title_ui.h"

#include "data/sound/sound_acc.h"
#include "data/tables/system/version_tables.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_title.h"
#include "engine/ui/canvas_group.h"
#include "framework/media/text/fw_rich_text_ui.h"
#include "framework/ui/fw_panel_states.h"
#include "messages/home/home_layout_messages.h"
#include "messages/menus/title_messages.h"
#include "messages/popup/popup_launcher_request.h"
#include "ui/buttons/button_ui.h"

namespace tide {

TIDE_TYPE(MobileTitleLogoUI);
TIDE_TYPE(MobileTitleUI);

namespace {

constexpr std::array START_VOICE_IDS{SoundVoice::vo_arc_title_decide_000, SoundVoice::vo_arc_title_decide_001,
                                     SoundVoice::vo_arc_title_decide_002};
constexpr std::string_view VersionLabel = "AndroiudVersion";

}  // namespace

void MobileTitleLogoUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("buttons", buttons)("_textUIs", _textUIs);
}

void MobileTitleLogoUI::processAwake() {
    FwAnimUIBase::processAwake();
    _stateCtrl.registerState(State::In, {this, &MobileTitleLogoUI::stateIn});
    // Stay has nothing to do each frame; it exists so that isStay can let clicks through and tell
    // the outer panel that the logo is in.
    _stateCtrl.registerState(State::Stay, {});
    // The click's id is the button's place in the array, cast to ButtonId later, so the array must
    // be filled in enum order.
    listenButtonClicksByIndex(buttons, {this, &MobileTitleLogoUI::onButtonClick});
    buttons[toIndex(ButtonId::Cloud)]->setButtonName(localText(TextGameTitle::Title_CloudSaveButton));
    listen(&MobileTitleLogoUI::onLogoMessage);
    listen(&MobileTitleLogoUI::onInputLock);
}

void MobileTitleLogoUI::processLoad() {
    FwAnimUIBase::processLoad();
    SoundAcc::loadSE({SoundSe::arc_se_01_007, SoundSe::arc_st_se_00_014_03, SoundSe::se_title_decide});
}

bool MobileTitleLogoUI::processLoadWait() {
    return FwAnimUIBase::processLoadWait() && isScriptsReady(buttons) && isScriptsReady(_textUIs);
}

void MobileTitleLogoUI::processInitialize() {
    FwAnimUIBase::processInitialize();
    setText(TextType::Copyright, localText(TextGameTitle::Title_Copyright));
    setText(TextType::PlayerID, "");
    // Without a matching record the version text is left as it was.
    if (const auto* version = DataTableVersion::findRecord(&DataRecordVersion::label, std::string(VersionLabel)))
        setText(TextType::Version, localText(TextGameTitle::Title_VersionInfo, version->disp_version));
}

void MobileTitleLogoUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

void MobileTitleLogoUI::setTouchable(bool isTouchable) {
    // A press while the name comes in would do nothing, so nothing is offered to the finger until then.
    if (const Ref<CanvasGroup> group = getComponent<CanvasGroup>())
        group->blocksRaycasts = isTouchable;
}

void MobileTitleLogoUI::startIn() {
    setSceneObjectActive(true);
    setTouchable(false);
    playAnimation(AnimId::In);
    for (const Ref<ButtonUI>& button : buttons)
        button->startIn();
    _stateCtrl.changeState(State::In);
}

// The loop clip starts once, because the state changes in the same pass. Touch is given back here
// after startIn took it away; without this call the buttons would stay out of the finger's reach.
void MobileTitleLogoUI::stateIn() {
    if (isPlayingAnimation())
        return;
    playAnimation(AnimId::Loop);
    _stateCtrl.changeState(State::Stay);
    setTouchable(true);
}

// A label that is not set is skipped, so a layout may lack one of the texts.
void MobileTitleLogoUI::setText(TextType type, std::string_view text) {
    if (const Ref<FwRichTextUI>& label = _textUIs[toIndex(type)])
        label->setText(text);
}

void MobileTitleLogoUI::setTextActive(TextType type, bool isActive) {
    if (const Ref<FwRichTextUI>& label = _textUIs[toIndex(type)])
        label->setSceneObjectActive(isActive);
}

void MobileTitleLogoUI::onButtonClick(uint32_t id, Ref<ButtonUIBase> /*button*/) {
    // Two separate conditions: the In clip must be over, and no menu may hold the input lock.
    if (!isStay() || !isInputable())
        return;
    switch (static_cast<ButtonId>(id)) {
        case ButtonId::Menu: AppPopupLauncherRequest::sendMsg_OpenSupportMenu(); break;
        case ButtonId::Start: pushStart(); break;
        case ButtonId::Cloud: AppPopupLauncherRequest::sendMsg_OpenCloudWindowPopup(); break;
        default: break;
    }
}

// Reached from the Start button and from the StartLogin message; the message does not pass through
// the checks of onButtonClick. Hiding the buttons at the end keeps a second press from sending the
// start again.
void MobileTitleLogoUI::pushStart() {
    AppTitleTapMessage(AppTitleTapMessage::Type::Start).send();
    SoundAcc::playSE(SoundSe::se_title_decide);
    SoundAcc::playRandomVoice(START_VOICE_IDS);
    showButtons(false);
}

void MobileTitleLogoUI::showButtons(bool isShown) {
    for (const Ref<ButtonUI>& button : buttons) {
        // The object is made active before its startIn, and hiding also disables the button.
        button->setSceneObjectActive(isShown);
        button->setButtonEnable(isShown);
        if (isShown)
            button->startIn();
    }
}

void MobileTitleLogoUI::onLogoMessage(AppTitleLogoUICtrlMessage& message) {
    if (message.msgType == AppTitleLogoUICtrlMessage::MsgType::Display)
        showButtons(true);
    else if (message.msgType == AppTitleLogoUICtrlMessage::MsgType::StartLogin)
        pushStart();
}

// Locks are counted, not switched: with two added and one removed the count is 1 and the buttons
// still do not answer. A removal at 0 is ignored; otherwise the count would be -1, and the next
// lock would bring it to 0 and block nothing.
void MobileTitleLogoUI::onInputLock(AppHomeScreenUICtrlMessage& message) {
    using MsgType = AppHomeScreenUICtrlMessage::MsgType;
    if (message.msgType == MsgType::AddProhibitInputCount)
        ++_prohibitInputCounter;
    else if (message.msgType == MsgType::SubProhibitInputCount && _prohibitInputCounter > 0)
        --_prohibitInputCounter;
}

void MobileTitleUI::describe(Fields& fields) {
    FwAnimUIBase::describe(fields);
    fields.required("_logoUI", _logoUI);
}

void MobileTitleUI::processAwake() {
    FwAnimUIBase::processAwake();
    _stateCtrl.registerState(State::In, {this, &MobileTitleUI::stateIn});
    registerStateAfterClipThenHide(*this, _stateCtrl, State::Out, State::End);
}

void MobileTitleUI::processUpdate() {
    FwAnimUIBase::processUpdate();
    _stateCtrl.update();
}

// The logo's startIn also takes it out of Stay, so a second opening waits for the new In clip
// instead of finding the Stay of the last one.
void MobileTitleUI::startIn() {
    setSceneObjectActive(true);
    _logoUI->startIn();
    _stateCtrl.changeState(State::In);
}

// The logo has no Out of its own; the panel's clip takes the whole screen away, and isEnd turns
// true when Out has passed to End.
void MobileTitleUI::startOut() {
    playAnimation(AnimId::Out);
    _stateCtrl.changeState(State::Out);
}

// The panel has no In clip and polls the logo instead, so its Stay follows the logo's.
void MobileTitleUI::stateIn() {
    if (_logoUI->isStay())
        _stateCtrl.changeState(State::Stay);
}

}  // namespace tide
