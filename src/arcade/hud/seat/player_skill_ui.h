/*
 * Declares the panel that keeps a seat's gauge, pop-up, stone board and completion presentation
 * together. Control comes in two ways: through the public calls, which forward to a part, and
 * through private message handlers. Both work on the same part references, and the gauge handlers
 * also share _targetNormalizedValue, which holds the level between the message that announces it
 * and the one that lets the gauge rise.
 */
#pragma once

#include <array>

#include "arcade/hud/seat/player_seat_ui_base.h"
#include "messages/hud/hud_params.h"

namespace tide {

class FwTextUIBase;
class PlayerSpecialGaugeEffectUI;
class PlayerSpecialGaugeUI;
class PlayerUltraStoneBoardUI;
class UltraStoneCompleteUI;

class AppFishStateMessage;
struct AppInGameStartUIMessage;
struct AppPlayerSpecialGaugeUICtrlMessage;
struct AppSpecialGaugeUICtrlMessage;
struct AppSpetialTimeUICtrlMessage;
struct AppSpetialTimeUIStateMessage;
struct AppUltraSkillUICtrlMessage;
struct AppUltraStoneBoardInitMessage;
struct AppUltraStoneCompleteUICtrlMessage;
struct AppUltraStoneCompleteUIStateMessage;
struct AppUltraStoneGetUICtrlMessage;

/// The seat's skills: the special gauge with its pop-up, and the board of ultra stones. It hears the seat's gauge,
/// special-time and stone messages and passes them on.
class PlayerSkillUI final : public PlayerSeatUIBase {
public:
    // Count sizes the array of the same kind below, so it has to stay last.
    TIDE_MEMBER_ENUM(PrefabType, int32_t, UltraSkillGetLight, Count);
    TIDE_MEMBER_ENUM(PosObjType, int32_t, Low, High, Count);
    TIDE_MEMBER_ENUM(SkillType, int32_t, SpSkill, UltraSkill);
    TIDE_MEMBER_ENUM(TextType, int32_t, SkillMedalNum, Count);

    // From here to setText the calls do nothing for a part that is not set.
    void endSpGaugeEffectAnimation();
    void endUltraStoneGetUI();
    void setRemainCount(int count);
    void resetStation(const StationResetParam& param);
    void setSkillUIActive(SkillType type, bool isActive);
    void setSPGaugeTutorialCanvas();
    void revertSPGaugeTutorialCanvas();
    void setSPGaugeMaxTutorialCanvas();
    void revertSPGaugeMaxTutorialCanvas();
    void setUltraStoneBoardTutorialCanvas();
    void revertStoneBoardTutorialCanvas();
    void setUltraStoneMaxTutorialCanvas();
    void revertUltraStoneMaxTutorialCanvas();
    void setTutorialAllStoneEffect();
    void setText(TextType type, std::string_view text);

    // The level last announced, which the bar may not show yet while the pop-up is playing.
    float getTargetNormalizedValue() const { return _targetNormalizedValue; }
    // The parts may be unset, so callers have to check the returned references for null.
    Ref<PlayerSpecialGaugeUI> getSpecialGaugeUI() const { return _specialGaugeUI; }
    Ref<PlayerUltraStoneBoardUI> getUltraStoneBoardUI() const { return _ultraStoneBoardUI; }
    Ref<PlayerSpecialGaugeEffectUI> getSpGaugeEffectUI() const { return _spGaugeEffectUI; }

    void describe(Fields& fields) override;

private:
    void processAwake() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processOnDestroy() override;
    /// Leaves the gauge and the board on their last frame, and hides the panel.
    void onOutEnd() override;
    /// The pop-up has seen the gauge fill.
    void callbackGaugeFull();

    // callbackSpetialTimeUIState and callbackPlayerSpecialGaugeUICtrl compare no seat index. The
    // others act for _selfPlayerIndex only, except that Init in callbackSpecialGaugeUICtrl is
    // taken for whichever seat it names.
    void callbackSpecialGaugeUICtrl(AppSpecialGaugeUICtrlMessage& message);
    void callbackFishState(AppFishStateMessage& message);
    void callbackUltraStoneBoardInit(AppUltraStoneBoardInitMessage& message);
    void callbackUltraStoneGetUICtrl(AppUltraStoneGetUICtrlMessage& message);
    void callbackUltraStoneCompleteUICtrl(AppUltraStoneCompleteUICtrlMessage& message);
    void callbackUltraStoneCompleteUIState(AppUltraStoneCompleteUIStateMessage& message);
    void callbackUltraSkillUICtrl(AppUltraSkillUICtrlMessage& message);
    void callbackSpetialTimeUICtrl(AppSpetialTimeUICtrlMessage& message);
    void callbackSpetialTimeUIState(AppSpetialTimeUIStateMessage& message);
    void callbackPlayerSpecialGaugeUICtrl(AppPlayerSpecialGaugeUICtrlMessage& message);

    std::array<Ref<SceneObject>, toIndex(PrefabType::Count)> _prefabObjects;
    std::array<Ref<SceneObject>, toIndex(PosObjType::Count)> _posObjects;
    std::array<Ref<FwTextUIBase>, toIndex(TextType::Count)> _textUIs;
    Ref<PlayerSpecialGaugeUI> _specialGaugeUI;
    Ref<PlayerUltraStoneBoardUI> _ultraStoneBoardUI;
    /// The presentation that trades a full board for skills.
    Ref<UltraStoneCompleteUI> _ultraStoneCompleteUI;
    Ref<SceneObject> _spGaugeBaseObject;
    Ref<PlayerSpecialGaugeEffectUI> _spGaugeEffectUI;
    // A ratio in which 1 or more means full. Set by Init and by the seat's gauge messages, and put
    // back to 0 by SPTimeEnd.
    float _targetNormalizedValue = 0;
};

}  // namespace tide
