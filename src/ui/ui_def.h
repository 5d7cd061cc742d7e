#pragma once

#include <array>
#include <string>

#include "data/ids/fish_class_ids.h"
#include "data/ids/fish_id.h"
#include "data/ids/stage_ids.h"
#include "data/screen_enums.h"
#include "data/text/labels/text_game_arcade.h"
#include "data/text/labels/text_game_system.h"
#include "data/text/labels/text_game_title.h"
#include "framework/script/fw_script_def.h"
#include "messages/hud/notice_messages.h"

namespace tide {

struct DataRecordArcadeStage;

/// The values and small look-ups that every screen shares.
namespace UIDef {

inline constexpr float UI_FAR_POSITION = 81000.0078125f;
/// Seconds before a held direction first repeats, and between repeats.
inline constexpr float REPEAT_SELECT_TIME = 0.5f;
inline constexpr float REPEAT_CHAIN_SELECT_TIME = 0.1f;
inline constexpr float INVALID_STRAGE_TIME = 20;
inline constexpr int MAX_PLAYER_COUNT = 4;

/// What a menu or an advert pauses.
inline constexpr std::array PAUSEMENU_SCRIPT_KINDS{
    ScriptKind::Default,  ScriptKind::Movie, ScriptKind::Animation,   ScriptKind::ExtraAnimation,
    ScriptKind::Particle, ScriptKind::UI,    ScriptKind::UI_1,        ScriptKind::Model,
    ScriptKind::Model_1,  ScriptKind::Scene, ScriptKind::PadVibration};

enum class TitleMenuMode { Arcade, Story, Option, Count, Invalid = -1 };
enum class OptionMenuType { Setting, StaffRoll, SaveDelete, Count };
enum class ScreenTitleType { Arcade, Roulette, ArcadeMission, CardPack, CardAlbum, FishBook, Count };
enum class GettingMode { Arcade, Count };
enum class ArcadeMenuType {
    GamePlay,
    MachineDevelop,
    Roulette,
    Mission,
    CardPackShop,
    FishCard,
    FishPictureBook,
    Count,
    Invalid = -1,
    DirectMachineSelect = 99
};
enum class ArcadeMenuNoticeType { MachineDevelopOK, RouletteOK, MissionClear, CardPackOK, Count, Invalid = -1 };
enum class MachineDevContentType { Top, GradeUpDevelop, SpecialDevelop, Count, Invalid = -1 };
enum class MachineDevCategory { GradeUpDevelop, SpecialDevelop, Count };
enum class MachineDevStatus { NotDeveloped, DisplayOK, ConditionClear, Developable, Developed, Count };
enum class MachineDevType { Stage, Rod, Fish, PurchaseByMedal, SwapRod, Count };
enum class MachineDevCondition {
    None,
    StoryChapter,
    CardCollectedCount,
    StorySomeQuestA,
    StoryQuestAllClear,
    GradeUpAllClear,
    CrystalUniqueClear,
    Reserve,
    Count,
    Invalid = -1
};
enum class CardPackType {
    Sango,
    Bluehole,
    Ruins,
    Ship,
    DeepSea,
    Kodai,
    Ryugu,
    Machine,
    Dragon,
    Space,
    Palvenzo,
    Lumotto,
    NewGreat,
    SangoEx,
    BlueholeEx,
    ShipEx,
    PalvenzoEx,
    Pond,
    Rock,
    Crystal,
    Count,
    Invalid
};
enum class CardRank { Normal, Super, Gold, Great, Monster, GMonster, Legend, GLegend, Maboroshi, Count };
enum class CardRarity { Normal, Rare, SRare, Count };
enum class CardBackType { Normal, Rare, Count };
enum class MissionType { Fish, Item, Challenge, Stage };
enum class HelpMode { MobileTips, Count };

// The pad hints along the bottom of a screen: the controls, what each does, and the usual rows of them.
enum class BottomGuideType {
    ButtonA,
    ButtonB,
    ButtonX,
    ButtonY,
    ButtonRight,
    ButtonDown,
    ButtonUP,
    ButtonLeft,
    ButtonLR,
    PlusMinus,
    LStick,
    RStick,
    Stick,
    Count
};
enum class BottomGuideItemType {
    Decide,
    DecideCheck,
    Next,
    Open,
    Back,
    Check,
    FishList,
    Food,
    Select,
    Help,
    Skip,
    SkipA,
    Default,
    CursorMove,
    RotationL,
    RotationR,
    Zoom,
    SpeedUp,
    Language,
    Count
};
enum class BottomGuidePreset {
    Decide,
    Back,
    DecideCheck,
    Next,
    Open,
    Skip,
    SkipA,
    SpeedUp,
    Decide_Back,
    Decide_Select,
    Back_Help,
    Next_Skip,
    Next_Back,
    Next_SpeedUp,
    Back_Select,
    Back_Food,
    Back_SpeedUp,
    Back_Language,
    Decide_Back_Select,
    Decide_Back_Help,
    Decide_Select_Help,
    Decide_Select_Language,
    Back_Check_Help,
    Back_Food_Help,
    Back_Select_Help,
    Back_Food_CursorMove,
    Decide_Back_Default_Select,
    Decide_Back_Select_Help,
    Decide_Back_Select_RotationR_Help,
    Back_Rotation_Zoom_Help,
    Back_Food_CursorMove_Help,
    Decide_Back_FishList_Select_Help,
    Count
};
TIDE_ENUM(ArcadeTipsType, int32_t, Basic_RodSelect, Basic_RodDirection, Basic_RodSwing, Basic_RodCancel, Basic_Reel,
          SP_SPTime, SP_SPTimeStart, SP_GoldFloat, Advice_Reel, Advice_Special, Advice_Medal, Advice_SuperRod,
          Advice_LegendRod, Advice_DevilRod, Advice_Jewel, Advice_Ultra, Basic_NoMedal, Basic_MoreMedal,
          Basic_CastCheck, Basic_SpecialButton, Basic_SpecialGauge, Basic_UltraStone, Advice_GoldFloatPlus,
          Basic_RodSwingHandHeld, Basic_ReelHandHeld, Advice_ReelHandHeld, Advice_ReelPlace, Count, Invalid);

// The words behind the names of menus, settings and notices, by their enumerations.
inline constexpr std::array OPTION_MENU_NAME_TEXT_IDS{TextGameTitle::Title_Setting, TextGameTitle::Title_StuffedRoll,
                                                      TextGameTitle::Title_SaveDataDelete};
inline constexpr std::array OPTION_SETTING_NAME_TEXT_IDS{TextGameSystem::Sys_Musics, TextGameSystem::Sys_SoundEffect,
                                                         TextGameSystem::Sys_Voice, TextGameSystem::Sys_Vibration};
/// Volumes out of 100, and vibration on (0).
inline constexpr std::array OPTION_DEFALT_VALUES{70, 70, 70, 0};
inline constexpr std::array ARCADE_MENU_NAME_TEXT_IDS{TextGameArcade::Arc_GamePlay,      TextGameArcade::Arc_MachineDev,
                                                      TextGameArcade::Arc_MedalRoulette, TextGameArcade::Arc_Mission,
                                                      TextGameArcade::Arc_CardPackBuy,   TextGameArcade::Arc_CardAlbum,
                                                      TextGameArcade::Arc_FishBook};
inline constexpr std::array ARCADE_MENU_EXPLANATION_TEXT_IDS{
    TextGameArcade::Arc_GamePlay_Explanation,      TextGameArcade::Arc_MachineDev_Explanation,
    TextGameArcade::Arc_MedalRoulette_Explanation, TextGameArcade::Arc_Mission_Explanation,
    TextGameArcade::Arc_CardPackBuy_Explanation,   TextGameArcade::Arc_CardAlbum_Explanation,
    TextGameArcade::Arc_FishBook_Explanation};
inline constexpr std::array MACHINEDEV_CONTENT_TEXT_ID{TextGameArcade::Arc_MachineDev, TextGameArcade::Arc_GradeUpDev,
                                                       TextGameArcade::Arc_SpecialDev};
inline constexpr std::array ARCADE_FISHING_NOTICE_TEXT_IDS{
    TextGameArcade::Arc_StageMissionClearNotice, TextGameArcade::Arc_MedalRouletteOkNotice,
    TextGameArcade::Arc_CardPackBuyOkNotice, TextGameArcade::Arc_MachineDev_OK};
/// The screen titles, by ScreenTitleType.
inline constexpr std::array SCREEN_TITLE_TEXT_IDS{TextGameArcade::Arc_ArcadeMode, TextGameArcade::Arc_MedalRoulette,
                                                  TextGameArcade::Arc_Mission,    TextGameArcade::Arc_CardPackBuy,
                                                  TextGameArcade::Arc_CardAlbum,  TextGameArcade::Arc_FishBook};

// Cards: the rarity of each rank, and the type of each pack.
inline constexpr std::array RARITYS{CardRarity::Normal, CardRarity::Normal, CardRarity::Normal,
                                    CardRarity::Rare,   CardRarity::Rare,   CardRarity::Rare,
                                    CardRarity::SRare,  CardRarity::SRare,  CardRarity::SRare};
/// The first pack; the others follow it in the order of CardPackType.
inline constexpr uint32_t FIRST_CARD_PACK_ID = 0xC000000;

// Numbers.
/// 1 for anything below 10.
int calcDigitCount(int num);
/// In full-width digits.
std::string convEmNumber(int num);

// Names, in the language of the moment.
/// The words of a text id; empty for one that the tables do not hold.
std::string getDataBaseText(uint32_t textID);
std::string getOptionMenuName(OptionMenuType type);
std::string getOptionSettingName(OptionSettingType type);
int getOptionSettingDefaultValue(OptionSettingType type);
/// Makes the screen titles in the language of the moment, unless they are made in it already.
void initScreenTitleNames();
/// Kept once made, and made again after a change of language.
std::string getScreenTitleNames(ScreenTitleType type);
std::string getArcadeMenuExplanation(ArcadeMenuType type);
std::string getMachineDevContentName(MachineDevContentType type);
std::string getArcadeFishingNoticeText(ArcadeFishingNoticeType type);

// Cards.
CardPackType convCardPackIdToCardPackType(uint32_t cardPackId);
CardRarity convCardRankToCardRarity(CardRank rank);
bool isSuperRareCard(CardRank rank);

// Fish and stages. Without a row, a label is empty and an id invalid.
/// Seconds that a landed fish rests in the net.
float getFishStorageStayTime(FishClassId fishClassId, GettingMode mode = GettingMode::Arcade);
FishId convFishLabelToFishId(std::string_view fishLabel);
const DataRecordArcadeStage* getArcadeStageDataByStageId(ArcadeStageId stageId);
const DataRecordArcadeStage* getArcadeStageDataByStagePatternId(StagePatternId stagePatternId);
uint32_t getArcadeFishingSheetId(StagePatternId stagePatternId);
std::string getArcadeFishStageLabelByStagePatternId(StagePatternId stagePatternId);
std::string getArcadeFishingSheetLabelByStagePatternId(StagePatternId stagePatternId);
std::string getArcadeFishStageLabelByStageId(ArcadeStageId stageId);
/// Always empty: a stage's row names no sheet of its own.
std::string getArcadeFishingSheetLabelByStageId(ArcadeStageId stageId);
bool isArcadeLumottoStage(ArcadeStageId stageId);

}  // namespace UIDef
}  // namespace tide
