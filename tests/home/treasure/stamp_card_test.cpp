#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_mobile.h"
#include "drive/driver.h"
#include "drive/stage_start.h"
#include "engine/scene/world.h"
#include "framework/script/fw_game_time.h"
#include "home/select_stage/home_select_stage_panels_ui.h"
#include "home/select_stage/home_select_stage_ui.h"
#include "home/treasure/home_treasure_stamp_card_ui.h"
#include "messages/home/home_layout_messages.h"
#include "player_data/packs/mobile_com_save_data.h"
#include "player_data/save/app_save_data_manager.h"
#include "services/adverts/ad_window_ui.h"
#include "support/driver_lines.h"
#include "ui/ui_sd_def.h"

namespace tide {
namespace {

using Card = HomeTreasureStampCardUI;

/// A player past the lessons plays the first stage and comes home, where the stamp that the play earned waits.
class StampCard : public testing::Test {
protected:
    /// Plays to home; `beforeHome` changes the save while the play runs, as earlier plays would have.
    void playToHome(const std::function<void(MobileComSaveData&)>& beforeHome = {}) {
        ASSERT_EQ(drive::startInStage(_driver.session(), "Sango"), "");
        ASSERT_TRUE(runLines(_driver, {"until screen FishingArcade 3000"}));
        if (beforeHome)
            beforeHome(*player());
        ASSERT_TRUE(runLines(_driver, {"autoplay until result 20000", "until screen Home 3000"}));
    }

    static MobileComSaveData* player() { return AppSaveDataManager::GetMobileComSaveData(); }

    static Ref<Card> card() {
        const auto found = World::get().findComponents<Card>(true);
        return found.empty() ? nullptr : found.back();
    }
    static Ref<HomeSelectStageUI> board() {
        const auto found = World::get().findComponents<HomeSelectStageUI>(true);
        return found.empty() ? nullptr : found.back();
    }

    /// The countdown's number when the card shows one of 0 to 5, else -1.
    int shownSeconds() {
        const Value texts = _driver.run("state")["texts"];
        for (int seconds = 0; seconds <= 5; ++seconds) {
            for (const Value& text : texts.items()) {
                if (text.asString() == std::to_string(seconds))
                    return seconds;
            }
        }
        return -1;
    }

    drive::Driver _driver;
};

TEST_F(StampCard, CountsDownEverySecondWaitsWhileTheGameIsAwayAndClosesAtZero) {
    playToHome();
    ASSERT_TRUE(runLines(_driver, {"until text \"Treasure Chart\" 300", "until button AdGauge 300"}));
    ASSERT_TRUE(card());
    EXPECT_EQ(card()->getDisplayType(), Card::DisplayType::AdButtonWithGauge);
    // The way out comes a second after the offer, and not before.
    EXPECT_EQ(shownSeconds(), 5);
    ASSERT_TRUE(runLines(
        _driver, {"expect buttons lacks Skip", "wait 20", "expect buttons lacks Skip", "until button Skip 60"}));
    // Each number stands for as long as the others; three stays up while the game is away.
    std::vector<int> shown;
    std::vector<int> framesShown;
    bool wasAway = false;
    for (int frame = 0; frame < 900 && card() && !card()->isEnd(); ++frame) {
        const int seconds = shownSeconds();
        if (seconds < 0)
            break;
        // The words over the offer say that it closes by itself, and count the same seconds as the ring.
        if (seconds > 0)
            EXPECT_TRUE(runLines(_driver, {fmt::format("expect texts has \"Closes by itself in {} s\"", seconds)}));
        if (shown.empty() || shown.back() != seconds) {
            shown.push_back(seconds);
            framesShown.push_back(0);
        }
        ++framesShown.back();
        if (seconds == 3 && !wasAway) {
            wasAway = true;
            ASSERT_TRUE(runLines(_driver, {"background", "wait 600", "foreground"}));
            EXPECT_EQ(shownSeconds(), 3) << "the countdown waits while the game is away";
        }
        ASSERT_TRUE(runLines(_driver, {"wait 1"}));
    }
    // Counted from the skip's coming, a second in: the five has gone by then.
    EXPECT_THAT(shown, testing::ElementsAre(4, 3, 2, 1, 0));
    ASSERT_EQ(framesShown.size(), 5u);
    for (const size_t second : {2u, 3u})
        EXPECT_NEAR(framesShown[second], framesShown[1], 2) << shown[second];
    EXPECT_TRUE(runLines(_driver, {"until button StageButton 300"})) << "the card closes by itself";
    EXPECT_EQ(player()->getUserTreasureStampNum(), 1);
    EXPECT_EQ(player()->getStampedTreasureStampNum(), 1);
    EXPECT_TRUE(AppHomeScreenUICtrlMessage::sendMsg_IsInputable()) << "the card gave the board's input back once";
    // Coming back to the tab while home's music plays shows nothing, even with a stamp waiting.
    player()->addUserTreasureStamp();
    ASSERT_TRUE(runLines(_driver, {"tap Tab4", "wait 60", "tap Tab2", "until button StageButton 300", "wait 60"}));
    EXPECT_FALSE(card());
    EXPECT_EQ(player()->getStampedTreasureStampNum(), 1);
}

// The first time, the chart with its new stamp is seen for a while before its tips come over it: the stamp lands and
// shines, and only then are the tips asked for.
TEST_F(StampCard, IsSeenWithItsNewStampForOverASecondBeforeItsFirstTips) {
    playToHome([](MobileComSaveData&) { UISDDef::sd_resetHelp(HelpId::TipsMobile_021_ScreenO); });
    ASSERT_TRUE(runLines(_driver, {"until button AdGauge 300"}));
    int framesInSight = 0;
    while (framesInSight < 300 && runLines(_driver, {"expect texts has \"Treasure Chart\""})) {
        ASSERT_TRUE(runLines(_driver, {"wait 1"}));
        ++framesInSight;
    }
    EXPECT_GT(framesInSight, 36) << "the tips covered the chart too soon";
    EXPECT_LT(framesInSight, 90) << "the tips kept the player waiting";
    EXPECT_TRUE(runLines(_driver, {"until text \"Angler's tips\" 30"})) << "the chart made way for its tips";
}

// The card and its tips page are never drawn through each other: the card is out of sight while the page is up, and
// comes back, its countdown where it stopped, once the page has gone.
TEST_F(StampCard, WaitsBehindItsTipsTheFirstTimeAndGoesOnWhenTheyClose) {
    playToHome([](MobileComSaveData&) { UISDDef::sd_resetHelp(HelpId::TipsMobile_021_ScreenO); });
    ASSERT_TRUE(runLines(_driver, {"until text \"Treasure Chart\" 300", "until button Close 300", "wait 400"}));
    EXPECT_EQ(shownSeconds(), -1) << "the card is out of sight behind the tips";
    EXPECT_TRUE(card()->isStay());
    ASSERT_TRUE(runLines(_driver, {"tap Close"}));
    const auto isTipsInSight = [&] {
        const Value texts = _driver.run("state")["texts"];
        return std::ranges::any_of(texts.items(), [](const Value& text) { return text.asString() == "Angler's tips"; });
    };
    int seconds = -1;
    for (int frame = 0; frame < 120 && seconds < 0; ++frame) {
        ASSERT_TRUE(runLines(_driver, {"wait 1"}));
        seconds = shownSeconds();
        if (seconds >= 0)
            EXPECT_FALSE(isTipsInSight()) << "the card comes back only once the tips page has gone";
    }
    EXPECT_EQ(seconds, 5) << "the countdown waited behind the tips";
    ASSERT_TRUE(runLines(_driver, {"until button Button 120", "until button StageButton 600"}));
    EXPECT_TRUE(UISDDef::sd_isVisitedHelp(HelpId::TipsMobile_021_ScreenO));
    EXPECT_TRUE(AppHomeScreenUICtrlMessage::sendMsg_IsInputable());
}

TEST_F(StampCard, AWatchedAdvertAddsOneStampAndOneThatFailsAddsNone) {
    playToHome();
    ASSERT_TRUE(
        runLines(_driver, {"until button AdGauge 300", "fail adverts on", "tap AdGauge", "until button Button1 120",
                           "tap Button1", "fail adverts off", "until button AdGauge 120", "wait 10"}));
    EXPECT_EQ(player()->getUserTreasureStampNum(), 1);
    EXPECT_TRUE(card()->isStay());
    // While the advert plays the countdown waits: the card is there when it ends.
    ASSERT_TRUE(runLines(_driver, {"tap AdGauge", "until button AdvertClose 900", "wait 400"}));
    ASSERT_TRUE(card());
    EXPECT_EQ(card()->getState(), Card::State::PlayAd);
    ASSERT_TRUE(runLines(_driver, {"tap AdvertClose", "wait 60"}));
    EXPECT_EQ(player()->getUserTreasureStampNum(), 2);
    EXPECT_EQ(player()->getStampedTreasureStampNum(), 2) << "the watched stamp lands on the card";
    EXPECT_TRUE(card()->isStay());
    EXPECT_TRUE(runLines(_driver, {"until button StageButton 600", "expect problems == 0"}));
}

TEST_F(StampCard, AFingerOnTheOfferInItsLastSecondHoldsTheCountdownAndItsReleasePlaysTheAdvert) {
    playToHome();
    ASSERT_TRUE(runLines(_driver, {"until button AdGauge 300"}));
    for (int frame = 0; frame < 600 && shownSeconds() != 1; ++frame)
        ASSERT_TRUE(runLines(_driver, {"wait 1"}));
    ASSERT_EQ(shownSeconds(), 1);
    ASSERT_TRUE(pressAndHold(_driver, "AdGauge"));
    ASSERT_TRUE(runLines(_driver, {"wait 120"}));
    ASSERT_TRUE(card() && card()->isStay()) << "the card waits for the finger past its last second";
    EXPECT_EQ(shownSeconds(), 1);
    ASSERT_TRUE(runLines(_driver, {"up", "until button AdvertClose 900", "tap AdvertClose", "wait 60"}));
    EXPECT_EQ(player()->getUserTreasureStampNum(), 2);
    EXPECT_TRUE(runLines(_driver, {"until button StageButton 600", "expect problems == 0"}));
}

TEST_F(StampCard, TheSeventhStampFillsTheCardWhichClosesBySelfAndOpensTheTreasureStage) {
    // Seven earned with only three shown: the card stamps only the last.
    playToHome([](MobileComSaveData& save) {
        for (int stamp = 0; stamp < 6; ++stamp)
            save.addUserTreasureStamp();
        save.setStampedTreasureStamp(3);
    });
    ASSERT_TRUE(runLines(_driver, {"until text \"Treasure Chart\" 300"}));
    ASSERT_TRUE(card());
    EXPECT_EQ(card()->getDisplayType(), Card::DisplayType::StatusText);
    EXPECT_TRUE(runLines(_driver, {"until text \"The chart is full: the Treasure Cove is open!\" 120", "wait 25",
                                   "expect buttons lacks OK", "expect buttons lacks Skip"}));
    EXPECT_TRUE(player()->isTreasureStageEnable());
    EXPECT_EQ(player()->getStampedTreasureStampNum(), 7);
    // About a second later it closes; the door and the opening words follow, and the board centres the treasure stage.
    ASSERT_TRUE(runLines(_driver, {"wait 120"}));
    EXPECT_TRUE(!card() || card()->isEnd());
    ASSERT_TRUE(runLines(_driver, {"until text \"The Treasure Cove is open!\" 600", "until button StageButton 1200"}));
    EXPECT_TRUE(player()->isTreasureOpenDirection());
    const auto panels = World::get().findComponents<HomeSelectStagePanelsUI>(true);
    ASSERT_FALSE(panels.empty());
    EXPECT_EQ(panels.back()->getSelectIndex(), 6);
}

// The full card closes by itself, as the offers that run out do, and says so as they do, over the whole time it
// stands: in every language, and in words that fit.
TEST(FullStampCard, SaysThatItClosesByItselfAndInHowManySecondsInEveryLanguage) {
    for (const char* language : ShippedLanguages) {
        SCOPED_TRACE(language);
        drive::Driver driver({.language = language});
        ASSERT_TRUE(playStage(driver, "Sango"));
        MobileComSaveData* save = AppSaveDataManager::GetMobileComSaveData();
        for (int stamp = 0; stamp < 6; ++stamp)
            save->addUserTreasureStamp();
        save->setStampedTreasureStamp(6);
        ASSERT_TRUE(runLines(driver, {"autoplay until result 20000", "until screen Home 3000"}));
        const auto card = [] {
            const auto found = World::get().findComponents<Card>(true);
            return found.empty() ? nullptr : found.back();
        };
        for (int frame = 0; frame < 600 && !(card() && card()->getState() == Card::State::InStampStatusText); ++frame)
            ASSERT_TRUE(runLines(driver, {"wait 1"}));
        ASSERT_TRUE(card() && card()->getState() == Card::State::InStampStatusText);
        const std::string full = localText(TextGameMobile::Mobile_TreasureStampCard_Status_Complete);
        float seconds = 0;
        std::vector<int> counted;
        while (card() && card()->getState() == Card::State::InStampStatusText && seconds < 10) {
            ASSERT_TRUE(showsExactly(driver, full));
            int left = 0;
            for (int shown = 1; shown <= 9 && left == 0; ++shown)
                left = showsExactly(driver, offerClosingWords(shown)) ? shown : 0;
            if (counted.empty() || counted.back() != left)
                counted.push_back(left);
            ASSERT_TRUE(runLines(driver, {"wait 1"}));
            seconds += FwGameTime::getUnscaledDeltaTime();
        }
        EXPECT_NEAR(seconds, Card::StampStatusFrames * FwGameTime::getUnscaledDeltaTime(), 0.1f) << "it keeps its time";
        EXPECT_EQ(counted, (std::vector<int>{2, 1})) << "counted down in whole seconds";
        EXPECT_TRUE(runLines(driver, {"expect problems == 0"}));
    }
}

TEST_F(StampCard, OpensFromTheTreasurePanelWithoutATimeLimitAndGivesTheBoardBack) {
    playToHome();
    ASSERT_TRUE(runLines(_driver, {"until button StageButton 900", "wait 30", "tap Down",
                                   "until text \"Treasure Chart\" 120", "until button Button 120"}));
    ASSERT_TRUE(card());
    EXPECT_EQ(card()->getDisplayType(), Card::DisplayType::AdButton);
    EXPECT_EQ(player()->getStampedTreasureStampNum(), 1) << "no stamp was waiting";
    ASSERT_TRUE(runLines(_driver, {"wait 600"}));
    EXPECT_TRUE(card()->isStay()) << "this card waits for the player";
    ASSERT_TRUE(runLines(_driver, {"tap Button", "until button StageButton 300", "wait 30"}));
    EXPECT_TRUE(board()->isStay());
    EXPECT_TRUE(AppHomeScreenUICtrlMessage::sendMsg_IsInputable());
    const auto panels = World::get().findComponents<HomeSelectStagePanelsUI>(true);
    EXPECT_EQ(panels.back()->getSelectIndex(), 6) << "the board comes back on the panel that opened the card";
    EXPECT_TRUE(!card() || card()->isEnd()) << "and the card does not open again at once";
}

// The back key closes the card wherever its way out stands, as its button does, and is the harbour's again once the
// card has gone: after a play (when the card wakes behind the curtain and the harbour takes the key as it lifts),
// behind its first tips, after an advert that failed or was watched, opened from the Treasure Cove, and full.
TEST(StampCardBackKey, ClosesTheCardInEveryStateOfTheOfferAndIsTheHarboursAgainAfter) {
    const struct {
        const char* name;
        std::function<void(MobileComSaveData&)> save;
        std::vector<std::string> toTheWayOut;
        bool isClosedByKey = true;  ///< A full card has no way out of its own, and stands its time.
    } cases[] = {
        {"after a play", {}, {"until button Skip 600"}},
        {"behind its first tips",
         [](MobileComSaveData&) { UISDDef::sd_resetHelp(HelpId::TipsMobile_021_ScreenO); },
         {"until button Close 600", "wait 30", "tap Close", "until button Skip 300"}},
        {"after a failed advert",
         {},
         {"until button AdGauge 600", "fail adverts on", "tap AdGauge", "until button Button1 120", "tap Button1",
          "fail adverts off", "until button Skip 300"}},
        {"after a watched advert",
         {},
         {"until button AdGauge 600", "tap AdGauge", "until button AdvertClose 900", "tap AdvertClose",
          "until button Skip 300"}},
        {"opened from the Treasure Cove",
         {},
         {"until button StageButton 900", "wait 30", "tap Down", "until text \"Treasure Chart\" 120",
          "until button Skip 300"}},
        {"full",
         [](MobileComSaveData& save) {
             for (int stamp = 0; stamp < 6; ++stamp)
                 save.addUserTreasureStamp();
             save.setStampedTreasureStamp(6);
         },
         {"until text \"The chart is full: the Treasure Cove is open!\" 600", "wait 20"},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        drive::Driver driver;
        ASSERT_EQ(drive::startInStage(driver.session(), "Sango"), "");
        ASSERT_TRUE(runLines(driver, {"until screen FishingArcade 3000"}));
        if (c.save)
            c.save(*AppSaveDataManager::GetMobileComSaveData());
        ASSERT_TRUE(runLines(driver, {"autoplay until result 20000", "until screen Home 3000"}));
        ASSERT_TRUE(runLines(driver, c.toTheWayOut));
        const auto card = [] {
            const auto found = World::get().findComponents<Card>(true);
            return found.empty() ? nullptr : found.back();
        };
        ASSERT_TRUE(card() && card()->isStay());
        ASSERT_TRUE(runLines(driver, {"back", "wait 2"}));
        if (c.isClosedByKey)
            EXPECT_TRUE(!card() || card()->getState() == Card::State::Out || card()->isEnd()) << "the key closes it";
        else
            EXPECT_EQ(card()->getState(), Card::State::InStampStatusText) << "the key leaves a full card standing";
        ASSERT_TRUE(runLines(driver, {"until button StageButton 900", "wait 30", "back"}));
        EXPECT_TRUE(runLines(driver, {"until text \"Leave the harbour?\" 60", "expect problems == 0"}))
            << "the key is the harbour's again";
    }
}

TEST_F(StampCard, AMonsterCaughtSinceTheLastVisitIsRevealedBeforeTheCard) {
    playToHome([](MobileComSaveData& save) { save.setUserMonster(true, Monsters::Sango); });
    ASSERT_TRUE(runLines(_driver, {"until text \"Monster Collection\" 300"}));
    EXPECT_TRUE(player()->getCollectedMonster(Monsters::Sango));
    EXPECT_FALSE(card()) << "the card waits for the collection";
    ASSERT_TRUE(runLines(
        _driver, {"until button Button1 900", "tap Button1", "until button Close 300", "tap Close",
                  "until text \"Treasure Chart\" 300", "until button StageButton 900", "expect problems == 0"}));
}

}  // namespace
}  // namespace tide
