/*
 * Screens read and change the saved options, help flags, rods, medals, fish and missions through
 * these free functions. A pack is fetched from AppSaveDataManager whenever it is needed and may be
 * null; `on` turns a null pack into a zero answer or into no action. The option setters only call
 * the pack, and sd_applyOptionSettingValue is the step that carries the stored values on to sound
 * and vibration. Counts and lists are built anew on each call, from the data tables or by asking a
 * pack index by index until it refuses.
 */
#include "ui/ui_sd_def.h"

#include "data/tables/home/cardpack_tables.h"
#include "data/tables/home/fishbook_tables.h"
#include "data/tables/play/arcade_rod_tables.h"
#include "framework/input/fw_input_manager.h"
#include "framework/media/render/fw_quality_settings.h"
#include "framework/media/sound/fw_mw_audio_manager.h"
#include "framework/util/fw_date_timer.h"
#include "player_data/rules/app_arcade_element.h"
#include "player_data/rules/app_fish_element.h"
#include "player_data/save_data.h"

namespace tide::UISDDef {
namespace {

constexpr size_t TutorialRodCount = 2;

/// The answer of a pack's operation; zero, or nothing at all, without the pack.
template <class Pack, class Operation, class... Args>
auto on(Pack* pack, Operation operation, Args... args) {
    using Answer = std::invoke_result_t<Operation, Pack*, Args...>;
    // The empty answer is value-initialised, so it is 0, false, null or an empty list, and for a
    // void operation nothing. An operation that returns a reference does not compile here, because
    // a reference has no empty value; such a getter needs its own null test, as in
    // sd_getRouletteTimePack.
    return pack ? std::invoke(operation, pack, args...) : Answer();
}

MobileComSaveData* player() {
    return AppSaveDataManager::GetMobileComSaveData();
}

float ratioOf(int volume) {
    // The cast comes before the division so that no integer division can drop the fraction: with a
    // maximum of 100, a volume of 50 gives 0.5, not 0.
    return static_cast<float>(volume) / OptionComSaveData::VolumeMax;
}

// These two box types share the one medal count in the player's pack. Any other type reads as 0
// and takes no additions.
bool showsMedals(ArcadeMedalBoxType type) {
    return type == ArcadeMedalBoxType::Medal || type == ArcadeMedalBoxType::MedalFishing;
}

// Legend and Devil depend on the game-open data and are refused when that pack is null. Monster is
// always refused, and every other rod is accepted without asking any save.
bool isOffered(ArcadeRodId rod) {
    if (rod == ArcadeRodId::Legend || rod == ArcadeRodId::Devil)
        return on(AppSaveDataManager::getAppGameOpenData(), &AppGameOpenData::isRodOpen, rod);
    return rod != ArcadeRodId::Monster;
}

}  // namespace

// Like the pack getters that follow, this may answer null, so callers must test the pointer before
// using it.
AppSaveData* getAppSaveData() {
    return AppSaveDataManager::getAppSaveData();
}

GameComSaveData* getGameComSaveData() {
    return AppSaveDataManager::GetGameComSaveData();
}

ArcadeComSaveData* getArcadeSaveData() {
    return AppSaveDataManager::GetArcadeComSaveData();
}

ArcadeMachineSaveData* getArcadeMachineSaveData() {
    return AppSaveDataManager::GetArcadeMachineSaveData();
}

ArcadeMissionSaveData* getArcadeMissionSaveData() {
    return AppSaveDataManager::GetArcadeMissionSaveData();
}

OptionComSaveData* getOptionSaveData() {
    return AppSaveDataManager::GetOptionComSaveData();
}

int sd_getOptionBGMVolume() {
    return on(getOptionSaveData(), &OptionComSaveData::getBGMVolume);
}

int sd_getOptionSEVolume() {
    return on(getOptionSaveData(), &OptionComSaveData::getSEVolume);
}

int sd_getOptionVoiceVolume() {
    return on(getOptionSaveData(), &OptionComSaveData::getVoiceVolume);
}

float sd_getOptionBGMVolumeRatio() {
    return ratioOf(sd_getOptionBGMVolume());
}

float sd_getOptionSEVolumeRatio() {
    return ratioOf(sd_getOptionSEVolume());
}

float sd_getOptionVoiceVolumeRatio() {
    return ratioOf(sd_getOptionVoiceVolume());
}

void sd_setOptionBGMVolume(int vol) {
    on(getOptionSaveData(), &OptionComSaveData::setBGMVolume, vol);
}

void sd_setOptionSEVolume(int vol) {
    on(getOptionSaveData(), &OptionComSaveData::setSEVolume, vol);
}

void sd_setOptionVoiceVolume(int vol) {
    on(getOptionSaveData(), &OptionComSaveData::setVoiceVolume, vol);
}

bool sd_isOptionVibrationEnabled() {
    return on(getOptionSaveData(), &OptionComSaveData::getVibrationFlag);
}

int sd_getOptionVibrationFlag() {
    // The null test comes first because sd_isOptionVibrationEnabled also answers false without a
    // save. Without the test, a missing save would read as 1, switched off, instead of 0.
    return getOptionSaveData() && !sd_isOptionVibrationEnabled() ? 1 : 0;
}

bool sd_setOptionVibrationFlag(bool vibFlag) {
    // Passes on the pack's own answer, or false when there is no pack.
    return on(getOptionSaveData(), &OptionComSaveData::setVibrationFlag, vibFlag);
}

int sd_getOptionFrameRate() {
    const OptionComSaveData* options = getOptionSaveData();
    // The fallback here is the frame rate in use now, not 0, so a caller gets a usable number even
    // without a save.
    return options ? options->getInGameFrameRate() : FwQualitySettings::getCurrentTargetFrameRateInt();
}

void sd_setOptionFrameRate(int frameRate) {
    on(getOptionSaveData(), &OptionComSaveData::SetInGameFrameRate, frameRate);
}

FwLang::Lang sd_getLang() {
    return on(getOptionSaveData(), &OptionComSaveData::getLang);
}

FwLang::Lang sd_getVoiceLang() {
    return on(getOptionSaveData(), &OptionComSaveData::getVoiceLang);
}

bool sd_isAgreedEULAPP() {
    return on(getOptionSaveData(), &OptionComSaveData::getEULAFlag);
}

void sd_setAgreeEULAPP() {
    on(getOptionSaveData(), &OptionComSaveData::setEULAFlag, true);
}

int sd_getOptionSettingValue(OptionSettingType type) {
    switch (type) {
        case OptionSettingType::BGM: return sd_getOptionBGMVolume();
        case OptionSettingType::SE: return sd_getOptionSEVolume();
        case OptionSettingType::Voice: return sd_getOptionVoiceVolume();
        case OptionSettingType::Vibration: return sd_getOptionVibrationFlag();
        default: return 0;
    }
}

void sd_setOptionSettingValue(OptionSettingType type, int value) {
    switch (type) {
        case OptionSettingType::BGM: sd_setOptionBGMVolume(value); break;
        case OptionSettingType::SE: sd_setOptionSEVolume(value); break;
        case OptionSettingType::Voice: sd_setOptionVoiceVolume(value); break;
        // The list value runs opposite to the switch: 0 becomes true, and any other value becomes
        // false. This mirrors sd_getOptionVibrationFlag, so a value read there can be written back
        // here unchanged.
        case OptionSettingType::Vibration: sd_setOptionVibrationFlag(value == 0); break;
        default: break;
    }
}

// None of the setters above calls this, so a caller that changes an option has to call it
// afterwards for the managers to be told.
void sd_applyOptionSettingValue() {
    // Without this return, a missing save would give ratios of 0 and a false vibration flag, which
    // would silence every category set below and turn vibration off.
    if (!getOptionSaveData())
        return;
    if (const auto sound = FwMwAudioManager::Instance()) {
        sound->setCategoryVolume(FwMwDef::SoundCategory::BGM, sd_getOptionBGMVolumeRatio());
        // Jingles have no volume of their own among these options and follow the music volume.
        sound->setCategoryVolume(FwMwDef::SoundCategory::JINGLE, sd_getOptionBGMVolumeRatio());
        sound->setCategoryVolume(FwMwDef::SoundCategory::SE, sd_getOptionSEVolumeRatio());
        sound->setCategoryVolume(FwMwDef::SoundCategory::VOICE, sd_getOptionVoiceVolumeRatio());
    }
    if (const auto input = FwInputManager::Instance())
        input->setVibrationEnable(sd_isOptionVibrationEnabled());
}

bool sd_isVisitedHelp(HelpId id) {
    return on(player(), &MobileComSaveData::isHelpFlag, id);
}

void sd_supplyHelp(HelpId id) {
    on(player(), &MobileComSaveData::supplyHelpFlag, id, true);
}

void sd_resetHelp(HelpId id) {
    on(player(), &MobileComSaveData::supplyHelpFlag, id, false);
}

// Ownership is asked of AppArcadeElement for each record of the rod table. The list below goes by
// isOffered instead, so its length need not equal this count.
int sd_getArcadeRodOwnedCount() {
    return static_cast<int>(std::ranges::count_if(DataTableArcadeRod::getAllRecord(), AppArcadeElement::isOwnerRod,
                                                  &DataRecordArcadeRod::id));
}

std::vector<ArcadeRodId> sd_getArcadeRodOwnedList() {
    std::vector<ArcadeRodId> rods;
    for (const DataRecordArcadeRod& rod : DataTableArcadeRod::getAllRecord()) {
        // The save is tested here because isOffered accepts the ordinary rods without one; the
        // test is what keeps the list empty when there is no save.
        if (getArcadeSaveData() && isOffered(rod.id))
            rods.push_back(rod.id);
    }
    return rods;
}

std::vector<ArcadeRodId> sd_getTutorialArcadeRodOwnedList() {
    std::vector<ArcadeRodId> rods = sd_getArcadeRodOwnedList();
    // Taking the smaller number keeps resize from growing the list with made-up default ids: five
    // rods are cut to two, while a single rod stays one.
    rods.resize(std::min(rods.size(), TutorialRodCount));
    return rods;
}

int sd_getEnableJewelCount() {
    int count = 0;
    // The running count doubles as the type to ask about. If types 0 and 1 are usable and 2 is
    // not, the answer is 2, even if 3 is usable. The loop ends only at a refusal, so
    // canUseJuwelType must refuse values past the last type.
    while (on(getArcadeSaveData(), &ArcadeComSaveData::canUseJuwelType, AppDef::JewelType{count}))
        ++count;
    return count;
}

int sd_getArcadeMoney(ArcadeMedalBoxType type) {
    return showsMedals(type) ? on(player(), &MobileComSaveData::getMedalNum) : 0;
}

int sd_addArcadeMoney(ArcadeMedalBoxType type, int money) {
    if (showsMedals(type))
        on(player(), &MobileComSaveData::addMedalNum, money);
    // Reads the count back from the pack, so the answer is what is stored, not a sum worked out
    // here. For a type without medals it is 0.
    return sd_getArcadeMoney(type);
}

int sd_getGoldFloatUltraStoneCount() {
    return on(getArcadeSaveData(), &ArcadeComSaveData::getGoldFloat);
}

int sd_addGoldFloatUltraStoneCount(int addCount) {
    on(getArcadeSaveData(), &ArcadeComSaveData::addGoldFloat, addCount);
    return sd_getGoldFloatUltraStoneCount();
}

TimePack* sd_getRouletteTimePack() {
    ArcadeComSaveData* arcade = getArcadeSaveData();
    // Hands out the address of the object that the pack refers to, not a copy, so a change made
    // through it is not confined to the caller.
    return arcade ? &arcade->getRouletteTime() : nullptr;
}

DateTime sd_getRouletteLastDateTime() {
    const TimePack* last = sd_getRouletteTimePack();
    return last ? last->getDateTime() : FwDateTimer::Now();
}

// Asking can change the save, since a last spin that lies ahead of the clock is updated first.
// With a cool time of 30 minutes, a last spin at 10:00 gives 10:30. If the clock now says 9:00,
// the spin moves to 9:00 and the answer is 9:30. sd_getRouletteLastDateTime makes no such
// correction.
DateTime sd_getRouletteNextDateTime(float coolTimeMinutes) {
    TimePack* last = sd_getRouletteTimePack();
    if (!last)
        return FwDateTimer::Now();
    if (last->getDateTime() > FwDateTimer::Now())
        last->updateData();
    return last->getDateTime() + TimeSpan::fromMinutes(coolTimeMinutes);
}

void sd_setRouletteTimePackNow() {
    on(getArcadeSaveData(), &ArcadeComSaveData::setRouletteTimeUpdate);
}

bool isOwnerFishSheet(FishId fishId) {
    return on(getArcadeSaveData(), &ArcadeComSaveData::isOwnerFishSheet,
              AppFishElement::checkFishID2SameKindFishID(fishId));
}

bool isOwnerFishSheet(std::string_view fishLabel) {
    return isOwnerFishSheet(AppFishElement::convFishLabelToFishId(fishLabel));
}

int getArcadeTotalFishCount() {
    return on(getArcadeSaveData(), &ArcadeComSaveData::getTotalFishCount);
}

bool sd_canUseArcadeFishBook(ArcadeFishbookCategoryId fishBookId) {
    // Asks only whether the category table has a record. The save plays no part, so this can be
    // true even without one.
    return DataTableArcadeFishbookCategory::find(fishBookId) != nullptr;
}

bool sd_isOwnerFishBook(FishId fishId) {
    return on(getArcadeSaveData(), &ArcadeComSaveData::isOwnerFishBook, fishId);
}

void sd_supplyFishBook(FishId fishId) {
    on(getArcadeSaveData(), &ArcadeComSaveData::suplyFishBookFlag, fishId, true);
}

bool sd_isOwnerFishCard(FishId fishId) {
    return on(getArcadeSaveData(), &ArcadeComSaveData::isOwnerFishCard, fishId);
}

bool sd_isOwnerFishCardNew(FishId fishId) {
    return on(getArcadeSaveData(), &ArcadeComSaveData::isOwnerFishCardNew, fishId);
}

void sd_suplyFishCardFlag(FishId fishId) {
    // Ownership has to be read before the owned flag is set below, or no card would ever be marked
    // as new. A further card of a fish already owned leaves the mark alone, so one that was
    // cleared stays cleared.
    if (!sd_isOwnerFishCard(fishId))
        sd_suplyFishCardNewFlag(fishId, true);
    on(getArcadeSaveData(), &ArcadeComSaveData::suplyFishCardFlag, fishId, true);
}

void sd_suplyFishCardNewFlag(FishId fishId, bool supplyFlag) {
    on(getArcadeSaveData(), &ArcadeComSaveData::suplyFishCardNewFlag, fishId, supplyFlag);
}

// Counts rows of the card pack table, not distinct fish, so a total shown beside it has to be
// counted in rows as well.
int sd_getCardAlbumCollectedCount() {
    return static_cast<int>(std::ranges::count_if(DataTableArcadeCardpackFish::getAllRecord(), sd_isOwnerFishCard,
                                                  &DataRecordArcadeCardpackFish::fish_id));
}

std::vector<ArcadeDailyMissionAccessor> sd_getDailyMissionAccessorArr() {
    return ArcadeMissionUtility::getArcadeDailyMissionAccessorArr();
}

void sd_checkDailyTime() {
    on(getArcadeMissionSaveData(), &ArcadeMissionSaveData::checkDailyTime);
}

std::vector<MissionItemInfo*> sd_getMissionItemInfo(ArcadeMissionOutlineId outline) {
    return on(getArcadeMissionSaveData(), &ArcadeMissionSaveData::getMissionCategory, outline);
}

ArcadeMachineStageInfo* sd_getArcadeStageInfoByIndex(int idx) {
    return on(getArcadeMachineSaveData(), &ArcadeMachineSaveData::getStageInfoIndex, idx);
}

ArcadeMachineStageInfo* sd_getArcadeStageInfoByStageId(ArcadeStageId stageId) {
    // Walks from index 0 until the pack answers null, which must happen past the last machine for
    // the search to end. If two machines had the same stage, the first would be returned.
    for (int idx = 0; ArcadeMachineStageInfo* machine = sd_getArcadeStageInfoByIndex(idx); ++idx) {
        if (machine->getStageID() == stageId)
            return machine;
    }
    return nullptr;
}

int sd_getArcadeStageInfoCount() {
    int count = 0;
    // The first index without a machine is the count: machines at 0, 1 and 2 and null at 3 give 3.
    while (sd_getArcadeStageInfoByIndex(count))
        ++count;
    return count;
}

}  // namespace tide::UISDDef
