/*
 * Fills three panels with their texts and close sound, and adds the back key to the shared
 * sequence of coming in, staying and going out. The back key ends in the same press call as a tap,
 * so the opener learns of it through the pressed id. The panels differ in when they take the key:
 * on entering Stay, on initialisation, or right after startIn. Some ways out also send a message
 * that hands the key on.
 */
#include "menus/others/mobile_others_menu_ui.h"

#include "data/sound/sound_acc.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_mobile.h"
#include "framework/input/fw_input_manager.h"
#include "menus/launcher/mobile_popup_utility.h"
#include "messages/home/home_layout_messages.h"
#include "messages/menus/title_messages.h"

namespace tide {

TIDE_TYPE(MobileOthersMenuUI);
TIDE_TYPE(MobileSupportMenuUI);
TIDE_TYPE(MobileHelpMenuUI);

using MobileText = TextGameMobile;

// The others menu.

void MobileOthersMenuUI::writeTexts() {
    setText(TextType::Title, localText(MobileText::Mobile_OthersMenu_Title));
    static constexpr MobileText Names[] = {
        MobileText::Mobile_OthersMenu_TermsOfService, MobileText::Mobile_OthersMenu_PrivacyPolicy,
        MobileText::Mobile_OthersMenu_Copyright, MobileText::Mobile_OthersMenu_AdvertisingNotification,
        MobileText::Mobile_OthersMenu_PrivacyOption};
    // The names follow the ids from TermsOfService on: Names[0] goes to id 1 and Names[4] to
    // PrivacyOption, id 5. The order of this array and of ButtonId must change together.
    for (int index = 0; index < static_cast<int>(std::size(Names)); ++index)
        setButtonName(toIndex(ButtonId::TermsOfService) + index, localText(Names[index]));
    setCloseSound(toIndex(ButtonId::Close));
}

bool MobileOthersMenuUI::isButtonShown(int index) const {
    return index != toIndex(ButtonId::SpecifiedCommercialTransactionLaw) ||
           MobilePopupUtility::isSpecifiedCommercialTransactionLawOffered();
}

void MobileOthersMenuUI::onEnterStay() {
    FwInputManager::Instance()->setOnAndroidBackKeyPressedListener({this, &MobileOthersMenuUI::onBackKey});
}

void MobileOthersMenuUI::onBackKey() {
    press(toIndex(ButtonId::Back));
    SoundAcc::playSE(SoundSe::se_system_decide);
}

// The support menu.

void MobileSupportMenuUI::writeTexts() {
    setText(TextType::Title, localText(MobileText::Mobile_SupportMenu_Title));
    setButtonName(toIndex(ButtonId::Option), localText(MobileText::Mobile_SupportMenu_ButtonOption));
    setButtonName(toIndex(ButtonId::Inquiry), localText(MobileText::Mobile_SupportMenu_ButtonInquiry));
    FwInputManager::Instance()->setOnAndroidBackKeyPressedListener({this, &MobileSupportMenuUI::onBackKey});
    setCloseSound(toIndex(ButtonId::Close));
}

void MobileSupportMenuUI::onBackKey() {
    // The key reports the Close id, so the opener cannot tell it from a tap on the close button.
    // The sound is played by hand because no button was tapped.
    press(toIndex(ButtonId::Close));
    SoundAcc::playSE(SoundSe::se_system_window0_close);
    AppTitleBackKeyCtrlMessage::sendMsg_SetBackKey();
}

void MobileSupportMenuUI::onClick(int id) {
    // Only leaving by Close gives the key back to the title; the other two ids just become the
    // answer, and an unknown id leaves the panel open.
    if (id == toIndex(ButtonId::Close)) {
        press(id);
        AppTitleBackKeyCtrlMessage::sendMsg_SetBackKey();
    } else if (id == toIndex(ButtonId::Option) || id == toIndex(ButtonId::Inquiry)) {
        press(id);
    }
}

// The help menu.

void MobileHelpMenuUI::writeTexts() {
    setText(TextType::Title, localText(MobileText::Mobile_HelpMenu_Title));
    setButtonName(toIndex(ButtonId::FishingLesson), localText(MobileText::Mobile_HelpMenu_FishingLesson));
    setButtonName(toIndex(ButtonId::Tutorial), localText(MobileText::Mobile_HelpMenu_Tutorial));
    setCloseSound(toIndex(ButtonId::Close));
}

void MobileHelpMenuUI::startIn(Action onClosed) {
    // The qualified call is needed, since a plain startIn(Action) would call this override again.
    MobileMenuPanelUI::startIn(std::move(onClosed));
    FwInputManager::Instance()->setOnAndroidBackKeyPressedListener({this, &MobileHelpMenuUI::onBackKey});
}

void MobileHelpMenuUI::onBackKey() {
    press(toIndex(ButtonId::Back));
    SoundAcc::playSE(SoundSe::se_system_decide);
}

void MobileHelpMenuUI::onClick(int id) {
    // The valid ids are 0 to 3, so 4, the value for no press, is refused.
    if (id < 0 || id >= buttonCount())
        return;
    press(id);
    // Back is left out here: it closes the panel without the message to the footer.
    if (id == toIndex(ButtonId::Close))
        AppHomeFooterButtonUICtrlMessage::sendMsg_SetBackKey();
}

}  // namespace tide
