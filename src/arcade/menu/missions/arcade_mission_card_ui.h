#pragma once

#include <array>
#include <vector>

#include "data/sound/sound_acc.h"
#include "framework/script/fw_state_controller.h"
#include "framework/ui/fw_anim_ui_base.h"
#include "framework/util/fw_timer.h"

namespace tide {

class ArcadeMissionParam;
class FwSpriteReference;
class FwTextUIBase;
class Image;
class Sprite;

/// The card beside the mission list: its back while the stages are listed, its front with the chosen mission, its
/// level marks, its count against its target and its reward. In a layout: `{use: "layouts/arcade_menu/mission_card"}`.
class ArcadeMissionCardUI final : public FwAnimUIBase {
public:
    /// The clips and the states share their numbers.
    enum class State {
        Back_In,
        Back_Stay,
        Back_ChangeIn,
        Back_ChangeOut,
        Back_Out,
        Front_ChangeIn,
        Front_Stay,
        Front_Select,
        Front_ChangeOut,
        Front_Default,
        End
    };
    using AnimId = State;
    enum class TextType {
        MissionLevel,
        MissionExplanation,
        AchievementTitle,
        AchievementCurrent,
        AchievementMax,
        RewardTitle,
        RewardValue,
        Count
    };

    void setMissionCard(const ArcadeMissionParam& param);
    void setLevel(int level, int maxLevel);
    void setText(TextType type, std::string_view text);

    void startBackIn();
    void startBackOut() { enter(State::Back_Out); }
    void startBackChangeIn() { enter(State::Back_ChangeIn); }
    void startBackChangeOut() { enter(State::Back_ChangeOut); }
    void startFrontChangeIn() { enter(State::Front_ChangeIn); }
    void startFrontChangeOut() { enter(State::Front_ChangeOut); }
    void startFrontSelect();
    void startMissionClear(const ArcadeMissionParam& param);
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    State getState() const { return _stateCtrl.getCurrentState(); }

    bool forceResumePause() override;
    void describe(Fields& fields) override;

private:
    void processAwake() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override { _stateCtrl.update(); }
    void enter(State state);
    void stateToBackStay();
    void stateToFrontStay();

    std::array<Ref<FwTextUIBase>, toIndex(TextType::Count)> _textUIs;
    Ref<Image> _gaugeImage;
    std::array<Ref<Sprite>, 2> _gaugeSprites;
    Ref<Image> _rewardImage;
    std::array<Ref<Sprite>, 2> _rewardSprites;
    Ref<SceneObject> _receivedObject;
    Ref<Image> _itemIconImage;
    std::vector<Ref<Image>> _levelMarkImages;
    std::array<Ref<Sprite>, 2> _levelMarkSprites;
    Ref<Image> _cardBGImage;
    Ref<FwSpriteReference> _cardBGSpriteRef;
    Ref<Image> _fishImage;
    Ref<Image> _missionTypeImage;
    std::array<Ref<Sprite>, 2> _missionTypeSprites;
    FwStateSimpleController<State> _stateCtrl{State::End};
};

/// Taking a mission's reward: the card shows the level paid, the reward is added and saved, and when there is a next
/// level the card turns to it. In a layout: `{use: "layouts/arcade_menu/mission_clear"}`.
class ArcadeMissionClearUI final : public FwAnimUIBase {
public:
    enum class State { In, LevelUp, Stay, Out, End };
    enum class AnimId { In, Out, LevelUp_0, LevelUp_1, LevelUp_Out };
    enum class PrefabType { MissionCard, Count };
    enum class PosObjType { MissionCard, Count };
    enum class MissionClearType { Clear, Complete, Count };
    static constexpr float STAY_TIME = 1.0f;
    inline static const SoundAcc::Cues MISSION_CLEAR_VOICE_IDS{
        SoundVoice::vo_arc_misnget_000, SoundVoice::vo_arc_misnget_001, SoundVoice::vo_arc_misnget_002};

    void initScript(bool isFishing) { _isFishing = isFishing; }
    /// Pays the reward of a mission that is to be paid, and saves.
    void startIn(ArcadeMissionParam& param);
    bool isEnd() const { return _stateCtrl.checkCurrentState(State::End); }
    State getState() const { return _stateCtrl.getCurrentState(); }
    int getStep() const { return _stateCtrl.getStateStep(); }
    /// Jumps the level-up to its last wait; false, only stopping the sound, once it is there.
    bool skipLevelUp();

    bool forceResumePause() override;
    void describe(Fields& fields) override;

private:
    void processAwake() override;
    void processLoad() override;
    bool processLoadWait() override;
    void processInitialize() override;
    void processUpdate() override { _stateCtrl.update(); }
    void stateIn(int step);
    void stateLevelUp(int step);
    void stateStay(int step);
    void stateOut(int step);
    void refreshCard();
    void jumpClipToEnd(AnimId clip);

    std::array<Ref<SceneObject>, toIndex(PrefabType::Count)> _prefabs;
    std::array<Ref<SceneObject>, toIndex(PosObjType::Count)> _posObjects;
    Ref<Image> _missionClearTextImage;
    std::array<Ref<Sprite>, toIndex(MissionClearType::Count)> _missionClearTextSprites;
    FwStateController<State> _stateCtrl{State::End};
    Ref<ArcadeMissionCardUI> _missionCardUI;
    FwTimeWaiter _timeWaiter;
    ArcadeMissionParam* _missionParam = nullptr;  ///< The menu's, not ours.
    int32_t _reward = 0;
    bool _isLevelUp = false;
    SoundHandle _seHandleId{};
    bool _isFishing = false;
};

}  // namespace tide
