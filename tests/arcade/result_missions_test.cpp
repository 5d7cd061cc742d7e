#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "arcade/result/result_ui.h"
#include "arcade/result/result_windows.h"
#include "drive/driver.h"
#include "drive/sight.h"
#include "drive/stage_start.h"
#include "engine/core/problems.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "framework/media/text/fw_text_ui_base.h"
#include "player_data/missions/ingame_mission_manager.h"
#include "player_data/save/app_save_data_manager.h"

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

// The result writes all its missions in one size of letter, whatever their length: a long one ("Catch 1 Gold Monster
// fish") takes two lines, or shrinks, and then the others shrink with it. None is squeezed narrower than the rest, and
// none spills out of its row, in any language.
TEST(ResultMissions, AreAllWrittenInOneSizeOfLetterAndFitTheirRows) {
    for (const char* language : {"en", "ja", "ko", "zh-Hans", "zh-Hant"}) {
        SCOPED_TRACE(language);
        drive::Driver driver(HeadlessOptions{.language = language});
        ASSERT_EQ(drive::startInStage(driver.session(), "Sango"), "");
        ASSERT_TRUE(driver.run("until screen FishingArcade")["ok"].asBool());
        // The gold monster's turn came: its mission, the longest of the reef's, joins the list.
        IngameMissionManager& missions = *AppSaveDataManager::getIngameMissionManager();
        missions.settingMonsterMissionLineup(ArcadeStageId::Sango, true);
        missions.setOpenMonsterMission(true);
        // The play runs out untouched; only its help pages are read.
        ASSERT_TRUE(driver.session().waitUntil(
            [&] {
                for (const char* button : {"Close", "Next"}) {
                    if (drive::findButton(button))
                        driver.run(std::string("tap ") + button);
                }
                const Ref<ResultUI> result = World::get().findComponent<ResultUI>();
                return result && result->isStay();
            },
            20000));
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
            driver.run("shot /tmp/tidecast-result-missions.png");
    }
}

}  // namespace
}  // namespace tide
