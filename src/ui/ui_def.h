#pragma once

#include <array>
#include <string>

#include "data/ids/fish_class_ids.h"
#include "data/ids/fish_id.h"
#include "data/ids/stage_ids.h"
#include "data/screen_enums.h"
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
enum class MachineDevContentType { Top, GradeUpDevelop, SpecialDevelop, Count, Invalid = -1 };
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
TIDE_ENUM(ArcadeTipsType, int32_t, Basic_RodSelect, Basic_RodDirection, Basic_RodSwing, Basic_RodCancel, Basic_Reel,
          SP_SPTime, SP_SPTimeStart, SP_GoldFloat, Advice_Reel, Advice_Special, Advice_Medal, Advice_SuperRod,
          Advice_LegendRod, Advice_DevilRod, Advice_Jewel, Advice_Ultra, Basic_NoMedal, Basic_MoreMedal,
          Basic_CastCheck, Basic_SpecialButton, Basic_SpecialGauge, Basic_UltraStone, Advice_GoldFloatPlus,
          Basic_RodSwingHandHeld, Basic_ReelHandHeld, Advice_ReelHandHeld, Count, Invalid);

// Numbers.
/// 1 for anything below 10.
int calcDigitCount(int num);
/// In full-width digits.
std::string convEmNumber(int num);

// Names, in the language of the moment.
std::string getOptionMenuName(OptionMenuType type);
std::string getOptionSettingName(OptionSettingType type);
int getOptionSettingDefaultValue(OptionSettingType type);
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
bool isArcadeLumottoStage(ArcadeStageId stageId);

}  // namespace UIDef
}  // namespace tide
