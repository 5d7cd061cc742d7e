#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "arcade/result/result_ui.h"
#include "arcade/result/result_windows.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_mobile.h"
#include "drive/driver.h"
#include "drive/sight.h"
#include "engine/core/problems.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "framework/media/text/fw_text_ui_base.h"
#include "player_data/missions/ingame_mission_manager.h"
#include "player_data/save/app_save_data_manager.h"
#include "support/driver_lines.h"
#include "support/screen_place.h"
#include "ui/overlays/cmn_tap_screen_ui.h"

namespace tide {
namespace {

/// The words of the missions on the result, as cleared and as not, row by row.
std::vector<const FwTextUIBase*> missionWords() {
    std::vector<const FwTextUIBase*> words;
    const Ref<ResultMissionWindowUI> list = World::get().findComponent<ResultMissionWindowUI>();
    if (!list)
        return words;
    for (const Ref<ResultMissionContentUI>& row :
         list->getSceneObject()->getComponentsInChildren<ResultMissionContentUI>(true)) {
        for (const Ref<FwTextUIBase>& text : row->getSceneObject()->getComponentsInChildren<FwTextUIBase>(true)) {
            if (text->getSceneObject()->getObjectName() == "Words" && !text->getText().empty())
                words.push_back(text.get());
        }
    }
    return words;
}

/// A play of the reef whose monster mission has joined the list, as when the gold monster's turn came.
void startReefPlayWithItsMonsterMission(drive::Driver& driver) {
    ASSERT_TRUE(playStage(driver, "Sango"));
    IngameMissionManager& missions = *AppSaveDataManager::getIngameMissionManager();
    missions.settingMonsterMissionLineup(ArcadeStageId::Sango, true);
    missions.setOpenMonsterMission(true);
}

/// Reads on through the help pages that the play opens, as a player taps them away.
void readHelpPages(drive::Driver& driver) {
    for (const char* button : {"Close", "Next"}) {
        if (drive::findButton(button))
            driver.run(std::string("tap ") + button);
    }
}

/// Lets the play run out untouched, its help pages read, until the result stands waiting for a tap.
bool runsOutToTheResult(drive::Driver& driver) {
    return driver.session().waitUntil(
        [&] {
            readHelpPages(driver);
            const Ref<ResultUI> result = World::get().findComponent<ResultUI>();
            return result && result->isStay();
        },
        20000);
}

// The result writes all its missions in one size of letter, whatever their length: a long one ("Catch 1 Gold Monster
// fish") takes two lines, or shrinks, and then the others shrink with it. None is squeezed narrower than the rest, and
// none spills out of its row, in any language.
TEST(ResultMissions, AreAllWrittenInOneSizeOfLetterAndFitTheirRows) {
    for (const char* language : ShippedLanguages) {
        SCOPED_TRACE(language);
        drive::Driver driver(HeadlessOptions{.language = language});
        // The gold monster's mission, the longest of the reef's, is in the list.
        ASSERT_NO_FATAL_FAILURE(startReefPlayWithItsMonsterMission(driver));
        // The play runs out untouched; only its help pages are read.
        ASSERT_TRUE(runsOutToTheResult(driver));
        const std::vector<const FwTextUIBase*> words = missionWords();
        ASSERT_EQ(words.size(), 6u) << "three missions, each as cleared and as not";
        for (const FwTextUIBase* text : words) {
            const Text& letters = text->getTextComponent();
            EXPECT_FLOAT_EQ(letters.getLayout().fontSize, words.front()->getTextComponent().getLayout().fontSize)
                << text->getText();
            EXPECT_FALSE(letters.getLayout().overflows) << text->getText();
            EXPECT_FLOAT_EQ(text->getLocalScale().x, 1) << text->getText() << " is squeezed";
        }
        EXPECT_THAT(Problems::all(), testing::IsEmpty());
        if (std::string_view(language) == "en")
            EXPECT_TRUE(driver.run("shot " + (testing::TempDir() + "result-missions.png"))["ok"].asBool());
    }
}

// The monster mission's caption comes with its row, the last of the list, and never stands alone over an empty place
// while the rows above it come in one by one.
TEST(ResultMissions, TheMonsterMissionsCaptionComesWithItsRow) {
    drive::Driver driver;
    ASSERT_NO_FATAL_FAILURE(startReefPlayWithItsMonsterMission(driver));
    const std::string caption = localText(TextGameMobile::Mobile_Result_MonsterMissionCaption);
    std::vector<std::string> lastRow;  ///< Its words as cleared and as not: the row shows one or the other.
    int framesWithCaption = 0, framesAlone = 0;
    ASSERT_TRUE(driver.session().waitUntil(
        [&] {
            readHelpPages(driver);
            const Ref<ResultMissionWindowUI> list = World::get().findComponent<ResultMissionWindowUI>();
            if (list && lastRow.empty()) {
                const auto rows = list->getSceneObject()->getComponentsInChildren<ResultMissionContentUI>(true);
                if (rows.size() == 3) {
                    for (const Ref<FwTextUIBase>& text :
                         rows[2]->getSceneObject()->getComponentsInChildren<FwTextUIBase>(true)) {
                        if (text->getSceneObject()->getObjectName() == "Words" && !text->getText().empty())
                            lastRow.push_back(text->getText());
                    }
                }
            }
            // On the result only: the play's own call "Monster mission!" says the same words.
            const std::vector<std::string> seen = drive::seeTexts();
            const auto isSeen = [&](const std::string& words) { return std::ranges::find(seen, words) != seen.end(); };
            if (list && isSeen(caption)) {
                ++framesWithCaption;
                if (std::ranges::none_of(lastRow, isSeen))
                    ++framesAlone;
            }
            const Ref<ResultUI> result = World::get().findComponent<ResultUI>();
            return result && result->isStay();
        },
        20000));
    EXPECT_FALSE(lastRow.empty()) << "the list has its monster mission";
    EXPECT_GT(framesWithCaption, 0) << "the caption is seen";
    EXPECT_EQ(framesAlone, 0) << "in " << framesWithCaption << " frames with the caption";
}

// "Tap to go on" stands on the foot of the score's board at every shape, as at 16:9: in a taller window the boards
// keep to the middle, and the prompt, kept at the window's foot, stood far below them.
TEST(ResultShapes, TheTapPromptStandsOnTheScoresBoardAtEveryShape) {
    for (const auto& [width, height] : {std::pair(1280, 720), std::pair(960, 720), std::pair(900, 860)}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        drive::Driver driver(HeadlessOptions{.width = width, .height = height});
        ASSERT_TRUE(playStage(driver, "Sango"));
        ASSERT_TRUE(runsOutToTheResult(driver));
        const Ref<CmnTapScreenUI> tap = World::get().findComponent<CmnTapScreenUI>();
        const Ref<ResultScoreRankUI> board = World::get().findComponent<ResultScoreRankUI>();
        ASSERT_TRUE(tap && board);
        const Ref<SceneObject> words = tap->getSceneObject()->findChildRecursion("Words");
        ASSERT_TRUE(words);
        const Rect prompt = screenPlaceOf(*words);
        const Rect score = screenPlaceOf(*board->getSceneObject());
        EXPECT_TRUE(inside(prompt, score)) << "the prompt at " << prompt.y << " to " << prompt.max().y
                                           << ", the board at " << score.y << " to " << score.max().y;
    }
}

}  // namespace
}  // namespace tide
