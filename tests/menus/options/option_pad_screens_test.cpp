/*
 * Tests the pad's two option screens for when a change is shown, heard and stored. load() boots
 * the game, loads the prefab, makes the screen and waits for its script; each fixture calls it
 * from SetUp. A test then sets the stored options it needs before startIn, so that the screen
 * opens on them. The dialog is worked by touch and through its sliders, and stores on OK. The
 * setting list is worked mostly by pad: its volumes are heard at once but reach the save only when
 * decided.
 */
#include <gmock/gmock.h>

#include "engine/ui/controls/slider.h"
#include "engine/ui/ui_queries.h"
#include "framework/input/fw_input_manager.h"
#include "framework/media/assets/fw_asset_request_pack.h"
#include "framework/media/sound/fw_mw_audio_manager.h"
#include "menus/options/option_dialog_ui.h"
#include "menus/options/option_setting_ui.h"
#include "support/game_test.h"
#include "ui/ui_sd_def.h"

namespace tide {
namespace {

// As a float 0.7f lies a little below seven tenths, so strict rounding down would give 60 where 70
// is expected. 0.0999f really is short of a tenth and must give 0. Positions outside 0 to 1 are
// held to 0 and 100.
TEST(OptionDialogVolume, IsStoredInWholeTenthsRoundedDownWithoutLosingATenthToTheFloat) {
    const struct {
        float position;
        int expected;
    } cases[] = {{0.74f, 70},  {0.7f, 70},   {7 / 10.0f, 70}, {0.3f, 30}, {0.6f, 60}, {0.1f, 10},
                 {0.0999f, 0}, {0.999f, 90}, {1, 100},        {0, 0},     {-0.2f, 0}, {1.4f, 100}};
    for (const auto& c : cases)
        EXPECT_EQ(optionDialogStoredVolume(c.position), c.expected) << c.position;
}

/// A layout of the pad's option screens over the running game, with its real save.
class PadOptionScreen : public GameTest, public Object {
protected:
    template <class Screen>
    Ref<Screen> load(const std::string& label) {
        // ASSERT_ macros work only in functions that return void, and this one returns the screen,
        // so it uses EXPECT_: a failed step is reported but does not stop the ones after it.
        EXPECT_TRUE(bootInto());
        _pack.setup({{label}});
        EXPECT_TRUE(runUntil([&] { return _pack.isDone(); }));
        const Ref<Screen> screen = _pack.instantiateUIByMainAsset<Screen>(0, CanvasType::Front);
        EXPECT_TRUE(screen);
        EXPECT_TRUE(runUntil([&] { return screen->isScriptReady(); }));
        return screen;
    }
    FwAssetRequestPack _pack;
};

class OptionDialog : public PadOptionScreen {
protected:
    void SetUp() override { dialog = load<OptionDialogUI>("download/_res_/ui/mobile/option/prefabs/Pf_OptionDialog"); }

    Ref<Slider> slider(OptionDialogUI::eSoundOptionType type) const {
        // The paths must stand in the order of the values of eSoundOptionType, because
        // toIndex(type) picks one by position.
        constexpr std::array Paths{"Window/Effects/Slider", "Window/Music/Slider", "Window/Voices/Slider"};
        return dialog->object().find(Paths[toIndex(type)])->getComponent<Slider>();
    }

    Ref<OptionDialogUI> dialog;
    int closed = 0;
};

TEST_F(OptionDialog, OkStoresTheSlidersInTenthsAndTheSwitches) {
    using Type = OptionDialogUI::eSoundOptionType;
    UISDDef::sd_setOptionFrameRate(15);
    dialog->startIn({this, [this] { ++closed; }});
    runSeconds(0.5f);
    EXPECT_THAT(buttonTexts(), testing::IsSupersetOf({"ON", "OK", "FPS 30"}))
        << "a stored rate of 15 leaves the label as the layout has it";
    slider(Type::SE)->setValue(0.74f);
    slider(Type::BGM)->setValue(0.7f);
    // Less than one tenth, so it is stored as 0.
    slider(Type::VOICE)->setValue(0.05f);
    tapButton("ON");
    runSeconds(0.3f);
    EXPECT_THAT(buttonTexts(), testing::Contains("OFF"));
    tapButton("FPS 30");  // 15 becomes 30
    runSeconds(0.3f);
    // The label read FPS 30 before the first tap as well, so the same button is tapped twice: 15
    // to 30, then 30 to 60. The tap on FPS 60 goes back to 30, which is what OK stores.
    tapButton("FPS 30");
    runSeconds(0.3f);
    EXPECT_THAT(buttonTexts(), testing::Contains("FPS 60"));
    tapButton("FPS 60");
    runSeconds(0.3f);
    tapButton("OK");
    runSeconds(0.3f);
    EXPECT_EQ(UISDDef::sd_getOptionSEVolume(), 70);
    EXPECT_EQ(UISDDef::sd_getOptionBGMVolume(), 70) << "seven tenths stay seven tenths";
    EXPECT_EQ(UISDDef::sd_getOptionVoiceVolume(), 0);
    EXPECT_FALSE(UISDDef::sd_isOptionVibrationEnabled());
    EXPECT_EQ(UISDDef::sd_getOptionFrameRate(), 30);
    EXPECT_TRUE(dialog->isEnd());
    EXPECT_EQ(closed, 1);
}

TEST_F(OptionDialog, TheBackKeyClosesWithoutStoringAndIsHandedBack) {
    int screenBackKeys = 0;
    // Set before the dialog starts, so that there is a listener to hand the key back to. Of the
    // three presses in this test the first closes the dialog and only the other two may count
    // here.
    FwInputManager::Instance()->setOnAndroidBackKeyPressedListener({this, [&] { ++screenBackKeys; }});
    const int stored = UISDDef::sd_getOptionSEVolume();
    dialog->startIn({this, [this] { ++closed; }});
    runSeconds(0.5f);
    slider(OptionDialogUI::eSoundOptionType::SE)->setValue(0.2f);
    pressBack();
    runSeconds(0.3f);
    EXPECT_TRUE(dialog->isEnd());
    EXPECT_EQ(UISDDef::sd_getOptionSEVolume(), stored);
    EXPECT_EQ(closed, 1);
    pressBack();
    pressBack();
    runSeconds(0.3f);
    EXPECT_EQ(closed, 1) << "a closed dialog is not closed again";
    EXPECT_EQ(screenBackKeys, 2) << "the screen has its back key again";
}

class OptionSetting : public PadOptionScreen {
protected:
    void SetUp() override {
        list = load<OptionSettingUI>("download/_res_/ui/mobile/option/prefabs/Pf_OptionSetting");
        FwInputManager::Instance()->setPadStyle(0, FwInputDef::PadStyle::JoyDual);
    }
    void open() {
        list->startIn();
        runSeconds(0.6f);
    }
    /// Pushes and lets go, a frame each.
    void press(PadControl control, int times = 1) {
        for (int time = 0; time < times; ++time) {
            send(PadChange{0, control, 1});
            send(PadChange{0, control, 0});
        }
    }
    static float liveVolume(FwMwDef::SoundCategory category) {
        return FwMwAudioManager::Instance()->getCategoryVolume(category);
    }

    Ref<OptionSettingItemUI> row(std::string_view place) const {
        // The place names only the slot under Window/Rows; the item's component is looked for from
        // there downwards.
        return list->object().find("Window/Rows/" + std::string(place))->getComponentInChildren<OptionSettingItemUI>();
    }

    Ref<OptionSettingUI> list;
};

TEST_F(OptionSetting, AVolumeThatMovesPartOfAStepShowsAndKeepsWhereItStopped) {
    UISDDef::sd_setOptionBGMVolume(95);
    list->startIn();
    runSeconds(0.5f);
    const Ref<OptionSettingItemUI> music = row("Music");
    ASSERT_TRUE(music);
    EXPECT_EQ(music->getSelectValue(), 95);
    // Each step starts where the last one stopped. 95 has room for only half a step and goes to
    // 100; the next push finds no room and reports no move; going back then takes full tens, to 90
    // and 80.
    const struct {
        bool isBack;
        bool moved;
        int value;
    } steps[] = {{false, true, 100}, {false, false, 100}, {true, true, 90}, {true, true, 80}};
    for (const auto& step : steps) {
        // Both results start at -1, which no step expects, so a call that reports no move must
        // still have filled them in.
        int value = -1;
        float ratio = -1;
        EXPECT_EQ(music->nextSelectValue(step.isBack, value, ratio), step.moved) << step.value;
        EXPECT_EQ(value, step.value);
        EXPECT_FLOAT_EQ(ratio, static_cast<float>(step.value) / 100);
    }
}

TEST_F(OptionSetting, TheVibrationRowGoesRoundItsTwoChoicesAndLightsTheOneChosen) {
    UISDDef::sd_setOptionVibrationFlag(true);
    list->startIn();
    runSeconds(0.5f);
    const Ref<OptionSettingItemUI> vibration = row("Vibration");
    ASSERT_TRUE(vibration);
    EXPECT_EQ(vibration->getSelectValue(), 0) << "on is 0";
    EXPECT_THAT(visibleTexts(), testing::IsSupersetOf({"Music", "Sound effects", "Voices", "Vibration", "On", "Off"}));
    // The value is the place of the choice, not the flag: on is 0 and off is 1. With two choices
    // either direction leads to the other one.
    int value = -1;
    float ratio = 0;
    EXPECT_TRUE(vibration->nextSelectValue(true, value, ratio));
    EXPECT_EQ(value, 1) << "back from on goes round to off";
    EXPECT_TRUE(vibration->nextSelectValue(false, value, ratio));
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(UISDDef::sd_isOptionVibrationEnabled()) << "nothing is stored before decide";
}

TEST_F(OptionSetting, ThePadChangesTheRowsAtOnceAndDecideStoresThemAll) {
    UISDDef::sd_setOptionBGMVolume(95);
    UISDDef::sd_setOptionSEVolume(70);
    UISDDef::sd_setOptionVibrationFlag(true);
    open();
    press(PadControl::Up);
    EXPECT_EQ(list->getSettingIndex(), 3) << "up from the first row goes round to vibration";
    press(PadControl::Down);
    EXPECT_EQ(list->getSettingIndex(), 0);
    press(PadControl::Right);
    EXPECT_FLOAT_EQ(liveVolume(FwMwDef::SoundCategory::BGM), 1) << "95 stepped up is heard as 100";
    EXPECT_EQ(UISDDef::sd_getOptionBGMVolume(), 95) << "and stored only on decide";
    // From Music at index 0 this goes to the sound effects, where Left takes 70 to 60. Two more
    // downs pass index 2 and land on vibration at 3, where Right goes from on to off, unstored
    // until South.
    press(PadControl::Down);
    press(PadControl::Left);
    EXPECT_FLOAT_EQ(liveVolume(FwMwDef::SoundCategory::SE), 0.6f);
    press(PadControl::Down, 2);
    press(PadControl::Right);
    EXPECT_TRUE(UISDDef::sd_isOptionVibrationEnabled());
    press(PadControl::South);
    runSeconds(0.3f);
    // Looked at 0.3 seconds after the press, before the stores are due, and again at 1.3 seconds,
    // when they must be done.
    EXPECT_EQ(UISDDef::sd_getOptionBGMVolume(), 95) << "the stores wait for the half second";
    runSeconds(1);
    EXPECT_EQ(UISDDef::sd_getOptionBGMVolume(), 100) << "what was shown and heard is what is kept";
    EXPECT_EQ(UISDDef::sd_getOptionSEVolume(), 60);
    EXPECT_FALSE(UISDDef::sd_isOptionVibrationEnabled());
    EXPECT_TRUE(list->isEnd());
}

TEST_F(OptionSetting, XPutsTheDefaultsInPlayButStoresNothingUntilDecided) {
    UISDDef::sd_setOptionBGMVolume(30);
    UISDDef::sd_setOptionVoiceVolume(40);
    UISDDef::sd_setOptionVibrationFlag(false);
    open();
    press(PadControl::West);
    // The defaults are 70 for both volumes and vibration on. They are heard as 0.7 while the save
    // still holds 30, so what is heard and what is stored are checked apart.
    EXPECT_FLOAT_EQ(liveVolume(FwMwDef::SoundCategory::BGM), 0.7f);
    EXPECT_FLOAT_EQ(liveVolume(FwMwDef::SoundCategory::VOICE), 0.7f);
    EXPECT_EQ(UISDDef::sd_getOptionBGMVolume(), 30);
    EXPECT_FALSE(UISDDef::sd_isOptionVibrationEnabled());
    press(PadControl::South);
    runSeconds(1);
    EXPECT_EQ(UISDDef::sd_getOptionBGMVolume(), 70);
    EXPECT_EQ(UISDDef::sd_getOptionVoiceVolume(), 70);
    EXPECT_TRUE(UISDDef::sd_isOptionVibrationEnabled());
}

TEST_F(OptionSetting, CancelLeavesAtOnceWithoutChangesAndAsksFirstWithThem) {
    UISDDef::sd_setOptionBGMVolume(50);
    open();
    press(PadControl::East);
    runSeconds(1);
    EXPECT_TRUE(list->isEnd()) << "nothing to lose, nothing to ask";

    // The list has just closed, so the first pass opens it and Right takes 50 to 60. No keeps both
    // the list and the change, so the second pass does not reopen and Right goes on from 60 to 70.
    // Yes then drops both steps, back to 50.
    const struct {
        const char* answer;
        bool leaves;
    } answers[] = {{"No", false}, {"Yes", true}};
    for (const auto& answer : answers) {
        if (list->isEnd())
            open();
        press(PadControl::Right);
        EXPECT_FLOAT_EQ(liveVolume(FwMwDef::SoundCategory::BGM), answer.leaves ? 0.7f : 0.6f);
        press(PadControl::East);
        runSeconds(1);
        EXPECT_FALSE(list->isEnd());
        EXPECT_THAT(buttonTexts(), testing::IsSupersetOf({"Yes", "No"}));
        tapButton(answer.answer);
        runSeconds(1);
        EXPECT_EQ(list->isEnd(), answer.leaves) << answer.answer;
    }
    EXPECT_EQ(UISDDef::sd_getOptionBGMVolume(), 50);
    EXPECT_FLOAT_EQ(liveVolume(FwMwDef::SoundCategory::BGM), 0.5f) << "the changes dropped are no longer heard";
}

}  // namespace
}  // namespace tide
