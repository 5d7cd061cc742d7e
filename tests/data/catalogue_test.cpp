#include "data/catalogue.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "data/tables/play/arcade_tips_tables.h"
#include "data/tables/system/ruby_tables.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_system.h"
#include "framework/data/fw_data_table_loader.h"
#include "framework/media/archive/fw_mw_bind_request.h"
#include "framework/media/assets/fw_aas_manager.h"
#include "framework/system/fw_lang.h"
#include "support/script_test.h"

namespace tide {
namespace {

/// Loads the game's own baked tables, the way the start-up does.
class CatalogueTest : public ScriptTest {
protected:
    CatalogueTest() {
        spawn<FwMwBindRequestUpdater>();
        spawn<FwAASManager>();
        _loader = spawn<FwDataTableLoader>();
        runFrames(kEnoughFrames);
        FwLang::setCurrentLang(FwLang::Lang::AmericanEnglish);
        DataTableCatalogue::loadAllData();
    }
    ~CatalogueTest() override { EXPECT_THAT(Problems::take(), testing::IsEmpty()); }

    static constexpr int kEnoughFrames = 20;

    Ref<FwDataTableLoader> _loader;
};

TEST_F(CatalogueTest, LoadsEveryTableButRubyOnceAndLetsThePackGo) {
    EXPECT_FALSE(DataTableCatalogue::isStartUpDataLoaded());
    runFrames(kEnoughFrames);

    EXPECT_TRUE(DataTableCatalogue::isStartUpDataLoaded());
    const auto tables = DataTableCatalogue::allTables();
    EXPECT_EQ(tables.size(), 137u);
    for (const FwDataTableBase* table : tables)
        EXPECT_EQ(table->isLoaded(), table != &DataTableRuby::slot()) << table->key();
    EXPECT_EQ(_loader->getAssetRequest(), nullptr);

    DataTableCatalogue::loadAllData();
    EXPECT_TRUE(_loader->isLoadFinish());
}

TEST_F(CatalogueTest, ShowsTheOldTextsUntilThoseOfTheNewLanguageAreSetUp) {
    using enum FwLang::Lang;
    runFrames(kEnoughFrames);
    DataTableTextManager::setupTextDict();

    const std::pair<FwLang::Lang, const char*> cases[] = {{Japanese, "キャンセル"},
                                                          {SimplifiedChinese, "取消"},
                                                          {Korean, "취소"},
                                                          {TraditionalChinese, "取消"},
                                                          {French, "Cancel"}};
    for (const auto& [language, cancel] : cases) {
        const std::string before = localText("Sys_Cancel");
        const DataRecordArcadeTips* heldRow = DataTableArcadeTips::getFirstRecord();
        FwLang::setCurrentLang(language);
        DataTableCatalogue::reloadLocalisedData();
        EXPECT_FALSE(DataTableCatalogue::isTextLoaded());
        runFrames(kEnoughFrames);
        ASSERT_TRUE(DataTableCatalogue::isTextLoaded());
        EXPECT_EQ(heldRow->label, "Basic_RodSelect");

        DataTableTextManager::setupTextDict();
        EXPECT_EQ(localText("Sys_Cancel"), before);
        DataTableTextManager::clearTextDict();
        DataTableTextManager::setupTextDict();
        EXPECT_EQ(localText("Sys_Cancel"), cancel);
        EXPECT_EQ(localText(TextGameSystem::Sys_Cancel), cancel);
    }
}

// The monster that comes in gold goes by one name wherever a player reads it: the alerts and the seat's board, the
// lesson and its tip, the medal list, the fish classes, the book's rewards, the collection and the missions.
TEST_F(CatalogueTest, TheGoldMonsterGoesByOneNameInEnglish) {
    runFrames(kEnoughFrames);
    DataTableTextManager::setupTextDict();
    for (const char* label :
         {"Ui_HudGoldMonsterComing", "Ui_Alert_MonsterGold", "Ui_Alert_GoldMonster", "Mobile_FishMedalList_GoldMonster",
          "Mobile_FishingLesson_Caption_017", "TipsMobile_017_00_ScreenO", "Ui_TipsMobile_017_01",
          "FishClass_Goldmons_001", "Mobile_FishBook_BonusPopup_ClassGoldMonster", "Ui_MonsterCollectGold",
          "ArcMission_Name_FishClassGoldMonster"}) {
        std::string text = localText(label);
        std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
        EXPECT_THAT(text, testing::HasSubstr("gold monster")) << label;
        EXPECT_THAT(text, testing::Not(testing::HasSubstr("golden"))) << label;
    }
}

// In Japanese too each thing goes by one name wherever a player reads it: the plain class of fish in the play's
// medal list, the book's pages and rewards and the missions; the shop on its tab and title, in the lessons list, on
// the stage board, in the book, in the helps and in the guides' words; the wheel and the fish book on their tabs'
// titles and in the lessons list.
TEST_F(CatalogueTest, TheFishClassesAndTheHarbourPlacesGoByOneNameInJapanese) {
    runFrames(kEnoughFrames);
    FwLang::setCurrentLang(FwLang::Lang::Japanese);
    DataTableCatalogue::reloadLocalisedData();
    runFrames(kEnoughFrames);
    ASSERT_TRUE(DataTableCatalogue::isTextLoaded());
    DataTableTextManager::setupTextDict();
    const struct {
        const char* name;
        const char* otherName;
        std::vector<const char*> labels;
    } things[] = {
        {"ノーマル",
         "ふつう",
         {"FishClass_Normal_001", "Mobile_FishMedalList_Normal", "Mobile_FishBook_BonusPopup_ClassNormal",
          "ArcMission_Name_FishClassNormal"}},
        {"ショップ",
         "具屋",
         {"Mobile_HomeScreenTitle_Shop", "Ui_HomeTab_Shop", "Mobile_FishingLesson_Caption_012",
          "Mobile_SelectStage_StageButton_BuyShop", "Mobile_Book_FishName_NotBuy", "TipsMobile_005_02_ScreenO",
          "TipsMobile_012_00_ScreenO", "Phase7_2_1", "Phase7_2_3"}},
        {"ラッキールーレット", "ホイール", {"Mobile_HomeScreenTitle_Roulette", "Mobile_FishingLesson_Caption_011"}},
        {"さかな図鑑",
         "魚図鑑",
         {"Mobile_HomeScreenTitle_Book", "Arc_FishBook", "Mobile_FishingLesson_Caption_014", "Ui_FishBookTitle"}},
    };
    for (const auto& thing : things) {
        for (const char* label : thing.labels) {
            const std::string text = localText(label);
            EXPECT_THAT(text, testing::HasSubstr(thing.name)) << label;
            EXPECT_THAT(text, testing::Not(testing::HasSubstr(thing.otherName))) << label;
        }
    }
}

TEST(Catalogue, LoadsAtOnceAroundTablesThatAreAlreadyFilled) {
    DataTableArcadeTips::slot().initFromJson(R"({"records": [{"id": "Basic_Reel"}]})");
    DataTableCatalogue::loadNow();

    EXPECT_EQ(DataTableArcadeTips::requireFirst().id, ArcadeTipsId::Basic_Reel);
    EXPECT_EQ(localText(TextGameSystem::Sys_Yes), "Yes");
}

}  // namespace
}  // namespace tide
