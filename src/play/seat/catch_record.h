#pragma once

#include <optional>
#include <vector>

#include "data/ids/fish_class_ids.h"
#include "data/ids/fish_id.h"

namespace tide {

/// One landed fish.
struct CatchFishInfo {
    FishId fishID;
    float length;
    float weight;
    int point;

    /// An unknown fish becomes none, and a size below zero becomes zero.
    CatchFishInfo(FishId fish, float length, float weight, int point);

    bool isValid() const { return fishID != FishId::Invalid; }
    /// -1 for none.
    int getFishIDIndex() const;
    FishClassId getFishClass() const;
};

/// The fish that a seat has landed in this play. A tournament may begin with the best fish of an earlier one.
class CatchRecord {
public:
    void addCatchFishInfo(const CatchFishInfo& fish);
    void clearCatchFishInfoList() { _catchList.clear(); }
    bool isCatchKindFish(FishId fish) const;

    // The resumed record. A question that finds it beaten drops it.
    void resumeTaikaiScore(float score, FishId fish, float size);
    void clearResumeScore();
    float getResumeTaikaiScore() const { return _resumeScore; }

    // The best fish; of equals, the later. Without any, -1, 0 or no fish.
    int getCatchFishInfoLengthIdx() const { return bestIndex(&CatchFishInfo::length); }
    int getCatchFishInfoWeightIdx() const { return bestIndex(&CatchFishInfo::weight); }
    float getCatchFishInfoLengthMax() { return best(&CatchFishInfo::length).length; }
    float getCatchFishInfoWeight() { return best(&CatchFishInfo::weight).weight; }
    FishId getCatchFishInfoLength_FishID() { return best(&CatchFishInfo::length).fishID; }
    FishId getCatchFishInfoWeight_FishID() { return best(&CatchFishInfo::weight).fishID; }

    // Totals.
    float getCatchFishInfoWeightAll() const;
    int getCatchFishClassPointAll() const;
    int getCatchFishInfoKindCount() const;
    std::vector<FishClassId> getCatchFishClassArr() const;

private:
    using Measure = float CatchFishInfo::*;

    int bestIndex(Measure measure) const;
    CatchFishInfo best(Measure measure);

    std::vector<CatchFishInfo> _catchList;
    std::optional<CatchFishInfo> _resumeFishInfo;
    float _resumeScore = 0;
};

}  // namespace tide
