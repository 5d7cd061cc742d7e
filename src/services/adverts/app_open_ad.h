#pragma once

#include "framework/media/assets/fw_asset_request_pack.h"
#include "framework/script/fw_script_singleton_base.h"
#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"

namespace tide {

class ButtonUI;
class ButtonUIBase;
class FwPlayableAnimator;
class RectTransform;
struct AppMobileApplicationStateMessage;

/// The window that greets a player who comes back to the game: a native advert in its middle, a close button and a
/// "continue fishing" button. The game stays paused until it has gone.
class AppOpenAdUI final : public FwAnimUIBase {
public:
    enum class State { In, Stay, Out, End, Load };
    enum class ButtonId { Close, Restart };

    /// Opens the window; false when it is not closed.
    bool startIn();
    void startOut();
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

    /// The advert's frame in screen pixels, y from the top, from the corners of the centre object on the canvas.
    static Rect frameInScreen(const std::array<Vec3, 4>& canvasCorners, Vec2 screen, Vec2 canvas);

    void describe(Fields& fields) override;

private:
    void processAwake() override;
    void processLoad() override;
    void processInitialize() override;
    void processUpdate() override;
    void processOnDestroy() override;

    void stateOut();
    void onButton(uint32_t id, Ref<ButtonUIBase> button);
    Rect computeFrame() const;

    FwStateSimpleController<State> _stateCtrl{State::End};
    Ref<SceneObject> _prefab;
    std::vector<Ref<ButtonUI>> _buttons;
    Ref<SceneObject> _centerObj;
    Ref<SceneObject> _rangeObj;
    std::vector<Ref<FwPlayableAnimator>> _animators;
    Ref<RectTransform> _canvasTransform;
    float _outTimer = 0;
    bool _isPausing = false;
};

/// Decides when the app-open window may open: when the player leaves a screen that allows it, at least a second
/// after that screen settled, while nothing else pauses the game.
class AppOpenAdController final : public FwScriptSingletonBase<AppOpenAdController> {
public:
    enum class State { AdWait, AdPlaying };

    void setActive(bool isActive);
    void setActive2(bool isActive);
    /// Whether the screen as it stands lets the window open: most allow it only while they stand still. Before the
    /// controller is made, and after it has gone, nothing changes.
    static void setScreenAllowed(bool isAllowed);
    State getState() const { return _stateCtrl.getCurrentState(); }

private:
    void processAwake() override;
    void processPreLoad() override;
    bool processPreLoadWait() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;

    void onApplicationState(AppMobileApplicationStateMessage& message);
    void closeByBackKey();

    FwAssetRequestPack _assetRequestPack;
    Ref<AppOpenAdUI> _adUI;
    FwStateSimpleController<State> _stateCtrl{State::AdWait};
    bool _isActive = false;
    bool _isActive2 = false;
    float _activeTimer = 0;
};

}  // namespace tide
