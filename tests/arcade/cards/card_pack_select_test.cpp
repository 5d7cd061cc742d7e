#include "arcade/extras/cards/card_pack_select_ui.h"
#include "support/menu_pad_test.h"

namespace tide {
namespace {

/// The chooser of what packs are paid with, from its layout, with its two buttons set in the layout.
class CardPackSelectTest : public MenuPadTest {
protected:
    CardPackSelectTest() { chooser = make<CardPackSelectUI>("layouts/cards/select"); }

    /// Opens it and answers it: `moves` steps to the right, then decide, or cancel.
    int choose(int moves, bool isCancelled) {
        chooser->startIn();
        runFrames(40);
        for (int i = 0; i < moves; ++i)
            pushPad(PadControl::Right);
        pushPad(isCancelled ? PadControl::East : PadControl::South);
        EXPECT_TRUE(runUntil([&] { return chooser->isEnd(); }));
        return chooser->result();
    }

    Ref<CardPackSelectUI> chooser;
};

TEST_F(CardPackSelectTest, ThePadChoosesMedalsOrFishAndCancelChoosesNeither) {
    EXPECT_EQ(choose(0, false), 0) << "medals are chosen first";
    EXPECT_EQ(choose(1, false), 1);
    EXPECT_EQ(choose(1, true), -1);
    EXPECT_FALSE(chooser->object().isActive());
}

}  // namespace
}  // namespace tide
