#pragma once

#include <array>

#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"
#include "framework/util/fw_timer.h"

namespace tide {

class CanvasGroup;
class FwTextUIBase;
class GoldFloatUltraStoneGetObjUI;
class Image;
class Sprite;

/// The tab that counts a seat's gold floats in stock. A won float flies into it, each float used takes one away, and
/// the tab leaves when the stock is empty.
class PlayerGoldFloatTabUI final : public FwAnimUIBase {
public:
    TIDE_MEMBER_ENUM(AnimId, int32_t, In, Out);
    TIDE_MEMBER_ENUM(PrefabType, int32_t, GoldFloatGet, Count);
    TIDE_MEMBER_ENUM(PosObjType, int32_t, GoldFloatIcon, GoldFloatGet, Count);

    void startIn();
    void startOut();
    /// Hides the tab at once, whatever it plays.
    void forceEnd();
    /// A stock of none leaves the tab as it is.
    void startInitAndIn(int count);
    /// Flies a float from `startPos` to the tab; the count shows when it lands.
    void startGoldFloatGet(int targetCount, Vec3 startPos);
    void callbackGetEnd();
    void useGoldFloat();

    int getCurrentGoldFloatCount() const { return _currentGoldFloatCount; }
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    bool isStay() const { return _stateCtrl.checkCurrentState(State::Stay); }

    void describe(Fields& fields) override;

private:
    TIDE_MEMBER_ENUM(State, int32_t, In, Stay, Out, End);

    void processAwake() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void showCount();

    std::array<Ref<SceneObject>, toIndex(PrefabType::Count)> _prefabs;
    std::array<Ref<SceneObject>, toIndex(PosObjType::Count)> _posObjects;
    Ref<FwTextUIBase> _numberScoreUI;
    Ref<CanvasGroup> _canvasGroup;
    FwStateSimpleController<State> _stateCtrl{State::End};
    /// The float that flies in.
    Ref<GoldFloatUltraStoneGetObjUI> _goldFloatUltraStoneGetObjUI;
    int _currentGoldFloatCount = 0;
};

/// The badge that names a seat: a player or the machine. A tag that stays remains until it is sent out.
class PlayerTagUI final : public FwAnimUIBase {
public:
    TIDE_MEMBER_ENUM(AnimId, int32_t, In, Out);
    TIDE_MEMBER_ENUM(TagType, int32_t, Player1, Player2, Player3, Player4, Com, Count);
    static constexpr float TAG_DISP_TIME = 3.0f;

    void initScript(TagType type);
    void startIn(bool isStay);
    void startOut();
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

    void describe(Fields& fields) override;

private:
    TIDE_MEMBER_ENUM(State, int32_t, In, Stay, Out, End);

    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override;

    Ref<Image> _tagImage;
    std::array<Ref<Sprite>, toIndex(TagType::Count)> _tagSprites;
    FwStateSimpleController<State> _stateCtrl{State::End};
    FwTimeWaiter _timeWaiter;
    bool _hasDispTime = false;
};

}  // namespace tide
