#pragma once

#include <array>

#include "arcade/presentation/fish_get_param.h"
#include "data/ids/fish_class_ids.h"
#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"
#include "framework/util/fw_timer.h"
#include "messages/hud/seat_messages.h"

namespace tide {

class FishGetChargeEffUI;
class Image;
class Sprite;

/// How a class's fish is landed: the gold net scoops higher and slower for the treasures and the monsters.
struct NetMove {
    bool isGoldNet = false;
    float storagePosY = 0;
    float storageInTime = 0;
    bool hasChargeEffect = true;  ///< Monsters go without the glow after the scoop.
};
NetMove netMoveForClass(FishClassId fishClassId);

/// A seat's landing net. It rises under a hooked fish, scoops a landed one and holds it while the catch is presented,
/// then drops out of view; a lost fish only makes it drop. Each step of a landing is reported with AppNetStateMessage.
class PlayerNetUI final : public FwAnimUIBase {
public:
    TIDE_MEMBER_ENUM(NetType, int32_t, Normal, Gold, Count);
    TIDE_MEMBER_ENUM(NetMode, int32_t, Arcade);
    TIDE_MEMBER_ENUM(PrefabType, int32_t, ChargeEff, Count);
    TIDE_MEMBER_ENUM(PosObjType, int32_t, ChargeEff, FishGetScore, Count);
    using NetState = AppNetStateMessage::NetState;

    static constexpr float IN_TIME = 0.15f;
    static constexpr float STORAGE_IN_TIME = 0.15f;
    static constexpr float STORAGE_IN_TIME_MONSTER = 0.3f;
    static constexpr float OUT_TIME = 0.3f;
    static constexpr float JEWEL_APPEAR_TIMING_TIME = 2.5f;
    static constexpr float FISH_GET_SCORE_TIME = 2.25f;
    static constexpr float BOSS_FISH_WAIT_TIME = 2.0f;
    // Heights by way of moving; the arcade's is the only one.
    static constexpr std::array<float, 1> OUT_POS_Y{-500};
    static constexpr std::array<float, 1> IN_POS_Y{-27};
    static constexpr std::array<float, 1> STORAGE_PRE_POS_Y{70};
    static constexpr std::array<float, 1> STORAGE_POS_Y{140};
    static constexpr std::array<float, 1> STORAGE_POS_Y_MONSTER{300};

    void initScript(int playerIndex, NetMode netMoveType);
    void setPlayerIndex(int playerIndex) { _selfPlayerIndex = playerIndex; }
    /// Rises under a fish of this class.
    void startIn(FishClassId fishClassId);
    /// Scoops the landed fish.
    void startStorage(const FishGetParam& param);
    /// Drops out of view; a lost fish goes without the storage reports.
    void startOut(bool isNotStorage);
    void end();
    void changeNetSprite(NetType netType);
    void sendNetStateMessage(NetState netState, FishId fishId);

    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    bool isGoldNet() const { return _isGoldNet; }
    float getNetPosY() const { return getAnchoredPosition().y; }
    Ref<SceneObject> getFishPosTransform() const { return _fishPosTransform; }

    void describe(Fields& fields) override;

private:
    TIDE_MEMBER_ENUM(State, int32_t, In, Stay, Storage, StorageStay, Out, End);

    void processAwake() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void stateIn(int step);
    void stateStorage(int step);
    void stateStorageStay(int step);
    void stateOut(int step);
    void setNetPosY(float y);
    void setFishPosY(float y);

    std::array<Ref<SceneObject>, toIndex(PrefabType::Count)> _prefabs;
    std::array<Ref<SceneObject>, toIndex(PosObjType::Count)> _posObjects;
    Ref<Image> _netImage;
    Ref<SceneObject> _fishPosTransform;
    std::array<Ref<Sprite>, toIndex(NetType::Count)> _netSprites;
    FwStateController<State> _stateCtrl{State::End};
    FwTimer _timer;
    FwTimer _storageWaitTimer;
    FwTimer _fishPosTransformTimer;
    FwTimeWaiter _timeWaiter;
    FwTimer _jewelAppearTimingTimer;
    int _selfPlayerIndex = 0;
    float _inPosY = 0;
    float _outStartPosY = 0;
    float _storagePosY = 0;
    float _storageInTime = 0;
    bool _isGoldNet = false;
    NetMode _netMode = NetMode::Arcade;
    int _netMoveTypeInt = 0;
    FishGetParam _fishGetParam;
    std::string _fishLabel;
    uint32_t _winnerParticleHandleId = 0xFFFFFFFF;
    FishClassId _fishClassId = FishClassId::Invalid;
    Ref<FishGetChargeEffUI> _chargeEffUI;
    bool _isJewelReported = false;
};

}  // namespace tide
