/*
 * Checks the message window by the words visible on the screen. A message reaches the host by a
 * direct call, which carries a callback counted in ends, or as a sent request without one. The
 * fixture loads the data tables before it creates the host.
 */
#include "data/catalogue.h"
#include "menus/popups/cmn_message_ui.h"
#include "messages/popup/cmn_message_request.h"
#include "support/ui_test.h"

namespace tide {
namespace {

class MessageWindow : public UiTest {
protected:
    MessageWindow() {
        DataTableCatalogue::loadNow();
        host = SceneObject::create("Host")->addComponent<CmnMessageHost>();
        runFrames(2);
    }

    bool isShown(std::string_view words) const {
        const auto texts = visibleTexts();
        return std::ranges::find(texts, words) != texts.end();
    }

    Ref<CmnMessageHost> host;
    int ends = 0;
};

TEST_F(MessageWindow, StaysWhileTappedAndEndsOnceEvenWhileTheGameIsPaused) {
    const ScriptKind everything[] = {ScriptKind::Default, ScriptKind::UI, ScriptKind::Scene, ScriptKind::UIScene};
    FwGameTime::pauseGame(everything);
    host->OpenCmnMessage("Not enough medals", {host, [this] { ++ends; }}, CanvasType::FrontMost);
    ASSERT_TRUE(runUntil([this] { return isShown("Not enough medals"); }));
    // The taps are spread over 4.5 seconds, and ends must still be 0 after the last; only then may
    // the window run out, within 300 frames.
    for (int taps = 0; taps < 3; ++taps) {
        runSeconds(1.5f);
        tap(at(0, 120));
    }
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(runUntil([this] { return ends == 1; }, 300));
    runSeconds(1);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(isShown("Not enough medals"));
    FwGameTime::resumeGameAll();
}

TEST_F(MessageWindow, ANewMessageTakesTheOldOneAwayUntold) {
    // This callback would add 10, so ends still at 0 four seconds after the replacement shows it
    // was never called.
    host->OpenCmnMessage("First", {host, [this] { ends += 10; }}, CanvasType::FrontMost);
    ASSERT_TRUE(runUntil([this] { return isShown("First"); }));
    AppCmnMessageRequest("Second", CanvasType::FrontMost).send();
    ASSERT_TRUE(runUntil([this] { return isShown("Second"); }));
    EXPECT_FALSE(isShown("First"));
    runSeconds(4);
    EXPECT_EQ(ends, 0);
    EXPECT_FALSE(isShown("Second"));
}

}  // namespace
}  // namespace tide
