#include <gmock/gmock.h>

#include "engine/core/problems.h"
#include "menus/launcher/mobile_popup_utility.h"
#include "menus/menu_over_home.h"
#include "menus/options/mobile_option_menu_graphic_ui.h"
#include "menus/options/mobile_option_menu_sound_ui.h"
#include "messages/menus/menu_messages.h"
#include "player_data/save_data.h"
#include "ui/ui_sd_def.h"

namespace tide {
namespace {

TEST(OptionVolume, ASliderGivesWholeStepsRoundedDownAndStaysInRange) {
    const struct {
        float position;
        int expected;
    } cases[] = {{0, 0}, {0.009f, 0}, {0.5f, 50}, {0.999f, 99}, {1, 100}, {-0.3f, 0}, {1.7f, 100}};
    for (const auto& c : cases)
        EXPECT_EQ(volumeOfSliderPosition(c.position), c.expected) << c.position;
}

TEST(OptionFrameRate, AStoredRateOutsideTheChoicesShowsAsThirty) {
    using ButtonId = MobileOptionMenuGraphicUI::ButtonId;
    const struct {
        int frameRate;
        ButtonId expected;
    } cases[] = {{15, ButtonId::Fps15}, {30, ButtonId::Fps30}, {60, ButtonId::Fps60},
                 {0, ButtonId::Fps30},  {45, ButtonId::Fps30}, {120, ButtonId::Fps30}};
    for (const auto& c : cases)
        EXPECT_EQ(MobileOptionMenuGraphicUI::buttonOfFrameRate(c.frameRate), c.expected) << c.frameRate;
    EXPECT_EQ(MobileOptionMenuGraphicUI::frameRateOfButton(0), 15);
    EXPECT_EQ(MobileOptionMenuGraphicUI::frameRateOfButton(2), 60);
    EXPECT_EQ(MobileOptionMenuGraphicUI::frameRateOfButton(7), 30);
}

/// The option menu over home, opened as the home menu's Option button opens it, and played by touch.
class OptionMenu : public MenuOverHome {
protected:
    testing::AssertionResult open() {
        MobilePopupUtility::OpenOptionPopup({});
        return play({"until button SoundTab 120", "wait 20"});
    }
};

TEST_F(OptionMenu, KeepsTheVolumesFrameRateAndTabThroughARestart) {
    ASSERT_TRUE(open());
    // Full volume cannot go higher; three steps down from there take the music to 97.
    ASSERT_TRUE(tapNth("Plus", 0));
    ASSERT_TRUE(tapNth("Minus", 0, 3));
    ASSERT_TRUE(tapNth("Minus", 1, 2));
    ASSERT_TRUE(play({"expect texts has \"97\"", "expect texts has \"98\"", "tap GraphicTab", "wait 10", "tap Fps60",
                      "wait 10", "tap Close", "wait 30", "expect texts lacks \"Frame rate\""}));
    EXPECT_EQ(UISDDef::sd_getOptionBGMVolume(), 97);
    EXPECT_EQ(UISDDef::sd_getOptionSEVolume(), 98);
    EXPECT_EQ(UISDDef::sd_getOptionVoiceVolume(), 100);
    EXPECT_EQ(UISDDef::sd_getOptionFrameRate(), 60);
    ASSERT_TRUE(play({"background", "wait 2", "foreground", "wait 2"}));

    restart();
    EXPECT_EQ(UISDDef::sd_getOptionBGMVolume(), 97);
    EXPECT_EQ(UISDDef::sd_getOptionSEVolume(), 98);
    EXPECT_EQ(UISDDef::sd_getOptionFrameRate(), 60);
    ASSERT_TRUE(open());
    // The tab last chosen comes first, showing the stored rate as current: tapping it again only says so.
    EXPECT_TRUE(play({"expect texts has \"Frame rate\"", "tap Fps60", "until text \"60 fps is already chosen.\" 60"}));
    EXPECT_EQ(UISDDef::sd_getOptionFrameRate(), 60);
    EXPECT_THAT(Problems::all(), testing::IsEmpty());
}

TEST_F(OptionMenu, ANoticeHoldsTheButtonsButNotTheBackKey) {
    ASSERT_TRUE(open());
    ASSERT_TRUE(
        play({"tap OperationTab", "wait 10", "tap On", "until text \"Vibration is already on.\" 60", "tap Close",
              "wait 30", "expect texts has \"Vibration\"", "back", "wait 30", "expect buttons lacks SoundTab",
              "until button HallOfFame 60", "tap Close", "wait 30", "expect texts lacks \"Options\""}));
    EXPECT_TRUE(UISDDef::sd_isOptionVibrationEnabled());
    // Off changes the setting at once, and the menu opens again on the same tab.
    ASSERT_TRUE(open());
    ASSERT_TRUE(play({"expect texts has \"Vibration\"", "tap Off", "wait 10", "tap Off",
                      "until text \"Vibration is already off.\" 60", "wait 200", "tap Close", "wait 30"}));
    EXPECT_FALSE(UISDDef::sd_isOptionVibrationEnabled());
    EXPECT_THAT(Problems::all(), testing::IsEmpty());
}

// Back, and three frames later the vibration's On while the menu leaves: once the menu had let the press through, the
// notice it opened held the menu in place and its opener waited for good, a paused play with it.
TEST_F(OptionMenu, ALeavingMenuTakesNoPressAndEndsWhateverItsTabsAsk) {
    bool isAnswered = false;
    MobilePopupUtility::OpenOptionPopup(MobilePopupUtility::OptionMode::Home,
                                        Action::unowned([&isAnswered] { isAnswered = true; }));
    ASSERT_TRUE(play({"until button SoundTab 120", "tap OperationTab", "wait 10", "tap Back", "wait 3",
                      "expect buttons lacks On", "expect buttons lacks SoundTab"}));
    // A tab that opens its notice now, as a press that had reached it would, cannot hold the menu back.
    AppMobileOptionMenuUICtrlMessage::changeStateMessageWindow();
    ASSERT_TRUE(play({"wait 40"}));
    EXPECT_TRUE(isAnswered);
    EXPECT_THAT(Problems::all(), testing::IsEmpty());
}

TEST_F(OptionMenu, AConfirmedLanguageStartsTheGameAgainInIt) {
    ASSERT_TRUE(open());
    ASSERT_TRUE(play(
        {"tap LanguageTab", "wait 10", "tap En", "until text \"The game is already in English.\" 60", "wait 200"}));
    // No leaves everything as it was.
    ASSERT_TRUE(tapNth("Ja", 0));
    ASSERT_TRUE(
        play({"until button Button1 60", "wait 20", "tap Button1", "wait 30", "expect texts has \"Language\""}));
    EXPECT_EQ(UISDDef::sd_getLang(), FwLang::Lang::AmericanEnglish);
    EXPECT_FALSE(AppSaveDataManager::GetMobileComSaveData()->isSetLanguage());
    // Yes closes the menu and goes back to the first screen, which now speaks Japanese.
    ASSERT_TRUE(tapNth("Ja", 0));
    ASSERT_TRUE(play({"until button Button2 60", "wait 20", "tap Button2", "until screen Title 3000"}));
    EXPECT_EQ(UISDDef::sd_getLang(), FwLang::Lang::Japanese);
    EXPECT_EQ(UISDDef::sd_getVoiceLang(), FwLang::Lang::AmericanEnglish);
    EXPECT_TRUE(AppSaveDataManager::GetMobileComSaveData()->isSetLanguage());
    EXPECT_EQ(FwLang::getCurrentLang(), FwLang::Lang::Japanese);
}

}  // namespace
}  // namespace tide
