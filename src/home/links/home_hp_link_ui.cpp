/*
 * Shows the links tab and opens a settings address in the device's browser when a button is
 * pressed. The button's place in the array ties everything together: processInitialize makes it
 * the click id, and homeLinkAddress uses that id to pick the settings key. The state controller
 * runs In, Stay, Out, End, driven by processUpdate, and clicks count only in Stay.
 */
#include "home/links/home_hp_link_ui.h"

#include "data/sound/sound_acc.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_mobile.h"
#include "engine/core/problems.h"
#include "engine/platform/device.h"
#include "engine/platform/platform.h"
#include "engine/platform/settings.h"
#include "framework/media/text/fw_rich_text_ui.h"
#include "framework/ui/fw_panel_states.h"
#include "menus/launcher/mobile_popup_utility.h"
#include "messages/home/home_layout_messages.h"
#include "ui/buttons/button_ui.h"

namespace tide {

TIDE_TYPE(HomeHPLinkUI);

namespace {

// The order must match the order of the buttons: a press on index 2 reads "linkGoodsUrl".
constexpr std::array<const char*, HomeHPLinkUI::LinkCount> LinkSettings{"linkOfficialUrl", "linkInfoUrl",
                                                                        "linkGoodsUrl", "linkVideoUrl", "linkChatUrl"};

}  // namespace

std::string homeLinkAddress(int index) {
    // Callers may pass any number: -1 or 5 gives an empty string, the same answer as a link
    // without an address, so one check for empty covers both.
    if (index < 0 || index >= HomeHPLinkUI::LinkCount)
        return {};
    return platform().settings().text(LinkSettings[static_cast<size_t>(index)]);
}

void HomeHPLinkUI::describe(Fields& fields) {
    HomeScreenBaseUI::describe(fields);
    fields.required("_buttons", _buttons)("_descriptionText", _descriptionText);
}

void HomeHPLinkUI::processAwake() {
    HomeScreenBaseUI::processAwake();
    // Stay begins once the In clip has finished, so the buttons stay deaf while the tab is still
    // sliding in.
    registerStateAfterClip(*this, _stateCtrl, State::In, State::Stay);
    registerStateAfterClipThen(*this, _stateCtrl, State::Out, {this, [this] {
                                                                   if (_callback)
                                                                       _callback();
                                                                   _stateCtrl.changeState(State::End);
                                                                   setSceneObjectActive(false);
                                                               }});
    if (_descriptionText)
        _descriptionText->setText(localText(TextGameMobile::Mobile_HPLinkScreen_Description));
}

bool HomeHPLinkUI::processLoadWait() {
    // The array is waited for here because processInitialize calls into each button without a null
    // check.
    return HomeScreenBaseUI::processLoadWait() && isScriptsReady(_buttons);
}

void HomeHPLinkUI::processInitialize() {
    HomeScreenBaseUI::processInitialize();
    // The tab starts hidden, and startIn is what shows it.
    setSceneObjectActive(false);
    for (size_t index = 0; index < _buttons.size(); ++index) {
        _buttons[index]->setButtonId(static_cast<uint32_t>(index));
        _buttons[index]->addButtonEventClickListner({this, &HomeHPLinkUI::callbackButtonClick});
        _buttons[index]->setPressSE(SoundSe::se_system_window0_open);
    }
    // Without updates the state controller would stand still, and the tab would never leave In or
    // Out.
    setUpdateFlag(UpdateType::Update, true);
}

void HomeHPLinkUI::processUpdate() {
    HomeScreenBaseUI::processUpdate();
    _stateCtrl.update();
}

void HomeHPLinkUI::startIn() {
    // processInitialize and the end of Out both switch the object off, so it is switched on before
    // the clip and the buttons start.
    setSceneObjectActive(true);
    playAnimation(AnimId::In);
    _stateCtrl.changeState(State::In);
    AppHomeLayoutCtrlMessage::sendMsg_HideMedal();
    for (const Ref<ButtonUI>& button : _buttons) {
        button->setSceneObjectActive(true);
        button->startIn();
    }
}

// Only starts the leaving. The object stays active until the Out clip is over, and isEnd turns
// true then.
void HomeHPLinkUI::startOut() {
    playAnimation(AnimId::Out);
    _stateCtrl.changeState(State::Out);
    for (const Ref<ButtonUI>& button : _buttons)
        button->startOut();
    AppHomeFooterButtonUICtrlMessage::sendMsg_SetBackKey();
}

void HomeHPLinkUI::callbackButtonClick(uint32_t id, Ref<ButtonUIBase> /*button*/) {
    // The tab's own state is tested first, so the message asking whether the home screen takes
    // input is sent only while the tab is in Stay.
    if (!isStay() || !AppHomeScreenUICtrlMessage::sendMsg_IsInputable())
        return;
    const std::string address = homeLinkAddress(static_cast<int>(id));
    // A missing address is a fault in the settings, not in the device, so it is reported and the
    // browser is not tried.
    if (address.empty()) {
        Problems::report("home: link {} has no address in the settings", id);
        return;
    }
    // No browser on the device, or none that took the address: the player hears so rather than nothing.
    platform().device().openBrowser(address, {this, [] { MobilePopupUtility::SayBrowserNotOpened(); }});
}

}  // namespace tide
