/*
 * Checks what the debug menus of the app show and look up, and how long debug notes live in the
 * scene. The menu tests call static lookups or read single lines out of the menu's text, while the
 * note tests run frames with a controllers object they create and destroy themselves.
 */
#include <gmock/gmock.h>

#include "debug/dbg_text_butler.h"
#include "debug/menu/app_debug_menus.h"
#include "framework/scene/fw_scene_controller_manager.h"
#include "support/ui_test.h"

namespace tide {
namespace {

/// Reads the lines of a menu as a screen would show them.
class ShownPlayerMenu final : public Object {
public:
    std::string lineOf(StoryPlayerDebugMenu::Menu line, int value) {
        // The value has to be set before the update, after which the text is read. The text has
        // one line for each enumerator in their order, so skipping as many newlines as the
        // enumerator's index leads to its line.
        _menu.setSubMenuIndex(toIndex(line), value);
        _menu.update();
        std::string contents = _menu.getMenuContentsString();
        size_t start = 0;
        for (size_t skipped = 0; skipped < toIndex(line); ++skipped)
            start = contents.find('\n', start) + 1;
        return contents.substr(start, contents.find('\n', start) - start);
    }

private:
    StoryPlayerDebugMenu _menu;
};

TEST(StoryPlayerDebugMenu, NamesTheRodsOfBothKindsAndScalesTheReelPower) {
    EXPECT_EQ(StoryPlayerDebugMenu::getIndex2RodID(36), toUnderlying(RodId::Rod036));
    // The arcade rods follow the story rods in the same run of indexes: 36 is the last story rod,
    // and 37 to 42 lead from Normal to Devil.
    EXPECT_EQ(StoryPlayerDebugMenu::getIndex2RodID(37), toUnderlying(ArcadeRodId::Normal));
    EXPECT_EQ(StoryPlayerDebugMenu::getIndex2RodID(42), toUnderlying(ArcadeRodId::Devil));

    ShownPlayerMenu menu;
    using enum StoryPlayerDebugMenu::Menu;
    EXPECT_EQ(menu.lineOf(ReelPower, 0), "  ReelPower : 1.000");
    // The line's value counts steps of 0.1 above 1: 1 + 990 * 0.1 = 100.
    EXPECT_EQ(menu.lineOf(ReelPower, 990), "  ReelPower : 100.000");
    EXPECT_EQ(menu.lineOf(Summon, 1), "  Summon : quick");
    EXPECT_EQ(menu.lineOf(KillBattle, 1), "  KillBattle : winner");
}

TEST(ArcadeCmnDebugMenu, FindsTheStageOfEachPatternAndNoneForOthers) {
    using enum ArcadeStageId;
    // A pattern usually carries the number of its stage, but neither that nor being close to it
    // decides: Dragon also owns the number after its own, Sango does not, and the own numbers of
    // Lumotto_Rock and tutorial1 give Invalid.
    const struct {
        uint32_t pattern;
        ArcadeStageId stage;
    } cases[] = {{toUnderlying(Sango), Sango},          {toUnderlying(Lumotto_Deepsea), Lumotto_Deepsea},
                 {toUnderlying(Dragon) + 1, Dragon},    {toUnderlying(Sango) + 1, Invalid},
                 {toUnderlying(Lumotto_Rock), Invalid}, {toUnderlying(tutorial1), Invalid}};
    for (const auto& c : cases)
        EXPECT_EQ(ArcadeCmnDebugMenu::getArcadeStagePattern2ArcadeStage(StagePatternId{c.pattern}), c.stage)
            << std::hex << c.pattern;
}

class DebugNotes : public UiTest {};

// A note hangs under the scene controllers' object of the moment: one kept from before a change of screen would be
// gone.
TEST_F(DebugNotes, HangUnderTheControllersOfTheScreenThatIsUpAndGoWhenTheirTimeIsOut) {
    const Ref<SceneObject> first = SceneObject::create("Controllers");
    first->addComponent<FwSceneControllerManager>();
    // Lets the controllers object come up before a note looks for it.
    runFrames(2);
    const Ref<DbgTextButler> early = DbgTextButler::createWorldText(0.5f, {0, 0, 0}, "first");
    ASSERT_TRUE(early);
    EXPECT_EQ(early->object().getParent(), first);
    EXPECT_FALSE(DbgTextButler::createWorldText(1, {0, 0, 0}, std::nullopt)) << "no words, no note";

    first->destroy();
    // Two frames are far less than the note's 0.5 s, so it can only have gone together with its
    // parent.
    runFrames(2);
    EXPECT_FALSE(early) << "gone with its screen";
    const Ref<SceneObject> second = SceneObject::create("Controllers");
    second->addComponent<FwSceneControllerManager>();
    runFrames(2);
    const Ref<DbgTextButler> later = DbgTextButler::createWorldText(0.5f, {0, 0, 0}, "second");
    ASSERT_TRUE(later);
    EXPECT_EQ(later->object().getParent(), second);

    // Just past the 0.5 s of the second note, whose parent is still there this time.
    runSeconds(0.6f);
    EXPECT_FALSE(later) << "its time is out";
}

}  // namespace
}  // namespace tide
