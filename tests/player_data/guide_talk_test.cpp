/*
 * These tests play a GuideTalk one small step at a time and compare what happened with an expected
 * list. SetUp boots the game and listens for the MessageIn messages of the tutorial windows,
 * writing each down as window number and words. The enter and exit hooks write to the same list,
 * so it also shows the order of hooks and lines.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "data/text/data_table_text_manager.h"
#include "messages/tutorial/tutorial_messages.h"
#include "player_data/guide_talk.h"
#include "support/game_test.h"

namespace tide {
namespace {

using Window = TutorialWindowTypeId;
using Text = TextGameTutorial;

class GuideTalkTest : public GameTest, public Object {
protected:
    void SetUp() override {
        ASSERT_TRUE(bootInto());
        FwMessagingSystemManager::attachListener<AppMobileTutorialUIMessage>(
            {this, [this](auto& message) {
                 if (message.type == AppMobileTutorialUIMessage::MsgType::MessageIn)
                     done.push_back(said(message.windowType, message.text));
             }});
    }

    static std::string said(Window window, const std::string& words) {
        return std::to_string(static_cast<int>(window)) + ": " + words;
    }
    static std::string said(const GuideLine& line) { return said(line.window, localText(line.text)); }

    std::vector<std::string> done;
};

TEST_F(GuideTalkTest, EachSmallStepOfATalkDoesItsOneThingInOrder) {
    const GuideLine scout{Window::scout_r, Text::Phase7_2_1};
    const GuideLine sage{Window::sage_l, Text::Phase7_2_2};
    // With first = 1 and two lines, the lines take small steps 1 and 2, and the end is 1 + 2 = 3,
    // the step that runs exit.
    const GuideTalk talk{.lines = {scout, sage},
                         .enter = [this] { done.push_back("enter"); },
                         .exit = [this] { done.push_back("exit"); },
                         .first = 1};
    const struct {
        int small;
        bool isCovered;
        std::vector<std::string> done;
    } cases[] = {
        {-1, false, {}},                    // the small step has been acted on already
        {0, false, {}},                     // the step's own beat before the words
        {1, true, {"enter", said(scout)}},  // the entry comes just before the first line
        {2, true, {said(sage)}},            // each line in its own window
        {3, true, {"exit"}},                // the tap after the last line
        {4, false, {}},                     // past the talk
    };
    for (const auto& step : cases) {
        // Cleared for each step, so that a hook or line that runs again on a later step shows up.
        done.clear();
        EXPECT_EQ(talk.play(step.small), step.isCovered) << step.small;
        EXPECT_EQ(done, step.done) << step.small;
    }
    EXPECT_EQ(talk.end(), 3);
}

TEST_F(GuideTalkTest, ATalkWithoutEntryOrExitOnlyShowsItsLines) {
    const GuideLine captain{Window::captain_r, Text::Phase9_2_1};
    // Without a given first the talk starts at 0, so its one line is step 0 and its end is step 1.
    const GuideTalk talk{.lines = {captain}};
    EXPECT_TRUE(talk.play(0));
    EXPECT_TRUE(talk.play(1)) << "the end of a talk is covered even when it does nothing";
    EXPECT_EQ(done, std::vector<std::string>{said(captain)});
}

}  // namespace
}  // namespace tide
