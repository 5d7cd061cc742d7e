/*
 * Checks lookups that turn enum values and ids into what the interface shows: screen titles in the
 * current language, card rarities and pack types. The titles need loaded text tables, so their
 * fixture starts the loading services and goes through a full change of language; the card rules
 * are plain functions tested without it. The language and the text dictionary are global, so each
 * switch affects every later lookup.
 */
#include <gmock/gmock.h>

#include "data/catalogue.h"
#include "data/text/data_table_text_manager.h"
#include "framework/data/fw_data_table_loader.h"
#include "framework/media/archive/fw_mw_bind_request.h"
#include "framework/media/assets/fw_aas_manager.h"
#include "framework/system/fw_lang.h"
#include "support/script_test.h"
#include "ui/ui_def.h"

namespace tide {
namespace {

class UIDefTexts : public ScriptTest {
protected:
    UIDefTexts() {
        spawn<FwMwBindRequestUpdater>();
        spawn<FwAASManager>();
        spawn<FwDataTableLoader>();
        runFrames(kEnoughFrames);
        switchTo(FwLang::Lang::AmericanEnglish);
    }

    /// As a change of language does: the texts of the new one are loaded and set up.
    void switchTo(FwLang::Lang language) {
        // The order matters: the language is set before the tables load, frames run so that
        // loading can finish, and only then is the dictionary emptied and filled from the new
        // tables. Filled earlier, it could still hold the texts of the old language.
        FwLang::setCurrentLang(language);
        DataTableCatalogue::loadAllData();
        DataTableCatalogue::reloadLocalisedData();
        runFrames(kEnoughFrames);
        DataTableTextManager::clearTextDict();
        DataTableTextManager::setupTextDict();
    }

    static constexpr int kEnoughFrames = 20;
};

TEST_F(UIDefTexts, ScreenTitlesFollowAChangeOfLanguage) {
    using enum UIDef::ScreenTitleType;
    EXPECT_EQ(UIDef::getScreenTitleNames(Roulette), "Medal Roulette");
    // English comes last as well as first, which shows that the way back works and leaves the
    // language that the Fish Book check after the loop expects.
    const std::pair<FwLang::Lang, const char*> cases[] = {{FwLang::Lang::Japanese, "メダルルーレット"},
                                                          {FwLang::Lang::Korean, "메달 룰렛"},
                                                          {FwLang::Lang::AmericanEnglish, "Medal Roulette"}};
    for (const auto& [language, title] : cases) {
        switchTo(language);
        EXPECT_EQ(UIDef::getScreenTitleNames(Roulette), title) << int(language);
    }
    EXPECT_EQ(UIDef::getScreenTitleNames(FishBook), "Fish Book");
}

TEST(UIDef, CardsTakeTheRarityOfTheirRankAndPacksTheirTypeFromTheirId) {
    using UIDef::CardRank, UIDef::CardRarity, UIDef::CardPackType;
    const std::pair<CardRank, CardRarity> rarities[] = {{CardRank::Gold, CardRarity::Normal},
                                                        {CardRank::Great, CardRarity::Rare},
                                                        {CardRank::GMonster, CardRarity::Rare},
                                                        {CardRank::Maboroshi, CardRarity::SRare}};
    for (const auto& [rank, rarity] : rarities)
        EXPECT_EQ(UIDef::convCardRankToCardRarity(rank), rarity) << int(rank);
    // The ids test both edges of the range: 0xC000000 and 0xC000013 are its first and last, twenty
    // ids in all, while 0xBFFFFFF and 0xC000014 lie one step outside and must give Invalid.
    const std::pair<uint32_t, CardPackType> packs[] = {{0xC000000, CardPackType::Sango},
                                                       {0xC00000B, CardPackType::Lumotto},
                                                       {0xC000013, CardPackType::Crystal},
                                                       {0xC000014, CardPackType::Invalid},
                                                       {0xBFFFFFF, CardPackType::Invalid}};
    for (const auto& [id, type] : packs)
        EXPECT_EQ(UIDef::convCardPackIdToCardPackType(id), type) << std::hex << id;
}

}  // namespace
}  // namespace tide
