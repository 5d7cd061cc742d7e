/*
 * Answers the screens' small questions from two sources: the constant arrays of the header,
 * indexed by enumeration, and the data tables, searched by id. Array lookups go through at(),
 * which throws for a value past the end such as Count, while table lookups return a fallback when
 * the row is missing. Only the screen titles are cached, in one global record that is checked
 * against the current language at each request.
 */
#include "ui/ui_def.h"

#include "data/tables/fish/fish_class_tables.h"
#include "data/tables/fish/fish_tables.h"
#include "data/tables/play/arcade_stage_tables.h"
#include "data/text/data_table_text_manager.h"
#include "engine/core/global.h"
#include "framework/system/fw_lang.h"
#include "player_data/rules/app_arcade_element.h"

namespace tide::UIDef {
namespace {

using enum TextGameArcade;

/// The screen titles, and the language that they are in.
struct ScreenTitleNames {
    // Empty until the titles are first made, so the first comparison with any language fails and
    // fills them.
    std::optional<FwLang::Lang> lang;
    std::array<std::string, toIndex(ScreenTitleType::Count)> names;
};

// The sheet of a pattern takes two steps: the pattern's row gives the sheet id, and that id finds
// the sheet's row.
const DataRecordArcadeStageFishingSheet* sheetOf(StagePatternId stagePatternId) {
    return DataTableArcadeStageFishingSheet::find(getArcadeFishingSheetId(stagePatternId));
}

}  // namespace

int calcDigitCount(int num) {
    // Drops one digit at each call: 305 goes to 30 and then 3, which makes 3. Negative numbers
    // count as 1.
    return num < 10 ? 1 : 1 + calcDigitCount(num / 10);
}

std::string convEmNumber(int num) {
    if (num < 0)
        return "不正な数";
    // The higher digits are written first by the recursion: 42 gives the text for 4, then the one
    // for 2. The ten digit texts must have consecutive ids, starting from zero's.
    return (num < 10 ? "" : convEmNumber(num / 10)) + localText(offsetId(TextGameSystem::Sys_EmNumber_0, num % 10));
}

std::string getDataBaseText(uint32_t textID) {
    return localText(textID);
}

std::string getOptionMenuName(OptionMenuType type) {
    return localText(OPTION_MENU_NAME_TEXT_IDS.at(toIndex(type)));
}

std::string getOptionSettingName(OptionSettingType type) {
    return localText(OPTION_SETTING_NAME_TEXT_IDS.at(toIndex(type)));
}

int getOptionSettingDefaultValue(OptionSettingType type) {
    return OPTION_DEFALT_VALUES.at(toIndex(type));
}

void initScreenTitleNames() {
    ScreenTitleNames& titles = global<ScreenTitleNames>();
    const FwLang::Lang lang = FwLang::getCurrentLang();
    if (titles.lang == lang)
        return;
    titles.lang = lang;
    // The loop runs over the names, so SCREEN_TITLE_TEXT_IDS needs an entry for each title type,
    // in the same order.
    for (size_t i = 0; i < titles.names.size(); ++i)
        titles.names[i] = localText(SCREEN_TITLE_TEXT_IDS[i]);
}

std::string getScreenTitleNames(ScreenTitleType type) {
    // Checked on every call, so a change of language shows at the next request without anyone
    // having to announce it.
    initScreenTitleNames();
    return global<ScreenTitleNames>().names.at(toIndex(type));
}

std::string getArcadeMenuExplanation(ArcadeMenuType type) {
    // The shop's own explanation was written later, and sits apart from the others.
    return localText(type == ArcadeMenuType::CardPackShop ? Arc_CardPackBuy_Explanation_001
                                                          : ARCADE_MENU_EXPLANATION_TEXT_IDS.at(toIndex(type)));
}

std::string getMachineDevContentName(MachineDevContentType type) {
    return localText(MACHINEDEV_CONTENT_TEXT_ID.at(toIndex(type)));
}

std::string getArcadeFishingNoticeText(ArcadeFishingNoticeType type) {
    return localText(ARCADE_FISHING_NOTICE_TEXT_IDS.at(toIndex(type)));
}

CardPackType convCardPackIdToCardPackType(uint32_t cardPackId) {
    // An id below the first pack wraps to a huge unsigned value, so the single comparison below
    // rejects both ends. 0xC000002 gives 2, which is Ruins.
    const uint32_t index = cardPackId - FIRST_CARD_PACK_ID;
    return index < toIndex(CardPackType::Count) ? static_cast<CardPackType>(index) : CardPackType::Invalid;
}

CardRarity convCardRankToCardRarity(CardRank rank) {
    return RARITYS.at(toIndex(rank));
}

bool isSuperRareCard(CardRank rank) {
    // True for the last three ranks: Legend, GLegend and Maboroshi.
    return convCardRankToCardRarity(rank) == CardRarity::SRare;
}

float getFishStorageStayTime(FishClassId fishClassId, GettingMode mode) {
    const auto* fishClass = DataTableFishClass::find(fishClassId);
    // An unknown class, or a mode other than Arcade, gets the fallback of 20 seconds.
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
    // A pattern id is its stage's id with the pattern in the low byte, so clearing that byte gives
    // the stage: 0x1203 belongs to 0x1200.
    return getArcadeStageDataByStageId(ArcadeStageId{toUnderlying(stagePatternId) & ~PatternBits});
}

uint32_t getArcadeFishingSheetId(StagePatternId stagePatternId) {
    const auto* pattern = DataTableArcadeStagePattern::find(stagePatternId);
    // All bits set stands for no sheet; zero is not used for that.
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

std::string getArcadeFishingSheetLabelByStageId(ArcadeStageId /*stageId*/) {
    return "";
}

bool isArcadeLumottoStage(ArcadeStageId stageId) {
    return AppArcadeElement::isLumottoArcadeStage(stageId);
}

}  // namespace tide::UIDef
