/*
 * Checks the picture shown after a purchase, first as plain data and then as a live panel.
 * makeShopPictureLook turns a purchase into a picture, texts and a set of plates, and can be asked
 * without starting the panel. The panel itself is inactive until startIn, holds in Stay until
 * startLevelUp or Skip, and then plays LevelUp and deactivates itself. Tests that measure or drive
 * it therefore wait for Stay first.
 */
#include <gmock/gmock.h>

#include "data/catalogue.h"
#include "engine/scene/template.h"
#include "engine/ui/text.h"
#include "framework/media/text/fw_text_ui_base.h"
#include "home/shop/shop_goods_picture_ui.h"
#include "player_data/rules/app_arcade_element.h"
#include "support/screen_place.h"
#include "support/ui_test.h"

namespace tide {
namespace {

using Look = ShopPictureLook;
using Type = ShopBuyImageType;
using enum ArcadeStageId;

/// The goods picture from its baked layout, with the game's tables and texts.
class ShopGoodsPicture : public UiTest {
protected:
    ShopGoodsPicture() {
        DataTableCatalogue::loadNow();
        const auto layout = Assets::load<Template>("layouts/home/shop/goods_picture");
        picture = ui().instantiate<ShopGoodsPictureUI>(layout->root(), CanvasType::Main);
        // An ASSERT returns from its function, which a constructor does not allow, so a panel that
        // never gets ready is only recorded here and the test body still runs.
        EXPECT_TRUE(runUntil([this] { return picture->isScriptReady(); }));
    }

    /// Frames until the panel has gone out by itself after its release or level-up.
    int framesToEnd() {
        int frames = 0;
        // The comma counts every check of the condition, the last one included, so the result is
        // in frames as long as runUntil checks once a frame.
        EXPECT_TRUE(runUntil([&] { return ++frames, picture->isEnd(); }));
        return frames;
    }

    Ref<ShopGoodsPictureUI> picture;
};

TEST_F(ShopGoodsPicture, SaysWhatWasBoughtOnThePlatesOfItsKind) {
    const std::string coral = AppArcadeElement::getArcadeStageName(Sango);
    const std::string blueHole = AppArcadeElement::getArcadeStageName(Bluehole);
    const struct {
        Type type;
        ArcadeStageId stage;
        // The level reached, not the one left: 3 reads "Level 2 → 3", and 5, the top, reads "Level
        // 4 → MAX".
        int level;
        bool gift;
        Look::Picture picture;
        int pictureIndex;
        std::string release, release2, levelUp;
        std::array<bool, Look::PlateCount> plates;
    } cases[] = {
        {Type::Rod, Invalid, 0, false, Look::Picture::Rod, 0, "The Legend Rod is yours!", "", "", {0, 1, 0, 0, 0}},
        {Type::Rod,
         Invalid,
         0,
         true,
         Look::Picture::Rod,
         2,
         "The Ultra Rod is ready!",
         // The lesson's rod is not the player's to keep: the plate tells what it costs in a play.
         "In every play, 10 medals a cast",
         "",
         {0, 1, 0, 0, 0}},
        {Type::StageOpen, Bluehole, 1, false, Look::Picture::Stage, 1, blueHole + " is open!", "", "", {0, 1, 0, 0, 0}},
        {Type::StageLevel, Sango, 3, false, Look::Picture::Stage, 0, "", "", "Level 2 → 3", {1, 1, 1, 0, 0}},
        {Type::StageLevel, Sango, 5, false, Look::Picture::Stage, 0, "", "", "Level 4 → MAX", {1, 1, 1, 0, 0}},
    };
    ASSERT_FALSE(coral.empty());
    for (const auto& c : cases) {
        const Look look = makeShopPictureLook(c.type, c.stage, c.level, nullptr, c.gift);
        // In each row just one of the two texts is filled, so together they name the row that
        // failed.
        EXPECT_EQ(look.picture, c.picture) << c.release << c.levelUp;
        EXPECT_EQ(look.pictureIndex, c.pictureIndex) << c.release << c.levelUp;
        EXPECT_EQ(look.release, c.release);
        EXPECT_EQ(look.stageLevelUp, c.levelUp);
        EXPECT_EQ(look.plates, c.plates) << c.release << c.levelUp;
        EXPECT_EQ(look.release2, c.release2);
        EXPECT_EQ(look.addFish.empty(), c.type != Type::StageLevel) << c.levelUp;
        EXPECT_EQ(look.addMedal.empty(), c.type != Type::StageLevel) << c.levelUp;
    }
}

// Whatever the headline says, its words stay within the gold rim of the picture: a long one is drawn smaller.
TEST_F(ShopGoodsPicture, ItsHeadlineStaysInsideTheFrame) {
    std::vector<std::string> headlines;
    // Level-ups are left out because their release text is empty.
    for (const bool gift : {false, true})
        headlines.push_back(makeShopPictureLook(Type::Rod, Invalid, 0, nullptr, gift).release);
    for (const ArcadeStageId stage : {Sango, Bluehole, Ruins, Ship, DeepSea, Rock, Otakara})
        headlines.push_back(makeShopPictureLook(Type::StageOpen, stage, 1, nullptr, false).release);
    picture->startIn(Type::Rod, Invalid, 0, nullptr);
    ASSERT_TRUE(runUntil([&] { return picture->isStay(); }));
    const Ref<SceneObject> frame = picture->getSceneObject()->find("Frame");
    const Ref<SceneObject> release = frame->find("Release");
    const Rect window = screenPlaceOf(*frame->find("Window"));
    for (const std::string& words : headlines) {
        release->getComponent<FwTextUIBase>()->setText(words);
        runFrames(2);
        const Text& text = *release->getComponent<Text>();
        // The rendered size is in the text's own units. A rect 400 wide that takes up 200 on the
        // screen gives 0.5, so words 360 wide count as 180 against the window.
        const float scale = screenPlaceOf(*release).width / text.getRect().width;
        EXPECT_LE(text.getRenderedSize().x * scale, window.width) << words;
    }
    EXPECT_THAT(Problems::take(), testing::IsEmpty());
}

TEST_F(ShopGoodsPicture, HoldsUntilAskedThenPlaysItsClipAndGoesOutAndASkipCutsItShort) {
    using State = ShopGoodsPictureUI::State;
    EXPECT_FALSE(picture->isSceneObjectActive());
    int played = 0;
    // The unskipped pass must come first, since it sets the length the skipped one is measured
    // against. Both use the same panel, so a second startIn must work after the first has ended.
    for (const bool skip : {false, true}) {
        picture->startIn(Type::StageLevel, Sango, 3, nullptr);
        EXPECT_TRUE(picture->isSceneObjectActive());
        EXPECT_TRUE(runUntil([&] { return picture->isStay(); }));
        runSeconds(1);
        EXPECT_EQ(picture->getState(), State::Stay) << "waits to be asked";
        if (skip) {
            picture->Skip();
            picture->Skip();  // once per presentation: a second press does not start it over
        } else {
            picture->startLevelUp();
        }
        // A skip does not end the panel at once: it enters the same state as startLevelUp, only
        // further along.
        EXPECT_EQ(picture->getState(), State::LevelUp);
        const int frames = framesToEnd();
        EXPECT_FALSE(picture->isSceneObjectActive());
        if (!skip) {
            played = frames;
            EXPECT_GE(frames, 60 * 2) << "the level-up runs its whole length";
        } else {
            // The product is taken before the division, in whole numbers: with 150 frames played,
            // the skipped run must end in fewer than 90.
            EXPECT_LT(frames, played * 6 / 10) << "a skip lands past the turn of the level";
        }
    }
}

}  // namespace
}  // namespace tide
