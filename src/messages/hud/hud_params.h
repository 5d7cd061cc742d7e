#pragma once

#include <memory>

namespace tide {

/// The fill of a seat's special gauge, from 0 to 1. The player keeps writing it while the HUD reads it.
struct SPGaugeNormalizedValue {
    float normalizedValue = 0;
};

/// The whole seconds left of a stage. The stage keeps writing them while the HUD reads them.
struct StageTimerParam {
    int timeSecond = 0;
};

enum class SpecialGaugeColor { Normal, Green, Yellow, Red };

/// Everything that a seat's HUD shows, for setting it up afresh.
struct StationResetParam {
    int medalCount = -1;
    int goldFloatCount = 0;
    int ultraStoneCount = 0;
    int ultraSkillCount = 0;
    float specialGaugeRatio = 0;  ///< Outside special time.
    bool isSPTimePlaying = false;
    std::shared_ptr<SPGaugeNormalizedValue> spTimeGaugeParam;
    SpecialGaugeColor spTimeGaugeColor = SpecialGaugeColor::Green;

    void setMedalCount(int count) { medalCount = count; }
    int getMedalCount() const { return medalCount; }
    void setGoldFloatCount(int count) { goldFloatCount = count; }
    int getGoldFloatCount() const { return goldFloatCount; }
    void setUltraStoneCount(int count) { ultraStoneCount = count; }
    int getUltraStoneCount() const { return ultraStoneCount; }
    void setUltraSkillCount(int count) { ultraSkillCount = count; }
    int getUltraSkillCount() const { return ultraSkillCount; }

    void setSpecialGauge(float ratio) {
        specialGaugeRatio = ratio;
        isSPTimePlaying = false;
    }
    void setSpecialTimeGauge(std::shared_ptr<SPGaugeNormalizedValue> gauge, SpecialGaugeColor color) {
        spTimeGaugeParam = std::move(gauge);
        spTimeGaugeColor = color;
        isSPTimePlaying = true;
    }
    float getSpecialGaugeRatio() const { return specialGaugeRatio; }
    bool isSpecialTimePlaying() const { return isSPTimePlaying; }
    const std::shared_ptr<SPGaugeNormalizedValue>& getSPTimeGaugeParam() const { return spTimeGaugeParam; }
    SpecialGaugeColor getSPTimeGaugeColor() const { return spTimeGaugeColor; }
};

}  // namespace tide
