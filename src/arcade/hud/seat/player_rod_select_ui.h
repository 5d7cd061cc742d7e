#pragma once

#include <array>
#include <map>
#include <vector>

#include "data/app_def.h"
#include "data/ids/tackle_ids.h"
#include "data/sound/sound_ids.h"
#include "engine/core/math.h"
#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_ui_button.h"
#include "framework/util/fw_index.h"
#include "framework/util/fw_timer.h"
#include "ui/panels/app_anim_ui_base.h"

namespace tide {

class CanvasGroup;
class FwTextUIBase;
class Image;
class Sprite;

/// Whether a seat that has chosen `touchedCost` so far may switch to a rod of `newCost`: what was set aside for the
/// earlier choice counts towards the new one.
constexpr bool isRodAffordable(int medals, int touchedCost, int newCost) {
    return medals + touchedCost >= newCost;
}

/// The sound of medals going into a rod, by rod type: the dearer the rod, the richer the sound.
inline constexpr std::array MEDAL_SE_IDS{SoundSe::arc_st_se_medal_spend0, SoundSe::arc_st_se_medal_spend1,
                                         SoundSe::arc_st_se_medal_spend2, SoundSe::arc_st_se_medal_spend2,
                                         SoundSe::arc_st_se_medal_spend3, SoundSe::arc_st_se_medal_spend4};
/// Of MEDAL_SE_IDS; none for a rod outside the six.
SoundSe rodMedalSe(AppDef::RodType rodType);

/// One rod of the strip: its picture, its name and what a cast costs. It shrinks a little under the finger.
class PlayerRodSelectIconUI final : public AppAnimUIBase {
public:
    TIDE_MEMBER_ENUM(AnimId, int32_t, Wait, Select, Stay, Confirm);
    TIDE_MEMBER_ENUM(RodViewType, int32_t, Default, Select, ToneDown);
    using IconClickedCallback = Callback<void(AppDef::RodType, uint32_t)>;
    using RodSprites = std::array<Ref<Sprite>, toIndex(AppDef::RodType::Count)>;

    static constexpr Color ToneDownColor{0.7f, 0.7f, 0.7f, 1};
    static constexpr std::array<float, 2> ButtonEventSize{0.45f, 1.0f};
    static constexpr float PRESS_ANIM_SCALE = 0.95f;
    static constexpr float PRESS_ANIM_TIME = 1.f / 12;

    /// Shows a rod; the icon is always the large one.
    void changeRod(AppDef::RodType rodType, bool isLarge = true);
    void changeRod(AppDef::RodType rodType, int cost, bool isLarge);
    void changeRodIconSize(bool isLarge) { changeRod(_rodType, isLarge); }
    void setCost(int cost);
    void changeRodView(RodViewType type);
    void changeTone(bool isToneUp);

    void startWaitAnimation();
    void startSelect();
    void startStayAnimation();
    void startConfirmAnimation();
    void startEndAnimation();
    bool isPlayingAnimation() const { return FwAnimUIBase::isPlayingAnimation(); }

    void setIconTouchedCallback(IconClickedCallback callback);
    void setButtonEnable(bool isEnable);
    void setPlayerIndex(int playerIndex) { _selfPlayerIndex = playerIndex; }
    AppDef::RodType getRodType() const { return _rodType; }
    void SetRodType(AppDef::RodType rodType) { _rodType = rodType; }
    void SetSelectRod(bool isSelectRod) { _isSelectRod = isSelectRod; }
    void setTutorial(bool isTutorial) { _isTutorial = isTutorial; }
    /// 1 released, 0.95 fully pressed.
    float getPressScale() const;

    void describe(Fields& fields) override;

private:
    TIDE_MEMBER_ENUM(State, int32_t, Wait, Select, Confirm, Stay, End);

    void processAwake() override;
    void processInitialize() override;
    void processUpdate() override;
    void stateSelect();
    void callbackButtonEvent(FwUIButtonEvent event, uint32_t buttonId);
    void setEffectShown(AppDef::RodType rodType);

    Ref<Image> _rodIconImage;
    Ref<Image> _rodNameImage;
    Ref<FwTextUIBase> _rodNameText;  ///< The rod's name, on its plate.
    RodSprites _rodSmallIconSprites;
    RodSprites _rodLargeIconSprites;
    RodSprites _rodSmallDisableIconSprites;
    RodSprites _rodLargeDisableIconSprites;
    RodSprites _rodLargeSelectIconSprites;
    RodSprites _rodNameSprites;
    RodSprites _rodSelectNameSprites;
    RodSprites _rodDisableNameSprites;
    Ref<SceneObject> _smallCostObject;
    Ref<SceneObject> _largeCostObject;
    Ref<FwTextUIBase> _largeCostScoreText;
    Ref<FwUIButton> _buttonEvent;
    Ref<Image> _medalImage;
    std::array<Ref<SceneObject>, toIndex(AppDef::RodType::Count)> _selectRodEffectObject;
    int _selfPlayerIndex = -1;
    AppDef::RodType _rodType = AppDef::RodType::Count;
    bool _isLargeSize = true;
    bool _isToneUp = true;
    FwStateSimpleController<State> _stateCtrl{State::Wait};
    IconClickedCallback _iconTouchedCallback;
    Color _toneDownColor{100.f / 255, 100.f / 255, 100.f / 255, 1};
    bool _isTutorial = false;
    bool _isSelectRod = false;
    bool _isPress = false;
    float _pressTime = 0;
};

/// The arrow that points at the rod a pad would choose.
class PlayerRodSelectArrowUI final : public FwAnimUIBase {
public:
    TIDE_MEMBER_ENUM(AnimId, int32_t, Stay);

    void startStayAnimation();
    void end() { setSceneObjectActive(false); }
};

/// The strip of rods that a seat chooses from before each cast. A touch is checked against the seat's medals and
/// reported to the play, which charges them and then tells the strip to confirm; the strip reports the rod it
/// confirmed.
class PlayerRodSelectUI final : public FwAnimUIBase {
public:
    /// The order in which a pad walks the rods.
    static constexpr std::array RodTypes{AppDef::RodType::Normal, AppDef::RodType::Super, AppDef::RodType::Ultra,
                                         AppDef::RodType::Legend, AppDef::RodType::Devil};
    static constexpr float IconInterval = 290;
    static constexpr float IconDispScale = 0.75f;

    void initScript(int playerIndex) { _selfPlayerIndex = playerIndex; }
    void setPlayerIndex(int playerIndex) { _selfPlayerIndex = playerIndex; }
    void start();
    void end();
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    bool isStay() const { return _stateCtrl.checkCurrentState(State::Stay); }

    /// The highest rod that may be chosen; Invalid tones every rod down but the touched one.
    void setEnableRod(AppDef::RodType enableRodType);
    void select(bool isLeftSelect);
    void selectLeft() { select(true); }
    void selectRight() { select(false); }
    /// Confirms the touched rod, or the pad's while the pad chose last.
    void confirm(bool isGoldRod, bool isReelBack);
    void confirm(AppDef::RodType rodType, bool isGoldRod);

    AppDef::RodType getTouchedRodType() const { return _touchedRodType; }
    void setTouchedRodType(AppDef::RodType rodType) { _touchedRodType = rodType; }
    Ref<PlayerRodSelectIconUI> getRodSelectIcon(AppDef::RodType rodType) const;
    const std::vector<Ref<PlayerRodSelectIconUI>>& getRodIcons() const { return _rodIconUIs; }
    /// Where each rod's icon is, in the tutorial canvas's own units.
    std::map<int, Vec2> getRodButtonPositionList() const;
    void endTransition() { setEnableRod(_enableRodType); }
    void updateHierarchyIndex() { setEnableRod(_enableRodType); }

    /// A touch on an icon.
    void callbackIconTouched(AppDef::RodType rodType, uint32_t scriptUId);

    void describe(Fields& fields) override;

private:
    TIDE_MEMBER_ENUM(State, int32_t, Stay, Transition, Confirm, End);

    void processAwake() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override;
    void stateConfirm(int step);
    void confirmIcon(Ref<PlayerRodSelectIconUI> icon, bool isGoldRod);
    void applyView(PlayerRodSelectIconUI& icon) const;

    Ref<SceneObject> _rodIconPrefab;
    Ref<SceneObject> _rodIconPosObj;
    Ref<PlayerRodSelectArrowUI> _rodSelectArrowUI;
    Ref<CanvasGroup> _canvasGroup;
    FwStateController<State> _stateCtrl{State::End};
    std::vector<Ref<PlayerRodSelectIconUI>> _rodIconUIs;
    FwTimer _timer;
    int _selfPlayerIndex = 0;
    int _rodOwnedCount = 0;
    bool _isGoldRod = false;
    AppDef::RodType _enableRodType = AppDef::RodType::Invalid;
    AppDef::RodType _touchedRodType = AppDef::RodType::Invalid;
    bool _isPadUsed = true;
    FwIndex _padSelectIndex{0, true};
    std::vector<ArcadeRodId> _rodList;
    bool _isReelBack = false;
};

/// The tab beside the seat that shows the rod in hand, in gold while a gold float is on it.
class PlayerRodTabUI final : public FwAnimUIBase {
public:
    TIDE_MEMBER_ENUM(AnimId, int32_t, In, Out);
    using RodSprites = PlayerRodSelectIconUI::RodSprites;

    void startIn(AppDef::RodType rodType, bool isGold);
    void stayIn(AppDef::RodType rodType, bool isGold) { startIn(rodType, isGold); }
    void changeRodTab(AppDef::RodType rodType, bool isGold);
    void startOut();

    void describe(Fields& fields) override;

private:
    void processInitialize() override;

    Ref<Image> _rodTabImage;
    RodSprites _rodTabSprites;
    RodSprites _goldRodTabSprites;
    Ref<FwPlayableAnimator> _tabEff;
};

}  // namespace tide
