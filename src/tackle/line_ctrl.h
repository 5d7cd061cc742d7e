#pragma once

#include <array>
#include <optional>

#include "framework/media/render/fw_model_base.h"
#include "tackle/curve_math.h"
#include "tackle/line_skill_ctrl.h"

namespace tide {

class LineRenderer;

/// A seat's line, from the rod to the float: taut while that moves, slack when it lies still, recoiling when cut.
class LineCtrl final : public FwModelBase {
public:
    int getPlayerIndex() const { return _playerIndex; }
    /// The first seat given stays.
    void setPlayerIndex(int index) { _playerIndex = _playerIndex < 0 ? index : _playerIndex; }
    void changeStoryLineColor(int type);
    void setDrawFlag(bool isDraw) override;

    // The two ends.
    Vec3 getBasePos() const { return _basePos; }
    void setBasePos(Vec3 position);
    /// Begins a cast from the base as it is at the next step.
    void initThrow() { _castStart.reset(); }
    void setFlyPos(Vec3 floatPosition, Vec3 aimPoint);
    /// A change of height alone moves nothing, unless it is forced.
    void setTargetPos(Vec3 position, bool force);
    /// Takes this frame's step now.
    void callForceProc() { proc(); }

    /// The float lies in the water without a fish.
    void setFloatFlag(bool isFloating) { _floatFlag = isFloating; }
    void eventCut() { _cutFlag = true; }
    bool isCuttingEvent() const { return _state == State::Cut; }
    /// The line disappears.
    void reset();

    /// NoSkill stops the effect.
    void callSkill(AppDef::SkillType type);
    void stopSkillAll();

private:
    enum class State { Normal, Cut, Float };
    enum class Phase { Start, Wait, Move, End };

    static constexpr size_t ListNum = 10;

    void processAwake() override;
    void processLoad() override;
    void processInitialize() override;
    void processUpdate() override;

    void proc();
    void procNormal();
    void procCut();
    void procFloat();
    void changeState(State state);

    void startWave(float amplitude, float decay, int seconds);
    void drawWave(float lengthShare, float height);
    void drawCast();
    void calcPoint(Vec3 target);
    void calcLineDraw();
    void calcCutBezerDraw();
    void changeAlpha(float alpha);

    int _playerIndex = -1;
    int _storyColorType = -1;
    Ref<LineRenderer> _lineRend;
    Ref<Material> _mat;
    Ref<LineSkillCtrl> _lineSkill;

    std::array<Vec3, ListNum> _vv{};
    Vec3 _basePos{0};
    Vec3 _targetPos{0};
    Vec3 _originPos{0};
    std::optional<Vec3> _castStart;

    State _state = State::Normal;
    Phase _phase = Phase::Start;
    bool _hasStepped = false;
    bool _dirtyFlag = false;
    bool _throwFlag = false;
    bool _cutFlag = false;
    bool _floatFlag = false;
    bool _hasGoneSlack = false;
    int _waitFloat = 0;
    float _waitFloatEventSec = 0;

    // The wave of a cut or slack line.
    Vec3 _calcTargetPos{0};
    float _lenScale = 1;
    std::array<float, ListNum> _mvScale{};
    math::FrameTimer _timer;
};

}  // namespace tide
