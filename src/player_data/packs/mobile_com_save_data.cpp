/*
 * Fills in what a new or loaded save lacks, and keeps the medal counts. The constructor sets the
 * starting purse and then runs the same fill-in step as a load. setMedalNum picks the tutorial
 * purse or the real one on each call, and addMedalNum builds on it while also raising two running
 * totals, one local and one that can be replaced by a server value. The describe methods hand the
 * members to Fields under text names.
 */
#include "player_data/packs/mobile_com_save_data.h"

#include "data/tables/play/arcade_tables.h"
#include "engine/serial/time_fields.h"
#include "framework/util/fw_date_timer.h"
#include "player_data/tutorial_manager.h"

namespace tide {
namespace {

int64_t withinTotal(int64_t total) {
    return std::clamp<int64_t>(total, 0, AppDef::MAX_TOTAL_MEDAL_COUNT);
}

}  // namespace

MobileComSaveData::MobileComSaveData() : _medalRouletteEnableTime(FwDateTimer::Now()) {
    // The first table row replaces the default purse of 500, which stays when the table has no
    // row.
    if (const auto* mobile = DataTableMobile::getFirstRecord())
        _medalNum = mobile->user_init_medal;
    OnDeserialization();
}

void MobileComSaveData::OnDeserialization() {
    changeArraySummer(_HelpBitFlag, _HelpUintCount);
    changeArraySummer(_AdviceBitFlag, _AdviceUintCount);
    changeArraySummer(_stageOpenBitFlag, _StageCount);
    changeArraySummer(_firstStageLevelMaxMonsterEventBitFlg, _StageCount);

    // Each list is filled only when empty, so the flags in a loaded list survive. A list that
    // already has entries is not extended here.
    if (_stageNewOpenList.empty()) {
        for (const ArcadeStageId stage : AppDef::HomeStageIds)
            _stageNewOpenList.push_back({stage});
    }
    if (_fishBookRewardList.empty()) {
        for (int index = 0; index < fishIdexMax; ++index)
            _fishBookRewardList.push_back({IdList<FishId>::getIdByIndex(index), index});
    }
    // Makes one entry for each crown of each category, 30 times 3 or 90 in all, ordered by
    // category and then by crown.
    if (_fishBookBonusRewardDoneList.empty()) {
        for (uint32_t category = 0; category < BonusCategoryCount; ++category) {
            for (const auto crown : {FishBookBonusType::Bronze, FishBookBonusType::Silver, FishBookBonusType::Gold})
                _fishBookBonusRewardDoneList.push_back({ArcadeFishbookCategoryId{category}, crown});
        }
    }
}

bool MobileComSaveData::isUseTutorialMedal() {
    if (!TutorialManager::checkInstance())
        return false;
    const TutorialManager& tutorial = *TutorialManager::Instance();
    // A replay uses the tutorial purse in every phase, while a first run goes over to the real
    // purse once Phase5 is reached.
    return tutorial.isTutorialMode() && (tutorial.isReplay() || tutorial.getTutorialPhase() < TutorialPhase::Phase5);
}

void MobileComSaveData::setMedalNum(int64_t medalNum) {
    int32_t& purse = isUseTutorialMedal() ? _tutorialMedal : _medalNum;
    purse = addWithin(0, medalNum, _medalMax);
    // Reads _medalNum rather than the purse just written, so tutorial medals never raise the
    // record.
    _medalTillNowMaxNum = std::max(_medalTillNowMaxNum, _medalNum);
}

void MobileComSaveData::addMedalNum(int medalNum) {
    // Widened to 64 bits so that the sum cannot overflow before it is limited. A charge of 50 on a
    // purse of 30 passes -20 on, and the purse ends at 0.
    setMedalNum(int64_t{getMedalNum()} + medalNum);
    if (medalNum > 0 && !isUseTutorialMedal()) {
        // Both totals grow by the full gain, even when the purse is already at its limit and takes
        // none of it. The inner clamp brings a stored total back into range before the addition,
        // the outer one limits the result.
        for (int64_t* total : {&_totalMedalNum, &_totalMedalNumOnServer})
            *total = withinTotal(withinTotal(*total) + medalNum);
    }
}

int64_t MobileComSaveData::getTotalAddMedalNum() const {
    // The server total counts only after setTotalAddMedalNumOnServer has run once. From then on it
    // also includes later local gains, since addMedalNum raises both.
    return _totalMedalNumOnServerInitialized ? _totalMedalNumOnServer : _totalMedalNum;
}

void MobileComSaveData::setTotalAddMedalNum(int64_t val) {
    _totalMedalNum = withinTotal(val);
}

void MobileComSaveData::setTotalAddMedalNumOnServer(int64_t val) {
    _totalMedalNumOnServer = withinTotal(val);
    // A separate flag is needed because 0 is a valid server total and could not mark a missing
    // one.
    _totalMedalNumOnServerInitialized = true;
}

void MobileComSaveData::setPrevPlayStage(ArcadeStageId id) {
    if (id != ArcadeStageId::Otakara)
        _prevPlayStage = id;
}

void MobileComSaveData::StageNewOpenData::describe(Fields& fields) {
    fields("_arcadeStage", _arcadeStage)("_isDirection", _isDirection)("_isOpen", _isOpen)("_isBadge", _isBadge);
}

void MobileComSaveData::FishBookData::describe(Fields& fields) {
    fields("_fishID", _fishID)("Idx", Idx)("_isReward", _isReward);
}

void MobileComSaveData::FishBookBonusData::describe(Fields& fields) {
    fields("_categoryId", _categoryId)("_type", _type)("isRewrad", isRewrad);
}

// The text names are independent of the members, so renaming a member in code leaves the name
// given to Fields unchanged.
void MobileComSaveData::describe(Fields& fields) {
    fields("_medalNum", _medalNum)("_tutorialMedal", _tutorialMedal)("_totalMedalNum", _totalMedalNum);
    fields("_totalMedalNumOnServer", _totalMedalNumOnServer);
    fields("_totalMedalNumOnServerInitialized", _totalMedalNumOnServerInitialized);
    fields("_medalTillNowMaxNum", _medalTillNowMaxNum)("_userRank", _userRank)("_userName", _userName)("_UUID", _UUID);
    fields("_stageOpenBitFlag", _stageOpenBitFlag)("_HelpBitFlag", _HelpBitFlag)("_AdviceBitFlag", _AdviceBitFlag);
    fields("_PrevSelectStageIndex", _PrevSelectStageIndex)("_userRankEmpiricalValue", _userRankEmpiricalValue);
    fields("_firstStageLevelMaxMonsterEventBitFlg", _firstStageLevelMaxMonsterEventBitFlg);
    fields("_stageNewOpenList", _stageNewOpenList)("_prevPlayStage", _prevPlayStage)("_prevRanking", _prevRanking);
    fields("_treasureOpenDirection", _treasureOpenDirection)("_treasureStageEnable", _treasureStageEnable);
    fields("_isTermsOfServiceDecide", _isTermsOfServiceDecide);
    fields("_isWatchedAppTrackingTransparency", _isWatchedAppTrackingTransparency);
    fields("_isSetAgreementGDPR", _isSetAgreementGDPR)("_isAgreementGDPR", _isAgreementGDPR);
    fields("_isViewedAdRoulette", _isViewedAdRoulette)("_selectOptionType", _selectOptionType);
    fields("_treasureOpened", _treasureOpened)("_isSetLanguage", _isSetLanguage)("_countryCode", _countryCode);
    fields("_countRankS", _countRankS)("_isRequestedReview", _isRequestedReview)("_newsWeight", _newsWeight);
    fields("_termsOfServiceGeneration", _termsOfServiceGeneration)("_userTreasureStamp", _userTreasureStamp);
    fields("_stampedTreasureStamp", _stampedTreasureStamp)("_nextEventTimer", _nextEventTimer);
    fields("_eventSetCount", _eventSetCount)("_eventStageList", _eventStageList)("_userMonster", _userMonster);
    fields("_collectedMonster", _collectedMonster)("_medalRouletteEnableTime", _medalRouletteEnableTime);
    fields("_medalRouletteExecCount", _medalRouletteExecCount);
    fields("_medalRouletteFirstExecCount", _medalRouletteFirstExecCount)("_v2OmiitUpdateFlg", _v2OmiitUpdateFlg);
    fields("_completeBookFlag", _completeBookFlag)("_fishBookRewardList", _fishBookRewardList);
    fields("_fishBookBonusRewardDoneList", _fishBookBonusRewardDoneList);
}

}  // namespace tide
