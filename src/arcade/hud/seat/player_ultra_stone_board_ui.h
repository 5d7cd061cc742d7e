#pragma once

#include <array>

#include "data/app_def.h"
#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"
#include "framework/util/fw_timer.h"
#include "ui/panels/app_anim_ui_base.h"

namespace tide {

class FwTextUIBase;
class GoldFloatUltraStoneGetObjUI;
class PlayerUltraGaugeMaxUI;
class UltraStoneGetUI;
class UltraStoneUI;

/// The five slots of a seat's ultra stones. A won stone flies into its slot; the stones held flash in turn every few
/// seconds; the fifth fills the ultra gauge, which then shows the ultra skills in hand.
class PlayerUltraStoneBoardUI final : public AppAnimUIBase {
public:
    TIDE_MEMBER_ENUM(PrefabType, int32_t, UltraStone, UltraStoneGet, UltraStoneGet2, Count);
    TIDE_MEMBER_ENUM(PosObjType, int32_t, UltraStoneGet, Count);
    static constexpr int StoneCount = toIndex(AppDef::UltraStoneType::Count);
    static constexpr float NEXT_FLASH_TIME = 5.0f;
    static constexpr float FLASH_INTERVAL = 0.1f;
    static constexpr float FADE_OUT_TIME = 1.5f;

    void initScript(int playerIndex) { _selfPlayerIndex = playerIndex; }
    void setPlayerIndex(int playerIndex) { _selfPlayerIndex = playerIndex; }
    /// Shows the first `count` stones, and flashes them from five seconds on.
    void initBoard(int count);
    void setAllUltraStoneHide();
    /// The word over the board that says its stones were kept from the stage's last play; it goes once the board
    /// next changes: a stone won, or the five traded for ultra skills.
    void showKept(bool isKept);
    bool isShowingKept() const { return _keptObject && _keptObject->isActiveInHierarchy(); }
    /// The words over the board that say its stones were kept from the last play; shown only while they are.
    Ref<SceneObject> getKeptWords() const { return _keptObject; }
    void resetBoard(int count);
    /// Flies a stone from a catch, or from a box of gold floats, to its slot.
    void startGetMoveAnimation(AppDef::UltraStoneType type, Vec3 startPos);
    void startGetMoveAnimation2(AppDef::UltraStoneType type, Vec3 startPos);
    void startTutorialGetMoveAnimation();
    /// A stone has landed in its slot.
    void callbackUltraStoneGetFinish(AppDef::UltraStoneType type);
    void setUltraGageMaxParticle();
    void setUltraGageMaxEffect();
    void setUltraGageMaxShow();
    void setUltraGageMaxHide();
    void setSpGaugeLastFrameAnimation();
    void setUltraRemainCount(int count);
    void endUltraStoneGetUI();
    void setUltraStoneMaxTutorialCanvas();
    void revertUltraStoneMaxTutorialCanvas();

    int getCurrentStoneCount() const { return _currentStoneCount; }
    int getFlashCount() const { return _flashCount; }
    int getRemainCount() const { return _remainCount; }
    bool isStoneShown(int slot) const;
    bool isWaiting() const { return _stateCtrl.checkCurrentState(State::Wait); }
    Ref<PlayerUltraGaugeMaxUI> getUltraGaugeMaxUI() const { return _ultraGaugeMaxUI; }

    void describe(Fields& fields) override;

private:
    TIDE_MEMBER_ENUM(State, int32_t, Wait, UltraMaxParticle, UltraEffect, UltraUI);

    void processAwake() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void stateWait();
    void stateUltraMaxParticle();
    void stateUltraEffect();
    void stateUltraUI();
    void showStone(int slot);
    void flyStone(AppDef::UltraStoneType type, Vec3 startPos, bool isFromBox);

    std::array<Ref<SceneObject>, toIndex(PrefabType::Count)> _prefabObjects;
    std::array<Ref<SceneObject>, toIndex(PosObjType::Count)> _posObjects;
    std::array<Ref<SceneObject>, StoneCount> _ultraStonePosObj;
    /// The full ultra gauge, with the skills in hand.
    Ref<PlayerUltraGaugeMaxUI> _ultraGaugeMaxUI;
    int _selfPlayerIndex = 0;
    std::array<Ref<UltraStoneUI>, StoneCount> _ultraStoneUIs;
    /// The stone that flies in from a catch, and the one from a box of gold floats.
    Ref<UltraStoneGetUI> _ultraStoneGetUI;
    Ref<GoldFloatUltraStoneGetObjUI> _goldFloatUltraStoneGetObjUI;
    FwStateSimpleController<State> _stateCtrl{State::Wait};
    int _currentStoneCount = 0;
    int _flashCount = 0;
    FwTimer _flashTimer;
    bool _isInit = false;
    FwTimer _waitTimer;
    uint32_t _particleId = 0xFFFFFFFF;
    Ref<SceneObject> _particleOffset;
    Ref<SceneObject> _keptObject;
    int _remainCount = 0;
};

/// A count of stones on its own.
class PlayerUltraStoneCounterUI final : public FwAnimUIBase {
public:
    void setUltraStoneCount(int count);

    void describe(Fields& fields) override;

private:
    Ref<FwTextUIBase> _numberScoreUI;
};

/// The count of ultra skills in hand, which flashes when one is won.
class PlayerUltraSkillUI final : public FwAnimUIBase {
public:
    TIDE_MEMBER_ENUM(AnimId, int32_t, Flash);

    void startFlashAnimation(int count);
    void startFlashAnimation() { startFlashAnimation(_skillCount); }
    void setSkillCountScore(int count);
    void setSkillCount(int count) { _skillCount = count; }
    void useUltraSkill(int count);
    void end();
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }

    void describe(Fields& fields) override;

private:
    TIDE_MEMBER_ENUM(State, int32_t, Flash, End);

    FwStateSimpleController<State> _stateCtrl{State::End};
    Ref<FwTextUIBase> _numberScoreUI;
    int _skillCount = 0;
};

/// Holds the board and the count of skills together.
class PlayerUltraUI final : public FwAnimUIBase {
public:
    void describe(Fields& fields) override;

private:
    Ref<PlayerUltraStoneBoardUI> _ultraStoneBoardUI;
    Ref<PlayerUltraSkillUI> _ultraSkillUI;
};

}  // namespace tide
