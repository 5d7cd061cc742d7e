#pragma once

#include <span>
#include <vector>

#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"

namespace tide {

class FwPlayableAnimator;
class FwTextUIBase;
class RectTransform;
struct DataRecordUserRankEmpiricalValue;

/// How far a player's experience has gone through the user ranks.
struct UserRankProgress {
    int rankId = 0;        ///< The rank reached; shown as rankId + 1.
    bool hasNext = false;  ///< False at the top rank, and with an empty table.
    float needful = 0;     ///< The experience that the rank reached asked for.
    float span = 0;        ///< From it to the next rank.
    int nextNeedful = 0;   ///< The experience that the next rank asks for.
    float share = 0;       ///< Of the span already gone through; 0 or less below the first rank.
};
UserRankProgress userRankProgress(std::span<const DataRecordUserRankEmpiricalValue> ranks, int experience);

/// The player's medals and user rank, with a gauge that moves towards the next rank, and a burst when the rank has
/// risen, which it then stores. In a layout: `{use: "layouts/home/user_rank"}`.
class UserRankUI final : public FwAnimUIBase {
public:
    enum class State { In, Wait, Out, End, Rankmax, AnimPlaying };
    enum class AnimId { In, Out };
    enum class TextObjType { Notice };
    enum class GaugeState { None, Plus, Minus, BelowAverage };
    /// The gauge's width when full.
    static constexpr float GAUGE_FULL_WIDTH = 243;

    void startIn();
    void userTextUpdate();
    void startOut();
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    void gaugeAnimation(float speed);
    GaugeState getGaugeState() const { return _gaugeState; }

    void describe(Fields& fields) override;

private:
    void processAwake() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override { _stateCtrl.update(); }
    void stateAnimPlaying();
    void stateRankmax();
    void stopRankUpWhenOver();
    void setText(const Ref<FwTextUIBase>& text, const std::string& words);

    FwStateSimpleController<State> _stateCtrl{State::End};
    Ref<FwTextUIBase> _medalText;
    Ref<FwTextUIBase> _rankNumberText;
    Ref<FwTextUIBase> _rankText;
    Ref<FwTextUIBase> _nextEmpiricalValueText;
    std::vector<Ref<SceneObject>> _effectObjects;
    std::vector<Ref<FwPlayableAnimator>> _effectAnimators;
    Ref<FwPlayableAnimator> _gaugeAnimator;
    float _gaugeAnimationTime = 0;
    float _saveAnimeTime = 0;
    Ref<FwPlayableAnimator> _rankAnimator;
    int _nowUserLevel = 0;
    float _nowNeedfulEmpiricalValue = 0;
    float _nextValue = 0;
    GaugeState _gaugeState = GaugeState::None;
    Ref<RectTransform> _gaugeRectTransform;
};

}  // namespace tide
