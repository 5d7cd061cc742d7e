/*
 * Checks the row of button hints shown while fishing, then two small widgets that share its way of
 * coming in and going out. A hint test gives the row its content through changeGuideSet or
 * setupGuide, calls startIn and runs frames before it looks at icons and texts. The mission icon
 * and the backdrop are tested on the plain menu fixture, because they need no row.
 */
#include <gmock/gmock.h>

#include "engine/ui/image.h"
#include "menus/widgets/mission_challenge_icon_ui.h"
#include "support/menu_pad_test.h"
#include "ui/widgets/fishing_text_guide_ui.h"
#include "ui/widgets/select_widgets.h"

namespace tide {
namespace {

class FishingTextGuide : public MenuPadTest {
protected:
    FishingTextGuide() { row = make<FishingTextGuideUI>("layouts/common/pad/text_guide"); }

    int shownIcons() const {
        // Slots may be null, and an icon counts only if its parents are active too, so a hidden
        // row counts as 0.
        return static_cast<int>(std::ranges::count_if(
            row->getIcons(), [](const auto& icon) { return icon && icon->isActiveInHierarchy(); }));
    }

    Ref<FishingTextGuideUI> row;
};

TEST_F(FishingTextGuide, ShowsAsManyHintsAsItsSetHasWithTheirWords) {
    row->startIn();
    runFrames(1);
    EXPECT_EQ(shownIcons(), 0) << "before a set is chosen the row is empty";

    const struct {
        TextGuideSetType set;
        int shown;
        std::vector<std::string> words;
    } cases[] = {{TextGuideSetType::ArcadeSingle, 3, {"Reel in", "Cancel", "Pause"}},
                 {TextGuideSetType::StoryHit, 5, {"Sonar", "Reel hard", "Skill", "Cut the line", "Pause"}},
                 {TextGuideSetType::MiniGame04, 1, {"Move the net"}}};
    // The same row takes each set in turn, so going from five hints to one also proves that icons
    // left over from the larger set are hidden again.
    for (const auto& c : cases) {
        row->changeGuideSet(c.set);
        row->startIn();
        runFrames(2);
        EXPECT_EQ(shownIcons(), c.shown) << toUnderlying(c.set);
        EXPECT_THAT(visibleTexts(), testing::IsSupersetOf(c.words));
        EXPECT_FLOAT_EQ(row->object().getLocalPosition().y, FishingTextGuideUI::GUIDE_POS_Y_ARRAY[0]);
    }
    EXPECT_TRUE(FishingTextGuideParam::createFishingTextGuideParam(static_cast<TextGuideSetType>(8)).empty());
}

TEST_F(FishingTextGuide, SevenHintsAreKeptButChangeNothingShown) {
    row->changeGuideSet(TextGuideSetType::MiniGame04);
    // Going out first gives isEnd a known value of true, which setupGuide must not disturb. The
    // later startIn then brings back the single hint of the earlier set, and the word given seven
    // times appears nowhere.
    row->startOut();
    std::vector<FishingTextGuideParam> seven(7, FishingTextGuideParam("Reel", FishingTextGuideType::A));
    row->setupGuide(seven);
    EXPECT_TRUE(row->isEnd()) << "the state is left as it was";
    row->startIn();
    runFrames(2);
    EXPECT_EQ(shownIcons(), 1);
    EXPECT_THAT(visibleTexts(), testing::Not(testing::Contains("Reel")));
}

TEST_F(FishingTextGuide, AHintWithOnePictureHidesTheSecondAndDoesNotAlternate) {
    row->setupGuide({FishingTextGuideParam("Reel", FishingTextGuideType::A),
                     FishingTextGuideParam("Swap", FishingTextGuideType::X, FishingTextGuideType::Y)});
    row->startIn();
    runSeconds(0.2f);
    // Gives the two Image components of one icon, first picture first. Their enabled flags tell
    // whether the hint has a second picture to show.
    const auto pictures = [&](int icon) {
        const Ref<SceneObject> object = &row->getIcons()[icon]->object();
        return std::pair(object->find("Picture0")->getComponent<Image>(),
                         object->find("Picture1")->getComponent<Image>());
    };
    EXPECT_TRUE(pictures(0).first->isEnabled());
    EXPECT_FALSE(pictures(0).second->isEnabled());
    EXPECT_TRUE(pictures(1).second->isEnabled());
    EXPECT_FALSE(row->getIcons()[0]->isLoopPlayingAnimation());
    EXPECT_TRUE(row->getIcons()[1]->isLoopPlayingAnimation()) << "two pictures take turns";
}

TEST_F(MenuPadTest, AMissionIconKeepsTheFaceItWasGivenWhileHidden) {
    const auto icon = make<MobileMissionChallengeIconUI>("layouts/menus/widgets/mission_challenge_icon");
    EXPECT_TRUE(icon->isEnd());
    EXPECT_FALSE(icon->isSceneObjectActive());
    // The face is set while the icon's object is inactive, so it has to be kept until startIn
    // shows it. The second of running after startIn and startOut gives each change time to finish.
    icon->updateIcon(MobileMissionChallengeIconUI::IconType::Failed);
    icon->startIn();
    runSeconds(1);
    EXPECT_FALSE(icon->isEnd());
    EXPECT_FALSE(icon->object().find("Default")->isActive());
    EXPECT_TRUE(icon->object().find("Failed")->isActive());
    EXPECT_TRUE(icon->object().find("Sparkle")->isActive()) << "no device here has its effects off";
    icon->startOut();
    runSeconds(1);
    EXPECT_TRUE(icon->isEnd());
    EXPECT_FALSE(icon->isSceneObjectActive());

    const auto backdrop = make<BackgroundUI>("layouts/common/pad/choices/Pf_Background");
    EXPECT_TRUE(backdrop->isEnd());
    // No frame runs after this call, so the backdrop must be active as soon as startIn returns.
    backdrop->startIn();
    EXPECT_TRUE(backdrop->isSceneObjectActive() && !backdrop->isEnd());
}

}  // namespace
}  // namespace tide
