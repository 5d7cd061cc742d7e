#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/app_def.h"
#include "data/ids/fish_class_ids.h"
#include "data/ids/fish_id.h"
#include "data/ids/home_ids.h"
#include "data/ids/stage_ids.h"
#include "data/text/labels/text_game_cmn.h"

namespace tide {

struct DataRecordArcadeFishbookFish;

/// One picture of the whole fish book, made from the book's tables and the player's save: a stage book per shelf
/// slot, each with its spreads, their captions and one entry per fish slot. It is built anew on every call and only
/// reads the save; what a screen changes in it (a reward taken, a new mark cleared) stays in that picture, and the
/// screen writes the save itself.
class FishBookUIParam {
public:
    /// The crowns of a fish, counted by catches. The numbering is the save's.
    enum class FishBookBonusType { Bronze, Silver, Gold, None };

    /// A fish slot of a spread.
    class FishBookFishData {
    public:
        enum class State { Normal, NotGet, NotBuy, NotYetShop, Count };

        FishId getfishId() const { return _fishId; }
        int getbookNumber() const { return _bookNumber; }
        const std::string& getFishName() const { return _fishName; }
        const std::string& getFishClass() const { return _fishClass; }
        uint32_t getCatchCount() const { return _catchCount; }
        void setCatchCount(uint32_t count) { _catchCount = count; }
        const std::string& getExplanation() const { return _explanation; }
        bool isRegistered() const { return _isRegistered; }
        bool isNew() const { return _isNew; }
        void setNewFlag(bool isNew) { _isNew = isNew; }
        bool isOpenFish() const { return _openFish; }

        // The medals of a first catch wait until they are taken.
        bool canGetReward() const { return _catchCount > 0 && !_getReward; }
        bool isDispMedal() const { return canGetReward(); }
        void finishGetReward() { _getReward = true; }

        /// The crown that the catches have earned; None for a fish without a book row.
        FishBookBonusType getBookBonusType() const;
        State getState() const;

        FishId _fishId = FishId::Invalid;
        int32_t _bookNumber = 0;
        std::string _fishName;
        std::string _fishClass;
        uint32_t _catchCount = 0;
        std::string _explanation;
        bool _isRegistered = false;
        bool _isNew = false;
        bool _getReward = false;
        bool _openFish = false;
        bool _enableShop = false;
        bool _notYetShop = false;
    };

    /// The captions of a spread: the book and the classes on each page.
    struct FishBookInfoData {
        ArcadeFishbookCategoryId _stageNameId = ArcadeFishbookCategoryId::Invalid;
        FishClassId _classLeftId = FishClassId::Invalid;
        FishClassId _classRightId = FishClassId::Invalid;
        FishClassId _classLeftSubId = FishClassId::Invalid;
        FishClassId _classRightSubId = FishClassId::Invalid;

        ArcadeFishbookCategoryId getStageNameId() const { return _stageNameId; }
        FishClassId getClassLeftId() const { return _classLeftId; }
        FishClassId getClassRightId() const { return _classRightId; }
        FishClassId getClassLeftSubId() const { return _classLeftSubId; }
        FishClassId getClassRightSubId() const { return _classRightSubId; }
    };

    /// A spread: a left page and a right one (or a single centred page), left page's fish first.
    class FishBookPageData {
    public:
        ArcadeFishbookLayoutId getLayOutIdLeft() const { return _layOutIdLeft; }
        ArcadeFishbookLayoutId getLayOutIdRight() const { return _layOutIdRight; }
        int getLayOutDataCount() const { return _dataCount; }
        const FishBookInfoData& infoData() const { return _infoData; }
        std::vector<FishBookFishData>& getFishDataArray() { return _fishDataArray; }
        const std::vector<FishBookFishData>& getFishDataArray() const { return _fishDataArray; }
        FishBookFishData* getFishData(int slot);
        const FishBookFishData* getFishData(int slot) const;
        /// The slot of a fish on this spread; -1 when it is not here.
        int getFishIndex(FishId fishId) const;
        void fishAllGetFlag();

        ArcadeFishbookLayoutId _layOutIdLeft = ArcadeFishbookLayoutId::Invalid;
        ArcadeFishbookLayoutId _layOutIdRight = ArcadeFishbookLayoutId::Invalid;
        int32_t _dataCount = 0;
        FishBookInfoData _infoData;
        std::vector<FishBookFishData> _fishDataArray;
    };

    /// The book of one stage.
    class FishBookStageData {
    public:
        FishBookStageData() = default;
        FishBookStageData(std::vector<FishBookPageData> pages, int collectCount, int stageMaxCount,
                          ArcadeFishbookCategoryId stageId, std::string textStageLabel, std::vector<int> bonusTypeList);

        std::vector<FishBookPageData>& getFishBookPageDataArray() { return _pageDataArray; }
        const std::vector<FishBookPageData>& getFishBookPageDataArray() const { return _pageDataArray; }
        FishBookPageData* getFishBookPageData(int spread);
        int getcollectCount() const { return _collectCount; }
        int getStageMaxCount() const { return _stageMaxCount; }
        std::string getcollectString() const { return std::to_string(_collectCount); }
        std::string getStageMaxString() const { return std::to_string(_stageMaxCount); }
        ArcadeFishbookCategoryId getStageId() const { return _stageId; }
        const std::string& getTextStageLabel() const { return _textStageLabel; }
        AppDef::StageIdx getStageIndex() const { return _stageIndex; }
        ArcadeStageId getArcadeStage() const { return _arcadeStage; }
        bool getEnable() const { return _enable; }
        bool getShopEnable() const { return _shop; }
        /// Fish with at least bronze, at least silver, and gold; empty for a book without slots.
        const std::vector<int>& getBonusTypeList() const { return _bonusTypeList; }
        /// The count of one crown; 0 for a book without slots.
        int getBonusCount(FishBookBonusType type) const;

        bool isCollectMax() const { return _collectCount == _stageMaxCount; }
        bool isNewIcon() const;
        bool isStageFish(int bookNumber) const;
        int getRegisterFishPage(int bookNumber) const;
        int getRegisterFishPagePoint(int bookNumber) const;
        bool isRegisterFish(int bookNumber) const;
        FishBookFishData* getFishData(FishId fishId);
        bool canGetReward() const;
        void setRewardDoneV2Omit();
        /// Whether a crown's bonus is due and not yet paid.
        bool isBonusCompleteReward() const;

        std::vector<FishBookPageData> _pageDataArray;
        int32_t _collectCount = 0;
        int32_t _stageMaxCount = 0;
        ArcadeFishbookCategoryId _stageId = ArcadeFishbookCategoryId::Invalid;
        std::string _textStageLabel;
        AppDef::StageIdx _stageIndex = AppDef::StageIdx::Invalid;
        ArcadeStageId _arcadeStage = ArcadeStageId::Invalid;
        bool _enable = false;
        bool _shop = false;
        std::vector<int> _bonusTypeList;
    };

    /// What a book's crown counts add up to so far.
    struct StagePageCounts {
        int collectCount = 0;
        int stageMaxCount = 0;
        std::vector<int> bonusTypeList;
    };

    /// The caption of a fish class, by class id; the last class has none.
    static const std::array<TextGameCmn, 19> FISH_CLASS_TEXT_IDS;
    /// The jellyfish whose catches are counted together.
    static const std::array<std::string_view, 3> JELL_LABELS;

    std::vector<FishBookStageData> createFishBookStageData() const;
    std::vector<FishBookPageData> createStagePageData(ArcadeFishbookCategoryId categoryId,
                                                      StagePageCounts& counts) const;
    FishBookFishData createFishData(FishId fishId, uint32_t recordId, uint32_t catchCount, bool isRegistered,
                                    bool isNew, bool enableShop, bool notYetShop) const;
    static uint32_t jellAllCatch();

    // Samples for layout work; no screen uses them.
    static std::vector<std::string> fishBookPageDummyData();
    static std::vector<std::string> allLavelDummy();
};

/// The crown of a catch count against a book row's thresholds. Thresholds that do not rise are read as they stand:
/// each is reached at equality, in the order bronze, silver, gold.
FishBookUIParam::FishBookBonusType fishBookBonusType(uint32_t catchCount, const DataRecordArcadeFishbookFish& row);
/// How many of its three crowns a fish wears: they are won in turn, so a gold crown means all three.
int crownsWon(FishBookUIParam::FishBookBonusType crown);

/// The caption of a fish class; empty for a class without one.
std::string fishBookClassName(FishClassId classId);

}  // namespace tide
