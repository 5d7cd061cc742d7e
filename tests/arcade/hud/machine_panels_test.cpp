/*
 * Checks the medal box, mission notice, pause caption, players' strip and fishing sheet, from
 * plain functions up to a whole play run by the driver. The fixture's loader instantiates a
 * panel's layout on the main canvas and waits until its script is ready, so a test can start the
 * panel right away. The tests then act on the panel, let frames pass where needed, and read back
 * its state or the text in its scene tree. Two of them also save a picture to the temp directory,
 * which nothing compares.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "arcade/hud/machine/arcade_medal_box_ui.h"
#include "arcade/hud/machine/fishing_sheet_ui.h"
#include "arcade/hud/machine/player_info_ui.h"
#include "data/catalogue.h"
#include "data/tables/play/arcade_stage_tables.h"
#include "drive/driver.h"
#include "drive/stage_start.h"
#include "engine/core/problems.h"
#include "engine/render/graphics.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "framework/media/text/fw_text_ruby_ui.h"
#include "framework/media/text/fw_text_ui_base.h"
#include "messages/hud/medal_messages.h"
#include "player_data/color_db.h"
#include "support/ui_test.h"

namespace tide {
namespace {

using Look = MedalBoxLook;
using testing::ElementsAre;
using testing::IsEmpty;

// A look comes only from reaching or leaving an end of the range, and the order counts: the look
// for zero stands before the one for the maximum. So 0 to Max gives ZeroOff, then MaxOn, while 4
// to 9 touches neither end and gives none.
TEST(MedalBox, ItsLooksFollowEveryChangeOfItsCountUpAndDown) {
    constexpr int Max = ArcadeMedalBoxUI::MAX_MEDAL_COUNT;
    const struct {
        int before, after;
        std::vector<Look> looks;
    } cases[] = {
        {3, 0, {Look::ZeroOn}},
        {0, 5, {Look::ZeroOff}},  // a rise once left the empty look standing
        {Max - 1, Max, {Look::MaxOn}},
        {0, Max, {Look::ZeroOff, Look::MaxOn}},
        {Max, 7, {Look::MaxOff}},
        {Max, 0, {Look::ZeroOn, Look::MaxOff}},
        {4, 9, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(medalBoxLooksOfChange(c.before, c.after, Max), c.looks) << c.before << " to " << c.after;
    // Half way from 100 to 200 is 150. A progress of 2 is held at the end, giving 200 and not 300.
    EXPECT_EQ(medalBoxCountAt(100, 200, 0.5f), 150);
    EXPECT_EQ(medalBoxCountAt(100, 200, 2), 200);
}

class MachinePanelsTest : public UiTest {
protected:
    // The tables are read before any panel is instantiated, since the panels may look into them
    // while they get ready.
    MachinePanelsTest() { DataTableCatalogue::loadNow(); }

    // Names are given without their folder. A panel that does not get ready marks the test as
    // failed but is still returned, because an ASSERT cannot be used in a function that returns a
    // value.
    template <class T>
    Ref<T> load(std::string_view name) {
        const std::string layout = "layouts/hud_stage/machine/" + std::string(name);
        const Ref<T> panel = ui().instantiate<T>(Assets::load<Template>(layout)->root(), CanvasType::Main);
        EXPECT_TRUE(runUntil([&] { return panel->isScriptReady(); })) << name;
        return panel;
    }
    // The path must lead to an object with a text component, as neither lookup is checked.
    static std::string textOf(const Ref<SceneObject>& root, std::string_view path) {
        return root->find(path)->getComponent<FwTextUIBase>()->getText();
    }
};

TEST_F(MachinePanelsTest, TheMedalBoxCountsUpOneAFrameOrInASecondAndStopsAtTheMost) {
    const Ref<ArcadeMedalBoxUI> box = load<ArcadeMedalBoxUI>("Pf_ArcadeMedalBox");
    box->startIn(100, false);
    // These frames pass before the count-up, so that the frames counted below belong to the count
    // alone.
    runFrames(30);
    // Relies on startMedalCountUp entering the CountUp state at once. The limit of 600 frames
    // keeps a count that does not end from hanging the test.
    const auto framesToReach = [&](int target) {
        box->startMedalCountUp(target);
        int frames = 0;
        while (box->getState() == ArcadeMedalBoxUI::State::CountUp && frames < 600) {
            runFrames(1);
            ++frames;
        }
        return frames;
    };
    EXPECT_EQ(framesToReach(160), 60);
    EXPECT_EQ(box->getCurrentMedalCount(), 160);
    // Back to 100, so that the next count is 61 medals, one more than the 60 before it. The
    // tolerance of two frames leaves room for a count that is timed rather than stepped.
    box->forceMedalSet(100);
    EXPECT_NEAR(framesToReach(161), 60, 2) << "a second, not one medal a frame";
    EXPECT_EQ(textOf(box->getSceneObject(), "Box/Count"), "161");

    // The target is already cut to the maximum when it is asked for. Forcing the end then jumps to
    // that target with no frame run, and the look follows the jump.
    box->startMedalCountUp(2'000'000'000);
    EXPECT_EQ(box->getTargetMedalCount(), ArcadeMedalBoxUI::MAX_MEDAL_COUNT);
    box->forceCountUpEnd();
    EXPECT_EQ(box->getCurrentMedalCount(), ArcadeMedalBoxUI::MAX_MEDAL_COUNT);
    EXPECT_EQ(box->getBoxLook(), Look::MaxOn);
}

TEST_F(MachinePanelsTest, TheMedalBoxTakesOutOnlyWhatItHoldsAndShowsItsLooks) {
    const Ref<ArcadeMedalBoxUI> box = load<ArcadeMedalBoxUI>("Pf_ArcadeMedalBox");
    box->startIn(3, false);
    runFrames(30);
    // A withdrawal is all or nothing: 5 out of 3 is refused and leaves the 3 in place, while 3 out
    // of 3 empties the box and turns the empty look on.
    EXPECT_FALSE(box->withdrawMedal(5));
    EXPECT_EQ(box->getCurrentMedalCount(), 3);
    EXPECT_TRUE(box->withdrawMedal(3));
    EXPECT_EQ(box->getCurrentMedalCount(), 0);
    EXPECT_EQ(box->getBoxLook(), Look::ZeroOn);
    EXPECT_EQ(textOf(box->getSceneObject(), "Box/Count"), "0");
    // Setting the count outright goes through the same looks as a withdrawal: 0 to 8 turns the
    // empty look off, and 8 to the maximum turns the full one on.
    box->forceMedalSet(8);
    EXPECT_EQ(box->getBoxLook(), Look::ZeroOff);
    box->forceMedalSet(ArcadeMedalBoxUI::MAX_MEDAL_COUNT);
    EXPECT_EQ(box->getBoxLook(), Look::MaxOn);
    // A box in the middle of a count-up ends it, and takes nothing.
    box->forceMedalSet(50);
    box->startMedalCountUp(55);
    // The call returns false, yet it has moved the count from 50 to its target of 55 without a
    // frame being run.
    EXPECT_FALSE(box->withdrawMedal(1));
    EXPECT_EQ(box->getCurrentMedalCount(), 55);
}

// The question once went out in one message for all four seats, so the last answer counted four times.
TEST_F(MachinePanelsTest, TheMachinesTotalAsksEachSeatApart) {
    // With no listener attached no seat answers, and a seat without an answer adds nothing.
    EXPECT_EQ(ArcadeMedalBoxUI::getPlayerStationTotalMedalCount(), 0);
    const Ref<SceneObject> seats = SceneObject::create("Seats");
    FwMessagingSystemManager::attachListener<AppCreditUICtrlCurrentGetMessage>(
        {seats.get(), [](AppCreditUICtrlCurrentGetMessage& ask) {
             // Only seat 0 answers. Its 120 must come back as 120, where an answer shared by four
             // seats would give 480.
             if (ask.playerIndex == 0)
                 ask.currentCredit = 120;
         }});
    EXPECT_EQ(ArcadeMedalBoxUI::getPlayerStationTotalMedalCount(), 120);
}

TEST_F(MachinePanelsTest, AMissionTextGivenWhileAnotherShowsComesAfterItForASecond) {
    const Ref<ArcadeMissionNoticeUI> notice = load<ArcadeMissionNoticeUI>("Pf_ArcadeMissionNotice");
    const auto shown = [&] { return textOf(notice->getSceneObject(), "Plate/Mission"); };
    notice->startIn("Catch 5 fish");
    notice->startIn("Land 3 in a row");
    EXPECT_EQ(shown(), "Catch 5 fish");
    // The text on show is not part of the queue, so two texts leave one waiting.
    EXPECT_EQ(notice->getQueuedCount(), 1u);
    EXPECT_TRUE(runUntil([&] { return shown() == "Land 3 in a row"; }, 180));
    // The notice must not count as ended between texts; it ends, and hides itself, after the last
    // one.
    EXPECT_FALSE(notice->isEnd());
    EXPECT_TRUE(runUntil([&] { return notice->isEnd(); }, 180));
    EXPECT_FALSE(notice->isActiveInHierarchy());
}

TEST_F(MachinePanelsTest, ThePauseCaptionSaysTheMedalsGoBack) {
    const Ref<PauseMenuMedalReturnUI> caption = load<PauseMenuMedalReturnUI>("Pf_PauseMenuMedalReturn");
    EXPECT_FALSE(caption->isActiveInHierarchy());
    caption->startIn();
    EXPECT_EQ(textOf(caption->getSceneObject(), "Pill/Words"), "Your medals go back into your box");
    // No frame is run between the two lines: the way out ends at once.
    caption->startOut();
    EXPECT_TRUE(caption->isEnd());
}

TEST_F(MachinePanelsTest, ThePlayersStripStartsItsOwnCountOfPlayersInTheirColours) {
    // The strip takes its colours from this shared instance, so it has to be in place before the
    // strip is started.
    ColorDB::initializeInstance(Assets::load<ColorDB>("layouts/system/colors"));
    const Ref<PlayerInfoUI> strip = load<PlayerInfoUI>("Pf_PlayerInfo");
    strip->startIn({4});
    runFrames(30);
    EXPECT_TRUE(strip->getDetailUI(0)->isStay());
    for (int other = 1; other < PlayerInfoUI::DetailCount; ++other)
        EXPECT_TRUE(strip->getDetailUI(other)->isEnd()) << other;

    const Ref<PlayerInfoDetailUI> detail = strip->getDetailUI(2);
    const Ref<Image> back = detail->object().find("Back")->getComponent<Image>();
    // Seats count from 0 and the colours from 1, so seat 2 takes the colour of player 3.
    detail->startIn({2, PlayerInfoDetailUI::PlayerInfoType::Dual});
    EXPECT_EQ(back->color, ColorDB::getColor(ColorDB::ColorType::Player3p02));
    EXPECT_NE(back->color, ColorDB::getColor(ColorDB::ColorType::Player1p02));
    const Color third = back->color;
    // The seats are 0 to 3. An index past them leaves the colour as it was.
    detail->setTagColor(4);
    EXPECT_EQ(back->color, third);

    // Each seat in its colour, as drawn.
    for (int seat = 0; seat < PlayerInfoUI::DetailCount; ++seat)
        strip->getDetailUI(seat)->startIn({seat, PlayerInfoDetailUI::PlayerInfoType::Dual});
    runFrames(10);
    // An ASSERT, because there is nothing to capture unless the graphics open.
    ASSERT_TRUE(headless().window().openGraphics());
    EXPECT_TRUE(Graphics::capture().savePng(testing::TempDir() + "players-strip.png"));
}

TEST(FishingSheet, AClassRangeTakesInEachFishAndOnlyTheSheetsThirteenClasses) {
    SheetMedalRanges ranges;
    constexpr int Monster = 4;
    // Each call widens the range of its class: 50 to 80 and then 100 to 100 gives 50 to 100. A
    // class that no call has touched reports no fish.
    EXPECT_TRUE(addToSheetRange(ranges, Monster, 50, 80));
    EXPECT_TRUE(addToSheetRange(ranges, Monster, 100, 100));
    EXPECT_EQ(ranges[Monster].min, 50);
    EXPECT_EQ(ranges[Monster].max, 100);
    EXPECT_FALSE(ranges[0].hasFish());
    // A class id past the thirteen once read past the ranges.
    EXPECT_FALSE(addToSheetRange(ranges, 13, 1, 2));
    EXPECT_FALSE(addToSheetRange(ranges, -1, 1, 2));

    // The two ends are replaced separately. A value of -1 keeps the fish's own 20, while 300 takes
    // the place of 90; with no entry at all both stay.
    DataRecordArcadeStageFishEntry entry;
    entry.strage_medal_min = -1;
    entry.strage_medal_max = 300;
    EXPECT_EQ(sheetFishMedals(20, 90, &entry), std::make_pair(20, 300));
    EXPECT_EQ(sheetFishMedals(20, 90, nullptr), std::make_pair(20, 90));
}

TEST_F(MachinePanelsTest, AMedalBoxOfAClassWithoutFishShowsNoCount) {
    // A range of -1 to -1 means no fish and gives an empty text. Equal ends shrink to a single
    // number.
    EXPECT_EQ(FishingSheetMedalUI::countText(-1, -1), "") << "once -1";
    EXPECT_EQ(FishingSheetMedalUI::countText(5, 5), "5");
    EXPECT_EQ(FishingSheetMedalUI::countText(3, 9), "3–9");
}

TEST_F(MachinePanelsTest, TheSheetLaysOutItsFishAndTheirMedalsAndMasksWhatIsNotCaught) {
    // On the window's card, where the window puts a stage's sheet.
    const Ref<FishingSheetUI> window = load<FishingSheetUI>("Pf_FishingSheet");
    const Ref<FishingSheetStageUI> sheet = ui().instantiate<FishingSheetStageUI>(
        Assets::load<Template>("layouts/hud_stage/machine/Pf_FishingSheet_Sango")->root(),
        window->object().find("Card/Stage"));
    // The stage has to be given before the wait, and the ranges are read before startIn: they
    // belong to getting ready, not to showing.
    sheet->initScript(ArcadeStageId::Sango);
    ASSERT_TRUE(runUntil([&] { return sheet->isScriptReady(); }));
    const SheetMedalRanges& ranges = sheet->getMedalRanges();
    // Two shoal fish of the normal class, a lionfish of the super and a golden damsel.
    EXPECT_TRUE(ranges[0].hasFish());
    EXPECT_LE(ranges[0].min, ranges[0].max);
    EXPECT_TRUE(ranges[1].hasFish());
    EXPECT_TRUE(ranges[2].hasFish());
    sheet->startIn();
    // An ASSERT, as the first element is taken on the next line.
    ASSERT_EQ(sheet->getSheetFishUIs().size(), 4u);
    const Ref<SceneObject> mask = sheet->getSheetFishUIs()[0]->getSceneObject()->find("Mask");
    EXPECT_TRUE(mask->isActive()) << "a fish never caught";
    // The sheet as it is drawn, for whoever changes its layout to look at.
    window->object().setActive(true);
    runFrames(2);
    ASSERT_TRUE(headless().window().openGraphics());
    EXPECT_TRUE(Graphics::capture().savePng(testing::TempDir() + "fishing-sheet.png"));
}

// A sheet without its stage's layout once left the window loading for ever.
TEST_F(MachinePanelsTest, TheSheetWindowShowsEvenWithoutItsStagesLayout) {
    // The report of the absent layout is expected here, so its echo is silenced until it has been
    // taken.
    Problems::setEcho(false);
    const Ref<FishingSheetUI> window = load<FishingSheetUI>("Pf_FishingSheet");
    window->startIn(ArcadeStageId::Sango);
    EXPECT_TRUE(runUntil([&] { return window->getState() == FishingSheetUI::State::Stay; }, 120));
    EXPECT_THAT(Problems::take(), testing::Contains(testing::HasSubstr("no layout")));
    Problems::setEcho(true);
    // The way out has to work without a sheet as well.
    window->startOut();
    EXPECT_TRUE(runUntil([&] { return window->isEnd(); }, 120));
}

// The play's popups hold the medal box in their slot: it loads with them, stays hidden, and counts when it is started.
TEST(MedalBox, ThePlaysPopupsHoldOneThatWaitsHidden) {
    // A fixed seed keeps the play the same from run to run.
    drive::Driver driver({.seed = 3});
    ASSERT_TRUE(drive::startInStage(driver.session(), "Sango").empty());
    ASSERT_TRUE(driver.run("until screen FishingArcade 3000")["ok"].asBool());
    // The box is hidden at this point, so the search has to take in inactive objects.
    const auto boxes = World::get().findComponents<ArcadeMedalBoxUI>(true);
    ASSERT_EQ(boxes.size(), 1u);
    const Ref<ArcadeMedalBoxUI> box = boxes[0];
    EXPECT_TRUE(box->isScriptReady());
    EXPECT_FALSE(box->isActiveInHierarchy());
    EXPECT_TRUE(box->isEnd());
    box->startIn(40, false);
    // Five medals at one a frame, which the short wait below covers.
    box->startMedalCountUp(45);
    driver.run("wait 10");
    EXPECT_TRUE(box->isActiveInHierarchy());
    EXPECT_EQ(box->getCurrentMedalCount(), 45);
    EXPECT_TRUE(driver.run("state")["problems"].items().empty());
}

}  // namespace
}  // namespace tide
