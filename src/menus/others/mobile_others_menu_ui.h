#pragma once

#include "menus/others/mobile_menu_panel_ui.h"

namespace tide {

/// The home menu's list of legal and information pages. The notice that Japanese law asks for is offered only while
/// the game is in Japanese. The launcher opens the page of the button pressed.
class MobileOthersMenuUI final : public MobileMenuPanelUI {
public:
    enum class ButtonId {
        Close,
        TermsOfService,
        PrivacyPolicy,
        Copyright,
        AdvertisingNotification,
        PrivacyOption,
        SpecifiedCommercialTransactionLaw,
        Back,
        Count
    };

    ButtonId getPressButton() const { return static_cast<ButtonId>(getPressButtonIndex()); }

private:
    int buttonCount() const override { return static_cast<int>(ButtonId::Count); }
    void writeTexts() override;
    bool isButtonShown(int index) const override;
    void onEnterStay() override;
    void onBackKey();
};

/// The title screen's small menu: the options and the inquiry page. The back key closes it from the moment it is
/// made, and gives the back key back to the title.
class MobileSupportMenuUI final : public MobileMenuPanelUI {
public:
    enum class ButtonId { Close, Option, Inquiry, Count };

    ButtonId getPressButton() const { return static_cast<ButtonId>(getPressButtonIndex()); }

private:
    int buttonCount() const override { return static_cast<int>(ButtonId::Count); }
    void writeTexts() override;
    void onClick(int id) override;
    void onBackKey();
};

/// The home menu's help: the fishing lessons and the tutorial replay.
class MobileHelpMenuUI final : public MobileMenuPanelUI {
public:
    enum class ButtonId { Close, Back, FishingLesson, Tutorial, Count };

    ButtonId getPressButton() const { return static_cast<ButtonId>(getPressButtonIndex()); }
    void startIn(Action onClosed) override;

private:
    int buttonCount() const override { return static_cast<int>(ButtonId::Count); }
    void writeTexts() override;
    void onClick(int id) override;
    void onBackKey();
};

}  // namespace tide
