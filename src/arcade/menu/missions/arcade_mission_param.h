#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/ids/mission_ids.h"
#include "data/ids/stage_ids.h"
#include "engine/core/ref.h"

namespace tide {

class FishSpriteLoader;
class MissionItemInfo;
class Sprite;

/// What a mission menu shows of one mission: its words, its level, its count against the level's target and the
/// level's reward. A copy, made afresh each time the menu opens.
class MissionParamBase {
public:
    static constexpr uint32_t NoMissionId = 0xFFFFFFFF;

    MissionParamBase() = default;
    MissionParamBase(uint32_t missionId, std::string title, std::string explanation, int level, int maxLevel,
                     int curAchievement, int maxAchievement, int reward, bool isReceived);
    MissionParamBase(uint32_t missionId, std::string title, std::string explanation, int curAchievement,
                     int maxAchievement, int reward, bool isReceived);
    virtual ~MissionParamBase() = default;

    void setup(uint32_t missionId, std::string title, std::string explanation, int level, int maxLevel,
               int curAchievement, int maxAchievement, int reward, bool isReceived);

    uint32_t getMissionId() const { return _missionId; }
    const std::string& getMissionTitle() const { return _missionTitle; }
    const std::string& getMissionExplanation() const { return _missionExplanation; }
    int getLevel() const { return _level; }
    /// The index of the last level.
    int getMaxLevel() const { return _maxLevel; }
    int getMaxAchievement() const { return _maxAchievement; }
    int getCurAchievement() const { return _curAchievement; }
    /// How far the count has come to the target, from 0 to 1; 0 where the target is none.
    float getAchievementRate() const;
    int getReward() const { return _reward; }
    bool isReceived() const { return _isReceived; }

    /// The count stands exactly at the target.
    bool isCleard() const { return _curAchievement == _maxAchievement; }
    /// Cleared, and its reward not taken yet.
    bool isClaimable() const { return isCleard() && !_isReceived; }
    void receiveReward() { _isReceived = true; }

private:
    uint32_t _missionId = NoMissionId;
    std::string _missionTitle;
    std::string _missionExplanation;
    int32_t _level = 0;
    int32_t _maxLevel = 0;
    int32_t _curAchievement = 0;
    int32_t _maxAchievement = 10;
    int32_t _reward = 1000;
    bool _isReceived = false;
};

/// One long-running mission, read from its saved record, which it keeps and changes when its reward is taken.
class ArcadeMissionParam final : public MissionParamBase {
public:
    ArcadeMissionParam(uint32_t outlineId, MissionItemInfo* missionItemInfo);

    void setup(uint32_t outlineId, MissionItemInfo* missionItemInfo);
    /// Takes the reward: marks the record as paid and moves it on to its next level. True when there was a next
    /// level; false when the record was not cleared or stood at its last level, which it then keeps, paid.
    bool nextLevel();

    uint32_t getOutlineId() const { return _missionOutlineId; }
    uint32_t getWorkCategoryId() const { return _workCategoryId; }
    const std::string& getFishLabel() const { return _fishLabel; }
    Ref<Sprite> getFishSprite() const { return _fishSprite; }
    void setFishSprite(Ref<Sprite> sprite) { _fishSprite = std::move(sprite); }

private:
    uint32_t _missionOutlineId = NoMissionId;
    uint32_t _workCategoryId = NoMissionId;
    std::string _fishLabel;
    MissionItemInfo* _missionItemInfo = nullptr;  ///< The save's, not ours.
    Ref<Sprite> _fishSprite;
};

/// The missions of one stage family, in the order the menu lists them: those to be paid, those under way, those
/// paid; each run by id.
class ArcadeMissionParamGroup {
public:
    using Params = std::vector<std::unique_ptr<MissionParamBase>>;
    static constexpr int OutlineCount = 19;
    using AllCategories = std::array<std::unique_ptr<ArcadeMissionParamGroup>, OutlineCount>;

    /// Orders two records as the menu lists them; never says that two are equal.
    struct MissionComparer {
        int Compare(const MissionParamBase& a, const MissionParamBase& b) const;
    };

    ArcadeMissionParamGroup(Params missionParams, std::string outlineName, uint32_t arcadeStageId, bool isOpend);
    explicit ArcadeMissionParamGroup(Params missionParams);

    const std::string& getOutlineName() const { return _outlineName; }
    uint32_t getArcadeStageId() const { return _arcadeStageId; }
    bool isOpend() const { return _isOpend; }
    int getMissionCount() const { return static_cast<int>(_missionParams.size()); }

    /// Null past the end.
    MissionParamBase* getMissionParam(int index) const;
    template <class T>
    T* getMissionParam(int index) const {
        return dynamic_cast<T*>(getMissionParam(index));
    }
    ArcadeMissionParam* getArcadeMissionParam(int index) const { return getMissionParam<ArcadeMissionParam>(index); }

    // Past the end both answer true, so that no such index is ever paid.
    bool isMissionCleard(int index) const;
    bool isRewardReceived(int index) const;
    bool existsMissionCleared() const;

    void sort();
    /// Gives each mission that names a fish the fish's picture.
    void setupFishSprite(const FishSpriteLoader* loader);

    /// Null when the outline has no saved missions. Opened when its stage is open; the missions of every stage are
    /// always open.
    static std::unique_ptr<ArcadeMissionParamGroup> createArcadeMissionParam(uint32_t outlineNumber);
    static std::unique_ptr<ArcadeMissionParamGroup> createArcadeMissionParam(ArcadeMissionOutlineId outline);
    /// By outline number; an outline without missions leaves its place empty.
    static AllCategories createParamAllCategory();
    /// Whether any group of them has a mission to be paid.
    static bool existsMissionCleared(const AllCategories& groups);

private:
    Params _missionParams;
    std::string _outlineName;
    uint32_t _arcadeStageId = MissionParamBase::NoMissionId;
    bool _isOpend = false;
};

}  // namespace tide
