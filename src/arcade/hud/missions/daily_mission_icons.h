#pragma once

#include <array>
#include <vector>

#include "engine/core/math.h"
#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"
#include "framework/util/fw_timer.h"

namespace tide {

class FwPlayableAnimator;
class FwTextUIBase;
class Image;
class Sprite;

/// A bar that fills over a given time and, once full, tells the play so with AppArcadeEndGaugeUIStateMessage.
/// In a layout: `{use: "layouts/hud/end_gauge"}`.
class ArcadeEndGaugeUI : public FwAnimUIBase {
public:
    enum class State { GaugeUp, GaugeMax, End };
    enum class AnimId { Max };

    void startIn(float gaugeTime);
    void startOut();
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

    void describe(Fields& fields) override;

protected:
    virtual void stateGaugeUp();
    virtual void stateGaugeMax() {}
    virtual void stateEnd() {}

private:
    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override { _stateCtrl.update(); }

    Ref<Image> _gaugeImage;
    FwStateSimpleController<State> _stateCtrl{State::End};
    FwTimer _gaugeTimer;
};

/// The burst over a daily mission's mark as it is cleared. It stays in sight once played.
class DailyMissionClearGetUI final : public FwAnimUIBase {
public:
    enum class State { In, End };
    enum class AnimId { In };

    void startIn();
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

private:
    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override { _stateCtrl.update(); }

    FwStateSimpleController<State> _stateCtrl{State::End};
};

/// A daily mission's slot: a mark that shows it is cleared, and the burst that comes with the clearing.
/// In a layout: `{use: "layouts/hud/daily_clear_icon"}`.
class DailyMissionClearIconUI final : public FwAnimUIBase {
public:
    enum class State { Stay, MissionClear, End };
    enum class PrefabType { ClearGet, Count };
    enum class PosObjType { ClearGet, Count };

    void startIn(bool isCleared);
    void startOut();
    void startMissionClear();
    bool isStay() const { return _stateCtrl.checkCurrentState(State::Stay); }
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

    template <class T>
    Ref<T> instantiate(PrefabType prefab, PosObjType place);

    void describe(Fields& fields) override;

private:
    void processAwake() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override { _stateCtrl.update(); }
    void stateMissionClear();

    std::array<Ref<SceneObject>, toIndex(PrefabType::Count)> _prefabs;
    std::array<Ref<SceneObject>, toIndex(PosObjType::Count)> _posObjects;
    Ref<SceneObject> _iconObj;
    FwStateSimpleController<State> _stateCtrl{State::End};
    Ref<DailyMissionClearGetUI> _clearGetUI;
};

/// A daily mission's reward, medals or gold floats with their count, which can fly in a dipping arc to where the
/// reward is kept. In a layout: `{use: "layouts/hud/daily_reward_icon"}`.
class DailyMissionRewardIconUI final : public FwAnimUIBase {
public:
    enum class State { In, Stay, Moving, End };
    enum class AnimId { In, Out };
    enum class TextType { RewardCount, Count };
    enum class RewardType { Money, GoldFloat, Count };
    /// How far below the straight line the flight dips, at its middle.
    static constexpr Vec3 MOVING_OFFSET{0, -1.5f, 0};

    void startIn(RewardType rewardType, int rewardCount, bool isEffEnable);
    void setText(TextType type, std::string_view text);
    void startMoving(Vec3 targetWorldPos);
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

    void describe(Fields& fields) override;

private:
    void processAwake() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override { _stateCtrl.update(); }
    void stateMoving();

    std::array<Ref<FwTextUIBase>, toIndex(TextType::Count)> _textUIs;
    Ref<Image> _rewardIcon;
    std::array<Ref<Sprite>, toIndex(RewardType::Count)> _rewardSprites;
    Ref<FwPlayableAnimator> _effPlayableAnimator;
    FwStateSimpleController<State> _stateCtrl{State::End};
    FwTimer _movingTimer;
    Vec3 _startWorldPos{};
    Vec3 _endWorldPos{};
};

/// Where the flying reward is, a share of the way along: the straight line, dipping by MOVING_OFFSET at its middle.
Vec3 dailyRewardFlightPoint(Vec3 start, Vec3 end, float ratio);

}  // namespace tide
