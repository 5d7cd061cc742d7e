#include "player_data/rules/gold_monster.h"
#include "data/tables/fish/fish_tables.h"
#include "data/tables/home/shop_tables.h"
#include "data/tables/home/stage_tables.h"
#include "data/tables/play/arcade_stage_tables.h"
#include "data/tables/play/monster_mission_tables.h"
#include "support/player_data_test.h"

namespace tide {
namespace {

using enum ArcadeStageId;

class GoldMonsterDraw : public PlayerDataTest {
protected:
    /// The reef brings its monster and its gold monster; the Blue Hole's gold monster comes with a level not bought.
    static void stockTheSeas(int firstThreshold, int laterThreshold) {
        fill<DataTableArcadeStagePattern>(R"({"id": "Sango"}, {"id": "Bluehole"})");
        fill<DataTableFish>(R"({"id": "shrk00", "class_id": "MONSTER"}, {"id": "shrk50", "class_id": "GOLD_MONSTER"},
                               {"id": "anko53", "class_id": "GOLD_MONSTER"})");
        fill<DataTableArcadeStageFishEntry>(R"(
            {"stage_pattern_id": "Sango", "fish_id": "shrk00"}, {"stage_pattern_id": "Sango", "fish_id": "shrk50"},
            {"stage_pattern_id": "Bluehole", "fish_id": "anko53"})");
        fill<DataTableShopStageLevelFish>(R"({"stage_level_id": "Bluehole02", "fish_id": "anko53"})");
        fill<DataTableStageInfo>(R"({"id": "Sango", "save_index": 0}, {"id": "Bluehole", "save_index": 1})");
        DataTableMonsterMissionStageInfo::slot().remove();
        fill<DataTableMonsterMissionStageInfo>(fmt::format(
            R"({{"id": "Sango", "gold_monster_succession": {1}, "gold_monster_succession_max_stage_level": {0}}},
               {{"id": "Bluehole", "gold_monster_succession": 99, "gold_monster_succession_max_stage_level": 99}})",
            firstThreshold, laterThreshold));
    }
};

// A stage's first draw takes the first threshold and notes it in the save; every later one, also after a relaunch on
// the stored save, takes the other. A threshold of 99 always brings the gold monster, and -1 never does.
TEST_F(GoldMonsterDraw, TheFirstDrawOfAStageHasItsOwnOddsOnceAndForAll) {
    const struct {
        int first, later;
        bool firstDraw, laterDraw;
    } cases[] = {{99, -1, true, false}, {-1, 99, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "first " << c.first << ", later " << c.later);
        stockTheSeas(c.first, c.later);
        EXPECT_FALSE(player().isPlayStageLevelMaxFlagIndex(Sango));
        EXPECT_EQ(CalcGoldMonsterAppear(Sango), c.firstDraw);
        EXPECT_TRUE(player().isPlayStageLevelMaxFlagIndex(Sango));
        for (int play = 0; play < 3; ++play)
            EXPECT_EQ(CalcGoldMonsterAppear(Sango), c.laterDraw) << "play " << play + 2;

        acceptSave();
        Manager::trySave();
        relaunch();
        stockTheSeas(c.first, c.later);
        EXPECT_EQ(CalcGoldMonsterAppear(Sango), c.laterDraw) << "after a relaunch";
        // The next case starts from a new player.
        player().playStageLevelMaxFlag(Sango, false);
    }
}

// A stage whose gold monster the player has not opened never brings it, whatever its row says, and keeps its first
// draw for later.
TEST_F(GoldMonsterDraw, NeverComesBeforeItsFishIsOpen) {
    stockTheSeas(99, 99);
    EXPECT_FALSE(CalcGoldMonsterAppear(Bluehole));
    EXPECT_FALSE(player().isPlayStageLevelMaxFlagIndex(Bluehole));
}

}  // namespace
}  // namespace tide
