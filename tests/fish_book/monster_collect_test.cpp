/*
 * Opens the monster collection window in a booted game and checks which monsters it shows, which
 * it reveals as new and when it lets the player close it. The save holds two flags for a monster,
 * caught and collected; those caught but not yet collected are what the window treats as new.
 * Tests set the flags with give before open, then read the slots, the save and the recorded
 * popups. At home a reveal popup holds the window open until its action is called, which the tests
 * do in place of the OK.
 */
#include <gmock/gmock.h>

#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_mobile.h"
#include "engine/core/problems.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_queries.h"
#include "fish_book/monsters/home_monster_collect_ui.h"
#include "fish_book/monsters/home_monster_ui.h"
#include "framework/app/fw_app_manager.h"
#include "framework/input/fw_input_manager.h"
#include "framework/media/assets/fw_asset_request_pack.h"
#include "messages/popup/popup_messages.h"
#include "player_data/save_data.h"
#include "support/game_test.h"

namespace tide {
namespace {

using Mode = HomeMonsterCollectUI::Mode;

/// The collection's own window over an empty screen, with a save whose monsters each test sets.
class MonsterCollect : public GameTest, public Object {
protected:
    void SetUp() override {
        ASSERT_TRUE(bootInto());
        root().safeAddComponent<AppSaveDataManager>();
        // The pack takes a span of paths, and RESOURCE is one path, so the span covers just that
        // element.
        pack.setup(std::span(&HomeMonsterCollectUI::RESOURCE, 1));
        ASSERT_TRUE(runUntil([&] { return pack.isDone(); }));
        runSeconds(1);  // the loading screen lets go of the back key
        // The parameters are copied, so a test can look at the popup and call its action later.
        FwMessagingSystemManager::attachListener<AppMobileCommonPopupUICtrlMessage>(
            {this, [this](AppMobileCommonPopupUICtrlMessage& message) {
                 if (message.ctrlType == AppMobileCommonPopupUICtrlMessage::CtrlType::StartPopup)
                     popups.push_back(message.popupParam);
             }});
    }

    // Refers straight into the save manager's data, so it needs the component that SetUp adds.
    static MobileComSaveData& player() { return *AppSaveDataManager::GetMobileComSaveData(); }

    // The two lists set separate flags: a monster listed as collected is not marked as caught as
    // well. The order within a list has no effect, because the window reports by slot number.
    void give(std::initializer_list<Monsters> caught, std::initializer_list<Monsters> collected = {}) {
        for (const Monsters monster : caught)
            player().setUserMonster(true, monster);
        for (const Monsters monster : collected)
            player().setCollectedMonster(true, monster);
    }

    /// Opens a new window, as the screens do, and lets it come in.
    void open(Mode mode) {
        // Replaces the previous window, so a test can open twice and see what the first visit left
        // in the save.
        window = pack.instantiateUIByMainAsset<HomeMonsterCollectUI>(0, CanvasType::FrontMost);
        ASSERT_TRUE(window);
        ASSERT_TRUE(runUntil([&] { return window->isScriptReady(); }));
        // Cleared before startIn, so that a close from an earlier window in the same test cannot
        // pass for this one's.
        closed = false;
        window->startIn(mode, {this, [this] { closed = true; }});
        // Long enough for the window to come in and for a reveal to send its popup, which tests
        // read straight afterwards.
        runSeconds(3);
    }

    // Walks the slots from 0 up, so the result is in the order of the Monsters values and
    // expectations have to list them that way.
    std::vector<int> shown() const {
        std::vector<int> found;
        for (int i = 0; i < static_cast<int>(Monsters::Count); ++i) {
            if (window->getSceneObject()->find(fmt::format("Window/Slot{}/Monster", i))->isActive())
                found.push_back(i);
        }
        return found;
    }

    FwAssetRequestPack pack;
    Ref<HomeMonsterCollectUI> window;
    // Not cleared by open, so an emptiness check after a second open covers both visits.
    std::vector<PopupParam> popups;
    bool closed = false;
};

TEST_F(MonsterCollect, FromTheBookItOnlyLooksAndWhatItMarksShowsNextTime) {
    give({Monsters::Bluehole, Monsters::GoldShip}, {Monsters::Rock});
    open(Mode::FishBook);
    // The two new monsters stay hidden on this visit although the save marks them as collected,
    // which the lines below check.
    EXPECT_THAT(shown(), testing::ElementsAre(toIndex(Monsters::Rock)));
    EXPECT_TRUE(popups.empty());
    EXPECT_TRUE(player().getCollectedMonster(Monsters::Bluehole));
    EXPECT_TRUE(player().getCollectedMonster(Monsters::GoldShip));

    // With no popup up, the back key closes the window straight away.
    pressBack();
    runSeconds(1);
    EXPECT_TRUE(closed);

    open(Mode::Home);
    EXPECT_THAT(shown(), testing::ElementsAre(toIndex(Monsters::Bluehole), toIndex(Monsters::Rock),
                                              toIndex(Monsters::GoldShip)));
    EXPECT_TRUE(popups.empty());  // nothing new: no empty reveal
}

// A monster that shows puts away the question marks of its slot, both when it was collected before and when it is
// revealed now; a monster still to catch keeps them.
TEST_F(MonsterCollect, AShownMonsterTakesThePlaceOfItsQuestionMarks) {
    // One monster for either path: Ruins is new and gets revealed, GoldSango was collected before.
    // Sango is in neither list and keeps its question marks.
    give({Monsters::Ruins}, {Monsters::GoldSango});
    open(Mode::Home);
    runSeconds(2);
    const auto standInShown = [&](Monsters monster) {
        return window->getSceneObject()
            ->find(fmt::format("Window/Slot{}/Unknown", toIndex(monster)))
            ->isActiveInHierarchy();
    };
    EXPECT_THAT(shown(), testing::ElementsAre(toIndex(Monsters::Ruins), toIndex(Monsters::GoldSango)));
    EXPECT_FALSE(standInShown(Monsters::GoldSango)) << "collected before";
    EXPECT_FALSE(standInShown(Monsters::Ruins)) << "revealed now";
    EXPECT_TRUE(standInShown(Monsters::Sango));
}

TEST_F(MonsterCollect, AtHomeItRevealsTheNewOnesTogetherNamesTheFirstAndHoldsTheBackKeyMeanwhile) {
    // Given out of slot order on purpose: the window must still list Sango, Ruins, GoldRock, and
    // name Sango, the first of them.
    give({Monsters::GoldRock, Monsters::Ruins, Monsters::Sango});
    open(Mode::Home);
    EXPECT_THAT(window->getAddMonsters(),
                testing::ElementsAre(toIndex(Monsters::Sango), toIndex(Monsters::Ruins), toIndex(Monsters::GoldRock)));
    EXPECT_THAT(shown(),
                testing::ElementsAre(toIndex(Monsters::Sango), toIndex(Monsters::Ruins), toIndex(Monsters::GoldRock)));
    // Three new monsters share a single popup.
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].msgText, localText(TextGameMobile::Mobile_MonsterCollect_Popup_Sango));
    // It shows the monster that it names, in that monster's own medallion.
    const auto slotImage = [&](Monsters monster, const char* path) {
        return window->getSceneObject()
            ->find(fmt::format("Window/Slot{}/Monster/{}", toIndex(monster), path))
            ->getComponent<Image>()
            ->sprite.get();
    };
    ASSERT_TRUE(popups[0].picture);
    // Compares sprite pointers, so the popup must use the very sprites that the slot uses and not
    // merely similar ones.
    EXPECT_EQ(popups[0].picture.get(), slotImage(Monsters::Sango, "Medal/Fish"));
    EXPECT_EQ(popups[0].pictureFrame.get(), slotImage(Monsters::Sango, "Medal"));

    // The same key is pressed before and after the popup's action; only the second press may close
    // the window.
    pressBack();
    runSeconds(1);
    EXPECT_FALSE(closed);
    popups[0].action();
    pressBack();
    runSeconds(1);
    EXPECT_TRUE(closed);
}

TEST_F(MonsterCollect, TheTwelfthBringsTheCelebrationAndThenItOpensComplete) {
    // Eleven were collected before and one is new, which makes 11 + 1 = 12.
    give({Monsters::GoldDeepSea},
         {Monsters::Sango, Monsters::Bluehole, Monsters::Ruins, Monsters::Ship, Monsters::DeepSea, Monsters::Rock,
          Monsters::GoldSango, Monsters::GoldBluehole, Monsters::GoldRuins, Monsters::GoldShip, Monsters::GoldRock});
    open(Mode::Home);
    // Tells whether the collection was complete when the window opened, so it is still false on
    // this visit, although the save is already marked complete below.
    EXPECT_FALSE(window->isCompletedUser());
    EXPECT_EQ(window->getCollectedNum(), 12);
    // The celebration takes the place of the reveal popup here, so there is no action to call
    // before closing.
    EXPECT_TRUE(popups.empty());
    EXPECT_TRUE(window->getSceneObject()->find("Complete")->isActive());
    EXPECT_TRUE(player().isCompleteMonster());
    runSeconds(3);
    pressBack();
    runSeconds(1);
    EXPECT_TRUE(closed);

    open(Mode::Home);
    // On the second visit the window starts out complete: no celebration, no caption, and the
    // twelve monsters in their slots.
    EXPECT_TRUE(window->isCompletedUser());
    EXPECT_FALSE(window->getSceneObject()->find("Complete")->isActive());
    EXPECT_FALSE(window->getSceneObject()->find("Window/Caption")->isActive());
    EXPECT_EQ(shown().size(), 12u);
}

// What a finger can reach answers: the Close under the reveal is out of reach until its OK, and closes at once after.
TEST_F(MonsterCollect, TheCloseUnderTheRevealIsOutOfReachUntilItsOkAndThenAnswersAtOnce) {
    // Answers the button's centre, or nothing when no reachable button has the name, so one helper
    // serves both the absence check and the tap. The centre is copied out because the list of
    // buttons ends with the call.
    const auto findClose = [] {
        const std::vector<ReachableButton> buttons = reachableButtons();
        const auto found = std::ranges::find(buttons, std::string("Close"), &ReachableButton::name);
        return found != buttons.end() ? std::optional(found->center) : std::nullopt;
    };
    give({Monsters::Ship});
    open(Mode::Home);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_FALSE(findClose());

    popups[0].action();
    // A single frame instead of a wait, since the button must answer at once after the OK.
    runFrames(1);
    const std::optional<Vec2> close = findClose();
    ASSERT_TRUE(close);
    tap(*close);
    runSeconds(1);
    EXPECT_TRUE(closed);
}

// A layout that leaves a monster's slot empty still opens, reveals the others and closes, and says what is missing.
TEST_F(MonsterCollect, AnEmptySlotIsRecordedAndTheRestStillWorks) {
    Problems::setEcho(false);
    give({Monsters::DeepSea, Monsters::Sango}, {Monsters::Rock});
    // Does not go through open, because the slots have to be emptied after the window is made and
    // before its script is ready.
    window = pack.instantiateUIByMainAsset<HomeMonsterCollectUI>(0, CanvasType::FrontMost);
    ASSERT_TRUE(window);
    // Reaches the field by its name and casts an untyped address. The array type written here must
    // match the declaration of _monsters exactly, and renaming that field breaks the lookup.
    auto& slots = *static_cast<std::array<Ref<HomeMonsterUI>, toIndex(Monsters::Count)>*>(
        Fields::of(*window).find("_monsters")->address);
    // One of the emptied slots belongs to a new monster and the other to one collected before, so
    // both paths meet a gap.
    slots[toIndex(Monsters::DeepSea)] = nullptr;
    slots[toIndex(Monsters::Rock)] = nullptr;
    ASSERT_TRUE(runUntil([&] { return window->isScriptReady(); }));
    window->startIn(Mode::Home, {this, [this] { closed = true; }});
    runSeconds(3);
    // Two caught and one collected make 3: the number follows the save and not the slots that are
    // filled.
    EXPECT_EQ(window->getCollectedNum(), 3);
    EXPECT_THAT(shown(), testing::Contains(toIndex(Monsters::Sango)));
    ASSERT_EQ(popups.size(), 1u);
    popups[0].action();
    pressBack();
    runSeconds(1);
    EXPECT_TRUE(closed);
    // Contains leaves room for the other emptied slot to record a problem of its own.
    EXPECT_THAT(Problems::take(), testing::Contains(testing::HasSubstr("no monster in slot 4")));
}

}  // namespace
}  // namespace tide
