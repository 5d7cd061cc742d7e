#pragma once

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/callback.h"
#include "framework/media/assets/fw_asset_request_pack.h"
#include "framework/media/render/fw_model_base.h"
#include "framework/script/fw_state_controller.h"
#include "framework/util/fw_timer.h"

namespace tide {

class FwCamera;
class FwLight;
class FwPlayableAnimator;
struct AppHomeSelectStageUIMessage;
struct FwTouchMessage;

/// The turn of the globe to a stage, as arithmetic: the rotation that brings a point of the unturned globe onto the
/// forward axis, towards the camera, and the eased part of a turn after `elapsed` of `total` seconds.
Quat rotationFacing(Vec3 unturnedPosition);
float turnEase(float elapsed, float total);
/// The camera's vertical angle of view: 10 degrees at 16:9 and wider, more on a taller screen.
float fieldOfViewFor(int width, int height);

/// One pin on the globe: a ball on a needle that can be tapped, with a beacon when its stage is chosen. The treasure
/// stage's pin is hidden: the treasure chart opens that stage, not a place on the globe.
class WorldPinModel final : public FwModelBase {
public:
    static constexpr Vec3 SpacePos{0, 0, 44};
    static constexpr Vec3 SpaceEuler{90, 0, 0};
    static constexpr Vec3 TreasureScale{1.5f, 1.5f, 1.5f};
    static constexpr float SphereRadius = 0.09f;

    void initScript(bool isSpace, int index, bool isTreasure);
    void playPointParticle();
    void stopPointParticle();
    void startPin() { playPointParticle(); }
    void endPin() { stopPointParticle(); }
    bool isPlayingPointParticle() const;
    int getIndex() const { return _index; }
    bool isTreasure() const { return _isTreasure; }
    /// The ball that a tap hits, and how large it is in the world.
    Ref<SceneObject> getBall() const { return _ball; }
    /// Tells the globe that the pin was tapped.
    void OnClick();

private:
    void processPreLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;

    uint32_t _pointParticleHandleId = 0xFFFFFFFF;
    bool _isSpace = false;
    int _index = 0;
    bool _isTreasure = false;
    Ref<SceneObject> _ball;
};

/// The starry sky behind the globe.
class WorldSkyModel final : public FwModelBase {};

/// The globe: one pin a stage at its bone, a one-second eased turn that brings the chosen stage to face the camera,
/// and a free spin with friction that nothing in the game starts.
class WorldModel final : public FwModelBase {
public:
    enum class ResType { WorldPinModel };

    static constexpr float MoveTime = 1.0f;
    static constexpr float CameraDist = 7.0f;
    static constexpr float CameraSpaceDist = 50.0f;
    static constexpr float frictionValue = 100.0f;
    static constexpr float FrickRotateValue = 3.0f;
    static constexpr float BaseRotateValue = 50.0f;
    static constexpr std::array<std::string_view, 7> StagePosNames{
        "Pos_Sango", "Pos_Bluehole", "Pos_Ruins", "Pos_ship", "Pos_Deepsea", "Pos_Rock", "Pos_Treasure"};

    /// Before the globe loads.
    void initScript(int stageCount, Callback<void(int)> onMoveStarted, Callback<void(int)> onMoveEnded);
    /// Turns to a stage in MoveTime, or at once with `force`; an index outside the stages does nothing.
    void jumpStage(int stageIndex, bool force);
    void disablePin(int index);
    void moveWorldMap(bool force);
    void setRotate(Vec3 direction, float speed, bool isFlick);
    void stopRotate();
    void rotateWorldMap();
    static bool isTreasureIndex(int index) { return index == 6; }
    static bool isSpaceIndex(int /*index*/) { return false; }

    int getStageIndex() const { return _stageIndex; }
    bool isMoving() const { return !_moveTimer.isTimerEnd(); }
    float getRotateSpeed() const { return rotateSpeed; }
    const std::vector<Ref<WorldPinModel>>& getPins() const { return _worldPinModels; }
    /// Where a stage's bone stood with the globe unturned.
    Vec3 getStagePosition(int index) const;

private:
    void processAwake() override;
    void processPreLoad() override;
    bool processPreLoadWait() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void processOnDestroy() override;
    void callbackTouchMessage(FwTouchMessage& message);
    /// Widens the camera's view for the screen's shape, again whenever the window takes another.
    void fitCameraToScreen();

    Vec3 rotateDir{0};
    float rotateSpeed = 0;
    bool isFrick = false;
    FwAssetRequestPack _assetRequestPack;
    Ref<FwPlayableAnimator> _playableAnimator;
    std::vector<Ref<WorldPinModel>> _worldPinModels;
    std::vector<Ref<SceneObject>> _stagePosObjects;
    std::vector<Vec3> _stagePositions;
    Quat _curQuaternion = NoRotation;
    Quat _tarQuaternion = NoRotation;
    FwTimer _moveTimer;
    int _stageIndex = 0;
    int _prevStageIndex = 0;
    int _stageCount = 7;
    bool _isMoveEndCalled = true;
    Ref<FwCamera> _mainCamera;
    float _curCameraDist = CameraDist;
    float _tarCameraDist = CameraDist;
    /// The screen's size in pixels when the camera's view was last fitted to it.
    std::pair<int, int> _fittedScreen{0, 0};
    Callback<void(int)> _onMoveStarted;
    Callback<void(int)> _onMoveEnded;
};

/// Loads the sky and the globe behind the stage selection, lights them, sets stars twinkling in the sky around the
/// globe, and shrinks both a little while a pin is being chosen.
class WorldModelController final : public FwScriptBase {
public:
    enum class ResType { WorldSkyModel, WorldModel };
    enum class State { WorldModelIn, Wait, StageSelecting, WorldModelOut, WorldModelEnd, End };

    static constexpr int StageCount = 7;
    static constexpr float AnimeTime = 0.25f;
    static constexpr Vec3 DefaultScale{1, 1, 1};
    static constexpr Vec3 AfterScale{0.6f, 0.6f, 0.6f};

    void initScript(Callback<void(int)> onMoveStarted, Callback<void(int)> onMoveEnded);
    void startWorldModel();
    /// Sets the stars twinkling around the globe, unless they already are.
    void playWorldModelParticle();
    /// Lets the twinkles die out where they are, and forgets them: the next play starts afresh.
    void stopWorldModelParticle();
    /// The play of the twinkles, or ParticleAcc::InvalidHandle when there is none.
    uint32_t getParticleHandle() const { return _particleHandle; }
    void jumpState(int stageIndex, bool force);
    void disablePin(int index);
    bool isWorldMapEnd() const { return _stateCtrl.checkCurrentState(State::WorldModelEnd); }
    void treasureMode() {}
    void playWorldModelParticleTreasure() {}
    void onWorldModelMoveStarted(int stageIndex) { _onWorldModelMoveStarted(stageIndex); }
    void onWorldModelMoveEnded(int stageIndex) { _onWorldModelMoveEnded(stageIndex); }

    Ref<WorldModel> getWorldModel() const { return _worldModel; }
    Ref<WorldSkyModel> getWorldSkyModel() const { return _worldSkyModel; }
    State getState() const { return _stateCtrl.getCurrentState(); }

private:
    void processAwake() override;
    void processPreLoad() override;
    bool processPreLoadWait() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void processOnDestroy() override;

    void stateScale(Vec3 from, Vec3 to);
    void callbackSelectStageUIMessage(AppHomeSelectStageUIMessage& message);

    FwStateSimpleController<State> _stateCtrl{State::End};
    FwAssetRequestPack _assetRequestPack;
    Ref<WorldSkyModel> _worldSkyModel;
    Ref<WorldModel> _worldModel;
    Ref<FwLight> _light;
    uint32_t _particleHandle = 0xFFFFFFFF;
    Callback<void(int)> _onWorldModelMoveStarted;
    Callback<void(int)> _onWorldModelMoveEnded;
    FwTimer _scaleTimer;
};

}  // namespace tide
