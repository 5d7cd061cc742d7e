#include <gmock/gmock.h>

#include <filesystem>

#include "app/game.h"
#include "drive/driver.h"
#include "engine/core/problems.h"
#include "framework/scene/fw_scene_director_message.h"
#include "menus/launcher/mobile_popup_utility.h"
#include "menus/options/mobile_option_menu_graphic_ui.h"
#include "menus/options/mobile_option_menu_sound_ui.h"
#include "messages/screens/director_params.h"
#include "player_data/save_data.h"
#include "player_data/tutorial_manager.h"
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
class OptionMenu : public testing::Test {
protected:
    OptionMenu()
        : _dir(std::filesystem::temp_directory_path() /
               ("tidecast-options-" + std::to_string(testing::UnitTest::GetInstance()->random_seed()) + "-" +
                testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::remove_all(_dir);
        _driver.emplace(HeadlessOptions{.dataDir = _dir});
    }
    ~OptionMenu() override {
        _driver.reset();
        std::filesystem::remove_all(_dir);
    }

    /// Home, on a save past the tutorial that may be written.
    void SetUp() override {
        ASSERT_TRUE(driver().session().waitUntil([] { return !currentScreen().empty() && !isScreenCovered(); }, 3600));
        TutorialManager::Instance()->setTutorialStep(TutorialStep::Phase9_end);
        TutorialManager::Instance()->setTutorialMode(false);
        AppSaveDataManager::Instance()->SetIsLoadSuccess(true);
        FwSceneDirectorMessage::sendMsg_setupEndSceneDirector(AppHomeSceneDirectorInitParam());
        ASSERT_TRUE(play({"until screen Home 3000", "wait 30"}));
    }

    drive::Driver& driver() { return *_driver; }

    testing::AssertionResult play(const std::vector<std::string>& lines) {
        for (const std::string& line : lines) {
            const Value answer = driver().run(line);
            if (!answer["ok"].asBool())
                return testing::AssertionFailure() << line << ": " << answer["error"].asString();
        }
        return testing::AssertionSuccess();
    }

    testing::AssertionResult open() {
        MobilePopupUtility::OpenOptionPopup({});
        return play({"until button SoundTab 120", "wait 20"});
    }

    /// Taps the nth button of that name, counted from the top of the screen.
    testing::AssertionResult tapNth(std::string_view name, size_t nth, int times = 1) {
        const Value state = driver().run("state");
        std::vector<const Value*> found;
        for (const Value& button : state["buttons"].items())
            if (button["name"].asString() == name)
                found.push_back(&button);
        std::ranges::sort(found, {}, [](const Value* button) { return (*button)["y"].asInteger(); });
        if (nth >= found.size())
            return testing::AssertionFailure() << "no button " << name << " #" << nth;
        const std::string tap = "tap " + std::to_string((*found[nth])["x"].asInteger()) + " " +
                                std::to_string((*found[nth])["y"].asInteger());
        for (int time = 0; time < times; ++time)
            if (auto done = play({tap, "wait 2"}); !done)
                return done;
        return testing::AssertionSuccess();
    }

    void restart() {
        _driver.reset();
        _driver.emplace(HeadlessOptions{.dataDir = _dir});
        ASSERT_TRUE(play({"until screen Title 3000", "wait 10"}));
    }

    std::filesystem::path _dir;
    std::optional<drive::Driver> _driver;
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
    ASSERT_TRUE(play({"tap OperationTab", "wait 10", "tap On", "until text \"Vibration is already on.\" 60",
                      "tap Close", "wait 30", "expect texts has \"Vibration\"", "back", "wait 30",
                      "expect texts lacks \"Options\"", "expect buttons lacks SoundTab"}));
    EXPECT_TRUE(UISDDef::sd_isOptionVibrationEnabled());
    // Off changes the setting at once, and the menu opens again on the same tab.
    ASSERT_TRUE(open());
    ASSERT_TRUE(play({"expect texts has \"Vibration\"", "tap Off", "wait 10", "tap Off",
                      "until text \"Vibration is already off.\" 60", "wait 200", "tap Close", "wait 30"}));
    EXPECT_FALSE(UISDDef::sd_isOptionVibrationEnabled());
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
