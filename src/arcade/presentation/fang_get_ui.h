#pragma once

#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"
#include "framework/util/fw_timer.h"

namespace tide {

class FwPlayableAnimator;
class FwRichTextUI;

/// Where the light of the fang item is after a share t (0..1) of its flight: on the line from start to end, pushed
/// aside by the curve, furthest at half time.
Vec3 fangLightPosition(Vec3 start, Vec3 end, Vec3 curve, float t);
/// The sideways bulge of the flight: the direction turned by 160 degrees one way or the other about up, times 7.
Vec3 fangLightCurve(Vec3 start, Vec3 end, bool turnsLeft);

/// The fang item's prize: its medals show at the float and a light flies on a curve to the seat's medal counter.
/// When it has gone it reports GetEnd, and the seat is paid. In a layout: `{use: "layouts/presentation/fang_get"}`.
class FangGetUI final : public FwAnimUIBase {
public:
    enum class State { In, Move, MoveAfter, Out, End };
    enum class AnimId { In, Out };
    static constexpr float MOVE_TIME = 0.25f;

    void initScript(int playerIndex) { selfPlayerIndex = playerIndex; }
    void startIn(int medal, Vec3 startPosition, Vec3 endPosition);
    bool isEnd() const { return stateCtrl.checkCurrentState(State::End); }
    Vec3 getLightPosition() const { return currentPos; }

    void describe(Fields& fields) override;

private:
    void processAwake() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override { stateCtrl.update(); }
    void processLateUpdate() override;
    void stateMove();
    void stateMoveAfter();
    void stateOut();
    void stateEnd() {}

    Ref<SceneObject> lightObj;
    Ref<FwRichTextUI> scoreUI;
    Ref<FwPlayableAnimator> lightAnimator;
    int selfPlayerIndex = 0;
    int score = 0;
    FwStateSimpleController<State> stateCtrl{State::End};
    Vec3 moveStartPos{0};
    Vec3 moveEndPos{0};
    Vec3 curve{0};
    Vec3 currentPos{0};
    FwTimer timer;
    FwTimeWaiter timeWaiter;
};

}  // namespace tide
