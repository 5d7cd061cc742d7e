#include <gtest/gtest.h>

#include "drive/driver.h"
#include "framework/media/sound/fw_mw_audio_manager.h"
#include "messages/popup/popup_messages.h"
#include "support/driver_lines.h"

namespace tide {
namespace {

// The popup that every screen shares stays open through a change of screen, which lets go of every sound sheet: until
// its sounds are there again it takes no answer, and then its answer is heard.
TEST(SystemPopup, TakesNoAnswerUntilTheSoundsOfTheAnswerAreBack) {
    drive::Driver driver;
    ASSERT_TRUE(runLines(driver, {"until screen Title 900"}));
    AppMobileCommonPopupUICtrlMessage::startPopupIn({.buttontype = PopupParam::ButtonType::YesNo,
                                                     .titleText = "Could not save",
                                                     .msgText = "Try again?",
                                                     .mode = PopupParam::Mode::System});
    ASSERT_TRUE(runLines(driver, {"until button Button2 300", "expect sounds has \"se_system_window0_open\""}));
    FwMwAudioManager::Instance()->unload();
    ASSERT_TRUE(runLines(driver, {"wait 1", "expect buttons lacks Button2", "until button Button2 300", "tap Button2",
                                  "expect sounds has \"se_system_decide\"", "wait 30",
                                  "expect texts lacks \"Try again?\"", "expect problems == 0"}));
}

}  // namespace
}  // namespace tide
