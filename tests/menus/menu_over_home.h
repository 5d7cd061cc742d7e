#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "app/game.h"
#include "drive/driver.h"
#include "framework/scene/fw_scene_director_message.h"
#include "home/home_ui_scene_controller.h"
#include "messages/screens/director_params.h"
#include "player_data/packs/arcade_com_save_data.h"
#include "player_data/packs/mobile_com_save_data.h"
#include "player_data/save_data.h"
#include "player_data/tutorial_manager.h"
#include "support/driver_lines.h"
#include "support/home_past_tutorial.h"

namespace tide {

/// Home, on a save past the tutorial that may be written, where the menus are opened as its buttons open them and
/// then played by touch. The data folder outlives a restart.
class MenuOverHome : public testing::Test {
protected:
    MenuOverHome()
        : _dir(std::filesystem::temp_directory_path() /
               ("tidecast-options-" + std::to_string(testing::UnitTest::GetInstance()->random_seed()) + "-" +
                testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::remove_all(_dir);
        _driver.emplace(HeadlessOptions{.dataDir = _dir});
    }
    ~MenuOverHome() override {
        _driver.reset();
        std::filesystem::remove_all(_dir);
    }

    /// Home, on a save past the tutorial that may be written.
    void SetUp() override {
        ASSERT_TRUE(driver().session().waitUntil([] { return !currentScreen().empty() && !isScreenCovered(); }, 3600));
        goHomePastTheTutorial();
        ASSERT_TRUE(play({"until screen Home 3000", "wait 30"}));
    }

    drive::Driver& driver() { return *_driver; }

    testing::AssertionResult play(const std::vector<std::string>& lines) { return runLines(driver(), lines); }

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

}  // namespace tide
