#pragma once

#include <algorithm>

#include "data/app_def.h"
#include "data/ids/fish_id.h"

namespace tide {

/// One cast, as the missions count it. A cast that ended in a cut line has no fish.
class ArcadeAssessmentInfo {
public:
    // The catch.
    FishId FishID() const { return _fishId; }
    /// Also forgets the previous fish.
    void setFishID(FishId id) {
        _fishId = id;
        _oldFishId = FishId::Invalid;
    }
    /// The fish of the cast before; the mission pack fills it in.
    FishId FishIDOld() const { return _oldFishId; }
    void setOldFishID(FishId id) { _oldFishId = id; }
    int FishCount() const { return _fishCount; }
    void setFishCount(int count) { _fishCount = std::clamp(count, 0, AppDef::FisheryMax); }
    int FishKg() const { return _fishKg; }
    void setWeight(int kg) { _fishKg = std::clamp(kg, 0, static_cast<int>(AppDef::FishWeightMax)); }
    bool CutLine() const { return _isCutLine; }
    void setCutLine(bool isCut) { _isCutLine = isCut; }

    // What it took.
    ArcadeRodId RodID() const { return _rodId; }
    void setRodID(ArcadeRodId id) { _rodId = id; }
    bool UseGoldFloat() const { return _usesGoldFloat; }
    void setGoldFloat(bool isUsed) { _usesGoldFloat = isUsed; }
    int UseDeathBlow() const { return _deathBlows; }
    void setDeathBlow(int count) { _deathBlows = withinBlows(count); }
    int UseUltraDeathBlow() const { return _ultraDeathBlows; }
    void setUltraDeathBlow(int count) { _ultraDeathBlows = withinBlows(count); }
    int UseBlowMedal() const { return _blowMedals; }
    void setBlowMedal(int medals) { _blowMedals = withinBlows(medals); }
    int UseMedal() const { return AppDef::getRodCost(_rodId) + _blowMedals; }

private:
    static int withinBlows(int count) { return std::clamp(count, 0, AppDef::MAX_DEATH_BLOW_COUNT); }

    FishId _fishId = FishId::Invalid;
    FishId _oldFishId = FishId::Invalid;
    ArcadeRodId _rodId = ArcadeRodId::Invalid;
    int _fishCount = 0;
    int _fishKg = 0;
    bool _isCutLine = false;
    bool _usesGoldFloat = false;
    int _deathBlows = 0;
    int _ultraDeathBlows = 0;
    int _blowMedals = 0;
};

}  // namespace tide
