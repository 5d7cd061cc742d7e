#pragma once

#include "ui/panels/shown_panel_ui.h"

namespace tide {

class FwTextUIBase;

/// The rank that a result panel names for a score: E below 0, then D, C, B, A and S from 0, 100, 500, 1000 and 10000.
uint32_t fishingResultRankText(int score);

/// A result panel for the test shop's layouts: the medals won, the fish caught, a score of both and its rank.
class FishingResultUi final : public ShownPanelUI {
public:
    /// Each fish counts five medals towards the score.
    static constexpr int FISH_SCORE = 5;

    void initScript(int medalIndex, int fishIndex);

    void describe(Fields& fields) override;

private:
    Ref<FwTextUIBase> _getMedalText;
    Ref<FwTextUIBase> _fishingCountText;
    Ref<FwTextUIBase> _resultIndexText;
    Ref<FwTextUIBase> _resultText;
};

/// A result panel filled with fixed words, to see how the longest ones sit.
class FishingResultTest final : public ShownPanelUI {
public:
    void initScript() {}

    void describe(Fields& fields) override;

private:
    void processInitialize() override;

    Ref<FwTextUIBase> _getCoinText;
    Ref<FwTextUIBase> _fishingCountText;
    Ref<FwTextUIBase> _fishingPointText;
};

}  // namespace tide
