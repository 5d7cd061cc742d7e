#pragma once

#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"

namespace tide {

class FwTextUIBase;

/// The rank that a result panel names for a score: E below 0, then D, C, B, A and S from 0, 100, 500, 1000 and 10000.
uint32_t fishingResultRankText(int score);

/// A result panel for the test shop's layouts: the medals won, the fish caught, a score of both and its rank.
class FishingResultUi final : public FwAnimUIBase {
public:
    /// Each fish counts five medals towards the score.
    static constexpr int FISH_SCORE = 5;

    void initScript(int medalIndex, int fishIndex);
    void startIn();
    void startOut();
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

    void describe(Fields& fields) override;

private:
    enum class State { Stay, End };

    void processAwake() override;

    Ref<FwTextUIBase> _getMedalText;
    Ref<FwTextUIBase> _fishingCountText;
    Ref<FwTextUIBase> _resultIndexText;
    Ref<FwTextUIBase> _resultText;
    FwStateSimpleController<State> _stateCtrl{State::End};
};

/// A result panel filled with fixed words, to see how the longest ones sit.
class FishingResultTest final : public FwAnimUIBase {
public:
    void initScript() {}
    void startIn();
    void startOut();
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

    void describe(Fields& fields) override;

private:
    enum class State { Stay, End };

    void processAwake() override;
    void processInitialize() override;

    Ref<FwTextUIBase> _getCoinText;
    Ref<FwTextUIBase> _fishingCountText;
    Ref<FwTextUIBase> _fishingPointText;
    FwStateSimpleController<State> _stateCtrl{State::End};
};

}  // namespace tide
