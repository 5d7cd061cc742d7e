#pragma once

#include <array>
#include <optional>

#include "data/app_def.h"
#include "data/ids/help_id.h"
#include "data/ids/home_ids.h"
#include "data/ids/shop_ids.h"
#include "data/screen_enums.h"
#include "engine/core/date_time.h"
#include "player_data/packs/app_save_data_pack_base.h"

namespace tide {

struct DataRecordStageInfo;

/// The crowns of a fish book.
TIDE_ENUM(FishBookBonusType, int, Bronze, Silver, Gold, Max);

/// The steps that run once in the life of a save.
enum class V2OmiitUpdateFlg {
    StageOpenV2Omit,
    RouletteFirstPlayedV2Omit,
    FishBookRewardV2Omit,
    LegendRodGetV2Omit,
    Max
};

/// The player's medals, name and consents, and the progress that the home screens show.
/// An id or index that is not known changes nothing and tests false.
class MobileComSaveData final : public AppSaveDataPackBase {
public:
    static constexpr size_t _StageCount = 1;
    static constexpr int _StageCountMax = 32;
    static constexpr size_t _HelpUintCount = 2;
    static constexpr int _HelpCountMax = 64;
    static constexpr size_t _AdviceUintCount = 1;
    static constexpr int _AdviceCountMax = 32;
    static constexpr int TutorialMedalInit = 100;
    static constexpr int fishIdexMax = 328;
    static constexpr int _medalMax = AppDef::MAX_MEDAL_COUNT;

    /// How far the news of a newly bought stage has got.
    struct StageNewOpenData {
        ArcadeStageId _arcadeStage{};
        bool _isDirection = false;  ///< Its presentation has been shown.
        bool _isOpen = false;
        bool _isBadge = false;

        void describe(Fields& fields);
    };

    /// Whether the reward for a fish's first entry in the book has been taken.
    struct FishBookData {
        FishId _fishID = FishId::Invalid;
        int32_t Idx = -1;
        bool _isReward = false;

        void describe(Fields& fields);
    };

    /// Whether the bonus for one crown of one book has been taken.
    struct FishBookBonusData {
        ArcadeFishbookCategoryId _categoryId{};
        FishBookBonusType _type = FishBookBonusType::Max;
        bool isRewrad = false;

        void describe(Fields& fields);
    };

    MobileComSaveData();

    void OnDeserialization() override;

    // Medals. The tutorial's plays use a purse of their own, which these operations switch to by themselves.
    int getMedalNum() const { return isUseTutorialMedal() ? _tutorialMedal : _medalNum; }
    void setMedalNum(int64_t medalNum);
    /// A gain also raises the totals; a charge stops at zero.
    void addMedalNum(int medalNum);
    void setMedalMax() { setMedalNum(_medalMax); }
    bool isMedalMax() const { return _medalNum >= _medalMax; }
    static bool isUseTutorialMedal();
    void resetTutorialMedal() { _tutorialMedal = TutorialMedalInit; }
    /// The most medals ever held.
    int getMedalTillNowMaxNum() const { return _medalTillNowMaxNum; }
    /// All medals ever gained.
    int64_t getTotalAddMedalNum() const;
    void setTotalAddMedalNum(int64_t val);
    void setTotalAddMedalNumOnServer(int64_t val);

    // Rank.
    int getUserRank() const { return _userRank; }
    void setUserRank(int rank) { _userRank = rank; }
    int getUserRankEmpiricalValue() const { return _userRankEmpiricalValue; }
    void setUserRankEmpiricalValue(int value) { _userRankEmpiricalValue = value; }
    void addUserRankEmpiricalValue(int value) { _userRankEmpiricalValue = addWithin(_userRankEmpiricalValue, value); }
    int getCountRankS() const { return _countRankS; }
    void updateCountRankS() { _countRankS = addWithin(_countRankS, 1); }

    // Identity.
    const std::string& getUserName() const { return _userName; }
    void setUserName(std::string name) { _userName = std::move(name); }
    bool isValidUserName() const { return !_userName.empty(); }
    const std::string& getUUID() const { return _UUID; }
    void setUUID(std::string uuid) { _UUID = std::move(uuid); }
    const std::string& getCountryCode() const { return _countryCode; }
    void setCountryCode(std::string code) { _countryCode = std::move(code); }

    // What the player has been asked, and has answered.
    bool isTermsOfServiceDecide() const { return _isTermsOfServiceDecide; }
    void setTermsOfServiceDecide(bool flag) { _isTermsOfServiceDecide = flag; }
    int getTermsOfServiceGeneration() const { return _termsOfServiceGeneration; }
    void setTermsOfServiceGeneration(int generation) { _termsOfServiceGeneration = generation; }
    bool isAppTrackingTransparencyFlowCheck() const { return _isWatchedAppTrackingTransparency; }
    void setAppTrackingTransparencyFlowCheck(bool flag) { _isWatchedAppTrackingTransparency = flag; }
    bool isSetTitleAgreementGDPR() const { return _isSetAgreementGDPR; }
    void setTitleAgreementGDPR(bool flag) { _isSetAgreementGDPR = flag; }
    bool isAgreementGDPR() const { return _isAgreementGDPR; }
    void setAgreementGDPR(bool flag) { _isAgreementGDPR = flag; }
    bool isSetLanguage() const { return _isSetLanguage; }
    void setIsLanguage(bool flag) { _isSetLanguage = flag; }
    bool getIsRequestedReview() const { return _isRequestedReview; }
    void setIsRequestedReview(bool flag) { _isRequestedReview = flag; }
    int getNewsWeight() const { return _newsWeight; }
    void setNewsWeight(int weight) { _newsWeight = weight; }

    // Where the screens were left.
    OptionType getSelectOptionType() const { return _selectOptionType; }
    void setSelectOptionType(OptionType tab) { _selectOptionType = tab; }
    RankingTypeId getPrevRanking() const { return _prevRanking; }
    void setPrevRanking(RankingTypeId board) { _prevRanking = board; }
    ArcadeStageId getPrevPlayStage() const { return _prevPlayStage; }
    /// Ignores the treasure stage.
    void setPrevPlayStage(ArcadeStageId id);
    uint32_t getSelectStage() const { return _PrevSelectStageIndex; }
    void setSelectStage(uint32_t index) { _PrevSelectStageIndex = index; }

    // Stages that the player's rank has announced, and stages whose top level has had its monster event.
    static const DataRecordStageInfo* getDataRecordStageInfoPtr(ArcadeStageId id);
    /// The stage's flag number, or -1.
    static int getStageInfoID2Index(ArcadeStageId id);
    void openStageFlag(ArcadeStageId id, bool flag);
    bool isOpenStageFlag(ArcadeStageId id) const { return isOpenStageFlagIndex(getStageInfoID2Index(id)); }
    bool isOpenStageFlagIndex(int idx) const { return idx < _StageCountMax && isArrFlag(_stageOpenBitFlag, idx); }
    void playStageLevelMaxFlag(ArcadeStageId id, bool flag);
    bool isPlayStageLevelMaxFlagIndex(ArcadeStageId id) const;

    // Help pages seen and advice earned.
    void supplyHelpFlag(HelpId id, bool flag);
    bool isHelpFlag(HelpId id) const;
    bool isHelpFlagIndex(int idx) const { return idx < _HelpCountMax && isArrFlag(_HelpBitFlag, idx); }
    void supplyAdviceFlag(AdviceConditiontypeId type, bool flag);
    bool isAdviceFlag(AdviceConditiontypeId type) const { return isAdviceFlagIndex(static_cast<int>(type)); }
    bool isAdviceFlagIndex(int idx) const { return idx < _AdviceCountMax && isArrFlag(_AdviceBitFlag, idx); }

    // Newly bought stages.
    /// Marks the good's stage as new when the good is its first level.
    void checkNewOpenStage(ShopId itemId);
    bool isNewOpenStage(ArcadeStageId id) const;
    /// Records that the stage's presentation has been shown.
    void directionNewOpenStage(ArcadeStageId id);
    /// Whether any stage has a badge.
    bool isStageBadge() const;
    bool isStageBadge(ArcadeStageId id) const;
    void setStageBadge(ArcadeStageId id, bool flag);
    void setStageBadge(ShopId itemId, bool flag);

    // Treasure stamps: "user" stamps are earned, "stamped" ones have been shown on the card.
    int getUserTreasureStampNum() const { return _userTreasureStamp; }
    void addUserTreasureStamp();
    void resetUserTreasureStampNum() { _userTreasureStamp = 0; }
    int getStampedTreasureStampNum() const { return _stampedTreasureStamp; }
    /// The seventh opens the treasure stage.
    void addStampedTreasureStamp();
    /// Ignores anything but 1 to 7.
    void setStampedTreasureStamp(int num);
    void resetStampedTreasureStampNum() { _stampedTreasureStamp = 0; }
    bool isTreasureStageEnable() const { return _treasureStageEnable; }
    void setTreasureStageEnable() { _treasureStageEnable = true; }
    /// Closes the treasure stage unless the card is full.
    void clrTreasureStageEnable();
    bool isTreasureOpenDirection() const { return _treasureOpenDirection; }
    void setTreasureOpenDirection(bool flag) { _treasureOpenDirection = flag; }

    // Monsters: "user" ones are caught, "collected" ones have been shown in the collection.
    bool getUserMonster(Monsters monster) const;
    void setUserMonster(bool isGet, Monsters monster);
    bool getCollectedMonster(Monsters monster) const;
    void setCollectedMonster(bool isGet, Monsters monster);
    void resetUserMonster();
    bool isCompleteMonster() const;

    // The fish book.
    bool isCompleteBook(HomeStage stage) const;
    bool isCompleteBook(AppDef::StageIdx stage) const;
    void setCompleteBook(HomeStage stage);
    void setCompleteBook(AppDef::StageIdx stage);
    int getCompleteBookNum() const;
    bool isOpenFishBookFishRewardDone(FishId id) const;
    void setFishBookRewardFish(FishId id);
    bool isFishBookBonusRewardDone(ArcadeFishbookCategoryId categoryId, FishBookBonusType type) const;
    void setFishBookBonusRewardDone(ArcadeFishbookCategoryId categoryId, FishBookBonusType type);

    // The roulette: when the next free spin comes, and the advert spins used since the last one.
    DateTime getMedalRouletteEnableTime() const { return _medalRouletteEnableTime; }
    int getMedalRouletteExecCount() const { return _medalRouletteExecCount; }
    void setMedalRouletteParameter(DateTime enableTime, int count);
    void setMedalRouletteParameterEnableTime(DateTime enableTime) { _medalRouletteEnableTime = enableTime; }
    void setMedalRouletteParameterExecCount(int count) { _medalRouletteExecCount = count; }
    void addMedalRouletteExecCount(int maxVal);
    int getMedalRouletteFirstExecCount() const { return _medalRouletteFirstExecCount; }
    void setMedalRouletteFirstExecCount(int count) { _medalRouletteFirstExecCount = count; }
    void addMedalRouletteFirstExecCount(int maxVal);
    bool IsViewedAdRoulette() const { return _isViewedAdRoulette; }
    void setViewedAdRoulette(bool flag) { _isViewedAdRoulette = flag; }

    // What IngameEventManager keeps between runs.
    DateTime getNextEventTimer() const { return _nextEventTimer; }
    void setNextEventTimer(DateTime time) { _nextEventTimer = time; }
    int getEventSetCount() const { return _eventSetCount; }
    void setEventSetCount(int count) { _eventSetCount = count; }
    /// The stages whose event has not been played yet.
    std::span<const ArcadeStageId> getEventList() const;
    void setEventList(std::optional<std::vector<ArcadeStageId>> stages) { _eventStageList = std::move(stages); }

    // Steps that run once, and grant what the progress in an older save has earned.
    bool getV2OmmitUpdateFlg(V2OmiitUpdateFlg flg) const;
    void setV2OmmitUpdateFlg(V2OmiitUpdateFlg flg);
    /// Grants every level of each stage that has been played.
    void stageGetUpdateV2Omit();
    /// Marks the rewards and crowns of the fish already caught as taken.
    void fishBookRewardV2Omit();
    /// Grants the legend rod; or, without `isUpdate`, makes sure that this save never gets it for free.
    void legendRodV2Omit(bool isUpdate);

    void describe(Fields& fields);

private:
    static constexpr int DefaultInitialMedal = 500;
    static constexpr uint32_t BonusCategoryCount = 30;

    /// True for the first call only.
    bool beginOnce(V2OmiitUpdateFlg step);

    int32_t _medalNum = DefaultInitialMedal;
    int32_t _tutorialMedal = TutorialMedalInit;
    int64_t _totalMedalNum = 0;
    int64_t _totalMedalNumOnServer = 0;
    bool _totalMedalNumOnServerInitialized = false;
    int32_t _medalTillNowMaxNum = 100;
    int32_t _userRank = 0;
    std::string _userName;
    std::string _UUID;
    FlagWords _stageOpenBitFlag;
    FlagWords _HelpBitFlag;
    FlagWords _AdviceBitFlag;
    uint32_t _PrevSelectStageIndex = 0;
    int32_t _userRankEmpiricalValue = 0;
    FlagWords _firstStageLevelMaxMonsterEventBitFlg;
    std::vector<StageNewOpenData> _stageNewOpenList;
    ArcadeStageId _prevPlayStage = ArcadeStageId::Sango;
    RankingTypeId _prevRanking = RankingTypeId::TotalGetMedal;
    bool _treasureOpenDirection = true;
    bool _treasureStageEnable = false;
    bool _isTermsOfServiceDecide = false;
    bool _isWatchedAppTrackingTransparency = false;
    bool _isSetAgreementGDPR = false;
    bool _isAgreementGDPR = false;
    bool _isViewedAdRoulette = false;
    OptionType _selectOptionType = OptionType::Sound;
    int32_t _treasureOpened = 0;
    bool _isSetLanguage = false;
    std::string _countryCode;
    int32_t _countRankS = 0;
    bool _isRequestedReview = false;
    int32_t _newsWeight = 0;
    int32_t _termsOfServiceGeneration = 0;
    int32_t _userTreasureStamp = 0;
    int32_t _stampedTreasureStamp = 0;
    DateTime _nextEventTimer;
    int32_t _eventSetCount = 0;
    std::optional<std::vector<ArcadeStageId>> _eventStageList;
    std::array<bool, toIndex(Monsters::Count)> _userMonster{};
    std::array<bool, toIndex(Monsters::Count)> _collectedMonster{};
    DateTime _medalRouletteEnableTime;
    int32_t _medalRouletteExecCount = 0;
    int32_t _medalRouletteFirstExecCount = 1;
    std::array<bool, toIndex(V2OmiitUpdateFlg::Max)> _v2OmiitUpdateFlg{};
    std::array<bool, toIndex(HomeStage::Count)> _completeBookFlag{};
    std::vector<FishBookData> _fishBookRewardList;
    std::vector<FishBookBonusData> _fishBookBonusRewardDoneList;
};

}  // namespace tide
