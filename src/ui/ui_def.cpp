#include "ui/ui_def.h"

#include "data/tables/fish/fish_class_tables.h"
#include "data/tables/fish/fish_tables.h"
#include "data/tables/play/arcade_stage_tables.h"
#include "data/text/data_table_text_manager.h"
#include "data/text/labels/text_game_arcade.h"
#include "data/text/labels/text_game_system.h"
#include "data/text/labels/text_game_title.h"
#include "player_data/rules/app_arcade_element.h"

namespace tide::UIDef {
namespace {

using enum TextGameArcade;

const DataRecordArcadeStageFishingSheet* sheetOf(StagePatternId stagePatternId) {
    return DataTableArcadeStageFishingSheet::find(getArcadeFishingSheetId(stagePatternId));
}

}  // namespace

int calcDigitCount(int num) {
    return num < 10 ? 1 : 1 + calcDigitCount(num / 10);
}

std::string convEmNumber(int num) {
    if (num < 0)
        return "不正な数";
    return (num < 10 ? "" : convEmNumber(num / 10)) + localText(offsetId(TextGameSystem::Sys_EmNumber_0, num % 10));
}

std::string getOptionMenuName(OptionMenuType type) {
    return localText(offsetId(TextGameTitle::Title_Setting, toUnderlying(type)));
}

std::string getOptionSettingName(OptionSettingType type) {
    return localText(offsetId(TextGameSystem::Sys_Musics, toUnderlying(type)));
}

int getOptionSettingDefaultValue(OptionSettingType type) {
    constexpr std::array OPTION_DEFALT_VALUES{70, 70, 70, 0};
    return OPTION_DEFALT_VALUES.at(toIndex(type));
}

std::string getScreenTitleNames(ScreenTitleType type) {
    constexpr std::array Titles{Arc_ArcadeMode,  Arc_MedalRoulette, Arc_Mission,
                                Arc_CardPackBuy, Arc_CardAlbum,     Arc_FishBook};
    return localText(Titles.at(toIndex(type)));
}

std::string getArcadeMenuExplanation(ArcadeMenuType type) {
    return localText(type == ArcadeMenuType::CardPackShop ? Arc_CardPackBuy_Explanation_001
                                                          : offsetId(Arc_GamePlay_Explanation, toUnderlying(type)));
}

std::string getMachineDevContentName(MachineDevContentType type) {
    constexpr std::array Names{Arc_MachineDev, Arc_GradeUpDev, Arc_SpecialDev};
    return localText(Names.at(toIndex(type)));
}

std::string getArcadeFishingNoticeText(ArcadeFishingNoticeType type) {
    constexpr std::array Notices{Arc_StageMissionClearNotice, Arc_MedalRouletteOkNotice, Arc_CardPackBuyOkNotice,
                                 Arc_MachineDev_OK};
    return localText(Notices.at(toIndex(type)));
}

CardPackType convCardPackIdToCardPackType(uint32_t cardPackId) {
    constexpr uint32_t FirstCardPack = 0xC000000;
    const uint32_t index = cardPackId - FirstCardPack;
    return index < toIndex(CardPackType::Count) ? static_cast<CardPackType>(index) : CardPackType::Invalid;
}

CardRarity convCardRankToCardRarity(CardRank rank) {
    return rank >= CardRank::Legend  ? CardRarity::SRare
           : rank >= CardRank::Great ? CardRarity::Rare
                                     : CardRarity::Normal;
}

bool isSuperRareCard(CardRank rank) {
    return convCardRankToCardRarity(rank) == CardRarity::SRare;
}

float getFishStorageStayTime(FishClassId fishClassId, GettingMode mode) {
    const auto* fishClass = DataTableFishClass::find(fishClassId);
    return fishClass && mode == GettingMode::Arcade ? fishClass->strage_arcade_time : INVALID_STRAGE_TIME;
}

FishId convFishLabelToFishId(std::string_view fishLabel) {
    const auto* fish = DataTableFish::findRecord(&DataRecordFish::label, fishLabel);
    return fish ? fish->id : FishId::Invalid;
}

const DataRecordArcadeStage* getArcadeStageDataByStageId(ArcadeStageId stageId) {
    return DataTableArcadeStage::find(stageId);
}

const DataRecordArcadeStage* getArcadeStageDataByStagePatternId(StagePatternId stagePatternId) {
    constexpr uint32_t PatternBits = 0xFF;
    return getArcadeStageDataByStageId(ArcadeStageId{toUnderlying(stagePatternId) & ~PatternBits});
}

uint32_t getArcadeFishingSheetId(StagePatternId stagePatternId) {
    const auto* pattern = DataTableArcadeStagePattern::find(stagePatternId);
    return pattern ? pattern->fishing_sheet_id : ~uint32_t{0};
}

std::string getArcadeFishStageLabelByStagePatternId(StagePatternId stagePatternId) {
    const auto* sheet = sheetOf(stagePatternId);
    return sheet ? sheet->fish_stage_label : "";
}

std::string getArcadeFishingSheetLabelByStagePatternId(StagePatternId stagePatternId) {
    const auto* sheet = sheetOf(stagePatternId);
    return sheet ? sheet->fishing_sheet_label : "";
}

std::string getArcadeFishStageLabelByStageId(ArcadeStageId stageId) {
    const auto* stage = getArcadeStageDataByStageId(stageId);
    return stage ? stage->fish_stage_label : "";
}

bool isArcadeLumottoStage(ArcadeStageId stageId) {
    return AppArcadeElement::isLumottoArcadeStage(stageId);
}

}  // namespace tide::UIDef
